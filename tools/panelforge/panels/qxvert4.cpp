// QXVERT4, the wizard's page "Execution": the three steps, each selected by a check box drawn as a
// button that stays pressed, with its return code in a disabled field, the patterns of steps 2 and
// 3, and "Execute Selected Steps", whose switch the wizard sets while no project file is named.
#include "editor/model/string_records.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Describes a page with three step boxes one above the other and a fourth with the button that
// starts them. Each step has a check box, fields 6 to 8, and a protected code, fields 3 to 5;
// steps 2 and 3 also have a pattern, fields 1 and 2. The numbers thus run by kind of field and not
// by step, and the panel-4 area keeps that order: patterns, codes, check boxes.
PanelForge describeQXVERT4() {
  PanelForge f(PanelType::kBase, "QXVERT4", "Execution");
  f.style(0x40000000);  // WS_CHILD: it lies inside the main window
  f.staticText({8, 8, 472, 8}, "Select the one or all of the conversion steps, then press Execute to convert.");

  f.groupBox({8, 20, 472, 56}, "1.  Analyze Application");
  f.staticText({16, 32, 300, 40},
               "Analyze your application COBOL program source code.  This is only done once.  This process "
               "builds reference files which are required in steps 2 and 3.");
  f.checkBox(6, {330, 32, 100, 14}, "RUN-SCAN", "Analyze Application", style::kPushLike);
  // protect takes the field number that edit returns. The codes of steps 1 and 2 have four digits
  // and that of step 3 has two; each starts as zeros over its full length.
  f.protect(f.edit(3, {440, 33, 30, 12}, "SCAN-CODE", 4, "0000"));

  f.groupBox({8, 80, 472, 72}, "2.  Convert Panels to GUI");
  f.staticText({16, 92, 300, 24},
               "Convert panels in your Quorvel source library to GUI Quorvel panels and store them in the output "
               "directory that you specified.");
  f.staticText({16, 118, 300, 16},
               "Selection pattern of panels to convert (leave blank to convert all),  Example: PAN6*");
  // Holds at most eight characters, against 50 for the program pattern, and a blank pattern
  // selects all panels.
  f.edit(1, {16, 136, 60, 12}, "PANEL-PATTERN", 8, "SPACE", style::kUpperCase);
  f.checkBox(7, {330, 92, 100, 14}, "RUN-PANELS", "Convert Panels to GUI", style::kPushLike);
  f.protect(f.edit(4, {440, 93, 30, 12}, "PANELS-CODE", 4, "0000"));

  f.groupBox({8, 156, 472, 72}, "3. Convert COBOL programs");
  f.staticText({16, 168, 300, 24},
               "Convert your COBOL source code to use GUI Quorvel.  Your original programs are unchanged.  The "
               "converted programs are placed in the output directory.");
  f.staticText({16, 194, 300, 8}, "Selection Pattern for COBOL Programs.  Blank for all. Example: ABC*.cob");
  f.edit(2, {16, 206, 200, 12}, "PROGRAM-PATTERN", 50, "SPACE", style::kUpperCase);
  f.checkBox(8, {330, 168, 100, 14}, "RUN-PROGRAMS", "Convert Programs", style::kPushLike);
  f.protect(f.edit(5, {440, 169, 22, 12}, "PROGRAMS-CODE", 2, "00"));

  f.groupBox({8, 232, 472, 36}, "4.  Perform the Selected Steps");
  f.staticText({16, 247, 300, 8}, "Select the steps desired above, then click the Execute Button ---->");
  // The number is kept because the tooltip call needs it.
  const int execute = f.pushButton({330, 244, 110, 14}, "Execute Selected Steps", 1, "EXECUTE", true, true);
  f.tooltip(execute, "Nothing Happens till this is pressed");

  f.pushButton({8, 276, 70, 14}, "Directories", 2, "TO-DIRECTORIES");
  f.pushButton({84, 276, 90, 14}, "Conversion Options", 3, "TO-OPTIONS");
  const int exit = f.menu('1', 4, "&Exit", "MENU-EXIT");
  // The menu entry gets its tip through text, with the tooltip class and the number that menu
  // returned; the button above goes through tooltip.
  f.text(model::kClassTooltip, exit, "Exits the application");
  f.fieldHelp(6, "First Step.  Builds conversion control files.");
  f.fieldHelp(1, "Single panel name, or blank for all.  You can re-convert panels at will.");
  f.fieldHelp(7, "Selects panel conversion when depressed.");
  f.fieldHelp(2, "Single program name, or pattern.");
  f.fieldHelp(8, "Selects Program conversion option when depressed.");
  // Each offset is the sum of the lengths before it: 8 + 50 = 58 for the first code, then 4, 4 and
  // 2 bytes up to 68, then three check boxes of one byte, so the area ends at 71. Changing a
  // length means changing the offsets after it.
  f.panel4At(1, 0);
  f.panel4At(2, 8);
  f.panel4At(3, 58);
  f.panel4At(4, 62);
  f.panel4At(5, 66);
  f.panel4At(6, 68);
  f.panel4At(7, 69);
  f.panel4At(8, 70);
  f.size(488, 298);
  return f;
}

}  // namespace qv::forge
