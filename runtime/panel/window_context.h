// How a window procedure of the runtime reaches its records on each message: the window cell
// kept with the window, and through it the panel areas, RUNTIME-GLOBAL-DATA and the class entry,
// each checked before use; the nesting count of the procedure and its message trace.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "runtime/entries/internal/window_procedure.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/records/trace_line.h"
#include "runtime/records/window_cell.h"

namespace qv {

struct WindowContext {
  HWND window = nullptr;
  WindowCell* cell = nullptr;  // nullptr: the message runs as for a window without a cell
  RuntimeGlobalData* globals = nullptr;
  WindowClassData* classData = nullptr;
  Panel1Fixed* p1 = nullptr;
  const std::uint8_t* image = nullptr;
  bool nested = false;    // the nesting count was raised and is lowered on leaving
  bool mismatch = false;  // panel-1 no longer names the cell's panel: the message is answered 0

  // A cell whose areas are usable: not invalid ('I'), not finished with its window ('C').
  bool usable() const { return cell != nullptr && cell->WC_STATE != 'I' && cell->WC_STATE != 'C'; }
  std::int32_t item() const { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window)); }
};

// A record at an address as the cells keep it.
template <class T>
T* recordAt(std::uint32_t address) {
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(address));
}

// The caller's area can be read for `length` bytes (QX_ISBADREADPTR); never for a null address.
bool readable(const DebugBlock& caller, const void* area, std::int32_t length);

// The cell address a window keeps: the dialog user value, else the window's user data.
std::uint32_t storedCellAddress(const DebugBlock& caller, HWND window);

// The message trace of a runtime window procedure: the message line of QX_DB_WMSG, written unless
// the message is noise, with the panel name of `named` in its last value when there is a cell. A
// window of the cell's own adds the working set of a panel window to the name; a window that only
// borrows its parent's cell (the picture host) shows the name alone.
enum class CellName { WithWorkingSet, NameOnly };
void traceMessage(ProgramTrace& trace, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                  const WindowCell* named, CellName shown = CellName::WithWorkingSet);

// The nesting count of a procedure's calls in progress, shown in the procedure's trace lines.
void raiseNesting(ProgramTrace& trace, char (&count)[2]);
void lowerNesting(ProgramTrace& trace, char (&count)[2]);

// The cell of the window a control, label editor or picture host belongs to, checked with the
// records it leads to; each failed check writes its line, naming `owner`, and gives no cell. A
// null class-data label leaves the class data unchecked.
struct CellCheckLabels {
  const char* cell;
  const char* globals;
  const char* classData;
};
WindowCell* checkedCell(ProgramTrace& trace, std::uint32_t address, std::int32_t owner,
                        const CellCheckLabels& labels);

// The checks of every message: the cell and the records it leads to are readable, the panel-1
// area still names the cell's panel. Raises the nesting count and traces the message.
WindowContext enterWindow(ProgramTrace& trace, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Lowers the nesting count raised on entry.
void leaveWindow(ProgramTrace& trace, WindowContext& context);

// Whether the context has what a route needs: a cell, or a cell whose areas are usable.
bool meetsNeeds(const WindowContext& context, procedure::Needs needs);

// The parts of a window kind whose procedure works on the window's own cell (see
// runtime/entries/internal/window_procedure.h): its trace, the entry checks, the needs and the leaving,
// and the default procedure `Default` where the kind names one.
template <ProgramTrace& (*Trace)(), auto Default = nullptr>
struct OwnCellKind : procedure::KindBase<WindowContext, Trace> {
  using procedure::KindBase<WindowContext, Trace>::trace;
  static LRESULT byDefault(WindowContext& c, UINT message, WPARAM wparam,
                           LPARAM lparam) requires(Default != nullptr) {
    return Default(c, message, wparam, lparam);
  }
  static void enter(WindowContext& c, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    c = enterWindow(trace(), window, message, wparam, lparam);
  }
  static bool meets(const WindowContext& c, procedure::Needs needs) { return meetsNeeds(c, needs); }
  static void leave(WindowContext& c, UINT) { leaveWindow(trace(), c); }
};

// A cell address from outside (creation data): the cell and the records it names are readable.
bool cellReadable(const DebugBlock& caller, std::uint32_t address);

// Reports an event of the window through the PENDING-EVENT slot, overwriting what it held; an
// inactivation right after the window's creation is suppressed.
void reportFrameEvent(ProgramTrace& trace, WindowContext& context, std::int16_t id, std::int16_t kind);

// The window an event of a panel window names: a page reports through its sheet, whose cell the
// display manager knows; any other window names itself.
std::int32_t reportingWindow(const WindowCell& cell, std::int32_t window);

}  // namespace qv
