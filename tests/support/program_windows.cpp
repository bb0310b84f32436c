// Finding a process's windows and controls, and acting on them with posted input or messages that
// Windows carries between processes; a list view's cell text goes through the program's memory.
#include "tests/support/program_windows.h"

// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>

#include "tests/support/bounded_wait.h"
#include "tests/support/loop_mark.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

constexpr UINT kAnswerMs = 5000;

struct TopSearch {
  DWORD processId;
  std::string title;
  std::vector<HWND> found;
};

BOOL CALLBACK visitTop(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<TopSearch*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == s.processId && IsWindowVisible(w) && windowText(w).rfind(s.title, 0) == 0) s.found.push_back(w);
  return TRUE;
}

struct ChildSearch {
  int identifier;
  const char* className;
  const char* caption;
  HWND found = nullptr;
};

BOOL CALLBACK visitChild(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<ChildSearch*>(p);
  const bool match = s.className == nullptr
                         ? GetDlgCtrlID(w) == s.identifier
                         : lstrcmpiA(className(w).c_str(), s.className) == 0 &&
                               (s.caption == nullptr || shownText(w) == s.caption);
  if (match) s.found = w;
  return s.found == nullptr;
}

LRESULT sendTo(HWND w, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(w, message, wparam, lparam, SMTO_NORMAL, kAnswerMs, &result);
  return static_cast<LRESULT>(result);
}

}  // namespace

std::vector<HWND> windowsOf(DWORD processId, const std::string& title) {
  TopSearch search{processId, title, {}};
  EnumWindows(visitTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string shownWindows(DWORD processId) {
  std::string shown;
  for (HWND w : windowsOf(processId, "")) {
    shown += "[" + windowText(w) + (IsWindowEnabled(w) ? "" : ", disabled") + "] ";
  }
  return shown.empty() ? "none" : shown;
}

HWND waitForWindow(DWORD processId, const std::string& title, DWORD timeoutMs) {
  HWND found = nullptr;
  if (!waitUntil(
          [&] {
            const std::vector<HWND> all = windowsOf(processId, title);
            found = all.empty() ? nullptr : all.front();
            return found != nullptr;
          },
          timeoutMs))
    return nullptr;
  // A panel call puts the focus into its window once the window waits for the user; input that
  // comes before that may be cleared away with the queue of the window's set-up.
  return untilFocusWithin(found, timeoutMs) && untilLoopWaits(found, timeoutMs) ? found : nullptr;
}

HWND descendant(HWND parent, int identifier) {
  ChildSearch search{identifier, nullptr, nullptr};
  EnumChildWindows(parent, visitChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND descendantOfClass(HWND parent, const char* cls, const char* caption) {
  ChildSearch search{0, cls, caption};
  EnumChildWindows(parent, visitChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string shownText(HWND control) {
  char text[2048] = {};
  sendTo(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

int checkState(HWND button) {
  return static_cast<int>(sendTo(button, BM_GETCHECK));
}

// Each input is given once the program waits for it, and taken before the next (loop_mark.h).
void focusOn(HWND control) {
  untilLoopWaits(control, kAnswerMs);
  PostMessageA(GetParent(control), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
  untilLoopWaits(control, kAnswerMs);
}

void typeInto(HWND edit, const std::string& text) {
  focusOn(edit);
  PostMessageA(edit, EM_SETSEL, 0, -1);
  if (text.empty()) PostMessageA(edit, WM_CHAR, VK_BACK, 1);
  for (char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  untilLoopWaits(edit, kAnswerMs);
}

// A push button reports its click to its dialog, as a click ends; a check box or radio button
// takes the click itself, which changes its state before it reports.
void clickButton(HWND button) {
  const LONG type = GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK;
  untilLoopWaits(button, kAnswerMs);
  if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
    PostMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  else
    PostMessageA(button, BM_CLICK, 0, 0);
  untilLoopWaits(button, kAnswerMs);
}

// A block of memory in the list view's process, for the message that answers through one.
class RemoteBlock {
 public:
  RemoteBlock(HWND window, SIZE_T size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process_ != nullptr)
      at_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
  }
  ~RemoteBlock() {
    if (at_ != nullptr) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
    if (process_ != nullptr) CloseHandle(process_);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;

  char* at() const { return at_; }
  void put(const void* data, SIZE_T size, SIZE_T offset = 0) { WriteProcessMemory(process_, at_ + offset, data, size, nullptr); }
  void get(void* data, SIZE_T size, SIZE_T offset = 0) { ReadProcessMemory(process_, at_ + offset, data, size, nullptr); }

 private:
  HANDLE process_ = nullptr;
  char* at_ = nullptr;
};

void doubleClickRow(HWND list, int item) {
  // The row is selected first as the keyboard selects it, which the list view reports as a change of
  // its selection: Down and Home for the first row (Home alone on the row that has the focus
  // selects nothing), Home and Down to any other.
  untilLoopWaits(list, kAnswerMs);
  PostMessageA(GetParent(list), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
  if (item == 0) pressKey(list, VK_DOWN);
  pressKey(list, VK_HOME);
  for (int k = 0; k < item; ++k) pressKey(list, VK_DOWN);
  RemoteBlock remote(list, sizeof(RECT));
  RECT r{};
  r.left = LVIR_LABEL;
  remote.put(&r, sizeof r);
  sendTo(list, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(remote.at()));
  remote.get(&r, sizeof r);
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageA(list, WM_LBUTTONUP, 0, at);
  untilLoopWaits(list, kAnswerMs);
}

void pressKey(HWND window, WPARAM key) {
  untilLoopWaits(window, kAnswerMs);
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
  untilLoopWaits(window, kAnswerMs);
}

}  // namespace qv::test
