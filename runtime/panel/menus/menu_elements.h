// Reading a panel's menu elements for the menus and the key lookups: their switches in panel-1,
// their texts in the current language, the accelerator match, and the build of a menu tree.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/records/accelerator_keys.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/menu_commands.h"
#include "runtime/records/trace_line.h"

namespace qv {

// The areas a window's menu elements are read from.
struct MenuSource {
  DefinitionView image{std::span<const std::uint8_t>{}};
  const char* panel1 = nullptr;
  std::int64_t panel1Length = 0;
  std::int16_t language = 0;

  int count() const { return static_cast<int>(image.menuElements().size()); }
  const MenuElement* element(int number) const { return image.menuElement(number); }
};
MenuSource menuSource(const WindowContext& context);

// The element's first (greyed) and second (checked) menu switch is 'Y'.
bool elementGreyed(const MenuSource& source, const MenuElement& element);
bool elementChecked(const MenuSource& source, const MenuElement& element);
// The tree depth of an element: the low four bits of its level digit, at least 1.
int elementLevel(const MenuElement& element);
// The text of element `number` in the current language, at most 255 characters.
std::string menuText(const MenuSource& source, int number);

// The modifier state as the key table writes it: 1, + 8 Ctrl, + 4 Shift, + 16 Alt (held, or forced
// for a system-menu key).
std::uint8_t heldModifiers(const DebugBlock& caller, bool altForced);

// The first element, in table order, whose accelerator is this key with these modifiers and which
// is not greyed; 0 when none. Only the key's virtual-key code (the low word) is compared.
int matchAccelerator(ProgramTrace& trace, const MenuSource& source, std::uint32_t key,
                     std::uint8_t modifiers);

// How one menu tree is built from the elements.
struct ItemBuild {
  char kind = '0';               // the element kind that takes part
  int first = 1;                 // the first element scanned
  std::int16_t owner = 0;        // kind '2': only the elements of this control
  bool popupSubmenus = false;    // submenus by CreatePopupMenu, else CreateMenu
  std::int32_t avoidHandle = 0;  // a handle a submenu must not have (the main toolbar's)
  std::int32_t identifierBase = kMenuCommandBase;
  bool panelAcceleratorText = true;  // level 1 "(Alt+X)"; else always five blanks and a TAB
};

// Builds the tree under `root`; returns the number of elements that took part.
int buildMenuItems(ProgramTrace& trace, const MenuSource& source, std::int32_t root, const ItemBuild& rules);

// A new menu (or popup menu) whose handle is not `avoid`.
std::int32_t newMenu(const DebugBlock& caller, bool popup, std::int32_t avoid);

}  // namespace qv
