// A driver for the common dialogs of a process under test (the test's own, or a program it
// started): it finds the dialog (a #32770 window that is no panel dialog), lets the test fill it
// from the driver's thread, and presses OK or Cancel. Boxes that the dialog shows about the input
// are cancelled, and so is the dialog itself when it is still open a while after the press, so
// that no test can hang on it.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/bounded_wait.h"

namespace qv::test {

class DialogDriver {
 public:
  using Fill = std::function<void(HWND dialog)>;
  // Drives the first dialog of the process (this one when 0) that appears after the start; with
  // `cancelOthers` false the boxes it shows afterwards are left to the test.
  explicit DialogDriver(Fill fill = {}, int button = IDOK, DWORD processId = 0, bool cancelOthers = true);
  ~DialogDriver();
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  // Whether a dialog was found and answered; the fill has run when it was.
  bool handled() const;
  HWND dialog() const;
  HWND owner() const;
  std::string title() const;
  // The titles of the boxes that the dialog showed meanwhile and that the driver cancelled.
  std::vector<std::string> complaints() const;
  // True when the dialog did not close after the press and had to be cancelled.
  bool forcedClose() const;
  // Waits, bounded, until the dialog answered is gone (or its handle names another window), so that
  // a driver made next can never take a dialog still closing for the one it waits for.
  bool waitClosed(DWORD timeoutMs = 10000) const;

 private:
  void run();

  Fill fill_;
  int button_;
  DWORD processId_;
  bool cancelOthers_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  HWND dialog_ = nullptr;
  HWND owner_ = nullptr;
  std::string title_;
  std::vector<std::string> complaints_;
  std::vector<HWND> cancelled_;
  bool forcedClose_ = false;
  std::thread thread_;
};

// Steps for a fill, each sent to the dialog's thread and done when it returns. A dialog that fills
// some controls after it is shown is waited for with waitUntil (bounded_wait.h).
// SendMessage, bounded in time: 0 when the dialog's thread did not answer.
LRESULT sendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The control with the id, or the first control of the class inside it (the edit of a combo box).
HWND dialogControl(HWND dialog, int id, const char* className = nullptr);
void setControlText(HWND control, std::string_view text);
std::string controlText(HWND control);
// Selects an item of a drop-down list and tells the dialog, as a click on the item does.
void chooseComboItem(HWND dialog, int id, int index);
int comboSelection(HWND dialog, int id);
// The texts of a combo box's items, in their order.
std::vector<std::string> comboItems(HWND dialog, int id);
// Selects the item with the text as chooseComboItem does; false when there is none.
bool chooseComboText(HWND dialog, int id, std::string_view text);
// A click on a button of the dialog.
void clickButton(HWND dialog, int id);

}  // namespace qv::test
