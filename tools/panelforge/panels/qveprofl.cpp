// QVEPROFL, the application profile's property sheet of five pages: the directories and the
// copybook format, the defaults of new panels by type, the status-bar cells of each type in a
// report list edited in place with its usage menu, the language names, and the add-ins and the
// editor's options. The program knows its parts by number: field 7 (the status-bar type list)
// and fields 39 to 45 (the panel-type radios) report their hot returns 1007 and 1039 to 1045, the
// report list is control 66, the browse buttons report 29 to 31 and the usage menu 15 to 28.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

constexpr std::int32_t kWide = 248;  // the path fields, in dialog units
// The sheet sizes its pages in units of its own font, some 12 to 18 per cent smaller than those the
// runtime places the controls in: the pages are given that much room beyond their controls.
constexpr int kPageWidth = 392, kPageHeight = 282;
// Passed to the width and height fields, which therefore take no minus sign.
const std::vector<std::uint8_t> kNumber = {0x20};  // digits without a sign

// Fields 1 to 65 are each used once across the five pages, but not in page order: this page has 1
// to 6 and 8 to 11, while 7 and 12 are on the status-bar page. A new field needs a number outside
// that range, or it would clash with one on another page.
void directoriesPage(PanelForge& f) {
  // The page is made first and then becomes the current one, so the controls that follow land on
  // it until the next page is chosen.
  f.onPage(f.page("Directories and Formats"));
  f.groupBox({6, 4, 328, 74}, "File locations (directory path or UNC path where files are to be placed by the editor)");
  const char* rows[][3] = {{"Panel copybooks", "PROFL-SOURCE-DIRECTORY", "PROFL-BROWSE-SOURCE"},
                           {"Backup copybooks", "PROFL-BACKUP-DIRECTORY", "PROFL-BROWSE-BACKUP"},
                           {"Generated  programs", "PROFL-PROGRAMS-DIRECTORY", "PROFL-BROWSE-PROGRAMS"}};
  for (int k = 0; k < 3; ++k) {
    const std::int32_t y = 18 + 18 * k;
    f.staticText({12, y + 2, 74, 8}, rows[k][0]);
    // The width is 248 - 22 = 226, so the field runs from 88 to 314 and leaves two units before
    // the browse button at 316.
    f.edit(k + 1, {88, y, kWide - 22, 12}, rows[k][1], 255);
    // The button reports 29 + k, so the backup row (k = 1) reports 30. It has no field number, and
    // its tooltip is attached through the control number returned here.
    const int browse = f.pushButton({316, y, 14, 12}, "...", static_cast<std::int16_t>(29 + k), rows[k][2]);
    f.tooltip(browse, "Browse to Select Directory");
  }
  f.staticText({12, 84, 150, 8}, "Default extension for panel copybooks");
  f.edit(4, {166, 82, 48, 12}, "PROFL-EXTENSION", 10);
  f.groupBox({6, 100, 164, 66}, "Copybook format");
  const char* formats[][2] = {{"PROFL-FORMAT-STANDARD", "Columns 7-72 (Standard)"},
                              {"PROFL-FORMAT-SHIFTED", "Columns 1-66 (Shifted 6 columns left)"},
                              {"PROFL-FORMAT-LONG", "Columns 1-128 (Long lines)"}};
  // Fields 8 to 10 form radio group 1. Group numbers run through the whole sheet, not page by
  // page: the panel types are group 2, the title-bar buttons 3 and the snap choices 4.
  for (int k = 0; k < 3; ++k) f.radioButton(8 + k, {12, 112 + 12 * k, 154, 10}, formats[k][0], formats[k][1], 1);
  f.checkBox(5, {12, 150, 154, 10}, "PROFL-HISTORIES", "Keep Change History in panel comments");
  f.groupBox({176, 100, 158, 66}, "COBOL compiler");
  f.staticText({182, 112, 146, 8}, "(Compiler default is recommended)");
  // The caption is too long for one line of 148 units, so the box is 20 units high and has the
  // style that lets a button's text wrap.
  f.checkBox(6, {182, 126, 148, 20}, "PROFL-OLD-CONTINUATION", "COBOL-74 style continuation (IBM, AcuCOBOL)",
             style::kButtonLines);
  f.groupBox({6, 170, 328, 60}, "Default type for new panels:");
  f.staticText({12, 182, 190, 40},
               "New panels start as the type chosen here. Choose the type you intend to use most frequently; "
               "each panel's type can be changed in the editor.");
  const int type = f.listBox(11, {210, 182, 118, 40}, "PROFL-DEFAULT-TYPE", 2, 20);
  // The two entries fill the two rows the list was made with; another type needs a larger row
  // count as well.
  f.entries(type, {"Full Screen", "Popup Window"});
}

