// The context menu of a panel control: the control's kind '2' menu elements, tracked at the click
// or, for a keyboard request, at the control's centre; the choice becomes a menu event.
#include <windows.h>

#include "runtime/entries.h"
#include "runtime/panel/menus/menu_elements.h"
#include "runtime/panel/subclass/control_subclass.h"
#include "runtime/records/menu_commands.h"

namespace qv::subclass {
namespace {

constexpr std::int32_t kTrackFlags =
    TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD;

POINT menuPosition(ControlContext& c, LPARAM lparam) {
  POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  if (p.x >= 0 && p.y >= 0) return p;
  RECT r{};
  const std::int32_t hwnd = c.item();
  std::int32_t ok = 0;
  QX_GETWINDOWRECT(&subclassTrace().block(), &hwnd, &r, &ok);
  return POINT{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
}

}  // namespace

LRESULT onContextMenu(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  ProgramTrace& trace = subclassTrace();
  const DebugBlock& b = trace.block();
  if (c.entry->P2_C_MENU_ELEMENT == 0) return c.isTextEdit() ? forward(c, message, wparam, lparam) : 1;
  const POINT at = menuPosition(c, lparam);
  const MenuSource source = menuSource(c.panel);
  trace.line("Control context menu:", TraceValue::number(source.count()));
  std::int32_t root = newMenu(b, true, 0), result = 0;
  if (root == 0) return 1;
  ItemBuild rules;
  rules.kind = '2';
  rules.first = c.entry->P2_C_MENU_ELEMENT;
  rules.owner = static_cast<std::int16_t>(c.number);
  rules.popupSubmenus = true;
  rules.identifierBase = 0;
  rules.panelAcceleratorText = false;
  buildMenuItems(trace, source, root, rules);
  const std::int32_t owner = c.panelItem();
  const std::int32_t x = at.x, y = at.y;
  std::int32_t command = 0;
  QX_TRACKPOPUPMENUEX(&b, &root, &kTrackFlags, &x, &y, &owner, nullptr, &command);
  if (command != 0) {
    const auto event = static_cast<std::int16_t>(command % kMenuCommandBase);
    trace.line("Context menu event:        (Event)", TraceValue::number(event));
    postControlEvent(c, event, EventKind::kMenu);
  }
  QX_DESTROYMENU(&b, &root, &result);
  return 1;
}

}  // namespace qv::subclass
