// Window creation for every panel type after the main panel.
#include "runtime/display/window_creation.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/definition_loading.h"
#include "runtime/display/dialog_template.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/display/window_classes.h"
#include "runtime/display/window_table.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

// Creates the window of a panel and enters it in the window table. createWindow makes sure the
// class is registered, reserves and fills a cell, loads the definition, and hands over to
// createSheet, createMdiChild or createDialog according to panel type and MDI mode. The cell is
// filled before the window exists, because its address goes along with the creation call. On
// success the covered windows are disabled and the handle is returned in HWND; on failure
// giveUpCell undoes the cell and the call ends without a window.
constexpr std::int16_t kBasePanelExtent = 2767;

bool isSheet(std::int16_t type) {
  return type == PanelType::kPropertySheet || type == 10;
}

// MDI mode decides first, whatever the type. Otherwise base and embedded panels live inside the
// main window's client, and other types hang on the main window itself.
std::int32_t parentFor(DisplayState& s, std::int16_t type) {
  const RuntimeGlobalData& g = s.globals;
  if (s.mdiMode == 'M') return g.MDI_CLIENT_HWND;
  if (type == PanelType::kBase || type == PanelType::kEmbedded) return g.MAIN_CLIENT_HWND;
  return g.MAIN_HWND;
}

// A base panel brings a deferred main window into sight and resets the scrolling client.
void prepareForBasePanel(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  // The hidden mark is cleared at once, so the stored placement is applied only for the first base
  // panel after the main window was deferred.
  if (g.MAIN_DEFERRED == 'D' && g.MAIN_DEFERRED_HIDDEN == 'Z') {
    g.MAIN_DEFERRED_HIDDEN = '\0';
    WINDOWPLACEMENT p;
    std::memcpy(&p, g.DEFERRED_PLACEMENT, sizeof p);
    s.trace.line("Restore MAIN size      (X/Y/cX/cY)", TraceValue::number(p.rcNormalPosition.left),
                 TraceValue::number(p.rcNormalPosition.top),
                 TraceValue::number(p.rcNormalPosition.right - p.rcNormalPosition.left),
                 TraceValue::number(p.rcNormalPosition.bottom - p.rcNormalPosition.top));
    win::setWindowPlacement(s.block(), g.MAIN_HWND, g.DEFERRED_PLACEMENT);
  }
  // Sent for every base panel, whether or not the main window had been deferred.
  win::sendMessageByContent(s.block(), g.MAIN_CLIENT_HWND, PrivateMessage::kSizeInit, 0, 0);
}

// Rounds to the nearest whole number in integer arithmetic by adding half the divisor, with
// everything doubled. A width of 101 units with a base of 7 and a divisor of 4 is 176.75, computed
// as (1414 + 4) / 8 = 177.
std::int32_t rounded(std::int32_t value, std::int32_t multiplier, std::int32_t divisor) {
  return (value * multiplier * 2 + divisor) / (2 * divisor);
}

std::int32_t createMdiChild(DisplayState& s, const std::string& title, std::int32_t width,
                            std::int32_t height) {
  RuntimeGlobalData& g = s.globals;
  // Dialog units become pixels here: a horizontal unit is a quarter of the base width, a vertical
  // one an eighth of the base height.
  RECT frame{0, 0, rounded(width, g.DIALOG_BASE_X, 4), rounded(height, g.DIALOG_BASE_Y, 8)};
  win::adjustWindowRectEx(s.block(), &frame, WS_OVERLAPPEDWINDOW | WS_POPUP | WS_VISIBLE, 0, WS_EX_MDICHILD);
  const auto style = static_cast<std::int32_t>(s.header().P2_STYLE);
  // The adjustment moves the left and top edges below 0 to make room for the frame, so the size
  // must be taken as a difference, not from right and bottom alone.
  const std::int32_t cx = frame.right - frame.left, cy = frame.bottom - frame.top;
  return win::item(win::createMdiWindow(s.block(), className(ClassSlot::kDesignWindow), title.c_str(), style,
                                        s.p1->X_POSITION, s.p1->Y_POSITION, cx, cy, g.MDI_CLIENT_HWND,
                                        g.INSTANCE_HANDLE, &s.cellAddressItem));
}

