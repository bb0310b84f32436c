// The frame's toolbar, status bar and menu bar as the active design window takes them over: the
// design tools and the nudge and size buttons with their tooltips, the nine status-bar parts with
// the snap state, the design panel's own menu bar with its key texts and "&Window", its context menu.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editor/design/window/design_context.h"

namespace qv::design {

struct ToolbarEntry {
  int image;  // in the frame toolbar's strip; -1 a separator
  int command;
  std::string_view tooltip;
};
std::span<const ToolbarEntry> toolbarEntries();

// Empty for a command the toolbar does not hold.
std::string_view tooltipOf(int command);

void setUpToolbar(DesignContext& c);
void setUpStatusBar(DesignContext& c);
void showSnapState(DesignContext& c);
// WC-MENU made anew from the design panel's menu-bar elements, with "&Window" for an MDI child;
// the menu bar it replaces comes back, for the caller to destroy once the new one is shown.
std::uint32_t buildMenuBar(DesignContext& c);
// The window's menus on the main window and the toolbar taken over (activation).
void activateMenus(DesignContext& c);
// WM_USER_MENU_UPDATE.
void updateMenus(DesignContext& c);
// Appends an item to a menu and traces it (text, id or a popup's menu, flags, menu): the menus
// of another process cannot be read, the trace says what went into them (the design window's, or
// `by` when given).
void appendItem(DesignContext& c, HMENU menu, std::uint32_t flags, std::int32_t id, const std::string& text,
                ProgramTrace* by = nullptr);
// The menu element whose key (as the menu shows it beside its text) is this virtual key with the
// modifiers held now, and not greyed: its event; 0 when none is.
int menuKeyEvent(DesignContext& c, int key);
// The context menu at a screen point; the chosen item's id, 0 when none was chosen.
int contextMenu(DesignContext& c, POINT at);

}  // namespace qv::design
