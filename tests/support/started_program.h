// A program of the build started as its user starts it, from a test beside it in the build's bin
// folder (with its command tail and variables of its environment), and what the
// test does with the program's windows: finds one by its title, among all or among the program's
// own, presses its buttons as a click reports them, keeps a screenshot of the screen.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

// A program started from a folder of its own, with changes to the environment it inherits.
struct ProgramStart {
  std::string path;       // the program's full path
  std::string arguments;
  std::map<std::string, std::string> environment;
};

class StartedProgram {
 public:
  // `program` in the test's folder, or a program given with its path.
  explicit StartedProgram(const std::string& program, std::string arguments = {});
  explicit StartedProgram(const ProgramStart& start);
  ~StartedProgram();  // a program still running is ended
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  bool ok() const { return ok_; }
  DWORD processId() const { return pi_.dwProcessId; }
  DWORD threadId() const { return pi_.dwThreadId; }
  // The exit code, or -1 when the program is still running after the time.
  long exitCode(DWORD timeoutMs);
  // The program's visible top-level window whose title begins with `title`, waited for within the
  // time; null when none came.
  HWND window(const std::string& title, DWORD timeoutMs = 20000) const;
  // Whether the program shows such a window now.
  bool shows(const std::string& title) const;
  bool running() const;

 private:
  PROCESS_INFORMATION pi_{};
  bool ok_ = false;
};

// Holds the program's main thread still while it lives, so that a window the program shows only
// for a moment, while it works, can be looked at and answered; the program runs on afterwards.
class HeldProgram {
 public:
  explicit HeldProgram(const StartedProgram& program);
  ~HeldProgram();
  HeldProgram(const HeldProgram&) = delete;
  HeldProgram& operator=(const HeldProgram&) = delete;

  bool ok() const { return held_; }

 private:
  HANDLE thread_ = nullptr;
  bool held_ = false;
};

// The path of a program in the test's own folder.
std::string besideTest(const std::string& program);

// The first visible top-level window that `wanted` takes, or null; of one process only when
// `processId` is given.
HWND topWindow(DWORD processId, const std::function<bool(HWND)>& wanted);
// The visible top-level window whose title begins with `title`, or null; of one process only
// when `processId` is given.
HWND windowTitled(const std::string& title, DWORD processId = 0);
// The visible top-level window of the process whose title begins with `title` (any title when
// empty) and that is no dialog or box, or null.
HWND windowOfProcess(DWORD processId, const std::string& title = {});

// The controls of a class anywhere inside the window, in the order they were made; with `text`,
// only those that show it (without the blanks a field shows after it).
std::vector<HWND> controlsOf(HWND window, const std::string& cls, const std::string& text = {});

// Presses the button with the caption inside `window` as a click would report it.
bool pressButton(HWND window, const char* caption);

// Keeps a picture of the screen as <folder>\<name>.png (a Windows path), making the folder.
bool keepScreenshot(const std::string& folder, const std::string& name);

}  // namespace qv::test
