// Services 3, FUNC-COPY-FILE, and 1012, FUNC-TRANSFER-FILE: copy file A to file B. Where the source
// lies on the other machine of a remote session, it is fetched into the local cache first and the
// fetched copy is deleted again unless the caller keeps it.
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/services/remote_file_fetch.h"
#include "runtime/winapi/services/runtime_record.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

// The sign does not count, and an unknown option overwrites; "keep the fetched copy" is decided
// from the caller's value, not from this one.
std::int32_t normalisedOption(std::int32_t option) {
  return option == kFailIfExists || option == -kFailIfExists ? kFailIfExists : kOverwrite;
}

// The status item is the copy's result: non-zero when the file was copied.
void copy(ServiceCall& call, std::string& source, std::string& target, std::int32_t failIfExists) {
  QX_COPYFILE(&call.trace.block(), source.data(), target.data(), &failIfExists, &call.record.STATUS);
}

// The copy from a file of the session's other machine. The fetched copy goes whatever the copy's
// result, unless the caller asked to keep it.
Outcome copyFetched(ServiceCall& call, std::string& source, std::string& target, std::int32_t option) {
  if (!fetchRemoteFile(call, source)) return Outcome::OwnResult;
  copy(call, source, target, normalisedOption(option));
  if (option != kOverwriteKeepFetched) {
    std::int32_t deleted = 0;
    QX_DELETEFILE(&call.trace.block(), source.data(), &deleted);
  }
  return Outcome::Done;
}

struct CopyPaths {
  std::string source;
  std::string target;
  std::int32_t option;
};

CopyPaths copyPaths(const ServiceCall& call) {
  return {closedWorkText(&call.buffer<char>(0), kPathWidth), closedWorkText(&call.buffer<char>(1), kPathWidth),
          call.buffer<std::int32_t>(2)};
}

}  // namespace

// Inside the network client the source names a file of the server.
Outcome copyFileService(ServiceCall& call) {
  CopyPaths p = copyPaths(call);
  if (runModeOf(call) == 'C') return copyFetched(call, p.source, p.target, p.option);
  copy(call, p.source, p.target, normalisedOption(p.option));
  return Outcome::Done;
}

// A server job fetches the source from the user's machine itself; run locally, the option goes to
// Windows as it is; inside the network client the service does nothing.
Outcome transferFileService(ServiceCall& call) {
  CopyPaths p = copyPaths(call);
  switch (runModeOf(call)) {
    case 'L':
      copy(call, p.source, p.target, p.option);
      return Outcome::Done;
    case 'S':
      return copyFetched(call, p.source, p.target, p.option);
    default:
      return Outcome::Done;
  }
}

}  // namespace qv::services
