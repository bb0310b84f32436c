// The windows of a panel's controls, kept by identifier once found: a lookup by identifier walks
// the panel's whole list of children (under Wine a round trip to the window server), which every
// field update would otherwise do once for each control.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qv::controls {

// The kept window of the panel's control with the identifier, when it is still that control;
// nullptr when none is kept or the kept one is gone.
HWND keptControlWindow(HWND panel, std::int32_t identifier);
void keepControlWindow(HWND panel, std::int32_t identifier, HWND control);
// The panel window is gone: its controls are forgotten.
void forgetControlWindows(HWND panel);

}  // namespace qv::controls
