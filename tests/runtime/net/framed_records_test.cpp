// Framed records over loopback against a peer on a plain socket: the frames of a table of records
// as they travel and as they come back, split and merged frames, realignment, broken frames that
// fail and close the link, links that keep their pending bytes apart, and the keep-alive record.
#include <thread>

#include "tests/runtime/net/frame_peer.h"
#include "tests/support/bounded_wait.h"

namespace {

using qv::NioCode;
using qv::test::big32Bytes;
using qv::test::FramedLink;
using qv::test::messageOf;
using qv::test::nio;
using qv::test::wireFrame;

std::string zeros(std::size_t n) { return std::string(n, '\0'); }

struct FrameCase {
  const char* name;
  std::string record;
  std::string wire;
};

std::vector<FrameCase> frameCases() {
  const std::string tail600 = std::string(400, 'r') + zeros(600);
  const std::string big = "X" + zeros(32767);
  return {
      {"trailing zeros cut", std::string("AB\0\0\0", 5), wireFrame("AB", 5)},
      {"1000 bytes, the last 600 zero", tail600, wireFrame(std::string(400, 'r'), 1000)},
      {"all zeros keep one byte", zeros(20), wireFrame(zeros(1), 20)},
      {"length 0", "", wireFrame("", 0)},
      {"FD travels whole", std::string("FD\0\0", 4), wireFrame(std::string("FD\0\0", 4), 4)},
      {"32767 bytes are trimmed", "X" + zeros(32766), wireFrame("X", 32767)},
      {"32768 bytes travel whole", big, wireFrame(big, 32768)},
  };
}

TEST(FramedRecords, EachRecordTravelsAsItsFrameAndComesBackWhole) {
  FramedLink link;
  for (const FrameCase& c : frameCases()) {
    SCOPED_TRACE(c.name);
    link.sendRecord(c.record);
    ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
    const std::string frame = link.takeFrame();
    EXPECT_TRUE(frame == c.wire) << "frame of " << frame.size() << " bytes, expected " << c.wire.size();
    EXPECT_EQ(messageOf(link.record), "Sent " + qv::signedDisplay(static_cast<std::int64_t>(c.wire.size()), 9) +
                                          " (" + qv::zeroPadded(static_cast<std::int64_t>(c.record.size()), 9) +
                                          ") bytes on socket " + qv::zeroPadded(link.record.NIO_SOCKET, 9));

    // Back: the trimmed zeros are restored up to the full length, and nothing beyond it is written.
    link.send(c.wire);
    const std::string area = link.receive();
    ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
    EXPECT_EQ(link.record.NIO_LENGTH, static_cast<std::int32_t>(c.wire.size()));
    EXPECT_TRUE(area.compare(0, c.record.size(), c.record) == 0);
    EXPECT_EQ(area[std::max<std::size_t>(c.record.size(), 1)], '\xEE');
  }
}

TEST(FramedRecords, StaleBytesOfALongerRecordNeverShowThroughTheZeros) {
  FramedLink link;
  std::string area(2000, 'S');  // what the previous, longer record left
  const std::string record = "P4" + std::string(98, 'v') + zeros(900);
  link.send(wireFrame(record.substr(0, 100), 1000));
  link.record.NIO_LENGTH = static_cast<std::int32_t>(area.size());
  nio(link.record, NioCode::ReceiveRecord, area.data());
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0);
  EXPECT_EQ(area.substr(0, 1000), record);
  EXPECT_EQ(area[1000], 'S');
}

TEST(FramedRecords, ASmallerAreaGetsItsRoomAndTheFrameLength) {
  FramedLink link;
  link.send(wireFrame(std::string(400, 'q'), 1000));
  const std::string area = link.receive(100);
  EXPECT_EQ(link.record.NIO_RETURN_CODE, 0);
  EXPECT_EQ(link.record.NIO_LENGTH, 408);
  EXPECT_EQ(area, std::string(100, 'q'));
}

