// The set-up of a new panel window's controls: each entry of the window's page becomes a control
// of its type's class, gets its font and tool tip, is filled, takes its field attribute and is
// subclassed; then the copies for the field update and the control that gets the focus.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "runtime/entries/win.h"
#include "runtime/panel/controls/control_attributes.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/control_fill.h"
#include "runtime/panel/controls/control_lookup.h"
#include "runtime/panel/controls/field_move.h"
#include "runtime/panel/listview/listview.h"
#include "runtime/panel/panel_hooks.h"

namespace qv {

using namespace controls;

namespace {

// Decides which field gets the cursor, creates the page's controls in one pass over the entries,
// then makes the update copies and picks the focus. setUpControls drives it all: createControl
// turns an entry into a window, with classOf, setFont and registerToolTip as its steps, while
// adjustStyle has to run before it because the styles are given at creation. Results go into the
// window cell and the globals. The order matters: the cursor mark is written before the pass that
// reads it, and the panel-4 length is complete only after that pass, when allocateCopies needs it.
bool cursorStatus(char b) {
  return b == 'C' || b == 'I' || b == 'X';
}

// The picker test comes before the output-only test, so a picker keeps its own class either way.
// Types without a case, such as the image and the progress bar, give nullptr, which makes
// createControl give up; setUpControls sends those two to their own create routines.
const char* classOf(const Control& c) {
  switch (c.type()) {
    case ControlType::kEdit:
    case ControlType::kValidatedEdit:
      if (c.picker()) return DATETIMEPICK_CLASSA;
      return c.outputOnly() ? "Static" : "Edit";
    case ControlType::kMultiLineEdit:
      return c.outputOnly() ? "Static" : "Edit";
    case ControlType::kCheckBox:
    case ControlType::kRadioButton:
    case ControlType::kPushButton:
    case ControlType::kGroupBox:
    case ControlType::kSelector:
      return "button";
    case ControlType::kListBox:
      return "ListBox";
    case ControlType::kComboBox:
      return "ComboBox";
    case ControlType::kStaticText:
    case ControlType::kHorizontalLine:
    case ControlType::kVerticalLine:
      return "Static";
    case ControlType::kTreeView:
      return WC_TREEVIEWA;
    case ControlType::kListView:
      return WC_LISTVIEWA;
    default:
      return nullptr;
  }
}

// The picture of a time picker: HH's'mm['s'ss] or hh's'mm['s'ss]' 'tt.
std::string timePicture(char separator, std::uint8_t options, int length) {
  // The quotes make the picker show the separator as literal text instead of reading it as part of
  // the format.
  const std::string s = std::string("'") + separator + "'";
  // Bit 0x01 selects the 24-hour form. With ':' and length 6 it gives HH':'mm':'ss; without the
  // bit and with length 4 the result is hh':'mm' 'tt, as the AM/PM mark follows whether or not
  // there are seconds.
  if (options & 0x01) return "HH" + s + "mm" + (length == 6 ? s + "ss" : "");
  return "hh" + s + "mm" + (length == 6 ? s + "ss" : "") + "' 'tt";
}

// The option bits are the first byte of the stored mask. A mask that is not stored counts as one
// with all options off, so callers need not check the number first.
std::uint8_t maskOptions(const PanelParts& parts, std::uint8_t number) {
  const auto m = parts.image.storedMask(number);
  return m.empty() ? 0 : m[0];
}

// Style changes of a type before its control is created.
void adjustStyle(const Control& c, const PanelParts& parts, DWORD& style, DWORD& exStyle) {
  switch (c.type()) {
    case ControlType::kEdit:
    case ControlType::kValidatedEdit:
      if (c.picker()) {
        // The low 16 bits of a style belong to the window class, so the entry's edit bits have to
        // go: ES_MULTILINE, for one, has the same value, 0x0004, as DTS_LONGDATEFORMAT. The upper
        // half holds the general window styles and stays.
        style &= 0xFFFF0000;
        const std::uint8_t o = maskOptions(parts, c.maskNumber);
        if (c.dataType == 'D')
          style |= (o & 0x10) ? DTS_LONGDATEFORMAT : DTS_SHORTDATEFORMAT;
        else
          style |= DTS_TIMEFORMAT;
        // DTS_TIMEFORMAT already contains the up-down bit, so this option makes a difference for
        // date pickers only.
        if (o & 0x08) style |= DTS_UPDOWN;
      } else if (c.outputOnly()) {
        // The two lowest bits are kept because left, centre and right have the same values for
        // edits and statics. A right-aligned read-only edit, 0x0802, becomes 0x0082: SS_RIGHT with
        // SS_NOPREFIX, which shows an '&' in the data as a character instead of an underline.
        style = (style & 0xFFFF0003) | SS_NOPREFIX;
      } else {
        style &= ~static_cast<DWORD>(ES_MULTILINE);
      }
      break;
    case ControlType::kMultiLineEdit:
      if (c.outputOnly()) style = (style & 0xFFFF0003) | SS_NOPREFIX;
      break;
    case ControlType::kStaticText:
      // A first colour byte of 0 gives the text the transparent extended style, with which Windows
      // paints it after the siblings beneath it.
      if (c.entry->P2_C_COLOR_DATA[0] == 0) exStyle |= WS_EX_TRANSPARENT;
      break;
    case ControlType::kGroupBox:
      style &= ~static_cast<DWORD>(WS_TABSTOP);
      break;
    case ControlType::kListView:
      // The list view then stores no item texts and asks its parent for them when it draws.
      // Windows does not allow this style to be switched on later, so it must be there at
      // creation.
      style |= LVS_OWNERDATA;
      break;
    default:
      break;
  }
}

// Font numbers count from 1. Number 0, a number beyond the table and a font without a handle all
// fall back to the dialog font of the window cell, which may itself be 0; setFont then leaves the
// control's font alone.
HFONT fontOf(const WindowContext& context, const PanelParts& parts, const ControlOffsetEntry& e) {
  const auto fonts = parts.image.fonts();
  if (e.P2_C_FONT_NUMBER >= 1 && e.P2_C_FONT_NUMBER <= fonts.size() &&
      fonts[e.P2_C_FONT_NUMBER - 1].FNT_HFONT != 0)
    return reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(fonts[e.P2_C_FONT_NUMBER - 1].FNT_HFONT));
  return reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(context.cell->WC_DIALOG_FONT));
}

