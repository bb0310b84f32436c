// The list view's one selection range, kept by key so that it survives reloads of the cache,
// returned to the application with its events; the double click and the first-column edit.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/entries.h"
#include "runtime/panel/controls/control_attributes.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/field_move.h"
#include "runtime/panel/listview/listview.h"
#include "runtime/panel/panel_window_parts.h"

namespace qv::listview {

namespace {

// Set while the runtime itself puts a drawn row's state right: that is no choice of the user's.
bool correcting = false;

// The table holds two keys side by side, the first selected row's at offset 0 and the last one's
// at the key length. An address of zero gives null, which callers must test for.
std::uint8_t* range(const ListView& lv) {
  return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(lv.r().SEL_ADDRESS));
}

void storeCount(const ListView& lv) {
  char digits[10];
  // Nine digits and the terminator fill the buffer exactly.
  std::snprintf(digits, sizeof digits, "%09d", static_cast<int>(lv.r().SEL_COUNT));
  controls::storeValue(lv.control, digits);
}

// The cell of an item named by a notification; an item outside the cache stands for cell 1.
const std::uint8_t* namedCell(const ListView& lv, int item) {
  const std::uint8_t* cell = lv.cellOfItem(item);
  if (cell != nullptr) return cell;
  lv.trace.line("Listview invalid record number     ", TraceValue::number(item));
  return lv.cell(1);
}

// Common end of a selection change: stores the count, refreshes the returned keys and raises the
// selection event if the field asks for one.
void afterChange(const ListView& lv) {
  storeCount(lv);
  const std::size_t k = static_cast<std::size_t>(lv.keyLength());
  // A waiting first-column event carries its row in these same two keys, so they are not cleared
  // before the application has received it.
  if (!waitingEvent(lv, lv.r().LVEW_EVNT_COL1)) {
    std::memset(lv.area.sel1Key(), 0, k);
    std::memset(lv.area.sel2Key(), 0, k);
  }
  if (lv.r().SEL_COUNT > 0) returnSelection(lv);
  if (lv.control.flag(FieldFlag::kHotSelectionChange)) {
    // While a key is held down the event is kept for later instead of being raised for each row
    // the selection passes over.
    if (lv.r().KEY_DOWN == 'K')
      lv.r().DEFERRED_EVENT = lv.r().LVEW_EVNT_SELL;
    else
      controls::hotSelectionChangeTest(lv.trace, lv.context, lv.control);
  }
}

bool selected(UINT state) {
  return (state & LVIS_SELECTED) != 0;
}

// A click on the row that already has the focus and the selection changes no state the control
// keeps and it reports nothing: with nothing selected, the clicked row becomes the selection here.
void selectClicked(const ListView& lv, int item) {
  // An item below 0 means the click hit no row, and an existing selection is left alone.
  if (lv.r().SEL_COUNT != 0 || item < 0) return;
  const std::uint8_t* cell = lv.cellOfItem(item);
  if (cell == nullptr) return;
  storeRange(lv, rowKey(cell), rowKey(cell));
  afterChange(lv);
  // The redraw asks for the cell texts again, and that is where fillSelectedState gives the row
  // its highlight.
  controls::invalidate(lv.trace, lv.window);
}

}  // namespace

// Replaces the stored range with the two keys given; a single row is passed as both. The first key
// must not be greater than the last, because fillSelectedState tests rows between them in byte
// order.
void storeRange(const ListView& lv, const std::uint8_t* first, const std::uint8_t* last) {
  std::uint8_t* table = range(lv);
  if (table == nullptr || first == nullptr || last == nullptr || lv.r().SEL_COUNT >= 2) return;
  lv.r().SEL_COUNT = 1;
  const std::size_t k = static_cast<std::size_t>(lv.keyLength());
  std::memmove(table, first, k);
  std::memmove(table + k, last, k);
}

// Copies the range into the fields the application reads. The first-column field is cleared, since
// it carries a value for the double click and the edit alone.
void returnSelection(const ListView& lv) {
  store32(lv.area.selectionIndex(), 1);
  // While an edit is pending, the same fields hold the edited row's key and new text, which must
  // not be overwritten.
  if (lv.r().EDIT_PENDING != 0 || range(lv) == nullptr) return;
  const std::size_t k = static_cast<std::size_t>(lv.keyLength());
  std::memcpy(lv.area.sel1Key(), range(lv), k);
  std::memcpy(lv.area.sel2Key(), range(lv) + k, k);
  std::memset(lv.area.rec1Col1(), 0, static_cast<std::size_t>(lv.area.firstColumnLength()));
  storeCount(lv);
}

