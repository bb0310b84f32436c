// The wait faults a test asks for through its file.
#include "server/wait_faults.h"

#include <windows.h>

#include <sstream>

#include "runtime/entries/win.h"
#include "server/server_trace.h"

namespace qv::server {

// Takes the file's path from the environment once; without one, next() returns 0 and no wait
// fails. Otherwise next() reads the file only while no failures are left to hand out.
WaitFaults::WaitFaults() {
  char path[MAX_PATH] = {};
  const std::int32_t n =
      win::getEnvironmentVariable(serverBlock(), "QV_SERVER_WAIT_FAULTS", path, static_cast<std::int32_t>(sizeof path));
  // A length of the buffer's size or more means the path did not fit.
  if (n > 0 && n < static_cast<std::int32_t>(sizeof path)) file_ = path;
}

std::int32_t WaitFaults::next() {
  if (file_.empty()) return 0;
  if (left_ == 0) {
    const std::int32_t share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE h = win::createFile(serverBlock(), file_.c_str(), static_cast<std::int32_t>(GENERIC_READ), share,
                                     nullptr, OPEN_EXISTING, 0, 0);
    if (h == nullptr || h == INVALID_HANDLE_VALUE) return 0;
    char bytes[64] = {};
    std::int32_t got = 0;
    win::readFile(serverBlock(), h, bytes, static_cast<std::int32_t>(sizeof bytes - 1), &got, nullptr);
    win::closeHandle(serverBlock(), h);
    std::istringstream in(std::string(bytes, got > 0 ? static_cast<std::size_t>(got) : 0));
    std::string serial;
    std::int32_t code = 0;
    int count = 0;
    // An incomplete line leaves lastSerial_ alone, so the next call tries again. With "7 10054 2"
    // two calls return 10054; the third finds serial 7 again and returns 0.
    if (!(in >> serial >> code >> count) || serial == lastSerial_) return 0;
    lastSerial_ = serial;
    code_ = code;
    left_ = count;
  }
  // A count of 0 uses up its serial without failing a wait.
  if (left_ == 0) return 0;
  --left_;
  return code_;
}

}  // namespace qv::server
