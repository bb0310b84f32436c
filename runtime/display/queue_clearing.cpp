// Queue clearing and the return path of the display manager.
#include "runtime/display/queue_clearing.h"

#include <windows.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/definition_loading.h"
#include "runtime/display/display_shutdown.h"
#include "runtime/display/message_routing.h"
#include "runtime/display/panel_timeout.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

// Finishes a panel call in two stages: leftover window messages are pumped, then the results are
// settled for the program. clearQueue gives clearPass two message ranges, and each round asks
// takePendingEvent first, so a pending event ends the pass before another message is removed.
// takeReturnPath then settles EVENT_ID, stops the time-out and keep-alive, sets the cursor or
// shuts down, and writes the closing traces. clearQueue chooses its range by DISPLAY_OPTION, which
// takeReturnPath overwrites, so the clearing has to come first.
constexpr std::int32_t kLastKeyboardMessage = 0x108;
constexpr std::int32_t kSecondPassFirst = 0x310;
constexpr std::int32_t kSecondPassLast = PrivateMessage::kFirst - 1;

bool isWaitingOption(std::int16_t option) {
  return option == DisplayOption::kDisplay || option == DisplayOption::kClientDisplay ||
         option == DisplayOption::kActivate || option == DisplayOption::kClose;
}

bool isReturningOption(std::int16_t option) {
  return option == DisplayOption::kDisplayAndReturn || option == DisplayOption::kSetPropertySheetMode;
}

// The message packs its numbers in 16-bit halves: an lParam of 0x00010003 means set 1, cell 3.
// When no cell is found for the number, the panel name is traced as empty text.
void purge(DisplayState& s, const MSG& m) {
  const auto eventId = static_cast<std::int16_t>(LOWORD(m.wParam));
  const auto cell = static_cast<std::int16_t>(LOWORD(m.lParam));
  const WindowCell* c = cellNumbered(s, cell);
  s.trace.line(">Purge:       (Pnl/Set/Cell/Event)", c ? nameValue(c->WC_PANEL_NAME) : TraceValue::text(""),
               TraceValue::number(static_cast<std::int16_t>(HIWORD(m.lParam))), TraceValue::number(cell),
               TraceValue::number(eventId));
}

void clearPass(DisplayState& s, std::int32_t first, std::int32_t last) {
  for (;;) {
    if (takePendingEvent(s, isWaitingOption(s.p1->DISPLAY_OPTION))) return;
    MSG m{};
    if (!win::peekMessage(s.block(), &m, 0, first, last, PM_REMOVE)) return;
    // Only an unfiltered pass can bring this message: 0x201 lies above the keyboard limit 0x108
    // and below 0x310, where the second pass starts.
    if (m.message == WM_LBUTTONDOWN)
      s.globals.MOUSE_DOWN_HWND = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(m.hwnd));
    // A return event is traced and dropped instead of dispatched, so no window procedure sees it.
    if (m.message == static_cast<UINT>(PrivateMessage::kReturnEvent)) {
      purge(s, m);
      continue;
    }
    win::dispatchMessage(s.block(), &m);
  }
}

void setCursor(DisplayState& s, std::int32_t cursor) {
  win::setCursor(s.block(), cursor);
}

void returnTraces(DisplayState& s) {
  const RuntimeGlobalData& g = s.globals;
  const Panel1Fixed& p1 = *s.p1;
  s.trace.line("Objects:   (Brush/Cursor/Font/Mem)", TraceValue::number(g.BRUSH_COUNT),
               TraceValue::number(g.CURSOR_COUNT), TraceValue::number(g.FONT_COUNT),
               TraceValue::number(g.ALLOCATION_COUNT));
  if (p1.EVENT_ID == 0) {
    s.trace.line(":Returning from QV32", TraceValue::text("Call & Return"),
                 TraceValue::text("Automatic (0)"));
  } else {
    s.trace.line(":Returning from QV32", TraceValue::text(s.eventLabel), TraceValue::number(p1.EVENT_ID));
  }
  s.trace.line(":Event: (Name/hWnd/Type/Fld/Event)", nameValue(p1.PANEL_NAME), TraceValue::hex(p1.HWND),
               TraceValue::number(s.active.panelType), TraceValue::number(p1.ACTIVE_FIELD_ID),
               TraceValue::number(p1.EVENT_ID));
  if (p1.EVENT_ID == EventId::kInactivated) {
    s.trace.line(":Panel gaining focus:   (Name/Set)", nameValue(p1.ACTIVATED_PANEL_NAME),
                 TraceValue::number(p1.ACTIVATED_WORKING_SET));
  }
}

}  // namespace

void clearQueue(DisplayState& s) {
  // PeekMessage applies no filter when both limits are 0, so an option that does not wait drains
  // messages of every kind here. A waiting option takes 0 to 0x108 and leaves mouse input in the
  // queue.
  const std::int32_t firstPassLast = isWaitingOption(s.p1->DISPLAY_OPTION) ? kLastKeyboardMessage : 0;
  clearPass(s, 0, firstPassLast);
  clearPass(s, kSecondPassFirst, kSecondPassLast);
}

void takeReturnPath(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  Panel1Fixed& p1 = *s.p1;
  // The activation events a display-and-return call does not return are no event to the stop
  // rule of the time-out either: a first-display time-out goes on until a call returns one.
  if (isReturningOption(p1.DISPLAY_OPTION) &&
      (p1.EVENT_ID == 0 || p1.EVENT_ID == EventId::kActivated || p1.EVENT_ID == EventId::kInactivated)) {
    p1.EVENT_ID = 0;
    fillText(p1.ACTIVATED_PANEL_NAME, ' ');
    p1.ACTIVATED_WORKING_SET = 0;
  }
  stopTimeout(s);
  stopKeepAlive(s);
  // LANGUAGE_INDEX counts from 0 and the returned number from 1, so index 0 comes back as 1.
  p1.LANGUAGE_SELECTED = static_cast<std::int16_t>(g.LANGUAGE_INDEX + 1);
  if (p1.DISPLAY_OPTION == DisplayOption::kClose && s.active.cell == 1 && s.found) {
    p1.DISPLAY_OPTION = DisplayOption::kDisplayAndReturn;
    shutDown(s);
    freeAllDefinitionBlocks(s);
  } else {
    // The choice of cursor reads DISPLAY_OPTION and must stay ahead of the reset below, which
    // would make every call look like a waiting one.
    setCursor(s, isReturningOption(p1.DISPLAY_OPTION) ? g.APPSTARTING_CURSOR : g.WAIT_CURSOR);
    p1.DISPLAY_OPTION = DisplayOption::kDisplay;
  }
  returnTraces(s);
}

}  // namespace qv
