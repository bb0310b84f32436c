// The one writer of the PENDING-EVENT slot, where the waiting panel call finds the event of a
// window, a control or a sheet; its policies say what becomes of an event the slot cannot take.
// The runtime's windows write through it, and a program's own windows link qv_event_slot.
#pragma once

#include <cstdint>

#include "runtime/records/runtime_globals.h"
#include "runtime/records/trace_line.h"
#include "runtime/records/window_cell.h"

namespace qv {

enum class SlotPolicy {
  Overwrite,    // the frame windows: the event replaces what the slot held
  KeepPending,  // panels, sheets and controls: a waiting event stays, unless the new one is an answer
  PostToQueue,  // the MDI frame: its events go to its own queue, so that the loop takes them in turn;
                // only an inactivation goes into the slot, as under Overwrite
};

// How PostToQueue posts an event to the thread's own queue: true when it was posted.
using QueuePost = bool (*)(ProgramTrace& trace, std::int32_t window, std::int32_t message, std::int32_t wparam,
                           std::int32_t lparam);

struct SlotRules {
  SlotPolicy policy;
  // The control subclass: a context-menu choice also replaces a waiting event.
  bool menuReplacesPending = false;
  // The panel window: an inactivation of a window other than the runtime's active panel window
  // is suppressed too.
  bool activePanelOnly = false;
  QueuePost post = nullptr;  // PostToQueue's
};

// The rules of the panel window, of the property-sheet frame, of the control subclass and of the
// main window; the MDI frame's name its poster (runtime/panel/own_queue_post.h).
inline constexpr SlotRules kPanelSlot{SlotPolicy::KeepPending, false, true};
inline constexpr SlotRules kSheetSlot{SlotPolicy::KeepPending};
inline constexpr SlotRules kControlSlot{SlotPolicy::KeepPending, true};
inline constexpr SlotRules kFrameSlot{SlotPolicy::Overwrite};

struct SlotEvent {
  std::int16_t id;
  std::int16_t kind;
  std::int32_t window;           // the window the event names (a page reports through its sheet)
  std::int32_t source;           // the window it happened in, for the active-panel rule
  std::int32_t helpControl = 0;  // HELP-CONTROL-NUMBER: the control's number, 0 for the window
};

// Records the event's panel for help, then writes the slot by the rules, with one trace line for
// what became of the event. An inactivation right after the window's creation (WC-FRESH-FLAG 'C')
// is suppressed by every rule; the fresh flag is cleared by every attempt.
void writeEvent(ProgramTrace& trace, WindowCell& cell, RuntimeGlobalData& globals, const SlotRules& rules,
                const SlotEvent& event);

}  // namespace qv
