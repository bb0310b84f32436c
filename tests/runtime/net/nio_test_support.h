// What the tests of the socket layer share: a fresh connection record, one QV_NIO call on it by
// its code's name or by number, its message as text, a listener on loopback whose port the test
// reads back, and plain sockets.
#pragma once

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/nio_link.h"
#include "tests/runtime/net/plain_socket.h"
#include "tests/support/trace_values.h"

namespace qv::test {

// A record as a COBOL caller starts it, Windows Sockets already started through it (`started`) or not.
inline NioConnectionRecord newConnection(bool started = true) { return freshConnection(started ? 'S' : ' '); }

inline void nio(NioConnectionRecord& r, NioCode code, void* data = nullptr) { nioCall(r, code, data); }
// A code as a caller may pass it, also one that names no function.
inline void nio(NioConnectionRecord& r, std::int16_t code, void* data = nullptr) {
  r.NIO_FUNCTION = code;
  QV_NIO(&r, data);
}

// The message up to its first X'00', without trailing blanks.
inline std::string messageOf(const NioConnectionRecord& r) {
  return std::string(trimmed(untilNul(r.NIO_MESSAGE, sizeof r.NIO_MESSAGE)));
}
inline std::string addressOf(const NioConnectionRecord& r) {
  return std::string(untilNul(r.NIO_ADDRESS, sizeof r.NIO_ADDRESS));
}

inline void setHost(NioConnectionRecord& r, std::string_view host) { setText(r.NIO_HOST, host); }

// The local port of a socket.
inline std::uint16_t localPort(std::uint32_t socket) {
  sockaddr_in a{};
  int length = sizeof a;
  getsockname(socket, reinterpret_cast<sockaddr*>(&a), &length);
  return ntohs(a.sin_port);
}

// The local address of a socket, dotted.
inline std::string localAddress(std::uint32_t socket) {
  sockaddr_in a{};
  int length = sizeof a;
  getsockname(socket, reinterpret_cast<sockaddr*>(&a), &length);
  return inet_ntoa(a.sin_addr);
}

// A listening record (code 2) on a port that the system picks, with that port read back.
struct Listener {
  NioConnectionRecord record = newConnection();
  std::uint16_t port = 0;
  explicit Listener(std::uint16_t wanted = 0) {
    record.NIO_PORT = wanted;
    nio(record, NioCode::Listen);
    EXPECT_EQ(record.NIO_RETURN_CODE, 0) << messageOf(record);
    port = localPort(record.NIO_SOCKET);
  }
  ~Listener() {
    if (record.NIO_SOCKET) nio(record, NioCode::Close);
  }
  // A record whose socket was accepted from this listener (code 3 on a copy).
  NioConnectionRecord accept() {
    NioConnectionRecord a = record;
    nio(a, NioCode::Accept);
    return a;
  }
};

// A client record connected to loopback on the port (code 4).
inline NioConnectionRecord connectTo(std::uint16_t port, NioCode code = NioCode::Connect) {
  NioConnectionRecord c = newConnection();
  setHost(c, "127.0.0.1");
  c.NIO_PORT = port;
  nio(c, code);
  return c;
}

}  // namespace qv::test