// One set of fields, 46 to 62, serves all seven panel types. The radio buttons at the top say
// whose defaults are showing, so the values mean nothing without the current choice.
void appearancePage(PanelForge& f) {
  f.onPage(f.page("Appearance"));
  f.staticText({8, 6, 200, 8}, "Show me the Defaults for panels of this type:");
  const char* types[][2] = {{"PROFL-SHOW-BASE", "Base Panel"},         {"PROFL-SHOW-POPUP", "Pop Up"},
                            {"PROFL-SHOW-EMBEDDED", "Embedded"},       {"PROFL-SHOW-SHEET", "Property Sheet"},
                            {"PROFL-SHOW-MAIN", "Main"},               {"PROFL-SHOW-MDI-MAIN", "MDI Main"},
                            {"PROFL-SHOW-MDI-WINDOW", "MDI Window"}};
  for (int k = 0; k < 7; ++k) {
    const int radio =
        f.radioButton(39 + k, {8 + 82 * (k % 4), 18 + 12 * (k / 4), 78, 10}, types[k][0], types[k][1], 2);
    // A hot button reports as soon as it is chosen, with 1000 plus its field number, so Embedded,
    // field 41, reports 1041. That lets the program change the values below before the user edits
    // them.
    f.hot(radio);
  }
  f.staticText({8, 44, 324, 8},
               "Be sure to use the radio buttons above to show and set the defaults for each type of panel.");
  f.groupBox({6, 56, 160, 34}, "Size of panel's client area");
  f.staticText({12, 70, 24, 8}, "Width");
  // Nine digits and no decimals.
  f.numberEdit(46, {38, 68, 44, 12}, "PROFL-WIDTH", 9, 0, kNumber);
  f.staticText({88, 70, 28, 8}, "Height");
  f.numberEdit(47, {116, 68, 44, 12}, "PROFL-HEIGHT", 9, 0, kNumber);
  f.groupBox({172, 56, 162, 70}, "Title bar");
  f.checkBox(48, {178, 68, 150, 10}, "PROFL-NO-TITLE-BAR", "No title bar");
  const char* buttons[][2] = {{"PROFL-MAXIMIZE-MINIMIZE", "Maximize/Minimize"},
                              {"PROFL-CONTEXT-HELP", "Context help (?)"},
                              {"PROFL-NO-BUTTONS", "No buttons on title bar"}};
  for (int k = 0; k < 3; ++k) f.radioButton(49 + k, {178, 80 + 12 * k, 150, 10}, buttons[k][0], buttons[k][1], 3);
  f.groupBox({6, 94, 160, 64}, "Window Presentation");
  const char* presentation[][2] = {{"PROFL-SYSTEM-MENU", "System menu and \"X\" button"},
                                   {"PROFL-SCROLLBARS", "Has scrollbars if needed"},
                                   {"PROFL-ON-TOP", "Always on top"},
                                   {"PROFL-DROPPED-FILES", "Accepts dropped files"}};
  for (int k = 0; k < 4; ++k) f.checkBox(52 + k, {12, 106 + 12 * k, 150, 10}, presentation[k][0], presentation[k][1]);
  f.groupBox({172, 130, 162, 28}, "Appearance (nonstandard)");
  f.checkBox(56, {178, 142, 150, 10}, "PROFL-TRANSPARENT", "Transparent background");
  f.groupBox({6, 162, 160, 52}, "Border");
  const char* border[][2] = {{"PROFL-RAISED", "Raised appearance"},
                             {"PROFL-SUNKEN", "Sunken appearance"},
                             {"PROFL-STATIC-EDGE", "Static edge look"}};
  for (int k = 0; k < 3; ++k) f.checkBox(57 + k, {12, 174 + 12 * k, 150, 10}, border[k][0], border[k][1]);
  f.groupBox({172, 162, 162, 52}, "Runtime behavior");
  const char* behaviour[][2] = {{"PROFL-SAVED-STATE", "Save/restore panel state using the registry"},
                                {"PROFL-NOT-CAPTIVE", "Not captive in main"},
                                {"PROFL-MODAL", "Modal (disables all others)"}};
  for (int k = 0; k < 3; ++k) f.checkBox(60 + k, {178, 174 + 12 * k, 154, 10}, behaviour[k][0], behaviour[k][1]);
}

