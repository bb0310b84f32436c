// Service 145, FUNC-SET-WINDOW-POS: a window moved without a change of size or activation, or
// only given a new place in the z-order.
#include <windows.h>

#include "runtime/entries.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

// The window that the main window's procedure hands messages to stands for the main window; the
// runtime keeps 0 there, so 0 names the main window.
std::int32_t windowUsed(const ServiceCall& call, std::int32_t window) {
  if (!call.runtimeGlobals) return window;
  const auto& globals = *reinterpret_cast<const RuntimeGlobalData*>(call.runtimeGlobals);
  return window == globals.KEY_TARGET_HWND ? globals.MAIN_HWND : window;
}

}  // namespace

Outcome windowPositionService(ServiceCall& call) {
  const DebugBlock* block = &call.trace.block();
  const auto& place = call.buffer<WindowPositionRecord>(0);
  std::int32_t flags = 0;
  const std::int32_t keepSize = SWP_NOSIZE | SWP_NOACTIVATE, keepPlace = SWP_NOMOVE;
  QX_OR(block, &keepSize, &flags);
  if (place.X == 0 && place.Y == 0) QX_OR(block, &keepPlace, &flags);
  const std::int32_t window = windowUsed(call, place.WINDOW);
  call.trace.line("API-WINDOWS-POSITION HWND/HOTHE/X/Y)", TraceValue::number(window),
                  TraceValue::number(place.INSERT_AFTER), TraceValue::number(place.X),
                  TraceValue::number(place.Y));
  const std::int32_t noSize = 0;
  QX_SETWINDOWPOS(block, &window, &place.INSERT_AFTER, &place.X, &place.Y, &noSize, &noSize, &flags,
                  &call.record.STATUS);
  return Outcome::Done;
}

}  // namespace qv::services
