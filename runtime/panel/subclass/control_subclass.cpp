// QV_20S: the window procedure put in front of every panel control. It finds the parent panel
// window's records, runs the handler of the message and passes everything else on to the
// control's previous procedure, which it can always find.
#include "runtime/panel/subclass/control_subclass.h"

#include <cstring>
#include <optional>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/menus/panel_focus.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/panel/subclass/kept_procedures.h"
#include "runtime/records/event_slot.h"
#include "runtime/records/private_messages.h"

namespace qv::subclass {
namespace {

// Stands between Windows and each subclassed control. For a message, enterControl builds a
// ControlContext from the parent window's cell, checking each record before it is used, so later
// steps work with whatever could be filled in. A handler from the route table may act and then
// call forward, which reaches the control's previous procedure. leaveControl undoes the nesting
// count. subclassControl installs all this and must store the previous procedure before the
// exchange.
bool isPrivate(UINT message) {
  return message == static_cast<UINT>(PrivateMessage::kButtonQuery) ||
         message == static_cast<UINT>(PrivateMessage::kSetFocus) ||
         message == static_cast<UINT>(PrivateMessage::kTestComboFull);
}

// The control's entry, read only while the definition copy is there.
void findEntry(ControlContext& c) {
  const WindowCell& cell = *c.panel.cell;
  // The definition copy is read only while its allocation mark is 'A' or 'U'; in any other state
  // entry stays null.
  if (!c.panel.usable() || (cell.WC_DEFINITION_ALLOCATED != 'A' && cell.WC_DEFINITION_ALLOCATED != 'U'))
    return;
  const MutableDefinitionView image = c.image();
  if (!image.valid()) return;
  const std::int32_t identifier = win::getDlgCtrlId(subclassTrace().block(), c.control);
  c.number = entryOfIdentifier(identifier, image.header().P2_CONTROL_COUNT);
  c.entry = image.control(c.number);
  if (c.entry != nullptr) c.type = c.entry->P2_C_CONTROL_TYPE;
}

// Fills the context as far as the records allow. No valid cell leaves the panel part empty; a cell
// with an unreadable panel-1 or panel-2 gives cell, globals and class data, but neither p1 nor
// image. Callers must therefore test the part they use.
ControlContext enterControl(ProgramTrace& trace, HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  const DebugBlock& b = trace.block();
  ControlContext c;
  c.control = control;
  const HWND panel = win::getParent(b, control);
  const std::int32_t parent = win::item(panel);
  const std::uint32_t address = panel == nullptr ? 0 : storedCellAddress(b, panel);
  WindowCell* cell = address == 0
                         ? nullptr
                         : checkedCell(trace, address, parent,
                                       {">>>>> Window Extra Is Invalid!!!", ">>>>> Global data Is Invalid!!!",
                                        ">>>>> Class extra Is Invalid!!!"});
  if (cell != nullptr) {
    c.panel.window = panel;
    c.panel.cell = cell;
    c.panel.globals = recordAt<RuntimeGlobalData>(cell->WC_GLOBAL_DATA);
    c.panel.classData = recordAt<WindowClassData>(cell->WC_CLASS_DATA);
    win::getSystemTime(b, c.panel.globals->LAST_MESSAGE_TIME);
    raiseNesting(trace, c.panel.globals->SUBCLASS_NESTING);
    // Remembers that the count was raised, so leaveControl lowers it once, and not at all for a
    // control whose cell was never found.
    c.nested = true;
    if (!readable(b, recordAt<void>(cell->WC_PANEL_1), kPanel1ReadLength)) {
      // State 'I' marks the window's panel areas as invalid in the cell itself, so the mark
      // outlasts this message.
      cell->WC_STATE = 'I';
      trace.line(">>>>> Panel-1 Is Invalid!!!", TraceValue::hex(parent));
    } else if (!readable(b, recordAt<void>(cell->WC_PANEL_2), kPanel2ReadLength)) {
      cell->WC_STATE = 'I';
      trace.line(">>>>> Panel-2 Is Invalid!!!", TraceValue::hex(parent));
    } else {
      // Both pointers are set together, after both areas have passed the read test, so p1 is not
      // set here without image.
      c.panel.p1 = recordAt<Panel1Fixed>(cell->WC_PANEL_1);
      c.panel.image = recordAt<const std::uint8_t>(cell->WC_PANEL_2);
      findEntry(c);
    }
  }
  traceMessage(trace, control, message, wparam, lparam, nullptr);
  return c;
}

void leaveControl(ProgramTrace& trace, ControlContext& c) {
  if (c.nested) lowerNesting(trace, c.panel.globals->SUBCLASS_NESTING);
  c.nested = false;
}

// A control whose panel records cannot be read is a fault worth one report, not one per message.
void warnOnce(ProgramTrace& trace) {
  // The flag is static, so one report serves all controls, not one for each. It is set before the
  // box opens, because the box runs its own message loop and further messages may arrive here
  // meanwhile.
  static bool warned = false;
  if (warned) return;
  warned = true;
  win::messageBox(trace.block(), nullptr, "Window extra storage is invalid!\rPlease report this to Brevlund.",
                  "GUI Quorvel:  QV_20S (Warning!)", MB_ICONHAND | MB_OK);
}

bool meets(const ControlContext& c, procedure::Needs needs) {
  switch (needs) {
    case procedure::Needs::Nothing:
      return true;
    case procedure::Needs::Cell:
      return c.panel.cell != nullptr;
    case procedure::Needs::UsableCell:
      return c.live();
  }
  return false;
}

using procedure::Needs;

// What QV_20S gives to the shared window procedure template: how to build the context, which
// handler serves which message, what happens to other messages and how to finish.
struct ControlSubclassKind : procedure::KindBase<ControlContext, subclassTrace> {
  static constexpr std::string_view kFailure = ">QV_20S failed: out of memory";
  static const procedure::Route<Handler> kRoutes[];
  static void enter(ControlContext& c, HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    c = enterControl(trace(), control, message, wparam, lparam);
  }
  static bool meets(const ControlContext& c, Needs needs) { return subclass::meets(c, needs); }
  static std::optional<LRESULT> before(ControlContext& c, UINT message, WPARAM, LPARAM) {
    // While a window is being destroyed its parent's records may already be gone, so the two
    // destroy messages raise no warning. Returning no value leaves the message to the normal
    // handling.
    if (c.panel.cell == nullptr && message != WM_DESTROY && message != WM_NCDESTROY && !isPrivate(message))
      warnOnce(trace());
    return std::nullopt;
  }
  // The private messages are the runtime's own: nothing to pass on.
  static LRESULT byDefault(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
    return isPrivate(message) ? 0 : forward(c, message, wparam, lparam);
  }
  static void leave(ControlContext& c, UINT message) {
    leaveControl(trace(), c);
    // WM_NCDESTROY is the last message a window receives. Forgetting the procedure earlier would
    // leave forward without it for the messages still to come, and keeping it longer could match
    // it with a new window that is given the same handle.
    if (message == WM_NCDESTROY) forgetProcedure(c.control);
  }
};

// The handlers run only while the control's entry can be read.
const procedure::Route<ControlSubclassKind::Handler> ControlSubclassKind::kRoutes[] = {
    {WM_CHAR, onChar},
    {WM_GETDLGCODE, onGetDialogCode},
    {WM_KEYDOWN, onKeyDown},
    {WM_KEYUP, onKeyUp},
    {WM_SYSKEYDOWN, onSysKeyDown},
    {WM_HELP, onHelp},
    {WM_LBUTTONDBLCLK, onDoubleClick},
    {WM_LBUTTONDOWN, onClick},
    {WM_CONTEXTMENU, onContextMenu},
    {BM_SETCHECK, onSetCheck},
    {EM_SETSEL, onSetSelection},
    {WM_SETFOCUS, onSetFocus},
    {WM_KILLFOCUS, onKillFocus},
    {WM_DESTROY, onDestroy},
    {PrivateMessage::kButtonQuery, onButtonQuery},
    {PrivateMessage::kSetFocus, onFocusRequest},
    {PrivateMessage::kTestComboFull, onTestFull},
};

}  // namespace

ProgramTrace& subclassTrace() {
  // Created at the first call and shared by all subclassed controls.
  static ProgramTrace trace("QV_20S", "101", QV_BUILD_STAMP);
  return trace;
}

// Finds a field's five attribute bytes in panel-1: with the table at offset 100, field 3 starts at
// 110 and needs a panel-1 of at least 115 bytes. The result is null for field 0, a number above
// the field count or a place beyond panel-1, so callers test it before writing.
unsigned char* ControlContext::attributeOf(int fieldNumber) const {
  if (fieldNumber <= 0 || panel.p1 == nullptr) return nullptr;
  const PanelDefinitionHeader& h = header();
  if (h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES <= 0 || fieldNumber > h.P2_FIELD_COUNT) return nullptr;
  const std::int64_t at =
      std::int64_t{h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES} + std::int64_t{fieldNumber - 1} * 5;
  if (at + 5 > std::min<std::int64_t>(h.P1_LENGTH, kLargestPanel1)) return nullptr;
  return reinterpret_cast<unsigned char*>(panel.p1) + at;
}

// The control's bytes in panel-4, not a copy: writing through the span changes the panel's data.
// The span is empty when there is no entry, no field or no room for it.
std::span<char> ControlContext::field() const {
  if (entry == nullptr || entry->P2_C_DATA_POINTER == 0 || entry->P2_C_DATA_LENGTH == 0) return {};
  const WindowCell& cell = *panel.cell;
  // The length in the cell goes before the one in the definition, which serves only when the cell
  // has none.
  const std::int64_t limit = cell.WC_PANEL_4_LENGTH > 0 ? cell.WC_PANEL_4_LENGTH : header().P4_LENGTH;
  // P2_C_DATA_POINTER counts from one: pointer 11 with length 3 means the bytes at offsets 10 to
  // 12, so the limit must be at least 13.
  const std::int64_t at = std::int64_t{entry->P2_C_DATA_POINTER} - 1;
  if (cell.WC_PANEL_4 == 0 || at + entry->P2_C_DATA_LENGTH > limit) return {};
  return {recordAt<char>(cell.WC_PANEL_4) + at, entry->P2_C_DATA_LENGTH};
}

LRESULT forward(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  std::int32_t procedure = keptProcedure(c.control);
  // The entry's copy of the previous procedure is the second source, used when the kept list has
  // nothing for this control.
  if (procedure == 0 && c.entry != nullptr)
    procedure = static_cast<std::int32_t>(c.entry->P2_C_SUBCLASS_WNDPROC);
  // Without a procedure to pass on to, the control still gets the system's default handling.
  if (procedure == win::item(reinterpret_cast<void*>(&QV_20S))) procedure = 0;
  return procedure::callDefault<procedure::Default::Kept>(subclassTrace().block(), c.control, message, wparam,
                                                          lparam, procedure);
}

// A control on a page reports through the page's sheet, as the page itself does.
void postControlEvent(ControlContext& c, std::int16_t id, std::int16_t kind) {
  const auto window = static_cast<std::int32_t>(c.panel.cell->WC_HWND);
  // The event names both windows: the one that reports, which differs for a page, and the one that
  // holds the control.
  writeEvent(subclassTrace(), *c.panel.cell, *c.panel.globals, kControlSlot,
             SlotEvent{id, kind, reportingWindow(*c.panel.cell, window), window, c.number});
}

void notify(ControlContext& c, std::int32_t code) {
  notifyPanel(subclassTrace().block(), c.panelItem(), c.item(), entryIdentifier(c.number), code);
}

void askForText(ControlContext& c) {
  // Only controls that can hold typed text are asked; for other types the call does nothing.
  if (c.isTextEdit() || c.type == ControlType::kComboBox) notify(c, SubclassNotice::kGetText);
}

std::int32_t sendSelf(ControlContext& c, std::int32_t message, std::int32_t wparam, std::int32_t lparam) {
  return win::sendMessageByContent(subclassTrace().block(), c.control, message, wparam, lparam);
}

std::uint32_t windowStyle(ControlContext& c) {
  // Reads the style the window has now, which may differ from the style in its definition entry.
  return static_cast<std::uint32_t>(win::getWindowLong(subclassTrace().block(), c.control, GWL_STYLE));
}

}  // namespace qv::subclass

// An exception must not travel through the system's calling code; noexcept ends the program
// instead of letting one out.
extern "C" LRESULT CALLBACK QV_20S(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return qv::procedure::windowProcedure<qv::subclass::ControlSubclassKind>(window, message, wparam, lparam);
}

namespace qv {

void subclassControl(ProgramTrace& trace, WindowContext&, HWND control, const ControlSite& site) {
  const DebugBlock& b = trace.block();
  const std::int32_t procedure = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(&QV_20S));
  const std::int32_t previous = win::getWindowLong(b, control, GWLP_WNDPROC);
  // A second call for the same control changes nothing. Without this test QV_20S would be stored
  // as its own previous procedure and the real one would be lost.
  if (previous == 0 || previous == procedure) return;
  // Kept before the exchange: the first message that reaches QV_20S must find it.
  subclass::keepProcedure(control, previous);
  // The second copy that forward falls back on; a site without an entry relies on the kept list
  // alone.
  if (site.entry != nullptr) site.entry->P2_C_SUBCLASS_WNDPROC = static_cast<std::uint32_t>(previous);
  win::setWindowLong(b, control, GWLP_WNDPROC, procedure);
}

}  // namespace qv
