// What the server keeps beside each CONNECTION-ENTRY: LOGIN-USER and LOGIN-REGISTERED, when the
// connection came and last had a menu, and the request being gathered from it. A request is read
// by state, exactly its record's size, over as many turns as its bytes take.
#pragma once

#include <cstdint>

#include "server/link_records.h"
#include "server/table_records.h"

namespace qv::server {

struct ConnectionSide {
  LoginUser login{};                // spaces when accepted
  std::int64_t acceptMinute = 0;    // the clock's minute count at the accept
  std::int64_t acceptMs = 0;        // and the time of the accept, for the grace of the first request
  bool requested = false;           // a whole request came on it
  std::int64_t menuMinute = -1;     // at the last menu reply; -1 none yet
  std::int64_t requestStartMs = 0;  // when the first byte of the request being gathered came
  RequestBuffer request{};          // the request being gathered, keyed or plain
  std::int32_t gathered = 0;        // bytes of it so far
  bool ready = false;               // a whole request waits to be served
  std::uint64_t readySerial = 0;    // the order in which whole requests came
  bool loggedIn = false;            // a login was accepted on it: it is at the menu
  int failures = 0;                 // failed logins on this connection
  bool replied = false;             // the last thing sent on it was a reply
  bool launched = false;            // its socket goes to a job: it is read and closed by no pass
};

void resetSide(ConnectionSide& side);

}  // namespace qv::server
