// The job program: the steps of JOB_SCRIPT as panel calls and forwarded services calls, each
// outcome a line of JOB_RESULTS, and a watcher that applies the clock the test writes.
#include <windows.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "common/byte_order.h"
#include "runtime/entries.h"
#include "tests/runtime/session/job_program.h"
#include "tests/support/child_process.h"

namespace {

std::string variable(const char* name) {
  char value[1024];
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

void appendLine(const std::string& path, const std::string& line) {
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << line << "\n";
}

std::string wholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Applies each clock the test writes and acknowledges it in "<file>.ack".
void watchClock(const std::string& file) {
  std::string applied;
  for (;;) {
    const std::string wanted = wholeFile(file);
    if (wanted.size() == 12 && wanted != applied) {
      SetEnvironmentVariableA(qv::test::kClockVariable, wanted.c_str());
      const std::string ack = file + ".ack";
      { std::ofstream(ack + ".part", std::ios::binary) << wanted; }
      // The test may be reading the last acknowledgement: the next turn tries again.
      if (MoveFileExA((ack + ".part").c_str(), ack.c_str(), MOVEFILE_REPLACE_EXISTING)) applied = wanted;
    }
    Sleep(10);
  }
}

std::string forwardedCall() {
  std::uint8_t lengths[28];
  for (int i = 0; i < 7; ++i) qv::putBig32(lengths + 4 * i, qv::test::kForwardedLengths[i]);
  char record[qv::test::kForwardedRecordArea];
  std::memset(record, 'r', sizeof record);
  char buffers[6][2];
  for (int i = 0; i < 6; ++i) std::memset(buffers[i], 'a' + i, 2);
  QV32_API(lengths, record, buffers[0], buffers[1], buffers[2], buffers[3], buffers[4], buffers[5]);
  std::string line = "A " + std::string(record, 4) + "|" + record[264] + record[265] + "|";
  for (const auto& b : buffers) line += std::string(b, 2);
  return line;
}

}  // namespace

QV_CHILD_CASE(job_program) {
  const std::string script = variable("JOB_SCRIPT");
  const std::string results = variable("JOB_RESULTS");
  if (const std::string clock = variable("JOB_CLOCK_FILE"); !clock.empty()) {
    std::thread(watchClock, clock).detach();
  }
  qv::test::TestPanel main = qv::test::jobMainPanel();
  qv::test::TestPanel popup = qv::test::jobPopupPanel();
  qv::test::TestPanel older = qv::test::jobOlderPanel();
  for (const char step : script) {
    if (step == 'A') {
      appendLine(results, forwardedCall());
      continue;
    }
    qv::test::TestPanel& panel = step == 'M' ? main : step == 'O' ? older : popup;
    const std::int16_t event = panel.call(qv::DisplayOption::kDisplayAndReturn);
    appendLine(results, std::string(1, step) + " " + std::to_string(event));
  }
  return 0;
}
