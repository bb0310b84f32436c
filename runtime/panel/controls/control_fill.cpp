// The fill routines of edits, buttons, list boxes, combo boxes, static texts and selectors.
#include "runtime/panel/controls/control_fill.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/controls/control_attributes.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/field_move.h"
#include "runtime/panel/panel_hooks.h"

namespace qv::controls {

namespace {

// Shows a panel's data in its controls: fields of panel-4, list blocks of panel-3 and labels.
// fillControl picks the routine by control type. Edits, check boxes and selectors get a new value
// only when fieldChanged finds a difference from the panel-4 copy, while radio buttons, push
// buttons and valid lists are set again at each fill. Some routines also write back, so panel data
// can change during a fill. repaintAll is one flag for the fills of every window and stays on
// until repaintEveryField(false).
bool repaintAll = false;

constexpr std::int32_t kAuto3State = BS_AUTO3STATE;

void setText(ProgramTrace& trace, WindowContext& context, const Control& c, const std::string& text) {
  setDialogItemText(trace, context.window, c.identifier, text);
}

void fillEdit(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c) {
  if (!fieldChanged(trace, context, c)) return;
  const int length = static_cast<int>(c.field.size());
  // INSERT_POINT counts from 1 and is kept only from 2 up to the field's length: in a 10-byte
  // field 2 to 10 are taken, while 1 and 11 are ignored.
  if (c.attribute(Attr::kStatus) == 'I' && context.p1 != nullptr && context.p1->INSERT_POINT > 1 &&
      context.p1->INSERT_POINT <= length)
    keepInsertionPoint(context.p1->INSERT_POINT);
  if (c.picker()) {
    SYSTEMTIME t = pickerTime(trace, parts, c);
    // An all-zero time means no value. Midnight of a real date still counts as one, because its
    // year is not zero.
    const bool none = t.wYear == 0 && t.wHour == 0 && t.wMinute == 0 && t.wSecond == 0;
    sendAddress(trace, c.window, DTM_SETSYSTEMTIME, none ? GDT_NONE : GDT_VALID, &t);
    SYSTEMTIME shown{};
    // The picker is asked what it now holds, and that goes back into the field, so panel-4 agrees
    // with the screen. When it answers that no time is set, the field stays as it was.
    if (sendAddress(trace, c.window, DTM_GETSYSTEMTIME, 0, &shown) == GDT_VALID)
      storeValue(c, pickerDigits(trace, parts, c, shown));
    return;
  }
  std::string text = displayText(trace, context, parts, c);
  // Single-line output fields get their case changed here, in place and with the length unchanged,
  // and then one leading blank: "abc" with ES_UPPERCASE is shown as " ABC". The blank belongs to
  // the window text only and never reaches panel-4.
  if (c.outputOnly() && c.type() != ControlType::kMultiLineEdit) {
    const std::int32_t count = static_cast<std::int32_t>(text.size());
    if (c.entry->P2_C_STYLE & ES_UPPERCASE)
      win::charUpperBuff(trace.block(), text.data(), count);
    else if (c.entry->P2_C_STYLE & ES_LOWERCASE)
      win::charLowerBuff(trace.block(), text.data(), count);
    text = " " + text;
  }
  setText(trace, context, c, text);
}

// '1' checks; '2' is indeterminate for a three-state box; anything else unchecks and becomes '0'.
std::int32_t buttonState(const Control& c, bool threeState) {
  // Tested first because a field that lies outside panel-4 is an empty span, and field[0] must not
  // be read then.
  if (c.field.empty()) return BST_UNCHECKED;
  if (c.field[0] == '1') return BST_CHECKED;
  if (c.field[0] == '2' && threeState) return BST_INDETERMINATE;
  // The span points into panel-4, so this changes the panel's data although the Control is const.
  // A '2' in a two-state box is replaced as well.
  c.field[0] = '0';
  return BST_UNCHECKED;
}

void fillCheckBox(ProgramTrace& trace, WindowContext& context, const Control& c) {
  refreshLabel(trace, context, c);
  if (!fieldChanged(trace, context, c)) return;
  // The button type is a number in the low four bits, not a set of flags, so the whole value is
  // compared. BS_AUTO3STATE is 6, and a test of single bits would also match BS_GROUPBOX, which is
  // 7.
  const std::int32_t state = buttonState(c, (c.entry->P2_C_STYLE & 0x0F) == kAuto3State);
  trace.line("Set Button State    State/ID/index ", TraceValue::number(state),
             TraceValue::number(c.identifier), TraceValue::number(c.number));
  checkButton(trace, context.window, c.identifier, state);
}

// Answers false for a number without an entry, which ends the walks of fillRadioButton at both
// ends of the table. groupStart does not check for null, so it may be called only for numbers
// known to have an entry.
bool radioOf(const PanelParts& parts, int n) {
  const auto* e = parts.image.control(n);
  return e != nullptr && e->P2_C_CONTROL_TYPE == ControlType::kRadioButton;
}
bool groupStart(const PanelParts& parts, int n) {
  return (parts.image.control(n)->P2_C_STYLE & WS_GROUP) != 0;
}

void fillRadioButton(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c) {
  refreshLabel(trace, context, c);
  const std::int32_t state = buttonState(c, false);
  trace.line("Set Button State    State/ID/index ", TraceValue::number(state),
             TraceValue::number(c.identifier), TraceValue::number(c.number));
  // An unchecked button changes only itself. The group call would clear its neighbours, among them
  // one that was checked earlier in the same round of fills.
  if (state != BST_CHECKED) {
    checkButton(trace, context.window, c.identifier, BST_UNCHECKED);
    return;
  }
  // Widens from this button to its whole group, which must stand in consecutive entries. With
  // radio buttons 4 to 7 and WS_GROUP on 4 and 7, a fill of 5 walks back to 4 and forward to 6, so
  // the group is 4 to 6.
  int first = c.number, last = c.number;
  while (!groupStart(parts, first) && radioOf(parts, first - 1)) --first;
  while (radioOf(parts, last + 1) && !groupStart(parts, last + 1)) ++last;
  checkRadioGroup(trace, context.window, entryIdentifier(first), entryIdentifier(last), c.identifier);
}

// The items of a list box or combo box; add, data and selection messages by control.
struct ListMessages {
  std::int32_t reset, add, setData, select;
};

void fillItems(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
               const ListMessages& m, bool multiple, ValueForm form) {
  // The form comes from the control's field, but the items have their own size. It is a by-value
  // copy, so the caller's form keeps its length.
  form.length = c.list.itemSize();
  for (int i = 1; i <= c.list.slots(); ++i) {
    std::uint8_t* selection = c.list.selection(i);
    // An empty slot adds no row, and its selection byte is cleared so that no mark stays on a slot
    // the user cannot see.
    if (c.list.emptySlot(i)) {
      *selection = 0;
      continue;
    }
    std::string text = formatValue(trace, context, parts, form, c.list.item(i));
    const std::int32_t index = sendAddress(trace, c.window, m.add, 0, text.data());
    // Each row carries its 1-based slot number, since row and slot differ once a slot is skipped
    // or the box sorts. With slot 2 empty in an unsorted box, rows 0 and 1 carry 1 and 3.
    send(trace, c.window, m.setData, index, i);
    const bool selected = *selection == kItemSelected;
    trace.line(
        m.add == LB_ADDSTRING ? "Listbox Insert (String/Select/lng) " : "COMBOBOX Insert     (String/Select)",
        TraceValue::text(text.substr(0, 20)), TraceValue::bytes(selection, 1),
        TraceValue::number(form.length));
    // LB_SETSEL takes the state first and the row second, and works only in multiple-selection
    // boxes. The other controls hold one selection, so the last marked slot wins.
    if (multiple)
      send(trace, c.window, LB_SETSEL, selected ? TRUE : FALSE, index);
    else if (selected)
      send(trace, c.window, m.select, index);
  }
}

// There is no repaint test here: the rows are built anew from the list block at each call. The
// return for an invalid block comes before redrawing is switched off, so redrawOff and redrawOn
// stay paired.
void fillListBox(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c) {
  if (!c.list.valid()) return;
  redrawOff(trace, c.window);
  c.list.setMaxWord(static_cast<std::int16_t>(c.list.slots()));
  trace.line("Clearing listbox            (hWnd) ", TraceValue::hex(itemOf(c.window)));
  send(trace, c.window, LB_RESETCONTENT);
  fillItems(trace, context, parts, c, {LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA, LB_SETCURSEL},
            (c.entry->P2_C_STYLE & LBS_MULTIPLESEL) != 0, fieldForm(c));
  redrawOn(trace, c.window);
}

void fillComboBox(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c) {
  if (!c.list.valid()) return;
  redrawOff(trace, c.window);
  c.list.setMaxWord(static_cast<std::int16_t>(c.list.slots()));
  trace.line("Clearing COMBOBOX            (hWnd)", TraceValue::hex(itemOf(c.window)));
  send(trace, c.window, CB_RESETCONTENT);
  std::string text = formatValue(trace, context, parts, fieldForm(c), c.field);
  // Set before the items are added, because selecting a marked slot afterwards replaces this text
  // with the text of that row.
  sendAddress(trace, c.window, WM_SETTEXT, 0, text.data());
  fillItems(trace, context, parts, c, {CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA, CB_SETCURSEL}, false,
            fieldForm(c));
  const RuntimeGlobalData* g = context.globals;
  // The combo box is unloaded when this window is the active panel or when the main window is
  // recorded as active. A sheet page is unloaded in either case.
  const bool active =
      g != nullptr && (g->ACTIVE_PANEL_HWND == context.item() || g->ACTIVE_PANEL_HWND == g->MAIN_HWND);
  if (active || (context.cell != nullptr && context.cell->WC_WINDOW_KIND == WindowKind::kSheetPage))
    unloadComboBox(trace, context, parts, c);
  else
    trace.line("Skip unload-COMBOBOX (hWnd/hWndCurr", TraceValue::hex(context.item()),
               TraceValue::hex(g != nullptr ? g->ACTIVE_PANEL_HWND : 0));
  redrawOn(trace, c.window);
}

void fillPushButton(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
                    FillNotes& notes) {
  refreshLabel(trace, context, c);
  const auto* element = parts.image.menuElement(c.entry->P2_C_MENU_ELEMENT);
  char sw = '\0';
  // The switch pointer counts from 1 within panel-1, so 1 reads the first byte and a value equal
  // to the size reads the last. Zero or a pointer past the end leaves sw at zero, which enables
  // the button.
  if (element != nullptr && element->P2_ME_SWITCH_PNTR > 0 &&
      static_cast<std::size_t>(element->P2_ME_SWITCH_PNTR) <= parts.panel1.size())
    sw = static_cast<char>(parts.panel1[static_cast<std::size_t>(element->P2_ME_SWITCH_PNTR) - 1]);
  const HWND button = dialogItem(trace, context.window, c.identifier);
  trace.line("Pushbutton Update (Idx/Enable/Chk) ", TraceValue::number(c.number), TraceValue::bytes(&sw, 1));
  if (sw == 'Y') {
    enable(trace, button, false);
    return;
  }
  enable(trace, button, true);
  notes.enabledMet = true;
  // This only adds, so the count must be reset before the buttons are filled again, or each would
  // count twice.
  if (c.tabStop() && context.cell != nullptr) ++context.cell->WC_TABSTOP_BUTTONS;
  if (sw == 'F') notes.focusButton = button;
}

void fillSelector(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c) {
  // Reported at every fill, even when the repaint test below then leaves the window text alone.
  noteBlankSelector(isBlank(std::string_view(reinterpret_cast<const char*>(c.field.data()), c.field.size())));
  const std::string text = formatValue(trace, context, parts, fieldForm(c), c.field);
  if (fieldChanged(trace, context, c)) setText(trace, context, c, text);
}

}  // namespace

void repaintEveryField(bool on) {
  repaintAll = on;
}

bool repaintingEveryField() {
  return repaintAll;
}

bool fieldChanged(ProgramTrace& trace, const WindowContext& context, const Control& c) {
  if (context.cell == nullptr || context.cell->WC_PANEL_4_COPY == 0 || repaintAll || c.entry == nullptr) {
    trace.line(" Test repaint                      ");
    return true;
  }
  // The data pointer counts from 1: pointer 11 with length 5 compares bytes 10 to 14 and needs a
  // copy of at least 15 bytes. A pointer of 0 would wrap round here, but such a control has an
  // empty field, which the next test catches first.
  const std::uint32_t at = c.entry->P2_C_DATA_POINTER - 1, length = c.entry->P2_C_DATA_LENGTH;
  if (c.field.empty() || at + length > static_cast<std::uint32_t>(context.cell->WC_PANEL_4_LENGTH))
    return true;
  const auto* copy =
      reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(context.cell->WC_PANEL_4_COPY));
  const bool changed = std::memcmp(copy + at, c.field.data(), length) != 0;
  if (changed)
    trace.line(" Test repaint (New/Old)            ",
               TraceValue::bytes(c.field.data(), std::min<std::size_t>(length, 20)),
               TraceValue::bytes(copy + at, std::min<std::size_t>(length, 15)));
  return changed;
}

