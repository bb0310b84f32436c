// The defaults of a new settings record.
#include "server/files/server_records.h"

#include <cstring>

#include "common/fixed_text.h"

namespace qv::files {

// Builds settings record 1 in memory, zeroing all 387 bytes before it sets the defaults, so that a
// field not named here, such as the default password, holds X'00' rather than stray bytes.
ServerConfigRecord newSettingsRecord() {
  ServerConfigRecord r;
  std::memset(&r, 0, sizeof r);
  setText(r.CFG_MIN_CLIENT_VERSION, "00233");
  setText(r.CFG_TITLE, "UNKNOWN");
  setText(r.CFG_DESCRIPTION, "UNKNOWN");
  setText(r.CFG_CONTACT, "UNKNOWN");
  setText(r.CFG_LISTEN_PORT, "1875");
  r.CFG_RUN_MODE = '3';
  fillText(r.CFG_RESERVED, '0');
  r.CFG_REQUIRE_REGISTERED_IP = '0';
  r.CFG_SEVERAL_PER_IP = '0';
  r.CFG_LOG_TO_FILE = '0';
  r.CFG_FARM_MODE = '0';
  return r;
}

}  // namespace qv::files
