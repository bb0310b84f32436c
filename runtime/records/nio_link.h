// The typed link over the socket layer QV_NIO: one connection record, started as a COBOL caller
// starts it, and a call per function code that takes values and says how it went. The job side of
// a remote session, the services, the tests' peers and the benchmarks talk through it; programs
// link qv_nio_link.
//   NioLink link;
//   if (link.connect("127.0.0.1", port, NioCode::ConnectFramed)) link.sendRecord(bytes, length);
//   link.end();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/records/connection_record.h"
#include "runtime/records/session_records.h"
#include "runtime/records/transport_codes.h"

namespace qv {

// A record as a COBOL caller starts it: texts blank, no frame buffers ("0000"), and Windows Sockets
// started through it ('S') or not (' ').
NioConnectionRecord freshConnection(char winsockState = ' ');

// One call of QV_NIO on a record the caller keeps; true when it returned 0.
bool nioCall(NioConnectionRecord& record, NioCode code, void* data = nullptr);

// One wait slice of the socket layer, and the slices in a number of seconds.
inline constexpr std::int32_t kWaitSliceMs = 200;
constexpr std::int32_t slicesOf(std::int32_t seconds) { return seconds * 1000 / kWaitSliceMs; }

class NioLink {
 public:
  explicit NioLink(char winsockState = ' ') : r_(freshConnection(winsockState)) {}
  explicit NioLink(const NioConnectionRecord& record) : r_(record) {}

  NioConnectionRecord& record() { return r_; }
  const NioConnectionRecord& record() const { return r_; }

  // One call of QV_NIO; true when it returned 0.
  bool call(NioCode code, void* data = nullptr);
  bool done() const { return r_.NIO_RETURN_CODE == kNioDone; }
  // NIO-MESSAGE up to its first X'00', without its padding.
  std::string message() const;

  // Connect (4), or one of its framed and non-blocking forms, to a host by name or dotted address.
  bool connect(std::string_view host, std::uint16_t port, NioCode how = NioCode::Connect);
  // Listen (2), or one of its forms, on the port (0: the system picks one) and the interface
  // (blank: loopback).
  bool listen(std::uint16_t port, std::string_view address = {}, NioCode how = NioCode::Listen);
  // A link of the connection accepted on this listening record (3).
  NioLink accept() const;
  // The socket of another process's WSAPROTOCOL_INFO, with frame buffers (400).
  bool takeOver(const void* protocolInfo);

  // All the bytes (5).
  bool send(const void* bytes, std::int32_t length);
  bool send(std::string_view bytes) { return send(bytes.data(), static_cast<std::int32_t>(bytes.size())); }
  // One receive of at most `room` bytes (6): the count received, or -1 on a failure.
  std::int32_t receive(void* into, std::int32_t room);
  // Exactly `length` bytes, however many receives they take; false on a failure or a closed peer.
  bool receiveWhole(void* into, std::int32_t length);
  // One framed record (800).
  bool sendRecord(const void* bytes, std::int32_t length);
  // One framed record into `room` bytes (900): NIO-LENGTH as it came back, or -1 on a failure.
  std::int32_t receiveRecord(void* into, std::int32_t room);

  enum class Wait { Readable, TimedOut, Failed };
  // One wait of 200 ms (9), or a poll that also counts a frame already received (19).
  Wait waitReadable();
  Wait pollReadable();
  // Waits of 200 ms, at most `slices` of them.
  Wait waitReadable(std::int32_t slices);
  // One select over the record's three socket sets (10): NIO-RETURN-CODE, the count of ready
  // sockets, 0 when the wait timed out, -1 on a failure.
  std::int32_t select();

  // The records of the link go encrypted with the session key of `crypt` from now on (988).
  bool encrypt(CryptControlRecord& crypt);
  // Close (7) and end (8): shut down, drained, closed and its frame buffers released.
  void close();
  void end();
  // Ends the link when it holds a socket or frame buffers, and forgets them: a record that holds
  // neither is left alone, since closing socket 0 would count off a socket it never had.
  void endIfHeld();
  // Windows Sockets started (90) and cleaned up (91) through this record.
  bool startSockets();
  void stopSockets();

 private:
  NioConnectionRecord r_;
};

// One call of the link encryption QV_CRYPT on the link's crypt record and a buffer: its status.
CryptStatus crypt(CryptControlRecord& record, CryptBuffer& buffer, CryptCode code);

// A link of one piece of work, ended on every path when it goes out of use.
class ScopedLink : public NioLink {
 public:
  using NioLink::NioLink;
  ~ScopedLink() { endIfHeld(); }
  ScopedLink(const ScopedLink&) = delete;
  ScopedLink& operator=(const ScopedLink&) = delete;
};

}  // namespace qv
