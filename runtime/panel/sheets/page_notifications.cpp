// The notifications of a property-sheet page.
#include "runtime/panel/sheets/page_notifications.h"

#include <prsht.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/own_queue_post.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// Turns the notifications a property sheet sends to a page into page flags in panel-1, messages
// posted to the sheet and events for the program. pageNotification picks the handler by code.
// setActive marks the shown page 'A', and apply and reset later read that mark through shown, so a
// page without it reports nothing. Requests to the sheet are posted, not sent, so that they run
// after the sheet has finished the notification in progress.
constexpr std::size_t kPageFlagsAt = kPanel1FixedLength + 2;  // after the 2-byte page count
constexpr std::int32_t kEditCommit = 0x201;  // asks the page to take the control's text into panel-4

const PanelDefinitionHeader& header(const WindowContext& c) {
  return *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
}

// The count is cut to the flag bytes that fit in panel-1: a definition with 5 pages but P1_LENGTH
// only 3 bytes past kPageFlagsAt gives 3. A length at or below kPageFlagsAt gives 0, because the
// unsigned subtraction would wrap to a huge room.
int pageCount(const WindowContext& c) {
  const PanelDefinitionHeader& h = header(c);
  const std::uint32_t room =
      h.P1_LENGTH > kPageFlagsAt ? h.P1_LENGTH - static_cast<std::uint32_t>(kPageFlagsAt) : 0;
  return static_cast<int>(std::min<std::uint32_t>(h.P2_PAGE_COUNT, room));
}

// Page n's flag in panel-1; nullptr outside the panel's pages.
char* pageFlag(const WindowContext& c, int n) {
  if (n < 1 || n > pageCount(c)) return nullptr;
  return reinterpret_cast<char*>(c.p1) + kPageFlagsAt + static_cast<std::size_t>(n - 1);
}

// A sheet sends PSN_APPLY and PSN_RESET to the pages it has created, not just the visible one.
// This test lets the page marked 'A' report alone; a page number outside the panel's pages counts
// as not shown.
bool shown(const WindowContext& c) {
  const char* flag = pageFlag(c, c.cell->WC_PAGE_NUMBER);
  return flag != nullptr && *flag == 'A';
}

// The posts go to this thread's own queue; a full queue gets a few more chances.
void post(ProgramTrace& trace, std::int32_t window, std::int32_t message, std::int32_t wparam,
          std::int32_t lparam) {
  postToOwnQueue(trace, window, message, wparam, lparam);
}

std::int32_t sheetOf(const WindowContext& c) {
  return static_cast<std::int32_t>(c.cell->WC_OWNER_HWND);
}

// PSM_SETCURSEL takes an index from zero, while WC_PAGE_NUMBER counts from one: page 3 is selected
// with 2.
void stayOnPage(ProgramTrace& trace, const WindowContext& c) {
  post(trace, sheetOf(c), PSM_SETCURSEL, c.cell->WC_PAGE_NUMBER - 1, 0);
}

void report(ProgramTrace& trace, WindowContext& c, std::string_view label, std::int16_t event,
            std::string_view why, std::int16_t kind = EventKind::kSystem) {
  trace.line(label, TraceValue::text(textOf(c.cell->WC_PANEL_NAME)), TraceValue::number(event),
             TraceValue::text(why));
  postEvent(trace, c, event, kind);
}

MessageAnswer setActive(ProgramTrace& trace, WindowContext& c) {
  WindowCell& cell = *c.cell;
  const int page = cell.WC_PAGE_NUMBER;
  trace.line("PSN_SETACTIVE               (Page) ", TraceValue::number(page));
  char* own = pageFlag(c, page);
  // A page flagged 'L', or one without a flag byte, leaves the flags untouched. Otherwise each
  // flag is cleared before this page's is set, so that a single page holds 'A'. The dereference in
  // the loop relies on n staying within 1 to pageCount, where pageFlag is not null.
  if (own != nullptr && *own != 'L') {
    for (int n = 1; n <= pageCount(c); ++n) *pageFlag(c, n) = '\0';
    *own = 'A';
  }
  if (cell.WC_SHEET_KIND == 'W') {
    // Page 1 gets no Back and the last page gets Finish in place of Next. With 3 pages: page 1 has
    // Next, page 2 Back and Next, page 3 Back and Finish; a wizard of one page has Finish alone.
    std::int32_t buttons = page != 1 ? PSWIZB_BACK : 0;
    buttons |= page == header(c).P2_PAGE_COUNT ? PSWIZB_FINISH : PSWIZB_NEXT;
    post(trace, sheetOf(c), PSM_SETWIZBUTTONS, 0, buttons);
  }
  const std::int16_t option = c.p1->DISPLAY_OPTION;
  if (cell.WC_REFOCUS_CONTROL != 0 && option != DisplayOption::kDisplayAndReturn &&
      option != DisplayOption::kSetPropertySheetMode) {
    trace.line("Set active ctrl  - page chg (hWnd) ",
               TraceValue::hex(static_cast<std::int32_t>(cell.WC_REFOCUS_CONTROL)));
    // TRUE in lparam tells WM_NEXTDLGCTL that wparam is the handle of the control to focus, not a
    // direction.
    post(trace, c.item(), WM_NEXTDLGCTL, static_cast<std::int32_t>(cell.WC_REFOCUS_CONTROL), TRUE);
  }
  return {0, true};
}

