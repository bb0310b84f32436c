// Telling from outside that a thread waits in its message loop for the user: a mouse move with a
// mark of its own is posted to its window, and a message hook put on the thread (loop_mark.dll)
// signals the test when the thread takes it. A panel call takes the keys and requests that came
// before its loop while it still shows the panel anew, which undoes what they did (a user's early
// keys are no input to it), but it leaves mouse messages to the loop: once the loop took the mark,
// input reaches the waiting call.
#pragma once

#include <windows.h>

#include <string>

namespace qv::test {

inline constexpr LPARAM kLoopMarkPoint = MAKELPARAM(1, 1);
inline constexpr WPARAM kLoopMarkKeys = 0;

// The name of the event the hook signals for the thread.
inline std::string loopMarkEvent(DWORD threadId) { return "QvLoopMark-" + std::to_string(threadId); }

// True once the thread of `window` took the mark in its loop; the window of the calling thread
// counts as waiting. A window of a thread the hook cannot be put on is waited for as untilWaiting
// does. Give input only after it: input that comes while the call still sets itself up is lost.
bool untilLoopWaits(HWND window, DWORD timeoutMs = 20000);

}  // namespace qv::test
