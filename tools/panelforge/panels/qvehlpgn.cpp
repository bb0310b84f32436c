// QVEHLPGN, the help generator's dialog: the panels' source folder and the help folder with their
// Browse... buttons, the help title, the three choices (how panels are selected, what is made, a
// new or an updated compilation) as radio groups with their explanations, the list of style
// sheets, and Select Panels, Generate Help and Exit, whose switches the generator sets.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Field numbers (1 to 11) and button events (1 to 5) are separate series: field 1 is the source
// folder, while event 1 is Select Panels. The title is field 10 although it is made third, so a
// field is known by its number and not by its place in this code.
PanelForge describeQVEHLPGN() {
  PanelForge f(PanelType::kPopup, "QVEHLPGN", "Help File Generation");
  f.staticText({8, 10, 110, 8}, "Source Directory for Panels");
  f.edit(1, {120, 8, 230, 12}, "HG-SOURCE-DIRECTORY", 250);
  // The button is 14 units high and the field beside it 12, so it starts one unit higher to keep
  // their centres level: 7 + 7 and 8 + 6 are both 14.
  f.pushButton({356, 7, 57, 14}, "Browse...", 4, "BROWSE-SOURCE");
  f.staticText({8, 28, 110, 8}, "Target Directory for Help Files");
  f.edit(2, {120, 26, 230, 12}, "HG-HELP-DIRECTORY", 250);
  f.fieldHelp(2, "The normal place for help is in the HELP Subdirectory under the directory where your "
                 "application EXE is located.");
  f.pushButton({356, 25, 57, 14}, "Browse...", 5, "BROWSE-HELP");
  f.staticText({8, 46, 220, 8}, "Title for Help Pages:  (e.g. Help for XYZ System)");
  f.edit(10, {8, 56, 204, 12}, "HG-HELP-TITLE", 50);

  f.groupBox({8, 74, 200, 54}, "Selection Method");
  // Each radio button is a field of its own, and the last argument is the group it belongs to. The
  // three boxes use groups 1, 2 and 3, so that a choice in one box leaves the choices in the
  // others alone.
  f.radioButton(3, {16, 86, 184, 10}, "HG-SELECT-ALL", "Select all Panels in the directory", 1);
  f.radioButton(4, {16, 99, 184, 10}, "HG-SELECT-DIALOG", "Select with Windows File-open Dialog", 1);
  f.radioButton(5, {16, 112, 184, 10}, "HG-SELECT-INDEX", "Select individually using Panel Index", 1);

  f.groupBox({8, 134, 200, 150}, "Help Output Format");
  f.radioButton(6, {16, 146, 184, 10}, "HG-OUTPUT-PAGES", "Simple HTML WEB pages", 2);
  f.fieldHelp(6, "Pages suitable for publishing to a web server or local disk directory");
  f.staticText({28, 158, 172, 42},
               "This option will generate a series of html pages, each hyperlinked to the index, with help "
               "for all fields on the panel. This type of help is suitable to be placed in a local or network "
               "directory or uploaded to a webserver.");
  f.radioButton(7, {16, 206, 184, 10}, "HG-OUTPUT-HTMLHELP", "MS HtmlHelp Input Files", 2);
  f.fieldHelp(7, "Produces input files for MS HtmlHelp Workshop");
  f.staticText({28, 218, 172, 60},
               "This option will create input for  Micosoft  HTML Help Workshop.  After the input files are "
               "created Quorvel will launch HTMLHelp Workshop.  You need only click the \"Meat Grinder\" icon "
               "in HtmlHelp editor. NO OTHER changes are needed.");

  f.groupBox({216, 74, 197, 112}, "New Help or Update");
  f.radioButton(8, {224, 86, 180, 10}, "HG-START-NEW", "Start a Help Compilation", 3);
  f.radioButton(9, {224, 99, 180, 10}, "HG-UPDATE", "Update Existing Help Compileation", 3);
  f.staticText({224, 114, 182, 68},
               "START will create a new help compilation database.  UPDATE allows you to modify an existing "
               "database.  After your first panel selection this indicator will change from Start to Update "
               "so that you can make multiple selections without having to start over.");

  f.staticText({216, 194, 190, 8}, "Select Which Style Sheet to use:");
  // The list has room for 10 names of 30 characters but gets no entries here, so its rows have to
  // come from the program.
  f.listBox(11, {216, 204, 96, 64}, "HG-STYLE-SHEETS", 10, 30);
  f.fieldHelp(11, "Tip:  Try each of these to find the one you like best");
  f.staticText({318, 204, 95, 70},
               "Cascadeing Style Sheets (CSS) are located in the Template directory.  You can add your own "
               "style sheets if you wish.");

  f.horizontalLine({8, 292, 405, 1});
  f.pushButton({8, 302, 70, 14}, "Select Panels", 1, "SELECT", true, true);
  f.pushButton({84, 302, 70, 14}, "Generate Help", 3, "GENERATE", false, true);
  f.pushButton({343, 302, 70, 14}, "Exit", 2, "EXIT", false, true);

  // Each offset is the sum of the lengths before it: two folders of 250 put field 3 at 500, its
  // group of three takes one place each and puts field 6 at 503, and the title of 50 at 507 puts
  // the list at 557. A changed length moves every later offset.
  f.panel4At(1, 0);
  f.panel4At(2, 250);
  f.panel4At(3, 500);
  f.panel4At(6, 503);
  f.panel4At(8, 505);
  f.panel4At(9, 506);
  f.panel4At(10, 507);
  f.panel4At(11, 557);
  f.size(421, 331);
  return f;
}

}  // namespace qv::forge
