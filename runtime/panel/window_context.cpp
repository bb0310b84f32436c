// The entry checks shared by the runtime's frame window procedures.
#include "runtime/panel/window_context.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/trace/private_messages.h"

namespace qv {
namespace {

constexpr std::int32_t kDialogUserValue = 8;  // DWL_USER
constexpr std::int32_t kCellLength = sizeof(WindowCell);
constexpr std::int32_t kGlobalsLength = sizeof(RuntimeGlobalData);
constexpr std::int32_t kClassDataLength = sizeof(WindowClassData);

bool readable(const DebugBlock& caller, const void* p, std::int32_t length) {
  if (p == nullptr) return false;
  std::int32_t bad = 1;
  QX_ISBADREADPTR(&caller, p, &length, &bad);
  return bad == 0;
}

template <class T>
T* at(std::uint32_t address) {
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(address));
}

bool twoDigits(const char (&n)[2]) {
  return n[0] >= '0' && n[0] <= '9' && n[1] >= '0' && n[1] <= '9';
}

// The nesting depth is the last two characters of the procedure's name in its trace lines.
void showDepth(ProgramTrace& trace, const char (&n)[2]) {
  std::memcpy(trace.block().PROGRAM_ID + 6, n, 2);
}

void raiseDepth(ProgramTrace& trace, WindowClassData& data) {
  char(&n)[2] = data.NESTING_COUNT;
  if (!twoDigits(n)) {
    n[0] = '0';
    n[1] = '1';
  } else if (!(n[0] == '9' && n[1] == '9')) {
    const int depth = (n[0] - '0') * 10 + (n[1] - '0') + 1;
    n[0] = static_cast<char>('0' + depth / 10);
    n[1] = static_cast<char>('0' + depth % 10);
  }
  showDepth(trace, n);
}

void lowerDepth(ProgramTrace& trace, WindowClassData& data) {
  char(&n)[2] = data.NESTING_COUNT;
  if (!twoDigits(n) || (n[0] == '0' && n[1] == '0')) return;
  const int depth = (n[0] - '0') * 10 + (n[1] - '0') - 1;
  n[0] = static_cast<char>('0' + depth / 10);
  n[1] = static_cast<char>('0' + depth % 10);
  showDepth(trace, n);
}

// The panel a message line names: a panel window adds its working set to the panel's name, since
// one panel may be open in several sets.
std::string panelOfLine(const WindowCell& cell) {
  std::string name(textOf(cell.WC_PANEL_NAME));
  const char kind = cell.WC_WINDOW_KIND;
  if (kind != WindowKind::kPanelWindow && kind != WindowKind::kModelessDialog && kind != WindowKind::kMdiChild &&
      kind != WindowKind::kSheetPage)
    return name;
  char set[6];
  std::snprintf(set, sizeof set, "%04d", std::clamp<int>(cell.WC_WORKING_SET, 0, 9999));
  name.resize(8, ' ');
  return name + " " + set;
}

void traceMessage(ProgramTrace& trace, const WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!trace.on()) return;
  LogRecord& r = trace.record();
  blankRecord(r);
  const std::int32_t hwnd = c.item(), msg = static_cast<std::int32_t>(message);
  const std::int32_t wp = static_cast<std::int32_t>(wparam), lp = static_cast<std::int32_t>(lparam);
  char noise = '0';
  QX_DB_WMSG(&r, &hwnd, &msg, &wp, &lp, &noise);
  if (noise == '1' || noise == '2') return;
  if (c.cell != nullptr) setText(r.VALUE_5, panelOfLine(*c.cell));
  writeLine(r, trace.block(), {});
}

}  // namespace

std::uint32_t storedCellAddress(const DebugBlock& caller, HWND window) {
  const std::int32_t hwnd = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
  const std::int32_t userData = GWL_USERDATA;
  std::int32_t address = 0;
  QX_GETWINDOWLONG(&caller, &hwnd, &kDialogUserValue, &address);
  if (address == 0) QX_GETWINDOWLONG(&caller, &hwnd, &userData, &address);
  return static_cast<std::uint32_t>(address);
}

bool cellReadable(const DebugBlock& caller, std::uint32_t address) {
  const WindowCell* cell = at<WindowCell>(address);
  return readable(caller, cell, kCellLength) &&
         readable(caller, at<void>(cell->WC_GLOBAL_DATA), kGlobalsLength) &&
         readable(caller, at<void>(cell->WC_CLASS_DATA), kClassDataLength);
}

