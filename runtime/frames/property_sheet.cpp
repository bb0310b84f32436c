// QV_PS and its entries: a type-5 panel shown as a modeless property sheet or wizard whose pages
// are panel dialogs driven by QV_20P, with the table of page cells through which they find the
// sheet's panel areas.
#include "runtime/frames/property_sheet.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/frames/sheet_fit.h"
#include "runtime/panel/appearance/saved_placement.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/string_request.h"
#include "runtime/records/trace_line.h"

namespace qv {
namespace {

// Any one of these bits makes the sheet kind 'W'. A sheet of kind 'W' is not passed to
// fitSheetToPages.
constexpr std::uint32_t kWizardFlags = PSH_WIZARD | 0x2000 | PSH_WIZARD_LITE;
// Bits of a window style that no sheet flag uses: such a word is a window style, not sheet flags.
constexpr std::uint32_t kWindowOnlyStyles = WS_POPUP | WS_CHILD | WS_MINIMIZE;
// PSP_DLGINDIRECT makes Windows read pResource as a template in memory, and PSP_USETITLE makes it
// take the tab text from pszTitle; createSheet fills both fields.
constexpr std::uint32_t kDefaultPageFlags = PSP_DLGINDIRECT | PSP_USETITLE;
constexpr std::int32_t kLongestFace = 255;
constexpr std::int32_t kLongestCaption = 512;
constexpr std::size_t kPageFlagsAt = kPanel1FixedLength + 2;  // after the 2-byte page count
// The version 1 page structure has 40 bytes only where pointers have 4. This also pins the build
// to the 32-bit layout, on which the casts between addresses and 32-bit fields depend.
static_assert(sizeof(PROPSHEETPAGEA_V1) == 40);

// Parallel arrays: index i means the same page in cells, handles and records. The entries never
// move, so their addresses can be stored in other cells and handed to Windows as page parameters.
struct Storage {
  std::array<WindowCell, kPageCells> cells{};
  std::array<PageHandleEntry, kPageCells> handles{};
  std::array<PageRecord, kPageCells> records{};
  // The page template of each sheet, kept with the sheet's first page cell while the sheet lives.
  std::array<std::vector<std::uint16_t>, kPageCells> templates;
};

Storage& storage() {
  static Storage s;
  return s;
}

ProgramTrace& sheetTrace() {
  static ProgramTrace trace("QV_PS", "101", QV_BUILD_STAMP);
  return trace;
}

const DebugBlock& block() {
  return sheetTrace().block();
}

// An address as the 32-bit value the records store. Nothing is lost only because pointers have 32
// bits here.
std::int32_t item(const void* address) {
  return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(address));
}

// ---- Start page ------------------------------------------------------------------------------

struct SheetAreas {
  char* panel1;
  const PanelDefinitionHeader* header;
  const std::uint8_t* image;
};

// The 5 attribute bytes of field n (1-based) in panel-1, when they lie inside it.
char* attributes(const SheetAreas& a, int field) {
  const PanelDefinitionHeader& h = *a.header;
  if (h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES <= 0 || field < 1) return nullptr;
  // With an attribute offset of 200, field 3 starts at 200 + 2 * 5 = 210, and P1_LENGTH must be at
  // least 215 for all five bytes to lie inside the panel.
  const std::uint32_t at = static_cast<std::uint32_t>(h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES) +
                           static_cast<std::uint32_t>(field - 1) * 5;
  if (at + 5 > h.P1_LENGTH) return nullptr;
  return a.panel1 + at;
}

// A page number below 1 or a flag beyond panel-1 gives NUL, which startPage treats like any page
// that is not 'L'.
char pageFlag(const SheetAreas& a, int page) {
  const std::size_t at = kPageFlagsAt + static_cast<std::size_t>(page - 1);
  if (page < 1 || at >= a.header->P1_LENGTH) return '\0';
  return a.panel1[at];
}

// The three letters that startPage accepts as a cursor mark in a field's first attribute byte; the
// mark it sets itself is 'C'.
bool marked(char c) {
  return c == 'C' || c == 'I' || c == 'X';
}

// The flags page k (1-based) keeps in the image's page table; the runtime's default without them.
std::uint32_t storedPageFlags(const SheetAreas& a, int k) {
  const auto entries = DefinitionView::ofImage(a.image).pages();
  // A page beyond the table and an entry holding 0 look the same here, and both take the default
  // flags.
  const std::uint32_t stored =
      static_cast<std::size_t>(k) <= entries.size() ? entries[static_cast<std::size_t>(k - 1)].P2_PSPT_FLAGS : 0;
  return stored != 0 ? stored : kDefaultPageFlags;
}

// Sums the fields' data lengths (the panel-4 copy length) and finds the page to open on.
int startPage(const SheetAreas& a, std::int32_t& panel4Length) {
  // Works in two passes over the controls: the first adds up lengths and learns whether a cursor
  // mark exists, the second picks the page. The second must come later, because a mark may be
  // written between them.
  const PanelDefinitionHeader& h = *a.header;
  auto& p1 = *reinterpret_cast<Panel1Fixed*>(a.panel1);
  panel4Length = 0;
  bool anyMarked = false;
  const auto controls = DefinitionView::ofImage(a.image).controls();
  for (const ControlOffsetEntry& e : controls) {
    // Controls with attribute number 0 have no attribute bytes in panel-1, so they count neither
    // for the length nor for the page.
    if (e.P2_C_ATTRIB_NUMB == 0) continue;
    panel4Length += e.P2_C_DATA_LENGTH;
    if (const char* at = attributes(a, e.P2_C_ATTRIB_NUMB); at != nullptr && marked(at[0])) anyMarked = true;
  }
  // Without a mark, the active field of panel-1 gets one. This writes into the caller's panel, so
  // the 'C' is still there when the pages are created. A mark on an 'L' page is enough to prevent
  // it, although that page is passed over below.
  if (!anyMarked && p1.ACTIVE_FIELD_ID >= 1 && p1.ACTIVE_FIELD_ID <= h.P2_FIELD_COUNT) {
    if (char* at = attributes(a, p1.ACTIVE_FIELD_ID)) at[0] = 'C';
  }
  int errorPage = 0, cursorPage = 0;
  for (const ControlOffsetEntry& e : controls) {
    if (e.P2_C_ATTRIB_NUMB == 0) continue;
    const char* at = attributes(a, e.P2_C_ATTRIB_NUMB);
    // A field cannot decide the page when its attributes lie outside panel-1, when its page is
    // flagged 'L', or when its fourth attribute byte is 'P' or 'I'.
    if (at == nullptr || pageFlag(a, e.P2_C_PSPAGEID) == 'L' || at[3] == 'P' || at[3] == 'I') continue;
    if (at[0] == 'E' && errorPage == 0) errorPage = e.P2_C_PSPAGEID;
    if (marked(at[0]) && cursorPage == 0) cursorPage = e.P2_C_PSPAGEID;
  }
  // An error outranks the cursor: with the first 'E' field on page 3 and the first marked field on
  // page 2, the sheet opens on page 3. With neither it opens on page 1.
  const int page = errorPage != 0 ? errorPage : cursorPage != 0 ? cursorPage : 1;
  // The inner maximum keeps the upper bound at 1 when the definition counts no pages, since clamp
  // needs a range that is not reversed. The result is 1-based; the sheet header takes it less 1.
  return std::clamp(page, 1, std::max<int>(1, h.P2_PAGE_COUNT));
}

// ---- Page template ---------------------------------------------------------------------------

void appendWide(std::vector<std::uint16_t>& t, const std::string& text, std::int32_t longest) {
  std::vector<wchar_t> wide(static_cast<std::size_t>(longest) + 1, L'\0');
  // Text beyond `longest` bytes is cut off before the conversion, and the buffer has one unit more
  // than the conversion may fill.
  const std::int32_t bytes = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), longest));
  const std::int32_t converted =
      bytes > 0 ? win::multiByteToWideChar(block(), CP_ACP, 0, text.data(), bytes, wide.data(), longest) : 0;
  for (std::int32_t i = 0; i < converted; ++i)
    t.push_back(static_cast<std::uint16_t>(wide[static_cast<std::size_t>(i)]));
  // The terminator is written even when nothing was converted: the template reader needs it to
  // find the end of an empty string.
  t.push_back(0);
}

