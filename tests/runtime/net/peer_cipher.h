// The peer's half of an encrypted link in the transport's tests and benchmarks: a copy of the link's
// session key and its IV base, and units made and opened by hand as the wire has them: IV = base +
// sequence number, RC2-CBC over the plain frame and 4 filler bytes, the sequence number after.
#pragma once

#include <windows.h>
// The headers below need the types of windows.h.
#include <wincrypt.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common/byte_order.h"

namespace qv::test {

class PeerCipher {
 public:
  PeerCipher(std::int32_t sessionKey, const std::uint8_t (&ivBase)[8]) {
    CryptDuplicateKey(static_cast<HCRYPTKEY>(sessionKey), nullptr, 0, &key_);
    std::memcpy(&base_, ivBase, 8);
  }
  ~PeerCipher() { CryptDestroyKey(key_); }
  PeerCipher(const PeerCipher&) = delete;
  PeerCipher& operator=(const PeerCipher&) = delete;

  // The unit of a plain frame; empty when CryptoAPI refused.
  std::string seal(const std::string& frame, std::uint32_t sequence) {
    std::string data = frame + std::string(4, '\0');
    DWORD length = static_cast<DWORD>(data.size());
    data.resize(data.size() + 8);
    setIv(sequence);
    if (!CryptEncrypt(key_, 0, TRUE, 0, reinterpret_cast<BYTE*>(data.data()), &length,
                      static_cast<DWORD>(data.size()))) {
      return {};
    }
    data.resize(length);
    std::string unit(4, '\0'), tail(4, '\0');
    putLittle32(unit.data(), length + 4);
    putLittle32(tail.data(), sequence);
    return unit + data + tail;
  }
  // The plain frame of a unit, without its filler; its sequence number in `sequence`.
  std::string open(const std::string& unit, std::uint32_t& sequence) {
    if (unit.size() < 12) return {};
    std::string cipher = unit.substr(4, unit.size() - 8);
    sequence = little32(unit.data() + unit.size() - 4);
    setIv(sequence);
    DWORD length = static_cast<DWORD>(cipher.size());
    if (!CryptDecrypt(key_, 0, TRUE, 0, reinterpret_cast<BYTE*>(cipher.data()), &length)) return {};
    cipher.resize(length >= 4 ? length - 4 : 0);
    return cipher;
  }

 private:
  void setIv(std::uint32_t sequence) {
    const std::uint64_t iv = base_ + sequence;
    CryptSetKeyParam(key_, KP_IV, reinterpret_cast<const BYTE*>(&iv), 0);
  }
  HCRYPTKEY key_ = 0;
  std::uint64_t base_ = 0;
};

}  // namespace qv::test
