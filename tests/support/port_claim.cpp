// Claims on loopback ports: byte-range locks on one file of the machine, which Wine takes on the
// machine's side too, so that every prefix and the server scripts of servers/ see them.
#include "tests/support/port_claim.h"

#include <winsock2.h>

#include <memory>
#include <mutex>
#include <vector>

#include "tests/support/bounded_wait.h"

namespace qv::test {
namespace {

// The servers' scripts (servers/loopback.py) lock the same bytes of the same file.
constexpr char kClaimFile[] = "Z:\\tmp\\qv-test-ports.lock";
constexpr std::uint32_t kLowest = 4000, kHighest = 9999;
constexpr int kAttempts = 2000;

void startSockets() {
  // Started once for the process, and kept: the socket layer's own clean-ups leave it standing.
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  (void)started;
}

// A bind of the wildcard address fails while anything is bound to the port on any address.
bool freeEverywhere(std::uint16_t port) {
  const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  a.sin_port = htons(port);
  const bool free = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  closesocket(s);
  return free;
}

// Places differ between the processes of a run and between runs started at the same moment.
std::uint32_t randomNumber() {
  static std::uint64_t state = [] {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return static_cast<std::uint64_t>(now.QuadPart) ^
           (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32);
  }();
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

}  // namespace

PortClaim::PortClaim(int count) : count_(count) {
  startSockets();
  file_ =
      CreateFileA(kClaimFile, GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, 0, nullptr);
  const std::uint32_t places = kHighest - kLowest + 2 - static_cast<std::uint32_t>(count);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (take(static_cast<std::uint16_t>(kLowest + randomNumber() % places))) return;
  }
}

PortClaim::PortClaim(std::uint16_t first, int count, DWORD waitMs) : count_(count) {
  startSockets();
  file_ =
      CreateFileA(kClaimFile, GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, 0, nullptr);
  waitUntil([&] { return take(first); }, waitMs);
}

PortClaim::PortClaim(PortClaim&& other) noexcept
    : file_(other.file_), port_(other.port_), count_(other.count_) {
  other.file_ = INVALID_HANDLE_VALUE;
  other.port_ = 0;
}

PortClaim::~PortClaim() {
  // Closing the handle ends its locks.
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

// The lock first, then the look at the ports: a port another claim holds is never probed, and one
// that a program outside the claims uses is given back.
bool PortClaim::take(std::uint16_t first) {
  OVERLAPPED at{};
  at.Offset = first;
  const DWORD length = static_cast<DWORD>(count_);
  // Without the file (made read-only by another user of the machine) the ports are only probed.
  const bool locked = file_ != INVALID_HANDLE_VALUE;
  if (locked && !LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, length, 0, &at))
    return false;
  for (int i = 0; i < count_; ++i) {
    if (!freeEverywhere(static_cast<std::uint16_t>(first + i))) {
      if (locked) UnlockFileEx(file_, 0, length, 0, &at);
      return false;
    }
  }
  port_ = first;
  return true;
}

std::uint16_t claimedPorts(int count) {
  // Kept until the process ends, which ends the locks: no clean-up at exit to order.
  static std::mutex m;
  static auto* kept = new std::vector<std::unique_ptr<PortClaim>>;
  auto claim = std::make_unique<PortClaim>(count);
  const std::uint16_t port = claim->port();
  std::lock_guard<std::mutex> hold(m);
  kept->push_back(std::move(claim));
  return port;
}

}  // namespace qv::test
