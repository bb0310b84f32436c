// The current server entry's texts.
#include "client/client_state.h"

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv::client {

// Reads the current entry's fixed-width texts; hasServer needs both a host and a port above zero,
// so a port of "00000" counts as no server.
std::string_view currentServer(const ClientState& s) { return trimmed(s.current.ENTRY_SERVER); }
std::string_view currentPort(const ClientState& s) { return std::string_view(s.current.ENTRY_PORT, 5); }
bool hasServer(const ClientState& s) {
  const auto port = digitsValue(currentPort(s));
  return holdsText(s.current.ENTRY_SERVER) && port && *port > 0;
}

}  // namespace qv::client
