// RUNTIME-GLOBAL-DATA, its PENDING-EVENT slot and WINDOW-CLASS-DATA: the process-wide records of
// the display manager, shared by address with every window procedure of the runtime.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "runtime/records/locale_info.h"

namespace qv {

#pragma pack(push, 1)

// The one-event slot through which window procedures report an event to the waiting panel call.
// It is full while MESSAGE is not 0.
struct PendingEvent {
  std::int32_t WINDOW;
  std::int32_t MESSAGE;      // WM_USER_RETURN_EVENT or WM_USER_CANCEL_WINDOW; 0 when empty
  std::int16_t EVENT_ID;     // wParam: the event id in the low word ...
  std::int16_t EVENT_KIND;   // ... and its kind in the high word
  std::int16_t CELL_NUMBER;  // lParam: the window's cell in the low word ...
  std::int16_t WORKING_SET;  // ... and its working set in the high word
};
QV_RECORD_SIZE(PendingEvent, 16);
QV_FIELD_AT(PendingEvent, EVENT_ID, 8);
QV_FIELD_AT(PendingEvent, CELL_NUMBER, 12);

// Handles are kept as the wrappers' 4-byte items. Unnamed bytes are reserved and stay X'00'.
struct RuntimeGlobalData {
  std::int16_t LANGUAGE_INDEX;  // 0-based; LANGUAGE-SELECTED - 1
  std::int32_t INSTANCE_HANDLE;
  std::int32_t MAIN_HWND;
  std::int32_t MDI_CLIENT_HWND;
  std::int32_t MAIN_MENU;
  std::int32_t MAIN_TOOLBAR_HWND;
  std::int32_t MAIN_STATUSBAR_HWND;
  std::int32_t TOOLTIP_HWND;
  std::int32_t MAIN_CLIENT_HWND;
  std::int32_t MOUSE_DOWN_HWND;
  char RESERVED_38[24];
  std::int32_t ACTIVE_DIALOG_HWND;
  std::int32_t ACTIVE_CONTROL_HWND;
  std::int16_t ACTIVE_EDIT_ID;
  std::int32_t KEY_TARGET_HWND;
  char RESERVED_76[2];
  std::int32_t BORDER_WIDTH;
  std::int32_t FRAME_WIDTH;
  std::int32_t BORDER_HEIGHT;
  std::int32_t FRAME_HEIGHT;
  std::int32_t CAPTION_HEIGHT;  // SM_CYCAPTION - 1
  std::int32_t MENU_BAR_HEIGHT;
  std::int32_t VSCROLL_WIDTH;
  std::int32_t HSCROLL_HEIGHT;
  std::int32_t STATUSBAR_HEIGHT;
  std::int32_t TOOLBAR_HEIGHT;
  std::int32_t RUNTIME_FONT;
  unsigned char RUNTIME_FONT_METRICS[53];  // TEXTMETRIC of the runtime font on the main window
  std::int16_t DIALOG_BASE_X;
  std::int16_t DIALOG_BASE_Y;
  std::int32_t INSTANCE_MUTEX;
  std::uint16_t INSTANCE_ATOM;
  std::int32_t WAIT_CURSOR;
  std::int32_t APPSTARTING_CURSOR;
  std::int32_t ARROW_CURSOR;
  char OVERTYPE_MODE;  // 'O' typing replaces characters, X'00' it inserts
  char RESERVED_198[491];
  LocaleInfo LOCALE_INFO;
  PendingEvent PENDING_EVENT;
  unsigned char LAST_MESSAGE_TIME[16];  // SYSTEMTIME
  char SAVE_STATE_SWITCH;               // X'00' no key, 'K' a key exists, 'Y' placements are saved
  char COMPANY_KEY_TEXT[100];
  char APPLICATION_KEY_TEXT[100];
  char REGISTRY_BASE_PATH[255];  // "Software\company\application", ended by X'00'
  std::int32_t CONTENT_WIDTH;
  std::int32_t CONTENT_HEIGHT;
  std::int32_t MAX_WINDOW_WIDTH;
  std::int32_t MAX_WINDOW_HEIGHT;
  std::int32_t GDI_OBJECT_TABLE[216];  // palette brushes; entry n holds colour n
  std::int32_t SYSCOLOR_BRUSHES[7];    // see SysColorBrush
  char SUBCLASS_NESTING[2];
  char LABEL_EDIT_NESTING[2];
  std::int16_t LOOP_TRAP_COUNT;
  char LOOP_TRAP_KEY[255];
  std::int32_t LOOP_TRAP_PERCENT;
  std::int16_t BRUSH_COUNT;
  std::int16_t CURSOR_COUNT;
  std::int16_t FONT_COUNT;
  std::int16_t ALLOCATION_COUNT;
  char ACTIVATING_PANEL_NAME[8];
  std::int16_t ACTIVATING_WORKING_SET;
  char FOCUS_PANEL_NAME[8];
  std::int32_t LAST_ACTIVE_HWND;
  char APPLICATION_ACTIVE_STATE;  // 'A' active, 'I' inactive
  std::int32_t ACTIVE_PANEL_HWND;
  std::int16_t SCALE_PERCENT;  // always 100
  std::int32_t CARET_REQUEST_HWND;
  char CARET_REQUEST_FLAG;
  std::int16_t CARET_REQUEST_START;
  std::int16_t CARET_REQUEST_END;
  std::int16_t LAST_ACTIVATED_SET;
  char RESERVED_2458[2];
  std::int32_t GDIPLUS_TOKEN;
  char HELP_FOLDER[1024];  // ended by X'00'
  char HELP_FILE_NAME[8];  // X'00'-padded
  char HELP_SETTINGS[3];
  std::int32_t HTMLHELP_COOKIE;
  char WINHELP_USED;
  char LAST_EVENT_PANEL[8];
  char HELP_CONTROL_NUMBER[4];
  char MAIN_DEFERRED;                    // 'D' shown only with a base panel, 'A' always present
  char MAIN_DEFERRED_HIDDEN;             // 'Z' while a deferred main window is out of sight
  unsigned char DEFERRED_PLACEMENT[44];  // WINDOWPLACEMENT
  // Cleared at each start of the display manager up to here; the rest survives.
  char RUN_MODE;  // 'L' local, 'S' server job, 'C' inside the network client
  std::int32_t CONNECTION_POINTER;
  char RESERVED_3567[570];
};
QV_RECORD_SIZE(RuntimeGlobalData, 4137);
QV_FIELD_AT(RuntimeGlobalData, INSTANCE_HANDLE, 2);
QV_FIELD_AT(RuntimeGlobalData, MOUSE_DOWN_HWND, 34);
QV_FIELD_AT(RuntimeGlobalData, ACTIVE_DIALOG_HWND, 62);
QV_FIELD_AT(RuntimeGlobalData, KEY_TARGET_HWND, 72);
QV_FIELD_AT(RuntimeGlobalData, BORDER_WIDTH, 78);
QV_FIELD_AT(RuntimeGlobalData, MENU_BAR_HEIGHT, 98);
QV_FIELD_AT(RuntimeGlobalData, RUNTIME_FONT, 118);
QV_FIELD_AT(RuntimeGlobalData, RUNTIME_FONT_METRICS, 122);
QV_FIELD_AT(RuntimeGlobalData, DIALOG_BASE_X, 175);
QV_FIELD_AT(RuntimeGlobalData, INSTANCE_MUTEX, 179);
QV_FIELD_AT(RuntimeGlobalData, INSTANCE_ATOM, 183);
QV_FIELD_AT(RuntimeGlobalData, ARROW_CURSOR, 193);
QV_FIELD_AT(RuntimeGlobalData, OVERTYPE_MODE, 197);
QV_FIELD_AT(RuntimeGlobalData, LOCALE_INFO, 689);
QV_FIELD_AT(RuntimeGlobalData, PENDING_EVENT, 749);
QV_FIELD_AT(RuntimeGlobalData, LAST_MESSAGE_TIME, 765);
QV_FIELD_AT(RuntimeGlobalData, SAVE_STATE_SWITCH, 781);
QV_FIELD_AT(RuntimeGlobalData, APPLICATION_KEY_TEXT, 882);
QV_FIELD_AT(RuntimeGlobalData, REGISTRY_BASE_PATH, 982);
QV_FIELD_AT(RuntimeGlobalData, CONTENT_WIDTH, 1237);
QV_FIELD_AT(RuntimeGlobalData, GDI_OBJECT_TABLE, 1253);
QV_FIELD_AT(RuntimeGlobalData, SYSCOLOR_BRUSHES, 2117);
QV_FIELD_AT(RuntimeGlobalData, SUBCLASS_NESTING, 2145);
QV_FIELD_AT(RuntimeGlobalData, LOOP_TRAP_KEY, 2151);
QV_FIELD_AT(RuntimeGlobalData, LOOP_TRAP_PERCENT, 2406);
QV_FIELD_AT(RuntimeGlobalData, BRUSH_COUNT, 2410);
QV_FIELD_AT(RuntimeGlobalData, ALLOCATION_COUNT, 2416);
QV_FIELD_AT(RuntimeGlobalData, ACTIVATING_PANEL_NAME, 2418);
QV_FIELD_AT(RuntimeGlobalData, LAST_ACTIVE_HWND, 2436);
QV_FIELD_AT(RuntimeGlobalData, APPLICATION_ACTIVE_STATE, 2440);
QV_FIELD_AT(RuntimeGlobalData, SCALE_PERCENT, 2445);
QV_FIELD_AT(RuntimeGlobalData, CARET_REQUEST_FLAG, 2451);
QV_FIELD_AT(RuntimeGlobalData, LAST_ACTIVATED_SET, 2456);
QV_FIELD_AT(RuntimeGlobalData, GDIPLUS_TOKEN, 2460);
QV_FIELD_AT(RuntimeGlobalData, HELP_FOLDER, 2464);
QV_FIELD_AT(RuntimeGlobalData, HELP_FILE_NAME, 3488);
QV_FIELD_AT(RuntimeGlobalData, HELP_SETTINGS, 3496);
QV_FIELD_AT(RuntimeGlobalData, HTMLHELP_COOKIE, 3499);
QV_FIELD_AT(RuntimeGlobalData, LAST_EVENT_PANEL, 3504);
QV_FIELD_AT(RuntimeGlobalData, HELP_CONTROL_NUMBER, 3512);
QV_FIELD_AT(RuntimeGlobalData, MAIN_DEFERRED, 3516);
QV_FIELD_AT(RuntimeGlobalData, DEFERRED_PLACEMENT, 3518);
QV_FIELD_AT(RuntimeGlobalData, RUN_MODE, 3562);
QV_FIELD_AT(RuntimeGlobalData, CONNECTION_POINTER, 3563);

// One entry per window-class slot (slot s is entry s - 1).
struct WindowClassData {
  char RESERVED_0;
  char NESTING_COUNT[2];  // two digits: calls of the class's window procedure in progress
  char RESERVED_3[20];
  unsigned char REGISTRATION_WORD[4];  // cleared when the class is registered
  char RESERVED_27[232];
};
QV_RECORD_SIZE(WindowClassData, 259);
QV_FIELD_AT(WindowClassData, NESTING_COUNT, 1);
QV_FIELD_AT(WindowClassData, REGISTRATION_WORD, 23);

#pragma pack(pop)

// The bytes of RUNTIME-GLOBAL-DATA that every start of the display manager clears.
constexpr std::size_t kClearedGlobalLength = offsetof(RuntimeGlobalData, RUN_MODE);
static_assert(kClearedGlobalLength == 3562);

constexpr int kWindowClassSlots = 30;

// The order of SYSCOLOR-BRUSHES.
namespace SysColorBrush {
constexpr int kButtonFace = 0;
constexpr int kButtonHighlight = 1;
constexpr int kAppWorkspace = 2;
constexpr int kButtonText = 3;
constexpr int kWindow = 4;
constexpr int kWindowText = 5;
constexpr int kWindowFrame = 6;
}  // namespace SysColorBrush

// The event kinds in the high word of a reported event.
namespace EventKind {
constexpr std::int16_t kSystem = 1;
constexpr std::int16_t kMenu = 2;
constexpr std::int16_t kToolbar = 3;
constexpr std::int16_t kInternal = 4;
constexpr std::int16_t kPushButton = 5;
constexpr std::int16_t kHotField = 6;
constexpr std::int16_t kOtherField = 7;
constexpr std::int16_t kAccelerator = 8;
constexpr std::int16_t kMessageBoxAnswer = 10;
}  // namespace EventKind

}  // namespace qv
