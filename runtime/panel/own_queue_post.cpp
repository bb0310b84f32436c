// Bounded posting to the thread's own queue.
#include "runtime/panel/own_queue_post.h"

#include <windows.h>

#include "runtime/entries/win_ui.h"

namespace qv {

// Tries the post up to five times and sleeps about a millisecond before each retry but not before
// the first try, so a failing post holds up the calling thread for only four short pauses.
bool postToOwnQueue(ProgramTrace& trace, std::int32_t window, std::int32_t message, std::int32_t wparam,
                    std::int32_t lparam) {
  for (int attempt = 1; attempt <= kOwnQueuePostAttempts; ++attempt) {
    if (attempt > 1) Sleep(kOwnQueuePostPauseMs);
    if (win::postMessage(trace.block(), window, message, wparam, lparam)) return true;
  }
  trace.line("Post given up   (hWnd/Msg/Tries)   ", TraceValue::hex(window), TraceValue::hex(message),
             TraceValue::number(kOwnQueuePostAttempts));
  return false;
}

}  // namespace qv
