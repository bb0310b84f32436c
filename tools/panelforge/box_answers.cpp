// A computer-based-training hook sees each box of the thread as it is activated, before it waits
// for input; the click is posted, so that the box's own loop takes it and returns.
#include "tools/panelforge/box_answers.h"

#include <windows.h>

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
  static LRESULT CALLBACK procedure(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE && current != nullptr) {
      const HWND w = reinterpret_cast<HWND>(wparam);
      // A panel dialog keeps its window cell in its dialog value; a box has none.
      if (classOf(w) == "#32770" && GetWindowLongA(w, DWL_USER) == 0) answer(*current, w);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static void answer(BoxAnswers& answers, HWND w) {
    Box box;
    EnumChildWindows(w, readChild, reinterpret_cast<LPARAM>(&box));
    answers.seen_.push_back(textOf(w) + ": " + box.text);
    const int id = box.firstButton != nullptr ? GetDlgCtrlID(box.firstButton) : IDOK;
    PostMessageA(w, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(box.firstButton));
  }
};

BoxAnswers::BoxAnswers() : outer_(current) {
  hook_ = SetWindowsHookExA(WH_CBT, BoxHook::procedure, nullptr, GetCurrentThreadId());
  current = this;
}

BoxAnswers::~BoxAnswers() {
  if (hook_ != nullptr) UnhookWindowsHookEx(static_cast<HHOOK>(hook_));
  current = outer_;
}

}  // namespace qv::forge
