// QVEMAIN, the panel editor's MDI main window: no controls of its own; its File menu with the
// application-profile submenu, the tools and the twelve recent files, its Help menu; the strings the
// editor rewrites (the title of 120 characters, the recent captions of 28, the message-box title
// of 50) at their full lengths; the global items that name the editor's registry key and help; a
// cell of the main window's status bar for the program's messages (the update check's "Up To Date").
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

constexpr std::int32_t kPopup = 0x10;      // MF_POPUP: the element opens a menu
constexpr std::int32_t kSeparator = 0x800;  // MF_SEPARATOR: a separator follows the element

std::string padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

}  // namespace

PanelForge describeQVEMAIN() {
  PanelForge f(PanelType::kMdiMain, "QVEMAIN", padded("GUI Quorvel Panel Editor", 120));
  f.position(10, 100).size(567, 400).style(0x00CF0000);  // WS_OVERLAPPEDWINDOW
  // The window's place, size and maximised state are kept from one start to the next.
  f.privateStyles(PrivateStyle::kSavesState);
  f.globals("Brevlund", "GUI Quorvel Editor", "CHC");
  f.messageBoxTitle(f.extraString(padded("GUI Quorvel Panel Editor", 50)));
  f.statusCell(60, 7, {}, false);
  f.menu('1', 0, "&File", "MENU-FILE", kPopup);
  f.menu('2', 2, "&Open...", "MENU-OPEN");
  f.menu('2', 3, "&New", "MENU-NEW");
  f.menu('2', 0, "Application Profile", "MENU-PROFILE", kPopup);
  f.menu('3', 28, "&Select...", "MENU-PROFILE-SELECT");
  f.menu('3', 29, "Edit Profile", "MENU-PROFILE-EDIT");
  f.menu('3', 30, "Create New Profile...", "MENU-PROFILE-NEW");
  f.menu('2', 34, "Panel Index", "MENU-PANEL-INDEX");
  f.menu('2', 36, "Panel Mass Change Facility", "MENU-MASS-CHANGE");
  f.menu('2', 37, "Help Generator", "MENU-HELP-GENERATOR", kSeparator);
  // The recent files, in menu order; 13 is not used.
  const std::int16_t recent[] = {11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
  for (int i = 0; i < 12; ++i) {
    const std::string n = std::to_string(i + 1);
    f.menu('2', recent[i], padded("Recent file " + n, 28), "MENU-RECENT-" + std::string(n.size() < 2 ? "0" : "") + n);
  }
  f.menu('2', 26, "Exit", "MENU-EXIT");
  f.menu('1', 0, "&Help", "MENU-HELP", kPopup);
  f.menu('2', 31, "Editor Revision", "MENU-EDITOR-REVISION");
  f.menu('2', 32, "Runtime Version", "MENU-RUNTIME-VERSION");
  f.menu('2', 38, "Check For Update", "MENU-CHECK-FOR-UPDATE");
  f.menu('2', 33, "&About", "MENU-ABOUT");
  f.menu('2', 9020, "&Contents", "MENU-HELP-CONTENTS");
  f.menu('2', 9021, "Help &Index", "MENU-HELP-INDEX");
  return f;
}

}  // namespace qv::forge
