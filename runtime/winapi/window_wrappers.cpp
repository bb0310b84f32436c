// Wrappers of window geometry calls: rectangles, points, placement, position and size.
// The records are the caller's; Windows fills or converts them in place.
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::recordOf;
using qv::winapi::rectangleValues;
using qv::winapi::traceLine;

namespace {

// Two lines: the minimized and maximized positions with the flags, then the normal position with
// the show command, all in decimal. `function` names the call in both labels.
void placementLines(Frame& f, std::string_view function, const void* placement) {
  // The copy is zeroed when the caller passed no record, so both lines then show zeros instead of
  // reading through a null address.
  const WINDOWPLACEMENT p = recordOf<WINDOWPLACEMENT>(placement);
  const std::string name(function);
  // The joined label is a temporary string; it lives until traceLine returns, which is after the
  // line has been written.
  traceLine(f, name + " (xyMin/xyMax/F)",
            {TraceValue::number(p.ptMinPosition.x), TraceValue::number(p.ptMinPosition.y),
             TraceValue::number(p.ptMaxPosition.x), TraceValue::number(p.ptMaxPosition.y),
             TraceValue::number(p.flags)});
  const RECT& normal = p.rcNormalPosition;
  // The third and fourth values are the right and bottom edges, not a size: a window 300 wide and
  // 200 high at 100/50 shows 100/50/400/250.
  traceLine(
      f, name + " (x/y/Cx/Cy/Sho)",
      {TraceValue::number(normal.left), TraceValue::number(normal.top), TraceValue::number(normal.right),
       TraceValue::number(normal.bottom), TraceValue::number(p.showCmd)});
}

// Shared body of QX_MOVEWINDOW and QK_MOVEWINDOW. It makes no pre-call itself, because only the
// QX_ form has one; the caller does that first. The repaint flag goes to Windows but is not
// traced.
void moveWindow(Frame& f, const std::int32_t* hwnd, const std::int32_t* x, const std::int32_t* y,
                const std::int32_t* width, const std::int32_t* height, const std::int32_t* repaint,
                std::int32_t* result) {
  *result = f.call<&MoveWindow>(hwnd, x, y, width, height, repaint);
  // Each value sets its own format flag: the QK_ form starts from whatever an earlier line left.
  f.complete(*result != 0, "MoveWindow        (hWnd/x/y/cx/cy)", ">MoveWindow       (hWnd/x/y/cx/cy)", [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::number(*x));
    f.value(3, TraceValue::number(*y));
    f.value(4, TraceValue::number(*width));
    f.value(5, TraceValue::number(*height));
  });
}

// ClientToScreen and ScreenToClient convert the caller's point in place; the line shows it before
// and after.
template <auto Function>
void convertPoint(Frame& f, std::string_view function, const std::int32_t* hwnd, void* point,
                  std::int32_t* result, std::string_view label, std::string_view failureLabel) {
  f.preCall(function);
  // The call overwrites the point, so the old coordinates have to be copied first. Only the trace
  // line uses them, hence the zero point when tracing is off.
  const POINT before = f.tracing() ? recordOf<POINT>(point) : POINT{};
  *result = f.call<Function>(hwnd, point);
  f.complete(*result != 0, label, failureLabel, [&] {
    const POINT after = recordOf<POINT>(point);
    f.value(1, TraceValue::number(before.x));
    f.value(2, TraceValue::number(before.y));
    f.value(3, TraceValue::number(after.x));
    f.value(4, TraceValue::number(after.y));
  });
}

}  // namespace

// The rectangle goes in as the wanted client area and comes back as the window around it, in the
// same record. With borders of 8 and a top of 31, 0/0/300/200 becomes -8/-31/308/208, so negative
// left and top values are normal.
extern "C" void QX_ADJUSTWINDOWRECTEX(const DebugBlock* caller, void* rect, const std::int32_t* style,
                                      const std::int32_t* menu, const std::int32_t* exStyle,
                                      std::int32_t* result) {
  Frame f(caller, Entry::QX_ADJUSTWINDOWRECTEX);
  f.preCall("AdjustWindowRectEx");
  // The input line must be written before the call, since afterwards the record no longer holds
  // these numbers.
  if (f.tracing()) {
    rectangleValues(f, 1, recordOf<RECT>(rect));
    f.label("AdjustWindowRectEx  In:(x/y/cx/cy)");
    f.write();
  }
  *result = f.call<&AdjustWindowRectEx>(rect, style, menu, exStyle);
  // The values show the rectangle as Windows returned it, so a failure line has none.
  if (*result == 0) {
    f.complete(false, {}, ">AdjustWindowRectEx");
  } else {
    f.complete(true, "AdjustWindowRectEx Out:(x/y/cx/cy)", {},
               [&] { rectangleValues(f, 1, recordOf<RECT>(rect)); });
  }
}

