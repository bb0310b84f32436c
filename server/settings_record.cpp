// Settings records 1 to 3 through the file program, and the operator's log choice written back.
#include "server/settings_record.h"

#include "server/server_state.h"

namespace qv::server {

using files::FileStatus;
using files::Operation;

FileStatus settingsCall(Server& s, Operation operation, int recordNumber) {
  return s.files.settings(operation, recordNumber, s.config, s.farm, s.lan);
}

void storeLogChoice(Server& s, bool toFile) {
  // The locked read takes the whole record from the file; what this run derived from it stays.
  files::ServerConfigRecord kept = s.config;
  kept.CFG_LOG_TO_FILE = toFile ? '1' : '0';
  if (settingsCall(s, Operation::kReadLocked) == FileStatus::kOk) {
    s.config.CFG_LOG_TO_FILE = kept.CFG_LOG_TO_FILE;
    settingsCall(s, Operation::kRewrite);
    settingsCall(s, Operation::kRelease);
  }
  s.config = kept;
}

}  // namespace qv::server
