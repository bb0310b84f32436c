// Host commands run through /bin/sh: the output goes to a file, and the exit code to a second file
// that appears, by a rename, only once the command has ended.
#include "tests/support/host_command.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "tests/support/bounded_wait.h"

namespace qv::test {
namespace {

std::atomic<int> runs{0};

bool exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string windowsPathOf(const std::string& hostPath) {
  std::string path = "Z:" + hostPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string hostPathOf(const std::string& windowsPath) {
  std::string path =
      windowsPath.size() > 1 && (windowsPath[0] == 'Z' || windowsPath[0] == 'z') && windowsPath[1] == ':'
          ? windowsPath.substr(2)
          : windowsPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

HostRun runHostCommand(const std::string& command, DWORD timeoutMs) {
  HostRun run;
  if (command.find('"') != std::string::npos) return run;
  // Process ids repeat across prefixes (two runs of the suite side by side): the moment of the
  // first run keeps one run's files apart from another's.
  static const unsigned long long started = [] {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return static_cast<unsigned long long>(now.QuadPart);
  }();
  const std::string base = "/tmp/qv-host-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(started) + "-" + std::to_string(++runs);
  const std::string output = base + ".out", code = base + ".code";
  const std::string script =
      "(" + command + ") >" + output + " 2>&1; echo $? >" + base + ".part; mv " + base + ".part " + code;
  std::string line = "Z:\\bin\\sh -c \"" + script + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return run;
  }
  if (process.hProcess) CloseHandle(process.hProcess);
  if (process.hThread) CloseHandle(process.hThread);
  const std::string codeFile = windowsPathOf(code), outputFile = windowsPathOf(output);
  if (!waitUntil([&] { return exists(codeFile); }, timeoutMs)) return run;
  run.finished = true;
  run.exitCode = std::stoi("0" + contents(codeFile));
  run.output = contents(outputFile);
  DeleteFileA(codeFile.c_str());
  DeleteFileA(outputFile.c_str());
  return run;
}

}  // namespace qv::test
