// The time-out of a panel: event 8902 after a period without input, after each display or after
// the first display; and the network client's keep-alive while it waits in a display call. Both
// are thread timers without a window, taken by the message loop before dispatch.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/display/display_state.h"

namespace qv {

// The panel's time-out block, when its definition has one that lies inside panel-1.
struct PanelTimeout {
  char type = '\0';  // X'00' none, '1' inactivity, '2' from each display, '3' from the first display
  std::int32_t seconds = 0;
};
std::optional<PanelTimeout> panelTimeout(DisplayState& s);

namespace TimeoutType {
constexpr char kInactivity = '1';
constexpr char kEachDisplay = '2';
constexpr char kFirstDisplay = '3';
}  // namespace TimeoutType

// The panel has a time-out of one of the given types with a period above zero.
bool timeoutArmed(DisplayState& s, char type, char otherType = '\0');

// SetTimer without a window for the panel's period; `step` names the caller in the trace.
void startTimeout(DisplayState& s, int step);
// Kills the running time-out unless the panel's rule keeps it (a first-display time-out survives
// calls that return no event); a panel without time-out fields leaves it running.
void stopTimeout(DisplayState& s);
void restartTimeout(DisplayState& s, int step);

// The keep-alive runs only while a display call of the network client waits: it is started anew
// before that call's loop and stopped on every return.
void restartKeepAlive(DisplayState& s);
void stopKeepAlive(DisplayState& s);
// One tick: a "KA" record on the client's link, when the runtime runs inside the network client.
void keepAliveTick(DisplayState& s);

}  // namespace qv
