// The colour numbers of the image as red, green and blue: a number names a triple of the panel's
// colour table or one of the runtime's 216 palette colours. The background and a control's first
// colour count from the table's leading value; status-bar cells and a control's second colour
// count from its start. A named colour whose numbers do not resolve keeps its name without colour.
#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/reader/load_run.h"
#include "runtime/records/palette.h"

namespace qv::reader {
namespace {

using namespace qv::model;

constexpr ColorSlot kNoColor{1, 1, 1, 0};

class Colors {
 public:
  explicit Colors(const PanelHeaderRecord& h)
      : h_(h), lead_(h.COLOR_TABLE_LEAD), count_(std::clamp<int>(h.P2_24BIT_COLOR_COUNT, 0, kPanelColorLimit)) {}

  ColorSlot relative(int c) const { return c == 0 ? kNoColor : inTable(c + lead_) ? triple(c + lead_) : palette(c); }
  ColorSlot absolute(int c) const { return c == 0 ? kNoColor : inTable(c) ? triple(c) : palette(c); }
  bool inTable(int k) const { return k >= 1 && k <= count_; }
  ColorSlot triple(int k) const {
    const std::uint8_t* t = h_.COLOR_TRIPLES[k - 1];
    return {t[0], t[1], t[2], 0};
  }
  int lead() const { return lead_; }

 private:
  static ColorSlot palette(int c) {
    if (c < 1 || c > kPaletteColours) return kNoColor;
    const std::uint32_t rgb = paletteColour(c - 1);
    return {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb >> 16),
            0};
  }

  const PanelHeaderRecord& h_;
  int lead_;
  int count_;
};

void setRgb(std::uint8_t (&rgb)[3], const ColorSlot& c) {
  rgb[0] = c.RED;
  rgb[1] = c.GREEN;
  rgb[2] = c.BLUE;
}

}  // namespace

void LoadRun::resolveColors() {
  PanelHeaderRecord& h = r.header;
  const Colors colors(h);
  h.PHR_BACK_COLOR = colors.relative(h.P2_BASE_COLOR);
  for (int k = 1; k <= kStatusCellLimit; ++k) {
    StatusBarCellDefinition& cell = h.STATUS_BAR_CELLS[k - 1];
    if (k > h.P2_STATUSBAR_CELLS) cell.FOREGROUND_COLOR = 0;
    h.STATUS_BAR_COLORS[k - 1] = colors.absolute(cell.FOREGROUND_COLOR);
  }
  for (int i = 1; i <= h.P2_CONTROL_COUNT; ++i) {
    ControlRecord& c = control(r.controls, i);
    c.FIRST_COLOR = colors.relative(c.P2_C_COLOR_DATA[0]);
    c.SECOND_COLOR = colors.absolute(c.P2_C_COLOR_DATA[1]);
  }
  for (NamedColorEntry& e : r.colors.ENTRIES) {
    if (!holdsText(textOf(e.NAME))) {
      std::memset(&e, 0, sizeof e);
      continue;
    }
    const int b = e.BACKGROUND_VALUE, f = e.FOREGROUND_VALUE;
    const bool resolves = colors.inTable(b) && f > 0 && colors.inTable(f + colors.lead());
    setRgb(e.BACKGROUND_RGB, resolves ? colors.triple(b) : kNoColor);
    setRgb(e.FOREGROUND_RGB, resolves ? colors.triple(f + colors.lead()) : kNoColor);
  }
}

}  // namespace qv::reader
