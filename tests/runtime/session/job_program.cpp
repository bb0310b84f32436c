// The job program: the steps of JOB_SCRIPT as panel calls and services calls, each outcome a line
// of JOB_RESULTS, and a watcher that applies the clock the test writes.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/services/registry_record.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"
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

// Applies each clock the test writes, when the test says it is written, and acknowledges it.
void watchClock(const std::string& file) {
  const HANDLE written = qv::test::clockEvent(file, "written");
  const HANDLE taken = qv::test::clockEvent(file, "taken");
  while (WaitForSingleObject(written, INFINITE) == WAIT_OBJECT_0) {
    const std::string wanted = wholeFile(file);
    SetEnvironmentVariableA(qv::test::kClockVariable, wanted.c_str());
    { std::ofstream(file + ".ack", std::ios::binary) << wanted; }
    SetEvent(taken);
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

// The record and six buffers of one services call, each as large as a call may use, filled with
// 'x' so that what the call clears or copies back shows.
struct ServiceCallAreas {
  qv::WinapiRecord record{};
  std::vector<char> buffers[6];

  ServiceCallAreas(std::int16_t code, std::int32_t status) {
    record.STATUS = status;
    record.ERROR_CODE = 0;
    std::memset(record.MESSAGE, ' ', sizeof record.MESSAGE);
    record.FUNCTION_CODE = code;
    for (auto& b : buffers) b.assign(qv::test::kServiceArea, 'x');
  }
  template <class T>
  T& as(int buffer) {
    return *reinterpret_cast<T*>(buffers[buffer].data());
  }
  void call() {
    QVWAPI(&record, buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data(), buffers[4].data(),
           buffers[5].data());
  }
  // "<step> <code> <status> <error> <message>|<detail>"
  std::string line(char step, std::string_view detail) const {
    return std::string(1, step) + " " + std::to_string(record.FUNCTION_CODE) + " " + std::to_string(record.STATUS) +
           " " + std::to_string(record.ERROR_CODE) + " " + std::string(qv::trimmed(record.MESSAGE)) + "|" +
           std::string(detail);
  }
};

std::string wireCall(const qv::test::WireCase& c) {
  ServiceCallAreas areas(c.code, c.runHere ? qv::kRunHereMarker : 0);
  if (c.countBuffer >= 0) std::memcpy(areas.buffers[c.countBuffer].data() + c.countOffset, &c.count, sizeof c.count);
  areas.call();
  return areas.line('W', std::string_view(areas.buffers[0].data(), 4));
}

// 'R' and 'r' put a value below the application's key, 'G' and 'g' get it: the capital letter
// on the client (1104, 1105), the small one in the job (1004, 1005).
std::string registryCall(char step) {
  static const std::map<char, std::int16_t> kCodes = {{'R', 1104}, {'r', 1004}, {'G', 1105}, {'g', 1005}};
  ServiceCallAreas areas(kCodes.at(step), 0);
  auto& r = areas.as<qv::services::RegistryRecord>(0);
  qv::setText(r.REGISTRY_SUBKEY, variable("JOB_REGISTRY_SUBKEY"));
  qv::setText(r.REGISTRY_VALUENAME, qv::test::kRegistryValueName);
  qv::setText(r.REGISTRY_DATA, step == 'R' ? qv::test::kClientData : step == 'r' ? qv::test::kJobData : "");
  r.REGISTRY_DATA_FORMAT = '\0';
  r.REGISTRY_DATA_BYTES = 0;
  areas.buffers[1][0] = '\0';  // the application's key
  areas.call();
  return areas.line(step, step == 'G' || step == 'g' ? qv::trimmed(r.REGISTRY_DATA) : "");
}

// 137 with the room of C in A and the name in B; the status tells the value's length.
std::string environmentCall() {
  ServiceCallAreas areas(137, 0);
  areas.as<std::int32_t>(0) = 100;
  qv::setText(std::span<char>(areas.buffers[1].data(), 512), "QV_PLAYER_ONLY");
  areas.call();
  const auto n = static_cast<std::size_t>(std::clamp(areas.record.STATUS, 0, 100));
  return areas.line('E', std::string_view(areas.buffers[2].data(), n));
}

// The program that a command of step 'X' starts.
QV_CHILD_CASE(started_by_job) {
  return qv::test::kStartedInJobExit;
}

// 124 with the run-here marker and a negative show mode: the command starts and is waited for in
// the job, whose own program it names.
std::string commandCall() {
  ServiceCallAreas areas(qv::services::kFunctionWinExec, qv::kRunHereMarker);
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::memset(areas.buffers[0].data(), ' ', 1024);
  const std::string command = "\"" + std::string(self) + "\" --qv-child=started_by_job";
  std::memcpy(areas.buffers[0].data(), command.data(), command.size());
  areas.as<std::int32_t>(1) = -1;
  areas.call();
  return areas.line('X', "");
}

std::string serviceStep(char step, std::size_t& nextWireCase) {
  if (step == 'W') return wireCall(qv::test::kWireCases[nextWireCase++]);
  if (step == 'E') return environmentCall();
  if (step == 'X') return commandCall();
  return registryCall(step);
}

}  // namespace

QV_CHILD_CASE(job_program) {
  const std::string script = variable("JOB_SCRIPT");
  const std::string results = variable("JOB_RESULTS");
  if (const std::string clock = variable("JOB_CLOCK_FILE"); !clock.empty()) {
    std::thread(watchClock, clock).detach();
  }
  qv::test::TestPanel main = qv::test::jobMainPanel();
  qv::setText(main.globals().COMPANY_NAME_KEY, variable("JOB_COMPANY_KEY"));
  qv::setText(main.globals().APPLICATION_NAME_KEY, variable("JOB_APPLICATION_KEY"));
  qv::test::TestPanel popup = qv::test::jobPopupPanel();
  qv::test::TestPanel older = qv::test::jobOlderPanel();
  std::size_t nextWireCase = 0;
  for (const char step : script) {
    if (step == 'A') {
      appendLine(results, forwardedCall());
      continue;
    }
    if (std::string_view("WRrGgEX").find(step) != std::string_view::npos) {
      appendLine(results, serviceStep(step, nextWireCase));
      continue;
    }
    qv::test::TestPanel& panel = step == 'M' ? main : step == 'O' ? older : popup;
    const std::int16_t event = panel.call(qv::DisplayOption::kDisplayAndReturn);
    appendLine(results, std::string(1, step) + " " + std::to_string(event));
  }
  return 0;
}
