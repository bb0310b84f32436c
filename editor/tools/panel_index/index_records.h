// The records of the panel index: INDEX-WORK-RECORD, one panel as its copybook's header lines
// describe it and as the index work file keeps it, and INDEX-ROW, one row of the list as the
// index hands it to the list view.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::index {

#pragma pack(push, 1)
struct IndexWorkRecord {
  char PANEL_NAME[8];   // after "Panel Name: "
  char FILE_NAME[13];   // the name the listing gave
  char UPDATED[11];     // after "    Generated: ", as 05/JAN/2026
  char USER_NAME[30];   // after "Edited by.: "
  char WORKSTATION[15]; // after "Machine..: "
  char TITLE[61];       // after "*:> "
  char MEMORY[7];       // digits, after "Memory...: "
  char FIELDS[4];       // digits, after "Fields...: "
  char PANEL_TYPE[14];  // after "PanelType: "
};

struct IndexRow {
  std::int32_t POSITION;  // the row's place on the scale 0 to 100,000,000
  char ROW_NUMBER[9];
  char PANEL_NAME[8];
  char TITLE[80];         // the title and 19 blanks
  char PANEL_TYPE[15];    // the type and a blank
  char UPDATED[11];
  char MEMORY[7];
  char WORKSTATION[15];
  char USER_NAME[30];
  char FIELDS[4];
};
#pragma pack(pop)
QV_RECORD_SIZE(IndexWorkRecord, 163);
QV_FIELD_AT(IndexWorkRecord, FILE_NAME, 8);
QV_FIELD_AT(IndexWorkRecord, UPDATED, 21);
QV_FIELD_AT(IndexWorkRecord, USER_NAME, 32);
QV_FIELD_AT(IndexWorkRecord, WORKSTATION, 62);
QV_FIELD_AT(IndexWorkRecord, TITLE, 77);
QV_FIELD_AT(IndexWorkRecord, MEMORY, 138);
QV_FIELD_AT(IndexWorkRecord, FIELDS, 145);
QV_FIELD_AT(IndexWorkRecord, PANEL_TYPE, 149);
// The row's bytes a slot receives; the slot itself is 189 bytes, of which the last 6 are not used.
QV_RECORD_SIZE(IndexRow, 183);
QV_FIELD_AT(IndexRow, PANEL_NAME, 13);
QV_FIELD_AT(IndexRow, PANEL_TYPE, 101);
QV_FIELD_AT(IndexRow, UPDATED, 116);
QV_FIELD_AT(IndexRow, MEMORY, 127);
QV_FIELD_AT(IndexRow, WORKSTATION, 134);
QV_FIELD_AT(IndexRow, USER_NAME, 149);
QV_FIELD_AT(IndexRow, FIELDS, 179);

// An INDEX-WORK-RECORD with its initial values: blanks, and zeros in the two numbers.
IndexWorkRecord emptyWorkRecord();

// The list's sort columns, 1 to 8, in the order of the list view's columns.
enum class SortColumn : char {
  kPanelName = '1',
  kTitle = '2',
  kPanelType = '3',
  kUpdated = '4',
  kMemory = '5',
  kWorkstation = '6',
  kUserName = '7',
  kFields = '8',
};
constexpr char kAscending = 'A';
constexpr char kDescending = 'D';

constexpr std::size_t kSortKeyLength = 80;

}  // namespace qv::index
