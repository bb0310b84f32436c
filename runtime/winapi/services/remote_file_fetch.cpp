// The remote-session file fetch of the services: QV_XFER over the session's link, whose status
// tells whether the local copy is the file's.
#include "runtime/winapi/services/remote_file_fetch.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/services/system_items.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/runtime_record.h"

namespace qv::services {

bool fetchRemoteFile(ServiceCall& call, std::string& path) {
  const RuntimeGlobalData* globals = runtimeOf(call);
  if (globals == nullptr || globals->CONNECTION_POINTER == 0) {
    ownResult(call, 0, 0, "no remote session");
    return false;
  }
  char name[kPathWidth] = {};
  std::memcpy(name, path.data(), std::min(path.size(), kPathWidth - 1));
  const std::string remote(untilNul(name, kPathWidth));
  const auto connection = static_cast<std::uint32_t>(globals->CONNECTION_POINTER);
  // A copy that did not come whole, or an older one left in the cache, is never used.
  const std::int32_t status = QV_XFER(&connection, name);
  if (status != 0) {
    ownResult(call, 0, status, "File fetch failed (status " + std::to_string(status) + "): " + remote);
    return false;
  }
  path.assign(name, kPathWidth);
  return true;
}

}  // namespace qv::services
