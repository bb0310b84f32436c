// The frame of a window procedure of QV32: one noexcept procedure per window kind over a context,
// its route table, and the default procedures by kind (DefWindowProc and DefFrameProc its own).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/entries/internal/win_ui.h"
#include "runtime/entries/records.h"

namespace qv::procedure {

// What a route needs of its context before its handler runs; a route whose needs are not met
// leaves the message to the default procedure.
enum class Needs { Nothing, Cell, UsableCell };

// One row of a route table: the first row that names the message runs.
template <class Handler>
struct Route {
  UINT message;
  Handler handler;
  Needs needs = Needs::UsableCell;
};

// The default procedures of the window kinds.
enum class Default {
  Window,    // DefWindowProc
  Frame,     // DefFrameProc, with the MDI client
  Dialog,    // DefDlgProc
  MdiChild,  // DefMDIChildProc
  Kept,      // the procedure a subclass replaced; DefWindowProc when there is none
};

// Calls the default procedure of the kind. `companion` is the MDI client of Frame and the kept
// procedure of Kept. Only the kind used is referenced, so a program outside QV32 may use the
// kinds whose entries QV32 exports (Dialog, MdiChild, Kept with a procedure).
template <Default K>
LRESULT callDefault(const DebugBlock& b, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                    std::int32_t companion = 0) {
  if constexpr (K == Default::Window) {
    return win::defWindowProc(b, window, message, wparam, lparam);
  } else if constexpr (K == Default::Frame) {
    return win::defFrameProc(b, window, companion, message, wparam, lparam);
  } else if constexpr (K == Default::Dialog) {
    return win::defDlgProc(b, window, message, wparam, lparam);
  } else if constexpr (K == Default::MdiChild) {
    return win::defMdiChildProc(b, window, message, wparam, lparam);
  } else {
    if (companion == 0) return win::defWindowProc(b, window, message, wparam, lparam);
    return win::callWindowProc(b, companion, window, message, wparam, lparam);
  }
}

// For tests: called with the message before a route's handler runs; what it throws is a failure
// inside the handler. Never set in the runtime.
using HandlerFault = void (*)(UINT message);
inline HandlerFault& handlerFault() {
  static HandlerFault fault = nullptr;
  return fault;
}

// A window kind describes its procedure to the frame:
//   using Context, Handler;               what a message works on; the handler type of its routes
//   static Trace& trace();                the procedure's trace (registerOnce, line)
//   static constexpr std::string_view kFailure;   the line written when a message fails
//   static const Route<Handler> kRoutes[];
//   static void enter(Context&, HWND, UINT, WPARAM, LPARAM);  the entry checks and message trace
//   static bool meets(const Context&, Needs);
//   static LRESULT byDefault(Context&, UINT, WPARAM, LPARAM); the kind's default procedure
// and may add:
//   static std::optional<LRESULT> before(Context&, UINT, WPARAM, LPARAM);  answers before the routes
//   static LRESULT run(Handler, Context&, UINT, WPARAM, LPARAM);  how a handler's answer is taken
//   static void leave(Context&, UINT);                         what ends every message
// The parts every window kind begins with: the context its messages work on, the handler type of
// its routes and its trace, the function `Trace` returns.
template <class C, auto Trace>
struct KindBase {
  using Context = C;
  using Handler = LRESULT (*)(C&, UINT, WPARAM, LPARAM);
  static auto& trace() { return Trace(); }
};

template <class Kind>
LRESULT dispatch(typename Kind::Context& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if constexpr (requires { Kind::before(c, message, wparam, lparam); }) {
    if (const std::optional<LRESULT> early = Kind::before(c, message, wparam, lparam)) return *early;
  }
  for (const auto& r : Kind::kRoutes) {
    if (r.message != message) continue;
    if (!Kind::meets(c, r.needs)) break;
    if (const HandlerFault fault = handlerFault()) fault(message);
    if constexpr (requires { Kind::run(r.handler, c, message, wparam, lparam); }) {
      return Kind::run(r.handler, c, message, wparam, lparam);
    } else {
      return r.handler(c, message, wparam, lparam);
    }
  }
  return Kind::byDefault(c, message, wparam, lparam);
}

// A message whose handling failed is answered by the kind's default procedure, as one the
// procedure does not handle; when even that fails, the answer is 0.
template <class Kind>
LRESULT afterFailure(typename Kind::Context& c, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  try {
    Kind::trace().line(Kind::kFailure);
    return Kind::byDefault(c, message, wparam, lparam);
  } catch (...) {
    return 0;
  }
}

// The procedure of a window kind: entry checks, routes, the default, and nothing thrown leaves it.
template <class Kind>
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  typename Kind::Context c{};
  LRESULT result = 0;
  try {
    Kind::trace().registerOnce();
    Kind::enter(c, window, message, wparam, lparam);
    result = dispatch<Kind>(c, message, wparam, lparam);
  } catch (...) {
    result = afterFailure<Kind>(c, message, wparam, lparam);
  }
  if constexpr (requires { Kind::leave(c, message); }) {
    try {
      Kind::leave(c, message);
    } catch (...) {
    }
  }
  return result;
}

// The two-digit count of a procedure's calls in progress, shown as the last two characters of the
// procedure's name in its trace lines (`shown`). A count that is not two digits starts again at
// "01"; it stays at "99" and never goes below "00".
inline bool twoDigits(const char (&n)[2]) {
  return n[0] >= '0' && n[0] <= '9' && n[1] >= '0' && n[1] <= '9';
}

inline void storeNesting(char (&n)[2], char* shown, int depth) {
  n[0] = static_cast<char>('0' + depth / 10);
  n[1] = static_cast<char>('0' + depth % 10);
  shown[0] = n[0];
  shown[1] = n[1];
}

inline void raiseNesting(char (&n)[2], char* shown) {
  if (!twoDigits(n)) {
    storeNesting(n, shown, 1);
    return;
  }
  const int depth = (n[0] - '0') * 10 + (n[1] - '0');
  storeNesting(n, shown, depth < 99 ? depth + 1 : 99);
}

inline void lowerNesting(char (&n)[2], char* shown) {
  if (!twoDigits(n) || (n[0] == '0' && n[1] == '0')) return;
  storeNesting(n, shown, (n[0] - '0') * 10 + (n[1] - '0') - 1);
}

}  // namespace qv::procedure