void returnSelectionAndPost(const ListView& lv) {
  if (lv.r().SEL_COUNT <= 0) return;
  returnSelection(lv);
  postEvent(lv.trace, lv.context, lv.r().LVEW_EVNT_SELL, EventKind::kOtherField);
}

// The list view remembers selection by item number, which can name another record after a reload.
// Each drawn row is therefore checked by key and its state corrected if the two disagree.
void fillSelectedState(const ListView& lv, NMLVDISPINFOA& info, const std::uint8_t* cell) {
  const int k = lv.keyLength();
  const std::uint8_t* key = cell != nullptr ? rowKey(cell) : nullptr;
  const std::uint8_t* table = range(lv);
  // Both bounds belong to the range: with keys B to D stored, rows B, C and D are inside, and E is
  // not. The bytes compare as unsigned values.
  const bool inside = lv.r().SEL_COUNT == 1 && table != nullptr && key != nullptr &&
                      !std::lexicographical_compare(key, key + k, table, table + k) &&
                      !std::lexicographical_compare(table + k, table + 2 * k, key, key + k);
  const bool shown = (lv.send(LVM_GETITEMSTATE, info.item.iItem, LVIS_SELECTED) & LVIS_SELECTED) != 0;
  // Setting the state makes the control send a notification, so nothing is sent when the state is
  // already right.
  if (inside == shown) return;
  LVITEMA change{};
  change.stateMask = LVIS_SELECTED;
  change.state = inside ? LVIS_SELECTED : 0;
  // The change is reported back before the send returns. Without the flag selectionNotify would
  // take it as the user's choice and could shrink the stored range to this one row.
  correcting = true;
  lv.sendAddress(LVM_SETITEMSTATE, info.item.iItem, &change);
  correcting = false;
  // State bits go into the answer when the list view asked for them.
  if (info.item.mask & LVIF_STATE) {
    info.item.state = (info.item.state & ~static_cast<UINT>(LVIS_SELECTED)) | change.state;
    info.item.stateMask |= LVIS_SELECTED;
  }
}

