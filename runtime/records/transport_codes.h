// The codes of the transport's records as C++, made from transport_code_list.inc: the function
// codes of QV_NIO and QV_CRYPT, what QV_NIO returns in NIO-RETURN-CODE and the statuses of QV_CRYPT.
#pragma once

#include <cstdint>

namespace qv {

enum class NioCode : std::int16_t {
#define QV_NIO_CODE(name, code, starts) name = code,
#define QV_CRYPT_CODE(name, code, failure)
#include "runtime/records/transport_code_list.inc"
#undef QV_CRYPT_CODE
#undef QV_NIO_CODE
};

// True for the codes that start Windows Sockets when the record has not (NIO-WINSOCK-STATE not 'S').
constexpr bool startsSockets(std::int16_t code) {
  switch (code) {
#define QV_NIO_CODE(name, code, starts) \
  case code:                            \
    return starts;
#define QV_CRYPT_CODE(name, code, failure)
#include "runtime/records/transport_code_list.inc"
#undef QV_CRYPT_CODE
#undef QV_NIO_CODE
    default:
      return false;
  }
}

// NIO-RETURN-CODE: 0 done, -1 failed, 2 a wait that timed out; a select gives the count of ready sockets.
inline constexpr std::int32_t kNioDone = 0;
inline constexpr std::int32_t kNioFailed = -1;
inline constexpr std::int32_t kNioTimedOut = 2;

// CRYPT-STATUS: 0 done, else the step that failed.
enum CryptStatus : std::int32_t {
  kCryptDone = 0,
  kNoProvider = 1,
  kNoKeyPair = 2,
  kPublicKeyNotExported = 3,
  kPeerKeyNotImported = 4,
  kNoIvBase = 5,
  kNoSessionKey = 6,
  kKeyLengthNotSet = 7,
  kSessionKeyNotExported = 8,
  kIvBaseNotEncrypted = 9,
  kSessionKeyNotImported = 10,
  kIvBaseNotDecrypted = 11,
  kEncryptionFailed = 12,
  kDecryptionFailed = 13,
  kNoRandomBytes = 14,
  kNoHash = 15,
  kSequenceOutOfOrder = 100,  // the message was decrypted, but it is not the one expected next
};

enum class CryptCode : std::int16_t {
#define QV_NIO_CODE(name, code, starts)
#define QV_CRYPT_CODE(name, code, failure) name = code,
#include "runtime/records/transport_code_list.inc"
#undef QV_CRYPT_CODE
#undef QV_NIO_CODE
};

// The status with which a function of QV_CRYPT fails when it cannot complete; kNoProvider for a
// code that names none.
constexpr CryptStatus failureOf(std::int16_t code) {
  switch (code) {
#define QV_NIO_CODE(name, code, starts)
#define QV_CRYPT_CODE(name, code, failure) \
  case code:                               \
    return failure;
#include "runtime/records/transport_code_list.inc"
#undef QV_CRYPT_CODE
#undef QV_NIO_CODE
    default:
      return kNoProvider;
  }
}

}  // namespace qv
