// The list view's part of the panel window: its set-up, its update on every panel call, its
// control command, and its notifications (cache hints, cell texts, keys, drawing, selection).
#include <algorithm>
#include <cstring>

#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/field_move.h"
#include "runtime/panel/listview/listview.h"

namespace qv::listview {

namespace {

// The cell texts live here until the list view has copied them.
char displayText[32767];

// The list view counts items from 0 and the cache from 1, so both ends move up by one before they
// are compared with the cached range. The answer does not wait for data: requestItems posts at
// most one request to the application for whatever is absent.
MessageAnswer cacheHint(const ListView& lv, const NMLVCACHEHINT& hint) {
  ListviewRuntimeRecord& r = lv.r();
  std::int32_t from = hint.iFrom + 1, to = hint.iTo + 1;
  if (r.CACHE_MODE == 'P') from = 1;
  // A hint wider than the whole cache could not be met, so it is cut to nine tenths of the
  // capacity. With 1000 cells, items 1 to 5000 become 1 to 901.
  if (to - from > r.CAPACITY_CELLS) to = from + r.CAPACITY_CELLS * 9 / 10;
  r.HINT_TO = to;
  requestItems(lv, from, to);
  return {0, true};
}

// Answers a request for one cell's text from the cache alone and never asks the application for
// rows. The same call also brings the drawn row's selected state into line with the stored key
// range.
MessageAnswer dispInfo(const ListView& lv, NMLVDISPINFOA& info) {
  LVITEMA& item = info.item;
  if (!(item.mask & LVIF_TEXT) && !((item.mask & LVIF_IMAGE) && item.iSubItem == 0)) return {0, true};
  const std::uint8_t* cell = lv.cellOfItem(item.iItem);
  // With full-row selection every column shows the highlight, so the state is checked for each
  // column; otherwise the first column is enough.
  const bool stateColumn = item.iSubItem == 0 || (lv.r().LVEW_STYLEEX & LVS_EX_FULLROWSELECT);
  // A row outside the cache shows as empty text, and the null cell makes fillSelectedState treat
  // it as not selected.
  if (cell == nullptr) {
    if ((item.mask & LVIF_TEXT) && item.pszText != nullptr && item.cchTextMax > 0) item.pszText[0] = '\0';
    if (stateColumn) fillSelectedState(lv, info, nullptr);
    return {0, true};
  }
  const int column = item.iSubItem + 1;
  // The record has room for 15 columns, so a larger column count is cut to that before the table
  // is indexed.
  if (column >= 1 && column <= std::min<int>(lv.r().LVEW_COLUMNS, 15) && (item.mask & LVIF_TEXT)) {
    const ListviewColumn& col = lv.r().LVEW_COLUMN[column - 1];
    // Column positions count from 1 at the first key byte, so a position of 0 or less is taken as
    // 1. Position 1 then reads the byte right after the row head.
    const int point = std::max<int>(col.LVEW_COL_POINT, 1);
    const int length = std::clamp<int>(col.LVEW_COL_LNGTH, 0, lv.rowLength() - kRowHead - point + 1);
    const controls::ValueForm form{col.LVEW_COL_TYPE == 0 ? 'A' : col.LVEW_COL_TYPE, col.LVEW_COL_MASK,
                                   std::max(length, 0)};
    const std::string text =
        length > 0 ? controls::formatValue(lv.trace, lv.context, lv.parts, form,
                                           {cell + kRowHead + point - 1, static_cast<std::size_t>(length)})
                   : std::string();
    // One byte is kept back for the terminator, so at most 32766 bytes of text are shown.
    const std::size_t n = std::min(text.size(), sizeof displayText - 1);
    std::memcpy(displayText, text.data(), n);
    displayText[n] = '\0';
    item.pszText = displayText;
  }
  if (stateColumn) fillSelectedState(lv, info, cell);
  return {0, true};
}

// Home and End are the keys that may need records beyond the cache. If the cache already reaches
// that end of the file, no request is made.
MessageAnswer keyDown(const ListView& lv, const NMLVKEYDOWN& key) {
  ListviewRuntimeRecord& r = lv.r();
  if (key.wVKey == VK_HOME) {
    if (r.LOW_PERCENT == 0) return {0, true};
    // postStartAt reads the wanted position back from this field, so it must be stored before the
    // call.
    store32(lv.area.startAtPercent(), 0);
    postStartAt(lv);
  } else if (key.wVKey == VK_END) {
    if (r.HIGH_PERCENT >= kFullPercent) return {0, true};
    // An accumulating list grows from its end instead of jumping. A range end five past the last
    // cached item makes requestItems choose GET-NEXT.
    if (lv.accumulates()) {
      requestItems(lv, r.RANGE_FROM, r.RANGE_TO + 5);
    } else {
      store32(lv.area.startAtPercent(), kFullPercent);
      postStartAt(lv);
    }
  }
  return {0, false};
}

}  // namespace

// Keeps the key of the top visible row in the panel area. The key is zeroed when the cache is
// empty, the window is being destroyed or the top row is not cached.
void refreshTopKey(const ListView& lv) {
  const std::size_t k = static_cast<std::size_t>(lv.keyLength());
  const bool destroying = lv.context.cell != nullptr && lv.context.cell->WC_DESTROYING != 0 &&
                          lv.context.cell->WC_DESTROYING != ' ';
  if (lv.cellsInUse() <= 0 || destroying) {
    std::memset(lv.area.topKey(), 0, k);
    return;
  }
  // A top item that is not cached has no key yet: naming another record there would make the
  // next rows handed over scroll the list away from where the user put it.
  const std::uint8_t* cell = lv.cellOfItem(lv.send(LVM_GETTOPINDEX));
  if (cell == nullptr)
    std::memset(lv.area.topKey(), 0, k);
  else
    std::memcpy(lv.area.topKey(), rowKey(cell), k);
}

}  // namespace qv::listview

