// The dialog driver's thread and the steps that fill a common dialog.
#include "tests/support/dialog_driver.h"

#include <algorithm>
#include <chrono>

#include "tests/support/box_watcher.h"

namespace qv::test {
namespace {

// A dialog that has not closed this long after the press is cancelled.
constexpr auto kCloseWait = std::chrono::seconds(5);
// The limit for a single message, so that a dialog that stops answering delays a step instead of
// blocking the driver's thread for good.
constexpr UINT kSendTimeoutMs = 5000;

// Holds at most 1023 characters; a window without a title, or one already gone, gives an empty
// string.
std::string windowText(HWND w) {
  char text[1024];
  const int n = GetWindowTextA(w, text, sizeof text);
  return std::string(text, n > 0 ? n : 0);
}

// The press is posted, not sent, so the caller goes on at once even if the box is busy.
void cancel(HWND box) {
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

struct ClassSearch {
  const char* className;
  HWND found = nullptr;
};

// Class names are compared without regard to case. Returning FALSE ends the enumeration, so the
// first match is the one kept.
BOOL CALLBACK findClass(HWND w, LPARAM param) {
  auto& search = *reinterpret_cast<ClassSearch*>(param);
  char name[64];
  GetClassNameA(w, name, sizeof name);
  if (lstrcmpiA(name, search.className) != 0) return TRUE;
  search.found = w;
  return FALSE;
}

}  // namespace

// A time-out or a failed send returns 0, which a caller cannot tell from a reply of 0.
LRESULT sendBounded(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(w, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

// The fill function runs on the driver's thread, not the caller's, so the caller is free to sit
// inside the modal call that opens the dialog. A process id of 0 means this process.
DialogDriver::DialogDriver(Fill fill, int button, DWORD processId, bool cancelOthers)
    : fill_(std::move(fill)),
      button_(button),
      processId_(processId != 0 ? processId : GetCurrentProcessId()),
      cancelOthers_(cancelOthers),
      thread_([this] { run(); }) {}

DialogDriver::~DialogDriver() {
  stop_ = true;
  thread_.join();
}

// dialog_ is set after the fill function returns and before the button press is posted, so true
// means filled, not yet closed.
bool DialogDriver::handled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return dialog_ != nullptr;
}

HWND DialogDriver::dialog() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return dialog_;
}

HWND DialogDriver::owner() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return owner_;
}

std::string DialogDriver::title() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return title_;
}

std::vector<std::string> DialogDriver::complaints() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return complaints_;
}

bool DialogDriver::forcedClose() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return forcedClose_;
}

bool DialogDriver::waitClosed(DWORD timeoutMs) const {
  const HWND answered = dialog();
  const std::string title = this->title();
  if (answered == nullptr) return false;
  // The system may give a closed dialog's handle to a new window, so a changed title counts as
  // closed too.
  return waitUntil([&] { return !IsWindow(answered) || windowText(answered) != title; }, timeoutMs);
}

void DialogDriver::run() {
  std::chrono::steady_clock::time_point pressed;
  // The thread's own copy, read without the lock; dialog_ is the one other threads see. The first
  // box found becomes the dialog and is never replaced.
  HWND dialog = nullptr;
  while (!stop_) {
    for (HWND box : findBoxes(processId_)) {
      if (!dialog) {
        dialog = box;
        // The dialog is filled once its thread takes messages again, after its own set-up.
        sendBounded(box, WM_NULL, 0, 0);
        if (fill_) fill_(box);
        {
          // The lock is taken only after the fill function has run, so the getters do not wait for
          // it. Owner and title are read before the press, while the window still exists.
          std::lock_guard<std::mutex> lock(mutex_);
          dialog_ = box;
          owner_ = GetWindow(box, GW_OWNER);
          title_ = windowText(box);
        }
        pressed = std::chrono::steady_clock::now();
        // Posting lets the loop keep polling while the dialog handles the press, which is when a
        // box about its input would appear.
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
      } else if (box != dialog && cancelOthers_ && IsWindow(dialog)) {
        // A box while the dialog is open speaks of its input; one after it is the program's own.
        std::lock_guard<std::mutex> lock(mutex_);
        // A cancelled box can still be listed on the next passes until it closes; without this
        // test its title would be added to the complaints again each time.
        if (std::find(cancelled_.begin(), cancelled_.end(), box) != cancelled_.end()) continue;
        cancelled_.push_back(box);
        complaints_.push_back(windowText(box));
        cancel(box);
      }
    }
    if (dialog && IsWindow(dialog) && std::chrono::steady_clock::now() - pressed > kCloseWait) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        forcedClose_ = true;
      }
      cancel(dialog);
      // Restarting the clock spaces the attempts: a dialog that stays open is cancelled again only
      // after another 5 seconds.
      pressed = std::chrono::steady_clock::now();
    }
    Sleep(20);
  }
}

HWND dialogControl(HWND dialog, int id, const char* className) {
  HWND control = GetDlgItem(dialog, id);
  if (!control || !className) return control;
  ClassSearch search{className};
  // EnumChildWindows visits only the windows below the control, so the control itself is tested
  // first. Asking for "Edit" thus works for a plain edit control as well as for a combo box that
  // holds one.
  findClass(control, reinterpret_cast<LPARAM>(&search));
  if (!search.found) EnumChildWindows(control, findClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void setControlText(HWND control, std::string_view text) {
  // A string_view need not end in a null character, which WM_SETTEXT requires, so the text is
  // copied.
  const std::string t(text);
  sendBounded(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
}

std::string controlText(HWND control) {
  // The zeroed buffer gives an empty string if the message times out.
  char text[1024] = {};
  sendBounded(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

void chooseComboItem(HWND dialog, int id, int index) {
  HWND combo = GetDlgItem(dialog, id);
  // CB_SETCURSEL does not notify the parent, so without the two messages below the dialog would
  // not react to the new choice.
  sendBounded(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // A click on a drop-down list's item reports both the change and the end of the choice.
  sendBounded(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  sendBounded(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
}

// With nothing selected the combo box answers CB_ERR, which comes back as -1.
int comboSelection(HWND dialog, int id) {
  return static_cast<int>(sendBounded(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}

// Asked in its wide form, which reaches a combo box of another process whole.
std::vector<std::string> comboItems(HWND dialog, int id) {
  HWND combo = GetDlgItem(dialog, id);
  const int count = static_cast<int>(sendBounded(combo, CB_GETCOUNT, 0, 0));
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) {
    wchar_t wide[512] = {};
    DWORD_PTR length = 0;
    // The length is asked first because CB_GETLBTEXT takes no buffer size: 511 characters and the
    // terminator just fit. A longer item stays in the list as an empty string, so later items keep
    // their index.
    if (SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, i, 0, SMTO_NORMAL, kSendTimeoutMs, &length) &&
        length < std::size(wide))
      SendMessageTimeoutW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide), SMTO_NORMAL, kSendTimeoutMs, &length);
    char text[1024] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    items.emplace_back(text);
  }
  return items;
}

// The match is exact and minds case; of two equal items the first is chosen. The position in the
// list serves as the combo box index.
bool chooseComboText(HWND dialog, int id, std::string_view text) {
  const std::vector<std::string> items = comboItems(dialog, id);
  const auto found = std::find(items.begin(), items.end(), text);
  if (found == items.end()) return false;
  chooseComboItem(dialog, id, static_cast<int>(found - items.begin()));
  return true;
}

// Unlike cancel(), this waits until the dialog has handled the click or the time limit has passed,
// so a following step sees its effect.
void clickButton(HWND dialog, int id) {
  sendBounded(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace qv::test
