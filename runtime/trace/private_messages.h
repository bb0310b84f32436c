// The private window messages that the parts of the runtime send one another; their names are
// those of the message-name table of the event log.
#pragma once

#include <cstdint>

namespace qv::PrivateMessage {

constexpr std::int32_t kGetClientRect = 0x602;   // WM_USER_GETCLIENTREC
constexpr std::int32_t kMessageUpdate = 0x604;   // WM_USER_MSG_UPDATE
constexpr std::int32_t kMdiClosed = 0x616;       // WM_USER_MDICLOSED
constexpr std::int32_t kPanelUpdate = 0x617;     // WM_USER_PANEL_UPDATE
constexpr std::int32_t kMenuUpdate = 0x618;      // WM_USER_MENU_UPDATE
constexpr std::int32_t kControlCommand = 0x619;  // WM_USER_CONTROL_CMD
constexpr std::int32_t kCancelWindow = 0x620;    // close the cell in the low word of lParam
constexpr std::int32_t kSize = 0x621;            // WM_USER_SIZE
constexpr std::int32_t kSizeInit = 0x622;        // WM_USER_SIZE_INIT
constexpr std::int32_t kDisableHot = 0x623;      // WM_USER_DISABLE_HOT
constexpr std::int32_t kEnableHot = 0x624;       // WM_USER_ENABLE_HOT
constexpr std::int32_t kGetMutexWindow = 0x625;  // WM_USER_GETMUTEXHWND
constexpr std::int32_t kReturnEvent = 0x660;     // WM_USER_RETURN_EVENT
constexpr std::int32_t kForcePost = 0x661;       // WM_USER_FORCE_POST
constexpr std::int32_t kMainMenuEvent = 0x662;   // WM_USER_MAIN_MENU_EV

}  // namespace qv::PrivateMessage