TEST(FramedRecords, SplitFramesAreCompletedAndMergedFramesWait) {
  FramedLink link;
  const std::string a = wireFrame("P1first", 7), b = wireFrame("P3second", 8), c = wireFrame("P4third", 7);
  // One frame in pieces that arrive while the receive waits.
  std::thread pieces([&] {
    for (char byte : a) {
      link.send(std::string(1, byte));
      Sleep(2);
    }
  });
  std::string area = link.receive();
  pieces.join();
  EXPECT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
  EXPECT_EQ(area.substr(0, 7), "P1first");

  // Two frames and the first byte of a third in one piece: the second comes without a read, and
  // the byte of the third waits for the rest.
  link.send(b + a + c.substr(0, 1));
  area = link.receive();
  EXPECT_EQ(area.substr(0, 8), "P3second");
  nio(link.record, NioCode::PollReadable);
  EXPECT_EQ(link.record.NIO_RETURN_CODE, 0) << "pending bytes make the socket readable at once";
  area = link.receive();
  EXPECT_EQ(area.substr(0, 7), "P1first");
  link.send(c.substr(1));
  area = link.receive();
  EXPECT_EQ(link.record.NIO_RETURN_CODE, 0);
  EXPECT_EQ(area.substr(0, 7), "P4third");
}

TEST(FramedRecords, AStreamOfZerosIsRealignedOnTheP0Frame) {
  FramedLink link;
  link.send(zeros(4) + "xyz" + wireFrame("P0lengths", 9));
  const std::string area = link.receive();
  EXPECT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
  EXPECT_EQ(link.record.NIO_LENGTH, 17);
  EXPECT_EQ(area.substr(0, 9), "P0lengths");
}

struct BrokenCase {
  const char* name;
  std::string bytes;
};

