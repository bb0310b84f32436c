// The definition of a window: the panel-2 image unpacked and upgraded into a block of the cell's
// own, the window's copies of panel-4 and of the attribute table, and the panel's texts.
#pragma once

#include <string>

#include "runtime/display/display_state.h"

namespace qv {

// Loads the current call's panel-2 area for the cell and stores the areas' addresses in it; ends
// the program when the image cannot be unpacked or needs a newer runtime.
void loadDefinition(DisplayState& s, int cellNumber);

// The window's copies of panel-4 and of the attribute table take the application's values again.
void refreshCopies(DisplayState& s, int cellNumber);

// Frees the cell's own panel-2 block, if it has one.
void freeDefinitionBlock(DisplayState& s, WindowCell& c);

// At the main window's close: every panel-2 block still held is freed.
void freeAllDefinitionBlocks(DisplayState& s);

// The panel's title in the current language, from the image in use and the call's panel-1.
std::string windowTitle(DisplayState& s);

// The format level of an image: the absolute value of its first word.
int formatLevel(const std::uint8_t* image);

}  // namespace qv