std::int32_t scaled(std::int32_t value, std::int32_t percent) {
  // Whole-number arithmetic that drops fractions and keeps the last four decimal digits: 250 at
  // 125 percent gives 250000 * 125 / 100 / 1000 = 312, not 312.5.
  return (value % 10000) * 1000 * percent / 100 / 1000 % 10000;
}

// One DLGTEMPLATEEX for every page: no controls (the panel window makes them), the runtime font.
std::vector<std::uint16_t> pageTemplate(const RuntimeGlobalData& g, std::int32_t cx, std::int32_t cy) {
  const HDC dc = win::getDc(block(), g.MAIN_HWND);
  // The font must be selected before the face name is read, because GetTextFace reports the font
  // currently in the device context.
  const HGDIOBJ old = win::selectObject(block(), dc, g.RUNTIME_FONT);
  char face[kLongestFace + 1] = {};
  win::getTextFace(block(), dc, kLongestFace, face);
  const std::int32_t resolution = win::getDeviceCaps(block(), dc, LOGPIXELSY);
  // The former font goes back in before the context is released, so the runtime's font does not
  // stay selected in it.
  win::selectObject(block(), dc, old);
  win::releaseDc(block(), g.MAIN_HWND, dc);
  TEXTMETRICA metrics{};
  std::memcpy(&metrics, g.RUNTIME_FONT_METRICS, sizeof g.RUNTIME_FONT_METRICS);
  const std::int32_t percent = g.SCALE_PERCENT;
  std::int32_t points = 0;
  // Without a usable resolution the division is skipped and the point size stays 0.
  if (resolution > 0) {
    // Character height without internal leading, turned from pixels into points and scaled. Height
    // 16, leading 3, 96 dots per inch and 100 percent give 13 * 72 / 96 = 9.75, cut to 9. The
    // 64-bit product leaves room for the factor 1000 that carries the fraction through the
    // divisions.
    points =
        static_cast<std::int32_t>(static_cast<std::int64_t>(metrics.tmHeight - metrics.tmInternalLeading) *
                                  72 * percent * 1000 / resolution / 100 / 1000 % 10000);
  }
  // The template is built as 16-bit words in the exact order Windows reads them, with 32-bit
  // values split low word first. Adding, dropping or reordering a word shifts the meaning of
  // everything after it.
  std::vector<std::uint16_t> t{1, 0xFFFF, 0, 0, 0, 0};  // version, signature, help id, extended style
  // DS_SETFONT tells Windows that point size, weight, italic, character set and face name follow
  // the title; those words are appended below and must stay in step with this bit.
  const std::uint32_t style = DS_SETFONT | WS_CHILD;
  t.push_back(static_cast<std::uint16_t>(style & 0xFFFF));
  t.push_back(static_cast<std::uint16_t>(style >> 16));
  t.push_back(0);  // no controls
  for (std::int32_t v : {0, 0, cx, cy}) t.push_back(static_cast<std::uint16_t>(v));
  t.push_back(0);  // no menu
  t.push_back(0);  // the dialog class
  t.push_back(0);  // no title
  t.push_back(static_cast<std::uint16_t>(points));
  t.push_back(static_cast<std::uint16_t>(metrics.tmWeight));
  t.push_back(0);  // italic 0, charset 0
  appendWide(t, std::string(untilNul(face, sizeof face)), kLongestFace);
  sheetTrace().line("PS Font      (Name/Points/vRes)", TraceValue::text(untilNul(face, sizeof face)),
                    TraceValue::number(points), TraceValue::number(resolution));
  return t;
}

