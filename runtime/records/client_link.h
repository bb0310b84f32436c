// The records of the client link, as the server and the network client send them raw to each
// other: CLIENT-REQUEST and its session-key form, the request buffer of the keyed form,
// KEY-ANSWER, LOGIN-REPLY with its menu entries, and MENU-TOKEN. Numbers in the tokens are
// big-endian, the length words little-endian.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::link {

#pragma pack(push, 1)

// CLIENT-REQUEST, 92 bytes: a request code or a MENU-TOKEN, then what the code needs.
struct ClientRequest {
  char REQ_CODE[8];            // "00000000" login ... "00000007"; any other value a MENU-TOKEN
  char REQ_DATA[40];           // launch: the entry's command tail; logout: the login sequence
  char REQ_CLIENT_VERSION[5];  // 9(5) at login; a launch: "D" or "9" in the first byte
  char REQ_RESERVED[9];
  char REQ_USER_ID[20];
  char REQ_PASSWORD[10];
};
QV_RECORD_SIZE(ClientRequest, 92);
QV_FIELD_AT(ClientRequest, REQ_DATA, 8);
QV_FIELD_AT(ClientRequest, REQ_CLIENT_VERSION, 48);
QV_FIELD_AT(ClientRequest, REQ_USER_ID, 62);
QV_FIELD_AT(ClientRequest, REQ_PASSWORD, 82);

// "00000003", 252 bytes: the code and the session key block as QV_CRYPT 1002 made it (a 4-byte
// total length, a 4-byte key-blob length, the wrapped key, the encrypted IV base).
inline constexpr std::int32_t kSessionKeyBlockSize = 244;
struct SessionKeyRequest {
  char REQ_CODE[8];
  std::uint8_t REQ_KEY_BLOCK[kSessionKeyBlockSize];
};
QV_RECORD_SIZE(SessionKeyRequest, 252);

// An encrypted request: a 4-byte length L and L bytes of cipher text, padded to 256 bytes. The
// plain request lies in the data part of the same buffer.
inline constexpr std::int32_t kRequestData = 252;
struct RequestBuffer {
  std::int32_t REQ_LENGTH;
  std::uint8_t REQ_BYTES[kRequestData];
};
QV_RECORD_SIZE(RequestBuffer, 256);

// KEY-ANSWER: "9900", the length L of the server's public key blob, the blob; 8 + L bytes go out.
inline constexpr std::int32_t kKeyAreaSize = 500;
struct KeyAnswer {
  char KEY_MARK[4];  // "9900"
  std::int32_t KEY_LENGTH;
  std::uint8_t KEY_BLOB[kKeyAreaSize];
};
QV_RECORD_SIZE(KeyAnswer, 508);

// MENU-TOKEN: the login's sequence number (big-endian) and the application's item number 9(4).
struct MenuToken {
  std::uint8_t TOKEN_SEQUENCE[4];
  char TOKEN_ITEM[4];
};
QV_RECORD_SIZE(MenuToken, 8);

// One entry of the reply's menu: its token (zeros: shown greyed), command tail and run limit.
struct MenuEntry {
  MenuToken ENTRY_TOKEN;
  char ENTRY_TAIL[40];
  char ENTRY_RUN_LIMIT[3];  // 9(3), "999" unlimited
};
QV_RECORD_SIZE(MenuEntry, 51);

inline constexpr int kMenuEntries = 30;

