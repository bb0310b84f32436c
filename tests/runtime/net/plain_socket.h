// Plain sockets for the peers of the transport's tests and benchmarks: a listener on loopback,
// every byte out, and up to n bytes in within a time-out.
#pragma once

#include <winsock2.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// The test's own start-up of Windows Sockets, apart from QV_NIO's, for its plain listener.
struct OwnStartUp {
  OwnStartUp() {
    WSADATA d;
    WSAStartup(MAKEWORD(2, 2), &d);
  }
  ~OwnStartUp() { WSACleanup(); }
};

// A plain listener on loopback, made without QV_NIO.
struct PlainListener {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  std::uint16_t port = 0;
  PlainListener() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(s, 8);
    sockaddr_in bound{};
    int length = sizeof bound;
    getsockname(s, reinterpret_cast<sockaddr*>(&bound), &length);
    port = ntohs(bound.sin_port);
  }
  ~PlainListener() { closesocket(s); }
};

inline void sendBytes(SOCKET s, std::string_view bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const int n = ::send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

inline bool readableWithin(SOCKET s, long timeoutMs) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(s, &readable);
  timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  return select(0, &readable, nullptr, nullptr, &wait) > 0;
}

// Up to n bytes, fewer when the stream ends or nothing comes within the time-out.
inline std::string takeBytes(SOCKET s, std::size_t n, long timeoutMs = 5000) {
  std::string got;
  std::vector<char> chunk(65536);
  while (got.size() < n && readableWithin(s, timeoutMs)) {
    const int r = ::recv(s, chunk.data(), static_cast<int>(std::min(chunk.size(), n - got.size())), 0);
    if (r <= 0) break;
    got.append(chunk.data(), static_cast<std::size_t>(r));
  }
  return got;
}

}  // namespace qv::test
