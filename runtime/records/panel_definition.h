// The panel definition image (the panel-2 area): its 306-byte header and the records of its body
// tables, as the editor's generator writes them and every layer of the runtime reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/record_layout.h"
#include "runtime/records/panel_offsets.h"

namespace qv {

#pragma pack(push, 1)

// The header.
struct PanelDefinitionHeader {
  // 2-HEADER
  std::int16_t P2_STRUCTURE_TYPE;  // -9 current, -8 same layout; -7 and a non-negative word are older
  std::uint32_t P2_LENGTH;         // unpacked length, header included
  std::uint32_t P2_PACKED_LENGTH;  // packed length with the copied header; 0 in an unpacked image
  std::int16_t P2_TYPE;            // panel type, see PanelType
  std::uint32_t P1_LENGTH;
  std::uint32_t P3_LENGTH;
  std::uint32_t P4_LENGTH;
  // 2-OFFSET-TABLE
  Panel1Offsets PANEL_1_OFFSETS;
  Panel2Offsets PANEL_2_OFFSETS;
  // Single items
  std::uint16_t P2_VERSION;  // shown after " V" in the runtime's boxes
  std::int16_t P2_PRIVATE_STYLES;
  std::int32_t P2_LONGEST_STRING;
  std::uint16_t P2_LANGUAGE_COUNT;
  std::uint16_t P2_PAGE_COUNT;
  std::int16_t P2_CONTROL_COUNT;
  std::int16_t P2_FIELD_COUNT;
  std::int16_t P2_MASK_COUNT;
  std::int16_t P2_MENU_ITEM_COUNT;
  std::int16_t P2_PAINT_COUNT;
  std::int32_t P2_EXTRA_STRING_COUNT;
  std::int32_t P2_PER_LANG_SPT_COUNT;
  std::int32_t P2_STRING_COUNT;  // P2_LANGUAGE_COUNT x P2_PER_LANG_SPT_COUNT
  // 2-WINDOW-STYLE
  std::uint32_t P2_STYLE_EX;
  std::uint32_t P2_STYLE;
  std::int32_t P2_MAX_WIDTH;
  std::int32_t P2_MAX_HEIGHT;
  // 2-SWITCHES
  char P2_CUST_TABBING;
  char P2_MODAL_SWITCH;
  char P2_ACCELERATORS_SW;
  std::int16_t P2_MSGBOX_EXTRA_STRNG;  // extra string that captions the panel's message boxes
  char RESERVED[4];
  std::uint8_t P2_BASE_COLOR;
  std::int16_t P2_EDIT_PIXLS_WIDTH;
  std::int16_t P2_EDIT_PIXLS_HEIGHT;
  char P2_SPARE_SWITCHES[4];
  std::int16_t P2_FONT_COUNT;
  std::int16_t P2_TOOL_TIP_COUNT;
  std::int16_t P2_STATUSBAR_CELLS;
  std::int16_t P2_FIRST_MAIN_MENU_CELL;
  std::int16_t P2_24BIT_COLOR_COUNT;
  // 2-SPARE-COUNTERS
  std::int16_t P2_SPARE_COUNTER[10];
  char P2_SPARE_FIXED_PART[20];
};
QV_RECORD_SIZE(PanelDefinitionHeader, 306);
QV_FIELD_AT(PanelDefinitionHeader, P2_LENGTH, 2);
QV_FIELD_AT(PanelDefinitionHeader, P2_PACKED_LENGTH, 6);
QV_FIELD_AT(PanelDefinitionHeader, P2_TYPE, 10);
QV_FIELD_AT(PanelDefinitionHeader, P1_LENGTH, 12);
QV_FIELD_AT(PanelDefinitionHeader, P4_LENGTH, 20);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, 24);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_1_OFFSETS.OFFSET_1_STRINGS, 28);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES, 36);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES, 52);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE, 76);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, 80);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_SPT_STATUSBAR, 108);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE, 112);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS, 120);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS, 124);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE, 144);
QV_FIELD_AT(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_SPARE, 148);
QV_FIELD_AT(PanelDefinitionHeader, P2_VERSION, 188);
QV_FIELD_AT(PanelDefinitionHeader, P2_PRIVATE_STYLES, 190);
QV_FIELD_AT(PanelDefinitionHeader, P2_LONGEST_STRING, 192);
QV_FIELD_AT(PanelDefinitionHeader, P2_LANGUAGE_COUNT, 196);
QV_FIELD_AT(PanelDefinitionHeader, P2_CONTROL_COUNT, 200);
QV_FIELD_AT(PanelDefinitionHeader, P2_MASK_COUNT, 204);
QV_FIELD_AT(PanelDefinitionHeader, P2_EXTRA_STRING_COUNT, 210);
QV_FIELD_AT(PanelDefinitionHeader, P2_STRING_COUNT, 218);
QV_FIELD_AT(PanelDefinitionHeader, P2_STYLE_EX, 222);
QV_FIELD_AT(PanelDefinitionHeader, P2_MAX_WIDTH, 230);
QV_FIELD_AT(PanelDefinitionHeader, P2_CUST_TABBING, 238);
QV_FIELD_AT(PanelDefinitionHeader, P2_MSGBOX_EXTRA_STRNG, 241);
QV_FIELD_AT(PanelDefinitionHeader, P2_BASE_COLOR, 247);
QV_FIELD_AT(PanelDefinitionHeader, P2_EDIT_PIXLS_WIDTH, 248);
QV_FIELD_AT(PanelDefinitionHeader, P2_SPARE_SWITCHES, 252);
QV_FIELD_AT(PanelDefinitionHeader, P2_FONT_COUNT, 256);
QV_FIELD_AT(PanelDefinitionHeader, P2_FIRST_MAIN_MENU_CELL, 262);
QV_FIELD_AT(PanelDefinitionHeader, P2_24BIT_COLOR_COUNT, 264);
QV_FIELD_AT(PanelDefinitionHeader, P2_SPARE_COUNTER, 266);
QV_FIELD_AT(PanelDefinitionHeader, P2_SPARE_FIXED_PART, 286);

