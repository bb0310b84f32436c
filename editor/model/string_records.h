// STRING-KEY, STRING-POINTER-TABLE and STRING-TEXT-POOL: the multi-language strings of a panel,
// addressed by language, class and number; cells say where each text lies in the pool.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::model {

#pragma pack(push, 1)

struct StringKey {
  std::uint16_t LANGUAGE;  // 1 to 10; 0 or above the panel's count = the editor's current language
  char CLASS;              // '1' to '8'
  std::uint16_t NUMBER;    // within the class, from 1
  std::uint16_t CELL;      // out: the string's cell in the pointer table
};
QV_RECORD_SIZE(StringKey, 7);
QV_FIELD_AT(StringKey, CLASS, 2);
QV_FIELD_AT(StringKey, NUMBER, 3);
QV_FIELD_AT(StringKey, CELL, 5);

struct StringCell {
  std::int32_t OFFSET;  // first byte in the pool, 1-based; 0 = never held a text
  std::int16_t LENGTH;  // 0 = empty string
};
QV_RECORD_SIZE(StringCell, 6);

constexpr int kStringCellLimit = 5000;
constexpr int kStringPoolSize = 32767;
constexpr int kStringNumberLimit = 9999;

struct StringPointerTable {
  StringCell CELLS[kStringCellLimit];  // cell c at CELLS[c - 1]
};
QV_RECORD_SIZE(StringPointerTable, 30000);

struct StringTextPool {
  char TEXT[kStringPoolSize];  // pool position p at TEXT[p - 1]
};
QV_RECORD_SIZE(StringTextPool, 32767);

#pragma pack(pop)

// String classes, in the order of their cells within a language.
constexpr char kClassTitle = '1';
constexpr char kClassMenuText = '2';
constexpr char kClassLabel = '3';
constexpr char kClassFieldHelp = '4';
constexpr char kClassPageTitle = '5';
constexpr char kClassExtra = '6';
constexpr char kClassTooltip = '7';
constexpr char kClassStatusBar = '8';

inline StringKey stringKey(char cls, int number, int language = 0) {
  return StringKey{static_cast<std::uint16_t>(language), cls, static_cast<std::uint16_t>(number), 0};
}

}  // namespace qv::model