void setFont(ProgramTrace& trace, const WindowContext& context, const PanelParts& parts, const Control& c,
             HWND w) {
  const HFONT font = fontOf(context, parts, *c.entry);
  if (font == nullptr) return;
  const bool edit = c.editType() && !c.picker() && !c.outputOnly();
  // Setting a font can make an edit recompute its margins, so they are read before and put back
  // after. EM_GETMARGINS returns left in the low word and right in the high word, just as
  // EM_SETMARGINS expects them, so the value passes through unchanged.
  const std::int32_t margins = edit ? send(trace, w, EM_GETMARGINS) : 0;
  send(trace, w, WM_SETFONT, static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(font)), TRUE);
  if (edit) send(trace, w, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, margins);
}

void registerToolTip(ProgramTrace& trace, WindowContext& context, const Control& c, HWND w,
                     const RECT& pixels) {
  const auto t = c.type();
  if (t == ControlType::kStaticText || t == ControlType::kGroupBox || t == ControlType::kHorizontalLine ||
      t == ControlType::kVerticalLine || context.globals == nullptr || context.globals->TOOLTIP_HWND == 0)
    return;
  // The text is fetched here only to learn whether there is a tip at all, and for the trace. Push
  // buttons look it up by menu element, the other controls by field number.
  const std::string text =
      t == ControlType::kPushButton
          ? panelString(trace, context, StringKind::kToolTip, static_cast<std::int16_t>(c.entry->P2_C_MENU_ELEMENT))
          : panelString(trace, context, StringKind::kFieldHelp, static_cast<std::int16_t>(c.fieldNumber()));
  if (text.empty()) return;
  TTTOOLINFOA info{};
  // In the 32-bit layout, 44 bytes cover the structure up to and including lParam, without the
  // reserved last member. Older common controls refuse the longer size.
  info.cbSize = 44;
  // With TTF_IDISHWND the tool is the whole control window named in uId. TTF_SUBCLASS lets the
  // tool tip window watch the control's mouse messages itself, so nobody has to relay them.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = context.window;
  info.uId = reinterpret_cast<UINT_PTR>(w);
  info.rect = pixels;
  // The tip asks the panel window for its text each time it is about to show, so the text is not
  // fixed at registration.
  info.lpszText = LPSTR_TEXTCALLBACKA;
  trace.line("Register tooltip       (Text/hWnd) ", TraceValue::text(text.substr(0, 20)),
             TraceValue::hex(itemOf(w)));
  sendAddress(trace, windowOf(context.globals->TOOLTIP_HWND), TTM_ADDTOOLA, 0, &info);
}

