// The windows and controls of a program under test, found through its process from outside, and
// what the test does with them as the program's user would: a field typed into, a button clicked,
// a list view's row double-clicked. Controls of another process answer only what Windows carries
// between processes (texts, states, counts).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qv::test {

// The visible top-level windows of the process whose title begins with `title`, the newest first.
std::vector<HWND> windowsOf(DWORD processId, const std::string& title);
// Their titles, marked when disabled: what a failure reports of a program that did not end.
std::string shownWindows(DWORD processId);
// Waits (bounded) for such a window, until the focus lies inside it and its thread takes messages
// again, as they do once a panel call waits for the user; null after the time.
HWND waitForWindow(DWORD processId, const std::string& title, DWORD timeoutMs = 20000);

// The control with the dialog identifier anywhere inside `parent` (the pages of a sheet are
// dialogs inside it), or the first of a class (with the caption when given); null when none.
HWND descendant(HWND parent, int identifier);
HWND descendantOfClass(HWND parent, const char* className, const char* caption = nullptr);

// The text a control shows, asked of its thread with a bounded wait.
std::string shownText(HWND control);
// A button's check state: BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE.
int checkState(HWND button);

// Types the text into an edit as the user does: the edit takes the focus (so that leaving it gives
// its text to the program), its text is selected and replaced by the characters typed.
void typeInto(HWND edit, const std::string& text);
// Moves the focus on to another control, as a tab does: the program then reads the field it left.
void focusOn(HWND control);
// A click on a button (a push button, check box or radio button), as the mouse gives it.
void clickButton(HWND button);

// A list view's rows are read with cellText and itemCount of remote_controls.h.
// A double click on a row of a list view, as the mouse gives it (the row is selected first).
void doubleClickRow(HWND list, int item);
// A key pressed on a window (VK_END, VK_HOME, VK_PRIOR).
void pressKey(HWND window, WPARAM key);

}  // namespace qv::test