// Compares with the text on the screen, not with a stored copy, and so spares the control a
// needless redraw.
void refreshLabel(ProgramTrace& trace, WindowContext& context, const Control& c) {
  const std::string label = panelString(trace, context, StringKind::kControlLabel, static_cast<std::int16_t>(c.number));
  if (dialogItemText(trace, context.window, c.identifier) != label)
    setDialogItemText(trace, context.window, c.identifier, label);
}

void fillControl(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
                 FillNotes& notes) {
  switch (c.type()) {
    case ControlType::kEdit:
    case ControlType::kValidatedEdit:
    case ControlType::kMultiLineEdit:
      fillEdit(trace, context, parts, c);
      break;
    case ControlType::kCheckBox:
      fillCheckBox(trace, context, c);
      break;
    case ControlType::kRadioButton:
      fillRadioButton(trace, context, parts, c);
      break;
    case ControlType::kListBox:
      fillListBox(trace, context, parts, c);
      break;
    case ControlType::kComboBox:
      fillComboBox(trace, context, parts, c);
      break;
    case ControlType::kStaticText:
      refreshLabel(trace, context, c);
      break;
    case ControlType::kPushButton:
      fillPushButton(trace, context, parts, c, notes);
      break;
    case ControlType::kTreeView:
      fillTree(trace, context, parts, c);
      break;
    case ControlType::kSelector:
      fillSelector(trace, context, parts, c);
      break;
    // Types such as group boxes, lines and list views have nothing to fill here.
    default:
      break;
  }
}

}  // namespace qv::controls
