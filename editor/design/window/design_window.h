// QV_11P, the window procedure of every design window: one open panel shown for editing as an MDI
// child, a dialog or a property-sheet page, with its controls as real windows, drawn tools, the
// keys, scrolling, the frame's bars and menus, and its events handed to the editing controller.
#pragma once

#include <windows.h>

namespace qv::design {

LRESULT CALLBACK QV_11P(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// A scroll request (SB_LINEUP ... SB_THUMBTRACK) at a position of a bar whose range is 0 to
// maximum: the new position, and what the contents move by.
struct ScrollStep {
  int position;
  int amount;
};
ScrollStep scrollStep(int code, int thumb, int position, int maximum);

// The events the design window reports through the runtime's slot.
namespace DesignEvent {
constexpr int kClose = 8203, kCopy = 8214, kPaste = 8215, kDelete = 8217, kDrawn = 8220, kBand = 8221,
              kBandAdd = 8222, kProperties = 8239, kInactivated = 8901, kActivated = 8900;
}

// The drawing tools besides the control types.
constexpr int kRubberBand = 1000, kRubberBandAdd = 1001;
constexpr int kPreviewId = 999999999;

}  // namespace qv::design
