// The table entry of a colour, found or added, and its number counted from the table's start or
// from its leading value.
#include "editor/tools/mass_change/colour_numbers.h"

#include <cstdint>

namespace qv::masschange {
namespace {

constexpr int kLargestNumber = 255;

// The colour's entry of the table (from 1), added when missing; 0 when the table is full.
int entryOf(model::PanelHeaderRecord& h, const Rgb& rgb) {
  const int count = h.P2_24BIT_COLOR_COUNT;
  for (int k = 1; k <= count && k <= model::kPanelColorLimit; ++k) {
    const std::uint8_t* t = h.COLOR_TRIPLES[k - 1];
    if (t[0] == rgb.red && t[1] == rgb.green && t[2] == rgb.blue) return k;
  }
  if (count < 0 || count >= model::kPanelColorLimit) return 0;
  std::uint8_t* t = h.COLOR_TRIPLES[count];
  t[0] = rgb.red, t[1] = rgb.green, t[2] = rgb.blue;
  h.P2_24BIT_COLOR_COUNT = static_cast<std::int16_t>(count + 1);
  return count + 1;
}

// The number naming the colour; 0 for none, -1 when it cannot be named.
int numberOf(model::PanelHeaderRecord& h, const Rgb& rgb, bool fromLead) {
  if (rgb == kNoColour) return 0;
  const int count = h.P2_24BIT_COLOR_COUNT;
  const int k = entryOf(h, rgb);
  const int n = fromLead ? k - h.COLOR_TABLE_LEAD : k;
  if (k == 0 || n < 1 || n > kLargestNumber) {
    h.P2_24BIT_COLOR_COUNT = static_cast<std::int16_t>(count);  // an entry nothing names goes again
    return -1;
  }
  return n;
}

void setSlot(model::ColorSlot& slot, const Rgb& rgb) {
  slot.RED = rgb.red;
  slot.GREEN = rgb.green;
  slot.BLUE = rgb.blue;
}

}  // namespace

bool setFirstColour(model::PanelHeaderRecord& h, model::ControlRecord& c, const Rgb& rgb) {
  const int n = numberOf(h, rgb, true);
  if (n < 0) return false;
  c.P2_C_COLOR_DATA[0] = static_cast<std::uint8_t>(n);
  setSlot(c.FIRST_COLOR, rgb);
  return true;
}

bool setSecondColour(model::PanelHeaderRecord& h, model::ControlRecord& c, const Rgb& rgb) {
  const int n = numberOf(h, rgb, false);
  if (n < 0) return false;
  c.P2_C_COLOR_DATA[1] = static_cast<std::uint8_t>(n);
  setSlot(c.SECOND_COLOR, rgb);
  return true;
}

bool setBaseColour(model::PanelHeaderRecord& h, const Rgb& rgb) {
  const int n = numberOf(h, rgb, true);
  if (n < 0) return false;
  h.P2_BASE_COLOR = static_cast<std::uint8_t>(n);
  setSlot(h.PHR_BACK_COLOR, rgb);
  return true;
}

}  // namespace qv::masschange
