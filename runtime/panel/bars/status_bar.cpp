// The status bar of a window: its own bar, the cell partition of the panel, the cell texts and the
// contents that every message update refreshes.
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/bars/status_cells.h"
#include "runtime/records/definition_view.h"

namespace qv::bars {
namespace {

// Divides a status bar into the cells a panel defines and writes their texts. layOutCells sets the
// cell edges and records in WC_SB_SLOTS which cell serves which usage; the position of a usage in
// kUsages is its slot index, so the order here and the slots belong together. cellForUsage reads
// those slots, which is why clearMessageCells lays the cells out before it clears any.
// refreshCells walks the panel's cells directly and needs no slots. The last functions create,
// place and destroy a bar that the window owns itself, marked by owner 'D'.
constexpr std::int16_t kUsages[12] = {1, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15};
constexpr std::size_t kMostCells = 31;  // the room of the edge array
constexpr std::int32_t kStatusBarId = 1;
constexpr std::int32_t kStatusBarStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | 0x10;

std::int32_t send(ProgramTrace& trace, std::int32_t window, std::int32_t message, std::int32_t wparam,
                  void* lparam) {
  return win::sendMessage(trace.block(), window, message, wparam, lparam);
}

// The piece of the panel-1 status-bar text area for the next usage-15 cell.
class FieldArea {
 public:
  // The offset must lie inside panel 1. With P1_LENGTH 500 and offset 460 the area has 40 bytes;
  // an offset of 0, a negative one or one past the end leaves the area empty, and next() then has
  // nothing to hand out.
  explicit FieldArea(const WindowContext& c) {
    const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
    if (h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF > 0 &&
        static_cast<std::uint32_t>(h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF) < h.P1_LENGTH) {
      start_ = reinterpret_cast<const char*>(c.p1) + h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF;
      left_ = h.P1_LENGTH - static_cast<std::uint32_t>(h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF);
    }
  }
  // Hands out the area piece by piece, so calls must follow the order of the cells. It advances by
  // the untrimmed width to keep the following cell at its own start. With 40 bytes left, widths of
  // 30 and 30 take 30 and then 10.
  std::string_view next(std::size_t width) {
    const std::size_t n = std::min<std::size_t>(width, left_);
    const std::string_view piece(start_ + taken_, n);
    taken_ += n;
    left_ -= n;
    return trimmed(piece);
  }

