// The one table of the login statuses' wordings.
#include "client/status_wording.h"

namespace qv::client {
namespace {

// Turns the status of a login reply into the text to show and the action that goes with it. The
// rows are constant data, so a new status needs a row here and no new code. An action other than
// kNone is carried out by the caller, as nothing here opens a page or ends the client.
struct Row {
  std::string_view status, text;
  StatusAction action;
};

constexpr Row kWordings[] = {
    {"0001", "UserID or Password invalid or missing", StatusAction::kNone},
    {"0002", "", StatusAction::kOpenUpdatePage},
    {"0004", "Only secure connections are accepted.", StatusAction::kNone},
    {"0010", "A pre-registered Source IP needed.  Contact server administrator to register.", StatusAction::kNone},
    {"0012", "User key or password not registered.  Contact server administrator to register.", StatusAction::kNone},
    {"0014", "Your IP is already in use - only one connection allowed per station.", StatusAction::kNone},
    {"0016", "You are not authorized from that IP #", StatusAction::kNone},
    {"0098", "The server farm holds a server of unexpected identity; the login was not made.", StatusAction::kNone},
    {"0099", "The server farm kept sending the login on to other servers; it was not made.", StatusAction::kNone},
    {"0100", "Server is FULL. Try again later. ", StatusAction::kNone},
    {"0101", "Application max users exceeded, try later. ", StatusAction::kNone},
    {"0102", "Server not accepting connection now, try later.", StatusAction::kShuttingDown},
    {"0103", "Too many failed logins from this address. Try again later.", StatusAction::kNone},
};

}  // namespace

// The search stops at the first match, so a second row with the same status would never be
// reached. The whole string must be equal: "1" or "0001 " does not find the row "0001".
StatusWording statusWording(std::string_view status) {
  for (const Row& r : kWordings)
    if (r.status == status) return {std::string(r.text), r.action};
  // "0000" has no row either, so it would come back as "UNKNOWN STATUS 0000".
  return {"UNKNOWN STATUS " + std::string(status), StatusAction::kNone};
}

}  // namespace qv::client
