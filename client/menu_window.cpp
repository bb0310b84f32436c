// PCLMENU's items filled through the client's compiled copy of the panel.
#include "client/menu_window.h"

#include <cstring>
#include <string>

#include "client/panels/PCLMENU.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "floor/compiled_panel.h"

namespace qv::client {
namespace {

constexpr int kSelectors = 15;
constexpr char kLinkSymbol = static_cast<char>(0xD0);  // Webdings: the linked chain

// Each call wraps the same static areas, so what one function puts there is seen by the next, and
// the wrapper itself need not be kept.
CompiledPanel menu() { return CompiledPanel(PCLMENU::kAreas); }

// n runs from 1 to 15 and is not checked here.
const copybook::Item& application(int n) {
  static const copybook::Item items[kSelectors] = {
      PCLMENU::MENU_APPLICATION_1,  PCLMENU::MENU_APPLICATION_2,  PCLMENU::MENU_APPLICATION_3,
      PCLMENU::MENU_APPLICATION_4,  PCLMENU::MENU_APPLICATION_5,  PCLMENU::MENU_APPLICATION_6,
      PCLMENU::MENU_APPLICATION_7,  PCLMENU::MENU_APPLICATION_8,  PCLMENU::MENU_APPLICATION_9,
      PCLMENU::MENU_APPLICATION_10, PCLMENU::MENU_APPLICATION_11, PCLMENU::MENU_APPLICATION_12,
      PCLMENU::MENU_APPLICATION_13, PCLMENU::MENU_APPLICATION_14, PCLMENU::MENU_APPLICATION_15};
  return items[n - 1];
}

// Selectors 1 to 15 are also their own field numbers in the attribute table. This file uses 'I'
// for a selector without an item, 'P' for an item that cannot be run and zero for one that can.
void setOption(int field, char option) {
  menu().attributes(PCLMENU::PCLMENU_ATTRIBUTE_TABLE, field)[attribute::kOption] = static_cast<unsigned char>(option);
}

// A count edited to four characters with its leading zeros shown as spaces.
std::string edited4(std::string_view digits) {
  // "0012" becomes "  12" and "0000" becomes "   0"; digits that give no value become four spaces.
  // The min keeps the padding from going below zero when the text is longer than four.
  const auto value = digitsValue(digits);
  const std::string text = value ? std::to_string(*value) : std::string();
  return std::string(4 - std::min<std::size_t>(4, text.size()), ' ') + text;
}

// The text up to its first run of `n` spaces.
std::string_view upToSpaces(std::string_view text, std::size_t n) {
  // Without such a run, find gives npos and the min takes the whole text. With n = 2, "ANNA LEE
  // X" gives "ANNA LEE", its single space kept.
  return text.substr(0, std::min(text.find(std::string(n, ' ')), text.size()));
}

bool zeroToken(const link::MenuEntry& e) {
  static constexpr std::uint8_t kZeros[8] = {};
  return std::memcmp(&e.ENTRY_TOKEN, kZeros, 8) == 0;
}

}  // namespace

// Changes the panel's areas without showing them. The login calls it before it waits for the
// reply, so a refused login finds the selectors already set to 'I'.
void resetMenuWindow() {
  menu().fill(PCLMENU::PCLMENU_4, ' ');
  menu().put(PCLMENU::MENU_TITLE_1, "Not Connected to Server");
  for (int n = 1; n <= kSelectors; ++n) setOption(n, 'I');
}

void menuMessage(std::string_view text, std::int16_t destination) {
  menu().message(text, destination);
}

void setAddressCell(std::string_view address) { menu().put(PCLMENU::PCLMENU_SB_CELL_03, address.substr(0, 18)); }
void clearStatusCells() { menu().fill(PCLMENU::PCLMENU_SB_CELLS, ' '); }

bool greyMenuItem(MenuSwitch item, bool greyed) {
  // Each switch takes two bytes and the first holds the grey mark, so an item of value 3 is at
  // offset 6. The result tells whether the mark changed.
  unsigned char* switches = menu().at(PCLMENU::PCLMENU_MENU_SWITCHES) + 2 * static_cast<int>(item);
  const unsigned char want = greyed ? 'Y' : ' ';
  const bool changed = switches[0] != want;
  switches[0] = want;
  return changed;
}

std::int16_t displayMenu(std::int16_t option) { return menu().show(option); }

StatusAction showLoginReply(ClientState& s, const link::LoginReply& r) {
  const CompiledPanel m = menu();
  m.put(PCLMENU::MENU_TITLE_1, std::string_view(r.REPLY_TITLE, 50));
  m.put(PCLMENU::MENU_TITLE_2, std::string_view(r.REPLY_DESCRIPTION, 50));
  m.put(PCLMENU::MENU_CONTACT_LINE, std::string_view(r.REPLY_CONTACT, 120));
  // The names go before the status is looked at, so that a refused login leaves no items of an
  // earlier one.
  for (int n = 1; n <= kSelectors; ++n) m.put(application(n), "");
  const std::string status(r.REPLY_STATUS, 4);
  const std::string_view name = upToSpaces(std::string_view(r.REPLY_USER_NAME, 64), 2).substr(0, 40);
  m.put(PCLMENU::MENU_FOR_LINE, status == "0000" && holdsText(name) ? "Menu For: " + std::string(name) + "." : "");
  if (status != "0000") {
    m.setFlag(PCLMENU::MENU_LINK_SYMBOL, '\0');
    const StatusWording w = statusWording(status);
    menuMessage(w.text, kBarWithBeep);
    return w.action;
  }
  // Clients "0012" and jobs "0003" show as "  12 At menu    3 In jobs".
  m.put(PCLMENU::PCLMENU_SB_CELL_02,
        edited4({r.REPLY_CLIENTS, 4}) + " At menu " + edited4({r.REPLY_JOBS, 4}) + " In jobs");
  m.setFlag(PCLMENU::MENU_LINK_SYMBOL, kLinkSymbol);
  menuMessage("", kBarSilent);
  const char idle = r.REPLY_IDLE_TIME, connections = r.REPLY_CONNECTIONS;
  // A digit 1 to 9 switches keep-alive on; any other value leaves the setting as it was. In the
  // text below the digit counts tens, so '3' reads as "30 Min".
  if (idle > '0' && idle <= '9') s.current.ENTRY_KEEP_ALIVE = '1';
  if (!s.firstLoginShown) {
    std::string text = "Succcessful login from " + std::string(upToSpaces(std::string_view(r.REPLY_CLIENT_ADDRESS, 15), 3));
    if (idle > '0' && idle <= '9') text += "  " + std::string(1, idle) + "0 Min max idle,";
    if (connections > '1' && connections <= '9')
      text += " " + std::to_string(s.maxSessions - s.sessionNumber + 1) + " of " + std::string(1, connections) + " connects";
    menuMessage(text, kBarSilent);
    s.firstLoginShown = true;
  }
  bool any = false;
  for (int n = 1; n <= kSelectors; ++n) {
    const std::string_view appName(r.REPLY_NAMES[n - 1], 40);
    const link::MenuEntry& e = r.REPLY_ENTRIES[n - 1];
    if (holdsText(appName)) {
      any = true;
      m.put(application(n), appName);
      // The limit is compared as text, and a space sorts below '0', so both "000" and three blanks
      // give 'P', while "005" with a token gives zero.
      setOption(n, zeroToken(e) || std::string_view(e.ENTRY_RUN_LIMIT, 3) <= "000" ? 'P' : '\0');
    } else {
      setOption(n, 'I');
    }
  }
  // The first selector carries the notice, marked 'P' like an item that cannot be run.
  if (!any) {
    m.put(application(1), "You have no menu items");
    setOption(1, 'P');
  }
  return StatusAction::kNone;
}

}  // namespace qv::client
