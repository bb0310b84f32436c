// QV32: the runtime's panel call. Checks that the application's areas can be written, chooses
// the run mode once per process, answers one close request itself and hands the call to the
// display manager (local mode) or to the job side of a remote session.
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/run_mode.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/trace_line.h"
#include "runtime/session/session_entry.h"

namespace qv {
namespace {

struct PanelCallState {
  ProgramTrace trace{"QV32", "101", QV_BUILD_STAMP};
  bool firstCallDone = false;
  RunModeChoice run;
  bool linkDown = false;            // the session of a remote run mode did not start
  char logSwitch[2] = {'0', 'N'};
  std::int16_t lastWorkingSet = 0;
  char lastPanelName[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::int16_t lastPanelType = 0;
};

PanelCallState& state() {
  static PanelCallState s;
  return s;
}

// A server job or a direct listener: the socket layer and the job's display manager start, then
// the session; the first call of a job always goes out as a display and return.
void startRemoteMode(PanelCallState& s, void* panel1, void* panel2, void* panel4) {
  NioConnectionRecord& link = jobConnection();
  nioCall(link, NioCode::StartUp);
  static_cast<Panel1Fixed*>(panel1)->DISPLAY_OPTION = DisplayOption::kJobStart;
  QV32L(panel1, panel2, &link, panel4);
  SessionStart start;
  start.mode = s.run.mode;
  start.port = static_cast<std::uint16_t>(s.run.port);
  std::memcpy(start.ticket, s.run.ticketText, sizeof start.ticket);
  std::memcpy(start.statusPort, s.run.statusPort, sizeof start.statusPort);
  std::memcpy(start.runtimeVersion, &static_cast<MainPanelGlobals*>(panel4)->RUNTIME_VERSION_MAJOR,
              sizeof start.runtimeVersion);
  s.linkDown = !startJobSession(s.trace, start);
}

void firstCall(PanelCallState& s, void* panel1, void* panel2, void* panel4) {
  QX_DB_GET_LOG_SWITCH(s.logSwitch);
  char commandLine[1024];
  win::getCommandLine(s.trace.block(), commandLine);
  s.run = chooseRunMode(std::string_view(commandLine, sizeof commandLine));
  s.firstCallDone = true;
  if (s.run.mode == 'R' || s.run.mode == 'D') startRemoteMode(s, panel1, panel2, panel4);
}

// Nothing is touched unless every area can be written for the length the call relies on.
bool areasWritable(PanelCallState& s, void* const (&areas)[4]) {
  static constexpr std::int32_t kLengths[4] = {kPanel1CheckedLength, kPanel2CheckedLength,
                                               kPanel3CheckedLength, kPanel4CheckedLength};
  static constexpr const char* kLabels[4] = {"Can't write to P1 buffer.", "Can't write to P2 buffer.",
                                             "Can't write to P3 buffer.", "Can't write to P4 buffer."};
  for (int i = 0; i < 4; ++i) {
    if (win::isBadWritePtr(s.trace.block(), areas[i], kLengths[i])) {
      s.trace.line(kLabels[i], TraceValue::text("aborting.."));
      return false;
    }
  }
  return true;
}

// A popup of the base panel's working set was already closed when the base panel was shown.
bool closedWithBasePanel(const PanelCallState& s, const Panel1Fixed& p1, std::int16_t panelType) {
  return p1.DISPLAY_OPTION == DisplayOption::kClose && p1.WORKING_SET == s.lastWorkingSet &&
         s.lastPanelType == PanelType::kBase && panelType != PanelType::kMain &&
         panelType != PanelType::kMdiMain && std::memcmp(p1.PANEL_NAME, s.lastPanelName, 8) != 0;
}

}  // namespace

}  // namespace qv

using namespace qv;

extern "C" void QV32(void* panel1, void* panel2, void* panel3, void* panel4) try {
  PanelCallState& s = state();
  s.trace.registerOnce();
  if (!s.firstCallDone) {
    firstCall(s, panel1, panel2, panel4);
    if (s.linkDown) return;
  }

  void* const areas[4] = {panel1, panel2, panel3, panel4};
  if (!areasWritable(s, areas)) return;

  auto& p1 = *static_cast<Panel1Fixed*>(panel1);
  const std::int16_t panelType = panelTypeOf(panel2);
  if (closedWithBasePanel(s, p1, panelType)) {
    p1.DISPLAY_OPTION = DisplayOption::kDisplay;
    p1.EVENT_ID = EventId::kInactivated;
    return;
  }
  s.lastWorkingSet = p1.WORKING_SET;
  std::memcpy(s.lastPanelName, p1.PANEL_NAME, 8);
  s.lastPanelType = panelType;

  switch (s.run.mode) {
    case 'L':
      QV32L(panel1, panel2, panel3, panel4);
      break;
    case 'R':
    case 'D':
      jobPanelCall(panel1, panel2, panel3, panel4);
      break;
    default:
      break;
  }
  s.trace.line("Returning from QV32 (pan/set/event)", TraceValue::text(textOf(p1.PANEL_NAME)),
               TraceValue::number(p1.WORKING_SET), TraceValue::number(p1.EVENT_ID));
} catch (...) {
}
