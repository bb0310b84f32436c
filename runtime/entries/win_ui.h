// Typed calls of the user-interface entries: windows, messages, input, dialogs, menus, classes and
// common controls. Each calls its QX_ entry, so the trace and the kept error are the entry's own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/ui.h"

namespace qv::win {

inline bool adjustWindowRectEx(const DebugBlock& b, void* rect, Item style, Item menu, Item exStyle) {
  return result<&QX_ADJUSTWINDOWRECTEX>(b, rect, style, menu, exStyle) != 0;
}

inline bool appendMenu(const DebugBlock& b, Item menu, Item flags, Item id, const char* text) {
  return result<&QX_APPENDMENU>(b, menu, flags, id, text) != 0;
}

inline LRESULT callWindowProc(const DebugBlock& b, Item previousProcedure, Item hwnd, Item message,
                              Item wparam, Item lparam) {
  return result<&QX_CALLWINDOWPROC>(b, previousProcedure, hwnd, message, wparam, lparam);
}

inline bool checkDlgButton(const DebugBlock& b, Item dialog, Item button, Item state) {
  return result<&QX_CHECKDLGBUTTON>(b, dialog, button, state) != 0;
}

inline bool checkRadioButton(const DebugBlock& b, Item dialog, Item first, Item last, Item checked) {
  return result<&QX_CHECKRADIOBUTTON>(b, dialog, first, last, checked) != 0;
}

inline bool clientToScreen(const DebugBlock& b, Item hwnd, void* point) {
  return result<&QX_CLIENTTOSCREEN>(b, hwnd, point) != 0;
}

inline HWND createDialogIndirectParam(const DebugBlock& b, Item instance, const void* dialogTemplate,
                                      Item parent, Item dialogProcedure, std::int32_t* initParam) {
  return win::handle<HWND>(
      result<&QX_CREATEDIALOGINDIRECTPARAM>(b, instance, dialogTemplate, parent, dialogProcedure, initParam));
}

inline HWND createMdiWindow(const DebugBlock& b, const char* className, const char* windowName, Item style,
                            Item x, Item y, Item width, Item height, Item client, Item instance,
                            void* creationData) {
  return win::handle<HWND>(result<&QX_CREATEMDIWINDOW>(b, className, windowName, style, x, y, width, height,
                                                       client, instance, creationData));
}

inline HMENU createMenu(const DebugBlock& b) {
  return win::handle<HMENU>(result<&QX_CREATEMENU>(b));
}

inline HMENU createPopupMenu(const DebugBlock& b) {
  return win::handle<HMENU>(result<&QX_CREATEPOPUPMENU>(b));
}

inline HWND createWindowEx(const DebugBlock& b, Item exStyle, const char* className, const char* windowName,
                           Item style, Item x, Item y, Item width, Item height, Item parent, Item menu,
                           Item instance, void* creationData) {
  return win::handle<HWND>(result<&QX_CREATEWINDOWEX>(b, exStyle, className, windowName, style, x, y, width,
                                                      height, parent, menu, instance, creationData));
}

inline LRESULT defDlgProc(const DebugBlock& b, Item hwnd, Item message, Item wparam, Item lparam) {
  return result<&QX_DEFDLGPROC>(b, hwnd, message, wparam, lparam);
}

inline LRESULT defFrameProc(const DebugBlock& b, Item frame, Item client, Item message, Item wparam,
                            Item lparam) {
  return result<&QX_DEFFRAMEPROC>(b, frame, client, message, wparam, lparam);
}

inline LRESULT defMdiChildProc(const DebugBlock& b, Item hwnd, Item message, Item wparam, Item lparam) {
  return result<&QX_DEFMDICHILDPROC>(b, hwnd, message, wparam, lparam);
}

inline LRESULT defWindowProc(const DebugBlock& b, Item hwnd, Item message, Item wparam, Item lparam) {
  return result<&QX_DEFWINDOWPROC>(b, hwnd, message, wparam, lparam);
}

inline bool destroyMenu(const DebugBlock& b, Item menu) {
  return result<&QX_DESTROYMENU>(b, menu) != 0;
}

inline bool destroyWindow(const DebugBlock& b, Item hwnd) {
  return result<&QX_DESTROYWINDOW>(b, hwnd) != 0;
}

inline LRESULT dispatchMessage(const DebugBlock& b, const void* message) {
  return result<&QX_DISPATCHMESSAGE>(b, message);
}

inline bool drawMenuBar(const DebugBlock& b, Item hwnd) {
  return result<&QX_DRAWMENUBAR>(b, hwnd) != 0;
}

inline bool enableWindow(const DebugBlock& b, Item hwnd, Item enable) {
  return result<&QX_ENABLEWINDOW>(b, hwnd, enable) != 0;
}

inline bool enumWindows(const DebugBlock& b, Item enumProcedure, std::int32_t* argument) {
  return result<&QX_ENUMWINDOWS>(b, enumProcedure, argument) != 0;
}

inline HWND findWindow(const DebugBlock& b, const char* className, const char* windowName) {
  return win::handle<HWND>(result<&QX_FINDWINDOW>(b, className, windowName));
}

inline bool getCaretPos(const DebugBlock& b, void* point) {
  return result<&QX_GETCARETPOS>(b, point) != 0;
}

inline std::int32_t getClassName(const DebugBlock& b, Item hwnd, char* name, Item size) {
  return result<&QX_GETCLASSNAME>(b, hwnd, name, size);
}

inline bool getClientRect(const DebugBlock& b, Item hwnd, void* rect) {
  return result<&QX_GETCLIENTRECT>(b, hwnd, rect) != 0;
}

inline HWND getDesktopWindow(const DebugBlock& b) {
  return win::handle<HWND>(result<&QX_GETDESKTOPWINDOW>(b));
}

inline std::int32_t getDlgCtrlId(const DebugBlock& b, Item hwnd) {
  return result<&QX_GETDLGCTRLID>(b, hwnd);
}

inline HWND getDlgItem(const DebugBlock& b, Item dialog, Item id) {
  return win::handle<HWND>(result<&QX_GETDLGITEM>(b, dialog, id));
}

inline std::int32_t getDlgItemText(const DebugBlock& b, Item dialog, Item id, char* text, Item size) {
  return result<&QX_GETDLGITEMTEXT>(b, dialog, id, text, size);
}

inline HWND getFocus(const DebugBlock& b) {
  return win::handle<HWND>(result<&QX_GETFOCUS>(b));
}

inline HWND getForegroundWindow(const DebugBlock& b) {
  return win::handle<HWND>(result<&QX_GETFOREGROUNDWINDOW>(b));
}

inline std::int32_t getKeyState(const DebugBlock& b, Item key) {
  return result<&QX_GETKEYSTATE>(b, key);
}

inline std::int32_t getMessage(const DebugBlock& b, void* message, Item hwnd, Item first, Item last) {
  return result<&QX_GETMESSAGE>(b, message, hwnd, first, last);
}

inline HWND getNextDlgTabItem(const DebugBlock& b, Item dialog, Item control, Item previous) {
  return win::handle<HWND>(result<&QX_GETNEXTDLGTABITEM>(b, dialog, control, previous));
}

inline HWND getParent(const DebugBlock& b, Item hwnd) {
  return win::handle<HWND>(result<&QX_GETPARENT>(b, hwnd));
}

inline HWND getWindow(const DebugBlock& b, Item hwnd, Item relation) {
  return win::handle<HWND>(result<&QX_GETWINDOW>(b, hwnd, relation));
}

inline std::int32_t getWindowLong(const DebugBlock& b, Item hwnd, Item index) {
  return result<&QX_GETWINDOWLONG>(b, hwnd, index);
}

inline bool getWindowPlacement(const DebugBlock& b, Item hwnd, void* placement) {
  return result<&QX_GETWINDOWPLACEMENT>(b, hwnd, placement) != 0;
}

inline bool getWindowRect(const DebugBlock& b, Item hwnd, void* rect) {
  return result<&QX_GETWINDOWRECT>(b, hwnd, rect) != 0;
}

inline std::int32_t getWindowThreadProcessId(const DebugBlock& b, Item hwnd, std::int32_t* processId) {
  return result<&QX_GETWINDOWTHREADPROCESSID>(b, hwnd, processId);
}

inline void initCommonControls(const DebugBlock& b) {
  perform<&QX_INITCOMMONCONTROLS>(b);
}

inline bool initCommonControlsEx(const DebugBlock& b, const void* controls) {
  return result<&QX_INITCOMMONCONTROLSEX>(b, controls) != 0;
}

inline bool invalidateRect(const DebugBlock& b, Item hwnd, const void* rect, Item erase) {
  return result<&QX_INVALIDATERECT>(b, hwnd, rect, erase) != 0;
}

inline bool isChild(const DebugBlock& b, Item parent, Item hwnd) {
  return result<&QX_ISCHILD>(b, parent, hwnd) != 0;
}

inline bool isDialogMessage(const DebugBlock& b, Item dialog, void* message) {
  return result<&QX_ISDIALOGMESSAGE>(b, dialog, message) != 0;
}

inline bool isMenu(const DebugBlock& b, Item menu) {
  return result<&QX_ISMENU>(b, menu) != 0;
}

inline bool isWindow(const DebugBlock& b, Item hwnd) {
  return result<&QX_ISWINDOW>(b, hwnd) != 0;
}

inline bool isWindowEnabled(const DebugBlock& b, Item hwnd) {
  return result<&QX_ISWINDOWENABLED>(b, hwnd) != 0;
}

inline bool isWindowVisible(const DebugBlock& b, Item hwnd) {
  return result<&QX_ISWINDOWVISIBLE>(b, hwnd) != 0;
}

inline void keybdEvent(const DebugBlock& b, std::uint8_t key, std::uint8_t scan, Item flags, Item extraInfo) {
  perform<&QX_KEYBDEVENT>(b, key, scan, flags, extraInfo);
}

inline bool killTimer(const DebugBlock& b, Item hwnd, Item timer) {
  return result<&QX_KILLTIMER>(b, hwnd, timer) != 0;
}

inline bool mapDialogRect(const DebugBlock& b, Item dialog, void* rect) {
  return result<&QX_MAPDIALOGRECT>(b, dialog, rect) != 0;
}

inline bool messageBeep(const DebugBlock& b, Item type) {
  return result<&QX_MESSAGEBEEP>(b, type) != 0;
}

inline std::int32_t messageBox(const DebugBlock& b, Item owner, const char* text, const char* caption,
                               Item type) {
  return result<&QX_MESSAGEBOX>(b, owner, text, caption, type);
}

inline bool moveWindow(const DebugBlock& b, Item hwnd, Item x, Item y, Item width, Item height,
                       Item repaint) {
  return result<&QX_MOVEWINDOW>(b, hwnd, x, y, width, height, repaint) != 0;
}

inline bool peekMessage(const DebugBlock& b, void* message, Item hwnd, Item first, Item last, Item remove) {
  return result<&QX_PEEKMESSAGE>(b, message, hwnd, first, last, remove) != 0;
}

inline bool postMessage(const DebugBlock& b, Item hwnd, Item message, Item wparam, Item lparam) {
  return result<&QX_POSTMESSAGE>(b, hwnd, message, wparam, lparam) != 0;
}

inline void postQuitMessage(const DebugBlock& b, Item exitCode) {
  perform<&QX_POSTQUITMESSAGE>(b, exitCode);
}

inline std::int32_t propertySheet(const DebugBlock& b, const void* header) {
  return result<&QX_PROPERTYSHEET>(b, header);
}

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

inline std::int32_t sendMessage(const DebugBlock& b, Item hwnd, Item message, Item wparam, void* lparam) {
  return result<&QX_SENDMESSAGE>(b, hwnd, message, wparam, lparam);
}

inline std::int32_t sendMessageByContent(const DebugBlock& b, Item hwnd, Item message, Item wparam,
                                         Item lparam) {
  return result<&QX_SENDMESSAGEBYCONTENT>(b, hwnd, message, wparam, lparam);
}

inline HWND setActiveWindow(const DebugBlock& b, Item hwnd) {
  return win::handle<HWND>(result<&QX_SETACTIVEWINDOW>(b, hwnd));
}

inline HWND setCapture(const DebugBlock& b, Item hwnd) {
  return win::handle<HWND>(result<&QX_SETCAPTURE>(b, hwnd));
}

inline HCURSOR setCursor(const DebugBlock& b, Item cursor) {
  return win::handle<HCURSOR>(result<&QX_SETCURSOR>(b, cursor));
}

inline bool setDlgItemText(const DebugBlock& b, Item dialog, Item id, const char* text) {
  return result<&QX_SETDLGITEMTEXT>(b, dialog, id, text) != 0;
}

inline HWND setFocus(const DebugBlock& b, Item hwnd) {
  return win::handle<HWND>(result<&QX_SETFOCUS>(b, hwnd));
}

inline bool setForegroundWindow(const DebugBlock& b, Item hwnd) {
  return result<&QX_SETFOREGROUNDWINDOW>(b, hwnd) != 0;
}

inline bool setMenu(const DebugBlock& b, Item hwnd, Item menu) {
  return result<&QX_SETMENU>(b, hwnd, menu) != 0;
}

inline HWND setParent(const DebugBlock& b, Item child, Item newParent) {
  return win::handle<HWND>(result<&QX_SETPARENT>(b, child, newParent));
}

inline std::int32_t setScrollPos(const DebugBlock& b, Item hwnd, Item bar, Item position, Item redraw) {
  return result<&QX_SETSCROLLPOS>(b, hwnd, bar, position, redraw);
}

inline bool setScrollRange(const DebugBlock& b, Item hwnd, Item bar, Item minimum, Item maximum,
                           Item redraw) {
  return result<&QX_SETSCROLLRANGE>(b, hwnd, bar, minimum, maximum, redraw) != 0;
}

inline std::int32_t setTimer(const DebugBlock& b, Item hwnd, Item timer, Item interval,
                             void* timerProcedure) {
  return result<&QX_SETTIMER>(b, hwnd, timer, interval, timerProcedure);
}

inline std::int32_t setWindowLong(const DebugBlock& b, Item hwnd, Item index, Item value) {
  return result<&QX_SETWINDOWLONG>(b, hwnd, index, value);
}

inline bool setWindowPlacement(const DebugBlock& b, Item hwnd, const void* placement) {
  return result<&QX_SETWINDOWPLACEMENT>(b, hwnd, placement) != 0;
}

inline bool setWindowPos(const DebugBlock& b, Item hwnd, Item insertAfter, Item x, Item y, Item width,
                         Item height, Item flags) {
  return result<&QX_SETWINDOWPOS>(b, hwnd, insertAfter, x, y, width, height, flags) != 0;
}

inline bool setWindowText(const DebugBlock& b, Item hwnd, const char* title) {
  return result<&QX_SETWINDOWTEXT>(b, hwnd, title) != 0;
}

inline bool showWindow(const DebugBlock& b, Item hwnd, Item command) {
  return result<&QX_SHOWWINDOW>(b, hwnd, command) != 0;
}

inline std::int32_t trackPopupMenuEx(const DebugBlock& b, Item menu, Item flags, Item x, Item y, Item owner,
                                     void* parameters) {
  return result<&QX_TRACKPOPUPMENUEX>(b, menu, flags, x, y, owner, parameters);
}

inline bool translateMdiSysAccel(const DebugBlock& b, Item client, const void* message) {
  return result<&QX_TRANSLATEMDISYSACCEL>(b, client, message) != 0;
}

inline bool translateMessage(const DebugBlock& b, const void* message) {
  return result<&QX_TRANSLATEMESSAGE>(b, message) != 0;
}

inline bool unregisterClass(const DebugBlock& b, const char* className, Item instance) {
  return result<&QX_UNREGISTERCLASS>(b, className, instance) != 0;
}

inline bool updateWindow(const DebugBlock& b, Item hwnd) {
  return result<&QX_UPDATEWINDOW>(b, hwnd) != 0;
}

inline bool winHelp(const DebugBlock& b, Item hwnd, const char* helpFile, Item command, const char* data) {
  return result<&QX_WINHELP>(b, hwnd, helpFile, command, data) != 0;
}

}  // namespace qv::win
