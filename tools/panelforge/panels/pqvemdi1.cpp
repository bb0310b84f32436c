// PQVEMDI1, the window in which the editing session shows a main panel, which has no design
// surface: what to do with it, the buttons Save, Close and Properties..., the File and Panel menus
// of its commands and a context menu of the properties; its image kept plain.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

constexpr std::int32_t kPopupFlag = 0x10;  // MF_POPUP: the element opens a menu
constexpr std::int32_t kCaptionAndMenu = 0x00C80000;  // WS_CAPTION | WS_SYSMENU

}  // namespace

PanelForge describePQVEMDI1() {
  PanelForge f(PanelType::kMdiChild, "PQVEMDI1", "Main Window Properties");
  f.position(10, 10).size(230, 96).style(kCaptionAndMenu);
  f.plainImage();
  f.staticText({8, 6, 214, 34},
               "For Main windows, specify the panel title and description, initial size, appearance, runtime "
               "behavior, and menu (if any). ");
  f.staticText({8, 42, 214, 18}, "Use Panel/Properties (on the menu) to access these values.");
  f.pushButton({8, 72, 50, 14}, "Save", 191, "SAVE");
  f.pushButton({64, 72, 50, 14}, "Close", 192, "CLOSE");
  f.pushButton({150, 72, 72, 14}, "Properties...", 196, "PROPERTIES");
  f.menu('1', 0, "File", "MENU-FILE", kPopupFlag);
  f.menu('2', 3, "&Save", "FILE-SAVE");
  f.menu('2', 4, "Save &As", "FILE-SAVEAS");
  f.menu('2', 6, "Close", "FILE-CLOSE");
  f.menu('2', 5, "Exit", "FILE-EXIT");
  f.menu('1', 0, "Panel", "MENU-PANEL", kPopupFlag);
  f.menu('2', 8, "Properties", "PANEL-PROPERTIES");
  f.menu('2', 9, "Menu", "PANEL-MENU");
  f.menu('2', 0, "Languages", "MENU-LANGUAGES", kPopupFlag);
  f.menu('3', 193, "&Translations", "TRANSLATIONS");
  f.menu('3', 194, "&Working Language", "WORKING-LANGUAGE");
  f.menu('2', 195, "Edit Panel Help", "PANEL-HELP");
  f.contextItem(0, 7001, "Properties", "CTX-PROPERTIES");
  return f;
}

}  // namespace qv::forge
