// QV_20M, the procedure put in front of a property sheet's frame (activation events, the default
// push button, the remembered position), and QV_20MC, the sheet's creation callback.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/frames/property_sheet.h"
#include "runtime/panel/appearance/saved_placement.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/event_slot.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/trace_line.h"

namespace qv {
namespace {

constexpr std::int32_t kDialogUserValue = 8;  // DWL_USER

ProgramTrace& frameTrace() {
  static ProgramTrace trace("QV_20M", "101", QV_BUILD_STAMP);
  return trace;
}

const DebugBlock& block() {
  return frameTrace().block();
}

std::int32_t item(HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

struct SheetContext {
  WindowCell* cell = nullptr;
  RuntimeGlobalData* globals = nullptr;
  Panel1Fixed* p1 = nullptr;
  const PanelDefinitionHeader* header = nullptr;
  bool usable() const { return cell != nullptr && cell->WC_STATE != 'C' && cell->WC_STATE != 'I'; }
};

// The sheet's cell through its current page; after OK or Cancel a modeless sheet may have no
// current page for a moment, and then the page table names the sheet's cell.
SheetContext findSheet(HWND window) {
  SheetContext s;
  const std::int32_t sheet = item(window);
  const std::int32_t page = win::sendMessageByContent(block(), sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
  WindowCell* cell = nullptr;
  const std::int32_t address = page != 0 ? win::getWindowLong(block(), page, kDialogUserValue) : 0;
  if (address != 0 && cellReadable(block(), static_cast<std::uint32_t>(address))) {
    const std::uint32_t sheetCell = recordAt<WindowCell>(static_cast<std::uint32_t>(address))->WC_SHEET_CELL;
    if (sheetCell != 0 && cellReadable(block(), sheetCell)) cell = recordAt<WindowCell>(sheetCell);
  }
  if (cell == nullptr) {
    WindowCell* known = sheetCellOfWindow(window);
    if (known != nullptr &&
        cellReadable(block(), static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(known))))
      cell = known;
  }
  if (cell == nullptr) {
    frameTrace().line("NO addressability to:       (hWnd)", TraceValue::hex(sheet));
    return s;
  }
  frameTrace().line("Have addressability to:     (hWnd)", TraceValue::hex(sheet));
  s.cell = cell;
  s.globals = recordAt<RuntimeGlobalData>(cell->WC_GLOBAL_DATA);
  s.p1 = recordAt<Panel1Fixed>(cell->WC_PANEL_1);
  s.header = recordAt<const PanelDefinitionHeader>(cell->WC_PANEL_2);
  return s;
}

// The slot's rules are the panel window's: a full slot keeps its event; an inactivation right after
// creation is dropped.
void reportEvent(SheetContext& s, std::int16_t id, std::int16_t kind) {
  const auto window = static_cast<std::int32_t>(s.cell->WC_HWND);
  writeEvent(frameTrace(), *s.cell, *s.globals, kSheetSlot, SlotEvent{id, kind, window, window});
}

LRESULT byDefault(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return procedure::callDefault<procedure::Default::Dialog>(block(), window, message, wparam, lparam);
}

// What one message of the sheet's frame works on: the frame alone; a handler finds the sheet's
// cell when it needs it.
struct SheetFrame {
  HWND window = nullptr;
};

LRESULT onGetDefaultId(SheetFrame& f, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetContext s = findSheet(f.window);
  if (s.usable() && (s.header->P2_PRIVATE_STYLES & PrivateStyle::kEnterMovesFocus) != 0) {
    frameTrace().line(">DM_GETDEFID send none: (wp-return)",
                      TraceValue::number(static_cast<std::int32_t>(wparam)));
    return 0;
  }
  return byDefault(f.window, message, wparam, lparam);
}

LRESULT onNcActivate(SheetFrame& f, UINT message, WPARAM wparam, LPARAM lparam) {
  SheetContext s = findSheet(f.window);
  if (s.usable()) {
    if (wparam != FALSE) {
      s.p1->EVENT_ID = EventId::kActivated;
      std::memcpy(s.globals->ACTIVATING_PANEL_NAME, s.cell->WC_PANEL_NAME, 8);
      s.globals->ACTIVATING_WORKING_SET = s.cell->WC_WORKING_SET;
      frameTrace().line("Activate:        (Panel/Set/Event)", TraceValue::text(textOf(s.cell->WC_PANEL_NAME)),
                        TraceValue::number(s.cell->WC_WORKING_SET), TraceValue::number(EventId::kActivated));
    } else {
      reportEvent(s, EventId::kInactivated, EventKind::kInternal);
    }
  }
  return byDefault(f.window, message, wparam, lparam);
}

LRESULT onExitSizeMove(SheetFrame& f, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetContext s = findSheet(f.window);
  if (s.cell != nullptr && sheetPositionRemembered(*s.globals, *s.header))
    saveMovedPlacement(block(), *s.globals, textOf(s.cell->WC_PANEL_NAME), item(f.window),
                       s.cell->WC_PLACEMENT);
  return byDefault(f.window, message, wparam, lparam);
}

LRESULT onDestroy(SheetFrame& f, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetContext s = findSheet(f.window);
  if (s.cell != nullptr) {
    frameTrace().line("Destroying PS (Name/Set/Cell/Hwnd)", TraceValue::text(textOf(s.cell->WC_PANEL_NAME)),
                      TraceValue::number(s.cell->WC_WORKING_SET), TraceValue::number(s.cell->WC_CELL_NUMBER),
                      TraceValue::hex(item(f.window)));
  }
  return byDefault(f.window, message, wparam, lparam);
}

using procedure::Needs;

// The frame keeps no message trace and no nesting count of its own: the sheet's pages trace.
struct SheetFrameKind : procedure::KindBase<SheetFrame, frameTrace> {
  static constexpr std::string_view kFailure = ">QV_20M failed: out of memory";
  static const procedure::Route<Handler> kRoutes[];
  static void enter(SheetFrame& f, HWND window, UINT, WPARAM, LPARAM) { f.window = window; }
  static bool meets(const SheetFrame&, Needs) { return true; }
  static LRESULT byDefault(SheetFrame& f, UINT message, WPARAM wparam, LPARAM lparam) {
    return qv::byDefault(f.window, message, wparam, lparam);
  }
};

const procedure::Route<SheetFrameKind::Handler> SheetFrameKind::kRoutes[] = {
    {DM_GETDEFID, onGetDefaultId, Needs::Nothing},
    {WM_NCACTIVATE, onNcActivate, Needs::Nothing},
    {WM_EXITSIZEMOVE, onExitSizeMove, Needs::Nothing},
    {WM_DESTROY, onDestroy, Needs::Nothing},
};

// The style word of either template form.
DWORD* templateStyle(LPARAM lparam) {
  auto* words = reinterpret_cast<std::uint16_t*>(lparam);
  const bool extended = words[0] == 1 && words[1] == 0xFFFF;
  return reinterpret_cast<DWORD*>(reinterpret_cast<std::uint8_t*>(lparam) + (extended ? 12 : 0));
}

// A string-or-ordinal item of a dialog template, as a trace shows it; `at` moves past it.
std::string templateItem(const std::uint16_t*& at) {
  if (at[0] == 0) {
    ++at;
    return {};
  }
  if (at[0] == 0xFFFF) {
    const std::string ordinal = "#" + std::to_string(at[1]);
    at += 2;
    return ordinal;
  }
  std::string text;
  for (; *at != 0; ++at) text += *at < 0x80 ? static_cast<char>(*at) : '?';
  ++at;
  return text;
}

// The menu, class, title and font of the sheet's own template, for its trace.
void traceTemplateParts(ProgramTrace& trace, LPARAM lparam, bool extended, DWORD style) {
  // The items follow the fixed part: 26 bytes of DLGTEMPLATEEX, 18 of DLGTEMPLATE.
  const auto* at = reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const std::uint8_t*>(lparam) +
                                                          (extended ? 26 : 18));
  const std::string menu = templateItem(at), cls = templateItem(at), title = templateItem(at);
  std::int32_t points = 0;
  std::string face;
  if ((style & DS_SETFONT) != 0) {
    points = *at++;
    if (extended) at += 2;  // weight, then italic and character set
    face = templateItem(at);
  }
  trace.line("PS Dialog  (Menu/Class/Title/Font)", TraceValue::text(menu), TraceValue::text(cls),
             TraceValue::text(title), TraceValue::number(points));
  trace.line("PS Dialog              (Font name)", TraceValue::text(face));
}

}  // namespace
}  // namespace qv

