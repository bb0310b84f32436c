// A server of the machine that Wine runs on, started for a test on loopback: one of the Python
// scripts in tests/support/servers, given a folder of its own in which it writes its port and pid
// once it listens (and, for the mail server, the mails it stores). Stopped by its pid at the end.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace qv::test {

class HostServer {
 public:
  // `script` is a file name of tests/support/servers; `arguments` follow the server's folder on its
  // command line, as the shell reads them.
  explicit HostServer(const std::string& script, DWORD readyMs = 30000);
  HostServer(const std::string& script, const std::string& arguments, DWORD readyMs = 30000);
  ~HostServer();
  HostServer(const HostServer&) = delete;
  HostServer& operator=(const HostServer&) = delete;

  bool ready() const { return port_ != 0; }
  std::uint16_t port() const { return port_; }
  // The server's folder as Wine names it.
  std::string folder() const;
  // The bytes of a file of the folder once it exists, within the time; empty when it does not come.
  std::string waitForFile(const std::string& name, DWORD timeoutMs = 10000) const;

 private:
  std::string hostFolder_;
  std::uint16_t port_ = 0;
  unsigned long pid_ = 0;
};

// The four-digit port fields of the mail and web records name ports up to 9999 only, so the
// servers of the tests listen below 10000: a listening loopback socket on a free such port,
// claimed for the rest of the process (tests/support/port_claim.h).
unsigned lowPortListener(std::uint16_t& port);
// A loopback port below 10000 on which nothing listens, claimed for the rest of the process so
// that no other test listens there meanwhile.
std::uint16_t unusedPort();

}  // namespace qv::test
