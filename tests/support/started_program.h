// A program of the build started as its user starts it, from a test beside it in the build's bin
// folder, and what the test does with the program's windows: finds one by its title, presses its
// buttons as a click reports them, keeps a screenshot of the screen.
#pragma once

#include <windows.h>

#include <string>

namespace qv::test {

class StartedProgram {
 public:
  // A program of the test's own folder, or of a folder of its own when given by its whole path.
  explicit StartedProgram(const std::string& program, std::string arguments = {});
  ~StartedProgram();  // a program still running is ended
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  bool ok() const { return ok_; }
  DWORD processId() const { return pi_.dwProcessId; }
  DWORD threadId() const { return pi_.dwThreadId; }
  // The exit code, or -1 when the program is still running after the time.
  long exitCode(DWORD timeoutMs);

 private:
  PROCESS_INFORMATION pi_{};
  bool ok_ = false;
};

// The path of a program in the test's own folder.
std::string besideTest(const std::string& program);

// The visible top-level window whose title begins with `title`, or null.
HWND windowTitled(const std::string& title);

// Presses the button with the caption inside `window` as a click would report it.
bool pressButton(HWND window, const char* caption);

// Keeps a picture of the screen as <folder>\<name>.png (a Windows path), making the folder.
bool keepScreenshot(const std::string& folder, const std::string& name);

}  // namespace qv::test
