// A traced child run: the log's end is marked before the child starts, so that only its own lines
// come back.
#include "tests/support/traced_run.h"

namespace qv::test {

TracedRun runTraced(const std::string& caseName) {
  const EventLogCursor cursor;
  TracedRun run;
  run.result = runChild(caseName, withEnvironment({{"QV", "9F"}}));
  run.lines = cursor.newLines();
  return run;
}

}  // namespace qv::test