// ---- Page cells ------------------------------------------------------------------------------

int freePageCell() {
  // Finds the lowest free cell but does not claim it. The caller has to change WC_WINDOW_KIND
  // before asking again, or it gets the same index twice; -1 means the table is full.
  Storage& s = storage();
  for (int i = 0; i < kPageCells; ++i) {
    if (s.cells[static_cast<std::size_t>(i)].WC_WINDOW_KIND == WindowKind::kFree) return i;
  }
  return -1;
}

// Frees page cells in one of two ways. By owner, it takes every used cell whose owner is `sheet`
// and ignores `first`. Otherwise it takes cells from `first` on that are still reserved and have
// no owner, which is how a sheet that failed to open leaves them; `sheet` is then ignored.
void releasePages(std::int32_t sheet, bool byOwner, int first) {
  Storage& s = storage();
  for (int i = 0; i < kPageCells; ++i) {
    WindowCell& c = s.cells[static_cast<std::size_t>(i)];
    PageHandleEntry& h = s.handles[static_cast<std::size_t>(i)];
    const bool mine =
        byOwner
            ? (c.WC_WINDOW_KIND != WindowKind::kFree && static_cast<std::int32_t>(c.WC_OWNER_HWND) == sheet)
            : i >= first && c.WC_WINDOW_KIND == WindowKind::kReserved && c.WC_OWNER_HWND == 0;
    if (!mine) continue;
    sheetTrace().line("RESET CELL                  (Cell)", TraceValue::hex(item(&c)));
    c.WC_WINDOW_KIND = WindowKind::kFree;
    c.WC_STATE = 'I';
    // Cleared along with the cell, because pageWindows trusts a filled handle entry before it
    // looks at the cell's kind.
    h = PageHandleEntry{};
    s.templates[static_cast<std::size_t>(i)].clear();
  }
}

