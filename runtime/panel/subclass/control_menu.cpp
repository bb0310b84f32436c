// The context menu of a panel control: the control's kind '2' menu elements, tracked at the click
// or, for a keyboard request, at the control's centre; the choice becomes a menu event.
#include <windows.h>

#include "runtime/entries/win.h"
#include "runtime/panel/menus/menu_elements.h"
#include "runtime/panel/subclass/control_subclass.h"
#include "runtime/records/menu_commands.h"

namespace qv::subclass {
namespace {

// Builds a control's popup menu on each request, tracks it and throws it away again. The choice
// comes back as the return value of the tracking call and is posted as an event, not delivered as
// WM_COMMAND.
constexpr std::int32_t kTrackFlags =
    TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD;

POINT menuPosition(ControlContext& c, LPARAM lparam) {
  // The casts to short keep the sign: a keyboard request has lparam -1, which becomes (-1, -1) and
  // so leads to the centre.
  POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  if (p.x >= 0 && p.y >= 0) return p;
  RECT r{};
  win::getWindowRect(subclassTrace().block(), c.item(), &r);
  return POINT{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
}

}  // namespace

LRESULT onContextMenu(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  ProgramTrace& trace = subclassTrace();
  const DebugBlock& b = trace.block();
  // Without menu elements a text edit still shows its own standard menu; other controls swallow
  // the request.
  if (c.entry->P2_C_MENU_ELEMENT == 0) return c.isTextEdit() ? forward(c, message, wparam, lparam) : 1;
  const POINT at = menuPosition(c, lparam);
  const MenuSource source = menuSource(c.panel);
  trace.line("Control context menu:", TraceValue::number(source.count()));
  std::int32_t root = newMenu(b, true, 0);
  if (root == 0) return 1;
  ItemBuild rules;
  rules.kind = '2';
  rules.first = c.entry->P2_C_MENU_ELEMENT;
  rules.owner = static_cast<std::int16_t>(c.number);
  rules.popupSubmenus = true;
  rules.identifierBase = 0;
  rules.panelAcceleratorText = false;
  buildMenuItems(trace, source, root, rules);
  const std::int32_t command = win::trackPopupMenuEx(b, root, kTrackFlags, at.x, at.y, c.panelItem(), nullptr);
  // 0 means that the menu was dismissed without a choice.
  if (command != 0) {
    const auto event = static_cast<std::int16_t>(command % kMenuCommandBase);
    trace.line("Context menu event:        (Event)", TraceValue::number(event));
    postControlEvent(c, event, EventKind::kMenu);
  }
  // The popup belongs to no window, so nothing else would destroy it.
  win::destroyMenu(b, root);
  return 1;
}

}  // namespace qv::subclass
