// Typed calls of the user-interface entries that QV32 does not export, apart from those of
// runtime/entries/win_ui.h: only QV32 and its white-box tests can link these entries.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/internal/inside_qv32.h"
#include "runtime/entries/win_ui.h"

namespace qv::win {

// Changes rect in place: it goes in as the wished client area and comes back as the window
// rectangle around it. Running it twice on one rectangle adds the borders twice. menu is a yes or
// no, not a menu handle.
inline bool adjustWindowRectEx(const DebugBlock& b, void* rect, Item style, Item menu, Item exStyle) {
  return internalResult<&QX_ADJUSTWINDOWRECTEX>(b, rect, style, menu, exStyle) != 0;
}

inline bool checkDlgButton(const DebugBlock& b, Item dialog, Item button, Item state) {
  return internalResult<&QX_CHECKDLGBUTTON>(b, dialog, button, state) != 0;
}

// Checks one button and clears the others from first to last, so the identifiers of a group have
// to be consecutive.
inline bool checkRadioButton(const DebugBlock& b, Item dialog, Item first, Item last, Item checked) {
  return internalResult<&QX_CHECKRADIOBUTTON>(b, dialog, first, last, checked) != 0;
}

// The dialog is modeless: the call returns while it is open, its messages need isDialogMessage in
// the caller's loop, and the caller destroys it.
inline HWND createDialogIndirectParam(const DebugBlock& b, Item instance, const void* dialogTemplate,
                                      Item parent, Item dialogProcedure, std::int32_t* initParam) {
  return win::handle<HWND>(
      internalResult<&QX_CREATEDIALOGINDIRECTPARAM>(b, instance, dialogTemplate, parent, dialogProcedure, initParam));
}

inline HWND createMdiWindow(const DebugBlock& b, const char* className, const char* windowName, Item style,
                            Item x, Item y, Item width, Item height, Item client, Item instance,
                            void* creationData) {
  return win::handle<HWND>(internalResult<&QX_CREATEMDIWINDOW>(b, className, windowName, style, x, y, width, height,
                                                       client, instance, creationData));
}

// Differs from defWindowProc by the client item, the MDI client that the default handling of a
// frame works with. callDefault passes its companion here for Default::Frame.
inline LRESULT defFrameProc(const DebugBlock& b, Item frame, Item client, Item message, Item wparam,
                            Item lparam) {
  return internalResult<&QX_DEFFRAMEPROC>(b, frame, client, message, wparam, lparam);
}

// callDefault ends here for Default::Window, and for Default::Kept when there is no replaced
// procedure to call. The answer stays an LRESULT because its meaning depends on the message.
inline LRESULT defWindowProc(const DebugBlock& b, Item hwnd, Item message, Item wparam, Item lparam) {
  return internalResult<&QX_DEFWINDOWPROC>(b, hwnd, message, wparam, lparam);
}

// Runs the window's procedure before returning, and the answer is that procedure's, not a sign of
// success.
inline LRESULT dispatchMessage(const DebugBlock& b, const void* message) {
  return internalResult<&QX_DISPATCHMESSAGE>(b, message);
}

// false does not have to mean a failure: it is also the answer when enumProcedure stops the
// enumeration by returning 0.
inline bool enumWindows(const DebugBlock& b, Item enumProcedure, std::int32_t* argument) {
  return internalResult<&QX_ENUMWINDOWS>(b, enumProcedure, argument) != 0;
}

inline HWND findWindow(const DebugBlock& b, const char* className, const char* windowName) {
  return win::handle<HWND>(internalResult<&QX_FINDWINDOW>(b, className, windowName));
}

inline bool getCaretPos(const DebugBlock& b, void* point) {
  return internalResult<&QX_GETCARETPOS>(b, point) != 0;
}

// size includes the terminating null, the answer does not: "Edit" needs a size of 5 and returns 4.
// A longer name is cut to fit.
inline std::int32_t getClassName(const DebugBlock& b, Item hwnd, char* name, Item size) {
  return internalResult<&QX_GETCLASSNAME>(b, hwnd, name, size);
}

inline HWND getDesktopWindow(const DebugBlock& b) {
  return win::handle<HWND>(internalResult<&QX_GETDESKTOPWINDOW>(b));
}

inline std::int32_t getDlgCtrlId(const DebugBlock& b, Item hwnd) {
  return internalResult<&QX_GETDLGCTRLID>(b, hwnd);
}

inline HWND getDlgItem(const DebugBlock& b, Item dialog, Item id) {
  return win::handle<HWND>(internalResult<&QX_GETDLGITEM>(b, dialog, id));
}

// Looks at the calling thread's own input, so it is null when the focus is in a window of another
// thread.
inline HWND getFocus(const DebugBlock& b) {
  return win::handle<HWND>(internalResult<&QX_GETFOCUS>(b));
}

inline HWND getForegroundWindow(const DebugBlock& b) {
  return win::handle<HWND>(internalResult<&QX_GETFOREGROUNDWINDOW>(b));
}

// The answer is a set of bits, so it is not made a bool: 0x8000 means down and 1 means toggled on.
// With Caps Lock on but not pressed, the low bit alone is set, and a test for nonzero would call
// the key down.
inline std::int32_t getKeyState(const DebugBlock& b, Item key) {
  return internalResult<&QX_GETKEYSTATE>(b, key);
}

// Kept as a number because there are three answers: 0 for WM_QUIT, -1 for an error and otherwise a
// message. A loop that only tests for nonzero would go on after -1 with a record that was not
// filled.
inline std::int32_t getMessage(const DebugBlock& b, void* message, Item hwnd, Item first, Item last) {
  return internalResult<&QX_GETMESSAGE>(b, message, hwnd, first, last);
}

// A nonzero previous searches backwards, as Shift+Tab does.
inline HWND getNextDlgTabItem(const DebugBlock& b, Item dialog, Item control, Item previous) {
  return win::handle<HWND>(internalResult<&QX_GETNEXTDLGTABITEM>(b, dialog, control, previous));
}

inline HWND getWindow(const DebugBlock& b, Item hwnd, Item relation) {
  return win::handle<HWND>(internalResult<&QX_GETWINDOW>(b, hwnd, relation));
}

// Two answers: the thread identifier is returned and the process identifier is written through
// processId.
inline std::int32_t getWindowThreadProcessId(const DebugBlock& b, Item hwnd, std::int32_t* processId) {
  return internalResult<&QX_GETWINDOWTHREADPROCESSID>(b, hwnd, processId);
}

inline void initCommonControls(const DebugBlock& b) {
  internalPerform<&QX_INITCOMMONCONTROLS>(b);
}

inline bool initCommonControlsEx(const DebugBlock& b, const void* controls) {
  return internalResult<&QX_INITCOMMONCONTROLSEX>(b, controls) != 0;
}

// true means that the message was already handled, so it must not go on to translateMessage and
// dispatchMessage; otherwise it would be handled twice.
inline bool isDialogMessage(const DebugBlock& b, Item dialog, void* message) {
  return internalResult<&QX_ISDIALOGMESSAGE>(b, dialog, message) != 0;
}

inline bool isWindowEnabled(const DebugBlock& b, Item hwnd) {
  return internalResult<&QX_ISWINDOWENABLED>(b, hwnd) != 0;
}

// Tells whether the window and its parents have the visible style; a window wholly covered by
// others still counts as visible.
inline bool isWindowVisible(const DebugBlock& b, Item hwnd) {
  return internalResult<&QX_ISWINDOWVISIBLE>(b, hwnd) != 0;
}

// key and scan are bytes, so a wider value loses its upper bits: 0x141 arrives as 0x41. One call
// is one press or one release, and a full keystroke takes two.
inline void keybdEvent(const DebugBlock& b, std::uint8_t key, std::uint8_t scan, Item flags, Item extraInfo) {
  internalPerform<&QX_KEYBDEVENT>(b, key, scan, flags, extraInfo);
}

// Leaves WM_TIMER messages that are already queued, so a handler may still see one after this.
inline bool killTimer(const DebugBlock& b, Item hwnd, Item timer) {
  return internalResult<&QX_KILLTIMER>(b, hwnd, timer) != 0;
}

// false means that no message was waiting, not that the call failed. WM_QUIT counts as a message
// and gives true, so the loop has to look for it in the record.
inline bool peekMessage(const DebugBlock& b, void* message, Item hwnd, Item first, Item last, Item remove) {
  return internalResult<&QX_PEEKMESSAGE>(b, message, hwnd, first, last, remove) != 0;
}

// Returns at once; the loop ends when getMessage later answers 0.
inline void postQuitMessage(const DebugBlock& b, Item exitCode) {
  internalPerform<&QX_POSTQUITMESSAGE>(b, exitCode);
}

inline std::int32_t propertySheet(const DebugBlock& b, const void* header) {
  return internalResult<&QX_PROPERTYSHEET>(b, header);
}

inline bool redrawWindow(const DebugBlock& b, Item hwnd, const RECT* rect, Item region, Item flags) {
  return internalResult<&QX_REDRAWWINDOW>(b, hwnd, rect, region, flags) != 0;
}

// Returns the window that was active before, so null may only mean that there was none.
inline HWND setActiveWindow(const DebugBlock& b, Item hwnd) {
  return win::handle<HWND>(internalResult<&QX_SETACTIVEWINDOW>(b, hwnd));
}

inline bool setForegroundWindow(const DebugBlock& b, Item hwnd) {
  return internalResult<&QX_SETFOREGROUNDWINDOW>(b, hwnd) != 0;
}

inline HWND setParent(const DebugBlock& b, Item child, Item newParent) {
  return win::handle<HWND>(internalResult<&QX_SETPARENT>(b, child, newParent));
}

// Without a window Windows picks the timer's identifier, so the answer, not the timer item, is
// what killTimer needs later.
inline std::int32_t setTimer(const DebugBlock& b, Item hwnd, Item timer, Item interval,
                             void* timerProcedure) {
  return internalResult<&QX_SETTIMER>(b, hwnd, timer, interval, timerProcedure);
}

// The record's length field has to be set before the call.
inline bool setWindowPlacement(const DebugBlock& b, Item hwnd, const void* placement) {
  return internalResult<&QX_SETWINDOWPLACEMENT>(b, hwnd, placement) != 0;
}

// Belongs before translateMessage in the loop of an MDI program; true means that the message was
// used up as an accelerator and goes no further.
inline bool translateMdiSysAccel(const DebugBlock& b, Item client, const void* message) {
  return internalResult<&QX_TRANSLATEMDISYSACCEL>(b, client, message) != 0;
}

// Has to run before dispatchMessage, because it posts the character messages for key messages. The
// answer does not decide whether to dispatch: the key message itself still goes on.
inline bool translateMessage(const DebugBlock& b, const void* message) {
  return internalResult<&QX_TRANSLATEMESSAGE>(b, message) != 0;
}

// Fails while a window of the class still exists, so the windows have to be destroyed first.
inline bool unregisterClass(const DebugBlock& b, const char* className, Item instance) {
  return internalResult<&QX_UNREGISTERCLASS>(b, className, instance) != 0;
}

inline bool winHelp(const DebugBlock& b, Item hwnd, const char* helpFile, Item command, const char* data) {
  return internalResult<&QX_WINHELP>(b, hwnd, helpFile, command, data) != 0;
}

}  // namespace qv::win
