// The number of a colour in the panel's colour table, found or entered, counted from the table's
// start or from its leading value, and the control and panel colours set through it.
#include "editor/model/control_colours.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qv::model {
namespace {

// The number naming the colour; 0 for none, -1 when it cannot be named.
int numberOf(PanelHeaderRecord& h, const ColorSlot& rgb, bool fromLead) {
  if (noColor(rgb)) return 0;
  const std::uint8_t triple[3] = {rgb.RED, rgb.GREEN, rgb.BLUE};
  const int n = colourNumber(h, triple, fromLead);
  return n == 0 ? -1 : n;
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

int colourNumber(PanelHeaderRecord& h, const std::uint8_t (&rgb)[3], bool fromLead) {
  const int lead = fromLead ? h.COLOR_TABLE_LEAD : 0;
  const int count = std::clamp<int>(h.P2_24BIT_COLOR_COUNT, 0, kPanelColorLimit);
  // An entry at or below the leading value, or too far on, is not one this number can name; the
  // colour is then entered again where a number reaches it.
  for (int k = std::max(1, lead + 1); k <= count && k - lead <= kLargestColourNumber; ++k)
    if (std::memcmp(h.COLOR_TRIPLES[k - 1], rgb, 3) == 0) return k - lead;
  const int k = count + 1;
  if (k > kPanelColorLimit || k - lead < 1 || k - lead > kLargestColourNumber) return 0;
  std::memcpy(h.COLOR_TRIPLES[k - 1], rgb, 3);
  h.P2_24BIT_COLOR_COUNT = static_cast<std::int16_t>(k);
  return k - lead;
}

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
