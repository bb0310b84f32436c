// The records of an encrypted session link and of the remote file fetch: CRYPT-CONTROL-RECORD and
// CRYPT-BUFFER of QV_CRYPT, and FILE-TRANSFER-RECORD, the payload of the "FI" and "FE" records.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// One QV_CRYPT call and the state of one link: its session key, IV base and sequence number.
struct CryptControlRecord {
  std::int32_t CRYPT_STATUS;          // 0 done, 1 to 14 a failed step, 100 a sequence out of order
  std::int32_t CRYPT_WINDOWS_ERROR;   // the Windows error of a failed step
  char CRYPT_MESSAGE[255];            // X'00' on success, else the error's system text
  std::int16_t CRYPT_FUNCTION;        // 999 to 1009
  std::int32_t CRYPT_SESSION_KEY;     // RC2 key handle, 0 none
  std::uint8_t CRYPT_IV_BASE[8];      // a 64-bit little-endian number
  std::uint32_t CRYPT_SEQUENCE;       // messages this end encrypted and decrypted on the link
  char CRYPT_RESERVED[124];
};
QV_RECORD_SIZE(CryptControlRecord, 405);
QV_FIELD_AT(CryptControlRecord, CRYPT_MESSAGE, 8);
QV_FIELD_AT(CryptControlRecord, CRYPT_FUNCTION, 263);
QV_FIELD_AT(CryptControlRecord, CRYPT_SESSION_KEY, 265);
QV_FIELD_AT(CryptControlRecord, CRYPT_IV_BASE, 269);
QV_FIELD_AT(CryptControlRecord, CRYPT_SEQUENCE, 277);

// The data of a QV_CRYPT call: a little-endian length, then the bytes; the calls work in place.
inline constexpr std::int32_t kCryptDataSize = 524288;
struct CryptBuffer {
  std::int32_t CRYPT_LENGTH;
  std::uint8_t CRYPT_DATA[kCryptDataSize];
};
QV_RECORD_SIZE(CryptBuffer, 524292);

// The payload of "FI" (the request, with the times of the cached copy) and "FE" (the answer, with
// the times of the file at the other end).
struct FileTransferRecord {
  char FT_STATUS;                     // in "FE": 'F' not readable, 'S' the copy is current, '?' sent
  char FT_MESSAGE[80];
  std::uint8_t FT_LAST_ACCESS_TIME[8];  // FILETIME, little-endian
  std::uint8_t FT_CREATION_TIME[8];
  std::uint8_t FT_LAST_WRITE_TIME[8];
  char FT_FILE_NAME[1024];            // the file as the other end knows it
};
QV_RECORD_SIZE(FileTransferRecord, 1129);
QV_FIELD_AT(FileTransferRecord, FT_LAST_ACCESS_TIME, 81);
QV_FIELD_AT(FileTransferRecord, FT_CREATION_TIME, 89);
QV_FIELD_AT(FileTransferRecord, FT_LAST_WRITE_TIME, 97);
QV_FIELD_AT(FileTransferRecord, FT_FILE_NAME, 105);

#pragma pack(pop)

// The largest block of a file that one "FD" record carries.
inline constexpr std::int32_t kFileBlockSize = 523264;

}  // namespace qv
