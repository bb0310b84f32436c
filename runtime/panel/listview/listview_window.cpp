// The list view as a Windows control: its version, extended styles, columns (with the widths kept
// under Saved State), the view the application switches to, its colours and its row colours.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/panel/appearance/colours.h"
#include "runtime/panel/appearance/saved_placement.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/listview/listview.h"

namespace qv::listview {

namespace {

// Prepares a list view control and answers its draw notices, working from the control's record and
// the panel definition. createColumns inserts the columns and resetColumnHeadings rewrites only
// their texts; both walk the same clamped count, so index c - 1 means the same column in each.
// applyViewAndColours sends the colours, changes the view bits of the window style and records in
// VIEW_CODE the view the control ends up with. customDraw takes each row's colours from bytes
// stored with that row.
constexpr int kSavedWidthsLength = 53;

// The saved widths of the list view's columns; false when none are saved for this column count.
bool savedWidths(const ListView& lv, std::uint8_t (&value)[kSavedWidthsLength]) {
  const RuntimeGlobalData* g = lv.context.globals;
  // Both conditions come before any registry call: the key name is built from the globals, and
  // only a panel with the kSavesState style has widths to look for.
  if (g == nullptr || !(lv.parts.image.header().P2_PRIVATE_STYLES & PrivateStyle::kSavesState)) return false;
  const std::string key = savedStateKey(*g);
  std::int32_t opened = 0;
  if (win::regOpenKeyEx(lv.trace.block(), HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &opened) !=
      ERROR_SUCCESS)
    return false;
  char name[32];
  // The value name is the trimmed panel name followed by four digits. The cast to an unsigned
  // 16-bit number keeps a minus sign out: 7 gives "0007", while -1 becomes 65535 and gives "5535".
  std::snprintf(name, sizeof name, "%.*s%04d",
                static_cast<int>(trimmed(lv.context.cell->WC_PANEL_NAME).size()),
                lv.context.cell->WC_PANEL_NAME,
                static_cast<int>(static_cast<std::uint16_t>(lv.r().LVEW_EVNT_SELL)) % 10000);
  // The length goes in as the room in the buffer, so a stored value longer than 53 bytes makes the
  // query fail and counts as nothing saved.
  std::int32_t type = 0, length = kSavedWidthsLength;
  const std::int32_t queried = win::regQueryValueEx(lv.trace.block(), opened, name, nullptr, &type, value, &length);
  // The key is closed before the result is looked at, so that a failed query leaves no open handle
  // behind.
  win::regCloseKey(lv.trace.block(), opened);
  if (queried != ERROR_SUCCESS) return false;
  std::int16_t count = 0;
  std::memcpy(&count, value, 2);
  lv.trace.line("Listview saved widths   (Cols/Now) ", TraceValue::number(count),
                TraceValue::number(lv.r().LVEW_COLUMNS));
  // The value begins with the column count it was saved for. If the definition has a different
  // number of columns now, the widths could land on the wrong ones, so they are refused and the
  // defined widths apply.
  return count == lv.r().LVEW_COLUMNS;
}

// Keeps the count within 1 to 15: 0 gives 1 and 20 gives 15. The upper limit also keeps reads of
// the saved widths inside their buffer.
int columnCount(const ListView& lv) {
  return lv.r().LVEW_COLUMNS < 1 ? 1 : lv.r().LVEW_COLUMNS > 15 ? 15 : lv.r().LVEW_COLUMNS;
}

// The factor depends on the dialog's font, so the conversion is left to the dialog. Only the right
// edge is filled in, and the pixel width comes back there.
std::int32_t pixels(const ListView& lv, std::int32_t dialogUnits) {
  RECT r{0, 0, dialogUnits, 0};
  win::mapDialogRect(lv.trace.block(), lv.context.item(), &r);
  return r.right;
}

// Colour numbers count from 1 and are shifted by BG_OFFSET when the table has a head: number 3
// with an offset of 10 reads colours[12]. A bad number returns 0, which is also black, so callers
// must test `good` and not the value. Only a number past the end is traced.
std::int32_t colourOf(const ListView& lv, int number, bool& good) {
  const auto colours = lv.parts.image.colors();
  const auto* head = lv.parts.image.colorTableHead();
  const int index = number + (head != nullptr ? head->BG_OFFSET : 0);
  good = index >= 1 && index <= static_cast<int>(colours.size());
  if (index > static_cast<int>(colours.size()))
    lv.trace.line("Listview bad colour      (Number)  ", TraceValue::number(number));
  if (!good) return 0;
  const auto& c = colours[static_cast<std::size_t>(index - 1)];
  return static_cast<std::int32_t>(RGB(c.RED, c.GREEN, c.BLUE));
}

}  // namespace

void createColumns(const ListView& lv) {
  lv.send(CCM_SETVERSION, 5);
  // The first argument is a mask: only the low 15 extended style bits are set or cleared, and the
  // others keep their state.
  lv.send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0x7FFF, static_cast<std::int32_t>(lv.r().LVEW_STYLEEX));
  std::uint8_t saved[kSavedWidthsLength] = {};
  const bool widths = savedWidths(lv, saved);
  for (int c = 1; c <= columnCount(lv); ++c) {
    const ListviewColumn& col = lv.r().LVEW_COLUMN[c - 1];
    std::string heading = panelString(lv.trace, lv.context, StringKind::kExtraString, col.LVEW_COL_STRNG);
    std::int16_t width = col.LVEW_COL_WIDTH;
    // The widths start at byte 23, two bytes each: column 1 at 23, column 15 at 51, which ends
    // exactly at byte 53. The offsets are odd, hence the memcpy instead of a typed read.
    if (widths) std::memcpy(&width, saved + 23 + 2 * (c - 1), 2);
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = col.LVEW_COL_FLAGS == 2   ? LVCFMT_RIGHT
                 : col.LVEW_COL_FLAGS == 3 ? LVCFMT_CENTER
                                           : LVCFMT_LEFT;
    // Saved and defined widths both pass through here, so a saved width must be in dialog units
    // too, not in pixels.
    column.cx = pixels(lv, width);
    column.pszText = heading.data();
    column.cchTextMax = col.LVEW_COL_LNGTH;
    lv.trace.line("Listview column  (Col/Width/Text)  ", TraceValue::number(c), TraceValue::number(column.cx),
                  TraceValue::text(heading.substr(0, 20)));
    lv.sendAddress(LVM_INSERTCOLUMNA, c - 1, &column);
  }
  // No callback mask: the control keeps the rows' selected state, so that a move of its selection
  // or a count of it asks no row for its state; the rows drawn are kept to the range by key.
}

