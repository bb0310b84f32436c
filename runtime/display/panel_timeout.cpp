// Time-out and keep-alive timers of the display manager.
#include "runtime/display/panel_timeout.h"

#include <algorithm>
#include <string_view>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/display/definition_loading.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/session_kinds.h"

namespace qv {
namespace {

// Runs the two thread timers a display call may need and reads the panel's time-out rule.
// panelTimeout takes the rule afresh from panel-1 on each call, so starting and stopping follow
// the block's present content. The running ids live in DisplayState, where 0 means not running,
// and the message loop compares WM_TIMER ids with them.
constexpr int kFirstFormatWithTimeouts = 6;
// One type byte and five digits: "200030" is type '2' with 30 seconds.
constexpr std::int32_t kTimeoutBlockLength = 6;
// The network client's keep-alive: the id asked for (SetTimer without a window picks its own) and
// the period, well inside what the job waits for a sign of life.
constexpr std::int32_t kKeepAliveRequestedId = 919191;
constexpr std::int32_t kKeepAliveMilliseconds = 180000;

// The stored id is zeroed through the reference, so a WM_TIMER still in the queue no longer
// matches in runtimeTimer.
void killTimer(DisplayState& s, std::int32_t& id) {
  win::killTimer(s.block(), 0, id);
  id = 0;
}

// SetTimer with no window ignores the requested id: the id it returns is the one to compare.
std::int32_t setTimer(DisplayState& s, std::int32_t requested, std::int32_t milliseconds) {
  return win::setTimer(s.block(), 0, requested, milliseconds, nullptr);
}

}  // namespace

std::optional<PanelTimeout> panelTimeout(DisplayState& s) {
  if (s.image == nullptr || s.panel1 == nullptr || formatLevel(s.image) < kFirstFormatWithTimeouts)
    return std::nullopt;
  const PanelDefinitionHeader& h = s.header();
  const std::int32_t offset = h.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS;
  const std::uint32_t panel1Length = std::min<std::uint32_t>(h.P1_LENGTH, kLargestPanel1);
  // The whole block must fit: offset 100 needs a panel-1 length of at least 106.
  if (offset <= 0 || static_cast<std::uint32_t>(offset) + kTimeoutBlockLength > panel1Length)
    return std::nullopt;
  const char* block = s.panel1 + offset;
  PanelTimeout t;
  t.type = block[0];
  // Text that gives no number counts as 0 seconds, which startTimeout and timeoutArmed treat as no
  // time-out.
  t.seconds = static_cast<std::int32_t>(digitsValue(std::string_view(block + 1, 5)).value_or(0));
  return t;
}

bool timeoutArmed(DisplayState& s, char type, char otherType) {
  const std::optional<PanelTimeout> t = panelTimeout(s);
  // The test for '\0' keeps the default otherType from matching a block whose type is X'00'.
  return t && t->seconds > 0 && (t->type == type || (otherType != '\0' && t->type == otherType));
}

void startTimeout(DisplayState& s, int step) {
  const std::optional<PanelTimeout> t = panelTimeout(s);
  if (!t || t->seconds <= 0) return;
  if (s.timeoutTimer != 0) killTimer(s, s.timeoutTimer);  // one time-out at a time
  // Five digits allow at most 99999 seconds, or 99,999,000 milliseconds, which fits in 32 bits.
  s.timeoutTimer = setTimer(s, 0, t->seconds * 1000);
  s.trace.line("Timer Requested1(sec/Type/LOC/name", TraceValue::number(t->seconds),
               TraceValue::text(std::string_view(&t->type, 1)), TraceValue::number(step),
               nameValue(s.active.name), TraceValue::hex(s.timeoutTimer));
}

void stopTimeout(DisplayState& s) {
  if (s.timeoutTimer == 0) return;
  const std::optional<PanelTimeout> t = panelTimeout(s);
  if (!t) return;
  // A first-display time-out is killed only once an event is being returned; a type not listed
  // here keeps its timer.
  const bool kill = (t->type == TimeoutType::kFirstDisplay && s.p1->EVENT_ID != 0) ||
                    t->type == TimeoutType::kInactivity || t->type == TimeoutType::kEachDisplay ||
                    t->type == '\0';
  if (kill) killTimer(s, s.timeoutTimer);
}

void restartTimeout(DisplayState& s, int step) {
  stopTimeout(s);
  startTimeout(s, step);
}

void restartKeepAlive(DisplayState& s) {
  // The old timer goes first, or its id would be overwritten and it would go on firing
  // unrecognized.
  stopKeepAlive(s);
  s.keepAliveTimer = setTimer(s, kKeepAliveRequestedId, kKeepAliveMilliseconds);
  s.trace.line("KA-Timer Requested (sec/Type/id", TraceValue::number(kKeepAliveMilliseconds / 1000),
               TraceValue::text(kind::kKeepAlive), TraceValue::hex(s.keepAliveTimer));
}

void stopKeepAlive(DisplayState& s) {
  if (s.keepAliveTimer != 0) killTimer(s, s.keepAliveTimer);
}

void keepAliveTick(DisplayState& s) {
  s.trace.line("K-A Timer fired", TraceValue::hex(s.keepAliveTimer),
               TraceValue::text(std::string_view(&s.globals.RUN_MODE, 1)));
  // A Windows timer repeats until killed, so returning here or after the record needs no restart.
  if (s.globals.RUN_MODE != 'C') return;
  const std::uint32_t connection = static_cast<std::uint32_t>(s.globals.CONNECTION_POINTER);
  QV_KEEP(&connection);
}

}  // namespace qv
