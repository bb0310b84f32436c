// Framed records once the link is encrypted (code 988), against a peer that seals and opens units
// itself with CryptoAPI: both ways, the largest record, one too long, the keep-alive's sequence
// number, units out of order or changed on the way, and broken unit lengths.
#include "tests/runtime/net/frame_peer.h"
// The headers below need the types of winsock2.h and windows.h.
#include <wincrypt.h>

#include "tests/runtime/net/crypt_test_support.h"
#include "tests/runtime/net/peer_cipher.h"

namespace {

using qv::big32;
using qv::little32;
using qv::NioCode;
using qv::test::FramedLink;
using qv::test::little32Bytes;
using qv::test::nio;
using qv::test::wireFrame;

// The link's state on the side of QV_NIO (kept with code 988) and the peer's key.
qv::test::Session* session = nullptr;

// Code 988 holds for the whole process: every framed record of this program is encrypted.
class EncryptedFrames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session = new qv::test::Session;
    NioConnectionRecord r = qv::test::newConnection();
    nio(r, NioCode::EncryptRecords, &session->maker);
    ASSERT_EQ(r.NIO_RETURN_CODE, 0);
  }
  std::uint32_t& expected() { return session->maker.CRYPT_SEQUENCE; }
  // One unit as the peer reads it: its length word first.
  static std::string takeUnit(const FramedLink& link) {
    const std::string head = link.take(4);
    if (head.size() < 4) return head;
    return head + link.take(little32(head.data()));
  }
  qv::test::PeerCipher peer{session->taker.CRYPT_SESSION_KEY, session->taker.CRYPT_IV_BASE};
};

TEST_F(EncryptedFrames, RecordsTravelEncryptedBothWays) {
  FramedLink link;
  const std::uint32_t first = expected();
  link.sendRecord("P1hello" + std::string(10, '\0'));
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << qv::test::messageOf(link.record);
  const std::string unit = takeUnit(link);
  EXPECT_EQ(unit.size(), 4u + 24 + 4) << "the plain frame of 15 bytes and 4 of filler pad to 24";
  EXPECT_EQ(qv::test::messageOf(link.record), "SentEncr " + qv::signedDisplay(32, 9) + " (000000017) bytes on socket " +
                                                  qv::zeroPadded(link.record.NIO_SOCKET, 9));
  std::uint32_t sequence = 0;
  EXPECT_EQ(peer.open(unit, sequence), wireFrame("P1hello", 17));
  EXPECT_EQ(sequence, first);
  EXPECT_EQ(expected(), first + 1);

  link.send(peer.seal(wireFrame("P3back", 6), expected()));
  const std::string area = link.receive();
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << qv::test::messageOf(link.record);
  EXPECT_EQ(session->maker.CRYPT_STATUS, 0);
  EXPECT_EQ(link.record.NIO_LENGTH, 14);
  EXPECT_EQ(area.substr(0, 7), std::string("P3back\xEE"));
}

TEST_F(EncryptedFrames, TheLargestRecordGoesEndToEndAndALongerOneNotAtAll) {
  FramedLink link;
  std::string record(524268, '\0');
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<char>(i % 251);
  link.sendRecord(record);
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << qv::test::messageOf(link.record);
  const std::string unit = takeUnit(link);
  ASSERT_EQ(unit.size(), 524296u);
  std::uint32_t sequence = 0;
  const std::string frame = peer.open(unit, sequence);
  ASSERT_EQ(frame.size(), 524276u);
  EXPECT_TRUE(frame.compare(8, std::string::npos, record) == 0);

  link.send(peer.seal(frame, expected()));
  const std::string area = link.receive();
  ASSERT_EQ(link.record.NIO_RETURN_CODE, 0) << qv::test::messageOf(link.record);
  EXPECT_EQ(link.record.NIO_LENGTH, 524276);
  EXPECT_TRUE(area.compare(0, record.size(), record) == 0);

  // Its cipher text would pass 524288 bytes: refused, nothing sent, the count kept.
  const std::uint32_t before = expected();
  link.sendRecord(std::string(524276, 'z'));
  EXPECT_EQ(link.record.NIO_RETURN_CODE, -1);
  EXPECT_EQ(session->maker.CRYPT_STATUS, 12);
  EXPECT_EQ(expected(), before);
  EXPECT_TRUE(link.take(1, 200).empty());
}

TEST_F(EncryptedFrames, TheKeepAliveTakesTheNextSequenceNumber) {
  FramedLink link;
  const std::uint32_t next = expected();
  const std::uint32_t address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&link.record));
  QV_KEEP(&address);
  std::uint32_t sequence = 0;
  EXPECT_EQ(peer.open(takeUnit(link), sequence), wireFrame("KA     ", 7));
  EXPECT_EQ(sequence, next);
}

TEST_F(EncryptedFrames, AUnitOutOfOrderIsDeliveredAndAChangedOneIsNot) {
  FramedLink link;
  link.send(peer.seal(wireFrame("P4late", 6), expected() - 1));
  std::string area = link.receive();
  EXPECT_EQ(link.record.NIO_RETURN_CODE, 0);
  EXPECT_EQ(session->maker.CRYPT_STATUS, 100);
  EXPECT_EQ(area.substr(0, 6), "P4late");

  std::string changed = peer.seal(wireFrame("P4changed", 9), expected());
  changed[changed.size() - 6] ^= 0x21;  // the last cipher block
  link.send(changed + peer.seal(wireFrame("P4next", 6), expected() + 1));
  area = link.receive();
  EXPECT_EQ(link.record.NIO_RETURN_CODE, -1);
  EXPECT_EQ(session->maker.CRYPT_STATUS, 13);
  EXPECT_EQ(area[0], '\xEE') << "not delivered";
  area = link.receive();
  EXPECT_EQ(link.record.NIO_RETURN_CODE, 0) << "the link goes on";
  EXPECT_EQ(area.substr(0, 6), "P4next");
}

TEST_F(EncryptedFrames, ABrokenUnitLengthFailsAndClosesTheLink) {
  for (const std::uint32_t length : {0u, 5u, 12u, 524293u, 0xFFFFFFF0u}) {
    SCOPED_TRACE("unit length " + std::to_string(length));
    FramedLink link;
    link.send(little32Bytes(length) + std::string(40, 'c'));
    const std::string area = link.receive();
    EXPECT_EQ(link.record.NIO_RETURN_CODE, -1);
    EXPECT_EQ(area[0], '\xEE');
    EXPECT_EQ(link.record.NIO_SOCKET, 0u);
    EXPECT_TRUE(link.closedByRecord());
  }
}

}  // namespace
