// The records of a session: CRYPT-CONTROL-RECORD and CRYPT-BUFFER of QV_CRYPT, FILE-TRANSFER-RECORD
// (the payload of "FI" and "FE"), and the job's STATUS-RECORD and HANDOFF-RECORD of its status link.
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

// One record of the status link between a server job and the network server, raw on the socket.
// Class '0' launch handshake, '1' status report, '2' event or order; reserved bytes are X'00'.
struct StatusRecord {
  char SR_CLASS;
  char SR_LETTER;                     // class '1': X'00' normal, X'FF' keep-alive overdue
  char SR_DETAIL[29];                 // '0','D': the process id; 'A'/'I': the client's address; '1': a report
  char SR_TICKET[9];                  // classes '0' and '2'
  char SR_RUNTIME_VERSION[5];         // class '0', letters 'A' and 'I'
  char SR_RESERVED[137];
};
QV_RECORD_SIZE(StatusRecord, 182);
QV_FIELD_AT(StatusRecord, SR_DETAIL, 2);
QV_FIELD_AT(StatusRecord, SR_TICKET, 31);
QV_FIELD_AT(StatusRecord, SR_RUNTIME_VERSION, 40);

// The detail of a class '1' report: the panel (or "-KA-", "API") and the bytes since the last one.
struct StatusReport {
  char SR_PANEL_NAME[8];
  char SR_BYTES_SENT[9];              // display digits
  char SR_BYTES_RECEIVED[9];
  char SR_REPORT_RESERVED[3];
};
QV_RECORD_SIZE(StatusReport, 29);
QV_FIELD_AT(StatusReport, SR_BYTES_SENT, 8);
QV_FIELD_AT(StatusReport, SR_BYTES_RECEIVED, 17);

// What the server sends a job after its launch handshake: the client's socket duplicated for the
// job's process, whether the link is to be encrypted, the user's id and whether that login was
// registered, and the application's termination code.
struct HandoffRecord {
  std::uint8_t HO_PROTOCOL_INFO[512];  // WSAPROTOCOL_INFO, the rest X'00'
  char HO_ENCRYPT;                     // 'T' encrypt the link
  char HO_USER_ID[20];
  char HO_REGISTERED;                  // 'Y' a registered login, a space a login at the public default menu
  char HO_RESERVED_1[13];
  char HO_TERMINATION[5];              // the application's; the job's runtime does not act on it
  char HO_RESERVED_2[35];
};
QV_RECORD_SIZE(HandoffRecord, 587);
QV_FIELD_AT(HandoffRecord, HO_ENCRYPT, 512);
QV_FIELD_AT(HandoffRecord, HO_USER_ID, 513);
QV_FIELD_AT(HandoffRecord, HO_REGISTERED, 533);
QV_FIELD_AT(HandoffRecord, HO_TERMINATION, 547);

#pragma pack(pop)

// The largest block of a file that one "FD" record carries.
inline constexpr std::int32_t kFileBlockSize = 523264;

}  // namespace qv
