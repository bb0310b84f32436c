// Reading the controls of a program the test started, in that program's process: a list view's
// cell texts, items and column titles, a tree view's rows, a status bar's parts and their texts,
// whose records and buffers must lie in the other process.
#pragma once

#include <windows.h>

#include <commctrl.h>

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
// The text a tooltip control gives for one of its tools (the window and id it was added with); a
// tool whose text comes by callback asks the tool's owner for it.
std::string toolTipText(HWND tooltip, HWND tool, UINT_PTR id);

// The texts of a tree view's items in the order it shows them expanded (depth first), and the
// items themselves in the same order.
std::vector<std::string> treeTexts(HWND tree);
std::vector<HTREEITEM> treeItems(HWND tree);
// The bounds of a tree item's text in the tree's client coordinates; empty when it is not shown.
RECT treeItemRect(HWND tree, HTREEITEM item);

}  // namespace qv::test
