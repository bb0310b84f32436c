// The windows of a QVCLIENT.exe that a test started, read from the test's process: the menu
// window, the parts of its status bar, the texts its controls show, its application selectors.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/started_program.h"

namespace qv::test {

// The client's menu window: its top-level window holding the Cancel button; null after 30 s.
HWND menuWindow(const StartedProgram& client);
// Whether a part of the window's status bar shows the text.
bool barShows(const StartedProgram& client, HWND window, int part, const std::string& text);
// Where a part of the window's status bar stands on the screen while the bar shows to the user:
// visible, with a width and a height. An empty rectangle when no bar of the window does.
RECT shownBarPart(const StartedProgram& client, HWND window, int part);
// Whether a control of the class in the window shows the text, asked for its text.
bool showsText(HWND window, const std::string& cls, const std::string& text);
// The selector button of an application, waited for within the time; null when none came.
HWND selector(HWND menu, const std::string& name, DWORD timeoutMs = 20000);

}  // namespace qv::test
