// Scroll bars of a window whose content can be larger than its client area: the ranges kept in the
// window cell, fitted to the visible and content sizes, and the scroll requests of the user.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/records/trace_line.h"
#include "runtime/records/window_cell.h"

namespace qv {

struct ScrollSizes {
  std::int32_t visibleWidth = 0;
  std::int32_t visibleHeight = 0;
  std::int32_t contentWidth = 0;
  std::int32_t contentHeight = 0;
  std::int32_t vscrollWidth = 0;   // SM_CXVSCROLL
  std::int32_t hscrollHeight = 0;  // SM_CYHSCROLL
};

// Shows or removes each bar as the content needs it; a position past a smaller range moves the
// content back by the difference. With `traced`, the sizes and removed bars are traced.
void fitScrollBars(ProgramTrace& trace, HWND window, WindowCell& cell, const ScrollSizes& sizes, bool traced);

// A WM_VSCROLL (vertical) or WM_HSCROLL request: the new position, and the content moved by it.
void scrollRequest(ProgramTrace& trace, HWND window, WindowCell& cell, bool vertical, WPARAM wparam);

}  // namespace qv
