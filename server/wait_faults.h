// Failed waits on demand, for the tests of the loop's diagnostics: QV_SERVER_WAIT_FAULTS names a
// file holding "serial code count"; each new serial makes the next `count` waits fail with the
// Windows Sockets error `code` instead of waiting.
#pragma once

#include <cstdint>
#include <string>

namespace qv::server {

class WaitFaults {
 public:
  WaitFaults();
  // The error of the next wait when one is due, else 0.
  std::int32_t next();

 private:
  std::string file_;
  std::string lastSerial_;
  std::int32_t code_ = 0;
  int left_ = 0;
};

}  // namespace qv::server
