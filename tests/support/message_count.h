// Counting what a thread's windows are sent or take from their queue while a piece of work runs,
// through the thread's own hooks: the paints (WM_PAINT taken or sent, WM_NCPAINT, WM_ERASEBKGND)
// and any other message asked for, of every window of the thread or of one window and its
// controls.
#pragma once

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

struct PaintTally {
  int paints = 0;    // WM_PAINT
  int frames = 0;    // WM_NCPAINT
  int erasures = 0;  // WM_ERASEBKGND
  int total() const { return paints + frames + erasures; }
};

// Counts from its making to its end on the thread that makes it; one at a time per thread.
class MessageCount {
 public:
  // `root` null: every window of the thread; otherwise that window and the windows inside it.
  explicit MessageCount(HWND root = nullptr, std::vector<UINT> others = {}) {
    State& s = state();
    s = State{};
    s.root = root;
    s.asked = std::move(others);
    sent_ = SetWindowsHookExA(WH_CALLWNDPROC, onSent, nullptr, GetCurrentThreadId());
    taken_ = SetWindowsHookExA(WH_GETMESSAGE, onTaken, nullptr, GetCurrentThreadId());
  }
  ~MessageCount() {
    if (sent_ != nullptr) UnhookWindowsHookEx(sent_);
    if (taken_ != nullptr) UnhookWindowsHookEx(taken_);
  }
  MessageCount(const MessageCount&) = delete;
  MessageCount& operator=(const MessageCount&) = delete;

  bool hooked() const { return sent_ != nullptr && taken_ != nullptr; }
  PaintTally paints() const { return state().tally; }
  // The paints by the class of the window that took them.
  std::map<std::string, PaintTally> paintsByWindowClass() const { return state().byClass; }
  // The wParam of every one of the other messages, in the order they came.
  std::vector<WPARAM> seen(UINT message) const {
    std::vector<WPARAM> w;
    for (const auto& [m, p] : state().others)
      if (m == message) w.push_back(p);
    return w;
  }

 private:
  struct State {
    HWND root = nullptr;
    std::vector<UINT> asked;
    PaintTally tally;
    std::map<std::string, PaintTally> byClass;
    std::vector<std::pair<UINT, WPARAM>> others;
  };
  static State& state() {
    static thread_local State s;
    return s;
  }
  static void count(HWND window, UINT message, WPARAM wparam) {
    State& s = state();
    if (s.root != nullptr && window != s.root && !IsChild(s.root, window)) return;
    if (std::find(s.asked.begin(), s.asked.end(), message) != s.asked.end()) s.others.emplace_back(message, wparam);
    int PaintTally::*field = message == WM_PAINT       ? &PaintTally::paints
                             : message == WM_NCPAINT    ? &PaintTally::frames
                             : message == WM_ERASEBKGND ? &PaintTally::erasures
                                                        : nullptr;
    if (field == nullptr) return;
    ++(s.tally.*field);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    ++(s.byClass[name].*field);
  }
  static LRESULT CALLBACK onSent(int code, WPARAM wparam, LPARAM lparam) {
    if (code >= 0) {
      const auto* m = reinterpret_cast<const CWPSTRUCT*>(lparam);
      count(m->hwnd, m->message, m->wParam);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  // A paint taken from the queue goes to its window by DispatchMessage, which no send hook sees.
  static LRESULT CALLBACK onTaken(int code, WPARAM wparam, LPARAM lparam) {
    const auto* m = reinterpret_cast<const MSG*>(lparam);
    if (code >= 0 && wparam == PM_REMOVE && m->message == WM_PAINT) count(m->hwnd, m->message, m->wParam);
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  HHOOK sent_ = nullptr;
  HHOOK taken_ = nullptr;
};

}  // namespace qv::test
