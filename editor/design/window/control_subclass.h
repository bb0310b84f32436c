// QV_11S, the procedure put on every control of a design surface: it marks controls (alone, with
// their bind group, with Ctrl), moves the marked ones and sizes one with the mouse, frames them,
// shows a control's description in the status bar and offers its context menu.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "editor/design/window/design_context.h"

namespace qv::design {

LRESULT CALLBACK QV_11S(HWND control, UINT message, WPARAM wparam, LPARAM lparam);

// The events of the control's context menu and of the tab-order pick.
namespace SurfaceEvent {
constexpr int kCopy = 8231, kContextMenu = 8232, kDelete = 8233, kBind = 8234, kUnbind = 8235, kLock = 8236,
              kUnlock = 8237, kProperties = 8239, kFont = 8240, kHelp = 8241, kTips = 8242, kShowGroup = 8243,
              kBindContents = 8244, kBackground = 8245, kForeground = 8246, kFontEffects = 8247,
              kWindowsFont = 8249, kWindowsForeground = 8250, kWindowsBackground = 8251, kSendBack = 8253,
              kSendWayBack = 8254, kBringForward = 8255, kBringFrontmost = 8256, kArray = 8257, kUndoMove = 8258,
              kUndoResize = 8259, kTabPick = 9999;
// A drag moved a group box: the controller binds what the marked boxes frame now ("Groupboxs
// Auto-bind"), as after placing one.
constexpr int kBoxMoved = 8238;
}

// The hit zone of a point of a control's client area: '1' to '8' the edges and corners, 'M' the
// move area; a type without an edge or corner has its zone skipped to the next row.
char hitZone(int type, RECT client, POINT at);

// The smallest size a control of a type may be sized to with the mouse, in dialog units, from the
// dialog font's average character width and its height with the external leading.
struct MinimumSize {
  std::int32_t width, height;
};
MinimumSize mouseMinimum(int type, std::int32_t averageWidth, std::int32_t height);

// The nine status-bar texts of a control (part 5 stays untouched and is left empty here).
struct StatusTexts {
  std::string part[9];
};
StatusTexts statusTexts(const DesignContext& c, int n);
// Every part but the snap state emptied, once the mouse is over no control.
void clearStatus(const DesignContext& c);

}  // namespace qv::design
