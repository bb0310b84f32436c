// The file fetch of a remote session as the services use it: a file of the session's other machine
// is copied into the local cache, and the service works on that copy.
#pragma once

#include <string>

#include "runtime/winapi/services/service_call.h"

namespace qv::services {

// Fetches the file that `path` names on the other machine of the session and puts the path of the
// local copy in its place. A fetch that fails sets the call's own result and returns false; the
// service then ends without touching the target.
bool fetchRemoteFile(ServiceCall& call, std::string& path);

}  // namespace qv::services
