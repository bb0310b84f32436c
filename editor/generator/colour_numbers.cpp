// Colour numbers for the named colours: a colour the named-colour dialog made or changed carries
// only its components, and the copybook holds numbers, so a save without this step would write
// a new colour not at all and a changed one in its old colours.
#include "editor/generator/colour_numbers.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/control_colours.h"

namespace qv::generator {
namespace {

using model::colourNumber;
using model::NamedColorEntry;
using model::PanelHeaderRecord;

// Red, green and blue 1, 1, 1 is the model's "no colour": the reader gives it to a named colour
// whose numbers name none of the table, and such an entry keeps the numbers it came with.
constexpr std::uint8_t kNoColour[3] = {1, 1, 1};
constexpr std::uint8_t kWindows[3] = {0, 0, 0};

bool same(const std::uint8_t* a, const std::uint8_t (&b)[3]) { return std::memcmp(a, b, 3) == 0; }

int tableCount(const PanelHeaderRecord& h) { return std::clamp<int>(h.P2_24BIT_COLOR_COUNT, 0, model::kPanelColorLimit); }

// The number `value` names the triple (from the leading value when `fromLead`).
bool names(const PanelHeaderRecord& h, int value, const std::uint8_t (&rgb)[3], bool fromLead) {
  const int k = value + (fromLead ? h.COLOR_TABLE_LEAD : 0);
  return value >= 1 && k >= 1 && k <= tableCount(h) && same(h.COLOR_TRIPLES[k - 1], rgb);
}

}  // namespace

bool numberNamedColours(SaveRecords& r) {
  PanelHeaderRecord& h = r.header;
  bool all = true;
  for (NamedColorEntry& e : r.colors.ENTRIES) {
    if (!holdsText(e.NAME) || (same(e.FOREGROUND_RGB, kWindows) && same(e.BACKGROUND_RGB, kWindows))) continue;
    if (same(e.FOREGROUND_RGB, kNoColour) || same(e.BACKGROUND_RGB, kNoColour)) continue;
    if (names(h, e.BACKGROUND_VALUE, e.BACKGROUND_RGB, false) && names(h, e.FOREGROUND_VALUE, e.FOREGROUND_RGB, true))
      continue;
    const int background = colourNumber(h, e.BACKGROUND_RGB, false);
    const int foreground = background == 0 ? 0 : colourNumber(h, e.FOREGROUND_RGB, true);
    if (foreground == 0) {
      all = false;
      continue;
    }
    e.BACKGROUND_VALUE = static_cast<std::int16_t>(background);
    e.FOREGROUND_VALUE = static_cast<std::int16_t>(foreground);
  }
  return all;
}

}  // namespace qv::generator
