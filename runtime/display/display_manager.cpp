// QV32L: the display manager. Every local panel call runs one frame here: the start-up on the
// first call of a run, the bookkeeping of the open-window table, finding the panel's window, the
// request of DISPLAY-OPTION, and the common return path.
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/display_requests.h"
#include "runtime/display/display_shutdown.h"
#include "runtime/display/display_startup.h"
#include "runtime/display/display_state.h"
#include "runtime/display/drawing_objects.h"
#include "runtime/display/message_loop.h"
#include "runtime/display/panel_timeout.h"
#include "runtime/display/queue_clearing.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/display/system_metrics.h"
#include "runtime/display/window_table.h"
#include "runtime/display/window_teardown.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"

namespace qv {
namespace {

#pragma pack(push, 1)
// The second area of request 40: how the network client reaches the open-window table.
struct ClientHookRecord {
  std::int32_t HIGHEST_CELL_ADDRESS;
  char CAPACITY[4];  // "0200"
  std::int32_t FIRST_CELL_ADDRESS;
};
#pragma pack(pop)
QV_RECORD_SIZE(ClientHookRecord, 12);

void takeCall(DisplayState& s, void* panel1, void* panel2, void* panel3, void* panel4) {
  s.panel1 = static_cast<char*>(panel1);
  s.p1 = static_cast<Panel1Fixed*>(panel1);
  s.applicationImage = static_cast<std::uint8_t*>(panel2);
  s.image = s.applicationImage;
  s.panel3 = static_cast<char*>(panel3);
  s.panel4 = static_cast<char*>(panel4);
  s.createdThisCall = false;
  s.eventLabel = "";
}

// Request 41, the start of a server job, issued by the panel call itself.
void startJob(DisplayState& s) {
  s.globals.RUN_MODE = 'S';
  s.globals.CONNECTION_POINTER = addressItem(s.panel3);
  s.p1->DISPLAY_OPTION = DisplayOption::kDisplayAndReturn;
  std::memcpy(&reinterpret_cast<MainPanelGlobals*>(s.panel4)->RUNTIME_VERSION_MAJOR, kRuntimeVersion,
              sizeof kRuntimeVersion);
}

// Every window the table holds is closed before the table is handed over empty: no window may
// keep the address of a cell that no longer describes it.
void closeEveryWindow(DisplayState& s) {
  computeHighestCell(s);
  for (int i = s.highestCell; i >= 1; --i) {
    const WindowCell& c = s.cell(i);
    if (c.WC_WINDOW_KIND != WindowKind::kFree && c.WC_WINDOW_KIND != WindowKind::kClosed) closeWindow(s, i);
  }
  if (!s.firstCall && s.globals.MAIN_HWND != 0) shutDown(s);
}

// Request 40, the network client's hook into the open-window table.
void hookClient(DisplayState& s) {
  closeEveryWindow(s);
  s.globals.RUN_MODE = 'C';
  s.globals.CONNECTION_POINTER = addressItem(s.panel3);
  auto& hook = *reinterpret_cast<ClientHookRecord*>(s.applicationImage);
  std::memset(s.table.data(), 0, sizeof s.table);
  s.highestCell = 0;
  hook.HIGHEST_CELL_ADDRESS = addressItem(&s.highestCell);
  std::memcpy(hook.CAPACITY, "0200", 4);
  hook.FIRST_CELL_ADDRESS = addressItem(&s.cell(1));
}

void firstCallSteps(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  s.attributeEntryLength = 5;
  g.SCALE_PERCENT = 100;
  win::getSystemTime(s.block(), g.LAST_MESSAGE_TIME);
  std::memcpy(s.active.name, s.p1->PANEL_NAME, 8);
  for (WindowCell& c : s.table) c.WC_WINDOW_KIND = WindowKind::kFree;
  // The application hears no event of its own from the call that starts the runtime.
  s.p1->EVENT_ID = EventId::kAutoReturn;

  QV_API();
  s.trace.registerOnce();
  s.registered = true;
  QX_DB_GET_LOG_SWITCH(s.logSwitch);
  readLocaleAndMetrics(s);

  if (!showFirstPanel(s)) return;  // a second instance: 8010
  s.firstCall = false;
  createSharedObjects(s);
  clearQueue(s);
  const std::int16_t option = s.p1->DISPLAY_OPTION;
  // The job's first panel reaches the network client as the first call after its hook: its wait
  // keeps the link alive as every later one does.
  if (option == DisplayOption::kClientDisplay) restartKeepAlive(s);
  if (option == DisplayOption::kDisplay || option == DisplayOption::kClientDisplay) runMessageLoop(s);
}

void requestSteps(DisplayState& s) {
  Panel1Fixed& p1 = *s.p1;
  p1.EVENT_ID = EventId::kAutoReturn;
  if (p1.DISPLAY_OPTION == DisplayOption::kClose) dropPendingPaints(s);
  clearQueue(s);
  std::memcpy(p1.ACTIVATED_PANEL_NAME, p1.PANEL_NAME, 8);
  p1.ACTIVATED_WORKING_SET = p1.WORKING_SET;
  s.trace.line("Request:       (Act/Name/Set/hWnd)", TraceValue::text(requestName(p1.DISPLAY_OPTION)),
               nameValue(p1.PANEL_NAME), TraceValue::number(p1.WORKING_SET), TraceValue::hex(p1.HWND));
  carryOutRequest(s);
  clearQueue(s);
}

void rememberPanel(DisplayState& s) {
  std::memcpy(s.previous.name, s.active.name, 8);
  s.previous.workingSet = s.active.workingSet;
  s.previous.cell = s.active.cell;
  s.previous.window = s.active.window;
}

void displayCall(DisplayState& s, void* panel1, void* panel2, void* panel3, void* panel4) {
  takeCall(s, panel1, panel2, panel3, panel4);
  s.trace.line(":Entering QV32L");
  if (s.instanceRefused) {
    s.p1->EVENT_ID = EventId::kCloseAndStop;
    takeReturnPath(s);
    return;
  }
  const bool first = s.firstCall;
  if (first) {
    QX_WINAPI_INIT(&s.globals);
    startUp(s);
  }
  const std::int16_t option = s.p1->DISPLAY_OPTION;
  if (option == DisplayOption::kJobStart && first) {
    startJob(s);
    return;
  }
  if (option == DisplayOption::kClientHook) {
    hookClient(s);
    return;
  }

  freeClosedCells(s);
  findWindow(s);
  s.trace.line("Current:(SOJ) (Name/Set/Cell/hWnd)", nameValue(s.active.name),
               TraceValue::number(s.active.workingSet), TraceValue::number(s.active.cell),
               TraceValue::hex(s.active.window), TraceValue::text(s.found ? "FOUND" : "NOT FOUND"));
  if (option == DisplayOption::kChangeLanguage || first) {
    s.globals.LANGUAGE_INDEX = static_cast<std::int16_t>(s.p1->LANGUAGE_SELECTED - 1);
  }
  if (first) {
    firstCallSteps(s);
  } else {
    requestSteps(s);
  }
  takeReturnPath(s);
  rememberPanel(s);
}

}  // namespace
}  // namespace qv

extern "C" void QV32L(void* panel1, void* panel2, void* panel3, void* panel4) {
  qv::DisplayState& s = qv::displayState();
  try {
    qv::displayCall(s, panel1, panel2, panel3, panel4);
  } catch (...) {
    // Nothing unwinds into the application: the call returns with what it has done so far.
    s.trace.line(">QV32L failed: out of memory");
  }
}