// Mask pointer table entry k: the stored field mask k starts at image byte MPTR - 1.
struct MaskPointerEntry {
  std::int32_t P2_MPTR;  // 1-based position in the image
  std::int16_t P2_MLNG;  // stored length of the mask
};
QV_RECORD_SIZE(MaskPointerEntry, 6);

// String pointer entry: the text lies in panel-1 at OFFSET-1-STRINGS + STRING_OFFSET - 1.
struct StringPointerEntry {
  std::int32_t STRING_OFFSET;  // 1-based position within the strings part of panel-1
  std::int16_t STRING_LENGTH;  // 0: an empty string
};
QV_RECORD_SIZE(StringPointerEntry, 6);

// Menu element (2-MENU-ELEMENTS), numbered from 1 in table order.
struct MenuElement {
  char P2_ME_TYPE;                 // '0' menu bar, '1' default context menu, '2' control context menu,
                                   // '7' system-menu control, '8' button, '9' blind (accelerator only)
  char P2_ME_LEVEL;                // '1' to '9'
  std::int16_t P2_ME_ID;           // event id; 0 opens a submenu
  std::int16_t P2_ME_ACCELERATOR;  // entry of the accelerator key table; 0 none
  std::uint32_t P2_ME_FLAGS;       // MF_* for AppendMenu; MF_SEPARATOR: a separator follows
  std::int16_t P2_ME_BMP;
  std::int16_t P2_ME_BMP_CHKED;
  std::int16_t P2_ME_TOOLBAR;      // kind '2': the control that owns the menu
  std::int32_t P2_ME_SWITCH_PNTR;  // 1-based offset in panel-1 of the two menu switches; 0 none
};
QV_RECORD_SIZE(MenuElement, 20);
QV_FIELD_AT(MenuElement, P2_ME_ID, 2);
QV_FIELD_AT(MenuElement, P2_ME_FLAGS, 6);
QV_FIELD_AT(MenuElement, P2_ME_TOOLBAR, 14);
QV_FIELD_AT(MenuElement, P2_ME_SWITCH_PNTR, 16);

// Property-sheet page table entry (2-PROPERTY-SHEET-PAGES).
struct PropertySheetPageEntry {
  std::uint32_t P2_PSPT_FLAGS;  // PROPSHEETPAGE dwFlags; 0 takes the runtime's default
};
QV_RECORD_SIZE(PropertySheetPageEntry, 4);

// Status-bar cell (STATUS-BAR-CELLS), left to right.
struct StatusBarCell {
  std::uint16_t SBC_LENGTH;  // width in characters
  char SBC_DISPLAY_FEATURE;
  char SBC_FG_COLOR;
  std::int16_t SBC_USAGE;
};
QV_RECORD_SIZE(StatusBarCell, 6);

