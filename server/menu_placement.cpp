// Placing the entries of a menu into LOGIN-REPLY and their tokens into the token table.
#include "server/menu_placement.h"

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/admission.h"
#include "server/files/server_files.h"
#include "server/login_reply.h"
#include "server/menu_tokens.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

bool readApplication(Server& s, std::string_view item, files::ApplicationArea& a) {
  std::memset(&a, 0, sizeof a);
  std::memcpy(a.APP_RECORD.APP_ITEM, item.data(), std::min<std::size_t>(item.size(), 4));
  return s.files.applications(files::Operation::kRead, a) == files::FileStatus::kOk;
}

bool itemNumber(std::string_view item) {
  const auto n = digitsValue(item);
  return item.size() == 4 && n && *n > 0;
}

// One entry: its name, command tail, run limit and token (zeros for a greyed entry); false when
// the status no longer admits the menu.
bool placeEntry(Server& s, LoginContext& login, const files::ApplicationRecord& app, std::string_view tail,
                std::string_view runLimit, bool greyed) {
  if (sequenceInProgress(s.tables) == 0) firstEntryAdmission(s, login);
  if (!accepted(s)) return false;
  const std::optional<MenuToken> token =
      addToken(s.tables, sequenceInProgress(s.tables), std::string_view(app.APP_ITEM, 4));
  // A full table refuses the login rather than overwrite other logins' live tokens.
  if (!token) {
    setStatus(s, Reason::kServerFull);
    return false;
  }
  const int n = login.entries++;
  std::memcpy(s.reply.REPLY_NAMES[n], app.APP_NAME, sizeof app.APP_NAME);
  MenuEntry& e = s.reply.REPLY_ENTRIES[n];
  e.ENTRY_TOKEN = greyed ? MenuToken{} : *token;
  setText(e.ENTRY_TAIL, isBlank(tail) || !holdsText(tail) ? textOf(app.APP_COMMAND_TAIL) : tail);
  std::memcpy(e.ENTRY_RUN_LIMIT, runLimit.data(), 3);
  return true;
}

bool onMenu(const Server& s, const LoginContext& login, std::string_view item) {
  for (int n = 0; n < login.entries; ++n)
    if (std::string_view(s.reply.REPLY_ENTRIES[n].ENTRY_TOKEN.TOKEN_ITEM, 4) == item) return true;
  return false;
}

}  // namespace

void placeOwnItems(Server& s, LoginContext& login) {
  if (!login.registered) return;
  for (const files::UserMenuItem& item : login.user.USR_MENU_ITEM) {
    if (login.entries >= kMenuEntries || !accepted(s)) return;
    const std::string_view number(item.USR_ITEM, 4);
    files::ApplicationArea a;
    if (!itemNumber(number) || !readApplication(s, number, a)) continue;
    const char availability = a.APP_RECORD.APP_AVAILABILITY;
    const bool greyed = availability == 'N' && a.APP_RECORD.APP_WHEN_UNAVAILABLE == 'G';
    if (availability != 'D' && availability != 'A' && !greyed) continue;
    if (!placeEntry(s, login, a.APP_RECORD, textOf(item.USR_ITEM_TAIL), textOf(item.USR_ITEM_RUN_LIMIT), greyed))
      return;
  }
}

void placeDefaultMenu(Server& s, LoginContext& login) {
  files::ApplicationArea a{};
  if (s.files.applications(files::Operation::kStartAnywhere, a) != files::FileStatus::kOk) return;
  while (login.entries < kMenuEntries && accepted(s)) {
    const files::FileStatus status = s.files.applications(files::Operation::kReadNext, a);
    // A record held or unreadable: the scan goes on past it.
    if (status == files::FileStatus::kLocked || status == files::FileStatus::kRecordLength) continue;
    if (status != files::FileStatus::kOk) return;
    const files::ApplicationRecord& app = a.APP_RECORD;
    if (app.APP_AVAILABILITY != 'D' || onMenu(s, login, std::string_view(app.APP_ITEM, 4))) continue;
    if (!placeEntry(s, login, app, {}, textOf(app.APP_LAUNCH_LIMIT), false)) return;
  }
}

}  // namespace qv::server
