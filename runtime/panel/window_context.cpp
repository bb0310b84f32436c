// The entry checks, message trace and nesting count shared by the runtime's window procedures.
#include "runtime/panel/window_context.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/call_items.h"
#include "runtime/entries/win.h"
#include "runtime/records/event_slot.h"

namespace qv {
namespace {

constexpr std::int32_t kDialogUserValue = 8;  // DWL_USER
constexpr std::int32_t kCellLength = sizeof(WindowCell);
constexpr std::int32_t kGlobalsLength = sizeof(RuntimeGlobalData);
constexpr std::int32_t kClassDataLength = sizeof(WindowClassData);

template <class T>
T* at(std::uint32_t address) {
  // The cells keep addresses as 32-bit numbers. Going through an unsigned type fills the upper
  // half with zeros where pointers are wider, so an address of 0x80000000 or above is not
  // sign-extended.
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(address));
}

// The nesting depth is the last two characters of the procedure's name in its trace lines.
char* shownDepth(ProgramTrace& trace) {
  return trace.block().PROGRAM_ID + 6;
}

}  // namespace

bool readable(const DebugBlock& caller, const void* p, std::int32_t length) {
  if (p == nullptr) return false;
  return !win::isBadReadPtr(caller, p, length);
}

void raiseNesting(ProgramTrace& trace, char (&count)[2]) {
  procedure::raiseNesting(count, shownDepth(trace));
}

void lowerNesting(ProgramTrace& trace, char (&count)[2]) {
  procedure::lowerNesting(count, shownDepth(trace));
}

namespace {
// The panel a message line names: a panel window adds its working set to the panel's name, since
// one panel may be open in several sets.
std::string panelOfLine(const WindowCell& cell) {
  // Working set 12 of panel MAINMENU gives "MAINMENU 0012". Window kinds outside the four tested
  // here return the name as it stands, without blanks or set number.
  std::string name(textOf(cell.WC_PANEL_NAME));
  const char kind = cell.WC_WINDOW_KIND;
  if (kind != WindowKind::kPanelWindow && kind != WindowKind::kModelessDialog && kind != WindowKind::kMdiChild &&
      kind != WindowKind::kSheetPage)
    return name;
  char set[6];
  // The clamp keeps the number to four digits, which fit the six-byte buffer with their ending
  // null; a negative set shows as 0000.
  std::snprintf(set, sizeof set, "%04d", std::clamp<int>(cell.WC_WORKING_SET, 0, 9999));
  name.resize(8, ' ');
  return name + " " + set;
}
}  // namespace

void traceMessage(ProgramTrace& trace, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                  const WindowCell* named, CellName shown) {
  if (!trace.on()) return;
  LogRecord& r = trace.record();
  blankRecord(r);
  const std::int32_t hwnd = win::item(window), msg = static_cast<std::int32_t>(message);
  // The trace record takes 32-bit values, so on a 64-bit build the upper halves of both parameters
  // are cut off here. Only the trace sees these copies.
  const std::int32_t wp = static_cast<std::int32_t>(wparam), lp = static_cast<std::int32_t>(lparam);
  char noise = '0';
  QX_DB_WMSG(&r, &hwnd, &msg, &wp, &lp, &noise);
  // The flag starts at '0', so the line is written unless the call sets '1' or '2'. The record is
  // dropped before the panel name is built.
  if (noise == '1' || noise == '2') return;
  // Set after QX_DB_WMSG, which also works on the record, so that the panel name is what VALUE_5
  // holds when the line is written.
  if (named != nullptr && shown == CellName::WithWorkingSet) setText(r.VALUE_5, panelOfLine(*named));
  if (named != nullptr && shown == CellName::NameOnly) setText(r.VALUE_5, textOf(named->WC_PANEL_NAME));
  writeLine(r, trace.block(), {});
}

// The checks go from the cell outward, since the global and class addresses can be read only once
// the cell itself is known to be readable. The first failure writes one line and ends the search.
WindowCell* checkedCell(ProgramTrace& trace, std::uint32_t address, std::int32_t owner,
                        const CellCheckLabels& labels) {
  const DebugBlock& b = trace.block();
  auto* cell = at<WindowCell>(address);
  if (!readable(b, cell, kCellLength)) {
    trace.line(labels.cell, TraceValue::hex(owner));
    return nullptr;
  }
  if (!readable(b, at<void>(cell->WC_GLOBAL_DATA), kGlobalsLength)) {
    trace.line(labels.globals, TraceValue::hex(owner));
    return nullptr;
  }
  if (labels.classData != nullptr && !readable(b, at<void>(cell->WC_CLASS_DATA), kClassDataLength)) {
    trace.line(labels.classData, TraceValue::hex(owner));
    return nullptr;
  }
  return cell;
}

bool meetsNeeds(const WindowContext& c, procedure::Needs needs) {
  switch (needs) {
    case procedure::Needs::Nothing:
      return true;
    case procedure::Needs::Cell:
      return c.cell != nullptr;
    case procedure::Needs::UsableCell:
      return c.usable();
  }
  // Reached only by a value outside the three cases, which counts as a need not met.
  return false;
}

