// CONTROL-RECORD with its FONT-ENTRY, and the records that hold the controls of a panel: the
// control table, the definition area of their type-specific blocks and the heap of their list data.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "editor/model/panel_records.h"

namespace qv::model {

#pragma pack(push, 1)

// The font of one control: a LOGFONT-like description and the handle the editor made for it.
struct FontEntry {
  std::int16_t FNT_HEIGHT;
  std::int16_t FNT_WIDTH;
  std::int16_t FNT_ESCAPEMENT;
  std::int16_t FNT_ORIENTATION;
  std::int16_t FNT_WEIGHT;
  std::uint8_t FNT_BIT_SWITCHES;  // 0x80 italic, 0x40 underline, 0x20 strike-out
  std::uint8_t FNT_CHARSET;
  std::uint8_t FNT_OUTPRECISION;
  std::uint8_t FNT_CLIPPRECISION;
  std::uint8_t FNT_QUALITY;
  std::uint8_t FNT_PITCHANDFAMILY;
  char FNT_FACENAME[32];
  std::int32_t FNT_HFONT;  // 0 = none created
};
QV_RECORD_SIZE(FontEntry, 52);
QV_FIELD_AT(FontEntry, FNT_BIT_SWITCHES, 10);
QV_FIELD_AT(FontEntry, FNT_FACENAME, 16);
QV_FIELD_AT(FontEntry, FNT_HFONT, 48);

constexpr int kFontDescriptionLength = 48;

// 48 zero bytes: the control has no font of its own.
bool hasOwnFont(const FontEntry& font);

struct UndoPosition {
  std::int32_t X;
  std::int32_t Y;
  std::int32_t CX;
  std::int32_t CY;
};
QV_RECORD_SIZE(UndoPosition, 16);

struct ControlRecord {
  // The control's entry of the panel-2 definition image.
  std::uint16_t P2_C_CONTROL_TYPE;  // 1 to 23
  std::uint16_t P2_C_PSPAGEID;      // property-sheet page, 0 none
  std::uint32_t P2_C_CTRL_OFFSET;   // bytes of the definition area in front of the block
  std::uint32_t P2_C_DATA_POINTER;  // 1-based position in panel-4, 0 none
  std::uint16_t P2_C_DATA_LENGTH;
  std::uint16_t P2_C_ATTRIB_NUMB;   // field number, also its class-'4' string
  std::uint16_t P2_C_MENU_ELEMENT;  // its own menu element, 0 none
  std::uint32_t P2_C_X;
  std::uint32_t P2_C_Y;
  std::int32_t P2_C_CXDLGUNITS;
  std::int32_t P2_C_CYDLGUNITS;
  std::int32_t P2_C_STYLE;
  std::int32_t P2_C_STYLEEX;
  char P2_C_SUBCLASS_WNDPROC[4];
  std::uint8_t P2_C_COLOR_DATA[2];  // first and second colour number
  std::uint8_t P2_C_FONT_NUMBER;
  char P2_C_FLD_PROC_OP[2];
  char P2_C_DATA_TYPE;
  std::uint8_t P2_C_MASK_NUMB;
  // The editor's own part.
  std::int16_t CTL_ORDER_KEY;  // reading order; a new control starts with its number
  char CTL_DATA_NAME[30];
  char CTL_PICTURE[18];
  char CTL_VALUE[160];
  char CTL_SELECTED;  // 'Y' selected, 'T' transient mark, X'00' otherwise
  std::int32_t CTL_DESIGN_WINDOW;
  std::int16_t CTL_DESIGN_NUMBER;
  std::int16_t CTL_GROUP_NUMBER;
  char CTL_SUBCLASS_CODE[4];
  char RESERVED[4];
  char CTL_EDIT_TYPE_OPTION;  // option byte of the edit-type property dialogs
  char CTL_EDIT_OPTIONS[38];  // with P2_C_DATA_TYPE the field's FIELD-DESCRIPTION
  FontEntry FONT_ENTRY;
  ColorSlot FIRST_COLOR;
  ColorSlot SECOND_COLOR;
  UndoPosition CTL_UNDO_POSITION;
  std::int16_t CTL_HELP_NUMBER;  // help texts in the help-text file, 0 none
};
QV_RECORD_SIZE(ControlRecord, 403);
QV_FIELD_AT(ControlRecord, P2_C_CTRL_OFFSET, 4);
QV_FIELD_AT(ControlRecord, P2_C_DATA_POINTER, 8);
QV_FIELD_AT(ControlRecord, P2_C_ATTRIB_NUMB, 14);
QV_FIELD_AT(ControlRecord, P2_C_MENU_ELEMENT, 16);
QV_FIELD_AT(ControlRecord, P2_C_X, 18);
QV_FIELD_AT(ControlRecord, P2_C_CXDLGUNITS, 26);
QV_FIELD_AT(ControlRecord, P2_C_STYLE, 34);
QV_FIELD_AT(ControlRecord, P2_C_SUBCLASS_WNDPROC, 42);
QV_FIELD_AT(ControlRecord, P2_C_COLOR_DATA, 46);
QV_FIELD_AT(ControlRecord, P2_C_FLD_PROC_OP, 49);
QV_FIELD_AT(ControlRecord, P2_C_MASK_NUMB, 52);
QV_FIELD_AT(ControlRecord, CTL_ORDER_KEY, 53);
QV_FIELD_AT(ControlRecord, CTL_DATA_NAME, 55);
QV_FIELD_AT(ControlRecord, CTL_PICTURE, 85);
QV_FIELD_AT(ControlRecord, CTL_VALUE, 103);
QV_FIELD_AT(ControlRecord, CTL_SELECTED, 263);
QV_FIELD_AT(ControlRecord, CTL_DESIGN_WINDOW, 264);
QV_FIELD_AT(ControlRecord, CTL_DESIGN_NUMBER, 268);
QV_FIELD_AT(ControlRecord, CTL_GROUP_NUMBER, 270);
QV_FIELD_AT(ControlRecord, CTL_SUBCLASS_CODE, 272);
QV_FIELD_AT(ControlRecord, CTL_EDIT_OPTIONS, 281);
QV_FIELD_AT(ControlRecord, FONT_ENTRY, 319);
QV_FIELD_AT(ControlRecord, FIRST_COLOR, 371);
QV_FIELD_AT(ControlRecord, SECOND_COLOR, 378);
QV_FIELD_AT(ControlRecord, CTL_UNDO_POSITION, 385);
QV_FIELD_AT(ControlRecord, CTL_HELP_NUMBER, 401);

// The designer's marks where the image keeps the control's procedure: the lock byte ('Y' locked,
// 'A' an array's source, 'R' a replicate), the bind group (0 none) and the array (0 none).
inline char& lockOf(ControlRecord& c) { return c.CTL_SUBCLASS_CODE[0]; }
inline bool isLocked(const ControlRecord& c) { return c.CTL_SUBCLASS_CODE[0] == 'Y'; }
inline std::uint8_t& bindGroupOf(ControlRecord& c) { return reinterpret_cast<std::uint8_t&>(c.CTL_SUBCLASS_CODE[1]); }
inline std::uint8_t bindGroupOf(const ControlRecord& c) { return static_cast<std::uint8_t>(c.CTL_SUBCLASS_CODE[1]); }
inline std::uint8_t& arrayOf(ControlRecord& c) { return reinterpret_cast<std::uint8_t&>(c.CTL_SUBCLASS_CODE[2]); }
inline std::uint8_t arrayOf(const ControlRecord& c) { return static_cast<std::uint8_t>(c.CTL_SUBCLASS_CODE[2]); }

// The part of a control record that the definition image carries.
constexpr int kImageControlEntryLength = 53;

constexpr int kControlLimit = 2000;
constexpr int kDefinitionAreaSize = 32767;
constexpr int kControlHeapSize = 131068;

struct ControlTable {
  ControlRecord CONTROLS[kControlLimit];  // control n at CONTROLS[n - 1]
};
QV_RECORD_SIZE(ControlTable, 806000);

struct ControlDefinitionArea {
  std::uint8_t BYTES[kDefinitionAreaSize];  // a block starts at BYTES[P2_C_CTRL_OFFSET]
};
QV_RECORD_SIZE(ControlDefinitionArea, 32767);

struct ControlHeap {
  std::uint8_t BYTES[kControlHeapSize];  // a list-data segment starts at BYTES[LIST_OFFSET]
};
QV_RECORD_SIZE(ControlHeap, 131068);

#pragma pack(pop)

// Whether n names a control in use.
inline bool isControl(const PanelHeaderRecord& h, int n) {
  return n >= 1 && n <= h.P2_CONTROL_COUNT && n <= kControlLimit;
}

inline ControlRecord& control(ControlTable& t, int n) {
  return t.CONTROLS[n - 1];
}
inline const ControlRecord& control(const ControlTable& t, int n) {
  return t.CONTROLS[n - 1];
}

}  // namespace qv::model
