// The records of the text extent and the heap diagnostic: what QK_GETSTRINGEXTENT measures, and
// the snapshot of busy heap blocks that QK_HEAPWALKER keeps between its calls.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

struct TextExtentRecord {
  std::int32_t TEXT_WIDTH;    // horizontal dialog units
  std::int32_t TEXT_HEIGHT;   // vertical dialog units
  std::int32_t AVERAGE_CHAR_WIDTH;  // tmAveCharWidth of the font
  std::int32_t CHAR_HEIGHT;   // tmHeight of the font
};
QV_RECORD_SIZE(TextExtentRecord, 16);

struct HeapBlock {
  std::uint32_t ADDRESS;
  std::int32_t SIZE;
};

struct HeapRecord {
  char MODE;                  // X'00' take a snapshot, 'D' compare with it
  char RESERVED[2];
  std::int16_t LISTED_COUNT;
  std::int32_t SNAPSHOT_TOTAL;
  HeapBlock LISTED[1000];
};
QV_RECORD_SIZE(HeapRecord, 8009);
QV_FIELD_AT(HeapRecord, LISTED_COUNT, 3);
QV_FIELD_AT(HeapRecord, LISTED, 9);

#pragma pack(pop)

}  // namespace qv
