// The session record kinds as constants, made from session_record_list.inc, and the layouts of the
// two payloads of lengths: "P0" before a panel call and "W0" (WINAPI-LENGTHS) before a services call.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

namespace kind {
#define QV_SESSION_RECORD(constant, text, carries) inline constexpr char constant[3] = text;
#include "runtime/records/session_record_list.inc"
#undef QV_SESSION_RECORD
}  // namespace kind

// The two characters of a kind.
inline constexpr std::int32_t kKindLength = 2;

#pragma pack(push, 1)

// The payload of "P0": the big-endian lengths of the areas that follow as "P1", "P2", "P3", "P4".
struct PanelCallLengths {
  std::uint8_t P1_LENGTH[4];
  std::uint8_t P2_LENGTH[4];  // the definition's bytes that travel
  std::uint8_t P3_LENGTH[4];
  std::uint8_t P4_LENGTH[4];
};
QV_RECORD_SIZE(PanelCallLengths, 16);

// The payload of "W0", WINAPI-LENGTHS: the big-endian lengths of "WP" (the record's 265) and of
// "WA" to "WF", the bytes of buffers A to F that travel.
struct WinapiLengths {
  std::uint8_t RECORD_LENGTH[4];
  std::uint8_t BUFFER_LENGTH[6][4];
};
QV_RECORD_SIZE(WinapiLengths, 28);

#pragma pack(pop)

}  // namespace qv
