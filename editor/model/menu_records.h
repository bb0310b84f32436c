// MENU-ELEMENT and MENU-TABLE: every menu of a panel as trees stored in pre-order, an element
// followed by the elements below it at deeper levels.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::model {

#pragma pack(push, 1)

struct MenuElement {
  // The first 20 bytes have the layout of the panel-2 menu element.
  char P2_ME_TYPE;        // menu kind, kMenu... below
  char P2_ME_LEVEL;       // '1' top level to '9'
  std::int16_t P2_ME_ID;  // event id; 0 for an element that opens a submenu
  std::int16_t P2_ME_ACCELERATOR;
  std::int32_t P2_ME_FLAGS;  // Windows menu-item flags
  std::int16_t P2_ME_BMP;
  std::int16_t P2_ME_BMP_CHKED;
  std::int16_t P2_ME_TOOLBAR;  // toolbar button position, 0 none; kind '2': the control owning the menu
  char SWITCH_FLAG;            // 'Y': the application may switch the element at run time
  char ME_88_NAME[21];         // name of the element's event condition in the copybook
  char RESERVED_1[4];
  char RESERVED_2[2];
  std::int16_t OWNER_CONTROL;  // the control the element belongs to (kinds '2' and '8'), 0 none
  std::int16_t HELP_NUMBER;    // its help texts in the help-text file, 0 none
};
QV_RECORD_SIZE(MenuElement, 48);
QV_FIELD_AT(MenuElement, P2_ME_ID, 2);
QV_FIELD_AT(MenuElement, P2_ME_FLAGS, 6);
QV_FIELD_AT(MenuElement, P2_ME_TOOLBAR, 14);
QV_FIELD_AT(MenuElement, SWITCH_FLAG, 16);
QV_FIELD_AT(MenuElement, ME_88_NAME, 17);
QV_FIELD_AT(MenuElement, RESERVED_1, 38);
QV_FIELD_AT(MenuElement, RESERVED_2, 42);
QV_FIELD_AT(MenuElement, OWNER_CONTROL, 44);
QV_FIELD_AT(MenuElement, HELP_NUMBER, 46);

constexpr int kMenuElementLimit = 1000;

struct MenuTable {
  MenuElement ELEMENTS[kMenuElementLimit];  // element e at ELEMENTS[e - 1]
};
QV_RECORD_SIZE(MenuTable, 48000);

#pragma pack(pop)

constexpr char kMenuBar = '0';
constexpr char kMenuPanelContext = '1';
constexpr char kMenuControlContext = '2';
constexpr char kMenuPushButton = '8';
constexpr char kMenuBlind = '9';

constexpr std::int32_t kMenuPopupFlag = 0x10;
constexpr const char* kNoConditionName = "NO-88-NAME-NEEDED";

inline MenuElement& element(MenuTable& t, int e) {
  return t.ELEMENTS[e - 1];
}
inline const MenuElement& element(const MenuTable& t, int e) {
  return t.ELEMENTS[e - 1];
}

}  // namespace qv::model
