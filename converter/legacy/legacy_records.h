// The records of the legacy screen manager's panel library, as its unload program writes them:
// 200-byte records, each beginning with a 13-byte key (panel name, record kind, the rest by kind),
// shorter kinds padded with blanks to the 200 bytes, the two binary items little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_layout.h"

namespace qv::legacy {

constexpr std::size_t kRecordLength = 200;
constexpr std::size_t kKeyLength = 13;
constexpr std::size_t kNameLength = 8;
// The text screen the records address.
constexpr int kScreenRows = 50;
constexpr int kScreenColumns = 80;

// The record kinds at +8; the key orders a panel's records by them.
namespace RecordKind {
constexpr char kHeader = ' ';
constexpr char kScreenRow = '$';
constexpr char kField = '&';
constexpr char kValueList = 'V';
}  // namespace RecordKind

#pragma pack(push, 1)

// LEGACY-HEADER: one per panel, the rest of its key blank.
struct LegacyHeader {
  char PANEL_NAME[8];     // upper case, blank-padded
  char RECORD_KIND;       // ' '
  char KEY_REST[4];       // blank
  char TITLE[30];
  char FILLER_1[4];
  char BACKGROUND;        // one digit
  char FOREGROUND[2];     // two digits
  char FILLER_2[13];
  char POPUP;             // 'Y' a pop-up window
  char FILLER_3[9];
  char ENTRY_ROUTINE[8];  // "PRE exit"
  char EXIT_ROUTINE[8];   // "POST exit"
  char KEY_LINE[80];      // the function keys' labels as the screen shows them
  char FILLER_4[27];
  char CODE_CHARACTER;    // an initial value may begin with it
  char FILLER_5[2];
  std::uint8_t FLAGS;     // eight flags, the most significant first; kSpecialPanel
};
QV_RECORD_SIZE(LegacyHeader, 200);
QV_FIELD_AT(LegacyHeader, TITLE, 13);
QV_FIELD_AT(LegacyHeader, BACKGROUND, 47);
QV_FIELD_AT(LegacyHeader, POPUP, 63);
QV_FIELD_AT(LegacyHeader, ENTRY_ROUTINE, 73);
QV_FIELD_AT(LegacyHeader, KEY_LINE, 89);
QV_FIELD_AT(LegacyHeader, CODE_CHARACTER, 196);
QV_FIELD_AT(LegacyHeader, FLAGS, 199);

// Flag 4 of the header: a special panel, whose fields programs never address by the generic
// prefix PANEL; clear, a plain panel.
constexpr std::uint8_t kSpecialPanel = 0x10;

// LEGACY-SCREEN-ROW: a text row ('T', code page 437) or a colour row ('C', one attribute a
// position: background in the high four bits, foreground in the low four).
struct LegacyScreenRow {
  char PANEL_NAME[8];
  char RECORD_KIND;  // '$'
  char SUB_KIND;     // 'T' or 'C'
  char ROW_ORDER[3];
  char POSITIONS[80];
};
QV_RECORD_SIZE(LegacyScreenRow, 93);

// LEGACY-FIELD: one input or output field; its key rest is its place, so fields come in row and
// column order.
struct LegacyField {
  char PANEL_NAME[8];
  char RECORD_KIND;  // '&'
  char ROW[2];       // two digits, 1-based
  char COLUMN[2];
  char LENGTH[2];    // in characters
  char BACKGROUND;
  char FOREGROUND[2];
  std::uint8_t FLAGS_A;
  std::uint8_t FLAGS_B;  // kHotField with FLAGS_A's kHotFieldA
  char TYPE;             // the field type letter
  char DATA_NAME[30];
  char MASK_NUMBER[3];
  std::uint16_t SORT_KEY;      // little-endian
  std::int16_t FIELD_NUMBER;   // little-endian; 0 or less: counted by the panel
  std::uint8_t FLAGS_C;
  char PICTURE[18];
  char INITIAL_VALUE[82];
};
QV_RECORD_SIZE(LegacyField, 159);
QV_FIELD_AT(LegacyField, ROW, 9);
QV_FIELD_AT(LegacyField, LENGTH, 13);
QV_FIELD_AT(LegacyField, FLAGS_A, 18);
QV_FIELD_AT(LegacyField, FLAGS_B, 19);
QV_FIELD_AT(LegacyField, DATA_NAME, 21);
QV_FIELD_AT(LegacyField, SORT_KEY, 54);
QV_FIELD_AT(LegacyField, FIELD_NUMBER, 56);
QV_FIELD_AT(LegacyField, PICTURE, 59);
QV_FIELD_AT(LegacyField, INITIAL_VALUE, 77);

// Either bit marks a field that returns to the program when it is left.
constexpr std::uint8_t kHotFieldA = 0x01;
constexpr std::uint8_t kHotFieldB = 0x40;

// LEGACY-VALUE-LIST: the values a field takes, at the field's own row and column.
struct LegacyValueList {
  char PANEL_NAME[8];
  char RECORD_KIND;  // 'V'
  char ROW[2];
  char COLUMN[2];
  char FILLER;
  char SEPARATOR;
  char RANGE;
  char VALUES[70];
};
QV_RECORD_SIZE(LegacyValueList, 86);

#pragma pack(pop)

}  // namespace qv::legacy
