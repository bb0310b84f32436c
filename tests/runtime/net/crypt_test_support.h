// What the tests of the link encryption share: a cleared crypt record, a CRYPT-BUFFER marked so
// that a call's writes show, one QV_CRYPT call, and a session of two records that hold one key.
#pragma once

#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/byte_order.h"
#include "runtime/entries.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/session_records.h"

namespace qv::test {

inline CryptControlRecord newRecord() {
  CryptControlRecord r;
  std::memset(&r, 0, sizeof r);
  return r;
}

// A CRYPT-BUFFER on the heap, its data filled with a marker that shows what a call wrote.
struct Buffer {
  std::unique_ptr<CryptBuffer> b = std::make_unique<CryptBuffer>();
  Buffer() { std::memset(b.get(), 0xEE, sizeof *b); }
  void set(const std::string& data) {
    b->CRYPT_LENGTH = static_cast<std::int32_t>(data.size());
    std::memcpy(b->CRYPT_DATA, data.data(), data.size());
  }
  std::string data() const { return std::string(reinterpret_cast<const char*>(b->CRYPT_DATA), b->CRYPT_LENGTH); }
  std::uint8_t at(std::size_t i) const { return b->CRYPT_DATA[i]; }
};

inline void call(CryptControlRecord& r, CryptCode code, Buffer& b) { crypt(r, *b.b, code); }
// A code as a caller may pass it, also one that names no function.
inline void call(CryptControlRecord& r, std::int16_t code, Buffer& b) {
  r.CRYPT_FUNCTION = code;
  QV_CRYPT(&r, b.b.get());
}

inline std::string messageOf(const CryptControlRecord& r) {
  return std::string(r.CRYPT_MESSAGE, strnlen(r.CRYPT_MESSAGE, sizeof r.CRYPT_MESSAGE));
}

inline std::string publicBlob() {
  CryptControlRecord r = newRecord();
  Buffer b;
  b.b->CRYPT_LENGTH = 250;
  call(r, CryptCode::ExportKeyPair, b);
  EXPECT_EQ(r.CRYPT_STATUS, 0) << messageOf(r);
  return b.data();
}

// A session between two records: one end makes the bundle for the other's key, the other imports it.
struct Session {
  CryptControlRecord maker = newRecord(), taker = newRecord();
  std::string bundle;
  Session() {
    Buffer b;
    b.set(publicBlob());
    call(maker, CryptCode::ImportPeerKey, b);
    EXPECT_EQ(maker.CRYPT_STATUS, 0) << messageOf(maker);
    b.b->CRYPT_LENGTH = 500;
    call(maker, CryptCode::MakeSessionKey, b);
    EXPECT_EQ(maker.CRYPT_STATUS, 0) << messageOf(maker);
    bundle = std::string(reinterpret_cast<const char*>(b.b.get()), 4 + b.b->CRYPT_LENGTH);
    Buffer in;
    std::memcpy(in.b.get(), bundle.data(), bundle.size());
    call(taker, CryptCode::ImportSessionKey, in);
    EXPECT_EQ(taker.CRYPT_STATUS, 0) << messageOf(taker);
  }
};

}  // namespace qv::test
