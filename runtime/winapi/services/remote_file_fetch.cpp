// The remote-session file fetch of the copy services. No session transport runs in this build, so
// there is no machine to fetch from and every fetch fails with its own message.
#include "runtime/winapi/services/remote_file_fetch.h"

#include "runtime/winapi/services/own_result.h"

namespace qv::services {

bool fetchRemoteFile(ServiceCall& call, std::string&) {
  ownResult(call, 0, 0, "no remote session");
  return false;
}

}  // namespace qv::services
