// The edited panel's controls as real windows on the design surface: the window class, styles,
// text, font and colours of each type, a list view's columns, the refreshes the controller asks
// for, the colour messages, nudging and resizing of the marked controls and the surface's extent.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "editor/design/window/design_context.h"

namespace qv::design {

// The control's window on the surface, and the window moved to the control's place and size.
HWND windowOf(const model::ControlRecord& r);
void placeWindow(DesignContext& c, const model::ControlRecord& r, bool repaint);

// The control window's own procedure, kept in its record when the subclass was put on it.
WNDPROC ownProcedureOf(const model::ControlRecord& r);

// The surface window of each type, with the style it carries: what shapes its look, never the
// control's behaviour, and a notify style so that clicks reach the subclass. No class for the
// types without a surface window.
struct SurfaceWindow {
  const char* className;
  std::int32_t style;
};
SurfaceWindow surfaceWindowOf(int type, std::int32_t controlStyle);

std::string displayText(const DesignContext& c, int n);

// Creates the windows of the controls from DS-FIRST-NEW-CONTROL on (0x632 and the set-up).
void createControls(DesignContext& c);
void refreshControl(DesignContext& c, int n);  // 0x630
void refreshTexts(DesignContext& c);           // 0x617 (the status bar is the caller's)
void recomputeExtent(DesignContext& c);
void repaintControl(const DesignContext& c, int n);
void unmarkAll(DesignContext& c);
// Nudge or resize the marked controls by one dialog unit.
void nudgeMarked(DesignContext& c, int dx, int dy);
void resizeMarked(DesignContext& c, int dx, int dy);
// The design keys of a surface: Tab marks the control after the first marked one, Enter names the
// first marked one for its properties, the arrows nudge (with Shift: size) the marked controls,
// Ctrl+C and Ctrl+V copy and paste. The event to report (0 none), -1 for a key of no design use.
namespace DesignKeyEvent {
constexpr int kCopy = 8214, kPaste = 8215, kProperties = 8239;
}
int designKey(DesignContext& c, int key);
// The colour messages; false when default processing answers.
bool controlColors(DesignContext& c, UINT message, HDC dc, HWND control, LRESULT& brush);
// The in-place edit of a label (0x643); null for a type without one.
HWND startLabelEdit(DesignContext& c, int n);
// The in-place edit of a list view's column title (1-based), when its header was clicked.
HWND startColumnEdit(DesignContext& c, int n, int column);

// A font entry rescaled from the base units it was saved with to the display's.
void rescaleFont(model::FontEntry& font, BaseUnitsPx saved, BaseUnitsPx display);

}  // namespace qv::design