void placeRemembered(WindowCell& cell, const RuntimeGlobalData& g, std::int32_t sheet) {
  // Set before the lookup, so the cell carries the 'Y' even when no placement has been stored yet.
  cell.WC_POSITION_SAVED = 'Y';
  WINDOWPLACEMENT p{};
  if (!readSavedPlacement(block(), g, textOf(cell.WC_PANEL_NAME), p)) return;
  // Only the position is restored. The size stays as the sheet was created and fitted, even if the
  // stored rectangle has another one.
  win::setWindowPos(block(), sheet, 0, p.rcNormalPosition.left, p.rcNormalPosition.top, 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER);
}

// The three procedures of a sheet: the runtime's own, or for a design sheet (type 10) the ones its
// panel-4 names at +36 (frame), +40 (callback) and +44 (pages), where they are set.
struct SheetProcedures {
  std::int32_t frame = item(reinterpret_cast<const void*>(&QV_20M));
  PFNPROPSHEETCALLBACK callback = reinterpret_cast<PFNPROPSHEETCALLBACK>(&QV_20MC);
  DLGPROC page = reinterpret_cast<DLGPROC>(&QV_20P);
};

SheetProcedures proceduresOf(const PanelDefinitionHeader& h, const void* panel4) {
  SheetProcedures p;
  // The three 4-byte values at +36 end at byte 48, so the readability check covers the whole block
  // before it is copied.
  constexpr std::int32_t kNamed = 48;
  if (h.P2_TYPE != 10 || panel4 == nullptr || win::isBadReadPtr(block(), panel4, kNamed)) return p;
  std::int32_t named[3] = {};
  std::memcpy(named, static_cast<const std::uint8_t*>(panel4) + 36, sizeof named);
  // Each value is judged alone: a panel-4 that names only a callback keeps the runtime's frame and
  // page procedures.
  if (named[0] != 0) p.frame = named[0];
  if (named[1] != 0) p.callback = reinterpret_cast<PFNPROPSHEETCALLBACK>(static_cast<std::intptr_t>(named[1]));
  if (named[2] != 0) p.page = reinterpret_cast<DLGPROC>(static_cast<std::intptr_t>(named[2]));
  sheetTrace().line("Design sheet (Frame/Callback/Page)", TraceValue::hex(named[0]), TraceValue::hex(named[1]),
                    TraceValue::hex(named[2]));
  return p;
}

