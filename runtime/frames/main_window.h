// The parts of QV_02P, the single-document main window, that live in files of their own: its
// trace, default processing, status bar, keyboard, placement in the registry and menu bar.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/panel/window_context.h"
#include "runtime/records/panel_definition.h"

namespace qv::main_window {

ProgramTrace& trace();
LRESULT byDefault(WindowContext& context, UINT message, WPARAM wparam, LPARAM lparam);

inline const PanelDefinitionHeader& header(const WindowContext& c) {
  return *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
}

// ---- Status bar (main_window_status.cpp) ----
// WM_CREATE: the bar, its cells and the main panel's message.
void createStatusBar(WindowContext& context);
// WM_SIZE: the bar along the bottom of the client area.
void positionStatusBar(WindowContext& context, std::int32_t clientWidth, std::int32_t clientHeight);
// WM_CREATE and WM_USER_PANEL_UPDATE: cell layout, the message and the cell contents.
void showPanelMessage(WindowContext& context);
// WM_DESTROY: the message cells emptied.
void clearStatusMessages(WindowContext& context);

// ---- Saved State (main_window_state.cpp) ----
// WM_CREATE: the placement and largest size saved by an earlier run; true when one was read.
bool restoreSavedState(WindowContext& context);
// WM_DESTROY: the placement written when it changed.
void saveState(WindowContext& context);

// ---- Keyboard, activation and focus (main_window_keys.cpp) ----
LRESULT onSysKeyDown(WindowContext& context, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onKeyDown(WindowContext& context, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onActivate(WindowContext& context, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onNcActivate(WindowContext& context, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onSetFocus(WindowContext& context, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace qv::main_window
