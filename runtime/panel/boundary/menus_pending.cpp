// Placeholders for the menu and subclass code until it joins: no menus, no accelerators.
#include "runtime/panel/panel_hooks.h"

namespace qv {

void buildMenus(ProgramTrace&, WindowContext&) {}
MessageAnswer lookUpAccelerator(ProgramTrace&, WindowContext&, std::uint32_t, bool) { return {0, true}; }
MessageAnswer menuCommand(ProgramTrace&, WindowContext&, std::int32_t) { return {0, true}; }
MessageAnswer contextMenu(ProgramTrace&, WindowContext&, WPARAM, LPARAM) { return {0, true}; }
void subclassControl(ProgramTrace&, WindowContext&, HWND, const ControlSite&) {}
void subclassLabelEdit(ProgramTrace&, WindowContext&, HWND) {}

}  // namespace qv
