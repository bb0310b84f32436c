// The message program's wording: for each reason code the server hands over, the two lines the
// user reads; a code the table lacks gets a wording of its own.
#pragma once

#include <string>
#include <string_view>

namespace qv::message {

struct MessageLines {
  std::string first;
  std::string second;
};

MessageLines linesFor(std::string_view reason);

// The reason code of a job's command line: the first word after the quoted program, before the
// keyword " QV_SOCK:" the server adds; empty when there is none.
std::string reasonOf(std::string_view commandLine);

}  // namespace qv::message
