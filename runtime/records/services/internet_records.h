// The parameter records of the mail and web services: one plain-text mail by SMTP (MAIL-RECORD)
// and one HTTP/1.1 GET whose raw reply lands in buffer B (HTTP-RECORD).
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

#pragma pack(push, 1)

// All fields are input, texts blank-padded. Callers of older layouts pass only the first 21254
// bytes (up to the body) or 21355 (up to the password).
struct MailRecord {
  char SENDER_NAME[50];
  char SENDER_ADDRESS[250];
  char SERVER[250];
  char PORT[4];               // four digits, 0025 for port 25
  char RECIPIENT_NAME[250];
  char RECIPIENT_ADDRESS[250];
  char SUBJECT[200];
  char BODY[20000];           // lines separated by CR LF
  char LOGIN;                 // 'Y': log in to the server
  char USER_NAME[50];
  char PASSWORD[50];
  char LAYOUT_STAMP[11];      // "V201305.300" enables the read-receipt address
  char RECEIPT_ADDRESS[100];
  char UNUSED[200];
};
QV_RECORD_SIZE(MailRecord, 21666);
QV_FIELD_AT(MailRecord, PORT, 550);
QV_FIELD_AT(MailRecord, BODY, 1254);
QV_FIELD_AT(MailRecord, LOGIN, 21254);
QV_FIELD_AT(MailRecord, LAYOUT_STAMP, 21355);
QV_FIELD_AT(MailRecord, RECEIPT_ADDRESS, 21366);

struct HttpRecord {
  char HOST[50];
  char AGENT_VERSION[20];
  std::int32_t ROOM;          // in: room for the reply in buffer B; out: bytes received
  char PORT[4];               // four digits, or a binary port in the first two bytes
  char PATH[1000];
};
QV_RECORD_SIZE(HttpRecord, 1078);
QV_FIELD_AT(HttpRecord, ROOM, 70);
QV_FIELD_AT(HttpRecord, PORT, 74);
QV_FIELD_AT(HttpRecord, PATH, 78);

#pragma pack(pop)

// The lengths by which the mail service tells the three layouts apart.
constexpr std::int32_t kMailLayoutFull = sizeof(MailRecord);
constexpr std::int32_t kMailLayoutWithLogin = 21355;
constexpr std::int32_t kMailLayoutBodyOnly = 21254;

}  // namespace qv::services
