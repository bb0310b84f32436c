// Commands reaching the panel window: WM_COMMAND from menus, accelerators and controls, WM_NOTIFY
// of its controls, the system menu's commands and the keys that may be menu accelerators.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "runtime/entries/internal/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/panel_window_parts.h"
#include "runtime/panel/sheets/page_notifications.h"
#include "runtime/records/panel_areas.h"
#include "runtime/trace/notification_names.h"

namespace qv {
namespace {

// Sorts each incoming command, notification or key by its source and identifier and hands it to
// the routine that knows it. Control traffic goes to controlCommand or controlNotify, menu choices
// to menuCommand, sheet notifications to pageNotification, and Enter, Escape and other keys to
// lookUpAccelerator. What matches no case falls through to default processing. Minimize and close
// requests become panel events, and a close on a window that is not the active panel is noted in
// its cell instead of posted.
constexpr std::uint32_t kEnterKey = 13;
constexpr std::uint32_t kEscapeKey = 27;
// Bit 29 of a key message's lParam is set while Alt is down.
constexpr LPARAM kAltHeld = 1 << 29;

// Dialogs report Enter as IDOK and Escape as IDCANCEL, so the identifier is turned back into its
// key. When Enter moves the focus, it is answered here without a lookup.
MessageAnswer dialogKey(const PanelMessage& m, std::int32_t id) {
  if (id == IDOK) {
    if ((m.header().P2_PRIVATE_STYLES & PrivateStyle::kEnterMovesFocus) != 0) return {0, false};
    return lookUpAccelerator(m.trace(), m.c, kEnterKey, false);
  }
  return lookUpAccelerator(m.trace(), m.c, kEscapeKey, false);
}

// The trace label of a notification: its name from the runtime's table.
std::string notifyLabel(int code) {
  const char* name = notificationName(code);
  return std::string("Notify: ") + (name != nullptr ? name : "NM_OTHER");
}

void forgetMouseDown(const PanelMessage& m) {
  std::memset(&m.globals().MOUSE_DOWN_HWND, 0, 2);
}

MessageAnswer notifyControl(const PanelMessage& m, NMHDR& header, const SYSTEMTIME* dateTime) {
  // Control identifiers are the base plus the 1-based entry number. With five controls, base + 5
  // gives 5 and is passed on, while base + 6 gives 6 and goes to default.
  const std::int32_t number = static_cast<std::int32_t>(header.idFrom) - kControlIdentifierBase;
  if (number < 1 || number > m.header().P2_CONTROL_COUNT) return toDefault();
  return controlNotify(m.trace(), m.c, number, header, dateTime);
}

}  // namespace

MessageAnswer onCommand(const PanelMessage& m) {
  // The 16-bit cast makes identifiers above 32767 negative: 0xFFFF becomes -1 and fails the id >=
  // 3 test below.
  const std::int32_t id = static_cast<std::int16_t>(LOWORD(m.wparam));
  const char kind = m.cell().WC_WINDOW_KIND;
  // A control puts its window handle in lParam; menus and accelerators leave it 0.
  if (m.lparam != 0) {
    if (id >= kFirstControlIdentifier) return controlCommand(m.trace(), m.c, m.wparam, m.lparam);
    if (id == IDOK || id == IDCANCEL) return dialogKey(m, id);
    return toDefault();
  }
  if (id >= kFirstControlIdentifier) return menuCommand(m.trace(), m.c, id);
  if (id == IDOK || id == IDCANCEL) return dialogKey(m, id);
  // Identifiers 1 and 2 are already taken by IDOK and IDCANCEL. The result of menuCommand is
  // dropped, so default processing follows even after a match.
  if (kind != WindowKind::kPropertySheet && kind != WindowKind::kSheetPage && id >= 3 &&
      id <= kControlIdentifierBase) {
    menuCommand(m.trace(), m.c, id);
  }
  return toDefault();
}

MessageAnswer onNotify(const PanelMessage& m) {
  auto* header = reinterpret_cast<NMHDR*>(m.lparam);
  if (header == nullptr || win::isBadReadPtr(m.block(), header, sizeof(NMHDR))) return toDefault();
  const int code = static_cast<int>(header->code);
  if (m.trace().on())
    m.trace().line(notifyLabel(code), TraceValue::number(static_cast<std::int32_t>(header->idFrom)));
  switch (header->code) {
    case TTN_NEEDTEXTA:
      return bars::toolTipText(m.trace(), m.c, *reinterpret_cast<NMTTDISPINFOA*>(m.lparam));
    case PSN_SETACTIVE:
    case PSN_KILLACTIVE:
      return pageNotification(m.trace(), m.c, *header);
    case PSN_RESET:
    case PSN_APPLY:
    case PSN_HELP:
    case PSN_WIZFINISH:
      forgetMouseDown(m);
      return pageNotification(m.trace(), m.c, *header);
    case PSN_QUERYCANCEL:
    case PSN_WIZBACK:
    case PSN_WIZNEXT:
      forgetMouseDown(m);
      return toDefault();
    case DTN_DATETIMECHANGE: {
      m.cell().WC_FOCUS_SAME = 'D';
      m.trace().line("Hot Return is Invalid   (DTP Ctrl)");
      const auto& change = *reinterpret_cast<const NMDATETIMECHANGE*>(header);
      // The check at the top covered only the NMHDR part, so the longer structure is tested before
      // its date is read.
      const bool bad = win::isBadReadPtr(m.block(), &change, sizeof change);
      SYSTEMTIME when{};
      // An unreadable or empty date leaves the time all zero, yet the control still gets a
      // non-null pointer.
      if (!bad && change.dwFlags == GDT_VALID) when = change.st;
      return notifyControl(m, *header, &when);
    }
    default:
      return notifyControl(m, *header, nullptr);
  }
}

MessageAnswer onSysCommand(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  RuntimeGlobalData& g = m.globals();
  // Windows uses the low four bits of the command itself, so they are masked off: 0xF022 becomes
  // 0xF020, SC_MINIMIZE.
  switch (m.wparam & 0xFFF0) {
    case SC_MINIMIZE: {
      MessageAnswer a = toDefault();
      // Other windows run default processing now, before the event is posted, and the answer keeps
      // it from running twice; dialogs leave it until after this handler.
      if (!isDialogKind(cell.WC_WINDOW_KIND)) a = {defaultProcessing(m, 0), false};
      std::memset(g.ACTIVATING_PANEL_NAME, ' ', sizeof g.ACTIVATING_PANEL_NAME);
      g.ACTIVATING_WORKING_SET = 1;
      postEvent(m.trace(), m.c, EventId::kMinimized, EventKind::kSystem);
      return a;
    }
    case SC_CLOSE:
      // The window does not close by itself: the application decides on 8003.
      if (g.ACTIVE_PANEL_HWND == m.window()) {
        postEvent(m.trace(), m.c, EventId::kCloseWindow, EventKind::kSystem);
      } else {
        cell.WC_PENDING_CLOSE = EventId::kCloseWindow;
        m.trace().line("PENDING event(2)", TraceValue::text(std::string_view(cell.WC_PANEL_NAME, 8)),
                       TraceValue::number(EventId::kCloseWindow));
      }
      return handledByKind(m.c);
    case SC_KEYMENU: {
      char letter = static_cast<char>(m.lparam & 0xFF);
      const bool alpha = win::isCharAlpha(m.block(), &letter);
      // Alt pressed alone gives 0; that, a character beyond one byte or a non-letter stays with
      // Windows.
      if (m.lparam == 0 || (m.lparam & ~0xFF) != 0 || !alpha) return toDefault();
      // Virtual-key codes of letters are their capitals, so 'f' (0x66) is looked up as 'F' (0x46).
      win::charUpperBuff(m.block(), &letter, 1);
      return lookUpAccelerator(m.trace(), m.c, static_cast<unsigned char>(letter), true);
    }
    default:
      m.trace().line("System command", TraceValue::hex(static_cast<std::int32_t>(m.wparam)));
      return toDefault();
  }
}

MessageAnswer onKeyDown(const PanelMessage& m) {
  if (m.cell().WC_ACCELERATORS_ON != 'A') return toDefault();
  return lookUpAccelerator(m.trace(), m.c, static_cast<std::uint32_t>(m.wparam), false);
}

MessageAnswer onSysKeyDown(const PanelMessage& m) {
  const bool alt = (m.lparam & kAltHeld) != 0;
  // F10 arrives as a system key even without Alt, so it is let through with alt false.
  if (m.cell().WC_ACCELERATORS_ON != 'A' || (!alt && m.wparam != VK_F10)) return toDefault();
  return lookUpAccelerator(m.trace(), m.c, static_cast<std::uint32_t>(m.wparam), alt);
}

}  // namespace qv
