// WINDOW-CELL: one entry of the display manager's 200-cell open-window table, the record through
// which every window procedure reaches its panel areas, its class entry and the runtime's globals.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// Lays out one cell as packed bytes with no padding, so fields need not be aligned:
// WC_CLIENT_WIDTH starts at 87. Handles and the other 32-bit references take four bytes whatever
// the pointer size of the build. The lines after the struct pin its size and chosen offsets, the
// window kinds give the values of one byte in it, and isSheetKind groups two of them. A field
// added or widened shifts everything behind it unless reserved bytes give way.
struct WindowCell {
  char WC_PANEL_NAME[8];
  std::int16_t WC_WORKING_SET;          // 0 for the main window
  std::int16_t WC_CELL_NUMBER;
  char WC_WINDOW_KIND;                  // see WindowKind
  char WC_SHEET_KIND;                   // 'W' wizard, 'P' property sheet
  std::int16_t WC_PANEL_TYPE;
  std::uint32_t WC_HWND;
  std::uint32_t WC_OWNER_HWND;
  std::uint32_t WC_STATUSBAR_HWND;
  std::uint32_t WC_TOOLBAR_HWND;
  std::uint32_t WC_MENU;
  std::uint32_t WC_REFOCUS_CONTROL;
  std::uint32_t WC_FIRST_ENTRY_CONTROL;
  std::uint32_t WC_BASE_PANEL_HWND;     // cell 1 only
  // Each reserved name carries its own offset, here 48, which helps when counting fields by hand.
  char RESERVED_48[4];
  std::uint32_t WC_DIALOG_FONT;
  std::uint32_t WC_POPUP_MENU;
  std::int16_t WC_DISABLED_BY;
  std::int16_t WC_REACTIVATE_CELL;
  std::uint32_t WC_CLASS_DATA;
  std::uint32_t WC_GLOBAL_DATA;
  std::uint32_t WC_SHEET_CELL;
  char RESERVED_76[8];
  char WC_MENU_OWNER;
  char WC_TOOLBAR_OWNER;
  char WC_STATUSBAR_OWNER;
  std::int32_t WC_CLIENT_WIDTH;
  std::int32_t WC_CLIENT_HEIGHT;
  std::int32_t WC_MAX_CLIENT_WIDTH;
  std::int32_t WC_MAX_CLIENT_HEIGHT;
  std::int32_t WC_MAX_WIDTH;
  std::int32_t WC_MAX_HEIGHT;
  std::int32_t WC_VSCROLL_MAX;
  std::int32_t WC_VSCROLL_POS;
  std::int32_t WC_VSCROLL_STEP;
  std::int32_t WC_HSCROLL_MAX;
  std::int32_t WC_HSCROLL_POS;
  std::int32_t WC_HSCROLL_STEP;
  char RESERVED_135[4];
  char WC_DEFINITION_ALLOCATED;         // 'A' own unpacked copy, 'U' the application's area
  std::uint32_t WC_PANEL_1;
  std::uint32_t WC_PANEL_2;
  std::uint32_t WC_PANEL_3;
  std::uint32_t WC_PANEL_4;
  std::int32_t WC_PAGE_NUMBER;
  std::uint32_t WC_PAGE_RECORD;
  std::uint32_t WC_EDITOR_OLD_PROC;
  char WC_FRESH_FLAG;
  char WC_ACCELERATORS_ON;
  // Twelve 16-bit slots fill bytes 170 to 193, so the text after them starts at 194.
  std::int16_t WC_SB_SLOTS[12];
  char WC_PERSISTENT_TEXT[120];
  // Kept as plain bytes at offset 314, which is not a multiple of four: copy it to a real
  // WINDOWPLACEMENT rather than using it through a cast pointer.
  char WC_PLACEMENT[44];                // WINDOWPLACEMENT
  std::int32_t WC_SAVED_SHOW_CMD;
  char WC_POSITION_SAVED;
  std::int32_t WC_CHAR_COUNT;
  char WC_STATE;
  std::int32_t WC_PANEL_WIDTH;
  std::int32_t WC_PANEL_HEIGHT;
  char WC_FOCUS_ORIGIN;
  std::int32_t WC_PANEL_4_LENGTH;
  std::uint32_t WC_PANEL_4_COPY;
  std::uint32_t WC_ATTRIBUTE_COPY;
  char WC_DEFAULT_BUTTON;
  std::int16_t WC_LANGUAGE_SHOWN;
  char WC_FOCUS_SAME;
  std::uint32_t WC_ERROR_CONTROL;
  std::int16_t WC_TABSTOP_BUTTONS;
  char WC_FOCUS_REQUEST;
  char WC_DESTROYING;
  std::int32_t WC_LAST_X;
  std::int32_t WC_LAST_Y;
  std::int32_t WC_PENDING_CLOSE;
  char WC_SAVED_OVERTYPE;
  std::uint32_t WC_INSERT_CONTROL;
  char WC_DECIMAL_KEY;
  // The spare tail, 419 + 21 = 440: a new field placed here must shorten it by its own size to
  // keep the cell's length.
  char RESERVED_419[21];
};
QV_RECORD_SIZE(WindowCell, 440);
QV_FIELD_AT(WindowCell, WC_WORKING_SET, 8);
QV_FIELD_AT(WindowCell, WC_WINDOW_KIND, 12);
QV_FIELD_AT(WindowCell, WC_HWND, 16);
QV_FIELD_AT(WindowCell, WC_BASE_PANEL_HWND, 44);
QV_FIELD_AT(WindowCell, WC_DIALOG_FONT, 52);
QV_FIELD_AT(WindowCell, WC_CLASS_DATA, 64);
QV_FIELD_AT(WindowCell, WC_MENU_OWNER, 84);
QV_FIELD_AT(WindowCell, WC_CLIENT_WIDTH, 87);
QV_FIELD_AT(WindowCell, WC_HSCROLL_STEP, 131);
QV_FIELD_AT(WindowCell, WC_DEFINITION_ALLOCATED, 139);
QV_FIELD_AT(WindowCell, WC_PANEL_1, 140);
QV_FIELD_AT(WindowCell, WC_EDITOR_OLD_PROC, 164);
QV_FIELD_AT(WindowCell, WC_SB_SLOTS, 170);
QV_FIELD_AT(WindowCell, WC_PERSISTENT_TEXT, 194);
QV_FIELD_AT(WindowCell, WC_PLACEMENT, 314);
QV_FIELD_AT(WindowCell, WC_SAVED_SHOW_CMD, 358);
QV_FIELD_AT(WindowCell, WC_STATE, 367);
QV_FIELD_AT(WindowCell, WC_PANEL_4_LENGTH, 377);
QV_FIELD_AT(WindowCell, WC_DEFAULT_BUTTON, 389);
QV_FIELD_AT(WindowCell, WC_ERROR_CONTROL, 393);
QV_FIELD_AT(WindowCell, WC_LAST_X, 401);
QV_FIELD_AT(WindowCell, WC_INSERT_CONTROL, 414);
QV_FIELD_AT(WindowCell, WC_DECIMAL_KEY, 418);

#pragma pack(pop)

// Values of WC_WINDOW_KIND.
namespace WindowKind {
// A cell cleared to X'00' reads as free without further setup.
constexpr char kFree = '\0';
// Compare it as a char: where char is signed its value is -1, so a test against the integer 255
// fails.
constexpr char kReserved = '\xFF';
constexpr char kClosed = 'C';
// The kinds from here on are digit characters, so '1' is X'31' and not the number 1.
constexpr char kMdiFrame = '1';
constexpr char kMdiChild = '2';
constexpr char kMainWindow = '3';
constexpr char kPanelWindow = '4';
constexpr char kModelessDialog = '5';
constexpr char kPropertySheet = '6';
constexpr char kMdiPropertySheet = '7';
constexpr char kSheetPage = '8';
}  // namespace WindowKind

// A property sheet, on its own or as an MDI child: its pages take the runtime's own messages.
constexpr bool isSheetKind(char kind) {
  // '6' and '7' give true; a page, '8', does not count as a sheet.
  return kind == WindowKind::kPropertySheet || kind == WindowKind::kMdiPropertySheet;
}

}  // namespace qv