// Builds the page cells, the shared template and the sheet header, opens the sheet hidden or shown
// as its callback decides, then records its handle, places it and installs the frame procedure.
// Returns the sheet's window handle, or 0 when no page cell was free or Windows refused. The
// address of `cell` is stored in the page cells, so it must stay valid as long as they are in use.
std::int32_t createSheet(char* panel1, std::uint8_t* image, const void* panel4, WindowCell& cell, RuntimeGlobalData& g) {
  ProgramTrace& trace = sheetTrace();
  Storage& st = storage();
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(image);
  auto& p1 = *reinterpret_cast<Panel1Fixed*>(panel1);
  const SheetAreas areas{panel1, &h, image};
  const SheetProcedures procedures = proceduresOf(h, panel4);
  // The cell stores its own address before the loop copies it, so every page cell leads back to
  // the sheet's cell; sheetCellOfWindow depends on this.
  cell.WC_SHEET_CELL = static_cast<std::uint32_t>(item(&cell));

  std::uint32_t flags = h.P2_STYLE;
  // One such bit discards the whole word, since its other bits would then be misread as sheet
  // flags too.
  if ((flags & kWindowOnlyStyles) != 0) {
    trace.line("Sheet flags are a window style  (Flags)", TraceValue::hex(static_cast<std::int32_t>(flags)));
    flags = 0;
  }
  // The display manager needs the sheet's window back: the sheet is always modeless.
  flags |= PSH_MODELESS | PSH_PROPSHEETPAGE | PSH_USECALLBACK;
  flags &= ~static_cast<std::uint32_t>(PSH_WIZARDCONTEXTHELP | PSH_NOCONTEXTHELP);
  // Decides on the flags as adjusted above, so a word discarded as a window style gives 'P'.
  // Sheets of type 10 keep the kind the cell came with.
  if (h.P2_TYPE == PanelType::kPropertySheet) cell.WC_SHEET_KIND = (flags & kWizardFlags) != 0 ? 'W' : 'P';

  const std::int32_t parent = h.P2_TYPE == 10 ? g.MDI_CLIENT_HWND : g.MAIN_HWND;
  trace.line("PropSheet Parent:     (hWndParent)", TraceValue::hex(parent));
  // Held in a local variable because the header only points to the characters, which must exist
  // until the sheet has been created.
  const std::string caption =
      displayText(panel1, image, g.LANGUAGE_INDEX, StringKind::kTitle, 1).substr(0, kLongestCaption);
  const int pages = std::clamp<int>(h.P2_PAGE_COUNT, 1, kPageCells);

  std::int32_t panel4Length = 0;
  // Runs before the pages exist, so a cursor mark it adds to panel-1 is in place when they are
  // created.
  const int start = startPage(areas, panel4Length);
  cell.WC_PANEL_4_LENGTH = panel4Length;
  trace.line("The active page is:         (Page)", TraceValue::number(start - 1));

  const std::int32_t cx = scaled(h.P2_MAX_WIDTH, g.SCALE_PERCENT),
                     cy = scaled(h.P2_MAX_HEIGHT, g.SCALE_PERCENT);
  trace.line("dlgCX/dlgCY", TraceValue::number(cx), TraceValue::number(cy));

  std::vector<PROPSHEETPAGEA_V1> sheetPages(static_cast<std::size_t>(pages));
  int first = -1, last = -1;
  for (int k = 1; k <= pages; ++k) {
    const int i = freePageCell();
    PROPSHEETPAGEA_V1& page = sheetPages[static_cast<std::size_t>(k - 1)];
    page.dwSize = PROPSHEETPAGEA_V1_SIZE;
    if (i < 0) {
      // No free page cell: the page cannot find its panel and runs without one.
      page.dwFlags = kDefaultPageFlags;
      continue;
    }
    // `first` and `last` bound the cells used but do not promise an unbroken run. If cells 0 and 1
    // are free, 2 belongs to another sheet and 3 is free, three pages take 0, 1 and 3.
    if (first < 0) first = i;
    last = i;
    WindowCell& pc = st.cells[static_cast<std::size_t>(i)];
    PageRecord& record = st.records[static_cast<std::size_t>(i)];
    st.handles[static_cast<std::size_t>(i)] = PageHandleEntry{};
    // The page starts as a full copy of the sheet's cell and so inherits its panel and global
    // addresses. The fields that differ must be set after the copy.
    pc = cell;
    // Claims the cell, so the next call of freePageCell passes it by.
    pc.WC_WINDOW_KIND = WindowKind::kReserved;
    // Owner 0 means that the sheet's handle is not known yet. Both the assignment of owners after
    // creation and the cleanup after a failure look for it.
    pc.WC_OWNER_HWND = 0;
    pc.WC_PAGE_NUMBER = k;
    pc.WC_PAGE_RECORD = static_cast<std::uint32_t>(item(&st.handles[static_cast<std::size_t>(i)]));
    record = PageRecord{static_cast<std::uint32_t>(item(&pc)), k, {}};
    // The title is copied into the static record because pszTitle is only a pointer; one byte is
    // left for the terminator.
    copyTerminated(record.PAGE_TITLE, displayText(panel1, image, g.LANGUAGE_INDEX, StringKind::kPageTitle,
                                                static_cast<std::int16_t>(k))
                                          .substr(0, sizeof record.PAGE_TITLE - 1));
    // PSP_PREMATURE has Windows create each page together with the sheet instead of on its first
    // display, so pages the user has not visited have windows too. The help bit follows the
    // sheet's own.
    page.dwFlags = storedPageFlags(areas, k) | PSP_PREMATURE | ((flags & PSH_HASHELP) != 0 ? PSP_HASHELP : 0u);
    page.hInstance = reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(g.INSTANCE_HANDLE));
    page.pszTitle = record.PAGE_TITLE;
    page.pfnDlgProc = procedures.page;
    // The parameter leads the page procedure to its record, and the record to its page cell.
    page.lParam = static_cast<LPARAM>(item(&record));
  }
  // No page got a cell, so nothing has been reserved and there is nothing to release.
  if (first < 0) return 0;
  std::vector<std::uint16_t>& dialog = st.templates[static_cast<std::size_t>(first)];
  // The pointers below are taken only after this assignment, because it may replace the vector's
  // buffer. The vector must not change while the sheet lives.
  dialog = pageTemplate(g, cx, cy);
  for (PROPSHEETPAGEA_V1& page : sheetPages)
    page.pResource = reinterpret_cast<LPCDLGTEMPLATEA>(dialog.data());

  PROPSHEETHEADERA header{};
  header.dwSize = PROPSHEETHEADERA_V1_SIZE;
  header.dwFlags = flags;
  header.hwndParent = reinterpret_cast<HWND>(static_cast<std::intptr_t>(parent));
  header.hInstance = reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(g.INSTANCE_HANDLE));
  header.pszCaption = caption.c_str();
  header.nPages = static_cast<UINT>(pages);
  header.nStartPage = static_cast<UINT>(start - 1);
  header.ppsp = reinterpret_cast<LPCPROPSHEETPAGEA>(sheetPages.data());
  header.pfnCallback = procedures.callback;
  const std::int32_t sheet = win::propertySheet(block(), &header);
  // PropertySheet reports failure as -1, and 0 is no window handle either; in both cases the
  // reserved cells go back to the table.
  if (sheet == 0 || sheet == -1) {
    releasePages(0, false, first);
    return 0;
  }
  cell.WC_HWND = static_cast<std::uint32_t>(sheet);
  for (int i = first; i <= last; ++i) {
    WindowCell& pc = st.cells[static_cast<std::size_t>(i)];
    // The range may hold cells of other sheets, so the sheet's cell address is compared as well.
    // An owner that is already set is left alone.
    if (pc.WC_SHEET_CELL == cell.WC_SHEET_CELL && pc.WC_OWNER_HWND == 0)
      pc.WC_OWNER_HWND = static_cast<std::uint32_t>(sheet);
  }

  // Fitting comes before placing and showing, so the user does not see the sheet change size. It
  // applies to type-5 sheets of kind 'P'; wizards keep the size Windows gave them.
  if (h.P2_TYPE == PanelType::kPropertySheet && cell.WC_SHEET_KIND == 'P') fitSheetToPages(trace, sheet, cx, cy);
  if (h.P2_TYPE == 10) {
    win::setWindowPos(block(), sheet, 0, p1.X_POSITION, p1.Y_POSITION, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  } else if (sheetPositionRemembered(g, h)) {
    placeRemembered(cell, g, sheet);
  }
  win::showWindow(block(), sheet, SW_SHOW);
  // What Windows placed is the starting point: releasing the mouse without a move writes nothing.
  WINDOWPLACEMENT placed{};
  placed.length = sizeof placed;
  win::getWindowPlacement(block(), sheet, &placed);
  std::memcpy(cell.WC_PLACEMENT, &placed, sizeof cell.WC_PLACEMENT);
  // Installed last, so the messages caused by fitting, placing and the first showing do not reach
  // this procedure; the activation on SW_SHOW, for example, is not recorded by QV_20M.
  win::setWindowLong(block(), sheet, GWL_WNDPROC, procedures.frame);
  trace.line("Cell use        (hProp/First/Last)", TraceValue::hex(sheet),
             TraceValue::hex(item(&st.cells[static_cast<std::size_t>(first)])),
             TraceValue::hex(item(&st.cells[static_cast<std::size_t>(last)])));
  return sheet;
}