extern "C" LRESULT CALLBACK QV_20M(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return qv::procedure::windowProcedure<qv::SheetFrameKind>(window, message, wparam, lparam);
}

extern "C" int CALLBACK QV_20MC(HWND, UINT message, LPARAM lparam) {
  qv::frameTrace().registerOnce();
  if (message != PSCB_PRECREATE || lparam == 0) return 0;
  qv::ProgramTrace& trace = qv::frameTrace();
  DWORD* style = qv::templateStyle(lparam);
  const auto* words = reinterpret_cast<const std::uint16_t*>(lparam);
  const bool extended = words[0] == 1 && words[1] == 0xFFFF;
  DWORD exStyle = 0;
  std::memcpy(&exStyle, reinterpret_cast<const std::uint8_t*>(lparam) + (extended ? 8 : 4), sizeof exStyle);
  trace.line("Creating the PS    (Style/StyleEx)", qv::TraceValue::hex(static_cast<std::int32_t>(*style)),
             qv::TraceValue::hex(static_cast<std::int32_t>(exStyle)));
  if (trace.on()) qv::traceTemplateParts(trace, lparam, extended, *style);
  *style &= ~static_cast<DWORD>(WS_VISIBLE);
  trace.line("Modified styles:   (Style/StyleEx)", qv::TraceValue::hex(static_cast<std::int32_t>(*style)),
             qv::TraceValue::hex(static_cast<std::int32_t>(exStyle)));
  return 0;
}