// LOGIN-REPLY, 3170 bytes: the status, the server's description, where the client stands, the load
// and the menu. Texts are space-padded, 9(n) ASCII digits; the menu part is binary zeros after the
// last entry.
struct LoginReply {
  char REPLY_STATUS[4];           // "0000" accepted, else "0" and the reason code
  char REPLY_MIN_VERSION[5];
  char REPLY_TITLE[50];
  char REPLY_DESCRIPTION[50];
  char REPLY_CONTACT[120];
  char REPLY_ADDRESS[15];         // the address for the client to use
  char REPLY_PORT[5];             // "0" and the four-digit port
  char REPLY_FILLER_1[86];
  char REPLY_CONNECTIONS;         // connections per client, one digit
  char REPLY_FILLER_2[4];
  char REPLY_IDLE_TIME;           // at the menu, in units of 10 minutes
  char REPLY_USER_NAME[64];       // first name, a space, last name; spaces when not registered
  char REPLY_RESERVED[6];
  char REPLY_WRAPPED;             // "Y" in a redirect that wrapped round the farm
  char REPLY_CLIENT_ADDRESS[15];  // the client's address as the server sees it
  char REPLY_CLIENTS[4];          // 9(4) client connections
  char REPLY_JOBS[4];             // 9(4) jobs on their status links
  char REPLY_IDENTITY[5];         // 9(5) this server's identity in a farm
  char REPLY_NAMES[kMenuEntries][40];
  MenuEntry REPLY_ENTRIES[kMenuEntries];
};
QV_RECORD_SIZE(LoginReply, 3170);
QV_FIELD_AT(LoginReply, REPLY_MIN_VERSION, 4);
QV_FIELD_AT(LoginReply, REPLY_TITLE, 9);
QV_FIELD_AT(LoginReply, REPLY_DESCRIPTION, 59);
QV_FIELD_AT(LoginReply, REPLY_CONTACT, 109);
QV_FIELD_AT(LoginReply, REPLY_ADDRESS, 229);
QV_FIELD_AT(LoginReply, REPLY_PORT, 244);
QV_FIELD_AT(LoginReply, REPLY_CONNECTIONS, 335);
QV_FIELD_AT(LoginReply, REPLY_IDLE_TIME, 340);
QV_FIELD_AT(LoginReply, REPLY_USER_NAME, 341);
QV_FIELD_AT(LoginReply, REPLY_WRAPPED, 411);
QV_FIELD_AT(LoginReply, REPLY_CLIENT_ADDRESS, 412);
QV_FIELD_AT(LoginReply, REPLY_CLIENTS, 427);
QV_FIELD_AT(LoginReply, REPLY_JOBS, 431);
QV_FIELD_AT(LoginReply, REPLY_IDENTITY, 435);
QV_FIELD_AT(LoginReply, REPLY_NAMES, 440);
QV_FIELD_AT(LoginReply, REPLY_ENTRIES, 1640);

#pragma pack(pop)

// The request codes of the client link, one table for the dispatch and its tests.
// One active member of a server farm as clients learn it.
struct ListedMember {
  char LIST_IP[15];             // groups of three digits, leading zeros kept
  char LIST_PORT[5];            // "0" and the public port
  char LIST_IDENTITY[5];
};
QV_RECORD_SIZE(ListedMember, 25);

inline constexpr int kListedMembers = 10;

// FARM-MEMBER-LIST, 407 bytes: the answer to "00000006", and at +440 of a redirecting login reply.
struct MemberList {
  ListedMember LIST_MEMBERS[kListedMembers];
  char LIST_REMEMBER;           // "Y" clients may remember all members
  char LIST_SENDER[5];          // the sender's SERVER-IDENTITY
  char LIST_RESERVED[151];
};
QV_RECORD_SIZE(MemberList, 407);
QV_FIELD_AT(MemberList, LIST_REMEMBER, 250);

namespace RequestCode {
inline constexpr char kLogin[] = "00000000";
inline constexpr char kLogout[] = "00000001";
inline constexpr char kRedirectedLogin[] = "00000002";
inline constexpr char kSessionKey[] = "00000003";
inline constexpr char kPublicKey[] = "00000004";
inline constexpr char kServerStatus[] = "00000005";
inline constexpr char kFarmMembers[] = "00000006";
inline constexpr char kFarmJoin[] = "00000007";
}  // namespace RequestCode

// The sizes in which requests arrive: a plain request, the plain session key, an encrypted request.
inline constexpr std::int32_t kPlainRequestSize = sizeof(ClientRequest);
inline constexpr std::int32_t kSessionKeyRequestSize = sizeof(SessionKeyRequest);
inline constexpr std::int32_t kKeyedRequestSize = sizeof(RequestBuffer);

}  // namespace qv::link
