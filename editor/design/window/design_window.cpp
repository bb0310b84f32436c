// QV_11P: the entry checks, the message table, the set-up, scrolling, drawing with the tools, the
// keys and the event hand-off of the design windows.
#include "editor/design/window/design_window.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/design/window/control_subclass.h"
#include "editor/design/window/design_bars.h"
#include "editor/design/window/design_context.h"
#include "editor/design/window/surface_controls.h"
#include "runtime/entries/win.h"
#include "runtime/records/event_slot.h"
#include "runtime/records/private_messages.h"

namespace qv::design {
namespace {

// Runs the design windows, whether MDI children, dialog boxes or pages of a property sheet. QV_11P
// finds the window's cell, checks the areas it points to and attaches them to a context that lives
// for one message, and dispatch picks the handler. What must last between messages is kept in the
// cell, the design state and the class data. Creation comes first, as onCreate and onInitDialog
// store the cell's address in the window and build its contents. A drawing passes from
// startDrawing through drag to finishDrawing, led by DS_WINDOW_STATE, and user actions leave as
// events through raiseEvent.
static_assert(offsetof(RuntimeGlobalData, ACTIVATING_PANEL_NAME) == 2418);
// These records are reached by address and fixed length, so a member added or resized ahead of one
// of these offsets must stop the build instead of shifting what is read.
static_assert(offsetof(RuntimeGlobalData, RESERVED_76) == 76);
static_assert(offsetof(WindowCell, WC_REFOCUS_CONTROL) == 36 && offsetof(WindowCell, RESERVED_48) == 48);
static_assert(offsetof(WindowCell, WC_POPUP_MENU) == 56 && offsetof(WindowCell, WC_STATE) == 367);
static_assert(offsetof(WindowCell, WC_PANEL_WIDTH) == 368 && offsetof(WindowCell, WC_PANEL_4_LENGTH) == 377);

constexpr std::int32_t kCellLength = 440, kPanel1Length = 150, kPanel2Length = 180;
constexpr UINT kGetClientRect = PrivateMessage::kGetClientRect, kControlAdd = PrivateMessage::kControlAdd,
               kMenuUpdate = PrivateMessage::kMenuUpdate, kPanelUpdate = PrivateMessage::kPanelUpdate,
               kControlUpdate = PrivateMessage::kControlUpdate, kEditText = PrivateMessage::kEditText,
               kUpdatePosition = PrivateMessage::kUpdatePosition, kMdiClosed = PrivateMessage::kMdiClosed;
constexpr int kPostAttempts = 100;
constexpr int kPreviewCopyId = 9999;
// In dialog units, not pixels, as finishDrawing compares them with the converted size.
constexpr int kBandMinimumWidth = 17, kBandMinimumHeight = 13;

// The cursor resources of the tools by control type, and the design cursors, in the class storage's order.
constexpr std::array<const char*, 23> kToolCursors = {
    "edit", "checkbox", "editm", "rbutton", "listbox", "combobox", "text", "pbutton", "image", "groupbox",
    nullptr, nullptr, nullptr, nullptr, nullptr, "listview", "treeview", "hline", "vline", nullptr, nullptr,
    "select", "progress"};
constexpr std::array<const char*, 8> kDesignCursors = {"move", "snapcoar", "snapfine", "hand",
                                                       "zoomin", "zoomout", "lock", "bound"};
// The place in this list is the index by which the StdCursor values pick from WCD_STD_CURSORS, so
// both orders must agree. An entry put in the middle would shift all those after it.
constexpr std::array<int, 13> kSystemCursors = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                                               32644, 32645, 32646, 32648, 32650, 32651};

const DebugBlock& block() { return designTrace().block(); }

// ---- Entry ---------------------------------------------------------------------------------------

void checkAreas(WindowCell& cell) {
  ProgramTrace& t = designTrace();
  auto* p1 = addressed<Panel1Fixed>(static_cast<std::int32_t>(cell.WC_PANEL_1));
  if (!readable(p1, kPanel1Length)) {
    cell.WC_STATE = 'I';
    t.line(">> Panel-1 Is Invalid!!!");
    return;
  }
  // A readable panel-1 may still belong to another panel. The names are fixed fields of 8 bytes
  // and are compared by length, not as terminated strings.
  if (std::memcmp(p1->PANEL_NAME, cell.WC_PANEL_NAME, 8) != 0) {
    cell.WC_STATE = 'I';
    t.line(">> Panel NAME mismatch!!! (P1/WG-) ", TraceValue::text(std::string(p1->PANEL_NAME, 8)),
           TraceValue::text(std::string(cell.WC_PANEL_NAME, 8)));
    return;
  }
  if (!readable(addressed<void>(static_cast<std::int32_t>(cell.WC_PANEL_2)), kPanel2Length)) {
    cell.WC_STATE = 'I';
    t.line(">>>>> Panel-2 Is Invalid!!!");
  } else if (!readable(addressed<void>(static_cast<std::int32_t>(cell.WC_PANEL_3)), 1)) {
    cell.WC_STATE = 'I';
    t.line(">>>>> Panel-3 Is Invalid!!!");
  } else if (!readable(addressed<void>(static_cast<std::int32_t>(cell.WC_PANEL_4)), cell.WC_PANEL_4_LENGTH)) {
    cell.WC_STATE = 'I';
    t.line(">>>>> Panel-4 Is Invalid!!!");
  }
}

// ---- Class storage and set-up -------------------------------------------------------------------

std::int32_t cursorResource(HMODULE editor, const char* name) {
  if (name == nullptr) return 0;
  return itemOf(win::loadImage(block(), editor, name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

// Runs once for the class data, as commonSetUp calls it only while WCD_READY is not Y. The windows
// that share the class data then use the same pens, cursors and bitmap, so no single window may
// free them when it closes.
void fillClassStorage(DesignClassData& d) {
  const DebugBlock& b = block();
  designTrace().line("Initializing class storage         ");
  d.WCD_INSTANCE_COUNT[0] = '0';
  d.WCD_INSTANCE_COUNT[1] = '1';
  d.WCD_READY = 'Y';
  // A Windows colour value holds blue in its third byte and red in its lowest, the reverse of the
  // usual web order.
  constexpr std::uint32_t kBlue = 0x00FF0000, kRed = 0x000000FF;
  const std::array<std::pair<int, std::uint32_t>, 5> pens = {
      {{PS_SOLID, kBlue}, {PS_DOT, kBlue}, {PS_DASH, kBlue}, {PS_DASHDOT, kBlue}, {PS_DASHDOTDOT, kRed}}};
  for (std::size_t i = 0; i < pens.size(); ++i) d.WCD_PENS[i] = itemOf(win::createPen(b, pens[i].first, 1, pens[i].second));
  const HMODULE editor = win::getModuleHandle(b, "QVEDIT.EXE");
  for (std::size_t t = 0; t < kToolCursors.size(); ++t) d.WCD_TOOL_CURSORS[t] = cursorResource(editor, kToolCursors[t]);
  for (std::size_t k = 0; k < kSystemCursors.size(); ++k) d.WCD_STD_CURSORS[k] = itemOf(win::loadCursor(b, 0, kSystemCursors[k]));
  for (std::size_t k = 0; k < kDesignCursors.size(); ++k) d.WCD_DESIGN_CURSORS[k] = cursorResource(editor, kDesignCursors[k]);
  d.WCD_IMAGE_BITMAP = itemOf(win::loadImage(b, editor, "image", IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

// The set-up shared by all three window kinds, called once the cell is attached. The model is
// loaded first because the menus, bars and controls are built from the context it fills, and the
// class storage is ready before a control or a drawing can ask for a cursor.
void commonSetUp(DesignContext& c) {
  loadDesignModel(c);
  c.cell->WC_OWNER_HWND = static_cast<std::uint32_t>(itemOf(win::getParent(block(), c.window)));
  c.cell->WC_HWND = static_cast<std::uint32_t>(itemOf(c.window));
  if (c.cls->WCD_READY != 'Y') fillClassStorage(*c.cls);
  if (c.ds == nullptr) return;
  c.cell->WC_REFOCUS_CONTROL = 0;
  // buildMenuBar hands back the menu that was there before. It is destroyed only if it is not the
  // one the cell holds now, otherwise the menu in use would be lost.
  if (const std::uint32_t old = buildMenuBar(c); old != 0 && old != c.cell->WC_MENU) win::destroyMenu(block(), old);
  setUpStatusBar(c);
  showSnapState(c);
  setUpToolbar(c);
  c.ds->DS_FIRST_NEW_CONTROL = 1;
  // Page number 0 is a window that is no sheet page. Pages from 2 on leave the last child id as it
  // stands, so the numbering is not started again for each page.
  if (c.cell->WC_PAGE_NUMBER < 2) c.ds->DS_LAST_CHILD_ID = 100;
  createControls(c);
}

// For an MDI child the creation parameters are an MDICREATESTRUCT, whose lParam points to four
// bytes holding the cell's address. If a link in this chain is missing, the window is still
// created but has no cell, and QV_11P gives its messages default processing.
LRESULT onCreate(DesignContext& c, LPARAM lparam) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
  const auto* mdi = create != nullptr ? static_cast<const MDICREATESTRUCTA*>(create->lpCreateParams) : nullptr;
  const auto* holder = mdi != nullptr ? reinterpret_cast<const std::int32_t*>(mdi->lParam) : nullptr;
  if (holder == nullptr || !readable(holder, 4)) return 0;
  auto* cell = addressed<WindowCell>(*holder);
  if (!readable(cell, kCellLength)) return 0;
  // The kind is set before the set-up starts, because byDefault and isDialogKind choose by it and
  // creating controls can already send messages to this window.
  cell->WC_WINDOW_KIND = DesignKind::kMdiChild;
  cell->WC_HWND = static_cast<std::uint32_t>(itemOf(c.window));
  cell->WC_PAGE_NUMBER = 0;
  // An MDI child has no dialog storage, so the address goes to GWL_USERDATA here and to DWL_USER
  // in onInitDialog.
  win::setWindowLong(block(), c.window, GWL_USERDATA, *holder);
  attachDesignCell(c, cell);
  if (c.cell != nullptr) commonSetUp(c);
  return 0;
}

// Serves both dialog boxes and sheet pages, which differ only in what lparam points to. It is
// first read as a PROPSHEETPAGE, and if some step of that reading fails, as the holder of a dialog
// box's cell address. The answer 1 lets Windows set the first focus.
LRESULT onInitDialog(DesignContext& c, LPARAM lparam) {
  const auto* page = reinterpret_cast<const PROPSHEETPAGEA*>(lparam);
  WindowCell* cell = nullptr;
  bool sheetPage = false;
  if (readable(page, 40) && readable(reinterpret_cast<const void*>(page->lParam), 4)) {
    auto* candidate = addressed<WindowCell>(*reinterpret_cast<const std::int32_t*>(page->lParam));
    // A dialog box's lparam can also happen to be readable for 40 bytes, so the cell found this
    // way must be readable and point to readable class data before the window counts as a sheet
    // page.
    if (readable(candidate, kCellLength) &&
        readable(addressed<void>(static_cast<std::int32_t>(candidate->WC_CLASS_DATA)), 259)) {
      cell = candidate;
      sheetPage = true;
    }
  }
  const DebugBlock& b = block();
  if (sheetPage) {
    cell->WC_WINDOW_KIND = DesignKind::kSheetPage;
    const HWND sheet = win::getParent(b, c.window);
    // The page record takes the sheet's handle first and the page's second. If it cannot be read,
    // the page is set up without it.
    auto* handles = addressed<std::int32_t>(static_cast<std::int32_t>(cell->WC_PAGE_RECORD));
    if (readable(handles, 8)) {
      handles[0] = itemOf(sheet);
      handles[1] = itemOf(c.window);
    }
    designTrace().line("PropSheet Page   (hWnd/hProp/Page) ", TraceValue::hex(itemOf(c.window)),
                       TraceValue::hex(itemOf(sheet)), TraceValue::number(cell->WC_PAGE_NUMBER));
    win::setWindowLong(b, c.window, DWL_USER, *reinterpret_cast<const std::int32_t*>(page->lParam));
  } else {
    const auto* holder = reinterpret_cast<const std::int32_t*>(lparam);
    if (!readable(holder, 4)) return 1;
    cell = addressed<WindowCell>(*holder);
    if (!readable(cell, kCellLength)) return 1;
    cell->WC_PAGE_NUMBER = 0;
    cell->WC_WINDOW_KIND = DesignKind::kDialog;
    designTrace().line("Dialog box                         ");
    win::setWindowLong(b, c.window, DWL_USER, *holder);
  }
  attachDesignCell(c, cell);
  if (c.cell != nullptr) commonSetUp(c);
  return 1;
}

// ---- Default processing -------------------------------------------------------------------------

LRESULT byDefault(const DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (c.cell == nullptr || c.cell->WC_WINDOW_KIND == DesignKind::kMdiChild || c.cell->WC_WINDOW_KIND == '\0')
    return win::defMdiChildProc(block(), c.window, message, static_cast<std::int32_t>(wparam),
                                static_cast<std::int32_t>(lparam));
  return 0;
}

bool isDialogKind(const DesignContext& c) {
  return c.cell != nullptr && (c.cell->WC_WINDOW_KIND == DesignKind::kDialog || c.cell->WC_WINDOW_KIND == DesignKind::kSheetPage);
}

// ---- Scrolling -----------------------------------------------------------------------------------

void scrollContents(DesignContext& c, int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  win::scrollWindow(block(), c.window, dx, dy, nullptr, nullptr);
  win::updateWindow(block(), c.window);
}

// The references lead into the cell and the design state, so what showBar sets is stored there
// directly and one function serves both bars.
struct Bar {
  std::int32_t& max;
  std::int32_t& pos;
  std::int32_t& thickness;
  int kind;
};

void showBar(DesignContext& c, Bar bar, bool on, std::int32_t maximum, std::int32_t thickness, const char* label) {
  const WindowCell& w = *c.cell;
  if (on) {
    bar.max = maximum;
    bar.thickness = thickness;
    if (bar.pos >= bar.max) {
      // A window that grew may leave the position beyond the new end. With position 30 and a new
      // maximum of 20, the contents move back by 10 and the position becomes 20. Equal values give
      // 0, for which scrollContents does nothing.
      const std::int32_t back = bar.pos - bar.max;
      if (bar.kind == SB_VERT) scrollContents(c, 0, back);
      else scrollContents(c, back, 0);
      bar.pos = bar.max;
    }
    if (bar.pos < 0) bar.pos = 0;
  } else {
    bar.thickness = 0;
    // A bar that goes away must first give back all that was scrolled, or the controls would stay
    // shifted with no bar to bring them back.
    if (bar.kind == SB_VERT) scrollContents(c, 0, bar.pos);
    else scrollContents(c, bar.pos, 0);
    bar.max = bar.pos = 0;
  }
  designTrace().line(label, TraceValue::number(w.WC_CLIENT_WIDTH), TraceValue::number(w.WC_CLIENT_HEIGHT),
                     TraceValue::number(w.WC_PANEL_WIDTH), TraceValue::number(w.WC_PANEL_HEIGHT));
  // A range from 0 to 0 makes Windows hide the bar. The range is set without drawing, as setting
  // the position right after it redraws.
  win::setScrollRange(block(), c.window, bar.kind, 0, bar.max, FALSE);
  win::setScrollPos(block(), c.window, bar.kind, bar.pos, TRUE);
}

void updateScrollBarsOnce(DesignContext& c) {
  WindowCell& w = *c.cell;
  const std::int32_t W = w.WC_CLIENT_WIDTH, H = w.WC_CLIENT_HEIGHT, EW = w.WC_PANEL_WIDTH, EH = w.WC_PANEL_HEIGHT;
  const std::int32_t VW = c.g->VSCROLL_WIDTH, HH = c.g->HSCROLL_HEIGHT;
  // Here each bar is needed only because the other takes up room. With a panel of 400 by 300, bars
  // 17 thick and a client of 383 by 283, both can go and everything fits. Without this test they
  // would keep each other alive.
  const bool bothFit = W + VW == EW && H + HH == EH;
  // The last case is a horizontal bar that is itself about to go: at a client of 400 by 283 for a
  // panel of 400 by 300, the 17 missing in height come back with it, so no vertical bar is wanted.
  const bool vertical = !(H >= EH || bothFit || (W == EW && H + HH == EH));
  showBar(c, {w.WC_VSCROLL_MAX, w.WC_VSCROLL_POS, c.ds->DS_VBAR_WIDTH, SB_VERT}, vertical, EH - H, VW,
          vertical ? "Scrollbar (V-ON) (cX/cY/maxX/maxY) " : "Scrollbar (V-OFF)(cX/cY/maxX/maxY) ");
  const bool horizontal = !(W >= EW || bothFit || (W + VW == EW && H == EH));
  showBar(c, {w.WC_HSCROLL_MAX, w.WC_HSCROLL_POS, c.ds->DS_HBAR_HEIGHT, SB_HORZ}, horizontal, EW - W, HH,
          horizontal ? "Scrollbar (H-ON) (cX/cY/maxX/maxY) " : "Scrollbar (H-OFF)(cX/cY/maxX/maxY) ");
}

// A bar shown or hidden resizes the client, whose WM_SIZE sets the bars inside this call; the rest
// of this call would then set a range for the old size, one bar's width short of the far edge.
void updateScrollBars(DesignContext& c) {
  const WindowCell& w = *c.cell;
  // w refers to the cell, so a size changed by a nested WM_SIZE is seen after the pass. A pass
  // that leaves the size alone ends the loop, and the limit of three stops bars that would go on
  // switching each other.
  for (int pass = 0; pass < 3; ++pass) {
    const std::int32_t width = w.WC_CLIENT_WIDTH, height = w.WC_CLIENT_HEIGHT;
    updateScrollBarsOnce(c);
    if (w.WC_CLIENT_WIDTH == width && w.WC_CLIENT_HEIGHT == height) return;
  }
}

}  // namespace

// Gives the new position, kept from 0 to maximum, and the distance to move the contents, which
// equals the old position minus the new one. At position 95 of 100, a page down asks for 105 and
// gives position 100 and amount -5. At position 5, a page up gives 0 and 5.
ScrollStep scrollStep(int code, int thumb, int position, int maximum) {
  std::int32_t step = 0;
  switch (code) {
    case SB_LINEUP: step = -1; break;
    case SB_LINEDOWN: step = 1; break;
    case SB_PAGEUP: step = -(maximum / 10); break;
    case SB_PAGEDOWN: step = maximum / 10; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: step = thumb - position; break;
    default: break;
  }
  const std::int32_t wanted = position + step;
  if (wanted < 0) return {0, position};
  if (wanted > maximum) return {maximum, position - maximum};
  return {wanted, -step};
}

namespace {

LRESULT onScroll(DesignContext& c, UINT message, WPARAM wparam) {
  const bool vertical = message == WM_VSCROLL;
  WindowCell& w = *c.cell;
  std::int32_t& position = vertical ? w.WC_VSCROLL_POS : w.WC_HSCROLL_POS;
  // The message carries the thumb's place in 16 bits only. The position is a reference into the
  // cell, so the assignment below stores it for the next scroll and for finishDrawing.
  const ScrollStep s = scrollStep(LOWORD(wparam), static_cast<std::int16_t>(HIWORD(wparam)), position,
                                  vertical ? w.WC_VSCROLL_MAX : w.WC_HSCROLL_MAX);
  position = s.position;
  win::setScrollPos(block(), c.window, vertical ? SB_VERT : SB_HORZ, position, TRUE);
  if (vertical) scrollContents(c, 0, s.amount);
  else scrollContents(c, s.amount, 0);
  // A dialog procedure answers 1 for a message it has dealt with, a window procedure 0.
  return isDialogKind(c) ? 1 : 0;
}

// ---- Drawing -------------------------------------------------------------------------------------

struct Preview {
  int tool;
  const char* className;
  const char* text;
  std::int32_t style;
  int widthQuarters, heightQuarters;  // the initial size in quarters of the base units; 0 pixels given
  int pixelWidth, pixelHeight;
  // The two line tools use R and D instead: ten pixels to the right of the start, or ten below it.
  char place;                         // 'F' far corner, 'E' the middle of the right edge, 'B' the band's
  int cursor;                         // StdCursor
};

// One row for each tool that can be drawn, and a tool without a row is not started. At base units
// of 8 by 16 pixels, 20 and 6 quarters make a first size of 40 by 24 pixels. The lines give
// pixels, since their thickness must not grow with the font.
constexpr Preview kPreviews[] = {
    {kRubberBand, "button", "", BS_NOTIFY | BS_GROUPBOX, 20, 6, 0, 0, 'B', StdCursor::kSizeNwse},
    {1, "Static", "", WS_BORDER | SS_NOTIFY, 20, 6, 0, 0, 'E', StdCursor::kSizeWe},
    {2, "button", "Checkbox", BS_NOTIFY | WS_BORDER | BS_CHECKBOX, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {3, "Static", "", SS_NOTIFY | WS_BORDER, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {4, "button", "Radiobutton", BS_NOTIFY | WS_BORDER | BS_RADIOBUTTON, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {5, "Static", "", SS_NOTIFY | WS_BORDER, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {6, "Static", "", SS_NOTIFY | WS_BORDER, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {7, "Static", "Text", WS_BORDER | SS_NOTIFY, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {8, "button", "Pushbutton", BS_PUSHBUTTON | BS_NOTIFY, 20, 7, 0, 0, 'E', StdCursor::kSizeWe},
    {9, "Static", "Image", SS_NOTIFY | SS_BITMAP | SS_CENTERIMAGE | WS_BORDER, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {10, "button", "Groupbox", BS_NOTIFY | BS_GROUPBOX, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {16, "Static", "Listview", WS_BORDER | SS_NOTIFY, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {17, "Static", "Treeview", WS_BORDER | SS_NOTIFY, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {18, "Static", "", SS_BLACKRECT | SS_NOTIFY, 0, 0, 10, 2, 'R', StdCursor::kSizeWe},
    {19, "Static", "", SS_BLACKRECT | SS_NOTIFY, 0, 0, 2, 10, 'D', StdCursor::kSizeNs},
    {20, "Static", "", SS_NOTIFY | WS_BORDER, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
    {22, "button", "Selector", BS_PUSHBUTTON | BS_NOTIFY, 20, 7, 0, 0, 'E', StdCursor::kSizeWe},
    {23, "msctls_progress32", "", 0x100, 20, 6, 0, 0, 'F', StdCursor::kSizeNwse},
};

const Preview* previewOf(int tool) {
  // Both kinds of band look alike while drawn, so they share a row. The difference only matters
  // for the event raised at the end.
  const int key = tool == kRubberBandAdd ? kRubberBand : tool;
  for (const Preview& p : kPreviews)
    if (p.tool == key) return &p;
  return nullptr;
}

bool isBand(int tool) { return tool == kRubberBand || tool == kRubberBandAdd; }

// Which edges a drawing moves: 'R' the right edge only, 'B' the bottom only, 'A' both.
char movingEdges(int tool) {
  switch (tool) {
    case 1: case 2: case 4: case 8: case 18: case 20: case 22: return 'R';
    case 19: return 'B';
    default: return 'A';
  }
}

std::int32_t stdCursor(const DesignContext& c, int k) { return c.cls->WCD_STD_CURSORS[k]; }

// Puts the cursor into the cell as well as on the screen, so that the stored one always matches
// the last one set here.
void setWindowCursor(DesignContext& c, std::int32_t cursor) {
  cellCursor(*c.cell) = cursor;
  win::setCursor(block(), cursor);
}

HWND previewWindow(const DesignContext& c) { return addressed<HWND__>(c.ds->DS_CONTROL_COPY.CTL_DESIGN_WINDOW); }

// Places a first preview of fixed size at the pressed point, moves the mouse cursor to where
// dragging should go on, and captures the mouse. If the tool has no row, the state is not set to
// 1, so the following moves and the release do not count as a drawing.
void startDrawing(DesignContext& c, int x, int y) {
  DesignState& d = *c.ds;
  const Preview* p = previewOf(d.DS_TOOL);
  if (p == nullptr) {
    d.DS_TOOL = 0;
    return;
  }
  std::int32_t stepX = 1, stepY = 1;
  // The snap distance is in dialog units and is turned into pixels: 4 units at a base width of 8
  // are 8 pixels, so a press at 13 starts at 16. A band has step 1, as it has to begin exactly
  // where the user pressed.
  if (d.DS_SNAP_X > 0 && !isBand(d.DS_TOOL)) {
    stepX = d.DS_SNAP_X * c.g->DIALOG_BASE_X / 4;
    stepY = d.DS_SNAP_Y * c.g->DIALOG_BASE_Y / 8;
  }
  x = snapStart(x, stepX);
  y = snapStart(y, stepY);
  d.DS_MOUSE_X = x;
  d.DS_MOUSE_Y = y;
  // The preview and the stored start use client coordinates, but setCursorPos wants screen ones,
  // so the start is kept in both.
  POINT screen{x, y};
  win::clientToScreen(block(), c.window, &screen);
  d.DS_CONTROL_COPY.P2_C_ATTRIB_NUMB = 0;
  c.trace().line("Begin field creation");
  if (isBand(d.DS_TOOL)) c.trace().line("Begin rubberband selection         ");
  const BaseUnitsPx u = c.units();
  const std::int32_t width = p->pixelWidth > 0 ? p->pixelWidth : nearest(u.x, p->widthQuarters, 4);
  const std::int32_t height = p->pixelHeight > 0 ? p->pixelHeight : nearest(u.y, p->heightQuarters, 4);
  const HWND preview = win::createWindowEx(block(), 0, p->className, p->text, p->style | WS_VISIBLE | WS_CHILD, x, y,
                                           width, height, c.window, kPreviewId, c.g->INSTANCE_HANDLE, nullptr);
  if (preview != nullptr) {
    win::sendMessageByContent(block(), preview, WM_SETFONT, itemOf(win::getStockObject(block(), DEFAULT_GUI_FONT)), 0);
    if (d.DS_TOOL == 9) win::sendMessageByContent(block(), preview, STM_SETIMAGE, IMAGE_BITMAP, c.cls->WCD_IMAGE_BITMAP);
    // The progress control's own range is 0 to 100, so 35 shows a partly filled bar instead of an
    // empty frame.
    if (d.DS_TOOL == 23) win::sendMessageByContent(block(), preview, PBM_SETPOS, 35, 0);
  }
  d.DS_END_X = x + width;
  d.DS_END_Y = y + height;
  POINT place{screen.x + width, screen.y + height};
  switch (p->place) {
    case 'B': place = {screen.x + 2 * u.x, screen.y + u.y}; break;
    // With base units of 8 by 16 this is 40 right and 12 down, the middle of the right edge of a
    // preview 40 by 24 pixels in size.
    case 'E': place = {screen.x + 5 * u.x, screen.y + nearest(u.y, 3, 4)}; break;
    case 'R': place = {screen.x + 10, screen.y}; break;
    case 'D': place = {screen.x, screen.y + 10}; break;
    default: break;
  }
  win::setCursorPos(block(), place.x, place.y);
  setWindowCursor(c, stdCursor(c, p->cursor));
  // While captured, moves and the release reach this window even if the cursor is over the preview
  // or outside the window.
  win::setCapture(block(), c.window);
  // The copy carries the preview's handle to drag and finishDrawing, and on to whoever handles the
  // event. The state is set last, as it is what sends moves to drag.
  d.DS_CONTROL_COPY.CTL_DESIGN_WINDOW = itemOf(preview);
  d.DS_CONTROL_COPY.CTL_DESIGN_NUMBER = kPreviewCopyId;
  d.DS_WINDOW_STATE = 1;
}

void drag(DesignContext& c, int x, int y) {
  DesignState& d = *c.ds;
  const char edges = movingEdges(d.DS_TOOL);
  bool changed = false;
  int cursor = StdCursor::kSizeNwse;
  if (edges == 'R') {
    cursor = StdCursor::kSizeWe;
    // A position at or before the start is ignored, so the preview keeps its last size instead of
    // turning over to the other side.
    if (x > d.DS_MOUSE_X) d.DS_END_X = x, changed = true;
  } else if (edges == 'B') {
    cursor = StdCursor::kSizeNs;
    if (y > d.DS_MOUSE_Y) d.DS_END_Y = y, changed = true;
  } else if (x > d.DS_MOUSE_X && y > d.DS_MOUSE_Y) {
    d.DS_END_X = x;
    d.DS_END_Y = y;
    changed = true;
  }
  if (changed) {
    // Without snapping, or for a band, both corners are cut to even pixels: a start of 13 and an
    // end of 43 become 12 and 42.
    std::int32_t stepX = 2, stepY = 2;
    if (d.DS_SNAP_X > 0 && !isBand(d.DS_TOOL)) {
      stepX = std::max(d.DS_SNAP_X * c.g->DIALOG_BASE_X / 4, 1);
      stepY = std::max(d.DS_SNAP_Y * c.g->DIALOG_BASE_Y / 8, 1);
    }
    // The axis that is not being drawn keeps its size through step 1. A vertical line from 16 to
    // 18 would, at a step of 8, be cut to 16 and 16 and vanish.
    if (cursor == StdCursor::kSizeNs) stepX = 1;
    if (cursor == StdCursor::kSizeWe) stepY = 1;
    // The start is cut as well and stored back, so finishDrawing works with the same rectangle the
    // user saw last.
    d.DS_MOUSE_X = snapCorner(d.DS_MOUSE_X, stepX);
    d.DS_END_X = snapCorner(d.DS_END_X, stepX);
    d.DS_MOUSE_Y = snapCorner(d.DS_MOUSE_Y, stepY);
    d.DS_END_Y = snapCorner(d.DS_END_Y, stepY);
    win::moveWindow(block(), previewWindow(c), d.DS_MOUSE_X, d.DS_MOUSE_Y, d.DS_END_X - d.DS_MOUSE_X,
                    d.DS_END_Y - d.DS_MOUSE_Y, TRUE);
  }
  setWindowCursor(c, stdCursor(c, cursor));
}

// Turns the preview's rectangle into the control copy and raises the event for it. Only a band too
// small to count ends without an event.
void finishDrawing(DesignContext& c) {
  DesignState& d = *c.ds;
  win::releaseCapture(block());
  const std::int32_t width = d.DS_END_X - d.DS_MOUSE_X, height = d.DS_END_Y - d.DS_MOUSE_Y;
  win::moveWindow(block(), previewWindow(c), d.DS_MOUSE_X, d.DS_MOUSE_Y, width, height, TRUE);
  setWindowCursor(c, stdCursor(c, StdCursor::kArrow));
  const int tool = d.DS_TOOL;
  model::ControlRecord& copy = d.DS_CONTROL_COPY;
  copy.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(tool < 0 ? -tool : tool);
  const BaseUnitsPx u = c.units();
  // The mouse position counts from the visible corner, so the scrolled distance is added before
  // converting. At 40 pixels, scrolled by 20 with a base width of 8, the control lies at 30 units.
  copy.P2_C_X = static_cast<std::uint32_t>(unitsX(d.DS_MOUSE_X + c.cell->WC_HSCROLL_POS, u));
  copy.P2_C_Y = static_cast<std::uint32_t>(unitsY(d.DS_MOUSE_Y + c.cell->WC_VSCROLL_POS, u));
  copy.P2_C_CXDLGUNITS = unitsX(width, u);
  copy.P2_C_CYDLGUNITS = unitsY(height, u);
  copy.P2_C_PSPAGEID = static_cast<std::uint16_t>(c.cell->WC_PAGE_NUMBER);
  const int event = tool == kRubberBand ? DesignEvent::kBand : tool == kRubberBandAdd ? DesignEvent::kBandAdd : DesignEvent::kDrawn;
  // The drawing is ended before unmarkAll or raiseEvent is called, so that whatever they set off
  // does not find it still in progress. The tool is kept in a local for the tests that follow.
  d.DS_WINDOW_STATE = 0;
  d.DS_TOOL = 0;
  // A plain click is recognised by its size. The first band of 40 by 24 pixels is 20 by 12 units
  // at base units of 8 by 16, below the 13 needed. It clears the marks, unless Ctrl was held, when
  // they stay. In the other cases the preview window is still standing when the event is raised.
  if (isBand(tool) && (copy.P2_C_CXDLGUNITS < kBandMinimumWidth || copy.P2_C_CYDLGUNITS < kBandMinimumHeight)) {
    win::destroyWindow(block(), previewWindow(c));
    copy.CTL_DESIGN_WINDOW = 0;
    if (event == DesignEvent::kBand) unmarkAll(c);
    return;
  }
  raiseEvent(c, event);
}

LRESULT onLeftDown(DesignContext& c, WPARAM wparam, LPARAM lparam) {
  DesignState& d = *c.ds;
  // Pressing on the bare surface with no tool chosen draws a band. The tool stays set until
  // finishDrawing clears it, so it also tells the two kinds of band apart.
  if (d.DS_TOOL == 0) d.DS_TOOL = static_cast<std::int16_t>((wparam & MK_CONTROL) != 0 ? kRubberBandAdd : kRubberBand);
  startDrawing(c, static_cast<std::int16_t>(LOWORD(lparam)), static_cast<std::int16_t>(HIWORD(lparam)));
  return 0;
}

LRESULT onMouseMove(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  DesignState& d = *c.ds;
  d.DS_HIT_ZONE = '\0';
  // Set only while a control waits to get the focus back, so the status line is cleared once on
  // return to the surface and not at every move.
  if (c.cell->WC_REFOCUS_CONTROL != 0) {
    c.cell->WC_REFOCUS_CONTROL = 0;
    clearStatus(c);
  }
  if (d.DS_WINDOW_STATE == 1) {
    // The halves are read as signed, because a captured mouse left of or above the window gives
    // negative coordinates.
    drag(c, static_cast<std::int16_t>(LOWORD(lparam)), static_cast<std::int16_t>(HIWORD(lparam)));
  } else {
    std::int32_t cursor = stdCursor(c, StdCursor::kArrow);
    // The cursors are stored by control type less one, so type 16 takes entry 15, the list view's.
    // A type whose entry is 0 shows the arrow.
    if (d.DS_TOOL > 0 && d.DS_TOOL <= 23 && c.cls->WCD_TOOL_CURSORS[d.DS_TOOL - 1] != 0)
      cursor = c.cls->WCD_TOOL_CURSORS[d.DS_TOOL - 1];
    setWindowCursor(c, cursor);
  }
  byDefault(c, message, wparam, lparam);
  return 0;
}

LRESULT onLeftUp(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (c.ds->DS_WINDOW_STATE == 1) {
    finishDrawing(c);
    return 0;
  }
  // Reached when no drawing was under way, as after a press with a tool that has no preview. The
  // release then only clears the marks.
  c.ds->DS_WINDOW_STATE = 0;
  win::releaseCapture(block());
  const LRESULT result = byDefault(c, message, wparam, lparam);
  unmarkAll(c);
  setWindowCursor(c, stdCursor(c, StdCursor::kArrow));
  return result;
}

// ---- Keys ----------------------------------------------------------------------------------------

LRESULT onKey(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (wparam == VK_DELETE) {
    raiseEvent(c, DesignEvent::kDelete);
    return 0;
  }
  const int event = designKey(c, static_cast<int>(wparam));
  // The same three answers as in the sheet's frame: below 0 the key goes to default processing, 0
  // means done without an event, above 0 is the event.
  if (event < 0) return byDefault(c, message, wparam, lparam);
  if (event > 0) raiseEvent(c, event);
  return 0;
}

// ---- Commands and notifications ------------------------------------------------------------------

LRESULT onToolbarCommand(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (HIWORD(wparam) != 0) return 0;
  const int id = LOWORD(wparam);
  // Buttons in this range carry the event number itself as their id, so a new button needs no
  // entry here.
  if (id >= 1 && id <= 8349) {
    raiseEvent(c, id, EventKind::kToolbar);
    return 0;
  }
  // Left, right, up, down, in the order of the button ids. 8352 is entry 2 and moves the marked
  // controls up by one, while 8354 is entry 0 of the sizes and makes them narrower by one.
  static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  if (id >= 8350 && id <= 8353) nudgeMarked(c, kSteps[id - 8350][0], kSteps[id - 8350][1]);
  else if (id >= 8354 && id <= 8357) resizeMarked(c, kSteps[id - 8354][0], kSteps[id - 8354][1]);
  return byDefault(c, message, wparam, lparam);
}

LRESULT onCommand(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  // Menu commands come with lparam 0. The first test keeps them from being taken for toolbar
  // buttons while there is no toolbar and its handle is 0 too.
  if (static_cast<std::int32_t>(lparam) != 0 && static_cast<std::int32_t>(lparam) == c.g->MAIN_TOOLBAR_HWND)
    return onToolbarCommand(c, message, wparam, lparam);
  if (HIWORD(wparam) == 0) {
    switch (wparam & 0xFFF0) {
      case SC_CLOSE:
        raiseEvent(c, DesignEvent::kClose, EventKind::kSystem);
        return 0;
      case SC_MINIMIZE:
        win::sendMessageByContent(block(), c.window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return 0;
      case SC_RESTORE:
        win::sendMessageByContent(block(), c.g->MDI_CLIENT_HWND, WM_MDIRESTORE, itemOf(c.window), 0);
        break;
      default:
        break;
    }
  }
  return byDefault(c, message, wparam, lparam);
}

LRESULT onSheetNotify(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto* n = reinterpret_cast<const PSHNOTIFY*>(lparam);
  const int page = c.cell->WC_PAGE_NUMBER;
  switch (n->hdr.code) {
    case PSN_APPLY:
    case PSN_WIZFINISH:
      c.trace().line(n->lParam == 1 ? "Close Button" : n->hdr.code == PSN_APPLY ? "Apply Button" : "FinishButton");
      raiseEvent(c, DesignEvent::kClose, EventKind::kSystem);
      break;
    case PSN_RESET:
      // More than one page can be told of a Cancel, so only page 1 raises the Close.
      if (page == 1) {
        c.trace().line(n->lParam == 1 ? "System Close (X) Button" : "Cancel Button");
        raiseEvent(c, DesignEvent::kClose, EventKind::kSystem);
      }
      break;
    case PSN_SETACTIVE: {
      c.p1->EVENT_ID = DesignEvent::kActivated;
      std::memcpy(c.g->ACTIVATING_PANEL_NAME, c.cell->WC_PANEL_NAME, 8);
      c.g->ACTIVATING_WORKING_SET = c.cell->WC_WORKING_SET;
      activateMenus(c);
      const HWND sheet = addressed<HWND__>(static_cast<std::int32_t>(c.cell->WC_OWNER_HWND));
      const int pages = c.m.header->P2_PAGE_COUNT;
      // Of three pages, the first shows Next, the second Back and Next, and the third Back and
      // Finish. A single page has Finish alone.
      const std::int32_t buttons = (page != 1 ? PSWIZB_BACK : 0) | (page != pages ? PSWIZB_NEXT : PSWIZB_FINISH);
      // Posted and not sent, so that the sheet takes the new buttons after it has finished
      // changing pages.
      for (int i = 0; i < kPostAttempts && !win::postMessage(block(), sheet, PSM_SETWIZBUTTONS, 0, buttons); ++i) {
      }
      for (int i = 0; i < kPostAttempts && !win::postMessage(block(), sheet, PSM_CANCELTOCLOSE, 0, 0); ++i) {
      }
      break;
    }
    case PSN_KILLACTIVE:
      // The answer 0 lets the user leave the page.
      c.trace().line("PSN_KILLACTIVE");
      return 0;
    default:
      break;
  }
  return byDefault(c, message, wparam, lparam);
}

LRESULT onNotify(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto* header = reinterpret_cast<const NMHDR*>(lparam);
  if (header->code == TTN_GETDISPINFOA) {
    // Windows reads the text after this call has returned, so the buffer must outlive it. It is
    // shared by the design windows, and a longer text is cut to 255 characters and the closing
    // zero.
    static char tip[256];
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(lparam);
    const std::string_view text = tooltipOf(static_cast<int>(header->idFrom));
    if (!text.empty()) {
      const std::size_t n = std::min(text.size(), sizeof tip - 1);
      std::memcpy(tip, text.data(), n);
      tip[n] = '\0';
    }
    info->hinst = nullptr;
    info->lpszText = tip;
    return isDialogKind(c) ? 1 : 0;
  }
  if (header->code == LVN_COLUMNCLICK) {
    const auto* click = reinterpret_cast<const NMLISTVIEW*>(lparam);
    // The stored count is also held to the table's limit, so a count that is too high does not
    // read past the last control.
    for (int n = 1; n <= c.m.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
      if (model::control(*c.m.controls, n).CTL_DESIGN_WINDOW != itemOf(header->hwndFrom)) continue;
      // A click on a column heading belongs to no item, hence -1. Columns count from 0 in the
      // message and from 1 in startColumnEdit.
      if (click->iItem == -1) startColumnEdit(c, n, click->iSubItem + 1);
      break;
    }
    return isDialogKind(c) ? 1 : 0;
  }
  // These codes are negative numbers held as unsigned, running downwards from PSN_FIRST, so
  // PSN_LAST is the smaller bound.
  if (c.cell->WC_WINDOW_KIND == DesignKind::kSheetPage && header->code >= PSN_LAST && header->code <= PSN_FIRST)
    return onSheetNotify(c, message, wparam, lparam);
  return byDefault(c, message, wparam, lparam);
}

LRESULT onContextMenu(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  POINT at{static_cast<std::int16_t>(LOWORD(lparam)), static_cast<std::int16_t>(HIWORD(lparam))};
  // The keyboard's menu key gives -1 for both coordinates, and the menu then opens in the middle
  // of the window: with edges at 100 and 500, at 300.
  if (at.x < 0 || at.y < 0) {
    RECT r{};
    win::getWindowRect(block(), c.window, &r);
    at = {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
  }
  const int chosen = contextMenu(c, at);
  if (chosen != 0) raiseEvent(c, chosen);
  return byDefault(c, message, wparam, lparam);
}

LRESULT onWindowPosChanged(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
  RECT client{};
  win::getClientRect(block(), c.window, &client);
  c.p1->X_POSITION = pos->x;
  c.p1->Y_POSITION = pos->y;
  // The client area leaves out the scroll bars, so their thickness is added back. Otherwise the
  // panel would shrink each time a bar appeared. A client of 383 and a bar of 17 make 400 pixels,
  // or 200 units at a base width of 8.
  c.p1->WIDTH = unitsX(client.right + c.ds->DS_VBAR_WIDTH, c.units());
  c.p1->HEIGHT = unitsY(client.bottom + c.ds->DS_HBAR_HEIGHT, c.units());
  return byDefault(c, message, wparam, lparam);
}

LRESULT onDestroy(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowCell& w = *c.cell;
  if (w.WC_MENU != 0) win::destroyMenu(block(), w.WC_MENU);
  w.WC_MENU = 0;
  // Of a sheet's pages only page 1 posts the notice, so the main window is not told once for each
  // page.
  if (w.WC_WINDOW_KIND != DesignKind::kSheetPage || w.WC_PAGE_NUMBER == 1) {
    for (int i = 0; i < kPostAttempts && !win::postMessage(block(), c.g->MAIN_HWND, kMdiClosed, 0, 0); ++i) {
    }
  }
  // Has to come before the kind is cleared. byDefault chooses by it, and with an empty kind a
  // dialog box or page would be handed to the MDI default procedure.
  const LRESULT result = byDefault(c, message, wparam, lparam);
  // The runtime frees its own copy of the image when it closes the cell.
  w.WC_HWND = 0;
  w.WC_WINDOW_KIND = '\0';
  return result;
}

LRESULT onEraseBackground(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const model::ColorSlot& back = c.m.header->PHR_BACK_COLOR;
  // Without a colour, or without a brush made for it, the default background is used. The 1
  // returned below tells Windows that the background is already painted.
  if (model::noColor(back) || back.OBJECT == 0) return byDefault(c, message, wparam, lparam);
  RECT client{};
  win::getClientRect(block(), c.window, &client);
  win::fillRect(block(), static_cast<std::int32_t>(wparam), &client, back.OBJECT);
  return 1;
}

LRESULT dispatch(DesignContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const bool ok = c.valid();
  switch (message) {
    // The creation messages are taken before the validity test, because they are what gives the
    // window its records.
    case WM_CREATE:
      onCreate(c, lparam);
      return byDefault(c, message, wparam, lparam);
    case WM_INITDIALOG:
      return onInitDialog(c, lparam);
    case WM_CLOSE:
      // Nothing closes on this message. A Close by the user arrives as SC_CLOSE and is raised as
      // an event instead.
      return 0;
    default:
      break;
  }
  if (!ok) {
    // With no valid records, requests that depend on them get 0, as does nearly everything from
    // WM_USER up. The rest still needs default processing so that the window can be moved, painted
    // and destroyed.
    if (message == WM_GETDLGCODE || message == WM_KEYDOWN || message == kEditText || message == kUpdatePosition ||
        (message >= WM_USER && message != PrivateMessage::kReturnEvent))
      return 0;
    return byDefault(c, message, wparam, lparam);
  }
  switch (message) {
    case WM_COMMAND: return onCommand(c, message, wparam, lparam);
    case WM_NOTIFY: return onNotify(c, message, wparam, lparam);
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        raiseEvent(c, DesignEvent::kClose, EventKind::kSystem);
        return 0;
      }
      return byDefault(c, message, wparam, lparam);
    case WM_MDIACTIVATE:
      if (reinterpret_cast<HWND>(lparam) == c.window) {
        activateMenus(c);
        c.cell->WC_FRESH_FLAG = ' ';
        return 0;
      }
      // Another window takes over, so an unfinished drawing and the chosen tool are dropped here,
      // as in the sheet's frame.
      c.ds->DS_WINDOW_STATE = 0;
      c.ds->DS_TOOL = 0;
      setWindowCursor(c, stdCursor(c, StdCursor::kArrow));
      return byDefault(c, message, wparam, lparam);
    case WM_NCACTIVATE:
      if (wparam != 0) {
        c.p1->EVENT_ID = DesignEvent::kActivated;
        std::memcpy(c.g->ACTIVATING_PANEL_NAME, c.cell->WC_PANEL_NAME, 8);
        c.g->ACTIVATING_WORKING_SET = c.cell->WC_WORKING_SET;
      } else {
        c.cell->WC_FRESH_FLAG = ' ';
        raiseEvent(c, DesignEvent::kInactivated);
      }
      return byDefault(c, message, wparam, lparam);
    case WM_KILLFOCUS:
      c.cell->WC_FRESH_FLAG = ' ';
      raiseEvent(c, DesignEvent::kInactivated);
      return byDefault(c, message, wparam, lparam);
    case WM_SIZE:
      // The new size must be in the cell before updateScrollBars reads it. This case can run
      // inside an outer updateScrollBars, which notices the changed size and makes another pass.
      c.cell->WC_CLIENT_WIDTH = LOWORD(lparam);
      c.cell->WC_CLIENT_HEIGHT = HIWORD(lparam);
      updateScrollBars(c);
      byDefault(c, message, wparam, lparam);
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      return onScroll(c, message, wparam);
    case WM_CHILDACTIVATE:
      if (c.cell->WC_MENU != 0) activateMenus(c);
      return byDefault(c, message, wparam, lparam);
    case WM_WINDOWPOSCHANGED: return onWindowPosChanged(c, message, wparam, lparam);
    case WM_DESTROY: return onDestroy(c, message, wparam, lparam);
    case WM_CONTEXTMENU: return onContextMenu(c, message, wparam, lparam);
    case WM_LBUTTONDOWN: return onLeftDown(c, wparam, lparam);
    case WM_MOUSEMOVE: return onMouseMove(c, message, wparam, lparam);
    case WM_LBUTTONUP: return onLeftUp(c, message, wparam, lparam);
    case WM_RBUTTONDOWN:
      // Unlike the left button, which keeps client pixels in these two fields while drawing, the
      // right button stores dialog units counted from the panel's corner, scrolling included.
      c.ds->DS_MOUSE_X = unitsX(static_cast<std::int16_t>(LOWORD(lparam)) + c.cell->WC_HSCROLL_POS, c.units());
      c.ds->DS_MOUSE_Y = unitsY(static_cast<std::int16_t>(HIWORD(lparam)) + c.cell->WC_VSCROLL_POS, c.units());
      return byDefault(c, message, wparam, lparam);
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: return onKey(c, message, wparam, lparam);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX: {
      LRESULT brush = 0;
      if (controlColors(c, message, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam), brush)) return brush;
      return byDefault(c, message, wparam, lparam);
    }
    case WM_ERASEBKGND: return onEraseBackground(c, message, wparam, lparam);
    default: break;
  }
  if (message == kGetClientRect) {
    auto* r = reinterpret_cast<RECT*>(lparam);
    if (r != nullptr) {
      win::getClientRect(block(), c.window, r);
      // The caller gets the client area without the strip the toolbar covers. Its rectangle is
      // filled in place.
      r->top += c.g->TOOLBAR_HEIGHT;
    }
    return 0;
  }
  if (message == kControlAdd) {
    createControls(c);
    updateScrollBars(c);
    return 0;
  }
  if (message == kMenuUpdate) {
    updateMenus(c);
    return 0;
  }
  if (message == kPanelUpdate) {
    setUpStatusBar(c);
    refreshTexts(c);
    return 0;
  }
  if (message == kControlUpdate) {
    refreshControl(c, static_cast<int>(wparam));
    return 0;
  }
  if (message == kEditText) return itemOf(startLabelEdit(c, static_cast<int>(wparam)));
  if (message == kUpdatePosition) {
    // The extent comes first, as the bars are worked out from it.
    recomputeExtent(c);
    updateScrollBars(c);
    return 0;
  }
  return byDefault(c, message, wparam, lparam);
}

// The count is held as two digit characters: 09 and one more gives 10. Characters that are not
// digits count as 0, and the result is kept from 0 to 99 so that it always fits. Calls nest, as
// when a scroll bar change sends WM_SIZE.
void countCall(DesignClassData& d, int by) {
  int n = d.WCD_INSTANCE_COUNT[0] >= '0' && d.WCD_INSTANCE_COUNT[0] <= '9' && d.WCD_INSTANCE_COUNT[1] >= '0' &&
                  d.WCD_INSTANCE_COUNT[1] <= '9'
              ? (d.WCD_INSTANCE_COUNT[0] - '0') * 10 + (d.WCD_INSTANCE_COUNT[1] - '0')
              : 0;
  n = std::clamp(n + by, 0, 99);
  d.WCD_INSTANCE_COUNT[0] = static_cast<char>('0' + n / 10);
  d.WCD_INSTANCE_COUNT[1] = static_cast<char>('0' + n % 10);
}

}  // namespace

LRESULT CALLBACK QV_11P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DesignContext c;
  c.window = window;
  try {
    WindowCell* cell = designCellOf(window);
    if (cell != nullptr && cell->WC_STATE != 'I' && cell->WC_STATE != 'C') checkAreas(*cell);
    attachDesignCell(c, cell);
    if (c.cell == nullptr) {
      // A window without a cell can only be given one. Close is swallowed as usual, and other
      // messages get default processing, which here means the MDI procedure.
      if (message == WM_CREATE || message == WM_INITDIALOG) return dispatch(c, message, wparam, lparam);
      if (message == WM_CLOSE) return 0;
      return byDefault(c, message, wparam, lparam);
    }
    win::getSystemTime(block(), c.g->LAST_MESSAGE_TIME);
    countCall(*c.cls, 1);
    const LRESULT result = dispatch(c, message, wparam, lparam);
    if (c.cls != nullptr) countCall(*c.cls, -1);
    return result;
  } catch (...) {
    designTrace().line("QV_11P failed (Msg)", TraceValue::hex(static_cast<std::int32_t>(message)));
    // As in the sheet's frame, no exception may leave through Windows' calling code. The message
    // still gets its default processing, so the window goes on working.
    return byDefault(c, message, wparam, lparam);
  }
}

}  // namespace qv::design
