// Started programs and their windows, for the tests that drive a sample as its user does.
#include "tests/support/started_program.h"

#include <functional>

#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"

namespace qv::test {

// Starts programs as child processes and finds their windows and controls for a test. The title
// lookups end in topWindow, where EnumWindows calls visitWindow until the caller's condition
// accepts a visible window. ok_ guards the handles in pi_, which are waited on and closed only
// after a start that succeeded. HeldProgram opens the main thread by its id and keeps a handle of
// its own, and keepScreenshot runs its helper through StartedProgram too.
StartedProgram::StartedProgram(const std::string& program, std::string arguments) {
  // A backslash or colon marks a name given with its path; a bare name such as "QVSHOT.exe" is
  // looked for beside the test.
  const bool located = program.find_first_of("\\:") != std::string::npos;
  std::string command = "\"" + (located ? program : besideTest(program)) + "\" " + arguments;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  ok_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_) != 0;
}

StartedProgram::StartedProgram(const ProgramStart& start) {
  std::string command = "\"" + start.path + "\" " + start.arguments;
  std::string environment = environmentBlock(start.environment);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  ok_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, environment.data(), nullptr, &si,
                       &pi_) != 0;
}

bool StartedProgram::running() const { return ok_ && WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT; }

StartedProgram::~StartedProgram() {
  if (!ok_) return;
  if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi_.hProcess, 99);
  CloseHandle(pi_.hThread);
  CloseHandle(pi_.hProcess);
}

long StartedProgram::exitCode(DWORD timeoutMs) {
  // A program that never started also gives -1, and so does one that exits with 0xFFFFFFFF, since
  // long has 32 bits here.
  if (!ok_ || WaitForSingleObject(pi_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(pi_.hProcess, &code);
  return static_cast<long>(code);
}

HeldProgram::HeldProgram(const StartedProgram& program)
    : thread_(OpenThread(THREAD_SUSPEND_RESUME, FALSE, program.threadId())) {
  // SuspendThread reports failure as -1, otherwise the earlier suspend count. Only a suspend that
  // worked is undone in the destructor, which keeps the thread's count balanced.
  held_ = thread_ != nullptr && SuspendThread(thread_) != static_cast<DWORD>(-1);
}

HeldProgram::~HeldProgram() {
  if (held_) ResumeThread(thread_);
  if (thread_ != nullptr) CloseHandle(thread_);
}

std::string besideTest(const std::string& program) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string path(self);
  // For "C:\bin\t.exe" the last backslash is at 6, so the first 7 characters, "C:\bin\", are kept.
  // Without a backslash npos + 1 wraps to 0 and the bare name remains.
  return path.substr(0, path.rfind('\\') + 1) + program;
}

namespace {

struct WindowSearch {
  DWORD processId;
  const std::function<bool(HWND)>& wanted;
  HWND found = nullptr;
};

BOOL CALLBACK visitWindow(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<WindowSearch*>(p);
  DWORD owner = 0;
  GetWindowThreadProcessId(w, &owner);
  if (s.processId != 0 && owner != s.processId) return TRUE;
  if (IsWindowVisible(w) && s.wanted(w)) s.found = w;
  // FALSE ends the enumeration, so the first match in EnumWindows' order is the one kept.
  return s.found == nullptr;
}

struct ChildSearch {
  std::string cls, text;
  std::vector<HWND> found;
};

BOOL CALLBACK visitChild(HWND w, LPARAM param) {
  auto& s = *reinterpret_cast<ChildSearch*>(param);
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  if (_stricmp(name, s.cls.c_str()) != 0) return TRUE;
  if (!s.text.empty()) {
    // A control of another process tells its text only when asked.
    char shown[256] = {};
    // The call waits for the thread that owns the control, so it does not come back while a
    // HeldProgram holds that thread.
    SendMessageA(w, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown));
    std::string t(shown);
    // "AB  " is cut from index 2; a text of blanks alone gives npos, which wraps to 0 and clears
    // it.
    t.erase(t.find_last_not_of(' ') + 1);
    if (t != s.text) return TRUE;
  }
  s.found.push_back(w);
  return TRUE;
}

}  // namespace

std::vector<HWND> controlsOf(HWND window, const std::string& cls, const std::string& text) {
  ChildSearch s{cls, text, {}};
  EnumChildWindows(window, visitChild, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND topWindow(DWORD processId, const std::function<bool(HWND)>& wanted) {
  WindowSearch search{processId, wanted};
  EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND windowTitled(const std::string& title, DWORD processId) {
  return topWindow(processId, [&](HWND w) {
    char text[256] = {};
    GetWindowTextA(w, text, sizeof text);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    return std::string(text).rfind(title, 0) == 0;
  });
}

HWND windowOfProcess(DWORD processId, const std::string& title) {
  return topWindow(processId, [&](HWND w) {
    char text[256] = {}, name[64] = {};
    GetWindowTextA(w, text, sizeof text);
    GetClassNameA(w, name, sizeof name);
    return std::string(name) != "#32770" && std::string(text).rfind(title, 0) == 0;
  });
}

HWND StartedProgram::window(const std::string& title, DWORD timeoutMs) const {
  HWND found = nullptr;
  waitUntil([&] { return (found = windowTitled(title, pi_.dwProcessId)) != nullptr; }, timeoutMs);
  return found;
}

bool StartedProgram::shows(const std::string& title) const {
  return windowTitled(title, pi_.dwProcessId) != nullptr;
}

bool pressButton(HWND window, const char* caption) {
  const HWND button = FindWindowExA(window, nullptr, "Button", caption);
  if (button == nullptr) return false;
  // Posted, not sent, so the test goes on even if the handler opens a modal box. True means the
  // message was queued, not that it was handled.
  return PostMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                      reinterpret_cast<LPARAM>(button)) != 0;
}

bool keepScreenshot(const std::string& folder, const std::string& name) {
  std::string path = folder;
  for (char& c : path)
    if (c == '/') c = '\\';
  // The search starts behind the drive's "C:\". For "C:\a\b" the loop makes "C:\a" and the call
  // after it "C:\a\b"; a folder that exists already just makes the call fail, which is ignored.
  for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  CreateDirectoryA(path.c_str(), nullptr);
  StartedProgram shot("QVSHOT.exe", "\"" + path + "\\" + name + ".png\"");
  return shot.ok() && shot.exitCode(30000) == 0;
}

}  // namespace qv::test
