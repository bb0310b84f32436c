// The hold of the socket layer, the remote session's way of sending the records of one call
// together: the records of a hold reach the peer as the frames they would make one by one, only
// when the hold is sent, a frame that would not fit after the held ones sends them first, and
// encrypted units keep their order and sequence numbers. White-box: the hold is the transport's
// own, so the test links QV32's static twin.
#include "runtime/net/held_frames.h"

#include <thread>

#include "tests/runtime/net/frame_peer.h"
// The headers below need the types of winsock2.h and windows.h.
#include <wincrypt.h>

#include "tests/runtime/net/crypt_test_support.h"
#include "tests/runtime/net/peer_cipher.h"

namespace {

using qv::test::FramedLink;
using qv::test::messageOf;
using qv::test::nio;
using qv::test::wireFrame;

struct HeldCase {
  std::string record;
  std::string wire;
};

std::vector<HeldCase> heldCases() {
  const std::string whole = "P2" + std::string(32766, 'w');
  return {
      {"P0" + std::string(14, '\0'), wireFrame("P0", 16)},
      {std::string("FD\0\0", 4), wireFrame(std::string("FD\0\0", 4), 4)},
      {"", wireFrame("", 0)},
      {whole, wireFrame(whole, 32768)},
      {"P4tail" + std::string(100, '\0'), wireFrame("P4tail", 106)},
  };
}

// The peer reads the link's bytes on a thread of its own, so that a large send never waits for it.
class PeerReader {
 public:
  PeerReader(const FramedLink& link, std::size_t bytes)
      : reader_([this, &link, bytes] { got_ = link.take(bytes); }) {}
  std::string bytes() {
    reader_.join();
    return got_;
  }

 private:
  std::string got_;
  std::thread reader_;
};

TEST(HeldFrames, TheRecordsOfAHoldArriveTogetherOnlyWhenItIsSentAsTheirOwnFrames) {
  FramedLink link;
  qv::net::holdFrames(link.record);
  std::string wire;
  for (const HeldCase& c : heldCases()) {
    link.sendRecord(c.record);
    ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
    wire += c.wire;
  }
  EXPECT_FALSE(qv::test::readableWithin(link.peer, 0)) << "a held frame went out";
  ASSERT_TRUE(qv::net::sendHeldFrames(link.record)) << messageOf(link.record);
  EXPECT_TRUE(link.take(wire.size()) == wire);

  // The hold has ended: the next record goes at once.
  link.sendRecord("P1");
  EXPECT_EQ(link.takeFrame(), wireFrame("P1", 2));
}

TEST(HeldFrames, AFrameThatWouldNotFitAfterTheHeldOnesSendsThemFirst) {
  FramedLink link;
  const std::string first(300000, 'a'), second(300000, 'b');
  const std::string wire = wireFrame(first, 300000) + wireFrame(second, 300000);
  PeerReader peer(link, wire.size());
  qv::net::holdFrames(link.record);
  link.sendRecord(first);
  link.sendRecord(second);
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
  ASSERT_TRUE(qv::net::sendHeldFrames(link.record));
  EXPECT_TRUE(peer.bytes() == wire);
}

TEST(HeldFrames, AnEmptyHoldSendsNothingAndAHoldEndsWithItsLink) {
  FramedLink link;
  qv::net::holdFrames(link.record);
  EXPECT_TRUE(qv::net::sendHeldFrames(link.record));
  qv::net::holdFrames(link.record);
  link.sendRecord("P3");
  nio(link.record, 8);
  EXPECT_TRUE(qv::net::sendHeldFrames(link.record)) << "the ended link kept its hold";
  EXPECT_TRUE(link.closedByRecord());
}

// Code 988 holds for the rest of the process: these cases run after the plain ones.
class HeldUnits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session = new qv::test::Session;
    NioConnectionRecord r = qv::test::newConnection();
    nio(r, 988, &session->maker);
    ASSERT_EQ(r.NIO_RETURN_CODE, 0);
  }
  // One unit as the peer reads it, opened: its plain frame and its sequence number.
  std::string openUnit(const FramedLink& link, std::uint32_t& sequence) {
    const std::string head = link.take(4);
    if (head.size() < 4) return {};
    return peer.open(head + link.take(qv::little32(head.data())), sequence);
  }
  static qv::test::Session* session;
  qv::test::PeerCipher peer{session->taker.CRYPT_SESSION_KEY, session->taker.CRYPT_IV_BASE};
};
qv::test::Session* HeldUnits::session = nullptr;

TEST_F(HeldUnits, EncryptedUnitsOfAHoldKeepTheirOrderAndSequenceNumbers) {
  FramedLink link;
  const std::uint32_t first = session->maker.CRYPT_SEQUENCE;
  qv::net::holdFrames(link.record);
  for (const HeldCase& c : heldCases()) {
    link.sendRecord(c.record);
    ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
  }
  EXPECT_FALSE(qv::test::readableWithin(link.peer, 0)) << "a held unit went out";
  ASSERT_TRUE(qv::net::sendHeldFrames(link.record)) << messageOf(link.record);
  std::uint32_t expected = first;
  for (const HeldCase& c : heldCases()) {
    std::uint32_t sequence = 0;
    EXPECT_TRUE(openUnit(link, sequence) == c.wire);
    EXPECT_EQ(sequence, expected++);
  }
}

TEST_F(HeldUnits, AUnitThatWouldNotFitAfterTheHeldOnesSendsThemFirst) {
  FramedLink link;
  const std::string first(300000, 'a'), second(300000, 'b');
  std::string opened;
  std::thread reader([&] {
    std::uint32_t sequence = 0;
    opened = openUnit(link, sequence);
    opened += openUnit(link, sequence);
  });
  qv::net::holdFrames(link.record);
  link.sendRecord(first);
  link.sendRecord(second);
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << messageOf(link.record);
  ASSERT_TRUE(qv::net::sendHeldFrames(link.record));
  reader.join();
  EXPECT_TRUE(opened == wireFrame(first, 300000) + wireFrame(second, 300000));
}

}  // namespace
