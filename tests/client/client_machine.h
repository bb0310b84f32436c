// The client's machine as the tests reach it: the driver of the tests (qv_client_driver.exe) started
// in the second Wine prefix, which finds and works the client's windows there on orders the test
// writes to files, and whose answers the test reads back (client_machine_driver.cpp lists them).
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/host_command.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {

// Order `n`'s file of the kind ("order", its answer "answer") in the orders' folder.
inline std::string driverFile(const std::string& folder, int n, const char* kind) {
  char name[16];
  wsprintfA(name, "\\%04d.", n);
  return folder + name + kind;
}

struct DriverAnswer {
  bool ok = false;
  std::vector<std::string> lines;
  // The first line found, or the reason of a failed order.
  std::string first() const { return lines.empty() ? std::string() : lines.front(); }
};

class ClientMachine {
 public:
  // The driver started in the prefix at the host path `prefix`.
  explicit ClientMachine(const std::string& prefix);
  ~ClientMachine();  // the driver told to end, and waited for
  ClientMachine(const ClientMachine&) = delete;
  ClientMachine& operator=(const ClientMachine&) = delete;

  // An order of fields and its answer; failed, with the reason, when none came within the time.
  DriverAnswer ask(const std::vector<std::string>& fields, DWORD timeoutMs = 120000);
  // The path on the client's machine (its drive C:) of a file the test writes there with the text.
  std::string writeFile(const std::string& name, const std::string& text) const;
  // What the driver's start wrote, for a failure.
  std::string output() const { return run_.output; }

 private:
  std::string prefix_;
  ScratchDirectory orders_;
  int next_ = 0;
  HostRun run_;
  std::thread running_;
};

}  // namespace qv::test
