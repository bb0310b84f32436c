// The log file behind LOG-IO: a line-sequential text file that each entry is appended to as one
// line, its trailing blanks dropped and any byte outside X'20' to X'7E' replaced, so that no text
// can break a line or pass for another.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "server/files/control_block.h"
#include "server/files/server_records.h"

namespace qv::files {

// The text with every byte outside X'20' to X'7E' replaced by '?'.
std::string printableText(std::string_view text);

class LogFile {
 public:
  LogFile() = default;
  ~LogFile() { close(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void run(CioControlBlock& block, LogLine& line);
  bool isOpen() const { return file_ != INVALID_HANDLE_VALUE; }

 private:
  void close();

  HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace qv::files
