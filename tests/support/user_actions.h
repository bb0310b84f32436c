// Acting as a user while a panel call waits in its message loop: each step runs on a second
// thread after its delay and posts input to a window of the waiting thread. A watchdog ends the
// wait with WM_QUIT when the call has not returned in time, so a lost event fails the case
// instead of hanging it.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/bounded_wait.h"

namespace qv::test {

struct UserStep {
  DWORD delayMs;  // after the previous step
  std::function<void()> action;
};

// Waits at most timeoutMs until the window is the foreground window.
inline bool comesToFront(HWND window, int timeoutMs) {
  for (int waited = 0; GetForegroundWindow() != window; waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

// Posted input of one kind, for the steps. A user acts on the window in front, and a click on
// a window that is not brings it there first: the step waits a moment for the window to come
// to the foreground (a slow start, a traced run for instance, can take longer than the step's
// delay) and activates it itself, as the click would, when it does not. A window that does not
// exist yet is waited for first.
inline std::function<void()> post(std::function<HWND()> window, UINT message, WPARAM wparam = 0,
                                  LPARAM lparam = 0) {
  return [=] {
    // Under load the call may not have made its window yet when the step's delay is over; a post
    // to no window would go to this thread's own queue and be lost.
    HWND target = nullptr;
    waitUntil([&] { return (target = window()) != nullptr; });
    if (!comesToFront(target, 1000)) {
      SetForegroundWindow(target);
      comesToFront(target, 3000);
    }
    untilWaiting(target);  // the activation's own messages are handled on the waiting thread first
    PostMessageA(target, message, wparam, lparam);
  };
}

class UserActions {
 public:
  explicit UserActions(std::vector<UserStep> steps, DWORD limitMs = 10000)
      : waiting_(GetCurrentThreadId()),
        finished_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
        thread_([this, steps = std::move(steps), limitMs] { run(steps, limitMs); }) {}
  ~UserActions() { finish(); }
  UserActions(const UserActions&) = delete;
  UserActions& operator=(const UserActions&) = delete;

  // How many steps have run to their end.
  int stepsRun() const { return stepsRun_; }

  // The call returned, but the steps may still be sending to its windows: this thread answers
  // them until every step has run.
  void answerUntilStepsRan(int steps) {
    while (stepsRun_ < steps) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      Sleep(10);
    }
  }

  // The call returned: stops the steps and the watchdog. True when the call returned in time.
  bool finish() {
    if (thread_.joinable()) {
      SetEvent(finished_);
      thread_.join();
      CloseHandle(finished_);
    }
    return !timedOut_;
  }

 private:
  void run(const std::vector<UserStep>& steps, DWORD limitMs) {
    const DWORD start = GetTickCount();
    for (const UserStep& s : steps) {
      if (WaitForSingleObject(finished_, s.delayMs) == WAIT_OBJECT_0) return;
      s.action();
      ++stepsRun_;
    }
    const DWORD spent = GetTickCount() - start;
    if (WaitForSingleObject(finished_, spent < limitMs ? limitMs - spent : 0) == WAIT_OBJECT_0) return;
    timedOut_ = true;
    PostThreadMessageA(waiting_, WM_QUIT, 0, 0);
  }

  DWORD waiting_;
  HANDLE finished_;
  std::atomic<bool> timedOut_{false};
  std::atomic<int> stepsRun_{0};
  std::thread thread_;
};

}  // namespace qv::test
