// Loading copies the record's fields into the page; storing copies them back, with the rules of a
// save: the client version not below 00233, digits ORed with X'30', the one-per-IP box inverted,
// and the run mode from the last of its buttons that is set.
#include "config/server_page.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "config/panels/PSRCONF.h"
#include "config/record_fields.h"

namespace qv::config {
namespace {

using files::ServerConfigRecord;

template <std::size_t N>
std::string_view field(const char (&f)[N]) {
  return {f, N};
}

bool digit(char c) { return c >= '0' && c <= '9'; }
char orDigit(char c) { return static_cast<char>(c | 0x30); }

// The run-mode buttons in the order a save reads them, with the mode each stores.
struct RunModeButton {
  copybook::Item item;
  char mode;
};
constexpr RunModeButton kRunModes[] = {
    {PSRCONF::SRV_SHUTDOWN_LAST, '1'},  {PSRCONF::SRV_DENY_NEW, '2'},
    {PSRCONF::SRV_RUN_NORMALLY, '3'},   {PSRCONF::SRV_TERMINATE_DENY, '4'},
    {PSRCONF::SRV_TERMINATE_SHUTDOWN, '5'},
};

bool belowLowestVersion(const char (&version)[5]) {
  if (!std::all_of(version, version + 5, digit)) return true;
  return std::string_view(version, 5) < std::string_view(kLowestClientVersion, 5);
}

bool noPassword(const char (&password)[10]) {
  return std::all_of(password, password + 10, [](char c) { return c == ' '; }) ||
         std::all_of(password, password + 10, [](char c) { return c == '\0'; });
}

// Blanks and X'00' (a file never saved) both leave the default menu open: both get the warning.
void showPasswordWarning(CompiledPanel& sheet, const ServerConfigRecord& r) {
  sheet.put(PSRCONF::SRV_PASSWORD_WARNING, noPassword(r.CFG_DEFAULT_PASSWORD) ? kPasswordWarning : "");
}

}  // namespace

void loadServerPage(CompiledPanel& sheet, const ServerConfigRecord& r) {
  sheet.put(PSRCONF::SRV_TITLE, field(r.CFG_TITLE));
  sheet.put(PSRCONF::SRV_DESCRIPTION, field(r.CFG_DESCRIPTION));
  sheet.put(PSRCONF::SRV_CONTACT, field(r.CFG_CONTACT));
  sheet.put(PSRCONF::SRV_LISTEN_IP, field(r.CFG_LISTEN_IP));
  sheet.put(PSRCONF::SRV_ADMIN_IP, field(r.CFG_ADMIN_IP));
  sheet.put(PSRCONF::SRV_LISTEN_PORT, field(r.CFG_LISTEN_PORT));
  sheet.put(PSRCONF::SRV_ADMIN_PORT, field(r.CFG_ADMIN_PORT));
  sheet.put(PSRCONF::SRV_CLIENT_VERSION, field(r.CFG_MIN_CLIENT_VERSION));
  showPasswordWarning(sheet, r);
  // The password field as it stands: the marker of a kept verifier shows as a masked value.
  std::memcpy(sheet.field(PSRCONF::SRV_DEFAULT_PASSWORD).data(), r.CFG_DEFAULT_PASSWORD, sizeof r.CFG_DEFAULT_PASSWORD);
  sheet.setFlag(PSRCONF::SRV_REGISTERED_IP, r.CFG_REQUIRE_REGISTERED_IP);
  sheet.setFlag(PSRCONF::SRV_REGISTERED_USERS, r.CFG_REQUIRE_REGISTERED_USERS);
  sheet.setFlag(PSRCONF::SRV_ONE_PER_IP, r.CFG_SEVERAL_PER_IP == '1' ? '0' : '1');
  sheet.setFlag(PSRCONF::SRV_CONNECTIONS, digit(r.CFG_CONNECTIONS_PER_CLIENT) ? r.CFG_CONNECTIONS_PER_CLIENT : '0');
  sheet.setFlag(PSRCONF::SRV_IDLE_AT_MENU, digit(r.CFG_MENU_IDLE_TIME) ? r.CFG_MENU_IDLE_TIME : '0');
  // A stored '4' or '5' shows as the plain deny or shutdown button: the terminate buttons are
  // set only by the user.
  for (const RunModeButton& b : kRunModes) sheet.setFlag(b.item, '0');
  switch (r.CFG_RUN_MODE) {
    case '1':
    case '5':
      sheet.setFlag(PSRCONF::SRV_SHUTDOWN_LAST, '1');
      break;
    case '2':
    case '4':
      sheet.setFlag(PSRCONF::SRV_DENY_NEW, '1');
      break;
    case '3':
      sheet.setFlag(PSRCONF::SRV_RUN_NORMALLY, '1');
      break;
    default:
      break;
  }
}

void storeServerPage(CompiledPanel& sheet, ServerConfigRecord& r) {
  copyInto(r.CFG_TITLE, sheet.bytes(PSRCONF::SRV_TITLE));
  copyInto(r.CFG_DESCRIPTION, sheet.bytes(PSRCONF::SRV_DESCRIPTION));
  copyInto(r.CFG_CONTACT, sheet.bytes(PSRCONF::SRV_CONTACT));
  copyInto(r.CFG_LISTEN_IP, sheet.bytes(PSRCONF::SRV_LISTEN_IP));
  copyInto(r.CFG_LISTEN_PORT, sheet.bytes(PSRCONF::SRV_LISTEN_PORT));
  copyInto(r.CFG_ADMIN_IP, sheet.bytes(PSRCONF::SRV_ADMIN_IP));
  copyInto(r.CFG_ADMIN_PORT, sheet.bytes(PSRCONF::SRV_ADMIN_PORT));
  copyInto(r.CFG_MIN_CLIENT_VERSION, sheet.bytes(PSRCONF::SRV_CLIENT_VERSION));
  r.CFG_MIN_CLIENT_VERSION[4] = orDigit(r.CFG_MIN_CLIENT_VERSION[4]);
  if (belowLowestVersion(r.CFG_MIN_CLIENT_VERSION)) std::memcpy(r.CFG_MIN_CLIENT_VERSION, kLowestClientVersion, 5);
  copyInto(r.CFG_DEFAULT_PASSWORD, sheet.bytes(PSRCONF::SRV_DEFAULT_PASSWORD));
  r.CFG_REQUIRE_REGISTERED_IP = sheet.flag(PSRCONF::SRV_REGISTERED_IP);
  r.CFG_REQUIRE_REGISTERED_USERS = sheet.flag(PSRCONF::SRV_REGISTERED_USERS);
  r.CFG_RESERVED[0] = '0';
  r.CFG_SEVERAL_PER_IP = sheet.flag(PSRCONF::SRV_ONE_PER_IP) == '0' ? '1' : '0';
  r.CFG_MENU_IDLE_TIME = orDigit(sheet.flag(PSRCONF::SRV_IDLE_AT_MENU));
  r.CFG_CONNECTIONS_PER_CLIENT = orDigit(sheet.flag(PSRCONF::SRV_CONNECTIONS));
  if (std::none_of(std::begin(kRunModes), std::end(kRunModes), [&](const RunModeButton& b) { return sheet.isSet(b.item); }))
    sheet.setFlag(PSRCONF::SRV_RUN_NORMALLY, '1');
  r.CFG_RUN_MODE = '0';
  for (const RunModeButton& b : kRunModes)
    if (sheet.isSet(b.item)) r.CFG_RUN_MODE = b.mode;
  // After Apply the sheet stays open: the warning follows the password just stored.
  showPasswordWarning(sheet, r);
}

void setRunModeButtons(CompiledPanel& sheet, char runMode) {
  for (const RunModeButton& b : kRunModes) sheet.setFlag(b.item, b.mode == runMode ? '1' : '0');
}

}  // namespace qv::config
