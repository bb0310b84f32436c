// The work the panel window procedure shares with the code of its controls, menus, subclasses
// and pictures: one declaration for each crossing, so each side stays in files of its own.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

#include "runtime/panel/window_context.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/sheet_pages.h"
#include "runtime/records/string_request.h"
#include "runtime/records/trace_line.h"

namespace qv {

// A handler's answer: the message result, and whether the window's default processing follows.
struct MessageAnswer {
  LRESULT result = 0;
  bool toDefault = false;
};

// ---- Panel window routines (shared by every control paragraph) -------------------------------

// Writes an event of the window into the PENDING-EVENT slot by the slot's rules.
void postEvent(ProgramTrace& trace, WindowContext& context, std::int16_t eventId, std::int16_t kind);

// Answers in the form the window's kind needs (dialogs: TRUE and DWL_MSGRESULT).
MessageAnswer answerTrue(WindowContext& context);
MessageAnswer answerZero(WindowContext& context);
MessageAnswer answerValue(WindowContext& context, LRESULT value);

void redrawOff(ProgramTrace& trace, HWND control);
// Painting on again, for the whole client area or `area` of it.
void redrawOn(ProgramTrace& trace, HWND control, const RECT* area = nullptr);

// A display text of any panel's areas in a language (kind and number as the string tables key
// them), through QV_GETSTRING; empty when the panel has none.
std::string displayText(const void* panel1, const void* panel2, std::int16_t language, StringKind kind,
                        std::int16_t number);
// The same for the window's own panel in the current language.
std::string panelString(ProgramTrace& trace, const WindowContext& context, StringKind kind,
                        std::int16_t number);

// ---- Sheets -------------------------------------------------------------------------------------

// Page cell i (0-based, below kPageCells) of the open sheets, kept by the property sheet: a page
// passes the hot-event state on to the other pages of its sheet.
WindowCell& pageCell(int i);

// ---- Controls: set-up, field update, notifications, data move ---------------------------------

// Creates and fills every control of a new window (after its fonts and saved state).
void setUpControls(ProgramTrace& trace, WindowContext& context);

// The application showed the open panel again: refill what changed.
void updateFields(ProgramTrace& trace, WindowContext& context);

// WM_USER_CONTROL_CMD: wParam is the control number.
MessageAnswer controlCommandMessage(ProgramTrace& trace, WindowContext& context, WPARAM wparam, LPARAM lparam);

// WM_COMMAND from a control: its identifier is above the control identifier base.
MessageAnswer controlCommand(ProgramTrace& trace, WindowContext& context, WPARAM wparam, LPARAM lparam);

// WM_NOTIFY of control number controlNumber (1 up to the control count); dateTime is set for
// DTN_DATETIMECHANGE only.
MessageAnswer controlNotify(ProgramTrace& trace, WindowContext& context, std::int32_t controlNumber, NMHDR& header,
                            const SYSTEMTIME* dateTime);

// Where a control of one of the types created elsewhere (pictures, progress bars) is placed.
struct ControlSite {
  std::int32_t number = 0;               // 1-based entry number; the identifier is entryIdentifier(number)
  ControlOffsetEntry* entry = nullptr;
  std::uint8_t* typeRecord = nullptr;    // the entry's type record in the definition copy, if any
  RECT pixels{};                         // client pixels: left, top, and the width and height
                                         // in right and bottom, as MapDialogRect gives them
  DWORD style = 0;
  DWORD exStyle = 0;
};

// ---- Menus, accelerators, context menus ------------------------------------------------------

// Builds the window's menus and accelerators (WC-MENU, WC-POPUP-MENU, WC-ACCELERATORS-ON); the
// menu is attached by the window.
void buildMenus(ProgramTrace& trace, WindowContext& context);

// Looks a key up among the menu accelerators; a match answers 0, no match goes to default.
MessageAnswer lookUpAccelerator(ProgramTrace& trace, WindowContext& context, std::uint32_t key, bool alt);

// A menu item, toolbar button or accelerator command (identifier from WM_COMMAND).
MessageAnswer menuCommand(ProgramTrace& trace, WindowContext& context, std::int32_t identifier);

// WM_CONTEXTMENU of the window or one of its controls.
MessageAnswer contextMenu(ProgramTrace& trace, WindowContext& context, WPARAM wparam, LPARAM lparam);

// ---- Subclasses ------------------------------------------------------------------------------

// Puts the control subclass in front of a new control of entry site.number.
void subclassControl(ProgramTrace& trace, WindowContext& context, HWND control, const ControlSite& site);

// Puts the label-edit subclass in front of a tree or list view's label editor.
void subclassLabelEdit(ProgramTrace& trace, WindowContext& context, HWND edit);

// ---- Pictures and progress bars --------------------------------------------------------------

HWND createProgressBar(ProgramTrace& trace, WindowContext& context, const ControlSite& site);
void fillProgressBar(ProgramTrace& trace, WindowContext& context, const ControlSite& site, HWND control);
HWND createImage(ProgramTrace& trace, WindowContext& context, const ControlSite& site);
void fillImage(ProgramTrace& trace, WindowContext& context, const ControlSite& site, HWND control);

}  // namespace qv