WindowContext enterWindow(ProgramTrace& trace, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  trace.registerOnce();
  WindowContext c;
  c.window = window;
  const DebugBlock& block = trace.block();
  const std::uint32_t address = storedCellAddress(block, window);
  if (address != 0 && !cellReadable(block, address)) {
    trace.line(">>>>> Window Extra Is Invalid!!!", TraceValue::hex(c.item()));
  } else if (address != 0) {
    WindowCell* cell = at<WindowCell>(address);
    c.cell = cell;
    if (!readable(block, at<void>(cell->WC_PANEL_1), 150)) {
      cell->WC_STATE = 'I';
      trace.line(">> Panel-1 Is Invalid!!!", TraceValue::hex(c.item()));
    } else if (cell->WC_STATE != 'I' &&
               std::memcmp(at<Panel1Fixed>(cell->WC_PANEL_1)->PANEL_NAME, cell->WC_PANEL_NAME, 8) != 0) {
      // The application moved its panel-1: this message ends here, the next one cancels the window.
      trace.line(">> Panel NAME mismatch!!! (P1/WG-) ",
                 TraceValue::text(textOf(at<Panel1Fixed>(cell->WC_PANEL_1)->PANEL_NAME)),
                 TraceValue::text(textOf(cell->WC_PANEL_NAME)));
      cell->WC_STATE = 'I';
      c.cell = nullptr;
      c.mismatch = true;
    }
    if (c.cell != nullptr) {
      if (!readable(block, at<void>(cell->WC_PANEL_2), 180)) {
        cell->WC_STATE = 'I';
        trace.line(">>>>> Panel-2 Is Invalid!!!", TraceValue::hex(c.item()));
      }
      if (!readable(block, at<void>(cell->WC_PANEL_3), 1)) {
        cell->WC_STATE = 'I';
        trace.line(">>>>> Panel-3 Is Invalid!!!", TraceValue::hex(c.item()));
      }
      if (!readable(block, at<void>(cell->WC_PANEL_4), std::max<std::int32_t>(cell->WC_PANEL_4_LENGTH, 1))) {
        cell->WC_STATE = 'I';
        trace.line(">>>>> Panel-4 Is Invalid!!!", TraceValue::hex(c.item()));
      }
      c.globals = at<RuntimeGlobalData>(cell->WC_GLOBAL_DATA);
      c.classData = at<WindowClassData>(cell->WC_CLASS_DATA);
      c.p1 = at<Panel1Fixed>(cell->WC_PANEL_1);
      c.image = at<const std::uint8_t>(cell->WC_PANEL_2);
      QX_GETSYSTEMTIME(&block, c.globals->LAST_MESSAGE_TIME);
      raiseDepth(trace, *c.classData);
      c.nested = true;
    }
  }
  traceMessage(trace, c, message, wparam, lparam);
  return c;
}

void leaveWindow(ProgramTrace& trace, WindowContext& context) {
  if (context.nested) lowerDepth(trace, *context.classData);
  context.nested = false;
}

void reportFrameEvent(ProgramTrace& trace, WindowContext& c, std::int16_t id, std::int16_t kind) {
  WindowCell& cell = *c.cell;
  RuntimeGlobalData& g = *c.globals;
  std::memcpy(g.LAST_EVENT_PANEL, cell.WC_PANEL_NAME, sizeof g.LAST_EVENT_PANEL);
  std::memcpy(g.HELP_CONTROL_NUMBER, "0000", sizeof g.HELP_CONTROL_NUMBER);
  const TraceValue values[4] = {TraceValue::hex(static_cast<std::int32_t>(cell.WC_HWND)),
                                TraceValue::number(cell.WC_CELL_NUMBER),
                                TraceValue::number(cell.WC_WORKING_SET), TraceValue::number(id)};
  if (id == EventId::kInactivated && cell.WC_FRESH_FLAG == 'C') {
    trace.line("Suppressed   (hWnd/Cell/Set/Event) ", values[0], values[1], values[2], values[3]);
  } else {
    trace.line("Global msg:  (hWnd/Cell/Set/Event) ", values[0], values[1], values[2], values[3]);
    g.PENDING_EVENT = PendingEvent{static_cast<std::int32_t>(cell.WC_HWND),
                                   PrivateMessage::kReturnEvent,
                                   id,
                                   kind,
                                   cell.WC_CELL_NUMBER,
                                   cell.WC_WORKING_SET};
  }
  cell.WC_FRESH_FLAG = ' ';
}

}  // namespace qv
