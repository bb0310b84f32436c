// The update of an open panel when the application shows it again: the active field, the page,
// the refill of the fields that changed, the attributes and the focus; and the control command.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstring>

#include "runtime/panel/controls/control_attributes.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/control_fill.h"
#include "runtime/panel/controls/control_lookup.h"
#include "runtime/panel/listview/listview.h"
#include "runtime/panel/panel_hooks.h"

namespace qv {

using namespace controls;

namespace {

// Besides these three marks, 'E' (error) and 'H' (hot) are tested on their own by the callers, so
// neither counts as a request for the cursor here.
bool cursorStatus(char b) {
  return b == 'C' || b == 'I' || b == 'X';
}

// Attribute records are Attr::kLength bytes each and field numbers start at 1, so field 3 reads
// the byte at 2 * kLength. For number 0 the unsigned subtraction wraps, which is why the number is
// tested before the index is used. A control without a field, or one whose record lies past the
// end, gives '\0', which matches no status.
char statusOf(const PanelParts& parts, const ControlOffsetEntry& e) {
  const std::size_t at = (static_cast<std::size_t>(e.P2_C_ATTRIB_NUMB) - 1) * Attr::kLength;
  return e.P2_C_ATTRIB_NUMB > 0 && at < parts.attributes.size() ? static_cast<char>(parts.attributes[at])
                                                                : '\0';
}

// Repaints a control only when the two colour bytes of its field differ from the copy the window
// cell points to. With no copy, or a record that does not fit into the attributes, the control
// counts as changed and is repainted. The copy itself is not brought up to date here.
void paintFieldTest(ProgramTrace& trace, const WindowContext& context, const PanelParts& parts,
                    const Control& c) {
  if (c.fieldNumber() <= 0 || c.window == nullptr) return;
  const std::size_t at = (static_cast<std::size_t>(c.fieldNumber()) - 1) * Attr::kLength + Attr::kColour;
  const auto* copy =
      reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(context.cell->WC_ATTRIBUTE_COPY));
  if (copy != nullptr && at + 2 <= parts.attributes.size() &&
      std::memcmp(copy + at, &parts.attributes[at], 2) == 0)
    return;
  trace.line("INVALIDATE-CONTROL                 ");
  invalidate(trace, c.window);
}

// A page of a property sheet: the page that holds the first error field, else the first cursor
// field, is brought to the front. Gives 'S' when a page was computed, 'C' when it is selected now.
char selectPage(ProgramTrace& trace, WindowContext& context, const PanelParts& parts) {
  WindowCell& cell = *context.cell;
  // The page flags start at offset 176 of panel-1, one byte per page: page 1 reads byte 176, page
  // 3 byte 178. The flag serves the trace only and has no part in choosing the page.
  const std::size_t flagAt = 176 + static_cast<std::size_t>(cell.WC_PAGE_NUMBER) - 1;
  const char flag = cell.WC_PAGE_NUMBER >= 1 && flagAt < parts.panel1.size()
                        ? static_cast<char>(parts.panel1[flagAt])
                        : '\0';
  trace.line("Page flag status: (hWnd/Page/Flag) ", TraceValue::hex(context.item()),
             TraceValue::number(cell.WC_PAGE_NUMBER),
             TraceValue::text(flag == 'L'   ? "Locked"
                              : flag == 'A' ? "Active"
                                            : "Inactive"));
  int errorPage = 0, cursorPage = 0;
  // The controls of all pages are scanned, since the marked field may be on a page other than this
  // one. The first hit of each kind is kept, so control order decides between several errors.
  for (int n = 1; n <= parts.controlCount; ++n) {
    const auto& e = *parts.image.control(n);
    const char s = statusOf(parts, e);
    if (s == 'E') {
      trace.line("Found attr=Error:   (ID/Attr/Page) ", TraceValue::number(entryIdentifier(n)), TraceValue::bytes(&s, 1),
                 TraceValue::number(e.P2_C_PSPAGEID));
      if (errorPage == 0) errorPage = e.P2_C_PSPAGEID;
    } else if (cursorStatus(s)) {
      trace.line(s == 'I' ? "Found attr=Insert:  (ID/Attr/Page) " : "Found attr=Activate:(ID/Attr/Page) ",
                 TraceValue::number(entryIdentifier(n)), TraceValue::bytes(&s, 1),
                 TraceValue::number(e.P2_C_PSPAGEID));
      if (cursorPage == 0) cursorPage = e.P2_C_PSPAGEID;
    }
  }
  const HWND sheet = windowOf(static_cast<std::int32_t>(cell.WC_OWNER_HWND));
  const HWND current = windowOf(send(trace, sheet, PSM_GETCURRENTPAGEHWND));
  if (current == nullptr) trace.line("No page active   (OK/Cancel/Apply) ");
  // An error outranks the cursor: with the cursor on page 2 and an error on page 3, page 3 is
  // chosen. Without either mark the blank answer keeps updateFields from posting a focus change
  // for the page.
  const int page = errorPage != 0 ? errorPage : cursorPage;
  if (page == 0) return ' ';
  trace.line("Computed active page:    (Old/New) ", TraceValue::number(cell.WC_PAGE_NUMBER),
             TraceValue::number(page));
  // A page asks for itself, or for any page when the sheet shows none yet. If page 3 is wanted
  // while page 1 is shown, the update of page 3 posts the selection, but that of page 1 only
  // answers 'S'.
  if (current == nullptr || (current != context.window && page == cell.WC_PAGE_NUMBER)) {
    // Property sheet indexes start at 0, so page 3 is sent as 2. The message is posted, so the
    // sheet may still report the old page when updateFields asks for it again later.
    post(trace, sheet, PSM_SETCURSEL, page - 1, 0);
    return 'C';
  }
  return 'S';
}

// The refresh state, kept across calls for the window whose list view asked the application for
// more rows: that answer's update refreshes only the list views, and the one after it refills
// every field, since the application may have changed any of them meanwhile.
enum class Refresh { Normal, ListViewsOnly, EveryField };
// Holds one window at a time: an update of another window replaces the record, and a refresh
// pending for the first window is forgotten.
struct RefreshState {
  HWND window = nullptr;
  Refresh state = Refresh::Normal;
};
// The single record is created at the first call and shared by all windows; callers change it
// through the reference.
RefreshState& refreshState() {
  static RefreshState r;
  return r;
}

// The list views of this page; true when one of them asked the application for more rows.
bool updateListViews(ProgramTrace& trace, WindowContext& context, const PanelParts& parts) {
  bool asked = false;
  for (int n = 1; n <= parts.controlCount; ++n) {
    const auto& e = *parts.image.control(n);
    if (static_cast<std::int32_t>(e.P2_C_PSPAGEID) != context.cell->WC_PAGE_NUMBER ||
        e.P2_C_CONTROL_TYPE != ControlType::kListView)
      continue;
    const Control list = controlOfEntry(trace, context, parts, n);
    // The mark 'N' says the application left the list unchanged, so its rows are not touched.
    if (list.attribute(Attr::kModified) == 'N') continue;
    trace.line("Updating listviews (COTDEX/PAGEID) ", TraceValue::number(n),
               TraceValue::number(e.P2_C_PSPAGEID));
    // The loop goes on after a list has asked for rows, so the remaining lists of the page are
    // updated in the same pass.
    if (updateListViewControl(trace, context, parts, list)) asked = true;
  }
  return asked;
}

}  // namespace

