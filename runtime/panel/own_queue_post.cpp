// Bounded posting to the panel window's own queue.
#include "runtime/panel/own_queue_post.h"

#include "runtime/entries.h"

namespace qv {

bool postToOwnQueue(ProgramTrace& trace, std::int32_t window, std::int32_t message, std::int32_t wparam,
                    std::int32_t lparam) {
  for (int attempt = 1; attempt <= kOwnQueuePostAttempts; ++attempt) {
    std::int32_t posted = 0;
    QX_POSTMESSAGE(&trace.block(), &window, &message, &wparam, &lparam, &posted);
    if (posted != 0) return true;
  }
  trace.line("Post given up   (hWnd/Msg/Tries)   ", TraceValue::hex(window), TraceValue::hex(message),
             TraceValue::number(kOwnQueuePostAttempts));
  return false;
}

}  // namespace qv