TEST(FramedRecords, ABrokenFrameFailsDiscardsAndClosesTheLink) {
  const std::vector<BrokenCase> cases = {
      {"a length word of 3", big32Bytes(3) + "abcdefgh"},
      {"a frame longer than the buffer", big32Bytes(524297) + big32Bytes(524289) + "abc"},
      {"zeros with no P0 to realign on", zeros(16)},
      {"a full length below the bytes sent", big32Bytes(12) + big32Bytes(1) + "abcd"},
      {"a full length beyond any record", big32Bytes(9) + big32Bytes(524289) + "a"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    FramedLink link;
    const std::uint32_t socket = link.record.NIO_SOCKET;
    link.send(c.bytes);
    const std::string area = link.receive();
    EXPECT_EQ(link.record.NIO_RETURN_CODE, -1);
    EXPECT_EQ(area[0], '\xEE') << "no record delivered";
    EXPECT_EQ(link.record.NIO_SOCKET, 0u);
    EXPECT_EQ(messageOf(link.record),
              "Broken frame received, connection closed on socket " + qv::zeroPadded(socket, 9));
    EXPECT_TRUE(link.closedByRecord());
    link.record.NIO_SOCKET = socket;
    nio(link.record, NioCode::PollReadable);
    EXPECT_NE(link.record.NIO_RETURN_CODE, 0) << "no pending bytes are left to report";
    link.record.NIO_SOCKET = 0;
  }
}

TEST(FramedRecords, TwoLinksOfOneProcessKeepTheirPendingBytesApart) {
  FramedLink one, two;
  one.send(wireFrame("P1one-a", 7) + wireFrame("P1one-b", 7));
  EXPECT_EQ(one.receive().substr(0, 7), "P1one-a");
  two.send(wireFrame("P3two-a", 7));
  EXPECT_EQ(two.receive().substr(0, 7), "P3two-a");
  EXPECT_EQ(one.receive().substr(0, 7), "P1one-b");
  EXPECT_EQ(one.record.NIO_RETURN_CODE, 0);
}

// A record copied from a live link, as a caller keeps one record per connection it starts, gets
// buffers of its own when it connects: the live link's pending bytes stay, and a record whose
// socket closed takes its own buffers back.
TEST(FramedRecords, ANewLinkInARecordOfALiveLinkGetsBuffersOfItsOwn) {
  FramedLink live;
  live.send(wireFrame("P1live-a", 8) + wireFrame("P1live-b", 8));
  EXPECT_EQ(live.receive().substr(0, 8), "P1live-a");
  qv::test::PlainListener other;
  NioConnectionRecord copy = live.record;
  copy.NIO_PORT = other.port;
  nio(copy, NioCode::ConnectFramed);
  ASSERT_EQ(copy.NIO_RETURN_CODE, 0) << messageOf(copy);
  SOCKET peer = ::accept(other.s, nullptr, nullptr);
  EXPECT_NE(copy.NIO_RECEIVE_BUFFER, live.record.NIO_RECEIVE_BUFFER);
  EXPECT_NE(copy.NIO_SEND_BUFFER, live.record.NIO_SEND_BUFFER);
  EXPECT_EQ(live.receive().substr(0, 8), "P1live-b") << "the live link's pending record";

  const std::uint32_t buffer = copy.NIO_RECEIVE_BUFFER;
  nio(copy, NioCode::Close);
  copy.NIO_PORT = other.port;
  nio(copy, NioCode::ConnectFramed);
  ASSERT_EQ(copy.NIO_RETURN_CODE, 0) << messageOf(copy);
  SOCKET again = ::accept(other.s, nullptr, nullptr);
  EXPECT_EQ(copy.NIO_RECEIVE_BUFFER, buffer) << "its own buffers serve its next connection";
  closesocket(peer);
  closesocket(again);
  nio(copy, NioCode::End);
}

TEST(FramedRecords, TheLargestRecordGoesBothWays) {
  FramedLink link;
  std::string record(524288, '\0');
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<char>(i * 7 + 1);
  link.sendRecord(record);
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
  const std::string frame = link.takeFrame();
  ASSERT_EQ(frame.size(), 524296u);
  EXPECT_TRUE(frame.compare(8, std::string::npos, record) == 0);
  link.send(frame);
  const std::string area = link.receive();
  EXPECT_EQ(link.record.NIO_LENGTH, 524296);
  EXPECT_TRUE(area.compare(0, record.size(), record) == 0);
}

// A large frame goes past the buffer into the caller's area. On a socket that does not block, a
// receive that finds it incomplete fails and keeps what came; the next one delivers it whole, its
// trimmed zeros restored, and the frame behind it comes as ever.
TEST(FramedRecords, ALargeFrameFoundIncompleteComesWholeLater) {
  FramedLink link;
  nio(link.record, NioCode::StopBlocking);
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
  std::string record(150000, '\0');
  for (std::size_t i = 0; i < 100000; ++i) record[i] = static_cast<char>(i * 13 + 1);
  const std::string frame = wireFrame(record.substr(0, 100000), 150000);
  // The second piece is read into the area before the read that fails: it goes back to the buffer.
  for (const std::string& piece : {frame.substr(0, 60000), frame.substr(60000, 20000)}) {
    link.send(piece);
    link.receive();
    EXPECT_NE(link.record.NIO_RETURN_CODE, 0);
  }
  link.send(frame.substr(80000) + wireFrame("P1next", 6));
  std::string area;
  ASSERT_TRUE(qv::test::waitUntil([&] {
    area = link.receive();
    return link.record.NIO_RETURN_CODE == 0;
  })) << messageOf(link.record);
  EXPECT_EQ(link.record.NIO_LENGTH, 100008);
  EXPECT_TRUE(area.compare(0, record.size(), record) == 0);
  EXPECT_EQ(area[record.size()], '\xEE');
  ASSERT_TRUE(qv::test::waitUntil([&] {
    area = link.receive();
    return link.record.NIO_RETURN_CODE == 0;
  }));
  EXPECT_EQ(area.substr(0, 7), "P1next\xEE");
}

TEST(FramedRecords, RefusedSendsSendNothing) {
  FramedLink link;
  std::string record(524289, 'x');
  link.sendRecord(record);
  EXPECT_EQ(link.record.NIO_RETURN_CODE, -1);
  EXPECT_TRUE(link.take(1, 200).empty());

  NioConnectionRecord none = qv::test::newConnection();
  none.NIO_LENGTH = 3;
  nio(none, NioCode::SendRecord, record.data());
  EXPECT_EQ(none.NIO_RETURN_CODE, -1);
  EXPECT_EQ(messageOf(none), "NO SOCKET ESTABLISHED YET");
  nio(none, NioCode::ReceiveRecord, record.data());
  EXPECT_EQ(messageOf(none), "NO SOCKET ESTABLISHED YET");
}

TEST(KeepAlive, EachCallSendsOneFifteenByteFrame) {
  FramedLink link;
  const std::uint32_t address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&link.record));
  QV_KEEP(&address);
  EXPECT_EQ(link.record.NIO_RETURN_CODE, 0);
  EXPECT_EQ(link.take(15), big32Bytes(15) + big32Bytes(7) + "KA     ");
  EXPECT_TRUE(link.take(1, 200).empty()) << "nothing else goes out";

  // A link that is down: the call returns, the record tells why.
  nio(link.record, NioCode::End);
  QV_KEEP(&address);
  EXPECT_EQ(link.record.NIO_RETURN_CODE, -1);
}

}  // namespace
