// Loopback ports for the servers and listeners of the tests and benchmarks, claimed for as long as
// they are needed. A port is claimed by a lock on its byte of one file of the machine
// (/tmp/qv-test-ports.lock) that every test program, benchmark and test server of every build on
// the machine takes before it listens: another test of the run, a second run of the suite or the
// server scripts of servers/ never pick a claimed port, also in the moment between the pick and the
// server's listen, and never reach a server of another run with their clients. A claimed port was
// also free on every loopback address when it was picked. The lock ends with its process.
//   PortClaim ports(2);  // P and P + 1 for a server's client and status listeners
//   server.listenOn(ports.port());
#pragma once

#include <windows.h>

#include <cstdint>

namespace qv::test {

class PortClaim {
 public:
  // `count` consecutive free ports at a place chosen at random below 10000 (the four-digit port
  // fields of the records name no more); port() is 0 when none could be had.
  explicit PortClaim(int count = 1);
  // The fixed ports first .. first + count - 1, as a test of a program's default port needs them:
  // waited for while another run holds them, within the time; port() is 0 when they did not come.
  PortClaim(std::uint16_t first, int count, DWORD waitMs);
  ~PortClaim();
  PortClaim(PortClaim&& other) noexcept;
  PortClaim& operator=(PortClaim&&) = delete;
  PortClaim(const PortClaim&) = delete;
  PortClaim& operator=(const PortClaim&) = delete;

  std::uint16_t port() const { return port_; }

 private:
  bool take(std::uint16_t first);
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::uint16_t port_ = 0;
  int count_ = 1;
};

// A claim kept for the rest of the process: `count` consecutive ports, the first returned (0 when
// none could be had).
std::uint16_t claimedPorts(int count = 1);

}  // namespace qv::test
