// A computer-based-training hook sees each box of the thread as it is activated and posts the
// click; a message hook reads the box when the box's own loop takes the click, just before it ends.
#include "tools/panelforge/box_answers.h"

#include <windows.h>

#include <algorithm>

namespace qv::forge {
namespace {

thread_local BoxAnswers* current = nullptr;

std::string textOf(HWND w) {
  char text[1024] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

std::string classOf(HWND w) {
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  return name;
}

struct Box {
  std::string text;
  HWND firstButton = nullptr;
};

BOOL CALLBACK readChild(HWND w, LPARAM param) {
  Box& box = *reinterpret_cast<Box*>(param);
  const std::string cls = classOf(w);
  if (cls == "Static") {
    std::string t = textOf(w);
    for (char& c : t)
      if (c == '\r' || c == '\n') c = ' ';
    if (!t.empty()) box.text += (box.text.empty() ? "" : " ") + t;
  } else if (cls == "Button" && box.firstButton == nullptr) {
    box.firstButton = w;
  }
  return TRUE;
}

}  // namespace

struct BoxHook {
  // A box is activated while it is made, before its texts are set: the click is posted then, and
  // the box is read when its own loop takes the click, set up by then.
  static LRESULT CALLBACK activation(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE && current != nullptr) {
      const HWND w = reinterpret_cast<HWND>(wparam);
      // A panel dialog keeps its window cell in its dialog value; a box has none.
      if (classOf(w) == "#32770" && GetWindowLongA(w, DWL_USER) == 0 && !pending(*current, w))
        click(*current, w);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static LRESULT CALLBACK taken(int code, WPARAM wparam, LPARAM lparam) {
    const auto* m = reinterpret_cast<const MSG*>(lparam);
    if (code == HC_ACTION && wparam == PM_REMOVE && current != nullptr && m->message == WM_COMMAND &&
        pending(*current, m->hwnd))
      read(*current, m->hwnd);
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static bool pending(const BoxAnswers& answers, HWND w) {
    return std::find(answers.pending_.begin(), answers.pending_.end(), w) != answers.pending_.end();
  }

  static void click(BoxAnswers& answers, HWND w) {
    answers.pending_.push_back(w);
    // While the box is made all its buttons exist: OK is taken when there is one, else the first.
    Box box;
    EnumChildWindows(w, readChild, reinterpret_cast<LPARAM>(&box));
    const HWND ok = GetDlgItem(w, IDOK);
    const HWND button = ok != nullptr ? ok : box.firstButton;
    const int id = button != nullptr ? GetDlgCtrlID(button) : IDOK;
    PostMessageA(w, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  }

  static void read(BoxAnswers& answers, HWND w) {
    Box box;
    EnumChildWindows(w, readChild, reinterpret_cast<LPARAM>(&box));
    answers.seen_.push_back(textOf(w) + ": " + box.text);
    std::erase(answers.pending_, w);
  }
};

BoxAnswers::BoxAnswers() : outer_(current) {
  activation_ = SetWindowsHookExA(WH_CBT, BoxHook::activation, nullptr, GetCurrentThreadId());
  taken_ = SetWindowsHookExA(WH_GETMESSAGE, BoxHook::taken, nullptr, GetCurrentThreadId());
  current = this;
}

BoxAnswers::~BoxAnswers() {
  if (activation_ != nullptr) UnhookWindowsHookEx(static_cast<HHOOK>(activation_));
  if (taken_ != nullptr) UnhookWindowsHookEx(static_cast<HHOOK>(taken_));
  current = outer_;
}

}  // namespace qv::forge
