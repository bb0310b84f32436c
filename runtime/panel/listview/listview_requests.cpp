// The requests a list view makes of the application (GET-NEXT, GET-PRIOR, START-AT) when the user
// reaches records the cache does not hold, and the loop traps that stop a program which keeps
// answering a request with nothing new.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/listview/listview.h"
#include "runtime/records/private_messages.h"

namespace qv::listview {

namespace {

// The numeric value is what the loop trap writes to the trace, so the order of these names shows
// in trace output.
enum class Request { kGetNext, kGetPrior, kStartAt };

std::string trapText(Request request) {
  switch (request) {
    case Request::kGetNext:
      return "Check the LISTVIEW END-OF-FILE or GET-NEXT logic in your program.\r\r"
             "Your program is looping because it did not provide valid data\r"
             "in response to five consecutive, identical GET-NEXT events.\r"
             "Your program may hang or abend if you continue.\r";
    case Request::kGetPrior:
      return "Check the LISTVIEW GET-PRIOR logic in your program.\r\r"
             "Your program is looping because it did not provide valid data \r"
             "in response to five consecutive, identical GET-PRIOR events.\r"
             "Your program may hang or abend if you continue.\r";
    default:
      return "Check the LISTVIEW START-AT logic in your program.\r\r"
             "Your program is looping because it did not provide valid data\r"
             "in response to 10 consecutive, identical START-AT events.\r"
             "Your program may hang or abend if you continue.\r";
  }
}

// Ends a run of identical requests: it warns the user and, for GET-NEXT and GET-PRIOR, also posts
// the close-window event. After a START-AT trap the panel stays open.
void raiseLoopTrap(const ListView& lv, Request request) {
  lv.trace.line("Listview LOOP TRAP        (Request)", TraceValue::number(static_cast<int>(request)));
  if (request == Request::kGetNext && lv.cellsInUse() > 0) {
    // The last cached record counts as the end of the file from now on.
    store32(lv.cell(lv.cellsInUse()) + 6, kFullPercent);
  }
  std::string panel = "THIS PANEL";
  // The name is read once the cell proves readable; otherwise the caption keeps the general
  // wording.
  const bool bad = lv.context.cell == nullptr || win::isBadReadPtr(lv.trace.block(), lv.context.cell, 8);
  if (!bad) panel = std::string(trimmed(lv.context.cell->WC_PANEL_NAME));
  const std::string caption =
      "GUI Quorvel detected an error in how your program handles events from panel " + panel;
  bars::showMessageBox(lv.trace, lv.context, trapText(request), caption, MB_OK | MB_ICONWARNING);
  if (request != Request::kStartAt) postEvent(lv.trace, lv.context, EventId::kCloseWindow, EventKind::kOtherField);
}

// True while any event is waiting, whichever panel or control it belongs to.
bool slotFull(const ListView& lv) {
  return lv.context.globals != nullptr && lv.context.globals->PENDING_EVENT.MESSAGE != 0;
}

void post(const ListView& lv, std::int16_t id) {
  lv.r().REQUEST_MARK = 'C';
  lv.trace.line("Listview request  (Event/From/To)  ", TraceValue::number(id),
                TraceValue::number(lv.r().RANGE_FROM), TraceValue::number(lv.r().RANGE_TO));
  postEvent(lv.trace, lv.context, id, EventKind::kOtherField);
}

// Shared path of GET-NEXT and GET-PRIOR: hands the application the key to read from and counts how
// often the same key is asked for in a row. Both directions share one key and one count.
void postKeyed(const ListView& lv, Request request, const std::uint8_t* key, std::int16_t id) {
  RuntimeGlobalData* g = lv.context.globals;
  const int k = lv.keyLength();
  std::memcpy(lv.area.getFromKey(), key, static_cast<std::size_t>(k));
  if (g == nullptr) return;
  // No START-AT position computed here exceeds kFullPercent, so this value cannot match one, and
  // the next START-AT begins its own count.
  g->LOOP_TRAP_PERCENT = 999000000;
  if (std::memcmp(lv.area.getFromKey(), g->LOOP_TRAP_KEY, static_cast<std::size_t>(k)) == 0) {
    // The first request sets the count to 1 and five repeats bring it to 6; the next identical one
    // raises the trap instead of being posted.
    if (g->LOOP_TRAP_COUNT > 5) {
      raiseLoopTrap(lv, request);
      return;
    }
    // While an event is still waiting the program has had no chance to answer, so the repeat is
    // not held against it.
    if (!slotFull(lv)) ++g->LOOP_TRAP_COUNT;
  } else {
    g->LOOP_TRAP_COUNT = 1;
    // The whole field is cleared first, so no bytes of a longer key from another list remain
    // behind a shorter one.
    std::memset(g->LOOP_TRAP_KEY, 0, sizeof g->LOOP_TRAP_KEY);
    std::memcpy(g->LOOP_TRAP_KEY, lv.area.getFromKey(), static_cast<std::size_t>(k));
  }
  post(lv, id);
}

}  // namespace

// Zeroes key, percent and count together. A following request for an all-zero key or for position
// 0 matches these values but still counts from 0 to 1, as a new one does.
void resetLoopTrap(RuntimeGlobalData* g) {
  if (g == nullptr) return;
  std::memset(g->LOOP_TRAP_KEY, 0, sizeof g->LOOP_TRAP_KEY);
  g->LOOP_TRAP_COUNT = 0;
  g->LOOP_TRAP_PERCENT = 0;
}

// The event number alone is not enough, since another panel may use the same one; the cell number
// ties the waiting event to this panel.
bool waitingEvent(const ListView& lv, std::int16_t id) {
  const RuntimeGlobalData* g = lv.context.globals;
  return g != nullptr && g->PENDING_EVENT.MESSAGE == PrivateMessage::kReturnEvent &&
         g->PENDING_EVENT.EVENT_ID == id && lv.context.cell != nullptr &&
         g->PENDING_EVENT.CELL_NUMBER == lv.context.cell->WC_CELL_NUMBER;
}

void dropWaitingEvent(const ListView& lv, std::int16_t id) {
  if (id == 0 || !waitingEvent(lv, id)) return;
  lv.trace.line("Listview request dropped  (Event)  ", TraceValue::number(id));
  lv.context.globals->PENDING_EVENT = PendingEvent{};
}

void postGetNext(const ListView& lv, const std::uint8_t* key) {
  postKeyed(lv, Request::kGetNext, key, lv.r().LVEW_EVNT_GET);
}

// Reads backwards from the first cached row. The event number is the negative of GET-NEXT, so the
// application tells the direction by its sign.
void postGetPrior(const ListView& lv) {
  if (lv.cellsInUse() <= 0) return;
  postKeyed(lv, Request::kGetPrior, rowKey(lv.cell(1)), static_cast<std::int16_t>(-lv.r().LVEW_EVNT_GET));
}

void postStartAt(const ListView& lv) {
  // A jump leaves the cached range behind, so a waiting request for the rows next to it is dropped
  // before the new one is posted.
  dropWaitingEvent(lv, lv.r().LVEW_EVNT_GET);
  dropWaitingEvent(lv, static_cast<std::int16_t>(-lv.r().LVEW_EVNT_GET));
  RuntimeGlobalData* g = lv.context.globals;
  if (g == nullptr) return;
  const std::int32_t percent = load32(lv.area.startAtPercent());
  // START-AT is recognised as a repeat by its percent, not by a key. Ten repeats bring the count
  // to 11, and the next one raises the trap.
  if (percent == g->LOOP_TRAP_PERCENT) {
    if (g->LOOP_TRAP_COUNT > 10) {
      raiseLoopTrap(lv, Request::kStartAt);
      return;
    }
    ++g->LOOP_TRAP_COUNT;
  } else {
    g->LOOP_TRAP_COUNT = 1;
    g->LOOP_TRAP_PERCENT = percent;
  }
  post(lv, lv.r().LVEW_EVNT_STRT);
}

void requestStartAtItem(const ListView& lv, std::int32_t item) {
  const std::int32_t kept = load32(lv.area.startAtPercent());
  // A waiting jump to the very start or end, as Home and End make, must not be overwritten by a
  // position worked out from a cache hint.
  if (waitingEvent(lv, lv.r().LVEW_EVNT_STRT) && (kept == 0 || kept == kFullPercent)) return;
  const std::int32_t count = std::max(lv.r().ITEM_COUNT, 1);
  // Item 501 of 2000 gives 500 * 100000000 / 2000 = 25000000, which is 25 %. The product passes
  // the 32-bit range, so it is formed in 64 bits, and the count of at least 1 avoids a division by
  // zero.
  store32(lv.area.startAtPercent(), static_cast<std::int32_t>(std::min<std::int64_t>(
                                        std::int64_t{item - 1} * kFullPercent / count, kFullPercent)));
  postStartAt(lv);
}

// Chooses the cheapest request that brings the wanted items in: GET-PRIOR or GET-NEXT if they
// touch or nearly touch the cached range, START-AT if they lie further off, none if they are all
// cached.
void requestItems(const ListView& lv, std::int32_t from, std::int32_t to) {
  const ListviewRuntimeRecord& r = lv.r();
  const std::int32_t cf = r.RANGE_FROM, ct = r.RANGE_TO, g = lv.gap();
  if (r.HIGH_PERCENT == 0) {
    requestStartAtItem(lv, from);
  } else if (from < cf && to >= cf) {
    postGetPrior(lv);
  } else if (to > ct) {
    // With items 101 to 200 cached and a gap of 20, a wish for 210 to 230 counts as adjoining,
    // because 210 - 20 is not above 200, and leads to GET-NEXT. A wish for 300 to 320 leads to
    // START-AT.
    if (from > ct && (from - g <= ct || lv.accumulates())) from = ct;
    if (from < cf || from > ct)
      requestStartAtItem(lv, from);
    else if (lv.cellsInUse() > 0)
      postGetNext(lv, rowKey(lv.cell(lv.cellsInUse())));
  } else {
    // The same tolerance below the range: with 101 to 200 cached, 85 to 95 reaches 115 and leads
    // to GET-PRIOR, while 40 to 60 reaches only 80 and leads to START-AT.
    if (to <= cf) to += g;
    if (to < cf && !lv.accumulates())
      requestStartAtItem(lv, from);
    else if (from < cf)
      postGetPrior(lv);
  }
}

}  // namespace qv::listview
