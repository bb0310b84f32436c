// The request item of QV_GETSTRING: which display text of a panel, in which language; and the
// string kinds, each with its table of pointers in the definition image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// The first item of QV_GETSTRING.
struct StringRequest {
  std::int16_t LANGUAGE;      // 0-based
  std::int16_t STRING_KIND;   // StringKind
  std::int16_t STRING_INDEX;  // 1-based within the kind; the title kind always uses its one entry
};
QV_RECORD_SIZE(StringRequest, 6);

#pragma pack(pop)

namespace StringKind {
constexpr std::int16_t kTitle = 1;
constexpr std::int16_t kMenu = 2;
constexpr std::int16_t kControlLabel = 3;
constexpr std::int16_t kFieldHelp = 4;
constexpr std::int16_t kPageTitle = 5;
constexpr std::int16_t kExtraString = 6;
constexpr std::int16_t kToolTip = 7;
constexpr std::int16_t kStatusBar = 8;
}  // namespace StringKind

constexpr std::size_t kStringBufferLength = 32000;

}  // namespace qv
