// The entries of the server's tables as the server keeps them in global memory: CONNECTION-ENTRY
// beside each socket, LOGIN-USER, JOB-ENTRY (of which a zombie keeps the first 135 bytes),
// LAUNCH-ENTRY and the header of MENU-TOKEN-TABLE. Binary numbers are little-endian, save the
// token table's counters, which are big-endian like the tokens.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "server/link_records.h"

namespace qv::server {

#pragma pack(push, 1)

// The connection kinds of CONNECTION-ENTRY +15.
namespace ConnectionKind {
inline constexpr char kListening = '\0';
inline constexpr char kClient = '1';
inline constexpr char kStatusLink = '2';
inline constexpr char kFarmLink = '3';
}  // namespace ConnectionKind

// CONNECTION-ENTRY, 75 bytes: what the server knows of socket k of its socket table.
struct ConnectionEntry {
  char CON_ADDRESS[15];            // the peer's dotted address, "CLOSED" while throttled
  char CON_KIND;                   // ConnectionKind
  char CON_LABEL[20];              // shown on the console and in the diagnostics
  char CON_MEMBER[9];              // 9(9) farm member on a farm link, else "000000000"
  std::int32_t CON_PROCESS;        // a status link: the job's process handle
  std::int32_t CON_THREAD;         // a status link: the job's thread handle
  std::int16_t CON_MENU_MINUTE;    // minute of the day of the last menu reply
  std::uint8_t CON_SEQUENCE[4];    // the login sequence of the menu sent (first 4 bytes of its tokens)
  std::uint8_t CON_CRYPT[16];      // the link's key state: key handle, IV base, sequence number
};
QV_RECORD_SIZE(ConnectionEntry, 75);
QV_FIELD_AT(ConnectionEntry, CON_KIND, 15);
QV_FIELD_AT(ConnectionEntry, CON_LABEL, 16);
QV_FIELD_AT(ConnectionEntry, CON_MEMBER, 36);
QV_FIELD_AT(ConnectionEntry, CON_PROCESS, 45);
QV_FIELD_AT(ConnectionEntry, CON_THREAD, 49);
QV_FIELD_AT(ConnectionEntry, CON_MENU_MINUTE, 53);
QV_FIELD_AT(ConnectionEntry, CON_SEQUENCE, 55);
QV_FIELD_AT(ConnectionEntry, CON_CRYPT, 59);

// LOGIN-USER and LOGIN-REGISTERED: the user of the login accepted on a connection, "Y" when the
// login counted the user as registered.
struct LoginUser {
  char LOGIN_USER[20];
  char LOGIN_REGISTERED;
};
QV_RECORD_SIZE(LoginUser, 21);

// JOB-ENTRY, 146 bytes, one per running job; a zombie keeps its first 135 bytes.
struct JobEntry {
  std::int32_t JOB_STATUS_SOCKET;
  std::int32_t JOB_TICKET;
  char JOB_USER_ID[20];
  char JOB_CLIENT_IP[15];
  char JOB_PANEL[8];
  char JOB_BYTES_OUT[9];
  char JOB_BYTES_IN[9];
  char JOB_APP_NAME[20];
  char JOB_PROGRAM[20];
  char JOB_RESERVED[9];
  std::int32_t JOB_PROCESS_HANDLE;
  std::int32_t JOB_THREAD_HANDLE;
  std::int32_t JOB_PROCESS_ID;
  char JOB_TRACE_LOG;
  std::int16_t JOB_START_MINUTE;
  std::int16_t JOB_LAST_MINUTE;
  char JOB_ENCRYPT;
  char JOB_IDLE_MINUTES[9];
  char JOB_STOP_ORDERS;
};
QV_RECORD_SIZE(JobEntry, 146);
QV_FIELD_AT(JobEntry, JOB_CLIENT_IP, 28);
QV_FIELD_AT(JobEntry, JOB_PROCESS_HANDLE, 118);
QV_FIELD_AT(JobEntry, JOB_TRACE_LOG, 130);
QV_FIELD_AT(JobEntry, JOB_START_MINUTE, 131);
QV_FIELD_AT(JobEntry, JOB_ENCRYPT, 135);
QV_FIELD_AT(JobEntry, JOB_STOP_ORDERS, 145);
inline constexpr std::int32_t kZombieEntrySize = 135;

// LAUNCH-ENTRY, 130 bytes, one per process started and not yet taken over by its job.
struct LaunchEntry {
  std::int32_t LNC_PROCESS_ID;
  std::int32_t LNC_PROCESS_HANDLE;
  std::int32_t LNC_THREAD_HANDLE;
  std::int32_t LNC_TICKET;
  std::int32_t LNC_CLIENT_SOCKET;
  char LNC_CLIENT_IP[15];
  char LNC_APP_NAME[20];
  char LNC_PROGRAM[20];
  char LNC_USER_ID[20];
  char LNC_RESERVED[9];
  char LNC_TICKET_TEXT[9];
  char LNC_ENCRYPT;
  char LNC_IDLE_MINUTES[9];
  char LNC_TERMINATION[5];
  std::int16_t LNC_LAUNCH_MINUTE;
};
QV_RECORD_SIZE(LaunchEntry, 130);
QV_FIELD_AT(LaunchEntry, LNC_CLIENT_IP, 20);
QV_FIELD_AT(LaunchEntry, LNC_TICKET_TEXT, 104);
QV_FIELD_AT(LaunchEntry, LNC_LAUNCH_MINUTE, 128);

// The header of MENU-TOKEN-TABLE; its T tokens follow. Every counter is big-endian.
struct MenuTokenHeader {
  std::uint8_t TKN_CURRENT[4];      // the sequence of the login in progress, 0 none yet
  std::uint8_t TKN_PURGE_AFTER[4];  // the purge's working values
  std::uint8_t TKN_PURGE_FIRST[4];
  std::uint8_t TKN_LAST[4];         // the last sequence number allocated
  std::uint8_t TKN_COUNT[4];        // entries in use
};
QV_RECORD_SIZE(MenuTokenHeader, 20);

#pragma pack(pop)

}  // namespace qv::server
