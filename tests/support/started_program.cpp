// Started programs and their windows, for the tests that drive a sample as its user does.
#include "tests/support/started_program.h"

namespace qv::test {

StartedProgram::StartedProgram(const std::string& program, std::string arguments) {
  const bool whole = program.find(":\\") != std::string::npos;
  std::string command = "\"" + (whole ? program : besideTest(program)) + "\" " + arguments;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  ok_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_) != 0;
}

StartedProgram::~StartedProgram() {
  if (!ok_) return;
  if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi_.hProcess, 99);
  CloseHandle(pi_.hThread);
  CloseHandle(pi_.hProcess);
}

long StartedProgram::exitCode(DWORD timeoutMs) {
  if (!ok_ || WaitForSingleObject(pi_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(pi_.hProcess, &code);
  return static_cast<long>(code);
}

std::string besideTest(const std::string& program) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string path(self);
  return path.substr(0, path.rfind('\\') + 1) + program;
}

namespace {

struct TitleSearch {
  std::string title;
  HWND found = nullptr;
};

BOOL CALLBACK visitWindow(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<TitleSearch*>(p);
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  if (IsWindowVisible(w) && std::string(text).rfind(s.title, 0) == 0) s.found = w;
  return s.found == nullptr;
}

}  // namespace

HWND windowTitled(const std::string& title) {
  TitleSearch search{title};
  EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool pressButton(HWND window, const char* caption) {
  const HWND button = FindWindowExA(window, nullptr, "Button", caption);
  if (button == nullptr) return false;
  return PostMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                      reinterpret_cast<LPARAM>(button)) != 0;
}

bool keepScreenshot(const std::string& folder, const std::string& name) {
  std::string path = folder;
  for (char& c : path)
    if (c == '/') c = '\\';
  for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  CreateDirectoryA(path.c_str(), nullptr);
  StartedProgram shot("QVSHOT.exe", "\"" + path + "\\" + name + ".png\"");
  return shot.ok() && shot.exitCode(30000) == 0;
}

}  // namespace qv::test
