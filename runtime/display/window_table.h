// The open-window table: finding the window of the current call, checking the panel-2 area that
// came with it, reserving a cell for a new window and keeping the highest cell in use.
#pragma once

#include <cstdint>

#include "runtime/display/display_state.h"

namespace qv {

// The highest cell that holds a window (neither free nor closed); 0 when there is none.
void computeHighestCell(DisplayState& s);

// Closed cells of earlier calls become free: all their bytes are cleared.
void freeClosedCells(DisplayState& s);

// Finds the panel's window by name, working set and window handle; sets the found flag, the
// active panel record and the image in use, and ends the program on an invalid panel-2 area or
// a second main panel.
void findWindow(DisplayState& s);

// Whether a panel-2 area can be used: a known panel type, sensible lengths, a header that is not
// blank, and every byte the runtime will read readable.
bool imageUsable(DisplayState& s, const std::uint8_t* image);

// The first free cell, cleared and marked reserved; 0 when all 200 cells are taken.
int reserveCell(DisplayState& s);

// The first cell from 1 to the highest in use whose window is the given one; 0 when none.
int cellOfWindow(DisplayState& s, std::int32_t window);

}  // namespace qv
