// A hook on the test's own thread that reads each message box as it is activated (caption, text,
// buttons, default button, icon, and how it stands to the thread's other windows) and then
// answers it with a given button, so that a test can check what the box offered.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace qv::test {

enum class BoxIcon { None, Information, Exclamation, Question, Stop, Other };

struct BoxLayout {
  std::string caption;
  std::string text;
  std::vector<int> buttons;  // the ids of the visible buttons, left to right
  int defaultButton = 0;     // the id of the button that first takes the keyboard, 0 for none
  BoxIcon icon = BoxIcon::None;
  bool topmost = false;
  bool threadWindowsDisabled = false;  // another visible window of the thread is disabled
};

class BoxInspector {
 public:
  // One inspector at a time, on the thread that shows the boxes.
  explicit BoxInspector(int button = IDOK);
  ~BoxInspector();
  BoxInspector(const BoxInspector&) = delete;
  BoxInspector& operator=(const BoxInspector&) = delete;

  const std::vector<BoxLayout>& seen() const { return seen_; }

 private:
  static LRESULT CALLBACK hook(int code, WPARAM wparam, LPARAM lparam);
  void inspect(HWND box);
  void noteFocus(HWND control);

  int button_;
  HHOOK hook_ = nullptr;
  std::vector<BoxLayout> seen_;
  std::vector<HWND> answered_;
  std::map<HWND, int> firstFocus_;  // boxes being set up: the button that took the keyboard first
};

}  // namespace qv::test
