// The records of the server farm: a member's state as this server keeps it, the capacity block
// members exchange, and the raw records of the farm links and of the farm's answers to clients.
// Binary numbers are little-endian; texts space-padded, 9(n) ASCII digits.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "runtime/records/client_link.h"
#include "server/files/server_records.h"

namespace qv::server {

#pragma pack(push, 1)

inline constexpr int kMembers = files::kFarmMembers;

// A member's load: what it last sent, or the server's own figures in its own entry.
struct CapacityBlock {
  std::int32_t CAP_MAXIMUM;
  std::int16_t CAP_IN_USE;      // client connections plus job status links
  std::int16_t CAP_CLIENTS;
  std::int16_t CAP_STATUS_LINKS;
  std::int16_t CAP_JOBS;        // job processes still running
  std::int16_t CAP_RESERVE;     // whole seats
  std::int32_t CAP_FREE;        // per cent of seats free
};
QV_RECORD_SIZE(CapacityBlock, 18);
QV_FIELD_AT(CapacityBlock, CAP_FREE, 14);

// FARM-MEMBER-STATE, one per member.
struct MemberState {
  char MEM_DOWN;                // X'00' reachable, "Y" down or not yet connected
  std::uint32_t MEM_OUT_SOCKET; // the link this server made to the member
  char MEM_SENT[6];             // HHMMSS of the last message sent on it; blank or zeros: none
  std::uint32_t MEM_IN_SOCKET;  // the link the member made to this server
  char MEM_RECEIVED[6];         // HHMMSS of the last message from the member
  CapacityBlock MEM_CAPACITY;
};
QV_RECORD_SIZE(MemberState, 39);
QV_FIELD_AT(MemberState, MEM_IN_SOCKET, 11);
QV_FIELD_AT(MemberState, MEM_CAPACITY, 21);

// FARM-CAPACITY-MESSAGE, 34 bytes on an outgoing link.
struct CapacityMessage {
  char CAP_MARK[4];             // "BCSC"
  CapacityBlock CAP_BLOCK;
  std::int16_t CAP_SENDER;      // the sender's member number
  char CAP_LINK_STATES[kMembers];
};
QV_RECORD_SIZE(CapacityMessage, 34);
QV_FIELD_AT(CapacityMessage, CAP_SENDER, 22);

// FARM-JOIN-REQUEST, 92 bytes: a client request "00000007" naming the sender's farm table entry.
struct JoinRequest {
  char JOIN_CODE[8];
  char JOIN_ZEROS[40];
  char JOIN_VERSION[5];         // "00233"; not read
  char JOIN_PUBLIC_IP[15];
  char JOIN_PUBLIC_PORT[4];
  char JOIN_IDENTITY[5];
  char JOIN_RESERVE[4];
  char JOIN_DISABLED;
  char JOIN_TAIL[10];
};
QV_RECORD_SIZE(JoinRequest, 92);
QV_FIELD_AT(JoinRequest, JOIN_PUBLIC_IP, 53);
QV_FIELD_AT(JoinRequest, JOIN_IDENTITY, 72);
QV_FIELD_AT(JoinRequest, JOIN_RESERVE, 77);

// The member list clients learn, the same record on both sides of the client link.
using ListedMember = link::ListedMember;
using MemberList = link::MemberList;
static_assert(link::kListedMembers == kMembers);

// One member's address in the status record.
struct StatusMember {
  char STM_IP[15];
  char STM_PORT[5];
};
QV_RECORD_SIZE(StatusMember, 20);

// SERVER-STATUS-RECORD, 414 bytes, the answer to "00000005".
struct ServerStatusRecord {
  std::int32_t STA_MAXIMUM;
  std::int16_t STA_IN_USE;       // client connections plus one plus job status links
  std::int16_t STA_CLIENTS;      // client connections minus one
  std::int16_t STA_STATUS_LINKS;
  std::int16_t STA_JOBS;
  std::int16_t STA_RESERVE;
  char STA_IDENTITY[5];
  char STA_ZEROS[70];
  char STA_VERSION_MAJOR[2];
  char STA_VERSION_MINOR;
  char STA_HOST[25];
  char STA_WINDOWS[20];
  std::int32_t STA_JOBS_STARTED;
  std::int32_t STA_LAST_HOUR;
  std::int32_t STA_PEAK_LINKS;
  char STA_LINK_DATE[8];
  char STA_LINK_TIME[6];
  StatusMember STA_MEMBERS[kMembers];
  char STA_TITLE[50];
  char STA_RESERVED;
};
QV_RECORD_SIZE(ServerStatusRecord, 414);
QV_FIELD_AT(ServerStatusRecord, STA_IDENTITY, 14);
QV_FIELD_AT(ServerStatusRecord, STA_VERSION_MAJOR, 89);
QV_FIELD_AT(ServerStatusRecord, STA_HOST, 92);
QV_FIELD_AT(ServerStatusRecord, STA_WINDOWS, 117);
QV_FIELD_AT(ServerStatusRecord, STA_JOBS_STARTED, 137);
QV_FIELD_AT(ServerStatusRecord, STA_LINK_DATE, 149);
QV_FIELD_AT(ServerStatusRecord, STA_MEMBERS, 163);
QV_FIELD_AT(ServerStatusRecord, STA_TITLE, 363);

#pragma pack(pop)

}  // namespace qv::server
