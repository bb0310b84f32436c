// Ending idle logins and connections that never logged in.
#include "server/idle_logins.h"

#include "server/connections.h"
#include "server/menu_tokens.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

constexpr std::int64_t kLoginMinutes = 2;

}  // namespace

void endIdleLogins(Server& s) {
  const char digit = s.config.CFG_MENU_IDLE_TIME;
  const bool menuLimit = digit >= '1' && digit <= '9';
  const std::int64_t limit = 10 * (digit - '0') + 2;
  const std::int64_t now = s.clock.minutes();
  for (int k = 3; k <= s.tables.socketCount();) {
    const ConnectionSide& side = s.tables.side(k);
    const bool client = s.tables.connection(k).CON_KIND == ConnectionKind::kClient && !side.launched;
    const bool idleAtMenu = client && side.loggedIn && menuLimit && now - side.menuMinute > limit;
    const bool neverLoggedIn = client && !side.loggedIn && now - side.acceptMinute > kLoginMinutes;
    if (!idleAtMenu && !neverLoggedIn) {
      ++k;
      continue;
    }
    closeClient(s, s.tables.socket(k), idleAtMenu ? " Idle at the menu" : " No login within two minutes");
    // After an idle login the entry that moved into its place waits for the next minute; the
    // connections that never logged in all go now.
    if (idleAtMenu) ++k;
  }
}

}  // namespace qv::server