MessageAnswer selectionNotify(const ListView& lv, NMHDR& header) {
  const UINT code = header.code;
  if (code == LVN_ITEMCHANGED || code == LVN_ODSTATECHANGED) {
    // This test comes first so that no state change replaces the selection while an edit waits for
    // the application.
    if (lv.r().EDIT_PENDING == 'I') return handledByKind(lv.context);
    if (correcting) return {0, true};
    int from = 0, to = 0;
    UINT now = 0, before = 0;
    if (code == LVN_ITEMCHANGED) {
      const auto& n = reinterpret_cast<const NMLISTVIEW&>(header);
      from = to = n.iItem, now = n.uNewState, before = n.uOldState;
    } else {
      const auto& n = reinterpret_cast<const NMLVODSTATECHANGE&>(header);
      from = n.iFrom, to = n.iTo, now = n.uNewState, before = n.uOldState;
    }
    // A change of focus alone leaves the selected bit as it was and is ignored. The cache must
    // hold a row, because namedCell falls back on cell 1.
    if (selected(now) != selected(before) && lv.cellsInUse() > 0) {
      if (from == -1)
        lv.r().SEL_COUNT = selected(now) ? 1 : 0;
      else if (selected(now))
        storeRange(lv, rowKey(namedCell(lv, from)), rowKey(namedCell(lv, to)));
      afterChange(lv);
    }
    return code == LVN_ITEMCHANGED ? MessageAnswer{0, true} : answerZero(lv.context);
  }
  if (code == static_cast<UINT>(NM_CLICK)) {
    selectClicked(lv, reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
    return {0, true};
  }
  if (code == static_cast<UINT>(NM_DBLCLK)) {
    const auto& n = reinterpret_cast<const NMITEMACTIVATE&>(header);
    // Done first so that a double click on an unselected but cached row has a selection to return.
    selectClicked(lv, n.iItem);
    if (lv.r().SEL_COUNT > 0) {
      returnSelection(lv);
      if (const std::uint8_t* cell = lv.cellOfItem(n.iItem)) {
        const std::size_t k = static_cast<std::size_t>(lv.keyLength());
        // The clicked row replaces the range in the returned keys: with B to D selected, a double
        // click on C returns C twice. The stored range remains B to D.
        std::memcpy(lv.area.sel1Key(), rowKey(cell), k);
        std::memcpy(lv.area.sel2Key(), rowKey(cell), k);
        std::memcpy(lv.area.rec1Col1(), rowKey(cell) + k,
                    static_cast<std::size_t>(
                        std::min(lv.area.firstColumnLength(), lv.rowLength() - kRowHead - lv.keyLength())));
      }
      postEvent(lv.trace, lv.context, static_cast<std::int16_t>(-lv.r().LVEW_EVNT_SELL),
                EventKind::kOtherField);
    }
    return {0, true};
  }
  if (code == LVN_COLUMNCLICK) {
    const auto& n = reinterpret_cast<const NMLISTVIEW&>(header);
    // The column number comes from the control and indexes the record's 15 entries, so it is
    // checked against both ends.
    if (n.iItem == -1 && n.iSubItem >= 0 && n.iSubItem < 15)
      postEvent(lv.trace, lv.context, lv.r().LVEW_COLUMN[n.iSubItem].LVEW_COL_EVENT, EventKind::kOtherField);
    return {0, true};
  }
  return {0, true};
}

// The start of an edit subclasses the edit control. The end hands the application the row's key
// and new first-column value, and writes the value into the cache so that the list shows it at
// once.
MessageAnswer labelEditNotify(const ListView& lv, NMHDR& header) {
  const std::size_t k = static_cast<std::size_t>(lv.keyLength());
  const std::size_t d = static_cast<std::size_t>(lv.area.firstColumnLength());
  if (header.code == LVN_BEGINLABELEDITA) {
    const HWND edit = controls::windowOf(lv.send(LVM_GETEDITCONTROL));
    if (edit != nullptr) subclassLabelEdit(lv.trace, lv.context, edit);
    return answerZero(lv.context);
  }
  auto& info = reinterpret_cast<NMLVDISPINFOA&>(header);
  // A null text means the user cancelled: the returned fields are cleared and no event is posted.
  if (info.item.pszText == nullptr) {
    std::memset(lv.area.sel1Key(), 0, k);
    std::memset(lv.area.sel2Key(), 0, k);
    std::memset(lv.area.rec1Col1(), 0, d);
    return answerZero(lv.context);
  }
  std::uint8_t* cell = const_cast<std::uint8_t*>(namedCell(lv, info.item.iItem));
  if (cell == nullptr) return answerZero(lv.context);
  std::memcpy(lv.area.sel1Key(), rowKey(cell), k);
  std::memcpy(lv.area.sel2Key(), rowKey(cell), k);
  const std::size_t limit = info.item.cchTextMax > 0 ? static_cast<std::size_t>(info.item.cchTextMax) : 260;
  // The scan for the terminator is bounded, so a text without one is not read past the limit.
  const std::string text(info.item.pszText, strnlen(info.item.pszText, limit));
  const ListviewColumn& first = lv.r().LVEW_COLUMN[0];
  const controls::ValueForm form{first.LVEW_COL_TYPE == 0 ? 'A' : first.LVEW_COL_TYPE, first.LVEW_COL_MASK,
                                 static_cast<int>(d)};
  std::string value = controls::parseQuietly(lv.trace, lv.context, lv.parts, form, text);
  // The application's field is padded with blanks to its full length, whereas the cache cell is
  // filled up with zeros. With a length of 8, ABC becomes ABC and five blanks in the one, ABC and
  // five zero bytes in the other.
  value = value.substr(0, value.find('\0'));
  value.resize(d, ' ');
  std::memcpy(lv.area.rec1Col1(), value.data(), d);
  // The length 2 is given because the set includes a zero byte, at which a plain literal would
  // end.
  std::size_t kept = value.find_last_not_of(std::string(" \0", 2));
  kept = kept == std::string::npos ? 0 : kept + 1;
  const int point = std::max<int>(first.LVEW_COL_POINT, 1);
  std::uint8_t* data = cell + kRowHead + point - 1;
  // The value must not run into the next row: with a row length of 110 and position 21, 110 - 10 -
  // 21 + 1 = 80 bytes are left. The lower bound of 0 keeps a negative result from turning into a
  // huge unsigned size.
  const std::size_t room =
      std::min<std::size_t>(d, static_cast<std::size_t>(std::max(0, lv.rowLength() - kRowHead - point + 1)));
  std::memset(data, 0, room);
  std::memcpy(data, value.data(), std::min(kept, room));
  // From here on returnSelection leaves the key fields alone and selectionNotify ignores state
  // changes, so the posted event finds the values of this edit.
  lv.r().EDIT_PENDING = 'I';
  postEvent(lv.trace, lv.context, lv.r().LVEW_EVNT_COL1, EventKind::kOtherField);
  return answerTrue(lv.context);
}

}  // namespace qv::listview
