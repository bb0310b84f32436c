// The box watcher's polling thread.
#include "tests/support/box_watcher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "tests/support/window_names.h"

namespace qv::test {
namespace {

// A background thread polls for visible dialog windows of one process, records what each says and
// posts a button press to it. The constructors start run(), which lists candidates through
// findBoxes() and hands each new one to answer(); that picks the button, stores title and text and
// calls answerBox(). The polling thread and the callers share seen_ and answered_, both guarded by
// mutex_. The destructor sets stop_ and joins, so a watcher must outlive the dialogs it is to
// answer.
struct Search {
  DWORD processId;
  std::vector<HWND> boxes;
};

// The runtime's panel dialogs are dialogs too, but no box: each keeps its window cell's address in
// its dialog user value, which message boxes and the common dialogs leave at 0. A property sheet is
// a dialog around a tab control.
bool panelDialog(HWND w) {
  return GetWindowLongA(w, DWL_USER) != 0 || FindWindowExA(w, nullptr, "SysTabControl32", nullptr) != nullptr;
}

BOOL CALLBACK collectBox(HWND w, LPARAM param) {
  auto& search = *reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == search.processId && IsWindowVisible(w) && className(w) == "#32770" && !panelDialog(w))
    search.boxes.push_back(w);
  return TRUE;
}

struct Children {
  std::string text;
  HWND firstButton = nullptr;
};

BOOL CALLBACK collectChild(HWND w, LPARAM param) {
  auto& children = *reinterpret_cast<Children*>(param);
  const std::string cls = className(w);
  if (cls == "Static") {
    const std::string t = windowText(w);
    // The newline goes only between texts: "A", "" and "B" give "A\nB".
    if (!t.empty()) children.text += (children.text.empty() ? "" : "\n") + t;
  } else if (cls == "Button" && !children.firstButton) {
    children.firstButton = w;
  }
  return TRUE;
}

}  // namespace

std::vector<HWND> findBoxes(DWORD processId) {
  Search search{processId, {}};
  EnumWindows(collectBox, reinterpret_cast<LPARAM>(&search));
  return search.boxes;
}

SeenBox boxContents(HWND box) {
  Children children;
  EnumChildWindows(box, collectChild, reinterpret_cast<LPARAM>(&children));
  return {windowText(box), children.text};
}

void answerBox(HWND box, int button) {
  Children children;
  EnumChildWindows(box, collectChild, reinterpret_cast<LPARAM>(&children));
  HWND target = GetDlgItem(box, button);
  // The fallback needs the first button's own id: asked for IDOK, a box with only Yes and No gets
  // IDYES if Yes comes first. A box without buttons gets IDCANCEL.
  const int id = target ? button : (children.firstButton ? GetDlgCtrlID(children.firstButton) : IDCANCEL);
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(target));
}

// thread_ is the last member of the class, so run() starts only after the others are initialised;
// declared earlier, the thread could read members not yet set.
BoxWatcher::BoxWatcher(DWORD processId, int button, bool report)
    : processId_(processId ? processId : GetCurrentProcessId()),
      buttons_{button},
      report_(report),
      thread_([this] { run(); }) {}

BoxWatcher::BoxWatcher(DWORD processId, std::vector<int> buttons)
    : processId_(processId ? processId : GetCurrentProcessId()),
      buttons_(buttons.empty() ? std::vector<int>{IDOK} : std::move(buttons)),
      report_(false),
      thread_([this] { run(); }) {}

BoxWatcher::~BoxWatcher() {
  stop_ = true;
  thread_.join();
}

std::vector<SeenBox> BoxWatcher::seen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

bool BoxWatcher::waitFor(std::size_t count, DWORD timeoutMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (seen().size() >= count) return true;
    Sleep(20);
  }
  // A last look catches a box noted during the final sleep, and makes a time-out of 0 a plain
  // check.
  return seen().size() >= count;
}

void BoxWatcher::answer(HWND box) {
  const SeenBox seen = boxContents(box);
  int button;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // buttons_ is never empty, so size() - 1 cannot wrap. With two buttons the first box gets
    // index 0, the second min(1, 1) = 1 and the sixth min(5, 1) = 1. The index must be taken
    // before seen_ grows.
    button = buttons_[std::min(seen_.size(), buttons_.size() - 1)];
    seen_.push_back(seen);
    answered_.push_back(box);
  }
  // The cases' own panels are named "Panel ...".
  if (report_ && seen.title.rfind("Panel ", 0) != 0) {
    std::fprintf(stderr, "unexpected box \"%s\": %s\n", seen.title.c_str(), seen.text.c_str());
    std::fflush(stderr);
  }
  answerBox(box, button);
}

void BoxWatcher::run() {
  while (!stop_) {
    for (HWND box : findBoxes(processId_)) {
      bool known;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        known = std::find(answered_.begin(), answered_.end(), box) != answered_.end() && IsWindow(box);
      }
      // A box handle may be reused by a later box once the first is gone.
      if (!known) answer(box);
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Without this, a later box that was given an old handle would count as known and stay
      // unanswered.
      std::erase_if(answered_, [](HWND w) { return !IsWindow(w); });
    }
    Sleep(30);
  }
}

}  // namespace qv::test