// In pixels, right and bottom hold the width and height, not edges. The result is nullptr when the
// type has no class or Windows refuses the window, and nothing further is then done for the
// control.
HWND createControl(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
                   const RECT& pixels, DWORD style, DWORD exStyle) {
  const char* cls = classOf(c);
  if (cls == nullptr) return nullptr;
  std::string text;
  if (controlTypeFacts(c.type()).labelled)
    text = panelString(trace, context, StringKind::kControlLabel, static_cast<std::int16_t>(c.number));
  const std::int32_t instance = context.globals != nullptr ? context.globals->INSTANCE_HANDLE : 0;
  const HWND w = win::createWindowEx(trace.block(), exStyle, cls, text.c_str(), style, pixels.left, pixels.top,
                                     pixels.right, pixels.bottom, context.item(), c.identifier, instance, nullptr);
  if (w == nullptr) return nullptr;
  setFont(trace, context, parts, c, w);
  // The tool tip takes a true rectangle, so the edges are worked out here: left 10 with width 80
  // gives 10 to 90.
  registerToolTip(trace, context, c, w,
                  RECT{pixels.left, pixels.top, pixels.left + pixels.right, pixels.top + pixels.bottom});
  const auto t = c.type();
  // With option bit 0x02 set the picker keeps its default time format; otherwise it gets the
  // picture built from the locale's separator.
  if (c.picker() && c.dataType == 'T' && !(maskOptions(parts, c.maskNumber) & 0x02) &&
      context.globals != nullptr) {
    std::string picture = timePicture(context.globals->LOCALE_INFO.TIME_SEPARATOR,
                                      maskOptions(parts, c.maskNumber), c.entry->P2_C_DATA_LENGTH);
    sendAddress(trace, w, DTM_SETFORMATA, 0, picture.data());
  }
  // Reserves room for the rows before they are filled in, which spares the box repeated growth: 50
  // slots of 20 bytes ask for 50 items and 1000 bytes.
  if ((t == ControlType::kListBox || t == ControlType::kComboBox) && c.list.slots() > 0) {
    send(trace, w, t == ControlType::kListBox ? LB_INITSTORAGE : CB_INITSTORAGE, c.list.slots(),
         c.list.itemSize() * c.list.slots());
  }
  // The low four bits of a button style are a number, not flags: BS_AUTOCHECKBOX is 3 and contains
  // the bit of BS_DEFPUSHBUTTON, 1. Hence the whole value is compared. DM_SETDEFID then tells the
  // dialog which button Enter presses.
  if (t == ControlType::kPushButton && (style & 0x0F) == BS_DEFPUSHBUTTON) {
    context.cell->WC_DEFAULT_BUTTON = 'Y';
    send(trace, context.window, DM_SETDEFID, c.identifier);
  }
  return w;
}

