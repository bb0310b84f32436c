// The surface windows of the edited panel's controls and the work the design window does on them.
#include "editor/design/window/surface_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/design/window/control_subclass.h"
#include "editor/design/window/design_bars.h"
#include "editor/design/window/label_edit.h"
#include "editor/model/editor_variables.h"
#include "editor/model/extra_strings.h"
#include "editor/model/font_handles.h"
#include "editor/model/list_records.h"
#include "editor/model/string_store.h"
#include "runtime/entries/win.h"

namespace qv::design {
namespace {

// Turns the control records of one page into child windows of the design surface and keeps the two
// in step. createControls makes each window and stores its handle, number and previous procedure
// in the record; the later functions find the window through that handle and skip a record whose
// handle is 0. Place and size live in the record in dialog units, so a move or resize changes the
// record first and then has placeWindow derive the pixels. Marks are a 'Y' in CTL_SELECTED, which
// designKey sets and the nudge and resize steps read. Control numbers are 1-based, and the loops
// stop at both the panel's count and kControlLimit.
constexpr std::int32_t kBorder = WS_BORDER;
constexpr int kEditBoxId = kLabelEditId;
// A sample position, so that the bar is seen partly filled; with the class's default range of 0 to
// 100 it is 35 percent.
constexpr std::int32_t kProgressShown = 35;

std::uint32_t rgb(const model::ColorSlot& s) { return RGB(s.RED, s.GREEN, s.BLUE); }

// An entry field is drawn by a Static window, so its edit bits cannot be passed on: the same bits
// mean other things there, ES_MULTILINE for instance being the value of SS_BLACKRECT. Alignment is
// translated, WS_BORDER is a general window bit and is copied, and the rest is dropped. SS_NOTIFY
// makes the static take mouse clicks.
std::int32_t editFilter(std::int32_t style) {
  std::int32_t s = 0;
  if ((style & ES_CENTER) != 0) s |= SS_CENTER;
  if ((style & ES_RIGHT) != 0) s |= SS_RIGHT;
  return s | (style & kBorder) | SS_NOTIFY;
}
// The mask clears the low five bits, where the button type sits, and `kind` supplies the type
// instead. An automatic check box (type 3) thus becomes BS_CHECKBOX (2), which does not toggle
// itself when clicked. WS_DISABLED lies outside the mask, so a control that is disabled at run
// time still has an enabled window here.
std::int32_t buttonFilter(std::int32_t style, std::int32_t kind) {
  return (style & (0xBFE0 | kBorder)) | BS_NOTIFY | kind;
}
// Unlike buttonFilter this keeps the low five bits, because they hold the static's own type, such
// as its alignment. SS_NOTIFY is set whether or not the control had it.
std::int32_t staticFilter(std::int32_t style) {
  return (style & (0xD69F | kBorder)) | SS_NOTIFY;
}

// Trailing spaces and NULs go first, then the text is cut at the first NUL left: "AB", NUL, "C"
// and spaces gives "AB". At least one character stays, so a field full of spaces gives one space
// and not an empty string.
std::string trimmedValue(const char (&value)[160]) {
  std::string v(value, sizeof value);
  while (v.size() > 1 && (v.back() == ' ' || v.back() == '\0')) v.pop_back();
  return v.substr(0, v.find('\0') == std::string::npos ? v.size() : std::max<std::size_t>(v.find('\0'), 1));
}

// For these types createControls passes an empty title and does not call displayText.
bool textless(int type) {
  return type == 3 || type == 5 || type == 6 || type == 16 || type == 17 || type == 23;
}

// Setting the procedure returns the one that was there, and those four bytes go into the record
// for ownProcedureOf to read back. Calling this twice on one window would store QV_11S as its own
// predecessor and lose the class procedure.
void subclassWindow(model::ControlRecord& r, HWND w) {
  const DebugBlock& b = designTrace().block();
  const std::int32_t own = win::setWindowLong(b, w, GWL_WNDPROC, itemOf(reinterpret_cast<const void*>(&QV_11S)));
  std::memcpy(r.P2_C_SUBCLASS_WNDPROC, &own, sizeof own);
}

// The offset counts bytes from the start of the panel's definitions area. Null means that a whole
// definition would not fit between the offset and the end of the area, so callers test the result
// before reading columns.
const model::ListViewDefinition* listViewOf(const DesignContext& c, const model::ControlRecord& r) {
  if (r.P2_C_CTRL_OFFSET + sizeof(model::ListViewDefinition) > sizeof c.m.definitions->BYTES) return nullptr;
  return reinterpret_cast<const model::ListViewDefinition*>(c.m.definitions->BYTES + r.P2_C_CTRL_OFFSET);
}

// Works on a new list and on one being refreshed, provided column 0 exists, which firstColumn sees
// to. A column count of 0 or above the limit leaves column 0 as it was, yet the extended style and
// colours are still applied.
void fillColumns(DesignContext& c, model::ControlRecord& r, HWND w) {
  const DebugBlock& b = c.block();
  const model::ListViewDefinition* v = listViewOf(c, r);
  // Deletes from the highest index down, so that no deletion shifts a column still to be deleted.
  // Column 0 is spared because it is changed in place below; an index the list does not have
  // merely makes the message fail.
  for (int k = model::kListViewColumnLimit; k >= 1; --k) win::sendMessageByContent(b, w, LVM_DELETECOLUMN, k, 0);
  if (v == nullptr) return;
  const int count = v->LVEW_COLUMNS;
  c.trace().line("LISTVIEW info (Cols/Rows)          ", TraceValue::number(count), TraceValue::number(v->HEAD.LIST_MAX_ITEMS));
  if (count >= 1 && count <= model::kListViewColumnLimit) {
    // The string request carries a number and a language but no panel, so the panel's areas are
    // handed over before the first title is fetched.
    model::QVE_ESTG_POINT(*c.m.file, *c.m.header, *c.m.cells, *c.m.pool, *c.m.controls, *c.m.definitions, *c.m.heap,
                          *c.m.pages, *c.m.menus);
    for (int k = 0; k < count; ++k) {
      const model::ListViewColumn& e = v->LVEW_COLUMN[k];
      model::ExtraStringRequest title{};
      title.NUMBER = e.LVEW_COL_STRNG;
      title.LANGUAGE = 0;
      // A string number of 0 or less means no title; the text then stays empty from the
      // initialisation above.
      if (e.LVEW_COL_STRNG > 0) model::QVE_EXTRA_STRING_GET(title);
      title.TEXT[sizeof title.TEXT - 1] = '\0';
      LVCOLUMNA column{};
      column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
      column.fmt = e.LVEW_COL_FLAGS == 2 ? LVCFMT_RIGHT : e.LVEW_COL_FLAGS == 3 ? LVCFMT_CENTER : LVCFMT_LEFT;
      // A width below 4 dialog units is shown as 4, so that a column with width 0 can still be
      // seen.
      column.cx = pixelsX(std::max<std::int32_t>(e.LVEW_COL_WIDTH, 4), c.units());
      column.pszText = title.TEXT;
      column.cchTextMax = 255;
      c.trace().line("LISTVIEW Column title/DatW/ColW    ", TraceValue::text(title.TEXT),
                     TraceValue::number(e.LVEW_COL_LNGTH), TraceValue::number(e.LVEW_COL_WIDTH));
      // Column 0 is already there and is overwritten; the others are inserted in ascending order,
      // so each index equals the current number of columns.
      win::sendMessage(b, w, k == 0 ? LVM_SETCOLUMNA : LVM_INSERTCOLUMNA, k, &column);
    }
  }
  // The first value is the mask of styles to change. A style inside it that LVEW_STYLEEX lacks is
  // switched off, which lets a refresh remove styles as well as add them.
  win::sendMessageByContent(b, w, LVM_SETEXTENDEDLISTVIEWSTYLE, 0x7FFF, v->LVEW_STYLEEX);
  if (!model::noColor(r.FIRST_COLOR)) {
    // Both backgrounds are set, because the list paints the area behind item text separately from
    // its empty area.
    win::sendMessageByContent(b, w, LVM_SETTEXTBKCOLOR, 0, static_cast<std::int32_t>(rgb(r.FIRST_COLOR)));
    win::sendMessageByContent(b, w, LVM_SETBKCOLOR, 0, static_cast<std::int32_t>(rgb(r.FIRST_COLOR)));
  }
  if (!model::noColor(r.SECOND_COLOR))
    win::sendMessageByContent(b, w, LVM_SETTEXTCOLOR, 0, static_cast<std::int32_t>(rgb(r.SECOND_COLOR)));
}

// Gives a new list its column 0, as wide as the control, which fillColumns then relies on. If the
// definition cannot be read, this untitled column is what remains.
void firstColumn(const DesignContext& c, HWND w, std::int32_t width) {
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH | LVCF_TEXT;
  column.cx = width;
  char none[1] = {};
  column.pszText = none;
  win::sendMessage(c.block(), w, LVM_INSERTCOLUMNA, 0, &column);
}

bool isPage(const DesignContext& c, const model::ControlRecord& r) {
  return r.P2_C_PSPAGEID == c.cell->WC_PAGE_NUMBER;
}

model::ControlRecord& recordOf(DesignContext& c, int n) { return model::control(*c.m.controls, n); }

// The smallest size a shrinking step leaves, in the design window's pixels: a step that would go
// below it leaves the control as it is.
struct Minimum {
  std::int32_t width, height;
};
// The height comes from the font when FNT_HEIGHT is negative, which in Windows fonts means a
// character height: -16 gives three quarters of 16, that is 12. Otherwise three quarters of the
// vertical base unit is used.
Minimum minimumOf(const DesignContext& c, const model::ControlRecord& r) {
  const std::int32_t bx = c.g->DIALOG_BASE_X, by = c.g->DIALOG_BASE_Y;
  const std::int32_t quarter = nearest(by, 3, 4);
  const std::int32_t h = r.FONT_ENTRY.FNT_HEIGHT < 0 ? nearest(-r.FONT_ENTRY.FNT_HEIGHT, 3, 4) : quarter;
  switch (r.P2_C_CONTROL_TYPE) {
    case 1: case 3: case 16: case 20: return {bx, h};
    case 2: return {2 * bx, quarter};
    case 4: return {2 * bx, h};
    case 5: case 6: return {bx, h};
    case 7: return {1, 1};
    case 8: case 22: return {bx, quarter};
    case 9: return {3, 3};
    case 10: case 17: return {4 * bx, quarter};
    case 18: return {2, 1};
    case 19: return {1, 2};
    case 23: return {10, 10};
    default: return {1, 1};
  }
}

}  // namespace

HWND windowOf(const model::ControlRecord& r) { return addressed<HWND__>(r.CTL_DESIGN_WINDOW); }

// Reads the place from the record, so the record must hold the new values before the call. A
// control without a window, such as one on a page not shown, is passed over.
void placeWindow(DesignContext& c, const model::ControlRecord& r, bool repaint) {
  if (r.CTL_DESIGN_WINDOW == 0) return;
  const RECT p = controlRect(c, r);
  win::moveWindow(c.block(), windowOf(r), p.left, p.top, p.right - p.left, p.bottom - p.top, repaint ? TRUE : FALSE);
}

// The counterpart of subclassWindow. The result means something only after that has run for the
// record.
WNDPROC ownProcedureOf(const model::ControlRecord& r) {
  std::int32_t own = 0;
  std::memcpy(&own, r.P2_C_SUBCLASS_WNDPROC, sizeof own);
  return reinterpret_cast<WNDPROC>(static_cast<std::intptr_t>(own));
}

// Entry fields become Static windows so that nothing can be typed into them, and buttons get the
// non-automatic types. Visibility and the child bit are left out here; createControls and
// refreshControl add them. A null class name tells the caller to make no window.
SurfaceWindow surfaceWindowOf(int type, std::int32_t s) {
  switch (type) {
    case 1: case 3: case 20: return {"Static", editFilter(s)};
    case 2: return {"button", buttonFilter(s, BS_CHECKBOX)};
    case 4: return {"button", buttonFilter(s, BS_RADIOBUTTON)};
    case 5: case 6: return {"Static", s};
    case 7: case 18: case 19: return {"Static", staticFilter(s)};
    case 8: case 22: return {"button", buttonFilter(s, BS_PUSHBUTTON)};
    case 9: return {"Static", staticFilter(s) | SS_CENTERIMAGE};
    case 10: return {"button", buttonFilter(s, BS_GROUPBOX)};
    case 16: return {"SysListView32", s & (0x4003 | kBorder)};
    case 17: return {"Static", (s & kBorder) | SS_NOTIFY};
    case 23: return {"msctls_progress32", s | 0x100};
    default: return {nullptr, 0};
  }
}

// Types 1 and 20 show their value only while DS_SHOW_VALUES is '1' and a single space otherwise,
// while type 22 shows its value in either case. The others take their text from the panel's string
// pool.
std::string displayText(const DesignContext& c, int n) {
  const model::ControlRecord& r = model::control(*c.m.controls, n);
  const int type = r.P2_C_CONTROL_TYPE;
  if (type == 1 || type == 20) {
    if (c.ds->DS_SHOW_VALUES != '1') return " ";
    c.trace().line("Load Value Clause    (ID)          ", TraceValue::number(n));
    return trimmedValue(r.CTL_VALUE);
  }
  if (type == 22) return trimmedValue(r.CTL_VALUE);
  // The language may be stored negative; the lookup uses its absolute value, so -2 and 2 find the
  // same text.
  const int language = c.m.file->PFB_LANGUAGE < 0 ? -c.m.file->PFB_LANGUAGE : c.m.file->PFB_LANGUAGE;
  std::string text = model::stringText(*c.m.header, *c.m.cells, *c.m.pool, '3', n, language);
  if (text.size() > 1023) text.resize(1023);
  return text;
}

// Each measure is multiplied by display over saved: a height of -16 saved at 16 and shown at 20
// becomes -20, the sign being kept. A saved unit of 0 leaves that measure alone and avoids a
// division by zero. Equal units change nothing.
void rescaleFont(model::FontEntry& font, BaseUnitsPx saved, BaseUnitsPx display) {
  if (saved.x > 0) font.FNT_WIDTH = static_cast<std::int16_t>(nearest(font.FNT_WIDTH, display.x, saved.x));
  if (saved.y > 0) font.FNT_HEIGHT = static_cast<std::int16_t>(nearest(font.FNT_HEIGHT, display.y, saved.y));
}

// Prepares text, font and brushes for each control of the page, then makes its window and lastly
// records and subclasses it. Records on other pages are not touched, and a failed window creation
// skips to the next control.
void createControls(DesignContext& c) {
  const DebugBlock& b = c.block();
  model::PanelHeaderRecord& h = *c.m.header;
  c.trace().line("Create controls (NEW) (Page/Count) ", TraceValue::number(c.cell->WC_PAGE_NUMBER),
                 TraceValue::number(h.P2_CONTROL_COUNT));
  c.ds->DS_DEFAULT_FONT = itemOf(win::getStockObject(b, DEFAULT_GUI_FONT));
  // Control numbers start at 1, so an unset start of 0 means from the first control.
  const int first = std::max<int>(c.ds->DS_FIRST_NEW_CONTROL, 1);
  // Read before the loop, since the header's units may be replaced after it and each font must be
  // scaled from the same saved units.
  const BaseUnitsPx saved{h.P2_EDIT_PIXLS_WIDTH, h.P2_EDIT_PIXLS_HEIGHT};
  bool rescaled = false;
  for (int n = first; n <= h.P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    model::ControlRecord& r = recordOf(c, n);
    if (!isPage(c, r)) continue;
    const RECT p = controlRect(c, r);
    const int type = r.P2_C_CONTROL_TYPE;
    const std::string text = textless(type) ? std::string() : displayText(c, n);
    // The id advances even for a type that gets no window, so ids may have gaps but do not repeat
    // within the run.
    const int id = ++c.ds->DS_LAST_CHILD_ID;
    const SurfaceWindow kind = surfaceWindowOf(type, r.P2_C_STYLE);
    const model::FontEntry before = r.FONT_ENTRY;
    rescaleFont(r.FONT_ENTRY, saved, c.units());
    // Compared before QVE_GET_FONT_HANDLE receives the entry, so that a change of handle does not
    // count as scaling.
    if (std::memcmp(&before, &r.FONT_ENTRY, sizeof before) != 0) rescaled = true;
    model::QVE_GET_FONT_HANDLE(r.FONT_ENTRY);
    const std::int32_t font = r.FONT_ENTRY.FNT_HFONT != 0 ? r.FONT_ENTRY.FNT_HFONT : c.ds->DS_DEFAULT_FONT;
    // The brushes are kept in the record because controlColors hands them to Windows at each
    // colour message; they must live as long as the window may be painted.
    r.FIRST_COLOR.OBJECT = model::noColor(r.FIRST_COLOR) ? 0 : itemOf(win::createSolidBrush(b, rgb(r.FIRST_COLOR)));
    r.SECOND_COLOR.OBJECT = model::noColor(r.SECOND_COLOR) ? 0 : itemOf(win::createSolidBrush(b, rgb(r.SECOND_COLOR)));
    if (kind.className == nullptr) continue;
    const HWND w = win::createWindowEx(b, r.P2_C_STYLEEX, kind.className, text.c_str(), kind.style | WS_VISIBLE | WS_CHILD,
                                       p.left, p.top, p.right - p.left, p.bottom - p.top, c.window, id,
                                       c.g->INSTANCE_HANDLE, nullptr);
    if (w == nullptr) continue;
    win::sendMessageByContent(b, w, WM_SETFONT, font, 0);
    // Reduced to at most four digits, which fits the 16-bit field: id 12345 is kept as 2345.
    // Because of this the number may repeat, and controlColors looks a control up by its window
    // handle.
    r.CTL_DESIGN_NUMBER = static_cast<std::int16_t>(id % 10000);
    r.CTL_DESIGN_WINDOW = itemOf(w);
    subclassWindow(r, w);
    if (type == 16) {
      c.trace().line("Listview          (x/y/cx/cy/ID)   ", TraceValue::number(p.left), TraceValue::number(p.top),
                     TraceValue::number(p.right - p.left), TraceValue::number(p.bottom - p.top), TraceValue::number(id));
      // The column must exist before fillColumns, which overwrites column 0 and does not insert
      // it.
      firstColumn(c, w, p.right - p.left);
      fillColumns(c, r, w);
    }
    if (type == 23) win::sendMessageByContent(b, w, PBM_SETPOS, kProgressShown, 0);
  }
  // The base units the fonts are scaled for now; a panel whose fonts needed no scaling keeps its
  // own, so that opening it changes nothing its copybook holds.
  if (rescaled) {
    // Without new units here the next opening would scale again: a height taken from 16 to 20 for
    // units 16 and 20 would then become 25.
    h.P2_EDIT_PIXLS_WIDTH = c.g->DIALOG_BASE_X;
    h.P2_EDIT_PIXLS_HEIGHT = c.g->DIALOG_BASE_Y;
  }
  for (int n = first; n <= h.P2_CONTROL_COUNT && n <= model::kControlLimit; ++n)
    if (recordOf(c, n).CTL_DESIGN_WINDOW != 0) win::showWindow(b, windowOf(recordOf(c, n)), SW_SHOWNORMAL);
  recomputeExtent(c);
}

// Brings an existing window into line with its changed record without making it anew, so handle,
// id and subclass stay. A number outside the panel or a control without a window is ignored.
void refreshControl(DesignContext& c, int n) {
  if (!model::isControl(*c.m.header, n)) return;
  model::ControlRecord& r = recordOf(c, n);
  if (r.CTL_DESIGN_WINDOW == 0) return;
  const DebugBlock& b = c.block();
  const HWND w = windowOf(r);
  win::setWindowText(b, w, displayText(c, n).c_str());
  const SurfaceWindow kind = surfaceWindowOf(r.P2_C_CONTROL_TYPE, r.P2_C_STYLE);
  // This replaces the whole style, so the visible and child bits must be given again or the window
  // would lose them.
  win::setWindowLong(b, w, GWL_STYLE, kind.style | WS_VISIBLE | WS_CHILD);
  win::setWindowLong(b, w, GWL_EXSTYLE, r.P2_C_STYLEEX);
  // Windows keeps frame data cached, and a changed border takes effect only after a call with
  // SWP_FRAMECHANGED. The other flags leave place, size and order alone.
  win::setWindowPos(b, w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  const std::int32_t font = r.FONT_ENTRY.FNT_HFONT != 0 ? r.FONT_ENTRY.FNT_HFONT : c.ds->DS_DEFAULT_FONT;
  if (font != 0) win::sendMessageByContent(b, w, WM_SETFONT, font, 0);
  placeWindow(c, r, true);
  if (r.P2_C_CONTROL_TYPE == 16) fillColumns(c, r, w);
  repaintControl(c, n);
  // repaintControl invalidates the surface around the control; the control's own window is
  // invalidated separately so that new colours show even when its place did not change.
  win::invalidateRect(b, w, nullptr, TRUE);
}

// Covers what displayText depends on beyond a single record, namely the show-values switch and the
// panel's language.
void refreshTexts(DesignContext& c) {
  for (int n = 1; n <= c.m.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    const model::ControlRecord& r = recordOf(c, n);
    if (r.CTL_DESIGN_WINDOW == 0) continue;
    win::setWindowText(c.block(), windowOf(r), displayText(c, n).c_str());
    repaintControl(c, n);
  }
}

// The extent is the furthest right and bottom edge in pixels, measured from the surface's origin
// and without the scroll position. With no controls to count it is 0 by 0.
void recomputeExtent(DesignContext& c) {
  WindowCell& cell = *c.cell;
  cell.WC_PANEL_WIDTH = cell.WC_PANEL_HEIGHT = 0;
  const int first = std::max<int>(c.ds->DS_FIRST_NEW_CONTROL, 1);
  for (int n = first; n <= c.m.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    const model::ControlRecord& r = recordOf(c, n);
    // Position and width are added in dialog units and converted once, so that two roundings do
    // not add up: x 10 and width 50 are converted as 60.
    const std::int32_t right = pixelsX(static_cast<std::int32_t>(r.P2_C_X) + r.P2_C_CXDLGUNITS, c.units());
    const std::int32_t bottom = pixelsY(static_cast<std::int32_t>(r.P2_C_Y) + r.P2_C_CYDLGUNITS, c.units());
    cell.WC_PANEL_WIDTH = std::max(cell.WC_PANEL_WIDTH, right);
    cell.WC_PANEL_HEIGHT = std::max(cell.WC_PANEL_HEIGHT, bottom);
  }
}

// Ten extra pixels on each side take in what the surface paints around a control, such as its
// marks. The background is erased too, so a mark just removed disappears.
void repaintControl(const DesignContext& c, int n) {
  RECT p = controlRect(c, model::control(*c.m.controls, n));
  p = {p.left - 10, p.top - 10, p.right + 10, p.bottom + 10};
  win::invalidateRect(c.block(), c.window, &p, TRUE);
}

void unmarkAll(DesignContext& c) {
  bool cleared = false;
  for (int n = 1; n <= c.m.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    model::ControlRecord& r = recordOf(c, n);
    if (r.CTL_SELECTED != 'Y') continue;
    r.CTL_SELECTED = '\0';
    cleared = true;
  }
  // With nothing marked there is no repaint, which spares the surface a needless flicker.
  if (!cleared) return;
  recomputeExtent(c);
  win::invalidateRect(c.block(), c.window, nullptr, TRUE);
  win::updateWindow(c.block(), c.window);
}

// Expects steps of one unit. A step left or up is taken when the coordinate is above 0, so 1 goes
// to 0 and 0 stays; a larger step could pass below 0. There is no limit to the right or downwards.
void nudgeMarked(DesignContext& c, int dx, int dy) {
  c.trace().line("Nudging x/y", TraceValue::number(dx), TraceValue::number(dy));
  for (int n = 1; n <= c.m.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    model::ControlRecord& r = recordOf(c, n);
    if (r.CTL_SELECTED != 'Y') continue;
    // The record holds unsigned coordinates; the arithmetic is done signed so that the comparisons
    // with 0 and the negative steps work as written.
    auto x = static_cast<std::int32_t>(r.P2_C_X), y = static_cast<std::int32_t>(r.P2_C_Y);
    if (dx > 0 || (dx < 0 && x > 0)) x += dx;
    if (dy > 0 || (dy < 0 && y > 0)) y += dy;
    if (x == static_cast<std::int32_t>(r.P2_C_X) && y == static_cast<std::int32_t>(r.P2_C_Y)) continue;
    r.P2_C_X = static_cast<std::uint32_t>(x);
    r.P2_C_Y = static_cast<std::uint32_t>(y);
    repaintControl(c, n);
    placeWindow(c, r, true);
  }
}

// Growing is not limited. A shrinking step is taken only if the result stays above the minimum:
// with a minimum of 8, 10 goes to 9, but 9 stays because 8 is not greater than 8. Width and height
// are judged separately.
void resizeMarked(DesignContext& c, int dx, int dy) {
  for (int n = 1; n <= c.m.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    model::ControlRecord& r = recordOf(c, n);
    if (r.CTL_SELECTED != 'Y') continue;
    const Minimum least = minimumOf(c, r);
    const std::int32_t width = r.P2_C_CXDLGUNITS + dx, height = r.P2_C_CYDLGUNITS + dy;
    if (dx > 0 || (dx < 0 && width > least.width)) r.P2_C_CXDLGUNITS = width;
    if (dy > 0 || (dy < 0 && height > least.height)) r.P2_C_CYDLGUNITS = height;
    repaintControl(c, n);
    placeWindow(c, r, true);
  }
}

namespace {

// The high bit tells whether the key is down at this moment; the low bit, which reports an earlier
// press, is ignored.
bool held(const DesignContext& c, int key) { return (win::getAsyncKeyState(c.block(), key) & 0x8000) != 0; }

// Gives the lowest marked number, or 0 when none is marked, which designKey raises to 1.
int firstMarked(const DesignContext& c) {
  for (int n = 1; n <= c.m.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n)
    if (model::control(*c.m.controls, n).CTL_SELECTED == 'Y') return n;
  return 0;
}

}  // namespace

int designKey(DesignContext& c, int key) {
  const int count = std::min<int>(c.m.header->P2_CONTROL_COUNT, model::kControlLimit);
  switch (key) {
    case VK_TAB: {
      if (count < 1) return 0;
      // Must be read before unmarkAll wipes the marks. With nothing marked the reference is 1, so
      // among five controls Tab goes to 2; from 5 it wraps to 1.
      const int reference = std::max(firstMarked(c), 1);
      unmarkAll(c);
      const int next = reference >= count ? 1 : reference + 1;
      recordOf(c, next).CTL_SELECTED = 'Y';
      repaintControl(c, next);
      return 0;
    }
    case VK_RETURN: {
      if (count < 1) return 0;
      const int n = std::max(firstMarked(c), 1);
      recordOf(c, n).CTL_SELECTED = 'Y';
      // The event carries no control number, so the one whose properties are wanted is left here.
      c.ds->DS_CONTROL_INDEX = static_cast<std::int16_t>(n);
      return DesignKeyEvent::kProperties;
    }
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: {
      const int dx = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
      const int dy = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
      if (held(c, VK_SHIFT)) resizeMarked(c, dx, dy);
      else nudgeMarked(c, dx, dy);
      return 0;
    }
    case 'C': case 'V':
      // A plain C or V is refused here and does not reach the menu keys.
      if (!held(c, VK_CONTROL)) return -1;
      return key == 'C' ? DesignKeyEvent::kCopy : DesignKeyEvent::kPaste;
    default: {
      // The keys the menus show (Ctrl+S, Ctrl+A) do what their items do.
      const int event = menuKeyEvent(c, key);
      // A result of 0 or less becomes -1, because 0 already means that the key was handled and
      // there is nothing to report.
      return event > 0 ? event : -1;
    }
  }
}

// Chooses text colour, background mode and brush from the record in three stages: no colour
// anywhere, no background of its own, own background. The brush returned stays owned by the
// record, the header or the system, as Windows does not delete it.
bool controlColors(DesignContext& c, UINT message, HDC dc, HWND control, LRESULT& brush) {
  model::ControlRecord* found = nullptr;
  for (int n = 1; n <= c.m.header->P2_CONTROL_COUNT && n <= model::kControlLimit && found == nullptr; ++n)
    if (recordOf(c, n).CTL_DESIGN_WINDOW == itemOf(control)) found = &recordOf(c, n);
  if (found == nullptr) return false;
  const model::ControlRecord& r = *found;
  const DebugBlock& b = c.block();
  const int type = r.P2_C_CONTROL_TYPE;
  // These types stand for fields with a window-coloured background, but most have a Static window
  // and so send WM_CTLCOLORSTATIC; the type has to tell them from labels.
  const bool editLike = type == 1 || type == 3 || type == 5 || type == 6 || type == 16 || type == 17 || type == 20;
  std::int32_t defaultBrush = c.g->SYSCOLOR_BRUSHES[SysColorBrush::kButtonFace];
  int system = COLOR_BTNFACE;
  if (message == WM_CTLCOLORLISTBOX || (message == WM_CTLCOLORSTATIC && editLike)) {
    // A disabled field, or a read-only one without its own background, is left to default
    // processing and so gets the usual grey. The record's style is tested because the surface
    // window does not carry these bits.
    if (message == WM_CTLCOLORSTATIC &&
        ((r.P2_C_STYLE & WS_DISABLED) != 0 || ((r.P2_C_STYLE & ES_READONLY) != 0 && model::noColor(r.FIRST_COLOR))))
      return false;
    defaultBrush = c.g->SYSCOLOR_BRUSHES[SysColorBrush::kWindow];
    system = COLOR_WINDOW;
  }
  const bool text = !model::noColor(r.SECOND_COLOR), back = !model::noColor(r.FIRST_COLOR);
  const bool panelBack = !model::noColor(c.m.header->PHR_BACK_COLOR);
  const std::int32_t nullBrush = itemOf(win::getStockObject(b, NULL_BRUSH));
  const bool labelled = type == 7 || type == 2 || type == 4;
  c.trace().line("Color                   (ID/FG/BG) ", TraceValue::number(r.CTL_DESIGN_NUMBER),
                 TraceValue::number(text), TraceValue::number(back));
  if (!text && !back && !panelBack) {
    if (labelled) {
      // A transparent mode with a null brush paints nothing behind the label, so the surface shows
      // through.
      win::setBkMode(b, dc, TRANSPARENT);
      brush = nullBrush;
      return true;
    }
    if (editLike) {
      win::setBkColor(b, dc, static_cast<std::uint32_t>(win::getSysColor(b, system)));
      brush = defaultBrush;
      return true;
    }
    return false;
  }
  brush = defaultBrush;
  if ((labelled || type == 10) && (text || panelBack)) {
    win::setBkMode(b, dc, TRANSPARENT);
    if (labelled) brush = nullBrush;
  }
  if (text) {
    win::setTextColor(b, dc, rgb(r.SECOND_COLOR));
    win::setBkMode(b, dc, TRANSPARENT);
  }
  if (!back) {
    // Reaching this point without a background means that text or panel has a colour, so type 7
    // already has the null brush.
    if (type == 7) return true;
    if (type == 2 || type == 4 || type == 10) {
      // Check boxes, radio buttons and group boxes take the panel's brush when it has one, so they
      // blend into a coloured panel; otherwise the brush chosen above stands.
      if (panelBack) brush = c.m.header->PHR_BACK_COLOR.OBJECT;
      return true;
    }
    win::setBkColor(b, dc, static_cast<std::uint32_t>(win::getSysColor(b, system)));
    brush = defaultBrush;
    return true;
  }
  win::setBkColor(b, dc, rgb(r.FIRST_COLOR));
  win::setBkMode(b, dc, TRANSPARENT);
  brush = r.FIRST_COLOR.OBJECT;
  return true;
}

namespace {

// The in-place edit box over a rectangle of the surface, with QV_11E on it, the font of the
// control n and the text given; it takes the focus.
HWND openEditBox(DesignContext& c, int n, RECT p, std::int32_t style, const std::string& text) {
  const DebugBlock& b = c.block();
  const model::ControlRecord& r = recordOf(c, n);
  // Set before the box exists, and it stays set if the creation fails.
  editedControl(*c.g) = static_cast<std::int16_t>(n);
  const HWND box = win::createWindowEx(b, 0, "Edit", "", style, p.left, p.top, p.right - p.left, p.bottom - p.top,
                                       c.window, kEditBoxId, c.g->INSTANCE_HANDLE, nullptr);
  if (box == nullptr) return nullptr;
  c.ds->DS_EDIT_WINDOW = itemOf(box);
  // The replaced procedure is kept once per design window, as are the box's handle and id, so the
  // design supports one open edit box per window.
  c.cell->WC_EDITOR_OLD_PROC =
      static_cast<std::uint32_t>(win::setWindowLong(b, box, GWL_WNDPROC, itemOf(reinterpret_cast<const void*>(&QV_11E))));
  const std::int32_t font = r.FONT_ENTRY.FNT_HFONT != 0 ? r.FONT_ENTRY.FNT_HFONT : itemOf(win::getStockObject(b, DEFAULT_GUI_FONT));
  win::sendMessageByContent(b, box, WM_SETFONT, font, 0);
  win::setDlgItemText(b, c.window, kEditBoxId, text.c_str());
  // Focus comes last, when font and text are already in place.
  win::setFocus(b, box);
  return box;
}

}  // namespace

// Starts from the text displayText gives, so the box opens with what the surface shows. Types
// other than the five tested return null with no state changed.
HWND startLabelEdit(DesignContext& c, int n) {
  if (!model::isControl(*c.m.header, n)) return nullptr;
  model::ControlRecord& r = recordOf(c, n);
  const int type = r.P2_C_CONTROL_TYPE;
  if (type != 2 && type != 4 && type != 7 && type != 8 && type != 10) return nullptr;
  std::memcpy(c.g->ACTIVATING_PANEL_NAME, c.cell->WC_PANEL_NAME, 8);
  c.g->ACTIVATING_WORKING_SET = c.cell->WC_WORKING_SET;
  std::int32_t style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_LEFT;
  // Type 7 and buttons with BS_MULTILINE accept Enter as a new line and wrap their text; the
  // others scroll sideways on one line. A group box counts as single-line whatever its style bits
  // say.
  const bool lines = type == 7 || ((type == 2 || type == 4 || type == 8) && (r.P2_C_STYLE & BS_MULTILINE) != 0);
  style |= lines ? (ES_WANTRETURN | ES_AUTOVSCROLL) : ES_AUTOHSCROLL;
  return openEditBox(c, n, controlRect(c, r), style, displayText(c, n));
}

HWND startColumnEdit(DesignContext& c, int n, int column) {
  if (!model::isControl(*c.m.header, n)) return nullptr;
  model::ControlRecord& r = recordOf(c, n);
  const model::ListViewDefinition* v = listViewOf(c, r);
  if (r.P2_C_CONTROL_TYPE != 16 || v == nullptr || column < 1 || column > v->LVEW_COLUMNS ||
      column > model::kListViewColumnLimit)
    return nullptr;
  // Control and column are recorded after the checks above, so a refused call leaves the earlier
  // values standing.
  c.ds->DS_EDIT_CONTROL = static_cast<std::int16_t>(n);
  model::QVE_VARG_PUT_COLUMN(static_cast<std::int16_t>(column));
  model::QVE_ESTG_POINT(*c.m.file, *c.m.header, *c.m.cells, *c.m.pool, *c.m.controls, *c.m.definitions, *c.m.heap,
                        *c.m.pages, *c.m.menus);
  const model::ListViewColumn& e = v->LVEW_COLUMN[column - 1];
  model::ExtraStringRequest title{};
  title.NUMBER = e.LVEW_COL_STRNG;
  if (e.LVEW_COL_STRNG > 0) model::QVE_EXTRA_STRING_GET(title);
  title.TEXT[sizeof title.TEXT - 1] = '\0';
  std::int32_t x = static_cast<std::int32_t>(r.P2_C_X);
  // The box starts where the preceding columns end: with the list at x 10 and widths 40 and 30,
  // column 3 starts at 80 dialog units.
  for (int k = 0; k < column - 1; ++k) x += v->LVEW_COLUMN[k].LVEW_COL_WIDTH;
  // A column without a width gets a box as wide as the whole list.
  const std::int32_t width = e.LVEW_COL_WIDTH > 0 ? e.LVEW_COL_WIDTH : r.P2_C_CXDLGUNITS;
  const BaseUnitsPx u = c.units();
  // Without a font of its own the box is as high as the header of a list in the dialog font.
  const std::int32_t height = r.FONT_ENTRY.FNT_HEIGHT < 0 ? nearest(-r.FONT_ENTRY.FNT_HEIGHT, u.y, 8) : pixelsY(10, u);
  // The scroll position is subtracted because the box is placed in the window's visible area: 200
  // pixels across with 50 scrolled away gives 150.
  const std::int32_t left = pixelsX(x, u) - c.cell->WC_HSCROLL_POS, top = pixelsY(static_cast<std::int32_t>(r.P2_C_Y), u) - c.cell->WC_VSCROLL_POS;
  const RECT p{left, top, left + pixelsX(width, u), top + height};
  return openEditBox(c, n, p, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_LEFT | ES_MULTILINE | ES_AUTOHSCROLL, title.TEXT);
}

}  // namespace qv::design
