// Running one case of a test program in a child process: the test program starts itself again
// with the case's name, an environment of its choosing and extra command-line words, and reads
// the exit code. Used wherever a case needs its own process state (debug settings, run mode) or
// ends its process.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>

namespace qv::test {

using ChildCase = std::function<int()>;

// Registers a case that a child process can run; done by QV_CHILD_CASE at static initialisation.
bool registerChildCase(const std::string& name, ChildCase body);

struct ChildOptions {
  std::map<std::string, std::string> environment;  // set; an empty value removes the variable
  std::string extraArguments;                      // appended to the command line
  DWORD timeoutMs = 30000;
};

inline ChildOptions withEnvironment(std::map<std::string, std::string> environment,
                                    std::string extraArguments = {}) {
  ChildOptions o;
  o.environment = std::move(environment);
  o.extraArguments = std::move(extraArguments);
  return o;
}

struct ChildResult {
  bool finished = false;  // false: killed after the time-out
  DWORD exitCode = 0;
};

// One started child. wait() bounds the time; a child still running then is killed.
class ChildProcess {
 public:
  ChildProcess(const std::string& caseName, const ChildOptions& options = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return process_ != nullptr; }
  DWORD processId() const { return processId_; }
  ChildResult wait();

 private:
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  DWORD timeoutMs_;
};

inline ChildResult runChild(const std::string& caseName, const ChildOptions& options = {}) {
  return ChildProcess(caseName, options).wait();
}

// The current environment with changes (an empty value removes the variable), as a block for
// CreateProcess.
std::string environmentBlock(const std::map<std::string, std::string>& changes);

// Called by the test main: runs the named case when the command line asks for one.
bool runChildCaseIfAsked(int argc, char** argv, int& exitCode);

}  // namespace qv::test

#define QV_CHILD_CASE_JOIN2(a, b) a##b
#define QV_CHILD_CASE_JOIN(a, b) QV_CHILD_CASE_JOIN2(a, b)
// QV_CHILD_CASE(name) { ...; return exitCode; }
#define QV_CHILD_CASE(name)                                                       \
  static int qvChildCase_##name();                                                \
  static const bool QV_CHILD_CASE_JOIN(qvChildCaseRegistered_, name) =            \
      ::qv::test::registerChildCase(#name, qvChildCase_##name);                    \
  static int qvChildCase_##name()
