// The other end of a framed link on a plain socket: a connection record of QV_NIO with frame
// buffers (code 200) to a plain listener, and the accepted socket the test writes and reads by hand.
#pragma once

#include <string>

#include "common/byte_order.h"
#include "tests/runtime/net/nio_test_support.h"
#include "tests/runtime/net/plain_socket.h"

namespace qv::test {

inline std::string big32Bytes(std::uint32_t v) {
  std::string b(4, '\0');
  putBig32(b.data(), v);
  return b;
}
inline std::string little32Bytes(std::uint32_t v) {
  std::string b(4, '\0');
  putLittle32(b.data(), v);
  return b;
}

// A plain frame as it travels: frame length, full length, the bytes that travel.
inline std::string wireFrame(std::string_view travelling, std::uint32_t fullLength) {
  return big32Bytes(static_cast<std::uint32_t>(8 + travelling.size())) + big32Bytes(fullLength) +
         std::string(travelling);
}

// One record of a plain framed link, its trimmed zeros restored; empty when none came in time.
inline std::string takeRecordFrom(SOCKET s, long timeoutMs = 5000) {
  std::string frame = takeBytes(s, 8, timeoutMs);
  if (frame.size() < 8 || big32(frame.data()) < 8) return {};
  frame += takeBytes(s, big32(frame.data()) - 8, timeoutMs);
  std::string record = frame.substr(8);
  record.resize(big32(frame.data() + 4), '\0');
  return record;
}

// One record as one untrimmed plain frame.
inline void sendRecordOn(SOCKET s, std::string_view record) {
  sendBytes(s, wireFrame(record, static_cast<std::uint32_t>(record.size())));
}

struct FramedLink {
  OwnStartUp own;
  PlainListener listener;
  NioConnectionRecord record;
  SOCKET peer = INVALID_SOCKET;

  FramedLink() {
    record = connectTo(listener.port, NioCode::ConnectFramed);
    EXPECT_EQ(record.NIO_RETURN_CODE, 0) << messageOf(record);
    peer = ::accept(listener.s, nullptr, nullptr);
  }
  // The peer goes first, so that the record's end finds the end of the stream at once.
  ~FramedLink() {
    closesocket(peer);
    if (record.NIO_RECEIVE_BUFFER != kNoFrameBuffer) nio(record, NioCode::End);
  }

  void send(std::string_view bytes) const { sendBytes(peer, bytes); }
  std::string take(std::size_t n, long timeoutMs = 5000) const { return takeBytes(peer, n, timeoutMs); }
  // One whole plain frame.
  std::string takeFrame() const {
    std::string head = take(4);
    if (head.size() < 4) return head;
    return head + take(big32(head.data()) - 4);
  }
  // True when the record's end closed the socket: the peer reads the end of the stream.
  bool closedByRecord(long timeoutMs = 5000) const {
    if (!readableWithin(peer, timeoutMs)) return false;
    char c;
    return ::recv(peer, &c, 1, 0) <= 0;
  }

  // One code 900 into an area of `room` bytes, first filled with `fill` to show what is written.
  std::string receive(std::int32_t room = 524290, char fill = '\xEE') {
    std::string area(static_cast<std::size_t>(room), fill);
    record.NIO_LENGTH = room;
    nio(record, NioCode::ReceiveRecord, area.data());
    return area;
  }
  void sendRecord(std::string record_) {
    record.NIO_LENGTH = static_cast<std::int32_t>(record_.size());
    nio(record, NioCode::SendRecord, record_.data());
  }
};

}  // namespace qv::test