// GMEM_FIXED makes each handle the address of its block, so it can be written through directly.
// When an allocation fails, the cell's entry is left as it was and the allocation count does not
// rise.
void allocateCopies(ProgramTrace& trace, WindowContext& context, const PanelParts& parts) {
  WindowCell& cell = *context.cell;
  std::int32_t handle = 0;
  if (cell.WC_PANEL_4_LENGTH > 0) {
    handle = win::item(win::globalAlloc(trace.block(), GMEM_FIXED, cell.WC_PANEL_4_LENGTH));
    trace.line("Allocate panel-4 copy area/Length  ", TraceValue::hex(handle),
               TraceValue::number(cell.WC_PANEL_4_LENGTH));
    if (handle != 0) {
      // The copy starts as what the controls now show, so that the next update refills exactly
      // the fields the application changes (a fresh block holds whatever it held before).
      const std::size_t shown =
          std::min<std::size_t>(static_cast<std::size_t>(cell.WC_PANEL_4_LENGTH), parts.panel4.size());
      auto* copy = reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(handle));
      // The length comes from the entries and may exceed the panel-4 area at hand, so the rest
      // must be cleared: with a length of 200 and 150 bytes present, 150 are copied and 50 stay
      // zero.
      std::memset(copy, 0, static_cast<std::size_t>(cell.WC_PANEL_4_LENGTH));
      std::memcpy(copy, parts.panel4.data(), shown);
      cell.WC_PANEL_4_COPY = static_cast<std::uint32_t>(handle);
      if (context.globals != nullptr) ++context.globals->ALLOCATION_COUNT;
    }
  }
  const std::int32_t attributes = parts.fieldCount * Attr::kLength;
  handle = win::item(win::globalAlloc(trace.block(), GMEM_FIXED, attributes));
  trace.line("Allocate attrib copy area (Length) ", TraceValue::hex(handle), TraceValue::number(attributes));
  if (handle != 0) {
    // The X'FF' filling lasts until setUpControls copies the real attributes over it at its end;
    // if there are none, it stays.
    std::memset(reinterpret_cast<void*>(static_cast<std::uintptr_t>(handle)), 0xFF,
                static_cast<std::size_t>(attributes));
    cell.WC_ATTRIBUTE_COPY = static_cast<std::uint32_t>(handle);
    if (context.globals != nullptr) ++context.globals->ALLOCATION_COUNT;
  }
}

}  // namespace

