// Posting a message to the thread's own queue, the one retry policy of the runtime's window
// procedures: a post that fails is tried again a few times, a moment apart, and then given up
// with a trace line, never retried without end.
#pragma once

#include <cstdint>

#include "runtime/records/event_slot.h"
#include "runtime/records/trace_line.h"

namespace qv {

constexpr int kOwnQueuePostAttempts = 5;
constexpr unsigned kOwnQueuePostPauseMs = 1;

// True when the message was posted.
bool postToOwnQueue(ProgramTrace& trace, std::int32_t window, std::int32_t message, std::int32_t wparam,
                    std::int32_t lparam);

// The rules of the MDI frame: its events go to its own queue, so that the loop takes them in turn.
inline constexpr SlotRules kMdiFrameSlot{SlotPolicy::PostToQueue, false, false, postToOwnQueue};

}  // namespace qv
