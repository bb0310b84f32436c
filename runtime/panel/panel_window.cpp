// QV_20P: the window procedure of every panel window and the dialog procedure of every panel
// dialog. Each message finds the window's cell, is checked against the panel areas, and runs the
// first row of the dispatch table that names it; the rest goes to the default of the window kind.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/panel/appearance/colours.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/private_messages.h"

namespace qv {

ProgramTrace& panelTrace() {
  static ProgramTrace trace("QV_20P", "101", QV_BUILD_STAMP);
  return trace;
}

std::int32_t sendTo(std::int32_t window, std::int32_t message, std::int32_t wparam, std::int32_t lparam) {
  return win::sendMessageByContent(panelTrace().block(), window, message, wparam, lparam);
}

LRESULT defaultProcessing(const PanelMessage& m, LRESULT handlerResult) {
  if (m.c.cell == nullptr) return 0;
  switch (m.c.cell->WC_WINDOW_KIND) {
    case WindowKind::kPanelWindow:
      return procedure::callDefault<procedure::Default::Dialog>(m.block(), m.c.window, m.message, m.wparam,
                                                                m.lparam);
    case WindowKind::kMdiChild:
      return procedure::callDefault<procedure::Default::MdiChild>(m.block(), m.c.window, m.message, m.wparam,
                                                                  m.lparam);
    default:
      return handlerResult;
  }
}

namespace {


MessageAnswer onGetDefId(const PanelMessage& m) {
  if ((m.header().P2_PRIVATE_STYLES & PrivateStyle::kEnterMovesFocus) != 0)
    m.trace().line(">DM_GETDEFID send none: (wp-return)",
                   TraceValue::hex(static_cast<std::int32_t>(m.wparam)));
  return {0, false};
}

// Colours of controls and dialogs: the panel's own, else the system's of the control's kind. An
// image whose structure type is 1 keeps the system's colours.
bool systemColours(const PanelMessage& m) {
  return m.header().P2_STRUCTURE_TYPE == 1;
}

MessageAnswer onWindowColours(const PanelMessage& m) {
  if (systemColours(m)) return toDefault();
  return controlColours(m.trace(), m.c, m.wparam, m.lparam,
                        m.globals().SYSCOLOR_BRUSHES[SysColorBrush::kWindow], COLOR_WINDOW);
}

MessageAnswer onButtonColours(const PanelMessage& m) {
  if (systemColours(m)) return toDefault();
  return controlColours(m.trace(), m.c, m.wparam, m.lparam,
                        m.globals().SYSCOLOR_BRUSHES[SysColorBrush::kButtonFace], COLOR_BTNFACE);
}

MessageAnswer onDialogColour(const PanelMessage& m) {
  if (systemColours(m)) return toDefault();
  return dialogColour(m.c);
}

MessageAnswer onSetFont(const PanelMessage& m) {
  m.cell().WC_DIALOG_FONT = static_cast<std::uint32_t>(m.wparam);
  m.trace().line("Saving font", TraceValue::hex(static_cast<std::int32_t>(m.wparam)));
  return toDefault();
}

MessageAnswer onHelp(const PanelMessage& m) {
  const char* settings = m.globals().HELP_SETTINGS;
  if (settings[0] == 0 && settings[1] == 0 && settings[2] == 0) return toDefault();
  postEvent(m.trace(), m.c, EventId::kHelpKey, EventKind::kInternal);
  return handledByKind(m.c);
}

MessageAnswer onSetFocus(const PanelMessage& m) {
  m.globals().ACTIVE_DIALOG_HWND = m.window();
  return toDefault();
}

// The own status bar, the scroll bars and the toolbar follow the window's new client size.
MessageAnswer onSize(const PanelMessage& m) {
  const std::int32_t width = LOWORD(m.lparam), height = HIWORD(m.lparam);
  bars::positionOwnStatusBar(m.trace(), m.c, width, height);
  bars::adjustScrollBars(m.trace(), m.c, width, height);
  bars::autoSizeToolbar(m.trace(), m.c);
  return toDefault();
}

MessageAnswer onScroll(const PanelMessage& m) {
  return bars::scrollPanel(m.trace(), m.c, m.message, m.wparam);
}

MessageAnswer onMessageUpdate(const PanelMessage& m) {
  bars::updateMessage(m.trace(), m.c);
  return {0, false};
}

MessageAnswer onMouseActivate(const PanelMessage&) {
  return {MA_ACTIVATE, false};
}

MessageAnswer onContextMenu(const PanelMessage& m) {
  return contextMenu(m.trace(), m.c, m.wparam, m.lparam);
}

MessageAnswer onMainMenuEvent(const PanelMessage& m) {
  m.cell().WC_FOCUS_ORIGIN = 'P';
  return {0, false};
}

MessageAnswer onControlCommand(const PanelMessage& m) {
  return controlCommandMessage(m.trace(), m.c, m.wparam, m.lparam);
}

// Hot events are held back or allowed for a whole sheet: the display manager tells one page,
// which passes it to the other pages made so far and to the sheet's cell, from which a page made
// later starts.
void setHotState(const PanelMessage& m, char state) {
  WindowCell& cell = m.cell();
  cell.WC_STATE = state;
  if (cell.WC_WINDOW_KIND != WindowKind::kSheetPage || cell.WC_OWNER_HWND == 0) return;
  const auto follow = [state](WindowCell& other) {
    if (other.WC_STATE != 'C' && other.WC_STATE != 'I') other.WC_STATE = state;
  };
  for (int i = 0; i < kPageCells; ++i) {
    WindowCell& page = pageCell(i);
    if (page.WC_WINDOW_KIND == WindowKind::kSheetPage && page.WC_OWNER_HWND == cell.WC_OWNER_HWND)
      follow(page);
  }
  if (cell.WC_SHEET_CELL != 0) follow(*recordAt<WindowCell>(cell.WC_SHEET_CELL));
}

MessageAnswer onDisableHot(const PanelMessage& m) {
  setHotState(m, '3');
  m.trace().line("Disable Hot events");
  return {0, false};
}

MessageAnswer onEnableHot(const PanelMessage& m) {
  setHotState(m, 'H');
  return {0, false};
}

using procedure::Needs;
using PanelHandler = MessageAnswer (*)(const PanelMessage&);

constexpr UINT privateMessage(std::int32_t number) {
  return static_cast<UINT>(number);
}

// In the order of the tests: the first row that names the message runs.
const procedure::Route<PanelHandler> kRoutes[] = {
    {WM_NCCREATE, onNcCreate, Needs::Nothing},
    {WM_CREATE, onCreate, Needs::Nothing},
    {WM_INITDIALOG, onInitDialog, Needs::Nothing},
    {DM_GETDEFID, onGetDefId},
    {WM_ACTIVATEAPP, onActivateApp},
    {WM_COMMAND, onCommand},
    {WM_NOTIFY, onNotify},
    {WM_CTLCOLOREDIT, onWindowColours},
    {WM_CTLCOLORLISTBOX, onWindowColours},
    {WM_CTLCOLORBTN, onButtonColours},
    {WM_CTLCOLORSTATIC, onButtonColours},
    {WM_CTLCOLORDLG, onDialogColour},
    {WM_CONTEXTMENU, onContextMenu},
    {WM_MDIACTIVATE, onMdiActivate},
    {WM_CHILDACTIVATE, onChildActivate},
    {WM_GETMINMAXINFO, onGetMinMaxInfo},
    {WM_SETFONT, onSetFont},
    {WM_KEYDOWN, onKeyDown},
    {WM_HELP, onHelp},
    {WM_SYSKEYDOWN, onSysKeyDown},
    {WM_SYSCOMMAND, onSysCommand},
    {WM_SIZE, onSize},
    {WM_VSCROLL, onScroll},
    {WM_HSCROLL, onScroll},
    {WM_SETFOCUS, onSetFocus},
    {WM_MOVE, onMove},
    {WM_MOUSEACTIVATE, onMouseActivate},
    {WM_NCACTIVATE, onNcActivate},
    {WM_ACTIVATE, onActivate},
    {WM_DESTROY, onDestroy, Needs::Cell},
    {WM_NCDESTROY, onNcDestroy},
    {privateMessage(PrivateMessage::kMessageUpdate), onMessageUpdate},
    {privateMessage(PrivateMessage::kPanelUpdate), onPanelUpdate},
    {privateMessage(PrivateMessage::kMainMenuEvent), onMainMenuEvent},
    {privateMessage(PrivateMessage::kControlCommand), onControlCommand},
    {privateMessage(PrivateMessage::kMenuUpdate), onMenuUpdate},
    {privateMessage(PrivateMessage::kForcePost), onForcePost},
    {privateMessage(PrivateMessage::kDisableHot), onDisableHot},
    {privateMessage(PrivateMessage::kEnableHot), onEnableHot},
};

// A window whose areas failed a check reports itself to the display manager, which closes it;
// the report replaces whatever the slot held.
void cancelWindow(WindowContext& c) {
  WindowCell& cell = *c.cell;
  cell.WC_STATE = 'C';
  panelTrace().line("CANCEL! (hWnd/Cell/Set/Page/Event) ", TraceValue::hex(c.item()),
                    TraceValue::number(cell.WC_CELL_NUMBER), TraceValue::number(cell.WC_WORKING_SET),
                    TraceValue::number(cell.WC_PAGE_NUMBER), TraceValue::number(0));
  c.globals->PENDING_EVENT = PendingEvent{
      c.item(),           PrivateMessage::kCancelWindow, 0, EventKind::kInternal, cell.WC_CELL_NUMBER,
      cell.WC_WORKING_SET};
}

struct PanelWindowKind : OwnCellKind<panelTrace> {
  using Handler = PanelHandler;
  static constexpr std::string_view kFailure = ">QV_20P failed: out of memory";
  static constexpr const auto& kRoutes = qv::kRoutes;

  // A window whose panel-1 was moved answers 0; one whose areas failed a check is cancelled.
  static std::optional<LRESULT> before(WindowContext& c, UINT, WPARAM, LPARAM) {
    if (c.mismatch) return 0;
    if (c.cell != nullptr && c.cell->WC_STATE == 'I') {
      cancelWindow(c);
    } else if (c.usable() && c.cell->WC_WORKING_SET == 1 && c.cell->WC_DISABLED_BY == 0) {
      std::memcpy(c.globals->FOCUS_PANEL_NAME, c.p1->PANEL_NAME, sizeof c.globals->FOCUS_PANEL_NAME);
    }
    return std::nullopt;
  }
  static LRESULT run(Handler handler, WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
    const PanelMessage m{c, message, wparam, lparam};
    const MessageAnswer a = handler(m);
    return a.toDefault ? defaultProcessing(m, a.result) : a.result;
  }
  static LRESULT byDefault(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
    return defaultProcessing(PanelMessage{c, message, wparam, lparam}, 0);
  }
};

}  // namespace
}  // namespace qv

extern "C" LRESULT CALLBACK QV_20P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return qv::procedure::windowProcedure<qv::PanelWindowKind>(window, message, wparam, lparam);
}
