// What happens to an event a window reported through PENDING-EVENT: it is classified into the
// EVENT-ID of the current call, passed over, or turned into a switch of working sets.
#pragma once

#include "runtime/display/display_state.h"

namespace qv {

// The first step of routing any message: no event yet, and the current panel as the activated one.
void clearEventFields(DisplayState& s);

// Routes an event taken from the slot (a WM_USER_RETURN_EVENT) for the current call.
void routeEvent(DisplayState& s, const PendingEvent& e);

// The user moved the activation from the current call's window to the window of another set
// while the call was under way (chose it in "&Window" or clicked it): the slot holds the
// inactivation of the call's window, and the MDI client's active child is the window of the panel
// that took the activation.
bool activationMovedAway(DisplayState& s);

// Takes the slot when it holds something the current call may take now: a close request for a
// cell is carried out, an event is routed. False when nothing was taken; a change of window by
// the user is left for the next call that waits.
bool takePendingEvent(DisplayState& s, bool waiting);

}  // namespace qv