// The sheet and page windows of page cell i: the page-handle entry the page filled, else what
// the page's procedure wrote into its cell when it set the page up.
PageHandleEntry pageWindows(int i) {
  const PageHandleEntry& h = storage().handles[static_cast<std::size_t>(i)];
  if (h.PAGE_HWND != 0) return h;
  const WindowCell& c = storage().cells[static_cast<std::size_t>(i)];
  // A cell that is free or merely reserved yields zero handles, and callers skip entries whose
  // page handle is 0.
  if (c.WC_WINDOW_KIND != WindowKind::kSheetPage) return {};
  return {static_cast<std::int32_t>(c.WC_OWNER_HWND), static_cast<std::int32_t>(c.WC_HWND)};
}

}  // namespace

// The index is not checked and must lie in 0 to kPageCells - 1. The reference stays valid, but the
// cell may later be reused for a page of another sheet.
WindowCell& pageCell(int i) {
  return storage().cells[static_cast<std::size_t>(i)];
}

PageHandleEntry& pageHandleEntry(int i) {
  return storage().handles[static_cast<std::size_t>(i)];
}

WindowCell* sheetCellOfWindow(HWND sheet) {
  const auto handle = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(sheet));
  for (const WindowCell& c : storage().cells) {
    // Any page of the sheet will do, since all of them carry the same sheet cell address. Pages
    // whose owner has not been filled in yet are not found.
    if (c.WC_WINDOW_KIND != WindowKind::kFree && c.WC_OWNER_HWND == handle && c.WC_SHEET_CELL != 0)
      return recordAt<WindowCell>(c.WC_SHEET_CELL);
  }
  return nullptr;
}

}  // namespace qv

