// The status bar of a window: its own bar, the cell partition of the panel, the cell texts and the
// contents that every message update refreshes.
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/bars/status_cells.h"
#include "runtime/records/definition_view.h"

namespace qv::bars {
namespace {

constexpr std::int16_t kUsages[12] = {1, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15};
constexpr std::size_t kMostCells = 31;  // the room of the edge array
constexpr std::int32_t kStatusBarId = 1;
constexpr std::int32_t kStatusBarStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | 0x10;

std::int32_t send(ProgramTrace& trace, std::int32_t window, std::int32_t message, std::int32_t wparam,
                  void* lparam) {
  std::int32_t result = 0;
  QX_SENDMESSAGE(&trace.block(), &window, &message, &wparam, lparam, &result);
  return result;
}

// The piece of the panel-1 status-bar text area for the next usage-15 cell.
class FieldArea {
 public:
  explicit FieldArea(const WindowContext& c) {
    const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
    if (h.OFFSET_1_STATUSBAR_DEF > 0 && static_cast<std::uint32_t>(h.OFFSET_1_STATUSBAR_DEF) < h.P1_LENGTH) {
      start_ = reinterpret_cast<const char*>(c.p1) + h.OFFSET_1_STATUSBAR_DEF;
      left_ = h.P1_LENGTH - static_cast<std::uint32_t>(h.OFFSET_1_STATUSBAR_DEF);
    }
  }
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

std::string clockText(ProgramTrace& trace, bool date) {
  char text[32] = {};
  const std::int32_t locale = LOCALE_USER_DEFAULT, flags = 0, size = sizeof text;
  std::int32_t length = 0;
  if (date) {
    QX_GETDATEFORMAT(&trace.block(), &locale, &flags, nullptr, "MM'/'dd'/'yyyy", text, &size, &length);
  } else {
    const std::int32_t h24 = TIME_FORCE24HOURFORMAT;
    QX_GETTIMEFORMAT(&trace.block(), &locale, &h24, nullptr, "HH':'mm':'ss", text, &size, &length);
  }
  return std::string(untilNul(text, sizeof text));
}

// Before the runtime font is measured (the main panel's first message is shown while its window
// is made) the cells take the character width of the bar's own font, so that none is 0 wide.
std::int32_t barCharacterWidth(ProgramTrace& trace, std::int32_t bar) {
  const DebugBlock& b = trace.block();
  const std::int32_t getFont = WM_GETFONT, zero = 0;
  std::int32_t font = 0, dc = 0, old = 0, result = 0;
  QX_SENDMESSAGEBYCONTENT(&b, &bar, &getFont, &zero, &zero, &font);
  QX_GETDC(&b, &bar, &dc);
  if (dc == 0) return 0;
  if (font != 0) QX_SELECTOBJECT(&b, &dc, &font, &old);
  TEXTMETRICA metrics{};
  QX_GETTEXTMETRICS(&b, &dc, &metrics, &result);
  if (font != 0) QX_SELECTOBJECT(&b, &dc, &old, &result);
  QX_RELEASEDC(&b, &bar, &dc, &result);
  return metrics.tmAveCharWidth;
}

}  // namespace

std::span<const StatusBarCell> panelCells(const WindowContext& c) {
  const auto cells = DefinitionView::ofImage(c.image).statusBarCells();
  return cells.first(std::min(cells.size(), kMostCells));
}

bool hasBarAndCells(const WindowContext& c) {
  return c.cell->WC_STATUSBAR_HWND != 0 && !panelCells(c).empty();
}

std::int16_t cellForUsage(const WindowCell& cell, std::int16_t usage) {
  const auto* at = std::find(std::begin(kUsages), std::end(kUsages), usage);
  return at == std::end(kUsages) ? 0 : cell.WC_SB_SLOTS[at - std::begin(kUsages)];
}

bool layOutCells(ProgramTrace& trace, WindowContext& c) {
  if (!hasBarAndCells(c)) return false;
  WindowCell& cell = *c.cell;
  std::memset(cell.WC_SB_SLOTS, 0, sizeof cell.WC_SB_SLOTS);
  std::array<std::int32_t, kMostCells> edges{};
  std::int32_t sum = 0, count = 0;
  const std::int32_t bar = static_cast<std::int32_t>(cell.WC_STATUSBAR_HWND);
  std::int32_t charWidth = characterWidth(*c.globals);
  if (charWidth <= 0) charWidth = barCharacterWidth(trace, bar);
  for (const StatusBarCell& sbc : panelCells(c)) {
    ++count;
    if (sbc.SBC_USAGE == 0) {
      edges[static_cast<std::size_t>(count - 1)] = -1;  // reaches the right border
    } else {
      sum += sbc.SBC_LENGTH * charWidth;
      edges[static_cast<std::size_t>(count - 1)] = sum;
    }
    const auto* at = std::find(std::begin(kUsages), std::end(kUsages), sbc.SBC_USAGE);
    if (at != std::end(kUsages))
      cell.WC_SB_SLOTS[at - std::begin(kUsages)] = static_cast<std::int16_t>(count);
  }
  send(trace, bar, SB_SETPARTS, count, edges.data());
  return true;
}

void setCellText(ProgramTrace& trace, WindowContext& c, std::int32_t cellNumber, std::string_view text) {
  if (cellNumber <= 0 || c.cell->WC_STATUSBAR_HWND == 0) return;
  std::string terminated(text);
  trace.line("SB:Update statusbar    (Text/Cell) ", TraceValue::text(terminated.substr(0, 20)),
             TraceValue::number(cellNumber));
  send(trace, static_cast<std::int32_t>(c.cell->WC_STATUSBAR_HWND), SB_SETTEXTA, cellNumber - 1,
       terminated.data());
}

void setBarColour(ProgramTrace& trace, WindowContext& c, std::uint32_t colour) {
  if (c.cell->WC_STATUSBAR_HWND == 0) return;
  trace.line("SB:Update sb color   COLOR         ", TraceValue::hex(colour));
  const std::int32_t bar = static_cast<std::int32_t>(c.cell->WC_STATUSBAR_HWND), message = SB_SETBKCOLOR,
                     zero = 0, value = static_cast<std::int32_t>(colour);
  std::int32_t result = 0;
  QX_SENDMESSAGEBYCONTENT(&trace.block(), &bar, &message, &zero, &value, &result);
}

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

void clearMessageCellsForCommand(ProgramTrace& trace, WindowContext& c) {
  if (isBlank(textOf(c.cell->WC_PERSISTENT_TEXT)) || trimmed(textOf(c.cell->WC_PERSISTENT_TEXT)).empty())
    clearMessageCells(trace, c);
}

void createOwnStatusBar(ProgramTrace& trace, WindowContext& c) {
  WindowCell& cell = *c.cell;
  const std::int32_t noExStyle = 0, style = kStatusBarStyle, zero = 0, id = kStatusBarId;
  const std::int32_t parent = c.item();
  std::int32_t bar = 0;
  QX_CREATEWINDOWEX(&trace.block(), &noExStyle, STATUSCLASSNAMEA, "", &style, &zero, &zero, &zero, &zero,
                    &parent, &id, &c.globals->INSTANCE_HANDLE, nullptr, &bar);
  cell.WC_STATUSBAR_HWND = static_cast<std::uint32_t>(bar);
  cell.WC_STATUSBAR_OWNER = 'D';
}

void positionOwnStatusBar(ProgramTrace& trace, WindowContext& c, std::int32_t clientWidth,
                          std::int32_t clientHeight) {
  const WindowCell& cell = *c.cell;
  if (cell.WC_STATUSBAR_OWNER != 'D' || cell.WC_STATUSBAR_HWND == 0) return;
  const std::int32_t bar = static_cast<std::int32_t>(cell.WC_STATUSBAR_HWND), left = 0, repaint = TRUE;
  const std::int32_t height = c.globals->STATUSBAR_HEIGHT, top = clientHeight - height;
  std::int32_t result = 0;
  QX_MOVEWINDOW(&trace.block(), &bar, &left, &top, &clientWidth, &height, &repaint, &result);
}

void destroyOwnStatusBar(ProgramTrace& trace, WindowContext& c) {
  WindowCell& cell = *c.cell;
  if (cell.WC_STATUSBAR_OWNER != 'D' || cell.WC_STATUSBAR_HWND == 0) return;
  const std::int32_t bar = static_cast<std::int32_t>(cell.WC_STATUSBAR_HWND);
  std::int32_t result = 0;
  QX_DESTROYWINDOW(&trace.block(), &bar, &result);
  cell.WC_STATUSBAR_HWND = 0;
}

void autoSizeToolbar(ProgramTrace& trace, WindowContext& c) {
  if (c.cell->WC_TOOLBAR_HWND == 0) return;
  const std::int32_t toolbar = static_cast<std::int32_t>(c.cell->WC_TOOLBAR_HWND), message = TB_AUTOSIZE,
                     zero = 0;
  std::int32_t result = 0;
  QX_SENDMESSAGEBYCONTENT(&trace.block(), &toolbar, &message, &zero, &zero, &result);
}

}  // namespace qv::bars
