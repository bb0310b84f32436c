// Started programs and their windows, for the tests that drive a sample as its user does.
#include "tests/support/started_program.h"

#include <cstring>

#include "tests/support/bounded_wait.h"

namespace qv::test {

namespace {

// The test's environment with the options' variables set or removed, as CreateProcess takes it.
std::string environmentBlock(const std::vector<std::pair<std::string, std::string>>& changes) {
  std::vector<std::string> vars;
  char* own = GetEnvironmentStringsA();
  for (const char* v = own; *v != '\0'; v += std::strlen(v) + 1) vars.emplace_back(v);
  FreeEnvironmentStringsA(own);
  for (const auto& [name, value] : changes) {
    const std::string prefix = name + "=";
    std::erase_if(vars, [&](const std::string& v) { return _strnicmp(v.c_str(), prefix.c_str(), prefix.size()) == 0; });
    if (!value.empty()) vars.push_back(prefix + value);
  }
  std::string block;
  for (const std::string& v : vars) block += v + '\0';
  return block + '\0';
}

}  // namespace

StartedProgram::StartedProgram(const std::string& program, std::string arguments)
    : StartedProgram(program, StartOptions{std::move(arguments), {}, {}}) {}

StartedProgram::StartedProgram(const std::string& program, const StartOptions& options) {
  std::string command = "\"" + besideTest(program) + "\" " + options.arguments;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  std::string environment = options.environment.empty() ? std::string() : environmentBlock(options.environment);
  ok_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                       environment.empty() ? nullptr : environment.data(),
                       options.folder.empty() ? nullptr : options.folder.c_str(), &si, &pi_) != 0;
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
  DWORD processId;
  HWND found = nullptr;
};

BOOL CALLBACK visitWindow(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<TitleSearch*>(p);
  DWORD owner = 0;
  GetWindowThreadProcessId(w, &owner);
  if (s.processId != 0 && owner != s.processId) return TRUE;
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  if (IsWindowVisible(w) && std::string(text).rfind(s.title, 0) == 0) s.found = w;
  return s.found == nullptr;
}

}  // namespace

HWND windowTitled(const std::string& title, DWORD processId) {
  TitleSearch search{title, processId};
  EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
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