// The cell's results are reset before the panel image is checked, so a panel without a valid image
// leaves zeros and not the values of an earlier set-up.
void setUpControls(ProgramTrace& trace, WindowContext& context) {
  if (!context.usable()) return;
  WindowCell& cell = *context.cell;
  if (context.globals != nullptr) {
    context.globals->CARET_REQUEST_FLAG = '\0';
    context.globals->CARET_REQUEST_HWND = 0;
  }
  cell.WC_INSERT_CONTROL = cell.WC_REFOCUS_CONTROL = cell.WC_FIRST_ENTRY_CONTROL = 0;
  cell.WC_TABSTOP_BUTTONS = 0;
  cell.WC_ERROR_CONTROL = 0;
  cell.WC_PANEL_WIDTH = cell.WC_PANEL_HEIGHT = 0;
  cell.WC_PANEL_4_LENGTH = 0;
  const PanelParts parts = panelParts(context);
  if (!parts.image.valid()) return;
  trace.line("Create controls:      (Count)      ", TraceValue::number(parts.controlCount));

  // The cursor field: the first field the application marked, else the active field.
  bool found = false;
  // Attributes take five bytes per field and fields count from 1: the status of field 3 is at (3 -
  // 1) * 5 = 10, and the size test asks for 15 bytes. Entries of all pages are searched, so a mark
  // on another page also prevents the fallback below.
  for (int n = 1; n <= parts.controlCount && !found; ++n) {
    const auto* e = parts.image.control(n);
    if (e->P2_C_ATTRIB_NUMB == 0 || parts.attributes.size() < e->P2_C_ATTRIB_NUMB * 5u) continue;
    found = cursorStatus(static_cast<char>(parts.attributes[(e->P2_C_ATTRIB_NUMB - 1) * 5]));
  }
  // If the active field has status 'A' and lies on another page of the sheet, it counts as found,
  // which keeps this page from marking a cursor field of its own.
  if (!found && cell.WC_WINDOW_KIND == WindowKind::kSheetPage && context.p1 != nullptr) {
    for (int n = 1; n <= parts.controlCount && !found; ++n) {
      const auto* e = parts.image.control(n);
      if (e->P2_C_ATTRIB_NUMB == 0 || parts.attributes.size() < e->P2_C_ATTRIB_NUMB * 5u) continue;
      found = parts.attributes[(e->P2_C_ATTRIB_NUMB - 1) * 5] == 'A' &&
              e->P2_C_ATTRIB_NUMB == context.p1->ACTIVE_FIELD_ID &&
              static_cast<std::int32_t>(e->P2_C_PSPAGEID) != cell.WC_PAGE_NUMBER;
    }
  }
  if (!found && context.p1 != nullptr && context.p1->ACTIVE_FIELD_ID >= 1 &&
      context.p1->ACTIVE_FIELD_ID <= parts.fieldCount && !parts.attributes.empty())
    parts.attributes[(context.p1->ACTIVE_FIELD_ID - 1) * 5] = 'C';

  HWND errorControl = nullptr, cursorControl = nullptr;
  FillNotes notes;
  for (int n = 1; n <= parts.controlCount; ++n) {
    // Data pointers count from 1: pointer 101 with length 20 ends at byte 120. The length grows
    // before the page test because the copies are made once, by page 0, and have to cover the
    // fields of the other pages too.
    ControlOffsetEntry& e = *parts.image.control(n);
    // The copy must cover every field where it lies in panel-4 (a main panel's fields start after
    // its global items), not just as many bytes as the fields' lengths add up to.
    if (e.P2_C_DATA_POINTER > 0)
      cell.WC_PANEL_4_LENGTH = std::max<std::int32_t>(
          cell.WC_PANEL_4_LENGTH, static_cast<std::int32_t>(e.P2_C_DATA_POINTER - 1 + e.P2_C_DATA_LENGTH));
    if (static_cast<std::int32_t>(e.P2_C_PSPAGEID) != cell.WC_PAGE_NUMBER) continue;
    Control c = controlOfEntry(trace, context, parts, n);
    trace.line("Control:              (COT/PageID) ", TraceValue::number(e.P2_C_CONTROL_TYPE),
               TraceValue::number(e.P2_C_PSPAGEID));
    // Right and bottom carry width and height. The mapping scales each member by itself, so this
    // works: with base units of 8 by 16, a width of 40 becomes 80 pixels and a height of 14
    // becomes 28.
    RECT r{static_cast<LONG>(e.P2_C_X), static_cast<LONG>(e.P2_C_Y), e.P2_C_CXDLGUNITS, e.P2_C_CYDLGUNITS};
    win::mapDialogRect(trace.block(), context.item(), &r);
    cell.WC_PANEL_WIDTH = std::max<std::int32_t>(cell.WC_PANEL_WIDTH, r.left + r.right);
    cell.WC_PANEL_HEIGHT = std::max<std::int32_t>(cell.WC_PANEL_HEIGHT, r.top + r.bottom);
    // A control is always a child of its panel window, whatever the entry's style says: the
    // subclass finds its panel only through its parent, and an owned top-level control would
    // stand outside the panel on the screen.
    DWORD style = e.P2_C_STYLE | WS_CHILD, exStyle = e.P2_C_STYLEEX;
    const auto t = e.P2_C_CONTROL_TYPE;
    ControlSite site{n, &e, c.typeRecord.empty() ? nullptr : c.typeRecord.data(), r, style, exStyle};
    HWND w = nullptr;
    if (t == ControlType::kStaticImage || t == ControlType::kProgress) {
      w = t == ControlType::kStaticImage ? createImage(trace, context, site)
                                         : createProgressBar(trace, context, site);
      if (w != nullptr) c.window = w;  // their create routines fill them too
    } else {
      adjustStyle(c, parts, style, exStyle);
      // The site was built with the entry's styles; it has to carry the adjusted ones before it
      // reaches subclassControl.
      site.style = style, site.exStyle = exStyle;
      w = createControl(trace, context, parts, c, r, style, exStyle);
      if (w != nullptr && c.fieldNumber() > 0) c.window = w;
      if (w != nullptr && t == ControlType::kListView)
        setUpListView(trace, context, parts, c);
      else if (w != nullptr && t != ControlType::kGroupBox && t != ControlType::kHorizontalLine &&
               t != ControlType::kVerticalLine)
        fillControl(trace, context, parts, c, notes);
    }
    // A control that could not be created is left out and the others go on; its area has already
    // counted towards the panel's size.
    if (w == nullptr) continue;
    if (controlTypeFacts(t).attributesApply) {
      applyAttributes(trace, context, c);
      const char option = c.attribute(Attr::kOption);
      // The read-only test uses an edit style bit, which means something else for other classes,
      // so it is asked of edit types only.
      if (cell.WC_FIRST_ENTRY_CONTROL == 0 && option != 'P' && option != 'I' &&
          t != ControlType::kStaticImage && !(c.editType() && (e.P2_C_STYLE & ES_READONLY)))
        cell.WC_FIRST_ENTRY_CONTROL = static_cast<std::uint32_t>(itemOf(w));
    }
    // Comes after creation, filling and attributes, so the messages those steps send do not run
    // through the subclass.
    if (controlTypeFacts(t).subclassed) subclassControl(trace, context, w, site);
    if (c.fieldNumber() > 0 && !c.outputOnly()) {
      const char status = c.attribute(Attr::kStatus);
      trace.line("Current field:    (ID/Attrib)      ", TraceValue::number(c.identifier),
                 TraceValue::bytes(&status, 1));
      // The first field in entry order wins, for the error as for the cursor. The loop cannot stop
      // there, since the remaining controls still have to be created.
      if (status == 'E' && errorControl == nullptr) errorControl = w;
      if (cursorStatus(status) && cursorControl == nullptr) {
        cursorControl = w;
        if (status == 'I' && c.editType()) cell.WC_INSERT_CONTROL = static_cast<std::uint32_t>(itemOf(w));
      }
    }
  }

  if (cell.WC_PAGE_NUMBER == 0 && parts.fieldCount > 0) allocateCopies(trace, context, parts);
  if (cell.WC_PANEL_TYPE == PanelType::kBase && context.globals != nullptr) {
    context.globals->CONTENT_WIDTH = cell.WC_PANEL_WIDTH;
    context.globals->CONTENT_HEIGHT = cell.WC_PANEL_HEIGHT;
  }
  // A button asked for during filling goes before a field in error, and that before the cursor
  // field. With none of them there is no focus control.
  HWND focus = notes.focusButton != nullptr ? notes.focusButton
               : errorControl != nullptr    ? errorControl
                                            : cursorControl;
  if (notes.focusButton != nullptr)
    trace.line("HWNDBUTTONSETFOCUS          (hWnd) ", TraceValue::hex(itemOf(focus)));
  // A disabled window cannot take the keyboard, so the next one in tab order is used. If that
  // moves the focus off the insert control, the caret request below no longer applies.
  if (focus != nullptr && !enabled(trace, focus)) {
    focus = nextTabItem(trace, context.window, focus);
    trace.line("Find next active control    (hWnd) ", TraceValue::hex(itemOf(focus)));
  }
  cell.WC_REFOCUS_CONTROL = static_cast<std::uint32_t>(itemOf(focus));
  trace.line("WG-HWNDACTIVECONTROL        (hWnd) ", TraceValue::hex(itemOf(focus)));
  const std::int16_t option = context.p1 != nullptr ? context.p1->DISPLAY_OPTION : 0;
  if (focus != nullptr && option != 1 && option != 20) {
    if (static_cast<std::uint32_t>(itemOf(focus)) == cell.WC_INSERT_CONTROL && context.globals != nullptr) {
      context.globals->CARET_REQUEST_HWND = itemOf(focus);
      context.globals->CARET_REQUEST_FLAG = 'C';
      // Equal start and end place a caret without selecting text.
      context.globals->CARET_REQUEST_START = context.globals->CARET_REQUEST_END = context.p1->INSERT_POINT;
      trace.line("Set insert point-1   (hWnd/Offset) ", TraceValue::hex(itemOf(focus)),
                 TraceValue::number(context.p1->INSERT_POINT));
    }
    if (cell.WC_WINDOW_KIND == WindowKind::kModelessDialog) {
      // Posted, so that it is handled after the current message is done. WM_NEXTDLGCTL, unlike a
      // plain SetFocus, also keeps the dialog's default button right; TRUE says that the first
      // parameter is a window handle.
      post(trace, context.window, WM_NEXTDLGCTL, itemOf(focus), TRUE);
      trace.line("Set active control          (hWnd) ", TraceValue::hex(itemOf(focus)));
    }
  }
  // Done last, so that the copy includes the cursor mark written above. The block holds fieldCount
  // times Attr::kLength bytes, which the attributes must not exceed.
  if (cell.WC_ATTRIBUTE_COPY != 0 && !parts.attributes.empty())
    std::memcpy(reinterpret_cast<void*>(static_cast<std::uintptr_t>(cell.WC_ATTRIBUTE_COPY)),
                parts.attributes.data(), parts.attributes.size());
  cell.WC_FOCUS_REQUEST = 'C';
  trace.line("Field create     (Tabbable Fields) ", TraceValue::number(cell.WC_TABSTOP_BUTTONS));
}

}  // namespace qv
