// Typed calls of the user-interface entries: windows, messages, input, dialogs, menus, classes and
// common controls. Each calls its QX_ entry, so the trace and the kept error are the entry's own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/ui.h"

namespace qv::win {

// Puts typed signatures over the user-interface entries and turns their results into bool, a
// handle, a number or an LRESULT, without keeping any state. The bool is just "not 0": for many
// calls it means success, but for enableWindow and showWindow it tells the window's earlier state.
// Handles, coordinates and flags are all Items, so the compiler does not catch arguments given in
// the wrong order. Points and rectangles go as untyped addresses, and the caller must supply the
// right structure.
inline bool appendMenu(const DebugBlock& b, Item menu, Item flags, Item id, const char* text) {
  return result<&QX_APPENDMENU>(b, menu, flags, id, text) != 0;
}

// Passes a message on to the procedure a subclassed window had before. Calling that procedure
// directly can fail, as Windows may have given out a special handle in place of its address.
inline LRESULT callWindowProc(const DebugBlock& b, Item previousProcedure, Item hwnd, Item message,
                              Item wparam, Item lparam) {
  return result<&QX_CALLWINDOWPROC>(b, previousProcedure, hwnd, message, wparam, lparam);
}

inline bool clientToScreen(const DebugBlock& b, Item hwnd, void* point) {
  return result<&QX_CLIENTTOSCREEN>(b, hwnd, point) != 0;
}

inline HMENU createMenu(const DebugBlock& b) {
  return win::handle<HMENU>(result<&QX_CREATEMENU>(b));
}

inline HMENU createPopupMenu(const DebugBlock& b) {
  return win::handle<HMENU>(result<&QX_CREATEPOPUPMENU>(b));
}

// For a child window the menu argument is the control's identifier, not a menu handle.
inline HWND createWindowEx(const DebugBlock& b, Item exStyle, const char* className, const char* windowName,
                           Item style, Item x, Item y, Item width, Item height, Item parent, Item menu,
                           Item instance, void* creationData) {
  return win::handle<HWND>(result<&QX_CREATEWINDOWEX>(b, exStyle, className, windowName, style, x, y, width,
                                                      height, parent, menu, instance, creationData));
}

inline LRESULT defDlgProc(const DebugBlock& b, Item hwnd, Item message, Item wparam, Item lparam) {
  return result<&QX_DEFDLGPROC>(b, hwnd, message, wparam, lparam);
}

// An MDI child's procedure ends here instead of in the plain default, also for messages it has
// handled itself such as WM_SIZE, WM_MOVE and WM_SETFOCUS, because the MDI client relies on them.
inline LRESULT defMdiChildProc(const DebugBlock& b, Item hwnd, Item message, Item wparam, Item lparam) {
  return result<&QX_DEFMDICHILDPROC>(b, hwnd, message, wparam, lparam);
}

// Submenus are destroyed along with the menu. A menu attached to a window goes with that window
// and needs no call here.
inline bool destroyMenu(const DebugBlock& b, Item menu) {
  return result<&QX_DESTROYMENU>(b, menu) != 0;
}

inline bool destroyWindow(const DebugBlock& b, Item hwnd) {
  return result<&QX_DESTROYWINDOW>(b, hwnd) != 0;
}

// Needed after a change to the menu bar of a window that already exists, or the old bar stays on
// the screen.
inline bool drawMenuBar(const DebugBlock& b, Item hwnd) {
  return result<&QX_DRAWMENUBAR>(b, hwnd) != 0;
}

// True means the window was disabled before the call; false is no sign of failure.
inline bool enableWindow(const DebugBlock& b, Item hwnd, Item enable) {
  return result<&QX_ENABLEWINDOW>(b, hwnd, enable) != 0;
}

// Bit 15 tells that the key is down now, so test that bit and not the whole number.
inline std::int32_t getAsyncKeyState(const DebugBlock& b, Item key) {
  return result<&QX_GETASYNCKEYSTATE>(b, key);
}

inline bool getClientRect(const DebugBlock& b, Item hwnd, void* rect) {
  return result<&QX_GETCLIENTRECT>(b, hwnd, rect) != 0;
}

// Text that does not fit is cut: with size 10 at most 9 characters and the closing null arrive.
inline std::int32_t getDlgItemText(const DebugBlock& b, Item dialog, Item id, char* text, Item size) {
  return result<&QX_GETDLGITEMTEXT>(b, dialog, id, text, size);
}

inline bool getCursorPos(const DebugBlock& b, void* point) {
  return result<&QX_GETCURSORPOS>(b, point) != 0;
}

// For a top-level window with an owner, Windows returns the owner, not a parent.
inline HWND getParent(const DebugBlock& b, Item hwnd) {
  return win::handle<HWND>(result<&QX_GETPARENT>(b, hwnd));
}

// 0 is both a possible stored value and the failure mark.
inline std::int32_t getWindowLong(const DebugBlock& b, Item hwnd, Item index) {
  return result<&QX_GETWINDOWLONG>(b, hwnd, index);
}

// The structure's length field must be set before the call, or Windows refuses it.
inline bool getWindowPlacement(const DebugBlock& b, Item hwnd, void* placement) {
  return result<&QX_GETWINDOWPLACEMENT>(b, hwnd, placement) != 0;
}

inline bool getWindowRect(const DebugBlock& b, Item hwnd, void* rect) {
  return result<&QX_GETWINDOWRECT>(b, hwnd, rect) != 0;
}

// Only marks the area for painting; updateWindow makes the paint happen at once.
inline bool invalidateRect(const DebugBlock& b, Item hwnd, const void* rect, Item erase) {
  return result<&QX_INVALIDATERECT>(b, hwnd, rect, erase) != 0;
}

inline bool isChild(const DebugBlock& b, Item parent, Item hwnd) {
  return result<&QX_ISCHILD>(b, parent, hwnd) != 0;
}

inline bool isMenu(const DebugBlock& b, Item menu) {
  return result<&QX_ISMENU>(b, menu) != 0;
}

inline bool isWindow(const DebugBlock& b, Item hwnd) {
  return result<&QX_ISWINDOW>(b, hwnd) != 0;
}

// Replaces the dialog units in the rectangle with pixels, so a second call on the same rectangle
// would scale it twice.
inline bool mapDialogRect(const DebugBlock& b, Item dialog, void* rect) {
  return result<&QX_MAPDIALOGRECT>(b, dialog, rect) != 0;
}

inline bool messageBeep(const DebugBlock& b, Item type) {
  return result<&QX_MESSAGEBEEP>(b, type) != 0;
}

// Returns the button chosen, such as IDOK or IDYES, and 0 when no box could be shown.
inline std::int32_t messageBox(const DebugBlock& b, Item owner, const char* text, const char* caption,
                               Item type) {
  return result<&QX_MESSAGEBOX>(b, owner, text, caption, type);
}

// Takes a width and a height, not a right and a bottom edge: a rectangle from 10 to 110 needs
// width 100.
inline bool moveWindow(const DebugBlock& b, Item hwnd, Item x, Item y, Item width, Item height,
                       Item repaint) {
  return result<&QX_MOVEWINDOW>(b, hwnd, x, y, width, height, repaint) != 0;
}

// True means the message was queued, not that it was handled. Addresses in it must still be valid
// when the message is taken out later.
inline bool postMessage(const DebugBlock& b, Item hwnd, Item message, Item wparam, Item lparam) {
  return result<&QX_POSTMESSAGE>(b, hwnd, message, wparam, lparam) != 0;
}

// The class atom, or 0 on failure; auto keeps the entry's type.
inline auto registerClassEx(const DebugBlock& b, const void* windowClass) {
  return result<&QX_REGISTERCLASSEX>(b, windowClass);
}

inline bool releaseCapture(const DebugBlock& b) {
  return result<&QX_RELEASECAPTURE>(b) != 0;
}

inline bool screenToClient(const DebugBlock& b, Item hwnd, void* point) {
  return result<&QX_SCREENTOCLIENT>(b, hwnd, point) != 0;
}

inline bool scrollWindow(const DebugBlock& b, Item hwnd, Item dx, Item dy, const void* rect,
                         const void* clipRect) {
  return result<&QX_SCROLLWINDOW>(b, hwnd, dx, dy, rect, clipRect) != 0;
}

// The last parameter goes as an address, for messages that read or fill a structure or text.
// sendMessageByContent is the form for a plain number there. Either returns once the window has
// handled the message.
inline std::int32_t sendMessage(const DebugBlock& b, Item hwnd, Item message, Item wparam, void* lparam) {
  return result<&QX_SENDMESSAGE>(b, hwnd, message, wparam, lparam);
}

inline std::int32_t sendMessageByContent(const DebugBlock& b, Item hwnd, Item message, Item wparam,
                                         Item lparam) {
  return result<&QX_SENDMESSAGEBYCONTENT>(b, hwnd, message, wparam, lparam);
}

inline HWND setCapture(const DebugBlock& b, Item hwnd) {
  return win::handle<HWND>(result<&QX_SETCAPTURE>(b, hwnd));
}

inline HCURSOR setCursor(const DebugBlock& b, Item cursor) {
  return win::handle<HCURSOR>(result<&QX_SETCURSOR>(b, cursor));
}

inline bool setCursorPos(const DebugBlock& b, Item x, Item y) {
  return result<&QX_SETCURSORPOS>(b, x, y) != 0;
}

inline bool setDlgItemText(const DebugBlock& b, Item dialog, Item id, const char* text) {
  return result<&QX_SETDLGITEMTEXT>(b, dialog, id, text) != 0;
}

// Returns the window that had the focus before. Null can mean that no window had it, so it is not
// a sure sign of failure.
inline HWND setFocus(const DebugBlock& b, Item hwnd) {
  return win::handle<HWND>(result<&QX_SETFOCUS>(b, hwnd));
}

// The menu replaced is not destroyed; the caller must do that or keep its handle.
inline bool setMenu(const DebugBlock& b, Item hwnd, Item menu) {
  return result<&QX_SETMENU>(b, hwnd, menu) != 0;
}

inline std::int32_t setScrollPos(const DebugBlock& b, Item hwnd, Item bar, Item position, Item redraw) {
  return result<&QX_SETSCROLLPOS>(b, hwnd, bar, position, redraw);
}

inline bool setScrollRange(const DebugBlock& b, Item hwnd, Item bar, Item minimum, Item maximum,
                           Item redraw) {
  return result<&QX_SETSCROLLRANGE>(b, hwnd, bar, minimum, maximum, redraw) != 0;
}

// Returns the earlier value, so a 0 may be that value and not a failure.
inline std::int32_t setWindowLong(const DebugBlock& b, Item hwnd, Item index, Item value) {
  return result<&QX_SETWINDOWLONG>(b, hwnd, index, value);
}

inline bool setWindowPos(const DebugBlock& b, Item hwnd, Item insertAfter, Item x, Item y, Item width,
                         Item height, Item flags) {
  return result<&QX_SETWINDOWPOS>(b, hwnd, insertAfter, x, y, width, height, flags) != 0;
}

inline bool setWindowText(const DebugBlock& b, Item hwnd, const char* title) {
  return result<&QX_SETWINDOWTEXT>(b, hwnd, title) != 0;
}

// True means the window was visible before, not that the call worked.
inline bool showWindow(const DebugBlock& b, Item hwnd, Item command) {
  return result<&QX_SHOWWINDOW>(b, hwnd, command) != 0;
}

// With TPM_RETURNCMD in the flags the result is the chosen command's id, 0 for none, which is why
// it stays a number and not a bool.
inline std::int32_t trackPopupMenuEx(const DebugBlock& b, Item menu, Item flags, Item x, Item y, Item owner,
                                     void* parameters) {
  return result<&QX_TRACKPOPUPMENUEX>(b, menu, flags, x, y, owner, parameters);
}

inline bool updateWindow(const DebugBlock& b, Item hwnd) {
  return result<&QX_UPDATEWINDOW>(b, hwnd) != 0;
}

}  // namespace qv::win
