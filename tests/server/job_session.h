// The user's side of a job the real server started, for the tests beside a running QVSERVER.exe:
// the launch request for a menu token, the job's panel calls taken and answered on the login's
// own socket, the close of its main panel answered by "CS".
//   RawClient c(server.port());  c.secure();  auto menu = c.login("ANNE", "SECRET");
//   c.send(launchRequest(tokenFor(*menu, "ORDERS")));
//   UserSession u(c);  u.keyed();  auto shown = u.next();  u.reply(*shown, 0);
#pragma once

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/records/panel_areas.h"
#include "server/link_records.h"
#include "tests/support/raw_client.h"
#include "tests/support/session_peer.h"

namespace qv::test {

// One panel call of the job as the client receives it.
struct Call {
  std::string p1, p2, p3, p4;
  const Panel1Fixed& fixed() const { return *reinterpret_cast<const Panel1Fixed*>(p1.data()); }
  std::string name() const;
  std::int16_t option() const { return fixed().DISPLAY_OPTION; }
};

class UserSession {
 public:
  explicit UserSession(const RawClient& c) : end_(c.socket()) {}
  bool keyed() { return end_.answerKey(); }
  std::optional<Call> next();
  void reply(const Call& c, std::int16_t event);
  void mainClosed() { end_.send("CS", std::string(512, ' ')); }
  bool closedByJob(DWORD timeoutMs = 20000) { return end_.closedByJob(timeoutMs); }

 private:
  ClientEnd end_;
};

// The token of the menu's entry with that name, empty when there is none.
std::string tokenFor(const server::LoginReply& r, std::string_view name);
server::ClientRequest launchRequest(const std::string& token);

}  // namespace qv::test