void statusBarPage(PanelForge& f) {
  f.onPage(f.page("Status Bar Cells"));
  f.staticText({8, 6, 130, 16}, "Select the Panel type for which you want to defind Status-bars");
  const int types = f.listBox(7, {8, 24, 110, 80}, "PROFL-BAR-TYPE", 8, 20);
  // The order differs from that of the radio buttons on the Appearance page, and Default comes
  // first, so a row number here cannot be used as an index there: MDI Window is row 4 in this list
  // but the seventh radio button.
  f.entries(types, {"Default", "Full Screen", "Popup Window", "MDI Window", "Embedded Window", "Property Sheet",
                    "Main (Container)", "MDI Main"});
  f.hot(types, true);
  f.groupBox({8, 110, 110, 120}, "About the cells");
  f.staticText({14, 122, 100, 32},
               "Slow click the width column to change status bar width.  Select a line and right click to set "
               "usage for that status bar cell.");
  f.staticText({14, 156, 100, 24}, "Widths are counted in characters; a cell not used is left out of the bar.");
  f.staticText({14, 182, 100, 16}, "Cells stand in the bar in the order of their numbers.");
  f.staticText({14, 200, 100, 28}, "Widths from 300 on are not kept when the profile is read again.");
  f.staticText({126, 6, 208, 8}, "The cells of the selected type:");
  // The program's number 66 for this list is its place among all controls made, captions and boxes
  // included: 23 on the first page, 34 on the second and 8 before it on this one. Adding or
  // removing any control ahead of it shifts that number, although its field number stays 12. Width
  // is the first column because that is the one edited in place.
  const int cells = f.listView(12, {126, 16, 208, 214}, "PROFL-CELLS", 20, 2,
                               {{"Width", 3, 30},
                                {"Cell", 2, 22},
                                {"Status Bar Cell Use (right click to select content for this cell).", 30, 150}},
                               {.getRows = 5001, .firstRows = 5002, .firstColumnEdited = 5003, .select = 5004, .editInPlace = true});
  const char* usages[][2] = {{"Cell Not Used", "USE-NOT-USED"},
                             {"Empty Spacer", "USE-SPACER"},
                             {"Prior Content-Unchanged", "USE-PRIOR-CONTENT"},
                             {"Error Messages", "USE-ERRORS"},
                             {"Field Help", "USE-FIELD-HELP"},
                             {"Errors or Field Help", "USE-ERRORS-OR-HELP"},
                             {"Data Field Definitions", "USE-DEFINITIONS"},
                             {"Messages from Program", "USE-MESSAGES"},
                             {"Errors or Program Messages", "USE-ERRORS-OR-MESSAGES"},
                             {"Current Language Name", "USE-LANGUAGE"},
                             {"Keyboard Shift States", "USE-SHIFT-STATES"},
                             {"Time from system clock", "USE-TIME"},
                             {"Date from system clock", "USE-DATE"},
                             {"Special Field in Panel-1", "USE-SPECIAL-FIELD"}};
  // The order of the table fixes the events: Field Help, at k = 4, reports 19. An entry put in the
  // middle renumbers those after it, and a fifteenth would report 29, which the first browse
  // button already uses.
  for (int k = 0; k < 14; ++k) f.contextItem(cells, static_cast<std::int16_t>(15 + k), usages[k][0], usages[k][1]);
}

