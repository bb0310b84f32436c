// The job program of the server's tests: an application as any, that QVSERVER starts for a menu
// token. It leaves its command line, as it reads it, in a file of its own below the folder that
// QV_TEST_JOB_LINES names (written whole under a temporary name, then renamed), shows its main
// panel, waits for the user's event and closes the main panel, which ends the job; event 1 is
// the user at work, after which it waits again (a status report each time). With " /LINGER"
// in its tail it stays a minute after its last call, as a job that still closes its files; with
// " /EXIT259" it ends with exit code 259, which must not read as still running. With the tail
// "/HOLD" it waits, before its first panel call, until the test has made "<pid>.go" beside that
// file, so that the test can act on the launch while the job has not yet asked for its socket.
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "tools/panelforge/panel_builder.h"
#include "tests/support/whole_file.h"

namespace {

std::string variable(const char* name) {
  char value[MAX_PATH];
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

constexpr DWORD kHoldMs = 20000;
constexpr DWORD kLingerMs = 60000;

void holdUntilTold(const std::string& folder) {
  const std::string go = folder + "\\" + std::to_string(GetCurrentProcessId()) + ".go";
  for (DWORD waited = 0; waited < kHoldMs && GetFileAttributesA(go.c_str()) == INVALID_FILE_ATTRIBUTES; waited += 50)
    Sleep(50);
}

void leaveCommandLine() {
  const std::string folder = variable("QV_TEST_JOB_LINES");
  if (folder.empty()) return;
  const bool hold = std::string(GetCommandLineA()).find(" /HOLD ") != std::string::npos;
  const std::string name = folder + "\\" + std::to_string(GetCurrentProcessId());
  const std::string line = GetCommandLineA();
  if (!qv::test::writeWhole(name + ".txt", line)) return;
  if (hold) holdUntilTold(folder);
}

struct Areas {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;

  std::int16_t call(std::int16_t option) {
    auto& p1 = *reinterpret_cast<qv::Panel1Fixed*>(panel1.data());
    p1.DISPLAY_OPTION = option;
    QV32(panel1.data(), panel2.data(), panel3.data(), panel4.data());
    return p1.EVENT_ID;
  }
};

}  // namespace

int main() {
  leaveCommandLine();
  qv::builder::PanelBuilder b(qv::PanelType::kMain, "SRVJOB");
  b.title({"Server job"}).size(300, 200).style(WS_OVERLAPPEDWINDOW);
  const qv::builder::BuiltPanel built = b.build();
  Areas main{built.panel1, built.panel3(), built.panel4(), built.packed()};
  if (main.panel1.size() < 400) main.panel1.resize(400, '\0');
  main.call(qv::DisplayOption::kDisplayAndReturn);
  while (main.call(qv::DisplayOption::kDisplay) == 1) {
  }
  main.call(qv::DisplayOption::kClose);
  const std::string line = GetCommandLineA();
  if (line.find(" /LINGER ") != std::string::npos) Sleep(kLingerMs);
  return line.find(" /EXIT259 ") != std::string::npos ? 259 : 0;
}
