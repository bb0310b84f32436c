// The window-level services of panel windows and main windows: the status bar with its cells and
// the panel's message, the message boxes a panel asks for, tool-tip texts, scroll bars, toolbar.
#pragma once

#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/panel/panel_hooks.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/trace_line.h"

namespace qv::bars {

// Which window shows the message: a panel window (QV_20P) or a main window, the single-document
// QV_02P or the MDI frame QV_01P. The main windows write no time or date, show their boxes plainly
// and report the answer themselves; the MDI frame gives its bar no colour and posts the answer to
// its own queue, as it posts all its events.
enum class MessageOwner { PanelWindow, MainWindow, MdiFrame };
constexpr bool isMainWindow(MessageOwner owner) { return owner != MessageOwner::PanelWindow; }

// ---- Status bar ------------------------------------------------------------------------------

// The window's own status bar (panel switch 0x400): created into the cell with owner 'D'.
void createOwnStatusBar(ProgramTrace& trace, WindowContext& context);
// WM_SIZE: the own status bar along the bottom of the client area.
void positionOwnStatusBar(ProgramTrace& trace, WindowContext& context, std::int32_t clientWidth,
                          std::int32_t clientHeight);
// WM_DESTROY: the own status bar goes with its window.
void destroyOwnStatusBar(ProgramTrace& trace, WindowContext& context);

// The cell partition of the panel and its cell numbers by usage; false when the cell has no bar or
// the panel no cells.
bool layOutCells(ProgramTrace& trace, WindowContext& context);
// The cell (1-based) recorded for a usage, 0 when the panel has none.
std::int16_t cellForUsage(const WindowCell& cell, std::int16_t usage);
// SB_SETTEXT of cell n (1-based).
void setCellText(ProgramTrace& trace, WindowContext& context, std::int32_t cellNumber, std::string_view text);

// WM_USER_MSG_UPDATE and the panel update: the cell layout, panel-1's message in its destination
// and the refreshed cell contents.
void updateMessage(ProgramTrace& trace, WindowContext& context,
                   MessageOwner owner = MessageOwner::PanelWindow);
// The contents of the cells that every message update writes.
void refreshCells(ProgramTrace& trace, WindowContext& context, MessageOwner owner);
// Usages 8, 5, 3 and 7 emptied and the default background back.
void clearMessageCells(ProgramTrace& trace, WindowContext& context);
// A menu or toolbar command clears the message cells only while no persistent message stands.
void clearMessageCellsForCommand(ProgramTrace& trace, WindowContext& context);

// ---- Message boxes ---------------------------------------------------------------------------

// The answer event of a MessageBox result (0 for a result outside the table).
std::int16_t answerEvent(std::int32_t boxResult);
// The MB_ style of the custom box's two characters.
std::int32_t customBoxStyle(char icon, char buttons);
// Shows a box for the window (text and caption cut to 1024 bytes); returns the MessageBox result.
std::int32_t showMessageBox(ProgramTrace& trace, WindowContext& context, std::string_view text,
                            std::string_view caption, std::int32_t style);
// The standard box: a warning captioned "Error/" and the panel name; MESSAGE-DESTINATION := 0.
void standardMessageBox(ProgramTrace& trace, WindowContext& context, MessageOwner owner);
// The custom box of the two MESSAGE-DESTINATION characters; its answer is reported as an event,
// which is also returned. MESSAGE-DESTINATION := 0.
std::int16_t customMessageBox(ProgramTrace& trace, WindowContext& context, MessageOwner owner);

// ---- Tool tips, scroll bars, toolbar ---------------------------------------------------------

// TTN_NEEDTEXTA: the help text of the control that the tip is for.
MessageAnswer toolTipText(ProgramTrace& trace, WindowContext& context, NMTTDISPINFOA& info);
// The text alone (for tests and the tip): empty when the control has none.
std::string toolTipTextFor(ProgramTrace& trace, const WindowContext& context, std::int32_t controlNumber);

// WM_SIZE of a panel window whose type is neither 1 nor 4.
void adjustScrollBars(ProgramTrace& trace, WindowContext& context, std::int32_t clientWidth,
                      std::int32_t clientHeight);
// WM_VSCROLL and WM_HSCROLL; no default processing.
MessageAnswer scrollPanel(ProgramTrace& trace, WindowContext& context, UINT message, WPARAM wparam);

// TB_AUTOSIZE to the window's toolbar, if it has one (after WM_CREATE, WM_INITDIALOG, on WM_SIZE).
void autoSizeToolbar(ProgramTrace& trace, WindowContext& context);

}  // namespace qv::bars
