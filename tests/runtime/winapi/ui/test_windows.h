// Windows, dialogs and menus that the user-interface wrapper cases work on, made with Windows'
// own calls so that only the entry under test writes trace lines.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/kept_error.h"

namespace qv::test::cases {

// A handle, menu or address as the 4-byte item an application passes.
template <class H>
std::int32_t itemOf(H h) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(h));
}

// A handle that no window or menu has.
constexpr std::int32_t kNoHandle = 0x7FFF0000;

// The class of the test windows. Its procedure answers private messages (WM_USER to 0x7FFF) with
// 99 and notes their lParam, and it notes the creation data that WM_NCCREATE brings (an MDI
// child's from its MDICREATESTRUCT).
const char* testClass();
LPARAM lastUserLParam();
LPVOID lastCreationData();

// The visible top-level window of the test process, at the screen's origin and in the
// foreground, made once and never destroyed: Wine waits two seconds for each visible top-level
// window it unmaps, so the test windows are its children or hidden pop-ups.
HWND stage();

// A window of the test class (or `className`), destroyed with the object: by default a child of
// the stage whose client area starts at screen position (100, 50).
class TestWindow {
 public:
  explicit TestWindow(DWORD style = WS_CHILD | WS_VISIBLE, int x = 100, int y = 50, int width = 200,
                      int height = 100, HWND parent = stage(), int id = 0, const char* className = nullptr,
                      const char* title = "Test window");
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND handle() const { return window_; }
  std::int32_t item() const { return itemOf(window_); }

 private:
  HWND window_;
};

// A modeless dialog on the stage from an in-memory template: a check box (101), two radio buttons
// (102, 103), an edit (104) holding "Seven!!" and a combo box (105).
class TestDialog {
 public:
  TestDialog();
  ~TestDialog();
  TestDialog(const TestDialog&) = delete;
  TestDialog& operator=(const TestDialog&) = delete;

  HWND handle() const { return dialog_; }
  std::int32_t item() const { return itemOf(dialog_); }
  HWND control(int id) const { return GetDlgItem(dialog_, id); }

 private:
  HWND dialog_;
};

// The 1052-byte extended dialog template of the system's records: a dialog with the given style
// and position, no menu, the default class (or `className`), a title and no controls.
std::vector<unsigned char> dialogTemplate(DWORD style, short x, short y, const std::wstring& title,
                                          const std::wstring& className = L"");

// The middle of the window's client area in screen coordinates, as the lParam of WM_NCHITTEST.
std::int32_t clientMiddle(HWND window);

// Dispatches what the thread's queue holds (paint messages included), so that a case starts with
// an empty queue.
void pumpMessages();

using qv::test::windowsErrorOf;

}  // namespace qv::test::cases
