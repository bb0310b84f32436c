// Wrappers of scrolling: a window's contents, and the position and range of its scroll bars.
// Their argument lines are written before the call, so a failure shows only the error line.
#include <array>

#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::traceLine;

namespace {

// The scroll-bar selector as the argument lines name it (SB_HORZ, SB_VERT, SB_CTL, SB_BOTH).
constexpr std::array<std::string_view, 4> kScrollBarNames = {"Horizontal", "Vertical", "CTL", "BOTH"};

TraceValue scrollBarName(std::int32_t bar) {
  return TraceValue::text(bar >= 0 && bar < static_cast<std::int32_t>(kScrollBarNames.size())
                              ? kScrollBarNames[bar]
                              : "UNKNOWN!");
}

}  // namespace

// A rectangle item without storage makes Windows use the whole client area for it.
extern "C" void QX_SCROLLWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* dx,
                                const std::int32_t* dy, const void* rect, const void* clipRect,
                                std::int32_t* result) try {
  Frame f(caller, Entry::QX_SCROLLWINDOW);
  f.preCall("ScrollWindow");
  if (f.tracing()) traceLine(f, "ScrollWindow");
  *result = f.call<&ScrollWindow>(hwnd, dx, dy, rect, clipRect);
  if (*result == 0) f.complete(false, {}, ">ScrollWindow");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SCROLLWINDOW);
}

// The result is the previous position, so a scroll box that stood at 0 takes the failure path.
extern "C" void QX_SETSCROLLPOS(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* bar,
                                const std::int32_t* position, const std::int32_t* redraw,
                                std::int32_t* result) try {
  Frame f(caller, Entry::QX_SETSCROLLPOS);
  f.preCall("SetScrollPos");
  if (f.tracing()) {
    traceLine(f, "SetScrollPos",
              {scrollBarName(*bar), TraceValue::number(*position), TraceValue::number(*redraw)});
  }
  *result = f.call<&SetScrollPos>(hwnd, bar, position, redraw);
  if (*result == 0) f.complete(false, {}, ">SetScrollPos");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SETSCROLLPOS);
}

extern "C" void QX_SETSCROLLRANGE(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* bar,
                                  const std::int32_t* minimum, const std::int32_t* maximum,
                                  const std::int32_t* redraw, std::int32_t* result) try {
  Frame f(caller, Entry::QX_SETSCROLLRANGE);
  f.preCall("SetScrollRange");
  if (f.tracing()) {
    traceLine(f, "SetScrollRange",
              {scrollBarName(*bar), TraceValue::number(*minimum), TraceValue::number(*maximum),
               TraceValue::hex(*redraw)});
  }
  *result = f.call<&SetScrollRange>(hwnd, bar, minimum, maximum, redraw);
  if (*result == 0) f.complete(false, {}, ">SetScrollRange");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SETSCROLLRANGE);
}
