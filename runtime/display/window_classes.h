// The window classes of the runtime: one per window procedure, named after it, registered when the
// first window that needs it is created and unregistered at shut-down.
#pragma once

#include "runtime/display/display_state.h"

namespace qv {

namespace ClassSlot {
constexpr int kMdiFrame = 1;         // QV_01P
constexpr int kMainWindow = 2;       // QV_02P
constexpr int kScrollingClient = 3;  // QV_03P
constexpr int kImageHost = 4;        // QV_04P
constexpr int kDesignWindow = 11;    // QV_11P, registered by the panel editor itself
constexpr int kPanelWindow = 20;     // QV_20P
}  // namespace ClassSlot

// The class name of a slot ("QV_02P"); empty for a slot without a class.
const char* className(int slot);

// Registers the class of the slot; ends the program when the class has no procedure or Windows
// refuses it.
void registerClass(DisplayState& s, int slot);

// Unregisters every registered class, the last slot first.
void unregisterClasses(DisplayState& s);

}  // namespace qv