 private:
  const char* start_ = "";
  std::size_t taken_ = 0;
  std::size_t left_ = 0;
};

// A null time makes both calls format the current local time. The result is the date when `date`
// is set, otherwise the time on a 24-hour clock.
std::string clockText(ProgramTrace& trace, bool date) {
  char text[32] = {};
  if (date) {
    win::getDateFormat(trace.block(), LOCALE_USER_DEFAULT, 0, nullptr, "MM'/'dd'/'yyyy", text, sizeof text);
  } else {
    win::getTimeFormat(trace.block(), LOCALE_USER_DEFAULT, TIME_FORCE24HOURFORMAT, nullptr, "HH':'mm':'ss", text,
                       sizeof text);
  }
  return std::string(untilNul(text, sizeof text));
}

// Before the runtime font is measured (the main panel's first message is shown while its window
// is made) the cells take the character width of the bar's own font, so that none is 0 wide.
std::int32_t barCharacterWidth(ProgramTrace& trace, std::int32_t bar) {
  const DebugBlock& b = trace.block();
  // WM_GETFONT answers 0 when the bar draws with the system font. A fresh device context already
  // has that font selected, so the measurement below is right without selecting anything.
  const std::int32_t font = win::sendMessageByContent(b, bar, WM_GETFONT, 0, 0);
  const HDC dc = win::getDc(b, bar);
  if (dc == nullptr) return 0;
  HGDIOBJ old = nullptr;
  if (font != 0) old = win::selectObject(b, dc, font);
  TEXTMETRICA metrics{};
  win::getTextMetrics(b, dc, &metrics);
  // The former font goes back before the context is released, so that the bar's font is no longer
  // selected in it.
  if (font != 0) win::selectObject(b, dc, old);
  win::releaseDc(b, bar, dc);
  return metrics.tmAveCharWidth;
}

}  // namespace

// The limit protects the edge array in layOutCells, which is indexed by cell number without a
// further check. refreshCells uses the same span, so both number the cells alike.
std::span<const StatusBarCell> panelCells(const WindowContext& c) {
  const auto cells = DefinitionView::ofImage(c.image).statusBarCells();
  return cells.first(std::min(cells.size(), kMostCells));
}

bool hasBarAndCells(const WindowContext& c) {
  return c.cell->WC_STATUSBAR_HWND != 0 && !panelCells(c).empty();
}

// Returns the cell number counted from 1, or 0 when the usage is unknown or the panel has no such
// cell. Usage 8 stands at index 6 of kUsages and so reads slot 6.
std::int16_t cellForUsage(const WindowCell& cell, std::int16_t usage) {
  const auto* at = std::find(std::begin(kUsages), std::end(kUsages), usage);
  return at == std::end(kUsages) ? 0 : cell.WC_SB_SLOTS[at - std::begin(kUsages)];
}

bool layOutCells(ProgramTrace& trace, WindowContext& c) {
  if (!hasBarAndCells(c)) return false;
  WindowCell& cell = *c.cell;
  // Slots of usages that this panel lacks must read 0, or texts would go to cells of an earlier
  // layout.
  std::memset(cell.WC_SB_SLOTS, 0, sizeof cell.WC_SB_SLOTS);
  std::array<std::int32_t, kMostCells> edges{};
  std::int32_t sum = 0, count = 0;
  const std::int32_t bar = static_cast<std::int32_t>(cell.WC_STATUSBAR_HWND);
  std::int32_t charWidth = characterWidth(*c.globals);
  if (charWidth <= 0) charWidth = barCharacterWidth(trace, bar);
  for (const StatusBarCell& sbc : panelCells(c)) {
    ++count;
    // Edges are running sums in pixels: with 7 pixels per character, lengths 10 and 20 end at 70
    // and 210. A usage-0 cell adds nothing to the sum.
    if (sbc.SBC_USAGE == 0) {
      edges[static_cast<std::size_t>(count - 1)] = -1;  // reaches the right border
    } else {
      sum += sbc.SBC_LENGTH * charWidth;
      edges[static_cast<std::size_t>(count - 1)] = sum;
    }
    // The slot keeps the number counted from 1, since 0 means absent. If two cells share a usage,
    // the later one wins.
    const auto* at = std::find(std::begin(kUsages), std::end(kUsages), sbc.SBC_USAGE);
    if (at != std::end(kUsages))
      cell.WC_SB_SLOTS[at - std::begin(kUsages)] = static_cast<std::int16_t>(count);
  }
  send(trace, bar, SB_SETPARTS, count, edges.data());
  return true;
}

// Cell number 0 is ignored, so the result of cellForUsage can be passed on unchecked. Numbers
// count from 1 here but parts count from 0 in the control, hence the subtraction when sending. An
// empty text clears the cell.
void setCellText(ProgramTrace& trace, WindowContext& c, std::int32_t cellNumber, std::string_view text) {
  if (cellNumber <= 0 || c.cell->WC_STATUSBAR_HWND == 0) return;
  // The view need not end in a NUL, which the control expects, so the text is copied first.
  std::string terminated(text);
  trace.line("SB:Update statusbar    (Text/Cell) ", TraceValue::text(terminated.substr(0, 20)),
             TraceValue::number(cellNumber));
  send(trace, static_cast<std::int32_t>(c.cell->WC_STATUSBAR_HWND), SB_SETTEXTA, cellNumber - 1,
       terminated.data());
}

void setBarColour(ProgramTrace& trace, WindowContext& c, std::uint32_t colour) {
  if (c.cell->WC_STATUSBAR_HWND == 0) return;
  trace.line("SB:Update sb color   COLOR         ", TraceValue::hex(colour));
  win::sendMessageByContent(trace.block(), c.cell->WC_STATUSBAR_HWND, SB_SETBKCOLOR, 0, colour);
}

// Usages without a case here, such as 5, 7 and 8, keep the text they have. The field area starts
// anew with each call and is consumed in cell order.
void refreshCells(ProgramTrace& trace, WindowContext& c, MessageOwner owner) {
  if (!hasBarAndCells(c)) return;
  trace.line("SB:Update cell contents            ");
  FieldArea area(c);
  std::int32_t number = 0;
  for (const StatusBarCell& sbc : panelCells(c)) {
    ++number;
    switch (sbc.SBC_USAGE) {
      case 3:
      case 4:
      case 6:
      case 10:
        setCellText(trace, c, number, {});
        break;
      case 13:
      case 14:
        // The main windows leave these to the panel windows.
        if (owner == MessageOwner::PanelWindow)
          setCellText(trace, c, number, clockText(trace, sbc.SBC_USAGE == 14));
        break;
      case 15: {
        const std::string text(area.next(sbc.SBC_LENGTH));
        trace.line("SB:Panel-1-fld        (Text/Cell)  ", TraceValue::text(text.substr(0, 20)),
                   TraceValue::number(number));
        setCellText(trace, c, number, text);
        break;
      }
      default:
        break;
    }
  }
}

void clearMessageCells(ProgramTrace& trace, WindowContext& c) {
  if (!layOutCells(trace, c)) return;
  for (std::int16_t usage : {8, 5, 3, 7}) {
    setCellText(trace, c, cellForUsage(*c.cell, usage), {});
  }
  setBarColour(trace, c, CLR_DEFAULT);
}

// A persistent text that holds more than blanks keeps the message cells and the bar's colour as
// they are.
void clearMessageCellsForCommand(ProgramTrace& trace, WindowContext& c) {
  if (isBlank(textOf(c.cell->WC_PERSISTENT_TEXT)) || trimmed(textOf(c.cell->WC_PERSISTENT_TEXT)).empty())
    clearMessageCells(trace, c);
}

// The bar is created without a size; positionOwnStatusBar gives it one. The owner mark lets that
// function and destroyOwnStatusBar leave alone a bar with any other owner.
void createOwnStatusBar(ProgramTrace& trace, WindowContext& c) {
  WindowCell& cell = *c.cell;
  const HWND bar = win::createWindowEx(trace.block(), 0, STATUSCLASSNAMEA, "", kStatusBarStyle, 0, 0, 0, 0, c.item(),
                                       kStatusBarId, c.globals->INSTANCE_HANDLE, nullptr);
  cell.WC_STATUSBAR_HWND = static_cast<std::uint32_t>(win::item(bar));
  cell.WC_STATUSBAR_OWNER = 'D';
}

void positionOwnStatusBar(ProgramTrace& trace, WindowContext& c, std::int32_t clientWidth,
                          std::int32_t clientHeight) {
  const WindowCell& cell = *c.cell;
  if (cell.WC_STATUSBAR_OWNER != 'D' || cell.WC_STATUSBAR_HWND == 0) return;
  const std::int32_t height = c.globals->STATUSBAR_HEIGHT;
  win::moveWindow(trace.block(), cell.WC_STATUSBAR_HWND, 0, clientHeight - height, clientWidth, height, TRUE);
}

void destroyOwnStatusBar(ProgramTrace& trace, WindowContext& c) {
  WindowCell& cell = *c.cell;
  if (cell.WC_STATUSBAR_OWNER != 'D' || cell.WC_STATUSBAR_HWND == 0) return;
  win::destroyWindow(trace.block(), cell.WC_STATUSBAR_HWND);
  // With the handle at 0 a second call does nothing, and the text and colour functions skip the
  // bar.
  cell.WC_STATUSBAR_HWND = 0;
}

void autoSizeToolbar(ProgramTrace& trace, WindowContext& c) {
  if (c.cell->WC_TOOLBAR_HWND == 0) return;
  win::sendMessageByContent(trace.block(), c.cell->WC_TOOLBAR_HWND, TB_AUTOSIZE, 0, 0);
}

}  // namespace qv::bars
