// Menu elements: switches, texts, the accelerator match and the build of one menu tree with its
// stack of open submenus.
#include "runtime/panel/menus/menu_elements.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/string_lookup.h"

namespace qv {
namespace {

// Reads a panel's menu elements and turns them into Windows menus and key matches. buildMenuItems
// passes over the elements once, in table order, with a stack of open menus whose size is the
// current depth; a submenu is hooked into its parent only when it is closed, after its items are
// in. Switches and texts are reached through a MenuSource, which points into the panel's own areas
// and must not outlive them. The greyed switch serves both uses, so an item shown grey is also
// passed over by the key match.
constexpr std::size_t kMenuTextLimit = 255;
constexpr int kMaximumDepth = 16;
// Flags an item text never goes with: the text is always a string, and an item never takes its
// identifier for a submenu handle.
constexpr std::uint32_t kNotForItems = MF_POPUP | MF_BITMAP | MF_OWNERDRAW;

char switchAt(const MenuSource& s, const MenuElement& e, int which) {
  // The pointer counts from 1: 11 reads offset 10 for the greyed switch and offset 11 for the
  // checked one. A pointer of zero or less, or an offset past the end of panel-1, yields '\0',
  // which is not 'Y', so the item stays enabled and unchecked.
  const std::int64_t at = std::int64_t{e.P2_ME_SWITCH_PNTR} - 1 + which;
  if (e.P2_ME_SWITCH_PNTR <= 0 || s.panel1 == nullptr || at >= s.panel1Length) return '\0';
  return s.panel1[at];
}

std::string_view kindName(char kind) {
  switch (kind) {
    case '0':
      return "Window menu";
    case '1':
      return "Context Deflt";
    case '2':
      return "Context Ctrl";
    case '3':
    case '4':
      return "Unused";
    case '7':
      return "SysMenuCtrl";
    case '8':
      return "Button";
    case '9':
      return "Blind";
    default:
      return "Unknown";
  }
}

void append(const DebugBlock& b, std::int32_t menu, std::uint32_t flags, std::int32_t id,
            const std::string& text) {
  win::appendMenu(b, menu, static_cast<std::int32_t>(flags), id, text.c_str());
}

struct OpenMenu {
  std::int32_t handle;
  int element;
  std::uint32_t flags;
};

// Attaches the deepest open submenu to its parent, under the submenu element's text.
void closeSubmenu(const DebugBlock& b, const MenuSource& s, std::vector<OpenMenu>& open) {
  // The entry is copied before the pop, after which back() is the parent. The root must never be
  // closed here, so callers make sure that more than one menu is open.
  const OpenMenu sub = open.back();
  open.pop_back();
  std::uint32_t flags = (sub.flags | MF_POPUP) & ~static_cast<std::uint32_t>(MF_BITMAP | MF_OWNERDRAW);
  // Together with MF_POPUP the separator flag would turn the entry into a bare line, so it is
  // taken off and a separator follows as an entry of its own.
  const bool separator = (flags & MF_SEPARATOR) != 0;
  flags &= ~static_cast<std::uint32_t>(MF_SEPARATOR);
  append(b, open.back().handle, flags, sub.handle, menuText(s, sub.element));
  if (separator) append(b, open.back().handle, MF_SEPARATOR, 0, "");
}

std::string withAccelerator(const std::string& text, int accelerator, int depth, const ItemBuild& rules) {
  if (rules.panelAcceleratorText) {
    // For "Exit" with the keys "Alt+X", depth 1 gives "Exit (Alt+X)"; deeper menus get blanks and
    // a tab, which puts the keys into a column of their own.
    const std::string keys = acceleratorText(accelerator, ModifierOrder::AltCtrlShift);
    return depth == 1 ? text + " (" + keys + ")" : text + "     \t" + keys;
  }
  return text + "     \t" + acceleratorText(accelerator, ModifierOrder::ShiftCtrlAlt);
}

}  // namespace

MenuSource menuSource(const WindowContext& c) {
  MenuSource s;
  if (c.image == nullptr) return s;
  s.image = DefinitionView::ofImage(c.image);
  if (!s.image.valid()) return s;
  s.panel1 = reinterpret_cast<const char*>(c.p1);
  // The length is capped at kLargestPanel1 whatever the header says, and switchAt checks its
  // offsets against this capped value.
  s.panel1Length =
      s.panel1 == nullptr ? 0 : std::min<std::int64_t>(s.image.header().P1_LENGTH, kLargestPanel1);
  s.language = c.globals != nullptr ? c.globals->LANGUAGE_INDEX : 0;
  return s;
}

bool elementGreyed(const MenuSource& s, const MenuElement& e) {
  return switchAt(s, e, 0) == 'Y';
}

bool elementChecked(const MenuSource& s, const MenuElement& e) {
  return switchAt(s, e, 1) == 'Y';
}

int elementLevel(const MenuElement& e) {
  // The digit '2' is 0x32 and gives 2; '0' (0x30) and a blank (0x20) give 0, which is raised to 1.
  return std::max(1, e.P2_ME_LEVEL & 0x0F);
}

std::string menuText(const MenuSource& s, int number) {
  if (s.panel1 == nullptr) return {};
  const auto entry = stringPointer(s.image, s.language, StringKind::kMenu, number);
  if (!entry) return {};
  const std::string_view text = stringText(s.image, s.panel1, *entry);
  return std::string(text.substr(0, std::min(text.size(), kMenuTextLimit)));
}

std::uint8_t heldModifiers(const DebugBlock& b, bool altForced) {
  const auto down = [&](std::int32_t key) {
    return (win::getKeyState(b, key) & 0x8000) != 0;
  };
  // The bits are added to a base of 1, so Ctrl with Shift gives 1 + 8 + 4 = 13, the form in which
  // matchAccelerator compares them.
  std::uint8_t m = KeyModifier::kNone;
  if (down(VK_CONTROL)) m |= KeyModifier::kCtrl;
  if (down(VK_SHIFT)) m |= KeyModifier::kShift;
  if (altForced || down(VK_MENU)) m |= KeyModifier::kAlt;
  return m;
}

int matchAccelerator(ProgramTrace& trace, const MenuSource& s, std::uint32_t key, std::uint8_t modifiers) {
  const std::uint32_t virtualKey = key & 0xFFFF;
  for (int n = 1; n <= s.count(); ++n) {
    const MenuElement& e = *s.element(n);
    if (e.P2_ME_ACCELERATOR <= 0) continue;
    // A greyed element does not end the search: a later element with the same key can still match.
    if (elementGreyed(s, e)) {
      trace.line("Menu Item disabled", TraceValue::number(n));
      continue;
    }
    const AcceleratorKey* k = acceleratorKey(e.P2_ME_ACCELERATOR);
    // The modifiers must be equal, not just included: a key defined with Ctrl alone does not match
    // while Shift is held as well.
    if (k != nullptr && k->VIRTUAL_KEY == virtualKey && k->MODIFIERS == modifiers) return n;
  }
  return 0;
}

std::int32_t newMenu(const DebugBlock& b, bool popup, std::int32_t avoid) {
  const auto create = [&] {
    return win::item(popup ? win::createPopupMenu(b) : win::createMenu(b));
  };
  const std::int32_t menu = create();
  // A failed creation returns 0 at once, and an `avoid` of 0 accepts the first handle whatever it
  // is.
  if (menu == 0 || avoid == 0 || menu != avoid) return menu;
  // The rejected menu is destroyed only after the next one exists, so that its handle cannot come back.
  const std::int32_t next = create();
  win::destroyMenu(b, menu);
  return next;
}

int buildMenuItems(ProgramTrace& trace, const MenuSource& s, std::int32_t root, const ItemBuild& rules) {
  const DebugBlock& b = trace.block();
  std::vector<OpenMenu> open{{root, 0, 0}};
  int taken = 0;
  for (int n = std::max(1, rules.first); n <= s.count(); ++n) {
    const MenuElement& e = *s.element(n);
    if (e.P2_ME_TYPE != rules.kind || (rules.kind == '2' && e.P2_ME_TOOLBAR != rules.owner)) {
      trace.line(kindName(e.P2_ME_TYPE), TraceValue::number(n));
      continue;
    }
    // Counts the elements that pass the filter, including submenu heads and items dropped below
    // for want of a text.
    ++taken;
    // The stack size includes the root. With three menus open, an element of level 2 closes one
    // and goes into the second; a level deeper than the stack goes into the deepest open menu.
    const int level = elementLevel(e);
    while (static_cast<int>(open.size()) > level) closeSubmenu(b, s, open);
    std::uint32_t flags = e.P2_ME_FLAGS;
    if (elementGreyed(s, e)) flags |= MF_GRAYED;
    if (elementChecked(s, e)) flags |= MF_CHECKED;
    // An identifier of 0 marks the head of a submenu. Its flags are kept on the stack until
    // closeSubmenu appends it; if no menu could be created, the items that follow go into the menu
    // already open.
    if (e.P2_ME_ID == 0) {
      if (static_cast<int>(open.size()) >= kMaximumDepth) continue;
      const std::int32_t sub = newMenu(b, rules.popupSubmenus, rules.avoidHandle);
      if (sub != 0) open.push_back({sub, n, flags});
      continue;
    }
    std::string text = menuText(s, n);
    if (trimmed(text).empty()) continue;
    if (e.P2_ME_ACCELERATOR > 0)
      text = withAccelerator(text, e.P2_ME_ACCELERATOR, static_cast<int>(open.size()), rules);
    const bool separator = (flags & MF_SEPARATOR) != 0;
    flags &= ~(kNotForItems | MF_SEPARATOR);
    // The base is added to the element's identifier, so whoever receives the command must take it
    // off again to get the event number.
    append(b, open.back().handle, flags, rules.identifierBase + e.P2_ME_ID, text);
    if (separator) append(b, open.back().handle, MF_SEPARATOR, 0, "");
  }
  while (open.size() > 1) closeSubmenu(b, s, open);
  return taken;
}

}  // namespace qv
