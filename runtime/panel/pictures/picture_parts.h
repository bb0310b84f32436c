// The steps the progress bar and the image control share with the rest of the panel window's
// control code: the field's bytes, the repaint test, creating a control and its tool tip.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "runtime/panel/panel_hooks.h"

namespace qv {

// The control's field in panel-4 (-2-C-DATA-LENGTH bytes from -2-C-DATA-POINTER); empty for a
// control without a field.
std::string_view fieldBytes(const WindowContext& context, const ControlOffsetEntry& entry);

// The repaint test: true when the window keeps no panel-4 copy, or the field's bytes differ from
// those at the same place in the copy (a field beyond the copy counts as changed).
bool siteFieldChanged(ProgramTrace& trace, const WindowContext& context, const ControlOffsetEntry& entry);

// The site's rectangle as the control set-up maps it from dialog units: left and top are x and y,
// right and bottom the width and the height, all in the window's client pixels.
struct PixelBox {
  std::int32_t x, y, width, height;
};
PixelBox pixelBox(const RECT& pixels);
RECT clientRect(const PixelBox& box);

// Creates a control of the panel window with the given class and styles at the site, with the
// site's identifier, and gives it the font its entry names.
HWND createPanelControl(ProgramTrace& trace, WindowContext& context, const ControlSite& site,
                        const char* className, DWORD style, DWORD exStyle);

// Registers the control with the shared tool-tip window when its field has a tool-tip text; the
// text itself is asked for when the tip is shown.
void registerToolTip(ProgramTrace& trace, WindowContext& context, const ControlSite& site, HWND control);

std::int32_t handleItem(const void* handle);

}  // namespace qv