// Font table entry (FONT-TABLE): a LOGFONT at design scale and the runtime's handle slot.
struct FontEntry {
  std::int16_t FNT_HEIGHT;
  std::int16_t FNT_WIDTH;
  std::int16_t FNT_ESCAPEMENT;
  std::int16_t FNT_ORIENTATION;
  std::int16_t FNT_WEIGHT;
  std::uint8_t FNT_BIT_SWITCHES;  // X'80' italic, X'40' underline, X'20' strike-out
  std::uint8_t FNT_CHARSET;
  std::uint8_t FNT_OUTPRECISION;
  std::uint8_t FNT_CLIPPRECISION;
  std::uint8_t FNT_QUALITY;
  std::uint8_t FNT_PITCHANDFAMILY;
  char FNT_FACENAME[32];    // NUL-padded
  std::uint32_t FNT_HFONT;  // 0 in the stored image
};
QV_RECORD_SIZE(FontEntry, 52);
QV_FIELD_AT(FontEntry, FNT_BIT_SWITCHES, 10);
QV_FIELD_AT(FontEntry, FNT_FACENAME, 16);
QV_FIELD_AT(FontEntry, FNT_HFONT, 48);

// Array table (ARRAY-TABLE): ARRAY_COUNT, then that many entries. Carried; the runtime does not read it.
struct ArrayTableHead {
  std::int16_t ARRAY_COUNT;
};
QV_RECORD_SIZE(ArrayTableHead, 2);

struct ArrayEntry {
  std::uint8_t ARRAY_ORDER;  // X'00' or X'01'
  std::int16_t ARRAY_OCCUR_LV_1;
  std::int16_t ARRAY_OCCUR_LV_2;
  std::int16_t ARRAY_SUBITEMS;
  std::int16_t ARRAY_NONFIELDS;
};
QV_RECORD_SIZE(ArrayEntry, 9);

// Colour table (COLOR-TABLE): BG_OFFSET, then 2-24BIT-COLOR-COUNT RGB entries, then as many
// 4-byte brush slots (zero in the stored image).
struct ColorTableHead {
  std::int16_t BG_OFFSET;
};
QV_RECORD_SIZE(ColorTableHead, 2);

struct ColorRgb {
  std::uint8_t RED;
  std::uint8_t GREEN;
  std::uint8_t BLUE;
};
QV_RECORD_SIZE(ColorRgb, 3);

#pragma pack(pop)

// The layout versions of the image. The format of an image is -P2_STRUCTURE_TYPE when that is -7
// or lower; a first word above -7 marks format 6.
constexpr std::int16_t kCurrentStructureType = -9;
constexpr int kNewestFormat = 9;

// Sizes the system's areas never exceed.
constexpr std::uint32_t kLargestImage = 32306;   // unpacked, header included
constexpr std::uint32_t kLargestPanel1 = 32174;  // fixed part and variable part
constexpr std::uint32_t kLargestPanel3 = 32006;
constexpr std::uint32_t kLargestPanel4 = 32388;
constexpr std::uint32_t kPanel1FixedLength = 174;

// The 2-TYPE values.
namespace PanelType {
constexpr std::int16_t kDesign = 0;
constexpr std::int16_t kBase = 1;
constexpr std::int16_t kPopup = 2;
constexpr std::int16_t kMdiChild = 3;
constexpr std::int16_t kEmbedded = 4;
constexpr std::int16_t kPropertySheet = 5;
constexpr std::int16_t kMain = 6;
constexpr std::int16_t kMdiMain = 7;
}  // namespace PanelType

// The option bits of 2-PRIVATE-STYLES.
namespace PrivateStyle {
constexpr std::int16_t kCentred = 0x1;              // the main window opens in the middle of the screen
constexpr std::int16_t kSavesState = 0x20;          // placement and column widths kept under "Saved State"
constexpr std::int16_t kExactPosition = 0x200;      // a popup opens at panel-1's X and Y
constexpr std::int16_t kOwnStatusBar = 0x400;       // the panel window has a status bar of its own
constexpr std::int16_t kEnterAsTabInEdits = 0x800;  // Enter in an edit field moves on as Tab does
constexpr std::int16_t kDeferredMain = 0x1000;      // the main window shows only with a base panel
constexpr std::int16_t kArrowsAsTab = 0x2000;       // Up and Down move between the fields
constexpr std::int16_t kEnterAsTab = 0x4000;        // Enter in any field moves on as Tab does
// While Enter moves the focus, the panel has no default push button.
constexpr std::int16_t kEnterMovesFocus = kEnterAsTab | kEnterAsTabInEdits;
}  // namespace PrivateStyle

// A field of an image's header read byte by byte at its offset, for an image not yet known to be
// whole or of the current layout (a packed image copies the header).
template <class T>
T headerFieldAt(const void* image, std::size_t offset) {
  T v;
  std::memcpy(&v, static_cast<const std::uint8_t*>(image) + offset, sizeof v);
  return v;
}

// A main panel's panel-4 begins with its 388-byte block of global items, its panel-3 with the 6
// sign characters of numeric values.
constexpr bool isMainPanelType(std::int16_t type) {
  return type == PanelType::kMain || type == PanelType::kMdiMain;
}

}  // namespace qv
