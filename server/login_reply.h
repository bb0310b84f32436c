// LOGIN-REPLY as the login fills it: the refusal reasons with their log texts, the server-data pass
// with its three server-wide tests, the log line of the outcome, and the send, encrypted when the
// link has a session key.
#pragma once

#include <string_view>

#include "server/login_context.h"

namespace qv::server {

struct Server;

// Reason codes, carried as "0" + code in the reply's status.
namespace Reason {
inline constexpr char kAccepted[] = "0000";
inline constexpr char kBadLogin[] = "0001";
inline constexpr char kObsoleteClient[] = "0002";
inline constexpr char kInsecure[] = "0004";
inline constexpr char kUnlistedAddress[] = "0010";
inline constexpr char kUnlistedUser[] = "0012";
inline constexpr char kDuplicateAddress[] = "0014";
inline constexpr char kBoundElsewhere[] = "0016";
inline constexpr char kServerFull[] = "0100";
inline constexpr char kPaused[] = "0102";
// Its address is held after repeated failed logins: the login was not looked at.
inline constexpr char kAddressHeld[] = "0103";
}  // namespace Reason

// The 22-character log text of a status's last three digits; "Unknown Reason" for others.
std::string_view reasonText(std::string_view status);

void startReply(Server& s);
void setStatus(Server& s, std::string_view status);
bool accepted(const Server& s);
// The server's fields of the reply and its tests: an obsolete client, a paused server, a full one.
void serverDataPass(Server& s, const LoginContext& login);
// The reply's log line (an accepted login only while logging is detailed).
void logOutcome(Server& s, const LoginContext& login);
void sendReply(Server& s, const LoginContext& login);

// The connection's address as the reply and the tests take it: the entry's text up to X'00'.
std::string_view clientAddress(Server& s, int place);

}  // namespace qv::server
