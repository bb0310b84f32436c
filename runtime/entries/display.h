// Entries of QV32: the window procedures and callbacks of the display manager. Unlike the other
// entries these have the standard Windows forms (stdcall, items by value), since Windows calls them;
// nothing thrown leaves a window procedure.
#pragma once

#include <windows.h>

#include <cstdint>

extern "C" {

// The callback program itself: registers with the debug registry and does nothing else.
void QV_00P();
// EnumWindows callback of the single-instance check: lParam addresses a 4-byte item holding the
// atom to ask about; the window that answers replaces it and stops the enumeration.
BOOL CALLBACK QV_00P_GETMUTEXHWND(HWND window, LPARAM item);
// EnumChildWindows callback that closes the MDI children of an MDI client.
BOOL CALLBACK QX_ENUMCLOSEMDICHILD(HWND window, LPARAM unused);
// A window procedure that does nothing and answers 1.
LRESULT CALLBACK QX_EDITCONTROLPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The frame window of an MDI application (class "QV_01P").
LRESULT CALLBACK QV_01P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
// The single-document main window (class "QV_02P").
LRESULT CALLBACK QV_02P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
// The host window of a picture shown at its own size (class "QV_04P"): it scrolls the picture.
LRESULT CALLBACK QV_04P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
// The scrolling client of the single-document main window (class "QV_03P").
LRESULT CALLBACK QV_03P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
// The panel window (class "QV_20P") and the dialog procedure of every panel dialog.
LRESULT CALLBACK QV_20P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
// The subclass of every panel control: the keyboard, focus and menus of the panel's fields.
LRESULT CALLBACK QV_20S(HWND control, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
// The subclass of a tree or list view's label editor while a label is edited in place.
LRESULT CALLBACK QV_20T(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

// The frame procedure put in front of a property sheet's own, and the sheet's creation callback,
// which keeps the sheet out of sight until it is placed.
LRESULT CALLBACK QV_20M(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
int CALLBACK QV_20MC(HWND window, UINT message, LPARAM lparam);

// Property sheets and wizards. QV_PS creates the sheet of a type-5 panel (its pages driven by
// QV_20P) and returns its window in *sheet; QV_PSSM hands a message to the current page of the
// sheet the message names; QV_PSUP shows the panel again on every page; QV_PSCL frees the page
// cells of a sheet whose cell is closed.
void QV_PS(void* panel1, void* panel2, void* panel3, void* panel4, void* cell, std::int32_t* sheet,
           void* globals);
void QV_PSSM(const MSG* message);
void QV_PSUP(HWND sheet);
void QV_PSCL(HWND sheet);

}  // extern "C"