extern "C" void QX_CLIENTTOSCREEN(const DebugBlock* caller, const std::int32_t* hwnd, void* point,
                                  std::int32_t* result) try {
  Frame f(caller, Entry::QX_CLIENTTOSCREEN);
  convertPoint<&ClientToScreen>(f, "ClientToScreen", hwnd, point, result,
                                "ClientToScreen       (cx/cy/sx/sy)", ">ClientToScreen      (cx/cy/sx/sy)");
} catch (...) {
  // The frame was destroyed when the exception left the body, so the handler names the entry again
  // instead of using f.
  qv::winapi::entryFailed(qv::Entry::QX_CLIENTTOSCREEN);
}

// The reverse of QX_CLIENTTOSCREEN through the same helper; the label therefore lists the screen
// pair first and the client pair second.
extern "C" void QX_SCREENTOCLIENT(const DebugBlock* caller, const std::int32_t* hwnd, void* point,
                                  std::int32_t* result) try {
  Frame f(caller, Entry::QX_SCREENTOCLIENT);
  convertPoint<&ScreenToClient>(f, "ScreenToClient", hwnd, point, result,
                                "ScreenToClient       (sx/sy/cx/cy)", ">ScreenToClient      (sx/sy/cx/cy)");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SCREENTOCLIENT);
}

extern "C" void QX_GETCLIENTRECT(const DebugBlock* caller, const std::int32_t* hwnd, void* rect,
                                 std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETCLIENTRECT);
  f.preCall("GetClientRect");
  *result = f.call<&GetClientRect>(hwnd, rect);
  const bool ok = *result != 0;
  f.complete(ok, "GetClientRect     (hWnd/X/Y/cX/cY)", ">GetClientRect              (hWnd)", [&] {
    f.value(1, TraceValue::hex(*hwnd));
    // The handle takes value 1, so the rectangle moves up to values 2 to 5. On failure only the
    // handle is shown, because Windows has not filled the record.
    if (ok) rectangleValues(f, 2, recordOf<RECT>(rect));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETCLIENTRECT);
}

// Here the rectangle comes first and the handle last, the other way round from QX_GETCLIENTRECT.
// The numbers are screen coordinates of the edges, so the width is the third value minus the
// first.
extern "C" void QX_GETWINDOWRECT(const DebugBlock* caller, const std::int32_t* hwnd, void* rect,
                                 std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETWINDOWRECT);
  f.preCall("GetWindowRect");
  *result = f.call<&GetWindowRect>(hwnd, rect);
  if (*result == 0) {
    f.complete(false, {}, ">GetWindowRect              (hWnd)", [&] { f.value(1, TraceValue::hex(*hwnd)); });
    return;
  }
  f.complete(true, "GetWindowRect     (X/Y/cX/cY/hWnd)", {}, [&] {
    rectangleValues(f, 1, recordOf<RECT>(rect));
    f.value(5, TraceValue::hex(*hwnd));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETWINDOWRECT);
}

// The caller sets the record's length before the call; the entry passes it as it stands.
extern "C" void QX_GETWINDOWPLACEMENT(const DebugBlock* caller, const std::int32_t* hwnd, void* placement,
                                      std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETWINDOWPLACEMENT);
  f.preCall("GetWindowPlacement");
  *result = f.call<&GetWindowPlacement>(hwnd, placement);
  // The failure goes through complete whether or not the call is traced. The success branch tests
  // tracing itself, because placementLines writes its two lines unconditionally.
  if (*result == 0) {
    f.complete(false, {}, ">GetWindowPlacement");
  } else if (f.tracing()) {
    placementLines(f, "GetWindowPlacement", placement);
  }
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETWINDOWPLACEMENT);
}

