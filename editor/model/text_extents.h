// QVE-STRING-EXTENTS: the extent of a text drawn in a control's font, in the dialog units of the
// editor's reference font (the default GUI font), measured in a window's device context.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::model {

#pragma pack(push, 1)
struct TextExtents {
  std::int32_t WIDTH;               // horizontal dialog units
  std::int32_t HEIGHT;              // vertical dialog units
  std::int32_t AVERAGE_CHAR_WIDTH;  // of the reference font, pixels
  std::int32_t CHAR_HEIGHT;         // of the reference font, pixels
};
#pragma pack(pop)
QV_RECORD_SIZE(TextExtents, 16);

// The text ends at its first X'00' (at most 32000 bytes); font 0 measures in the reference font.
// When a measurement gives no base size (a device context that measures nothing), the units are 0.
void QVE_STRING_EXTENTS(std::int32_t window, std::int32_t font, const char* text, TextExtents& result);

}  // namespace qv::model