namespace qv {

using namespace listview;

void setUpListView(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                   const controls::Control& c) {
  const ListView lv = openListView(trace, context, parts, c);
  if (!lv.usable() || lv.window == nullptr) {
    trace.line("Listview not usable         (ID)   ", TraceValue::number(c.identifier));
    return;
  }
  createColumns(lv);
  setUpCache(lv);
}

bool updateListViewControl(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                           const controls::Control& c) {
  const ListView lv = openListView(trace, context, parts, c);
  // The selection capacity doubles as the mark of a finished set-up; any other value means there
  // is no cache to update yet.
  if (!lv.usable() || lv.window == nullptr || lv.r().SEL_CAPACITY != 100) return false;  // not set up
  updateListView(lv);
  // post() sets this mark, so true tells the caller that a request for records has been made.
  return lv.r().REQUEST_MARK == 'C';
}

MessageAnswer listViewCommand(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                              const controls::Control& c) {
  const ListView lv = openListView(trace, context, parts, c);
  if (lv.usable()) returnSelectionAndPost(lv);
  return {};
}

MessageAnswer listViewNotify(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                             const controls::Control& c, NMHDR& header) {
  ListView lv = openListView(trace, context, parts, c);
  if (!lv.usable()) return {0, true};
  // The notification names its sender, which serves as the window when none was found for the
  // control.
  if (lv.window == nullptr) lv.window = header.hwndFrom;
  MessageAnswer answer{0, true};
  bool topKey = true;
  switch (header.code) {
    case LVN_ODCACHEHINT:
      answer = cacheHint(lv, reinterpret_cast<NMLVCACHEHINT&>(header));
      topKey = false;
      break;
    case LVN_GETDISPINFOA: {
      auto& info = reinterpret_cast<NMLVDISPINFOA&>(header);
      // A row asks for its texts column by column, so the top key is refreshed for the first
      // column alone and not again for the others.
      topKey = info.item.iSubItem == 0;
      answer = dispInfo(lv, info);
      break;
    }
    case LVN_KEYDOWN:
      answer = keyDown(lv, reinterpret_cast<NMLVKEYDOWN&>(header));
      break;
    case static_cast<UINT>(NM_CUSTOMDRAW):
      answer = customDraw(lv, reinterpret_cast<NMLVCUSTOMDRAW&>(header));
      topKey = false;
      break;
    case static_cast<UINT>(NM_CLICK):
    case static_cast<UINT>(NM_DBLCLK):
    case LVN_COLUMNCLICK:
    case LVN_ITEMCHANGED:
    case LVN_ODSTATECHANGED:
      answer = selectionNotify(lv, header);
      break;
    case LVN_BEGINLABELEDITA:
    case LVN_ENDLABELEDITA:
      // Without the edit style the notification keeps the default answer, and neither the cache
      // nor the key fields are touched.
      if (lv.style() & LVS_EDITLABELS) answer = labelEditNotify(lv, header);
      break;
    case LVN_DELETEALLITEMS:
    case LVN_DELETEITEM:
      topKey = false;
      break;
    default:
      break;  // the wide forms and the rest: the window's default processing
  }
  // Runs after the handler so that the key reflects any change the handler made.
  if (topKey) refreshTopKey(lv);
  return answer;
}

}  // namespace qv
