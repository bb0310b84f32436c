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

// The main panel a panel of the folder is shown over: the folder's first listed main panel, or for
// a folder without one the first listed under the same top folder.
const ListedPanel* mainPanelOf(std::string_view folder);
