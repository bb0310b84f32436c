// QXVERT2, the wizard's page "Directories": the project file (set by the command line, Open and
// Save As only), the sources' folder and pattern, the legacy panel library, the output folder and
// the conversion script; the File menu keeps the project file, two buttons lead to the other pages.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQXVERT2() {
  constexpr std::int32_t kOpensMenu = 0x10;  // MF_POPUP
  PanelForge f(PanelType::kBase, "QXVERT2", "Directories");
  f.style(0x40000000);  // WS_CHILD: it lies inside the main window
  f.staticText({8, 8, 472, 16},
               "Locations of the files to be converted, location of the output files, and an (optional) script "
               "file.  Save your settings using \"SaveAs\" on the File menu. ");
  f.staticText({8, 32, 60, 8}, "PROJECT File:");
  f.display(1, {70, 30, 410, 12}, "PROJECT-FILE", 255, false, style::kUpperCase);
  f.fieldHelp(1, "The name of your project profile where settings are saved");
  f.staticText({8, 48, 472, 8}, "Directory containing the COBOL source code to be converted:");
  f.edit(2, {8, 58, 472, 12}, "SOURCE-DIRECTORY", 255, "SPACE", style::kUpperCase);
  f.fieldHelp(2, "Copybooks and Programs should not be in the same directory if using the same extension.");
  f.staticText({8, 76, 472, 16},
               "Selection pattern for your COBOL programs in this subdirectory (e.g., *.COB), used to restrict "
               "the files to be converted.");
  f.edit(6, {8, 94, 200, 12}, "SOURCE-PATTERN", 50, "*.cob", style::kUpperCase);
  f.staticText({8, 112, 472, 8},
               "Quorvel panel library to convert.  Specify the complete path, file name, and extension.");
  f.edit(3, {8, 122, 472, 12}, "PANEL-LIBRARY", 255);
  f.fieldHelp(3, "editmask.seq must be located here as well");
  f.staticText({8, 140, 472, 8},
               "Output directory for converted programs and window definitions.  It will be created if it does "
               "not exist.");
  f.edit(4, {8, 150, 472, 12}, "OUTPUT-DIRECTORY", 255);
  f.fieldHelp(4, "A directory structure will be created here.");
  f.staticText({8, 168, 472, 8},
               "Conversion script file.  Specify the complete path, file name, and extension, which must be .SCR.");
  f.edit(5, {8, 178, 472, 12}, "SCRIPT-FILE", 255);
  f.pushButton({8, 202, 90, 14}, "Conversion Options", 12, "TO-OPTIONS");
  f.pushButton({104, 202, 90, 14}, "Execution Controls", 13, "TO-EXECUTION");
  f.menu('1', 0, "&File", "MENU-FILE", kOpensMenu);
  f.menu('2', 6, "&Open", "MENU-OPEN");
  f.menu('2', 7, "&Save", "MENU-SAVE");
  f.menu('2', 11, "Save&As", "MENU-SAVE-AS");
  f.menu('2', 8, "E&xit", "MENU-EXIT");
  for (int field = 1; field <= 6; ++field) f.panel4At(field, (field - 1) * 255);
  f.size(488, 224);
  return f;
}

}  // namespace qv::forge
