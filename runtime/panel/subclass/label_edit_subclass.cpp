// QV_20T: the procedure put in front of the edit control of a tree or list view's label edit. It
// claims every key for the edit, so that the dialog manager keeps Enter and Escape away from the
// panel's buttons; Enter keeps the edited label and Escape cancels it.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstring>
#include <string_view>

#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/panel/subclass/kept_procedures.h"
#include "runtime/panel/window_context.h"

namespace qv::subclass {
namespace {

ProgramTrace& labelTrace() {
  static ProgramTrace trace("QV_20T", "101", QV_BUILD_STAMP);
  return trace;
}

struct LabelContext {
  HWND edit = nullptr;
  std::int32_t view = 0;  // the tree or list view that owns the edit
  WindowCell* cell = nullptr;
  RuntimeGlobalData* globals = nullptr;
};

LabelContext enterLabel(ProgramTrace& trace, HWND edit) {
  const DebugBlock& b = trace.block();
  LabelContext c;
  c.edit = edit;
  c.view = win::item(win::getParent(b, edit));
  const HWND panelWindow = c.view != 0 ? win::getParent(b, c.view) : nullptr;
  const std::int32_t panel = win::item(panelWindow);
  const std::uint32_t address = panelWindow == nullptr ? 0 : storedCellAddress(b, panelWindow);
  if (address == 0) return c;
  // The cell is checked before anything is read from it.
  WindowCell* cell = checkedCell(
      trace, address, panel, {">>>>> Windwo Extra Invalid!!!", ">>>>> Global data Is Invalid!!!", nullptr});
  if (cell == nullptr) return c;
  auto* globals = recordAt<RuntimeGlobalData>(cell->WC_GLOBAL_DATA);
  c.cell = cell;
  c.globals = globals;
  win::getSystemTime(b, globals->LAST_MESSAGE_TIME);
  raiseNesting(trace, globals->LABEL_EDIT_NESTING);
  return c;
}

bool isTreeView(const DebugBlock& b, std::int32_t view) {
  char name[64] = {};
  win::getClassName(b, view, name, sizeof name);
  return std::string_view(name) == WC_TREEVIEWA;
}

// Ends the label edit: a tree view is told directly; a list view's own edit handling has already
// acted on the key-down that went before the character.
void endEdit(const DebugBlock& b, std::int32_t view, bool keep) {
  if (view == 0 || !isTreeView(b, view)) return;
  win::sendMessageByContent(b, view, TVM_ENDEDITLABELNOW, keep ? FALSE : TRUE, 0);
}

void warnOnce(const DebugBlock& b) {
  static bool warned = false;
  if (warned) return;
  warned = true;
  win::messageBox(b, nullptr, "Window extra storage is invalid!\rPlease report this to Brevlund.",
                  "GUI Quorvel:  QV_20T (Warning!)", MB_ICONHAND | MB_OK);
}

LRESULT passOn(const DebugBlock& b, const LabelContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  std::int32_t procedure = keptProcedure(c.edit);
  if (procedure == 0 && c.cell != nullptr) procedure = static_cast<std::int32_t>(c.cell->WC_EDITOR_OLD_PROC);
  if (procedure == win::item(reinterpret_cast<void*>(&QV_20T))) procedure = 0;
  return procedure::callDefault<procedure::Default::Kept>(b, c.edit, message, wparam, lparam, procedure);
}

// The edit claims every key, so that the dialog manager keeps Enter and Escape for it.
LRESULT onGetDialogCode(LabelContext&, UINT, WPARAM, LPARAM) {
  return DLGC_WANTALLKEYS;
}

LRESULT byDefault(LabelContext& c, UINT message, WPARAM wparam, LPARAM lparam);

// Enter keeps the edited label and Escape cancels it; every other character is the edit's.
LRESULT onChar(LabelContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (wparam != VK_RETURN && wparam != VK_ESCAPE) return byDefault(c, message, wparam, lparam);
  endEdit(labelTrace().block(), c.view, wparam == VK_RETURN);
  return 0;
}

LRESULT byDefault(LabelContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const DebugBlock& b = labelTrace().block();
  if (c.cell == nullptr && message != WM_DESTROY && message != WM_NCDESTROY) warnOnce(b);
  return passOn(b, c, message, wparam, lparam);
}

using procedure::Needs;

struct LabelEditKind : procedure::KindBase<LabelContext, labelTrace> {
  static constexpr std::string_view kFailure = ">QV_20T failed: out of memory";
  static const procedure::Route<Handler> kRoutes[];
  static void enter(LabelContext& c, HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    c = enterLabel(trace(), edit);
    traceMessage(trace(), edit, message, wparam, lparam, nullptr);
  }
  static bool meets(const LabelContext&, Needs) { return true; }
  static LRESULT byDefault(LabelContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
    return subclass::byDefault(c, message, wparam, lparam);
  }
  static void leave(LabelContext& c, UINT message) {
    if (c.globals != nullptr) lowerNesting(trace(), c.globals->LABEL_EDIT_NESTING);
    if (message == WM_NCDESTROY) forgetProcedure(c.edit);
  }
};

const procedure::Route<LabelEditKind::Handler> LabelEditKind::kRoutes[] = {
    {WM_GETDLGCODE, onGetDialogCode, Needs::Nothing},
    {WM_CHAR, onChar, Needs::Nothing},
};

}  // namespace
}  // namespace qv::subclass

extern "C" LRESULT CALLBACK QV_20T(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return qv::procedure::windowProcedure<qv::subclass::LabelEditKind>(edit, message, wparam, lparam);
}

namespace qv {

void subclassLabelEdit(ProgramTrace& trace, WindowContext& context, HWND edit) {
  const DebugBlock& b = trace.block();
  const std::int32_t procedure = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(&QV_20T));
  const std::int32_t previous = win::getWindowLong(b, edit, GWLP_WNDPROC);
  if (previous == 0 || previous == procedure) return;
  subclass::keepProcedure(edit, previous);
  if (context.cell != nullptr) context.cell->WC_EDITOR_OLD_PROC = static_cast<std::uint32_t>(previous);
  win::setWindowLong(b, edit, GWLP_WNDPROC, procedure);
}

}  // namespace qv
