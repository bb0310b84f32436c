// Child-process cases: the registry, the start with a prepared environment and the bounded wait.
#include "tests/support/child_process.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace qv::test {
namespace {

// Lets a test program start itself again to run one registered case. Case bodies enter the map in
// cases() by name; ChildProcess puts the name behind this switch on the command line, and
// runChildCaseIfAsked() in the new process looks it up and hands back the body's result as the
// exit code. The parent collects that code in wait(), or kills the child once the time is up.
constexpr std::string_view kChildSwitch = "--qv-child=";

std::map<std::string, ChildCase>& cases() {
  // A local static is built on first use, so cases can register from other source files whatever
  // order the static initialisers run in.
  static std::map<std::string, ChildCase> c;
  return c;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

}  // namespace

std::string environmentBlock(const std::map<std::string, std::string>& changes) {
  std::map<std::string, std::string> vars;  // upper-case name -> "Name=value"
  char* strings = GetEnvironmentStringsA();
  for (const char* p = strings; *p; p += std::strlen(p) + 1) {
    const std::string entry(p);
    // Windows keeps entries such as "=C:=C:\dir", whose name itself begins with '='; searching
    // from index 1 yields the name "=C:".
    const auto eq = entry.find('=', 1);
    if (eq == std::string::npos) continue;
    // Variable names ignore case on Windows, so "Path" and "PATH" share one key and a change
    // replaces the inherited entry.
    vars[upper(entry.substr(0, eq))] = entry;
  }
  FreeEnvironmentStringsA(strings);
  for (const auto& [name, value] : changes) {
    if (value.empty()) {
      vars.erase(upper(name));
    } else {
      vars[upper(name)] = name + "=" + value;
    }
  }
  std::string block;
  for (const auto& [key, entry] : vars) {
    block += entry;
    block += '\0';
  }
  block += '\0';
  return block;
}

bool registerChildCase(const std::string& name, ChildCase body) {
  cases()[name] = std::move(body);
  return true;
}

ChildProcess::ChildProcess(const std::string& caseName, const ChildOptions& options)
    : timeoutMs_(options.timeoutMs) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string commandLine = "\"" + std::string(self) + "\" " + std::string(kChildSwitch) + caseName;
  if (!options.extraArguments.empty()) commandLine += " " + options.extraArguments;
  // CreateProcessA takes a non-const command line, hence a writable copy with its own terminator.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  std::string environment = environmentBlock(options.environment);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, environment.data(), nullptr, &startup,
                     &info)) {
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    processId_ = info.dwProcessId;
  }
}

ChildProcess::~ChildProcess() {
  if (process_) {
    // Reached only for a child nobody waited for, since wait() leaves process_ null.
    TerminateProcess(process_, 99);
    CloseHandle(process_);
  }
}

ChildResult ChildProcess::wait() {
  ChildResult result;
  if (!process_) return result;
  if (WaitForSingleObject(process_, timeoutMs_) == WAIT_OBJECT_0) {
    result.finished = true;
    GetExitCodeProcess(process_, &result.exitCode);
  } else {
    TerminateProcess(process_, 99);
    // TerminateProcess does not wait for the process to end, so a second, bounded wait follows.
    // exitCode stays 0 on this path, so callers must look at finished first.
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
  process_ = nullptr;
  return result;
}

bool runChildCaseIfAsked(int argc, char** argv, int& exitCode) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg.substr(0, kChildSwitch.size()) != kChildSwitch) continue;
    const auto found = cases().find(std::string(arg.substr(kChildSwitch.size())));
    // An unknown name still counts as a request: the exit code is 98 and the function returns
    // true.
    exitCode = found == cases().end() ? 98 : found->second();
    return true;
  }
  return false;
}

}  // namespace qv::test
