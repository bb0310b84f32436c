// The creation of a panel window: the cell found through the creation data (WM_NCCREATE and
// WM_CREATE of a panel window or MDI child, WM_INITDIALOG of a dialog or sheet page), the window's
// sizes and styles, its menu and its controls.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/appearance/panel_fonts.h"
#include "runtime/panel/appearance/shared_objects.h"
#include "runtime/panel/appearance/window_state.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/sheet_pages.h"
#include "runtime/records/string_request.h"

namespace qv {
namespace {

constexpr std::int32_t kDialogUserValue = 8;  // DWL_USER: where a dialog keeps its cell
constexpr std::int32_t kDialogResultIndex = 0;
constexpr std::int32_t kMdiCreateLength = 36;
constexpr std::int32_t kPropSheetPageLength = 40;

bool readable(const void* p, std::int32_t length) {
  if (p == nullptr) return false;
  return !win::isBadReadPtr(panelTrace().block(), p, length);
}

// The cell address held in a 4-byte item, when the item and the cell's records can be read.
std::uint32_t cellThrough(const void* item) {
  if (!readable(item, sizeof(std::uint32_t))) return 0;
  std::uint32_t address = 0;
  std::memcpy(&address, item, sizeof address);
  return cellReadable(panelTrace().block(), address) ? address : 0;
}

void establish(WindowContext& c, std::uint32_t address) {
  WindowCell& cell = *recordAt<WindowCell>(address);
  c.cell = &cell;
  c.globals = recordAt<RuntimeGlobalData>(cell.WC_GLOBAL_DATA);
  c.classData = recordAt<WindowClassData>(cell.WC_CLASS_DATA);
  c.p1 = recordAt<Panel1Fixed>(cell.WC_PANEL_1);
  c.image = recordAt<const std::uint8_t>(cell.WC_PANEL_2);
}

std::int32_t parentOf(std::int32_t window) {
  return win::item(win::getParent(panelTrace().block(), window));
}

void setLong(std::int32_t window, std::int32_t index, std::int32_t value) {
  win::setWindowLong(panelTrace().block(), window, index, value);
}

std::int32_t getLong(std::int32_t window, std::int32_t index) {
  return win::getWindowLong(panelTrace().block(), window, index);
}

// A panel window or MDI child: the cell comes with the creation data.
void establishFromCreation(const PanelMessage& m) {
  ProgramTrace& trace = m.trace();
  const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(m.lparam);
  if (!readable(cs, sizeof *cs)) return;
  if (cs->lpszName != nullptr && readable(cs->lpszName, 1))
    trace.line("Window title", TraceValue::textItem(cs->lpszName, 20));
  const auto* mdi = static_cast<const MDICREATESTRUCTA*>(cs->lpCreateParams);
  std::uint32_t address = 0;
  char kind = WindowKind::kPanelWindow;
  if (readable(mdi, kMdiCreateLength) &&
      (address = cellThrough(reinterpret_cast<const void*>(mdi->lParam))) != 0) {
    kind = WindowKind::kMdiChild;
    trace.line("MDI child window");
  } else {
    address = cellThrough(cs->lpCreateParams);
    if (address == 0) return;
    trace.line("Standard (non-dialog box) window");
  }
  establish(m.c, address);
  WindowCell& cell = m.cell();
  cell.WC_WINDOW_KIND = kind;
  cell.WC_HWND = static_cast<std::uint32_t>(m.window());
  cell.WC_OWNER_HWND = static_cast<std::uint32_t>(parentOf(m.window()));
  setLong(m.window(), GWL_USERDATA, static_cast<std::int32_t>(address));
  cell.WC_PAGE_NUMBER = 0;
  cell.WC_FRESH_FLAG = 'C';
  cell.WC_STATUSBAR_OWNER = 'M';
  cell.WC_STATUSBAR_HWND = static_cast<std::uint32_t>(m.globals().MAIN_STATUSBAR_HWND);
}

void noteMenuOwner(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  if (cell.WC_MENU == 0) {
    cell.WC_MENU_OWNER = 'X';
  } else {
    cell.WC_MENU_OWNER = cell.WC_PANEL_TYPE == PanelType::kPopup ? 'D' : 'M';
  }
}

// A sheet page's creation data is its PROPSHEETPAGE, whose lParam holds the cell item and whose
// dialog procedure is this one; anything else is the cell item of a modeless dialog.
std::uint32_t pageCell(const PanelMessage& m) {
  const auto* page = reinterpret_cast<const PROPSHEETPAGEA*>(m.lparam);
  if (!readable(page, kPropSheetPageLength)) return 0;
  if (page->dwSize < static_cast<DWORD>(kPropSheetPageLength) ||
      reinterpret_cast<const void*>(page->pfnDlgProc) != reinterpret_cast<const void*>(&QV_20P))
    return 0;
  return cellThrough(reinterpret_cast<const void*>(page->lParam));
}

// The panel's colours get a brush each, kept in the slots behind the colour table; a sheet's
// pages share them.
void createBrushes(const PanelMessage& m) {
  const MutableDefinitionView view = MutableDefinitionView::ofImage(const_cast<std::uint8_t*>(m.c.image));
  if (m.cell().WC_PAGE_NUMBER > 0 && brushesMade(view)) return;
  const auto colours = view.colors();
  const auto slots = view.brushSlots();
  for (std::size_t i = 0; i < colours.size() && i < slots.size(); ++i) {
    const std::uint32_t colour = RGB(colours[i].RED, colours[i].GREEN, colours[i].BLUE);
    slots[i] = static_cast<std::uint32_t>(win::item(win::createSolidBrush(m.block(), colour)));
    if (slots[i] != 0) ++m.globals().BRUSH_COUNT;
  }
}

void mapMaximumClient(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  RECT r{0, 0, m.header().P2_MAX_WIDTH, m.header().P2_MAX_HEIGHT};
  const std::int32_t window = m.window();
  win::mapDialogRect(m.block(), window, &r);
  cell.WC_MAX_CLIENT_WIDTH = r.right;
  cell.WC_MAX_CLIENT_HEIGHT = r.bottom;
  m.trace().line("PANEL-2-MAX         (Width/Height) ", TraceValue::number(r.right),
                 TraceValue::number(r.bottom));
}

// Styles of the definition, and the window's largest size for its largest client area.
void applyStyles(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  const RuntimeGlobalData& g = m.globals();
  const std::int32_t window = m.window();
  std::int32_t exStyle = getLong(window, GWL_EXSTYLE) | static_cast<std::int32_t>(m.header().P2_STYLE_EX);
  setLong(window, GWL_EXSTYLE, exStyle);
  std::int32_t style = getLong(window, GWL_STYLE);
  if (cell.WC_PANEL_TYPE == PanelType::kPopup && (m.header().P2_STYLE & WS_CAPTION) == 0) {
    m.trace().line("Original style", TraceValue::hex(style));
    style &= ~static_cast<std::int32_t>(WS_CAPTION);
    setLong(window, GWL_STYLE, style);
    m.trace().line("Pounded style", TraceValue::hex(style));
  }
  RECT r{0, 0, cell.WC_MAX_CLIENT_WIDTH, cell.WC_MAX_CLIENT_HEIGHT};
  win::adjustWindowRectEx(m.block(), &r, style, cell.WC_MENU_OWNER == 'D' ? TRUE : FALSE, exStyle);
  cell.WC_MAX_WIDTH = r.right - r.left + (cell.WC_TOOLBAR_OWNER == 'D' ? g.TOOLBAR_HEIGHT : 0);
  cell.WC_MAX_HEIGHT = r.bottom - r.top + (cell.WC_TOOLBAR_OWNER == 'D' ? g.TOOLBAR_HEIGHT : 0) +
                       (cell.WC_STATUSBAR_OWNER == 'D' ? g.STATUSBAR_HEIGHT : 0);
  win::setWindowPos(m.block(), window, 0, 0, 0, cell.WC_MAX_WIDTH, cell.WC_MAX_HEIGHT,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// A popup stands over the middle of its owner, kept inside the desktop. With its owner out of
// sight it stays where the dialog manager put it: a DS_CENTER one in the middle of the screen.
void centreOnOwner(const PanelMessage& m) {
  const DebugBlock& b = m.block();
  const std::int32_t window = m.window();
  const std::int32_t owner = win::item(win::getWindow(b, window, GW_OWNER));
  if (owner == 0 || !win::isWindowVisible(b, owner)) return;
  RECT o{}, w{}, d{};
  win::getWindowRect(b, owner, &o);
  win::getWindowRect(b, window, &w);
  win::getWindowRect(b, win::getDesktopWindow(b), &d);
  const std::int32_t cx = w.right - w.left, cy = w.bottom - w.top;
  const std::int32_t x = std::clamp<std::int32_t>(o.left + (o.right - o.left - cx) / 2, d.left,
                                                  std::max<std::int32_t>(d.left, d.right - cx));
  const std::int32_t y = std::clamp<std::int32_t>(o.top + (o.bottom - o.top - cy) / 2, d.top,
                                                  std::max<std::int32_t>(d.top, d.bottom - cy));
  win::moveWindow(b, window, x, y, cx, cy, TRUE);
  m.cell().WC_LAST_X = x;
  m.cell().WC_LAST_Y = y;
}

// A popup goes where panel-1 places it when the panel asks for its exact position; otherwise,
// centred or of the default position, it stands over the middle of its owner (panel-1's place of
// a default popup is the editor's (1,1), the screen's corner, far from the window it belongs to).
void placePopup(const PanelMessage& m) {
  if (m.cell().WC_PANEL_TYPE != PanelType::kPopup) return;
  if ((m.header().P2_STYLE & DS_CENTER) != 0 || (m.header().P2_PRIVATE_STYLES & PrivateStyle::kExactPosition) == 0)
    return centreOnOwner(m);
  const std::int32_t window = m.window();
  RECT r{};
  win::getWindowRect(m.block(), window, &r);
  win::moveWindow(m.block(), window, m.c.p1->X_POSITION, m.c.p1->Y_POSITION, r.right - r.left, r.bottom - r.top,
                  TRUE);
  m.cell().WC_LAST_X = m.c.p1->X_POSITION;
  m.cell().WC_LAST_Y = m.c.p1->Y_POSITION;
}

// A base panel names the main window and may make it larger.
void fitMainWindow(const PanelMessage& m) {
  RuntimeGlobalData& g = m.globals();
  const WindowCell& cell = m.cell();
  const std::string title = panelString(m.trace(), m.c, StringKind::kTitle, 1);
  win::setWindowText(m.block(), g.MAIN_HWND, title.c_str());
  std::int32_t style = getLong(g.MAIN_HWND, GWL_STYLE), exStyle = getLong(g.MAIN_HWND, GWL_EXSTYLE);
  const std::int32_t menu = cell.WC_MENU != 0 || g.MAIN_MENU != 0 ? TRUE : FALSE;
  RECT r{0, 0, cell.WC_MAX_CLIENT_WIDTH, cell.WC_MAX_CLIENT_HEIGHT};
  win::adjustWindowRectEx(m.block(), &r, style, menu, exStyle);
  const std::int32_t width = r.right - r.left;
  const std::int32_t height = r.bottom - r.top + g.TOOLBAR_HEIGHT + g.STATUSBAR_HEIGHT;
  m.trace().line("Adjusted MAX      (OrigX/Y/NewX/Y) ", TraceValue::number(g.MAX_WINDOW_WIDTH),
                 TraceValue::number(g.MAX_WINDOW_HEIGHT), TraceValue::number(width),
                 TraceValue::number(height));
  if (g.MAX_WINDOW_WIDTH < width) g.MAX_WINDOW_WIDTH = width;
  if (g.MAX_WINDOW_HEIGHT < height) g.MAX_WINDOW_HEIGHT = height;
}

}  // namespace

namespace {

// The panel's fonts (a sheet's pages share them) and the window's saved state, before the controls
// that use them are made.
void applyAppearance(const PanelMessage& m) {
  const bool made = fontsMade(MutableDefinitionView::ofImage(const_cast<std::uint8_t*>(m.c.image)));
  if (m.cell().WC_PAGE_NUMBER == 0 || !made) createPanelFonts(m.trace(), m.c);
  restoreWindowState(m.trace(), m.c, (m.header().P2_STYLE & WS_THICKFRAME) == 0);
}

// A sheet's page tells the sheet's entry for it which windows the sheet and the page are.
void notePageWindows(const PanelMessage& m) {
  if (m.cell().WC_PAGE_RECORD == 0) return;
  auto& entry = *recordAt<PageHandleEntry>(m.cell().WC_PAGE_RECORD);
  entry.SHEET_HWND = parentOf(m.window());
  entry.PAGE_HWND = m.window();
}

}  // namespace

void attachMenu(const PanelMessage& m) {
  const WindowCell& cell = m.cell();
  if (cell.WC_MENU == 0 || cell.WC_MENU_OWNER == 'X') return;
  std::int32_t window = cell.WC_MENU_OWNER == 'D' ? m.window() : m.globals().MAIN_HWND;
  win::setMenu(m.block(), window, static_cast<std::int32_t>(cell.WC_MENU));
  win::drawMenuBar(m.block(), window);
}

MessageAnswer onNcCreate(const PanelMessage& m) {
  establishFromCreation(m);
  return toDefault();
}

MessageAnswer onCreate(const PanelMessage& m) {
  if (m.c.cell == nullptr) establishFromCreation(m);
  if (!m.c.usable()) return toDefault();
  buildMenus(m.trace(), m.c);
  noteMenuOwner(m);
  m.cell().WC_TOOLBAR_OWNER = 'M';
  attachMenu(m);
  applyAppearance(m);
  setUpControls(m.trace(), m.c);
  bars::autoSizeToolbar(m.trace(), m.c);
  return toDefault();
}

MessageAnswer onInitDialog(const PanelMessage& m) {
  ProgramTrace& trace = m.trace();
  const std::int32_t window = m.window();
  std::uint32_t address = pageCell(m);
  char kind = WindowKind::kSheetPage;
  if (address == 0) {
    address = cellThrough(reinterpret_cast<const void*>(m.lparam));
    kind = WindowKind::kModelessDialog;
  }
  if (address == 0) return {FALSE, false};
  establish(m.c, address);
  WindowCell& cell = m.cell();
  RuntimeGlobalData& g = m.globals();
  cell.WC_WINDOW_KIND = kind;
  if (kind == WindowKind::kSheetPage) {
    notePageWindows(m);
    // A page made after the sheet was shown holds back or allows hot events as the sheet does.
    if (cell.WC_SHEET_CELL != 0) cell.WC_STATE = recordAt<WindowCell>(cell.WC_SHEET_CELL)->WC_STATE;
    trace.line("PropSheet Page   (hWnd/hProp/Page) ", TraceValue::hex(window),
               TraceValue::hex(parentOf(window)), TraceValue::number(cell.WC_PAGE_NUMBER));
  } else {
    cell.WC_PAGE_NUMBER = 0;
    trace.line("Dialog box", TraceValue::hex(window));
  }
  cell.WC_DESTROYING = '\0';
  cell.WC_PENDING_CLOSE = 0;
  createBrushes(m);

  buildMenus(trace, m.c);
  noteMenuOwner(m);
  cell.WC_TOOLBAR_OWNER = 'M';
  cell.WC_STATUSBAR_OWNER = 'M';
  cell.WC_STATUSBAR_HWND = static_cast<std::uint32_t>(g.MAIN_STATUSBAR_HWND);
  // A base panel is made as large as any panel may be, inside the main window's client: a bar of
  // its own would stand at the bottom of that extent, out of sight, so it writes into the main
  // window's bar, which the user sees below it.
  if ((m.header().P2_PRIVATE_STYLES & PrivateStyle::kOwnStatusBar) != 0 && cell.WC_PANEL_TYPE != PanelType::kBase)
    bars::createOwnStatusBar(trace, m.c);

  cell.WC_HWND = static_cast<std::uint32_t>(window);
  cell.WC_OWNER_HWND = static_cast<std::uint32_t>(parentOf(window));
  if (kind != WindowKind::kSheetPage) cell.WC_FRESH_FLAG = 'C';
  cell.WC_DIALOG_FONT = static_cast<std::uint32_t>(sendTo(window, WM_GETFONT, 0, 0));
  if (!win::isWindow(m.block(), window)) return {FALSE, false};
  setLong(window, isDialogKind(kind) ? kDialogUserValue : GWL_USERDATA, static_cast<std::int32_t>(address));

  mapMaximumClient(m);
  const bool base = cell.WC_PANEL_TYPE == PanelType::kBase;
  if (kind != WindowKind::kSheetPage && !base) applyStyles(m);
  placePopup(m);
  applyAppearance(m);
  setUpControls(trace, m.c);
  if (base) fitMainWindow(m);
  attachMenu(m);
  bars::autoSizeToolbar(trace, m.c);
  if (base) sendTo(g.MAIN_CLIENT_HWND, PrivateMessage::kSize, 0, 0);
  // The main window passes its keys and its activation on to the base panel it shows.
  if (base) g.KEY_TARGET_HWND = window;
  g.LAST_ACTIVATED_SET = cell.WC_WORKING_SET;
  setLong(window, kDialogResultIndex, TRUE);
  return {TRUE, false};
}

}  // namespace qv