extern "C" void QV_PS(void* panel1, void* panel2, void* panel3, void* panel4, void* cell, std::int32_t* sheet,
                      void* globals) {
  (void)panel3;
  qv::sheetTrace().registerOnce();
  // Without an output field there is nowhere to report the handle, so no sheet is opened.
  // Otherwise the result is set to 0 first, and every early return or failure leaves it so.
  if (sheet == nullptr) return;
  *sheet = 0;
  if (panel1 == nullptr || panel2 == nullptr || cell == nullptr || globals == nullptr) return;
  // Exceptions end here, so none crosses the C interface into the calling program. The result is
  // assigned only after createSheet returns and therefore still reads 0.
  try {
    *sheet =
        qv::createSheet(static_cast<char*>(panel1), static_cast<std::uint8_t*>(panel2), panel4,
                        *static_cast<qv::WindowCell*>(cell), *static_cast<qv::RuntimeGlobalData*>(globals));
  } catch (...) {
    qv::sheetTrace().line(">QV_PS failed: out of memory");
  }
}

// Where a runtime message for a sheet goes: an update to every page made so far, in page order, so
// that each refills its own controls, the page holding the cursor comes to the front and the last
// page ends the one-shot marks; a control command to the page holding the control; anything else
// to the page the sheet shows, or to its first page while it shows none.
extern "C" void QV_PSSM(const MSG* message) {
  qv::sheetTrace().registerOnce();
  if (message == nullptr) return;
  const auto sheet = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(message->hwnd));
  std::vector<int> pages;
  for (int i = 0; i < qv::kPageCells; ++i) {
    const qv::PageHandleEntry h = qv::pageWindows(i);
    if (h.SHEET_HWND == sheet && h.PAGE_HWND != 0) pages.push_back(i);
  }
  if (pages.empty()) return;
  std::stable_sort(pages.begin(), pages.end(), [](int a, int b) {
    return qv::pageCell(a).WC_PAGE_NUMBER < qv::pageCell(b).WC_PAGE_NUMBER;
  });
  const auto forward = [&](int i) {
    const qv::PageHandleEntry h = qv::pageWindows(i);
    qv::sheetTrace().line("Fwd msg QV_PSSM   (hPS/hPage/Cell)", qv::TraceValue::hex(sheet),
                          qv::TraceValue::hex(h.PAGE_HWND), qv::TraceValue::hex(qv::item(&qv::pageCell(i))));
    qv::win::sendMessageByContent(qv::block(), h.PAGE_HWND, message->message, message->wParam,
                                  message->lParam);
  };
  if (message->message == static_cast<UINT>(qv::PrivateMessage::kPanelUpdate)) {
    for (const int i : pages) forward(i);
    return;
  }
  const auto holds = [&](int i) {
    const auto page = static_cast<std::int32_t>(qv::pageWindows(i).PAGE_HWND);
    // Control ids start at 100: a wParam of 7 looks for the control with id 107 on each page in
    // turn.
    if (message->message == static_cast<UINT>(qv::PrivateMessage::kControlCommand))
      return qv::win::getDlgItem(qv::block(), page, static_cast<std::int32_t>(100 + message->wParam)) != nullptr;
    return page == qv::win::sendMessageByContent(qv::block(), sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
  };
  const auto chosen = std::find_if(pages.begin(), pages.end(), holds);
  // The first page also receives a control command whose control no page holds.
  forward(chosen != pages.end() ? *chosen : pages.front());
}

