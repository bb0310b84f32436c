// QV_20P: the window procedure of every panel window and the dialog procedure of every panel
// dialog. This form sets a dialog up far enough for the display manager to find and close it:
// the window keeps its cell's address and the cell names the window. The controls, events and
// drawing of a panel are handled by the rows that later join the dispatch table below.
#include <windows.h>

#include <cstdint>

#include "runtime/core/trace_line.h"
#include "runtime/core/window_cell.h"
#include "runtime/core/window_context.h"
#include "runtime/entries.h"

namespace qv {
namespace {

constexpr std::int32_t kDialogUserValue = 8;    // DWL_USER: where a dialog keeps its cell
constexpr std::int32_t kDialogResultIndex = 0;  // DWL_MSGRESULT

ProgramTrace& panelTrace() {
  static ProgramTrace trace("QV_20P", "101", QV_BUILD_STAMP);
  return trace;
}

using Handler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

std::int32_t item(HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

// WM_INITDIALOG of a modeless panel dialog: lParam addresses the 4-byte item that holds the
// cell's address.
LRESULT onInitDialog(HWND window, UINT, WPARAM, LPARAM lparam) {
  ProgramTrace& trace = panelTrace();
  const DebugBlock& b = trace.block();
  const auto* cellItem = reinterpret_cast<const std::uint32_t*>(lparam);
  const std::int32_t itemLength = sizeof *cellItem;
  std::int32_t bad = 1;
  if (cellItem != nullptr) QX_ISBADREADPTR(&b, cellItem, &itemLength, &bad);
  if (bad != 0 || !cellReadable(b, *cellItem)) return FALSE;
  WindowCell& cell = *reinterpret_cast<WindowCell*>(static_cast<std::uintptr_t>(*cellItem));
  cell.WC_WINDOW_KIND = WindowKind::kModelessDialog;
  cell.WC_PAGE_NUMBER = 0;
  trace.line("Dialog box", TraceValue::hex(item(window)));
  cell.WC_DESTROYING = '\0';
  cell.WC_PENDING_CLOSE = 0;

  const std::int32_t hwnd = item(window);
  std::int32_t parent = 0, font = 0, exists = 0, result = 0;
  QX_GETPARENT(&b, &hwnd, &parent);
  cell.WC_HWND = static_cast<std::uint32_t>(hwnd);
  cell.WC_OWNER_HWND = static_cast<std::uint32_t>(parent);
  cell.WC_FRESH_FLAG = 'C';
  const std::int32_t getFont = WM_GETFONT, zero = 0;
  QX_SENDMESSAGEBYCONTENT(&b, &hwnd, &getFont, &zero, &zero, &font);
  cell.WC_DIALOG_FONT = static_cast<std::uint32_t>(font);
  QX_ISWINDOW(&b, &hwnd, &exists);
  if (exists == 0) return FALSE;
  const std::int32_t address = static_cast<std::int32_t>(*cellItem), answered = TRUE;
  QX_SETWINDOWLONG(&b, &hwnd, &kDialogUserValue, &address, &result);
  QX_SETWINDOWLONG(&b, &hwnd, &kDialogResultIndex, &answered, &result);
  return TRUE;
}

struct Route {
  UINT message;
  Handler handler;
};

const Route kRoutes[] = {
    {WM_INITDIALOG, onInitDialog},
};

}  // namespace
}  // namespace qv

// Messages without a row are left to the dialog manager (the result FALSE).
extern "C" LRESULT CALLBACK QV_20P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  qv::panelTrace().registerOnce();
  for (const qv::Route& r : qv::kRoutes) {
    if (r.message == message) return r.handler(window, message, wparam, lparam);
  }
  return FALSE;
}
