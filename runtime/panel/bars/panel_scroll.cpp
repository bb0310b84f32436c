// Scroll bars of a panel window that is smaller than its panel, and the scrolling itself.
#include <windows.h>

#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/bars/scroll_state.h"
#include "runtime/panel/bars/status_cells.h"

namespace qv::bars {

void adjustScrollBars(ProgramTrace& trace, WindowContext& c, std::int32_t clientWidth,
                      std::int32_t clientHeight) {
  const std::int16_t type = headerOf(c).P2_TYPE;
  if (type == PanelType::kBase || type == PanelType::kEmbedded) return;
  const RuntimeGlobalData& g = *c.globals;
  const ScrollSizes sizes{clientWidth,     clientHeight,    c.cell->WC_PANEL_WIDTH, c.cell->WC_PANEL_HEIGHT,
                          g.VSCROLL_WIDTH, g.HSCROLL_HEIGHT};
  fitScrollBars(trace, c.window, *c.cell, sizes, false);
}

MessageAnswer scrollPanel(ProgramTrace& trace, WindowContext& c, UINT message, WPARAM wparam) {
  scrollRequest(trace, c.window, *c.cell, message == WM_VSCROLL, wparam);
  return answerZero(c);
}

}  // namespace qv::bars