// The edit with the focus gives its text to panel-4 before the button is reported.
void takeFocusedEdit(ProgramTrace& trace, WindowContext& c) {
  const std::int32_t id = c.globals->ACTIVE_EDIT_ID;
  if (id == 0) return;
  trace.line("PSN_APPLY Unload edit ctl     (ID) ", TraceValue::number(id));
  const HWND control = win::getDlgItem(trace.block(), c.item(), id);
  // The identifier goes in the low word and kEditCommit in the high word, as in a control's own
  // WM_COMMAND: identifier 5 gives 0x02010005. It is sent, not posted, so that the handler has
  // returned before apply posts its event.
  win::sendMessageByContent(trace.block(), c.item(), WM_COMMAND, id + kEditCommit * 65536, control);
}

// OK and Apply arrive as the same code; a lParam other than FALSE means OK. The edit's text is
// taken first, since the event must not be reported ahead of it.
MessageAnswer apply(ProgramTrace& trace, WindowContext& c, const PSHNOTIFY& n) {
  if (!shown(c)) return {0, true};
  takeFocusedEdit(trace, c);
  stayOnPage(trace, c);
  if (n.lParam != FALSE) {
    trace.line("OK Button                          ");
    report(trace, c, "Posting event(6)     (Panel/Event) ", EventId::kPropertySheetOk, "(OK Button)");
  } else {
    trace.line("Apply Button                       ");
    report(trace, c, "Posting event(7)     (Panel/Event) ", EventId::kPropertySheetApply, "(Apply)");
  }
  return {0, true};
}

MessageAnswer reset(ProgramTrace& trace, WindowContext& c, const PSHNOTIFY& n) {
  if (!shown(c)) return {0, true};
  // A lParam other than FALSE means the sheet was closed by its X; this case posts no page
  // selection, while Cancel selects the current page again before reporting.
  if (n.lParam != FALSE) {
    report(trace, c, "Posting event(8)     (Panel/Event) ", EventId::kCloseWindow, "(Close (X))");
  } else {
    stayOnPage(trace, c);
    report(trace, c, "Posting event(9)     (Panel/Event) ", EventId::kPropertySheetCancel, "(Cancel)");
  }
  return {0, true};
}

}  // namespace

bool isPageNotification(UINT code) {
  return code == PSN_SETACTIVE || code == PSN_KILLACTIVE || code == PSN_APPLY || code == PSN_RESET ||
         code == PSN_HELP || code == PSN_WIZFINISH || code == PSN_QUERYCANCEL || code == PSN_WIZBACK ||
         code == PSN_WIZNEXT;
}

MessageAnswer pageNotification(ProgramTrace& trace, WindowContext& c, const NMHDR& header) {
  if (c.cell == nullptr || c.p1 == nullptr) return {0, true};
  // A PSHNOTIFY begins with its NMHDR, so the header can be viewed as the whole structure; only
  // apply and reset read the lParam behind it.
  const auto& n = reinterpret_cast<const PSHNOTIFY&>(header);
  switch (header.code) {
    case PSN_SETACTIVE:
      return setActive(trace, c);
    case PSN_KILLACTIVE:
      trace.line("PSN_KILLACTIVE              (Page) ", TraceValue::number(c.cell->WC_PAGE_NUMBER));
      return {0, true};
    case PSN_APPLY:
      return apply(trace, c, n);
    case PSN_RESET:
      return reset(trace, c, n);
    case PSN_WIZFINISH:
      trace.line("Wizard Finish Button               ");
      report(trace, c, "Posting event(10)    (Panel/Event) ", EventId::kWizardFinished, "(Finish)");
      return {0, true};
    case PSN_HELP:
      report(trace, c, "Posting QVID-HELPKEY (Panel/Event) ", EventId::kHelpKey, "(Help)", EventKind::kInternal);
      return {0, true};
    default:
      return {0, true};
  }
}

}  // namespace qv
