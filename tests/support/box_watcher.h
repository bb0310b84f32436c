// A watcher that finds the modal message boxes and dialogs of a process under test (not its panel
// dialogs nor its property sheets), notes their title and text, and presses a given button, so
// that no test can hang on a box.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

struct SeenBox {
  std::string title;
  std::string text;  // the texts of its static controls, joined by '\n'
};

// The visible message boxes and dialogs of a process, its panel dialogs left out.
std::vector<HWND> findBoxes(DWORD processId);
// What a box says: its title and the texts of its static controls.
SeenBox boxContents(HWND box);
// Presses the button of the id (IDOK, IDRETRY, IDYES, ...), or the box's first button when it has
// none of that id.
void answerBox(HWND box, int button);

class BoxWatcher {
 public:
  // Watches the windows of the process (this process when 0) and answers each box with `button`;
  // `report` also writes each box to stderr as unexpected.
  explicit BoxWatcher(DWORD processId = 0, int button = IDOK, bool report = false);
  // Answers the boxes in turn with the buttons given, the last one for every later box.
  BoxWatcher(DWORD processId, std::vector<int> buttons);
  ~BoxWatcher();
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;

  std::vector<SeenBox> seen() const;
  // Waits until `count` boxes were answered; false after the time-out.
  bool waitFor(std::size_t count, DWORD timeoutMs = 10000) const;

 private:
  void run();
  void answer(HWND box);

  DWORD processId_;
  std::vector<int> buttons_;
  bool report_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<SeenBox> seen_;
  std::vector<HWND> answered_;
  std::thread thread_;
};

// For cases that make windows in the test process itself: a box the runtime shows there is
// answered and written to stderr, so that a case that runs into one by mistake ends at once with
// the reason instead of hanging.
class BoxReporter : public BoxWatcher {
 public:
  BoxReporter() : BoxWatcher(0, IDOK, true) {}
};

}  // namespace qv::test
