// Every panel of tools/panelforge/panel_list.inc with its compiled areas, in the order of the list:
// the build makes the table from the list, so that a listed panel is shown without a line of its own.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

struct ListedPanel {
  const char* name;
  const char* folder;
  unsigned char* const* areas;  // panel-1 to panel-4
};

std::span<const ListedPanel> listedPanels();

// The listed panel of that name; nullptr when the list has none.
const ListedPanel* listedPanel(std::string_view name);

// The main panel a panel of the folder is shown over: the folder's first listed main panel, or
// else the first of its program's, the folders whose paths begin alike (editor/tools shows its
// panels over editor/shell's main panel).
const ListedPanel* mainPanelOf(std::string_view folder);