void resetColumnHeadings(const ListView& lv) {
  for (int c = 1; c <= columnCount(lv); ++c) {
    std::string heading = panelString(lv.trace, lv.context, StringKind::kExtraString,
                                      lv.r().LVEW_COLUMN[c - 1].LVEW_COL_STRNG);
    LVCOLUMNA column{};
    // With only the text in the mask, the control keeps each column's present width and alignment.
    column.mask = LVCF_TEXT;
    column.pszText = heading.data();
    lv.sendAddress(LVM_SETCOLUMNA, c - 1, &column);
  }
}

void applyViewAndColours(const ListView& lv) {
  const ControlOffsetEntry& e = *lv.control.entry;
  const ColourChoice colours = findColours(lv.trace, lv.context, e, lv.control.attributes, COLOR_WINDOW);
  if (colours.markB) {
    // Two messages are needed: one colours the ground behind the texts, the other the rest of the
    // control.
    lv.send(LVM_SETTEXTBKCOLOR, 0, static_cast<std::int32_t>(colours.background));
    lv.send(LVM_SETBKCOLOR, 0, static_cast<std::int32_t>(colours.background));
  }
  if (colours.markF) lv.send(LVM_SETTEXTCOLOR, 0, static_cast<std::int32_t>(colours.foreground));

  const std::int32_t defined = static_cast<std::int32_t>((e.P2_C_STYLE | LVS_OWNERDATA) & LVS_TYPEMASK);
  std::int32_t style = lv.style();
  const std::int32_t current = style & LVS_TYPEMASK;
  const std::uint8_t asked = lv.area.view();
  // Anything but '1' to '4' in the view field means no request, and the view goes back to the one
  // in the control's definition.
  const bool askedView = asked >= '1' && asked <= '4';
  std::int32_t wanted = current;
  if (!askedView) {
    wanted = defined;
  } else {
    static constexpr std::int32_t kViews[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    // The table follows the application's codes, not the numeric order of the styles: '4' - '1' is
    // 3 and picks LVS_REPORT.
    wanted = kViews[asked - '1'];
  }
  if (wanted != current) {
    style = (style & ~LVS_TYPEMASK) | wanted;
    lv.trace.line("Listview view change  (Old/New)    ", TraceValue::number(current),
                  TraceValue::number(wanted));
    controls::setWindowLong(lv.trace, lv.window, GWL_STYLE, style);
    // The frame-changed flag makes Windows take up the new style; the other flags make it ignore
    // the zero position and size.
    win::setWindowPos(lv.trace.block(), lv.window, 0, 0, 0, 0, 0,
                      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  // The style is read again, so that VIEW_CODE tells what the control really shows and not what
  // was asked for.
  const std::int32_t now = lv.style() & LVS_TYPEMASK;
  lv.r().VIEW_CODE = now == LVS_REPORT ? '4' : now == LVS_LIST ? '3' : now == LVS_ICON ? '1' : '2';
  if (wanted != current && (asked == '1' || asked == '2')) decideCachingMethod(lv);
}

MessageAnswer customDraw(const ListView& lv, NMLVCUSTOMDRAW& draw) {
  // The control sends notices for single rows only if this first stage asks for them.
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return answerValue(lv.context, CDRF_NOTIFYITEMDRAW);
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return {0, true};
  const std::uint8_t* cell = lv.cellOfItem(static_cast<int>(draw.nmcd.dwItemSpec));
  // Byte 1 is the row's background colour number and byte 2 its text colour number; with both zero
  // the row keeps the control's colours.
  if (cell == nullptr || (cell[1] == 0 && cell[2] == 0)) return answerValue(lv.context, CDRF_DODEFAULT);
  bool good = false;
  const std::int32_t back = colourOf(lv, cell[1], good);
  if (!good) return answerValue(lv.context, CDRF_DODEFAULT);
  draw.clrTextBk = static_cast<COLORREF>(back);
  const std::int32_t text = colourOf(lv, cell[2], good);
  if (!good) return answerValue(lv.context, CDRF_DODEFAULT);
  draw.clrText = static_cast<COLORREF>(text);
  return answerValue(lv.context, CDRF_NEWFONT);
}

}  // namespace qv::listview
