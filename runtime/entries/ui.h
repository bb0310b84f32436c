// Entries of QV32: the wrappers of windows, messages, input, dialogs, menus, window classes and common
// controls. C linkage, caller pops, every item by reference; runtime/entries/ui.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

// Items named `...Procedure` hold the address of a procedure in a 4-byte item; only the timer
// procedure of QX_SETTIMER is the address itself. Records and texts are the caller's storage, which
// Windows reads or writes in place.

void QK_MOVEWINDOW(const std::int32_t* hwnd, const std::int32_t* x, const std::int32_t* y,
                   const std::int32_t* width, const std::int32_t* height, const std::int32_t* repaint,
                   std::int32_t* result);
void QX_ADJUSTWINDOWRECTEX(const DebugBlock* caller, void* rect, const std::int32_t* style,
                           const std::int32_t* menu, const std::int32_t* exStyle, std::int32_t* result);
void QX_APPENDMENU(const DebugBlock* caller, const std::int32_t* menu, const std::int32_t* flags,
                   const std::int32_t* id, const char* text, std::int32_t* result);
void QX_BEGINPAINT(const DebugBlock* caller, const std::int32_t* hwnd, void* paintStruct,
                   std::int32_t* result);
void QX_BRINGWINDOWTOTOP(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_CALLWINDOWPROC(const DebugBlock* caller, const std::int32_t* previousProcedure,
                       const std::int32_t* hwnd, const std::int32_t* message, const std::int32_t* wparam,
                       const std::int32_t* lparam, std::int32_t* result);
void QX_CHECKDLGBUTTON(const DebugBlock* caller, const std::int32_t* dialog, const std::int32_t* button,
                       const std::int32_t* state, std::int32_t* result);
void QX_CHECKRADIOBUTTON(const DebugBlock* caller, const std::int32_t* dialog, const std::int32_t* first,
                         const std::int32_t* last, const std::int32_t* checked, std::int32_t* result);
void QX_CLIENTTOSCREEN(const DebugBlock* caller, const std::int32_t* hwnd, void* point, std::int32_t* result);
void QX_CREATECARET(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* bitmap,
                    const std::int32_t* width, const std::int32_t* height, std::int32_t* result);
void QX_CREATEDIALOGINDIRECTPARAM(const DebugBlock* caller, const std::int32_t* instance,
                                  const void* dialogTemplate, const std::int32_t* parent,
                                  const std::int32_t* dialogProcedure, std::int32_t* initParam,
                                  std::int32_t* result);
void QX_CREATEMDIWINDOW(const DebugBlock* caller, const char* className, const char* windowName,
                        const std::int32_t* style, const std::int32_t* x, const std::int32_t* y,
                        const std::int32_t* width, const std::int32_t* height, const std::int32_t* client,
                        const std::int32_t* instance, void* creationData, std::int32_t* result);
void QX_CREATEMENU(const DebugBlock* caller, std::int32_t* result);
void QX_CREATEPOPUPMENU(const DebugBlock* caller, std::int32_t* result);
void QX_CREATEWINDOWEX(const DebugBlock* caller, const std::int32_t* exStyle, const char* className,
                       const char* windowName, const std::int32_t* style, const std::int32_t* x,
                       const std::int32_t* y, const std::int32_t* width, const std::int32_t* height,
                       const std::int32_t* parent, const std::int32_t* menu, const std::int32_t* instance,
                       void* creationData, std::int32_t* result);
void QX_DEFDLGPROC(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                   const std::int32_t* wparam, const std::int32_t* lparam, std::int32_t* result);
void QX_DEFFRAMEPROC(const DebugBlock* caller, const std::int32_t* frame, const std::int32_t* client,
                     const std::int32_t* message, const std::int32_t* wparam, const std::int32_t* lparam,
                     std::int32_t* result);
void QX_DEFMDICHILDPROC(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                        const std::int32_t* wparam, const std::int32_t* lparam, std::int32_t* result);
void QX_DEFWINDOWPROC(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                      const std::int32_t* wparam, const std::int32_t* lparam, std::int32_t* result);
void QX_DESTROYCARET(const DebugBlock* caller, std::int32_t* result);
void QX_DESTROYMENU(const DebugBlock* caller, const std::int32_t* menu, std::int32_t* result);
void QX_DESTROYWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_DIALOGBOXINDIRECTPARAM(const DebugBlock* caller, const std::int32_t* instance,
                               const void* dialogTemplate, const std::int32_t* parent,
                               const std::int32_t* dialogProcedure, std::int32_t* initParam,
                               std::int32_t* result);
void QX_DISPATCHMESSAGE(const DebugBlock* caller, const void* message, std::int32_t* result);
void QX_DLGDIRLISTCOMBOBOX(const DebugBlock* caller, const std::int32_t* dialog, char* path,
                           const std::int32_t* comboBox, const std::int32_t* staticControl,
                           const std::int32_t* attributes, std::int32_t* result);
// The four drop entries take no DEBUG-BLOCK. The second item of QX_DRAGACCEPTFILES is the accept
// flag: not 0, the window accepts dropped files; 0, it no longer does.
void QX_DRAGACCEPTFILES(const std::int32_t* hwnd, const std::int32_t* accept);
void QX_DRAGFINISH(const std::int32_t* drop);
void QX_DRAGQUERYFILE(const std::int32_t* drop, const std::int32_t* index, char* name,
                      const std::int32_t* size, std::int32_t* result);
void QX_DRAGQUERYPOINT(const std::int32_t* drop, void* point, std::int32_t* result);
void QX_DRAWMENUBAR(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_ENABLEMENUITEM(const DebugBlock* caller, const std::int32_t* menu, const std::int32_t* item,
                       const std::int32_t* flags, std::int32_t* result);
void QX_ENABLEWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* enable,
                     std::int32_t* result);
void QX_ENDPAINT(const DebugBlock* caller, const std::int32_t* hwnd, const void* paintStruct,
                 std::int32_t* result);
void QX_ENUMCHILDWINDOWS(const DebugBlock* caller, const std::int32_t* parent,
                         const std::int32_t* enumProcedure, std::int32_t* argument, std::int32_t* result);
void QX_ENUMWINDOWS(const DebugBlock* caller, const std::int32_t* enumProcedure, std::int32_t* argument,
                    std::int32_t* result);
void QX_FINDWINDOW(const DebugBlock* caller, const char* className, const char* windowName,
                   std::int32_t* result);
void QX_GETACTIVEWINDOW(const DebugBlock* caller, std::int32_t* result);
void QX_GETASYNCKEYSTATE(const DebugBlock* caller, const std::int32_t* key, std::int32_t* result);
void QX_GETCARETPOS(const DebugBlock* caller, void* point, std::int32_t* result);
void QX_GETCLASSINFOEX(const DebugBlock* caller, const std::int32_t* instance, const char* className,
                       void* windowClass, std::int32_t* result);
void QX_GETCLASSINFOEXBYATOM(const DebugBlock* caller, const std::int32_t* instance, const std::int16_t* atom,
                             void* windowClass, std::int32_t* result);
void QX_GETCLASSLONG(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* index,
                     std::int32_t* result);
void QX_GETCLASSNAME(const DebugBlock* caller, const std::int32_t* hwnd, char* name, const std::int32_t* size,
                     std::int32_t* result);
void QX_GETCLIENTRECT(const DebugBlock* caller, const std::int32_t* hwnd, void* rect, std::int32_t* result);
void QX_GETCURSORPOS(const DebugBlock* caller, void* point, std::int32_t* result);
void QX_GETDESKTOPWINDOW(const DebugBlock* caller, std::int32_t* result);
void QX_GETDIALOGBASEUNITS(const DebugBlock* caller, void* units);
void QX_GETDLGCTRLID(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_GETDLGITEM(const DebugBlock* caller, const std::int32_t* dialog, const std::int32_t* id,
                   std::int32_t* result);
void QX_GETDLGITEMTEXT(const DebugBlock* caller, const std::int32_t* dialog, const std::int32_t* id,
                       char* text, const std::int32_t* size, std::int32_t* result);
void QX_GETFOCUS(const DebugBlock* caller, std::int32_t* result);
void QX_GETFOREGROUNDWINDOW(const DebugBlock* caller, std::int32_t* result);
void QX_GETKEYSTATE(const DebugBlock* caller, const std::int32_t* key, std::int32_t* result);
void QX_GETMENU(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_GETMESSAGE(const DebugBlock* caller, void* message, const std::int32_t* hwnd,
                   const std::int32_t* first, const std::int32_t* last, std::int32_t* result);
void QX_GETNEXTDLGTABITEM(const DebugBlock* caller, const std::int32_t* dialog, const std::int32_t* control,
                          const std::int32_t* previous, std::int32_t* result);
void QX_GETPARENT(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_GETSYSTEMMENU(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* revert,
                      std::int32_t* result);
void QX_GETWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* relation,
                  std::int32_t* result);
void QX_GETWINDOWLONG(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* index,
                      std::int32_t* result);
void QX_GETWINDOWPLACEMENT(const DebugBlock* caller, const std::int32_t* hwnd, void* placement,
                           std::int32_t* result);
void QX_GETWINDOWRECT(const DebugBlock* caller, const std::int32_t* hwnd, void* rect, std::int32_t* result);
void QX_GETWINDOWTHREADPROCESSID(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* processId,
                                 std::int32_t* result);
void QX_HIDECARET(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_INITCOMMONCONTROLS(const DebugBlock* caller);
void QX_INITCOMMONCONTROLSEX(const DebugBlock* caller, const void* controls, std::int32_t* result);
void QX_INVALIDATERECT(const DebugBlock* caller, const std::int32_t* hwnd, const void* rect,
                       const std::int32_t* erase, std::int32_t* result);
void QX_ISCHILD(const DebugBlock* caller, const std::int32_t* parent, const std::int32_t* hwnd,
                std::int32_t* result);
void QX_ISDIALOGMESSAGE(const DebugBlock* caller, const std::int32_t* dialog, void* message,
                        std::int32_t* result);
void QX_ISDLGBUTTONCHECKED(const DebugBlock* caller, const std::int32_t* dialog, const std::int32_t* button,
                           std::int32_t* result);
void QX_ISMENU(const DebugBlock* caller, const std::int32_t* menu, std::int32_t* result);
void QX_ISWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_ISWINDOWENABLED(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_ISWINDOWVISIBLE(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_KEYBDEVENT(const DebugBlock* caller, const std::uint8_t* key, const std::uint8_t* scan,
                   const std::int32_t* flags, const std::int32_t* extraInfo);
void QX_KILLTIMER(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* timer,
                  std::int32_t* result);
void QX_MAPDIALOGRECT(const DebugBlock* caller, const std::int32_t* dialog, void* rect, std::int32_t* result);
void QX_MESSAGEBEEP(const DebugBlock* caller, const std::int32_t* type, std::int32_t* result);
void QX_MESSAGEBOX(const DebugBlock* caller, const std::int32_t* owner, const char* text, const char* caption,
                   const std::int32_t* type, std::int32_t* result);
void QX_MOVEWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* x,
                   const std::int32_t* y, const std::int32_t* width, const std::int32_t* height,
                   const std::int32_t* repaint, std::int32_t* result);
void QX_PEEKMESSAGE(const DebugBlock* caller, void* message, const std::int32_t* hwnd,
                    const std::int32_t* first, const std::int32_t* last, const std::int32_t* remove,
                    std::int32_t* result);
void QX_PLAYSOUND(const DebugBlock* caller, const char* sound, const std::int32_t* module,
                  const std::int32_t* flags, std::int32_t* result);
void QX_POSTMESSAGE(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                    const std::int32_t* wparam, const std::int32_t* lparam, std::int32_t* result);
void QX_POSTQUITMESSAGE(const DebugBlock* caller, const std::int32_t* exitCode);
void QX_PROPERTYSHEET(const DebugBlock* caller, const void* header, std::int32_t* result);
void QX_REGISTERCLASSEX(const DebugBlock* caller, const void* windowClass, std::int16_t* atom);
void QX_RELEASECAPTURE(const DebugBlock* caller, std::int32_t* result);
void QX_SCREENTOCLIENT(const DebugBlock* caller, const std::int32_t* hwnd, void* point, std::int32_t* result);
void QX_SCROLLWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* dx,
                     const std::int32_t* dy, const void* rect, const void* clipRect, std::int32_t* result);
void QX_SENDMESSAGE(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                    const std::int32_t* wparam, void* lparam, std::int32_t* result);
void QX_SENDMESSAGEBYCONTENT(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                             const std::int32_t* wparam, const std::int32_t* lparam, std::int32_t* result);
void QX_SETACTIVEWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_SETCAPTURE(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_SETCARETPOS(const DebugBlock* caller, const std::int32_t* x, const std::int32_t* y,
                    std::int32_t* result);
void QX_SETCLASSLONG(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* index,
                     const std::int32_t* value, std::int32_t* result);
void QX_SETCURSOR(const DebugBlock* caller, const std::int32_t* cursor, std::int32_t* result);
void QX_SETCURSORPOS(const DebugBlock* caller, const std::int32_t* x, const std::int32_t* y,
                     std::int32_t* result);
void QX_SETDLGITEMTEXT(const DebugBlock* caller, const std::int32_t* dialog, const std::int32_t* id,
                       const char* text, std::int32_t* result);
void QX_SETFOCUS(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_SETFOREGROUNDWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_SETMENU(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* menu,
                std::int32_t* result);
void QX_SETPARENT(const DebugBlock* caller, const std::int32_t* child, const std::int32_t* newParent,
                  std::int32_t* result);
void QX_SETSCROLLPOS(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* bar,
                     const std::int32_t* position, const std::int32_t* redraw, std::int32_t* result);
void QX_SETSCROLLRANGE(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* bar,
                       const std::int32_t* minimum, const std::int32_t* maximum, const std::int32_t* redraw,
                       std::int32_t* result);
void QX_SETTIMER(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* timer,
                 const std::int32_t* interval, void* timerProcedure, std::int32_t* result);
void QX_SETWINDOWLONG(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* index,
                      const std::int32_t* value, std::int32_t* result);
void QX_SETWINDOWPLACEMENT(const DebugBlock* caller, const std::int32_t* hwnd, const void* placement,
                           std::int32_t* result);
void QX_SETWINDOWPOS(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* insertAfter,
                     const std::int32_t* x, const std::int32_t* y, const std::int32_t* width,
                     const std::int32_t* height, const std::int32_t* flags, std::int32_t* result);
void QX_SETWINDOWTEXT(const DebugBlock* caller, const std::int32_t* hwnd, const char* title,
                      std::int32_t* result);
void QX_SHOWCARET(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_SHOWCURSOR(const DebugBlock* caller, const std::int32_t* show, std::int32_t* result);
void QX_SHOWWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* command,
                   std::int32_t* result);
void QX_SYSTEMPARAMETERSINFO(const DebugBlock* caller, const std::int32_t* action,
                             const std::int32_t* parameter, void* parameterItem, const std::int32_t* update,
                             std::int32_t* result);
void QX_TRACKMOUSEEVENT(const DebugBlock* caller, void* track, std::int32_t* result);
void QX_TRACKPOPUPMENUEX(const DebugBlock* caller, const std::int32_t* menu, const std::int32_t* flags,
                         const std::int32_t* x, const std::int32_t* y, const std::int32_t* owner,
                         void* parameters, std::int32_t* result);
void QX_TRANSLATEMDISYSACCEL(const DebugBlock* caller, const std::int32_t* client, const void* message,
                             std::int32_t* result);
void QX_TRANSLATEMESSAGE(const DebugBlock* caller, const void* message, std::int32_t* result);
void QX_UNREGISTERCLASS(const DebugBlock* caller, const char* className, const std::int32_t* instance,
                        std::int32_t* result);
void QX_UPDATEWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_VALIDATERECT(const DebugBlock* caller, const std::int32_t* hwnd, const void* rect,
                     std::int32_t* result);
void QX_WAITMESSAGE(const DebugBlock* caller, std::int32_t* result);
void QX_WINHELP(const DebugBlock* caller, const std::int32_t* hwnd, const char* helpFile,
                const std::int32_t* command, const char* data, std::int32_t* result);

}  // extern "C"