namespace qv {
namespace {

// Sends the update in cell order with both parameters 0, and reads each page's handles just before
// its turn, so a page released by an earlier update is skipped.
void updatePages(HWND sheet, bool traced) {
  const auto handle = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(sheet));
  for (int i = 0; i < kPageCells; ++i) {
    const PageHandleEntry h = pageWindows(i);
    if (h.SHEET_HWND != handle || h.PAGE_HWND == 0) continue;
    if (traced)
      sheetTrace().line("Forward msg QV_PSUP     (hPS/Page)", TraceValue::hex(handle), TraceValue::hex(h.PAGE_HWND));
    win::sendMessageByContent(block(), h.PAGE_HWND, PrivateMessage::kPanelUpdate, 0, 0);
  }
}

}  // namespace

void updateSheetPages(HWND sheet) { updatePages(sheet, false); }

}  // namespace qv

extern "C" void QV_PSUP(HWND sheet) {
  qv::sheetTrace().registerOnce();
  qv::updatePages(sheet, true);
}

// Gives back the page cells, handle entries and template of a sheet; it does not destroy the
// window. The template has to last as long as the sheet, so this belongs at the end of the sheet's
// life.
extern "C" void QV_PSCL(HWND sheet) {
  qv::sheetTrace().registerOnce();
  // Owner 0 marks pages of a sheet still being created, so a null handle would match and free
  // those cells.
  if (sheet == nullptr) return;
  qv::releasePages(static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(sheet)), true, 0);
}
