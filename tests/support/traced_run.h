// One case of a test program run in a child process that traces (QV=9F), with the lines it wrote
// to the event log: the way every test that reads a traced run starts it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"

namespace qv::test {

struct TracedRun {
  ChildResult result;
  std::vector<LogLine> lines;  // written while the child ran
};

TracedRun runTraced(const std::string& caseName);

}  // namespace qv::test
