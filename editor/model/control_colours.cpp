// The table entry of a colour, found or added, and its number counted from the table's start or
// from its leading value.
#include "editor/model/control_colours.h"

#include <cstdint>

namespace qv::model {
namespace {

constexpr int kLargestNumber = 255;

bool same(const std::uint8_t* t, const ColorSlot& rgb) { return t[0] == rgb.RED && t[1] == rgb.GREEN && t[2] == rgb.BLUE; }

// The colour's entry of the table (from 1), added when missing; 0 when the table is full.
int entryOf(PanelHeaderRecord& h, const ColorSlot& rgb) {
  const int count = h.P2_24BIT_COLOR_COUNT;
  for (int k = 1; k <= count && k <= kPanelColorLimit; ++k)
    if (same(h.COLOR_TRIPLES[k - 1], rgb)) return k;
  if (count < 0 || count >= kPanelColorLimit) return 0;
  std::uint8_t* t = h.COLOR_TRIPLES[count];
  t[0] = rgb.RED, t[1] = rgb.GREEN, t[2] = rgb.BLUE;
  h.P2_24BIT_COLOR_COUNT = static_cast<std::int16_t>(count + 1);
  return count + 1;
}

// The number naming the colour; 0 for none, -1 when it cannot be named.
int numberOf(PanelHeaderRecord& h, const ColorSlot& rgb, bool fromLead) {
  if (noColor(rgb)) return 0;
  const int count = h.P2_24BIT_COLOR_COUNT;
  const int k = entryOf(h, rgb);
  const int n = fromLead ? k - h.COLOR_TABLE_LEAD : k;
  if (k == 0 || n < 1 || n > kLargestNumber) {
    h.P2_24BIT_COLOR_COUNT = static_cast<std::int16_t>(count);  // an entry nothing names goes again
    return -1;
  }
  return n;
}

void setSlot(ColorSlot& slot, const ColorSlot& rgb) {
  slot.RED = rgb.RED;
  slot.GREEN = rgb.GREEN;
  slot.BLUE = rgb.BLUE;
}

// Colour k of the control: 0 the first, counted from the leading value; 1 the second, from the start.
bool setControlColour(PanelHeaderRecord& h, ControlRecord& c, int k, const ColorSlot& rgb) {
  const int n = numberOf(h, rgb, k == 0);
  if (n < 0) return false;
  c.P2_C_COLOR_DATA[k] = static_cast<std::uint8_t>(n);
  setSlot(k == 0 ? c.FIRST_COLOR : c.SECOND_COLOR, rgb);
  return true;
}

}  // namespace

bool setFirstColour(PanelHeaderRecord& h, ControlRecord& c, const ColorSlot& rgb) { return setControlColour(h, c, 0, rgb); }

bool setSecondColour(PanelHeaderRecord& h, ControlRecord& c, const ColorSlot& rgb) { return setControlColour(h, c, 1, rgb); }

bool setBaseColour(PanelHeaderRecord& h, const ColorSlot& rgb) {
  const int n = numberOf(h, rgb, true);
  if (n < 0) return false;
  h.P2_BASE_COLOR = static_cast<std::uint8_t>(n);
  setSlot(h.PHR_BACK_COLOR, rgb);
  return true;
}

}  // namespace qv::model