// Works in a fixed order: settle the active field in the attributes, choose the page, update the
// list views, refill the controls, clear the one-shot marks, then move the focus. Each later step
// reads what the earlier ones left in the attributes or the cell, so the order must be kept. When
// a list view waits for rows, everything after the list views is left to a later update.
void updateFields(ProgramTrace& trace, WindowContext& context) {
  if (!context.usable()) return;
  WindowCell& cell = *context.cell;
  // Blank until the end, where it becomes 'P' if this update changed the control that is to get
  // the focus.
  cell.WC_FOCUS_ORIGIN = ' ';
  trace.line("Focus change via other             ", TraceValue::textItem(cell.WC_PANEL_NAME, 8));
  cell.WC_ERROR_CONTROL = 0;
  trace.line("Field Update      (hWndActiveCtrl) ", TraceValue::hex(cell.WC_REFOCUS_CONTROL));
  if (context.globals != nullptr) {
    // Drops a caret request from an earlier update; a new one is made below only if the focus goes
    // to the insert control.
    context.globals->CARET_REQUEST_FLAG = '\0';
    context.globals->CARET_REQUEST_HWND = 0;
  }
  // The refill sets the insert control again when it meets one, so a handle from the previous
  // update cannot match the new focus.
  cell.WC_INSERT_CONTROL = cell.WC_FIRST_ENTRY_CONTROL = 0;
  cell.WC_TABSTOP_BUTTONS = 0;
  const PanelParts parts = panelParts(context);
  if (!parts.image.valid() || context.p1 == nullptr) return;
  Panel1Fixed& p1 = *context.p1;

  // The active field from the attributes.
  bool found = false, hotActive = false;
  // The first control with a cursor mark wins and ends the search. Its number is above 0, because
  // statusOf gives '\0' for a control without a field.
  for (int n = 1; n <= parts.controlCount && !found; ++n) {
    const auto& e = *parts.image.control(n);
    const char s = statusOf(parts, e);
    if (cursorStatus(s)) {
      p1.ACTIVE_FIELD_ID = static_cast<std::int16_t>(e.P2_C_ATTRIB_NUMB);
      trace.line("Prog set field active (Id/Att)     ", TraceValue::number(e.P2_C_ATTRIB_NUMB),
                 TraceValue::bytes(&s, 1));
      // A hot field that is already the active one keeps its 'H'; without this note the step below
      // would overwrite it with 'C'.
      found = true;
    } else if (s == 'H' && e.P2_C_ATTRIB_NUMB == p1.ACTIVE_FIELD_ID) {
      hotActive = true;
      trace.line("HOT attrib = PAN-ACTIVE-FIELD-ID   ");
    }
  }
  // With no mark from the application, the remembered active field is given one, so that
  // selectPage and the refill find it like any other cursor field. The range test keeps the index
  // inside the field records: id 4 writes at 3 * kLength.
  if (!found && !hotActive && p1.ACTIVE_FIELD_ID >= 1 && p1.ACTIVE_FIELD_ID <= parts.fieldCount &&
      !parts.attributes.empty()) {
    parts.attributes[(p1.ACTIVE_FIELD_ID - 1) * Attr::kLength] = 'C';
    trace.line("Active-Field-id used  (Id/Att)     ", TraceValue::number(p1.ACTIVE_FIELD_ID));
  }

  // Has to follow the search above, which may just have written the 'C' that decides the page.
  const char pageMark =
      cell.WC_WINDOW_KIND == WindowKind::kSheetPage ? selectPage(trace, context, parts) : ' ';

  RefreshState& refresh = refreshState();
  if (refresh.window != context.window) refresh = RefreshState{context.window, Refresh::Normal};
  // Leaving here keeps the status and modified marks in the attributes, so the update that does
  // the refill can still act on them.
  if (updateListViews(trace, context, parts)) {
    refresh.state = Refresh::ListViewsOnly;
    return;
  }
  // Example: update 1 asks for rows and returns with ListViewsOnly; update 2 asks for nothing,
  // turns the state into EveryField and refills all; update 3 is normal again. If update 2 asks
  // once more, the state stays ListViewsOnly and the full refill waits.
  if (refresh.state == Refresh::ListViewsOnly) refresh.state = Refresh::EveryField;
  // The switch holds for the loop below and is turned off right after it. A return added in
  // between would leave it on for later fills.
  repaintEveryField(refresh.state == Refresh::EveryField);
  refresh.state = Refresh::Normal;

  // The refill of this page's controls.
  HWND errorControl = nullptr, cursorControl = nullptr;
  // One set of notes serves all controls of the page; the focus step reads the button and the
  // enabled mark gathered in it.
  FillNotes notes;
  for (int n = 1; n <= parts.controlCount; ++n) {
    const auto& e = *parts.image.control(n);
    if (static_cast<std::int32_t>(e.P2_C_PSPAGEID) != cell.WC_PAGE_NUMBER || !controlTypeFacts(e.P2_C_CONTROL_TYPE).refilled)
      continue;
    Control c = controlOfEntry(trace, context, parts, n);
    trace.line("Updating control:  (COTDEX/PAGEID) ", TraceValue::number(n),
               TraceValue::number(e.P2_C_PSPAGEID));
    const auto t = c.type();
    // A list, combo box or tree marked 'N' keeps its present items, since a fill would rebuild
    // them. Its attributes, colours and focus marks are still handled below.
    const bool keepList =
        c.attribute(Attr::kModified) == 'N' &&
        (t == ControlType::kListBox || t == ControlType::kComboBox || t == ControlType::kTreeView);
    ControlSite site{n,
                     const_cast<ControlOffsetEntry*>(&e),
                     c.typeRecord.empty() ? nullptr : c.typeRecord.data(),
                     {},
                     e.P2_C_STYLE,
                     e.P2_C_STYLEEX};
    // These two types have fill routines that take a site and a window instead of a Control, so
    // the window is looked up here and the fill is skipped when there is none.
    if (t == ControlType::kProgress || t == ControlType::kStaticImage) {
      const HWND w = dialogItem(trace, context.window, c.identifier);
      if (w != nullptr)
        t == ControlType::kProgress ? fillProgressBar(trace, context, site, w)
                                    : fillImage(trace, context, site, w);
    } else if (!keepList && t != ControlType::kGroupBox) {
      fillControl(trace, context, parts, c, notes);
    }
    if (applyAttributes(trace, context, c)) notes.enabledMet = true;
    paintFieldTest(trace, context, parts, c);
    // Only a control with an input field and a window can become the target of the focus. The
    // windows are noted now because the marks may be wiped before the focus is chosen.
    if (c.fieldNumber() > 0 && !c.outputOnly() && c.window != nullptr) {
      const char status = c.attribute(Attr::kStatus);
      if (status == 'E' && errorControl == nullptr) errorControl = c.window;
      if (cursorStatus(status) && cursorControl == nullptr) {
        cursorControl = c.window;
        // Only the first cursor control can become the insert control: an 'I' that follows a field
        // marked 'C' is ignored.
        if (status == 'I' && c.editType())
          cell.WC_INSERT_CONTROL = static_cast<std::uint32_t>(itemOf(c.window));
      }
    }
  }
  repaintEveryField(false);

  // The cursor, error and modified marks are one-shot in dialogs and on the last page.
  const bool resetMarks = cell.WC_WINDOW_KIND == WindowKind::kModelessDialog ||
                          (cell.WC_WINDOW_KIND == WindowKind::kSheetPage &&
                           cell.WC_PAGE_NUMBER == parts.image.header().P2_PAGE_COUNT);
  // The pages of a sheet share these attributes, so on a sheet of three pages the updates of pages
  // 1 and 2 leave the marks for page 3, whose update clears them.
  for (int f = 0; resetMarks && !parts.attributes.empty() && f < parts.fieldCount; ++f) {
    parts.attributes[static_cast<std::size_t>(f) * Attr::kLength + Attr::kStatus] = 0;
    parts.attributes[static_cast<std::size_t>(f) * Attr::kLength + Attr::kModified] = 0;
  }

  // The focus.
  const std::uint32_t before = cell.WC_REFOCUS_CONTROL;
  trace.line("WG-HWNDACTIVECONTROL was    (hWnd) ", TraceValue::hex(before));
  // Order of choice: a button named by the fill, the first error field, the first cursor field,
  // and last the control that had the focus before.
  HWND focus = notes.focusButton != nullptr ? notes.focusButton
               : errorControl != nullptr    ? errorControl
                                            : cursorControl;
  if (focus == nullptr) focus = windowOf(static_cast<std::int32_t>(cell.WC_REFOCUS_CONTROL));
  // A disabled window cannot take the focus, so the next tab stop is used. That search may find
  // nothing, hence the null tests that follow.
  if (focus != nullptr && !enabled(trace, focus)) {
    focus = nextTabItem(trace, context.window, focus);
    trace.line("PROTECTED->Find next active   (hWnd", TraceValue::hex(itemOf(focus)));
  }
  cell.WC_REFOCUS_CONTROL = static_cast<std::uint32_t>(itemOf(focus));
  const bool dialog = cell.WC_WINDOW_KIND == WindowKind::kModelessDialog;
  const bool shownPage = cell.WC_WINDOW_KIND == WindowKind::kSheetPage &&
                         windowOf(send(trace, windowOf(static_cast<std::int32_t>(cell.WC_OWNER_HWND)),
                                       PSM_GETCURRENTPAGEHWND)) == context.window;
  const std::int16_t option = p1.DISPLAY_OPTION;
  // Stays true when no focus message is due, so that only a failed post counts as a failure below.
  bool posted = true;
  if (focus != nullptr && option != 1 && option != 20) {
    if (static_cast<std::uint32_t>(itemOf(focus)) == cell.WC_INSERT_CONTROL && context.globals != nullptr) {
      context.globals->CARET_REQUEST_HWND = itemOf(focus);
      context.globals->CARET_REQUEST_FLAG = 'Y';
      // Equal start and end place the caret without selecting text.
      context.globals->CARET_REQUEST_START = context.globals->CARET_REQUEST_END = p1.INSERT_POINT;
      trace.line("Set insert point-2   (hWnd/Offset) ", TraceValue::hex(itemOf(focus)),
                 TraceValue::number(p1.INSERT_POINT));
    }
    // A sheet page takes the focus only when a page was computed and this one is in front;
    // otherwise the message would pull the focus to a page that is not shown.
    if (dialog || (pageMark == 'S' && shownPage)) {
      posted = post(trace, context.window, WM_NEXTDLGCTL, itemOf(focus), TRUE);
      trace.line("Set active control          (hWnd) ", TraceValue::hex(itemOf(focus)));
    }
  }
  if (cell.WC_REFOCUS_CONTROL != before) {
    cell.WC_FOCUS_ORIGIN = 'P';
    trace.line("Focus change via program  (Update) ");
  }
  if (option != 1 && option != 20 && (dialog || shownPage)) {
    // Without a target, without an enabled control or after a failed post, the dialog manager is
    // asked to go to its next tab stop instead.
    if (focus == nullptr || !notes.enabledMet || !posted) {
      // Only when there is a control to move to: with none, the move leaves no window with the
      // focus and costs the panel its activation.
      if (nextTabItem(trace, context.window, nullptr) != nullptr)
        post(trace, context.window, WM_NEXTDLGCTL, 0, FALSE);
      trace.line("Let Windows set active fld         ");
    } else if (controlId(trace, focus) > kControlIdentifierBase) {
      // Identifiers are the control number plus a base, so base + 5 is control 5.
      const Control f = controlOfEntry(trace, context, parts, controlId(trace, focus) - kControlIdentifierBase);
      if (f.fieldNumber() == 0) {
        post(trace, context.window, WM_NEXTDLGCTL, itemOf(focus), TRUE);
        trace.line("Set active if button               ");
      } else {
        // Has to come after the marks are cleared, or 'A' would be wiped again. As 'A' is no
        // cursor mark, the next update does not take it for a request by the application.
        f.setAttribute(Attr::kStatus, 'A');
        trace.line("Set attrib: Active  (ID/Attr/Page) ", TraceValue::number(f.identifier));
      }
    }
  }
  // Compares the language last shown in this window with the current one; a difference repaints
  // the whole window, not single controls.
  if (context.globals != nullptr && cell.WC_LANGUAGE_SHOWN != context.globals->LANGUAGE_INDEX) {
    trace.line("LANGUAGE-CHANGE                    ");
    invalidate(trace, context.window);
  }
  trace.line("Field update     (Tabbable Fields) ", TraceValue::number(cell.WC_TABSTOP_BUTTONS));
  cell.WC_FOCUS_REQUEST = 'C';
}

// The wparam is the control's number in the panel, counted from 1, not its window identifier.
// Numbers out of range and controls other than list views get an empty answer.
MessageAnswer controlCommandMessage(ProgramTrace& trace, WindowContext& context, WPARAM wparam, LPARAM) {
  if (context.cell == nullptr) return {};
  const PanelParts parts = panelParts(context);
  const auto n = static_cast<int>(wparam);
  if (n < 1 || n > parts.controlCount) return {};
  const Control c = controlOfEntry(trace, context, parts, n);
  trace.line("Control command    (COTDEX/PAGEID) ", TraceValue::number(n),
             TraceValue::number(c.entry->P2_C_PSPAGEID));
  // Only list views carry out control commands.
  return c.type() == ControlType::kListView ? listViewCommand(trace, context, parts, c) : MessageAnswer{};
}

}  // namespace qv
