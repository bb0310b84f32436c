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

// The kinds of display text. The request item carries the kind as the number an application
// gives; inside the runtime a kind is always one of these, never a bare number.
enum class StringKind : std::int16_t {
  kTitle = 1,
  kMenu = 2,
  kControlLabel = 3,
  kFieldHelp = 4,
  kPageTitle = 5,
  kExtraString = 6,
  kToolTip = 7,
  kStatusBar = 8,
};

// Whether a request's STRING-KIND names one of the kinds.
constexpr bool isStringKind(std::int16_t number) {
  return number >= static_cast<std::int16_t>(StringKind::kTitle) &&
         number <= static_cast<std::int16_t>(StringKind::kStatusBar);
}

// The request for string `index` of a kind in a language.
constexpr StringRequest stringRequest(std::int16_t language, StringKind kind, std::int16_t index) {
  return {language, static_cast<std::int16_t>(kind), index};
}

constexpr std::size_t kStringBufferLength = 32000;

}  // namespace qv