std::int32_t createDialog(DisplayState& s, const std::string& title, std::int32_t parent, std::int32_t width,
                          std::int32_t height) {
  RuntimeGlobalData& g = s.globals;
  const std::int16_t type = s.panelType();
  const bool inside = type == PanelType::kBase || type == PanelType::kEmbedded;
  if (inside && g.MDI_CLIENT_HWND != 0) {
    fatalBox(s, "GUI Quorvel (QV32) application error!",
             {"You cannot use Base or Embedded panels in MDI.", "Cannot continue..."});
  }
  DialogFrame frame;
  // A panel inside the main window takes none of the header's style bits, only WS_CHILD and those
  // added below.
  frame.style = inside ? WS_CHILD : s.header().P2_STYLE;
  if (type == PanelType::kMdiChild) frame.style |= WS_CHILD;
  frame.style |= DS_SETFONT | WS_VISIBLE;
  if (type == PanelType::kBase) {
    frame.cx = frame.cy = kBasePanelExtent;
  } else {
    // The remainder keeps each value within four digits, so it fits the 16-bit template fields:
    // 12345 becomes 2345.
    frame.x = static_cast<std::int16_t>(s.p1->X_POSITION % 10000);
    frame.y = static_cast<std::int16_t>(s.p1->Y_POSITION % 10000);
    frame.cx = static_cast<std::int16_t>(width % 10000);
    frame.cy = static_cast<std::int16_t>(height % 10000);
  }
  const std::vector<std::uint16_t> dialog = dialogTemplate(s, frame, title, runtimeDialogFont(s));
  const std::int32_t procedure = addressItem(reinterpret_cast<const void*>(&QV_20P));
  const std::int32_t window = win::item(win::createDialogIndirectParam(
      s.block(), g.INSTANCE_HANDLE, dialog.data(), parent, procedure, &s.cellAddressItem));
  // Leaves before ACTIVE_PANEL_HWND is touched, so a failed creation does not replace the handle
  // of the panel that was active.
  if (window == 0) return 0;
  g.ACTIVE_PANEL_HWND = window;
  if (type == PanelType::kMdiChild) {
    // The MDI child style is added once the dialog exists. Windows caches frame data, so
    // SWP_FRAMECHANGED in the next call is needed for the change to take effect; the other flags
    // keep size, position and order.
    const std::int32_t exStyle = win::getWindowLong(s.block(), window, GWL_EXSTYLE) | WS_EX_MDICHILD;
    win::setWindowLong(s.block(), window, GWL_EXSTYLE, exStyle);
    win::setWindowPos(s.block(), window, 0, 0, 0, 0, 0,
                      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  return window;
}

// The new panel stands over the windows of its set; a modal panel or a sheet over all of them,
// and a popup of set 1 over the main window too.
void disableCoveredWindows(DisplayState& s, int newCell, std::int32_t window) {
  const std::int16_t type = s.panelType();
  const std::int16_t set = s.active.workingSet;
  // A panel of set 0 and a base panel cover nothing, so both leave the other windows enabled.
  if (set == 0 || type == PanelType::kBase) return;
  const bool overAll = s.header().P2_MODAL_SWITCH == 'A' || type == PanelType::kPropertySheet;
  WindowCell& created = s.cell(newCell);
  for (int i = 1; i <= s.highestCell; ++i) {
    WindowCell& c = s.cell(i);
    // Skips the new panel itself, empty cells and windows that an earlier panel disabled; those
    // keep the number of that panel in WC_DISABLED_BY.
    if (i == newCell || c.WC_HWND == 0 || static_cast<std::int32_t>(c.WC_HWND) == window ||
        c.WC_DISABLED_BY != 0) {
      continue;
    }
    // For a modeless popup of set 1 in cell 4, the main window in cell 1 and a set 1 panel in cell
    // 2 are covered, while a set 2 panel in cell 3 stays enabled.
    const bool covered =
        c.WC_WORKING_SET == set || overAll || (type == PanelType::kPopup && set == 1 && i == 1);
    if (!covered) continue;
    s.trace.line("Previously Active  (Name/Set/Cell)", nameValue(s.previous.name),
                 TraceValue::number(s.previous.workingSet), TraceValue::number(s.previous.cell));
    s.trace.line(">Disable window:   (Name/Set/Cell)", nameValue(c.WC_PANEL_NAME),
                 TraceValue::number(c.WC_WORKING_SET), TraceValue::number(i));
    // Written only when a window is really disabled; a panel that covers nothing gets no cell to
    // reactivate from here.
    created.WC_REACTIVATE_CELL = s.previous.cell;
    win::enableWindow(s.block(), c.WC_HWND, FALSE);
    c.WC_DISABLED_BY = static_cast<std::int16_t>(newCell);
  }
}

// Request 20 opens a wizard as an ordinary property sheet: the wizard bits leave the image in use.
void sheetModeOf(DisplayState& s) {
  constexpr std::uint32_t kWizardBits = 0x20 | 0x2000 | 0x400000;
  PanelDefinitionHeader& h = *reinterpret_cast<PanelDefinitionHeader*>(s.image);
  if (h.P2_TYPE != PanelType::kPropertySheet || s.p1->DISPLAY_OPTION != DisplayOption::kSetPropertySheetMode)
    return;
  // Changes the style in the image itself, so it must run before QV_PS receives that image. The
  // bit 0x1000 goes only together with a wizard bit; a sheet without one keeps its style whole.
  if ((h.P2_STYLE & kWizardBits) != 0) h.P2_STYLE &= ~(kWizardBits | 0x1000u);
}

std::int32_t createSheet(DisplayState& s, WindowCell& c) {
  s.trace.line("Property sheet");
  c.WC_WINDOW_KIND = WindowKind::kPropertySheet;
  sheetModeOf(s);
  // Stays 0 unless QV_PS stores a handle, and createWindow takes 0 as a failed creation.
  std::int32_t window = 0;
  QV_PS(s.panel1, s.image, s.panel3, s.panel4, &c, &window, &s.globals);
  // An editor's design sheet that its callback made a child of the MDI client is one of the
  // client's windows: its waits and its close activate it there, as for any MDI child.
  if (window != 0 && s.panelType() == 10 &&
      (win::getWindowLong(s.block(), window, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0)
    c.WC_WINDOW_KIND = WindowKind::kMdiPropertySheet;
  return window;
}

// A window that could not be made leaves no cell behind.
void giveUpCell(DisplayState& s, int number) {
  WindowCell& c = s.cell(number);
  s.trace.line(">Create failed:    (Name/Set/Cell)", nameValue(c.WC_PANEL_NAME),
               TraceValue::number(c.WC_WORKING_SET), TraceValue::number(number));
  // The trace and the freeing of the block both use the cell's contents, so they come before the
  // cell is zeroed. The image then goes back to the application's own, and the highest cell is
  // computed last, when this cell already counts as empty.
  freeDefinitionBlock(s, c);
  std::memset(&c, 0, sizeof c);
  s.active.cell = 0;
  s.active.window = 0;
  s.image = s.applicationImage;
  computeHighestCell(s);
}

}  // namespace

void createWindow(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  const std::int16_t type = s.panelType();
  if (isMainPanelType(type)) panelTypeNotShownYet(s);
  const int slot = type == PanelType::kDesign ? ClassSlot::kDesignWindow : ClassSlot::kPanelWindow;
  if (!s.classRegistered[slot]) {
    s.trace.line("Register class (Client)");
    registerClass(s, slot);
  }

  // Cell numbers start at 1, so 0 is free to mean that no cell was left.
  const int number = reserveCell(s);
  if (number == 0) {
    fatalBox(s, "GUI Quorvel (QV32) Internal Error!",
             {"The window table is full: 200 windows are open.", "Cannot continue..."});
  }
  WindowCell& c = s.cell(number);
  c.WC_STATE = '3';
  const bool modal = s.header().P2_MODAL_SWITCH == 'A' || type == PanelType::kPropertySheet;
  s.trace.line("Disable Hot events");
  s.trace.line(">Create:      (Name/Set/Cell/Mode)", nameValue(s.p1->PANEL_NAME),
               TraceValue::number(s.p1->WORKING_SET), TraceValue::number(number),
               TraceValue::text(modal ? "(Modal)" : "(Modeless)"));
  c.WC_WORKING_SET = s.p1->WORKING_SET;
  c.WC_PANEL_TYPE = type;
  c.WC_CELL_NUMBER = static_cast<std::int16_t>(number);
  std::memcpy(c.WC_PANEL_NAME, s.p1->PANEL_NAME, 8);
  loadDefinition(s, number);

  const std::string title = windowTitle(s);
  // The size the program asks for is capped by the definition: a WIDTH of 500 with a P2_MAX_WIDTH
  // of 300 gives 300.
  const std::int32_t width = std::min(s.p1->WIDTH, s.header().P2_MAX_WIDTH);
  const std::int32_t height = std::min(s.p1->HEIGHT, s.header().P2_MAX_HEIGHT);
  c.WC_CLASS_DATA = static_cast<std::uint32_t>(addressItem(&s.classData[static_cast<std::size_t>(slot - 1)]));
  c.WC_GLOBAL_DATA = static_cast<std::uint32_t>(addressItem(&g));
  const std::int32_t parent = parentFor(s, type);
  if (type == PanelType::kBase) prepareForBasePanel(s);

  // The creation calls pass the address of this member, so it must point to the new cell before
  // any of them runs; set later, the window would be given the cell of an earlier one.
  s.cellAddressItem = addressItem(&c);
  const std::int32_t window = isSheet(type) ? createSheet(s, c)
                              : s.mdiMode == 'M' && type == PanelType::kDesign
                                  ? createMdiChild(s, title, width, height)
                                  : createDialog(s, title, parent, width, height);
  if (window == 0) {
    giveUpCell(s, number);
    return;
  }
  // A handle already entered in the cell during creation is kept.
  if (c.WC_HWND == 0) c.WC_HWND = static_cast<std::uint32_t>(window);
  s.active.window = window;
  s.active.cell = static_cast<std::int16_t>(number);
  s.createdThisCall = true;

  disableCoveredWindows(s, number, window);
  // Has to follow disableCoveredWindows, which may just have disabled the main window; for these
  // types it must go on taking input.
  if (type == PanelType::kDesign || type == 10 || type == PanelType::kMdiChild) {
    win::enableWindow(s.block(), s.cell(1).WC_HWND, TRUE);
  }
  s.p1->HWND = window;
  // The main window's cell remembers its base panel, so this relies on cell 1 being the main
  // window.
  if (type == PanelType::kBase) s.cell(1).WC_BASE_PANEL_HWND = static_cast<std::uint32_t>(window);
}

}  // namespace qv