void languagesPage(PanelForge& f) {
  f.onPage(f.page("Languages"));
  f.groupBox({6, 4, 328, 150}, "Language names for new panels");
  for (int k = 0; k < 10; ++k) {
    // The first five languages go in the left column and the rest in the right, with y starting
    // again at the top: k = 7 is Language 8, field 20, at x = 172 and y = 58.
    const std::int32_t x = k < 5 ? 12 : 172, y = 18 + 20 * (k % 5);
    f.staticText({x, y + 2, 44, 8}, "Language " + std::to_string(k + 1));
    f.edit(13 + k, {x + 46, y, 100, 12}, "PROFL-LANGUAGE-" + std::to_string(k + 1), 20);
  }
  f.staticText({12, 122, 316, 28},
               "Language names appear in the copybooks the editor writes, so each must be a single legal COBOL "
               "word: letters, digits and hyphens, beginning with a letter.");
}

void toolsPage(PanelForge& f) {
  // Windows takes a single ampersand in a caption as the mark of a shortcut key, so it is doubled
  // to show one.
  f.onPage(f.page("Tools && Options"));
  f.groupBox({6, 4, 328, 140}, "Other applications (your COBOL workbench or programming editor, Notepad, etc.)");
  f.staticText({12, 16, 260, 8}, "Full path and filename of add-in (example:  C:\\Windows\\Notepad.exe)");
  for (int k = 0; k < 6; ++k) {
    const std::int32_t y = 28 + 14 * k;
    f.edit(23 + k, {12, y, 290, 12}, "PROFL-ADDIN-" + std::to_string(k + 1), 255);
    // The launch box's field number is its add-in's plus 6: the last row has path field 28 and box
    // 34. The caption is empty because the text below the rows explains the boxes.
    f.checkBox(29 + k, {310, y + 1, 20, 10}, "PROFL-AUTO-LAUNCH-" + std::to_string(k + 1), "");
  }
  f.staticText({12, 114, 316, 26},
               "Check this box to launch the application automatically when the editor is started; otherwise "
               "it simply appears on the Tools menu.");
  f.groupBox({6, 148, 328, 84}, "GUI Quorvel panel editor options");
  f.checkBox(35, {12, 160, 150, 10}, "PROFL-SUPPRESS-SPLASH", "Suppress splash screen");
  const char* snaps[][2] = {{"PROFL-SNAP-OFF", "Snap Off"}, {"PROFL-SNAP-FINE", "Snap Fine"}, {"PROFL-SNAP-COARSE", "Snap Coarse"}};
  for (int k = 0; k < 3; ++k) f.radioButton(36 + k, {12, 174 + 12 * k, 100, 10}, snaps[k][0], snaps[k][1], 4);
  f.checkBox(63, {172, 160, 158, 10}, "PROFL-AUTO-GROUP", "Automatically BIND contents of groupboxes");
  f.checkBox(64, {172, 174, 158, 10}, "PROFL-SHOW-VALUES", "Show content of VALUE clause in controls");
  f.checkBox(65, {172, 188, 158, 10}, "PROFL-PREVENT-UPDATE", "Prevent daily Check-For-Updates");
}

}  // namespace

// The order of the page calls sets the order of the pages and also the control numbers, so moving
// a page ahead of the status-bar cells would change the number by which the program finds the
// report list.
PanelForge describeQVEPROFL() {
  PanelForge f(PanelType::kPropertySheet, "QVEPROFL", "GUI Quorvel Editor Application Profile");
  directoriesPage(f);
  appearancePage(f);
  statusBarPage(f);
  languagesPage(f);
  toolsPage(f);
  // The fields' help, once all fields are made.
  f.fieldHelp(6, "For compilers that can't handle newer & continuation method.");
  f.fieldHelp(11, "Select What panel type you intend to use most frequently");
  // Help goes by field number, so the report list is 12 here and not 66.
  f.fieldHelp(12, "Status Bar Cell Usage (right click to define)");
  f.fieldHelp(65, "If unchecked, system will check the web once per day for updates to GUI Quorvel");
  // The controls reach 334 units across and 232 down, so a page of 392 by 282 leaves 58 and 50 to
  // spare. A control placed beyond those limits uses up that room.
  f.size(kPageWidth, kPageHeight);
  return f;
}

}  // namespace qv::forge
