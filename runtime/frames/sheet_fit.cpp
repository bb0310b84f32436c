// The sheet's page area made as large as its pages' dialog units in the pages' own font.
#include "runtime/frames/sheet_fit.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstring>

#include "runtime/entries/internal/win.h"

namespace qv {
namespace {

// The window's rectangle in the sheet's client coordinates.
RECT placeInSheet(const DebugBlock& b, std::int32_t sheet, std::int32_t window) {
  RECT r{};
  win::getWindowRect(b, window, &r);
  auto* corners = reinterpret_cast<POINT*>(&r);
  win::screenToClient(b, sheet, &corners[0]);
  win::screenToClient(b, sheet, &corners[1]);
  return r;
}

bool isPage(const DebugBlock& b, std::int32_t window) {
  char name[16] = {};
  win::getClassName(b, window, name, sizeof name);
  return std::strcmp(name, "#32770") == 0;
}

}  // namespace

void fitSheetToPages(ProgramTrace& trace, std::int32_t sheet, std::int32_t cx, std::int32_t cy) {
  const DebugBlock& b = trace.block();
  const std::int32_t tabs = win::sendMessageByContent(b, sheet, PSM_GETTABCONTROL, 0, 0);
  const std::int32_t page = win::sendMessageByContent(b, sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
  if (tabs == 0 || page == 0) return;
  RECT area{};
  win::getClientRect(b, tabs, &area);
  win::sendMessage(b, tabs, TCM_ADJUSTRECT, FALSE, &area);
  RECT needed{0, 0, cx, cy};
  win::mapDialogRect(b, page, &needed);
  const std::int32_t dx = std::max<std::int32_t>(0, needed.right - (area.right - area.left));
  const std::int32_t dy = std::max<std::int32_t>(0, needed.bottom - (area.bottom - area.top));
  trace.line("PS page area grown      (dX/dY)", TraceValue::number(dx), TraceValue::number(dy));
  if (dx == 0 && dy == 0) return;

  constexpr std::int32_t kResize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  constexpr std::int32_t kMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  RECT frame{};
  win::getWindowRect(b, sheet, &frame);
  win::setWindowPos(b, sheet, 0, 0, 0, frame.right - frame.left + dx, frame.bottom - frame.top + dy, kResize);
  // The tab control and the pages grow with the area; the buttons below it keep their place at
  // the sheet's right and bottom edges.
  for (HWND child = win::getWindow(b, sheet, GW_CHILD); child != nullptr;
       child = win::getWindow(b, win::item(child), GW_HWNDNEXT)) {
    const std::int32_t w = win::item(child);
    const RECT r = placeInSheet(b, sheet, w);
    if (w == tabs) {
      win::setWindowPos(b, w, 0, 0, 0, r.right - r.left + dx, r.bottom - r.top + dy, kResize);
    } else if (isPage(b, w)) {
      // The scroll bars a page took at the sheet's first size go: at its own size the page fits
      // its controls anew without the room the bars held.
      const std::int32_t style = win::getWindowLong(b, w, GWL_STYLE);
      win::setWindowLong(b, w, GWL_STYLE, style & ~static_cast<std::int32_t>(WS_HSCROLL | WS_VSCROLL));
      win::setWindowPos(b, w, 0, 0, 0, r.right - r.left + dx, r.bottom - r.top + dy, kResize | SWP_FRAMECHANGED);
    } else {
      win::setWindowPos(b, w, 0, r.left + dx, r.top + dy, 0, 0, kMove);
    }
  }
}

}  // namespace qv
