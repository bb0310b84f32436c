// A COBOL source of the legacy application read as the converter's steps read it: lines of a fixed
// record length (80 for the pre-scan), shorter ones padded with blanks. A TAB goes to the next stop
// of 8 columns; LF and CR LF both end a line. A line that then holds text past its record, a NUL
// or a X'FF' (which the source conversion keeps for a blank inside a literal) refuses the source.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv::legacy {

enum class SourceResult { Read, NotOpened, Refused };

struct SourceText {
  SourceResult result = SourceResult::Read;
  std::vector<std::string> lines;  // each exactly the record length
  std::string status;              // the file status when it could not be opened
  std::size_t refusedLine = 0;     // 1 for the first line
  std::string reason;              // why that line refuses the source
};

SourceText readSource(const std::string& path, std::size_t recordLength);

}  // namespace qv::legacy
