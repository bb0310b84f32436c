// QV_03P: the scrolling client of the single-document main window (class "QV_03P"), the child
// that holds the base panels. It shares the main window's cell, keeps the scroll state there and
// moves the content when the user scrolls or when the window or the content changes size.
#include <windows.h>

#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/panel/bars/scroll_state.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

ProgramTrace& clientTrace() {
  static ProgramTrace trace("QV_03P", "101", QV_BUILD_STAMP);
  return trace;
}

LRESULT byDefault(const WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  return procedure::callDefault<procedure::Default::Window>(clientTrace().block(), c.window, message, wparam,
                                                            lparam);
}

// The client takes the main window's cell, which the parent keeps as its user data.
LRESULT onCreate(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const DebugBlock& b = clientTrace().block();
  const HWND parent = win::getParent(b, c.window);
  win::setWindowLong(b, c.window, GWL_USERDATA, win::getWindowLong(b, parent, GWL_USERDATA));
  return byDefault(c, message, wparam, lparam);
}

// A bar that appears or goes changes the visible area, and Windows reports the new size from
// inside the fit; the fit is repeated until the ranges were set for the area that is left.
void fit(WindowContext& c) {
  constexpr int kMostFits = 3;
  const RuntimeGlobalData& g = *c.globals;
  const WindowCell& cell = *c.cell;
  for (int i = 0; i < kMostFits; ++i) {
    const ScrollSizes sizes{cell.WC_CLIENT_WIDTH, cell.WC_CLIENT_HEIGHT, g.CONTENT_WIDTH,
                            g.CONTENT_HEIGHT,     g.VSCROLL_WIDTH,       g.HSCROLL_HEIGHT};
    fitScrollBars(clientTrace(), c.window, *c.cell, sizes, true);
    if (cell.WC_CLIENT_WIDTH == sizes.visibleWidth && cell.WC_CLIENT_HEIGHT == sizes.visibleHeight) return;
  }
}

LRESULT onSize(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  c.cell->WC_CLIENT_WIDTH = static_cast<std::int16_t>(LOWORD(lparam));
  c.cell->WC_CLIENT_HEIGHT = static_cast<std::int16_t>(HIWORD(lparam));
  fit(c);
  return byDefault(c, message, wparam, lparam);
}

LRESULT onScroll(WindowContext& c, UINT message, WPARAM wparam, LPARAM) {
  scrollRequest(clientTrace(), c.window, *c.cell, message == WM_VSCROLL, wparam);
  return 0;
}

// A new base panel was laid out: the bars follow its size.
LRESULT onContentSize(WindowContext& c, UINT, WPARAM, LPARAM) {
  fit(c);
  return 0;
}

// The display manager applies the main window's placement: the next size sets the ranges afresh.
LRESULT onSizeInit(WindowContext& c, UINT, WPARAM, LPARAM) {
  clientTrace().line("Reset BASE scroll state");
  WindowCell& cell = *c.cell;
  cell.WC_VSCROLL_MAX = cell.WC_VSCROLL_POS = 0;
  cell.WC_HSCROLL_MAX = cell.WC_HSCROLL_POS = 0;
  return 0;
}

using procedure::Needs;

struct ScrollingClientKind : OwnCellKind<clientTrace, byDefault> {
  static constexpr std::string_view kFailure = ">QV_03P failed: out of memory";
  static const procedure::Route<Handler> kRoutes[];
};

const procedure::Route<ScrollingClientKind::Handler> ScrollingClientKind::kRoutes[] = {
    {WM_CREATE, onCreate, Needs::Nothing},
    {WM_SIZE, onSize, Needs::UsableCell},
    {WM_VSCROLL, onScroll, Needs::UsableCell},
    {WM_HSCROLL, onScroll, Needs::UsableCell},
    {static_cast<UINT>(PrivateMessage::kSize), onContentSize, Needs::UsableCell},
    {static_cast<UINT>(PrivateMessage::kSizeInit), onSizeInit, Needs::UsableCell},
};

}  // namespace
}  // namespace qv

extern "C" LRESULT CALLBACK QV_03P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return qv::procedure::windowProcedure<qv::ScrollingClientKind>(window, message, wparam, lparam);
}
