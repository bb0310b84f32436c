// The menu window PCLMENU as the client fills it: empty without a connection, from the login reply
// after a login (the server's lines, the user's selectors, the load line, the status worded), its
// message line, its menu switches and its status-bar cells.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/client_state.h"
#include "client/status_wording.h"

namespace qv::client {

// The message destinations the client uses.
inline constexpr std::int16_t kBarWithBeep = 1, kBarSilent = 2, kBeepRed = 41;

void resetMenuWindow();
// Fills the window from the reply; what the client must do beside the status's wording.
StatusAction showLoginReply(ClientState& s, const link::LoginReply& reply);
void menuMessage(std::string_view text, std::int16_t destination);
void setAddressCell(std::string_view address);
void clearStatusCells();

enum class MenuSwitch { kDisconnect, kShortcuts, kRefresh };
// True when the item's greyed switch changed.
bool greyMenuItem(MenuSwitch item, bool greyed);

// The window shown; the event the user gave.
std::int16_t displayMenu(std::int16_t option);

}  // namespace qv::client
