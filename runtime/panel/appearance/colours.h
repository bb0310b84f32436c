// The colours of a panel's controls and background: the runtime palette, the classic sixteen
// colours, the panel's own colour table, and the answer of the panel window to WM_CTLCOLOR*.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/panel/panel_hooks.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/trace_line.h"

namespace qv {

// Palette number of classic colour 0 to 15; 0 for any other number.
int classicToPalette(int classic);
// COLORREF of palette number 1 to 216 (0 outside).
std::uint32_t paletteNumberColour(int number);

// The colours one control gets: each with its mark, and the background brush.
struct ColourChoice {
  std::uint32_t foreground = 0;
  std::uint32_t background = 0;
  bool markF = false;
  bool markB = false;
  std::int32_t brush = 0;
};

// FIND-COLOURS for the control of entry `entry`; `attributes` are its field's five attribute
// bytes in panel-1 (nullptr for a control without a field); `defaultSysColour` the message's.
ColourChoice findColours(ProgramTrace& trace, const WindowContext& c, const ControlOffsetEntry& entry,
                         const std::uint8_t* attributes, std::int32_t defaultSysColour);

// The panel's background colour (2-BASE-COLOR): false when it has none. Serves WM_CTLCOLORDLG too.
bool baseColour(const WindowContext& c, std::uint32_t& colour, std::int32_t& brush);

// CONTROL-COLOURS: for WM_CTLCOLOREDIT/LISTBOX (window brush, COLOR_WINDOW) and WM_CTLCOLORBTN/STATIC
// (button-face brush, COLOR_BTNFACE). toDefault: the dispatch's own answer applies.
MessageAnswer controlColours(ProgramTrace& trace, WindowContext& c, WPARAM dc, LPARAM control,
                             std::int32_t defaultBrush, std::int32_t defaultSysColour);

// WM_CTLCOLORDLG: the base colour's brush, or the default.
MessageAnswer dialogColour(const WindowContext& c);

}  // namespace qv