// Zero from both places means that the window has no cell. enterWindow takes that as a normal case
// and writes no error line for it.
std::uint32_t storedCellAddress(const DebugBlock& caller, HWND window) {
  std::int32_t address = win::getWindowLong(caller, window, kDialogUserValue);
  if (address == 0) address = win::getWindowLong(caller, window, GWL_USERDATA);
  return static_cast<std::uint32_t>(address);
}

// The order of the tests matters: the second and third read addresses out of the cell, and &&
// stops before them when the cell itself is unreadable.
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
    // c.cell stays null here, so the message goes on as for a window without a cell, and neither
    // the state nor the nesting count is touched.
    trace.line(">>>>> Window Extra Is Invalid!!!", TraceValue::hex(c.item()));
  } else if (address != 0) {
    WindowCell* cell = at<WindowCell>(address);
    c.cell = cell;
    if (!readable(block, at<void>(cell->WC_PANEL_1), kPanel1ReadLength)) {
      // State 'I' makes usable() false, but the cell stays in the context. Routes that need only a
      // cell still run, while those that need a usable one do not.
      cell->WC_STATE = 'I';
      trace.line(">> Panel-1 Is Invalid!!!", TraceValue::hex(c.item()));
    } else if (cell->WC_STATE != 'I' &&
               std::memcmp(at<Panel1Fixed>(cell->WC_PANEL_1)->PANEL_NAME, cell->WC_PANEL_NAME, 8) != 0) {
      // The application moved its panel-1: this message ends here, the next one cancels the window.
      trace.line(">> Panel NAME mismatch!!! (P1/WG-) ",
                 TraceValue::text(textOf(at<Panel1Fixed>(cell->WC_PANEL_1)->PANEL_NAME)),
                 TraceValue::text(textOf(cell->WC_PANEL_NAME)));
      // The 'I' set here makes the next message skip the name comparison and keep its cell.
      // Without it every later message would end as a mismatch too. Clearing c.cell also passes
      // over the remaining checks and the nesting count for this message.
      cell->WC_STATE = 'I';
      c.cell = nullptr;
      c.mismatch = true;
    }
    if (c.cell != nullptr) {
      if (!readable(block, at<void>(cell->WC_PANEL_2), kPanel2ReadLength)) {
        cell->WC_STATE = 'I';
        trace.line(">>>>> Panel-2 Is Invalid!!!", TraceValue::hex(c.item()));
      }
      if (!readable(block, at<void>(cell->WC_PANEL_3), 1)) {
        cell->WC_STATE = 'I';
        trace.line(">>>>> Panel-3 Is Invalid!!!", TraceValue::hex(c.item()));
      }
      // A length of zero or less still probes one byte, so a null or unreadable address is found
      // even for an empty area.
      if (!readable(block, at<void>(cell->WC_PANEL_4), std::max<std::int32_t>(cell->WC_PANEL_4_LENGTH, 1))) {
        cell->WC_STATE = 'I';
        trace.line(">>>>> Panel-4 Is Invalid!!!", TraceValue::hex(c.item()));
      }
      c.globals = at<RuntimeGlobalData>(cell->WC_GLOBAL_DATA);
      c.classData = at<WindowClassData>(cell->WC_CLASS_DATA);
      // The panel pointers are filled in even when a check above has set 'I'. Test usable() before
      // reading through p1 or image; globals and classData were already checked by cellReadable.
      c.p1 = at<Panel1Fixed>(cell->WC_PANEL_1);
      c.image = at<const std::uint8_t>(cell->WC_PANEL_2);
      win::getSystemTime(block, c.globals->LAST_MESSAGE_TIME);
      // Raised for an invalid cell as well, so each context with nested set needs its leaveWindow,
      // whatever the state of the cell.
      raiseNesting(trace, c.classData->NESTING_COUNT);
      c.nested = true;
    }
  }
  // Traced after the count is raised, so the message line already shows the new depth. After a
  // mismatch c.cell is null and the line carries no panel name.
  traceMessage(trace, window, message, wparam, lparam, c.cell);
  return c;
}

void leaveWindow(ProgramTrace& trace, WindowContext& context) {
  // Works through the class pointer saved on entry and does not go back to the cell, so the class
  // entry has to outlive the message but the cell need not.
  if (context.nested) lowerNesting(trace, context.classData->NESTING_COUNT);
  // Clearing the flag makes a second call for the same context do nothing, so one entry is never
  // lowered twice.
  context.nested = false;
}

// Both c.cell and c.globals are used without a test, so call this only with a context that
// enterWindow filled from a cell.
void reportFrameEvent(ProgramTrace& trace, WindowContext& c, std::int16_t id, std::int16_t kind) {
  const auto window = static_cast<std::int32_t>(c.cell->WC_HWND);
  writeEvent(trace, *c.cell, *c.globals, kFrameSlot, SlotEvent{id, kind, window, window});
}

std::int32_t reportingWindow(const WindowCell& cell, std::int32_t window) {
  return cell.WC_WINDOW_KIND == WindowKind::kSheetPage ? static_cast<std::int32_t>(cell.WC_OWNER_HWND) : window;
}

}  // namespace qv