extern "C" void QX_SETWINDOWPLACEMENT(const DebugBlock* caller, const std::int32_t* hwnd,
                                      const void* placement, std::int32_t* result) {
  Frame f(caller, Entry::QX_SETWINDOWPLACEMENT);
  f.preCall("SetWindowPlacement");
  // The requested placement is written before the call, so it comes ahead of any lines traced by
  // window procedures that Windows runs during it. Success adds no further line; a failure adds
  // one without values.
  if (f.tracing()) placementLines(f, "SetWindowPlacement", placement);
  *result = f.call<&SetWindowPlacement>(hwnd, placement);
  if (*result == 0) f.complete(false, {}, ">SetWindowPlacement");
}

// Converts dialog units to pixels in the caller's record, so one line shows the units before the
// call and another the pixels after it. For a dialog with base units 8 by 16, 4/8/40/80 becomes
// 8/16/80/160.
extern "C" void QX_MAPDIALOGRECT(const DebugBlock* caller, const std::int32_t* dialog, void* rect,
                                 std::int32_t* result) try {
  Frame f(caller, Entry::QX_MAPDIALOGRECT);
  f.preCall("MapDialogRect");
  if (f.tracing()) {
    rectangleValues(f, 1, recordOf<RECT>(rect));
    f.label("MapDialogRect      (Dx/Dy/Dcx/Dcy)");
    f.write();
  }
  *result = f.call<&MapDialogRect>(dialog, rect);
  // This line takes the rectangle as the call left it, on failure as well as on success.
  f.complete(*result != 0, "MapDialogRect      (Px/Py/Pcx/Pcy)", ">MapDialogRect       (Dx/Dy/Px/Py)",
             [&] { rectangleValues(f, 1, recordOf<RECT>(rect)); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_MAPDIALOGRECT);
}

extern "C" void QX_MOVEWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* x,
                              const std::int32_t* y, const std::int32_t* width, const std::int32_t* height,
                              const std::int32_t* repaint, std::int32_t* result) try {
  Frame f(caller, Entry::QX_MOVEWINDOW);
  f.preCall("MoveWindow");
  moveWindow(f, hwnd, x, y, width, height, repaint, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_MOVEWINDOW);
}

// Without a DEBUG-BLOCK: no registration and no pre-call line; its lines name the caller of the
// latest traced QX_ entry.
extern "C" void QK_MOVEWINDOW(const std::int32_t* hwnd, const std::int32_t* x, const std::int32_t* y,
                              const std::int32_t* width, const std::int32_t* height,
                              const std::int32_t* repaint, std::int32_t* result) try {
  // The frame is built from the entry alone, as there is no caller block to give it. The call, the
  // result and the labels are those of QX_MOVEWINDOW.
  Frame f(Entry::QK_MOVEWINDOW);
  moveWindow(f, hwnd, x, y, width, height, repaint, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_MOVEWINDOW);
}

// Moves, resizes and reorders a window in one call. The item insertAfter holds either a window
// handle or one of the special values such as HWND_TOPMOST, which is -1.
extern "C" void QX_SETWINDOWPOS(const DebugBlock* caller, const std::int32_t* hwnd,
                                const std::int32_t* insertAfter, const std::int32_t* x, const std::int32_t* y,
                                const std::int32_t* width, const std::int32_t* height,
                                const std::int32_t* flags, std::int32_t* result) try {
  Frame f(caller, Entry::QX_SETWINDOWPOS);
  f.preCall("SetWindowPos");
  *result = f.call<&SetWindowPos>(hwnd, insertAfter, x, y, width, height, flags);
  if (*result == 0) {
    f.complete(false, {}, ">SetWindowPos  (hWnd/hAfter/Flags)");
    return;
  }
  // The failure above is reported even when untraced; from here on there is only trace output, and
  // traceLine does not test for tracing itself.
  if (!f.tracing()) return;
  traceLine(f, "SetWindowPos   (hWnd/hAfter/Flags)",
            {TraceValue::hex(*hwnd), TraceValue::hex(*insertAfter), TraceValue::hex(*flags)});
  // Position and size are shown as the caller gave them, even where flags such as SWP_NOMOVE or
  // SWP_NOSIZE make Windows ignore them. Read them together with the flags in the line before.
  traceLine(f, "          (xPos/yPos/Width/Height)",
            {TraceValue::number(*x), TraceValue::number(*y), TraceValue::number(*width),
             TraceValue::number(*height)});
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SETWINDOWPOS);
}
