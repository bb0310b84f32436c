// Reading the controls of a program the test started, in that program's process: a list view's
// cell texts, items and column titles, a status bar's parts and their texts, whose records and
// buffers must lie in the other process.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qv::test {

// The text of a list-view cell, without its leading blanks; "(no process)" when the list view's
// process cannot be opened.
std::string cellText(HWND list, int item, int column);
int itemCount(HWND list);
// The bounds of a list-view item in the list view's client coordinates; empty when it has none.
RECT itemRect(HWND list, int item);
// A column title of a list view (0-based column).
std::string columnTitle(HWND list, int column);
// The right edges of a status bar's parts, and the text of one part.
std::vector<int> statusParts(HWND bar);
std::string statusPartText(HWND bar, int part);

}  // namespace qv::test
