// What the status-bar, message-box and tool-tip files of the bars share: the panel's cells, the
// character width of the cells, the bar's colour and the panel's texts.
#pragma once

#include <cstring>
#include <span>
#include <string>

#include "runtime/panel/window_context.h"
#include "runtime/records/panel_definition.h"

namespace qv::bars {

// The panel's status-bar cells, at most the 31 a bar takes.
std::span<const StatusBarCell> panelCells(const WindowContext& context);
// The cell has a status bar and the panel has cells.
bool hasBarAndCells(const WindowContext& context);
void setBarColour(ProgramTrace& trace, WindowContext& context, std::uint32_t colour);

// Pixels per character of cell width: tmAveCharWidth of the runtime font's metrics.
inline std::int32_t characterWidth(const RuntimeGlobalData& g) {
  std::int32_t width = 0;
  std::memcpy(&width, g.RUNTIME_FONT_METRICS + 20, sizeof width);
  return width;
}

inline const PanelDefinitionHeader& headerOf(const WindowContext& context) {
  return *reinterpret_cast<const PanelDefinitionHeader*>(context.image);
}

}  // namespace qv::bars
