// PQVEPAN1, the "Panel Properties" sheet of the panel editor: seven pages of 276 x 210 dialog units
// holding fields 1 to 65 at the numbers and panel-4 widths the program reads them by. The type
// radios (1 to 7) and fields 9, 33, 46, 51 and 55 are hot; the status-bar cells are the report
// list 48 with its menu of the 14 usages (events 1 to 14) and the width edited in place (5017); the
// pages are the report list 50, a title edited in place (5003); "Reorder pages" (15) has a switch
// of its own, "Reorder cells in status bar..." is 16.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

// Six number fields share this picture: 21, 22, 25, 26, 42 and 51. With no sign in it, the
// position fields 25 and 26 take digits only, like the sizes, the timeout and the page count.
const std::vector<std::uint8_t> kDigits = {0x20};  // digits without a sign
// Style for check boxes whose label needs more than one line. Fields 12, 28 and 65 pass it and are
// 18 or 20 units high, where the one-line boxes are 10; a label that grows needs both the style
// and the height.
constexpr std::int32_t kWrap = style::kButtonLines;

// Like the six page functions after it, it first opens its page and makes it current, so the
// controls that follow land on it. A control added above the onPage call would not belong to this
// page. The three inner boxes stand 30 units apart inside the outer one, and each radio row lies
// 12 below its box's top: boxes at 10, 40 and 70, radios at 22, 52 and 82.
void typePage(PanelForge& f) {
  f.onPage(f.page("Panel Type"));
  f.groupBox({2, 0, 232, 102}, "Type of Panel");
  f.groupBox({6, 10, 224, 28}, "Main window");
  f.groupBox({6, 40, 224, 28}, "Panels that occupy the client area of the Main window");
  f.groupBox({6, 70, 224, 28}, "Panels displayed on top of other windows");
  // One row per panel type, with the field number written out instead of taken from the position,
  // so rows can be rearranged without renumbering the fields.
  const struct {
    int field;
    Place at;
    const char* name;
    const char* label;
  } radios[] = {{1, {12, 22, 100, 10}, "PAN1-STANDARD-MAIN", "Standard Main"},
                {2, {120, 22, 100, 10}, "PAN1-MDI-MAIN", "MDI Main"},
                {3, {12, 52, 100, 10}, "PAN1-BASE", "Base (standard)"},
                {4, {120, 52, 100, 10}, "PAN1-EMBEDDED", "Embedded"},
                {5, {12, 82, 70, 10}, "PAN1-POPUP", "Popup dialog box"},
                {6, {84, 82, 84, 10}, "PAN1-SHEET", "Property sheet/Wizard"},
                {7, {170, 82, 58, 10}, "PAN1-MDI-WINDOW", "MDI Window"}};
  // The shared last argument 1 makes the seven radios one choice although they stand in three
  // boxes. radioButton returns the control, which hot then marks, so each change of type reaches
  // the program at once.
  for (const auto& r : radios) f.hot(f.radioButton(r.field, r.at, r.name, r.label, 1));
  // No text is given here, only room for 500 characters; the program supplies the explanation at
  // run time.
  f.readOnlyText(8, {4, 106, 228, 68}, "PAN1-EXPLANATION", 500);
}

// Calls follow the layout, not the field numbers: 13 comes before 12, and 14 after 18. The program
// reads the fields by number, so a control that is moved on the page must keep its own.
void appearancePage(PanelForge& f) {
  f.onPage(f.page("Appearance"));
  f.groupBox({4, 0, 114, 60}, "Title bar");
  f.groupBox({122, 0, 112, 60}, "Presentation");
  f.groupBox({4, 62, 114, 48}, "Border");
  f.groupBox({122, 62, 112, 48}, "Appearance (nonstandard)");
  f.hot(f.checkBox(9, {10, 10, 104, 10}, "PAN1-NO-TITLE-BAR", "No title bar"));
  // Fields 10, 11 and 13 form radio group 2, so one excludes the others. Number 12 in between is
  // an independent check box in the next group box and takes no part in the choice.
  f.radioButton(10, {10, 22, 104, 10}, "PAN1-NO-BUTTONS", "No buttons on title bar", 2);
  f.radioButton(11, {10, 34, 104, 10}, "PAN1-CONTEXT-HELP", "Context help (?) button", 2);
  f.radioButton(13, {10, 46, 104, 10}, "PAN1-MAXIMIZE-MINIMIZE", "Maximize/Minimize buttons", 2);
  f.checkBox(12, {128, 10, 102, 20}, "PAN1-SYSTEM-MENU", "System menu and X button", kWrap);
  f.checkBox(19, {128, 34, 102, 10}, "PAN1-ON-TOP", "Always on top");
  f.checkBox(15, {10, 72, 104, 10}, "PAN1-SUNKEN", "Sunken appearance");
  f.checkBox(16, {10, 84, 104, 10}, "PAN1-STATIC-EDGE", "Static edge look");
  f.checkBox(17, {10, 96, 104, 10}, "PAN1-RAISED", "Raised appearance");
  f.checkBox(18, {128, 72, 102, 10}, "PAN1-TRANSPARENT", "Transparent background");
  f.staticText({4, 116, 24, 8}, "Title");
  f.edit(14, {30, 114, 204, 12}, "PAN1-TITLE", 120);
  f.staticText({4, 132, 230, 8}, "Description (shown in the editor's panel index listing)");
  f.edit(20, {4, 142, 230, 12}, "PAN1-DESCRIPTION", 60);
}

// The Memory box (136 to 168) lies inside the copybook box (92 to 174), so moving the outer one
// means moving the inner one and fields 30 and 31 with it.
void sizePage(PanelForge& f) {
  f.onPage(f.page("Size/Pos + Copybook"));
  f.groupBox({4, 0, 112, 44}, "Size of panel's client area");
  f.groupBox({120, 0, 114, 60}, "Initial position");
  f.groupBox({4, 92, 230, 82}, "Copybook options");
  f.groupBox({10, 136, 218, 32}, "Memory");
  f.staticText({10, 14, 30, 8}, "Width");
  f.numberEdit(21, {42, 12, 40, 12}, "PAN1-WIDTH", 5, 0, kDigits);
  f.staticText({10, 28, 30, 8}, "Height");
  f.numberEdit(22, {42, 26, 40, 12}, "PAN1-HEIGHT", 5, 0, kDigits);
  // Group 3 is fields 23, 24 and 27. Numbers 25 and 26 belong to the coordinates under the third
  // radio, which is the choice they go with.
  f.radioButton(23, {126, 10, 104, 10}, "PAN1-POSITION-DEFAULT", "Default", 3);
  f.radioButton(24, {126, 21, 104, 10}, "PAN1-POSITION-CENTER", "Center", 3);
  f.radioButton(27, {126, 32, 104, 10}, "PAN1-POSITION-EXACT", "Use exact position:", 3);
  f.staticText({126, 46, 8, 8}, "X");
  // X is six digits wide and Y five. These are the widths the program reads, so making them equal
  // here alone would break the match.
  f.numberEdit(25, {136, 44, 40, 12}, "PAN1-X", 6, 0, kDigits);
  f.staticText({180, 46, 8, 8}, "Y");
  f.numberEdit(26, {190, 44, 40, 12}, "PAN1-Y", 5, 0, kDigits);
  f.staticText({4, 48, 112, 42},
               "Property sheet and wizard panels size must be set here.\r\n\r\nOther panels may be resized by "
               "dragging in the panel editor.");
  f.checkBox(28, {10, 102, 218, 18}, "PAN1-DETAILED-STRINGS",
             "Separate string definitions (used to change strings at runtime)", kWrap);
  f.checkBox(29, {10, 122, 218, 10}, "PAN1-NO-ATTRIB-LABELS", "Suppress detailed attribute definitions (NOT recommended)");
  // GLOBAL and EXTERNAL are check boxes, not radios, so the sheet itself lets both be set
  // together.
  f.checkBox(30, {16, 148, 100, 10}, "PAN1-GLOBAL", "IS GLOBAL");
  f.checkBox(31, {120, 148, 100, 10}, "PAN1-EXTERNAL", "IS EXTERNAL");
}

// Two separate radio choices share this page: group 4 for the Enter key (37 to 39) and group 5 for
// timeouts (41, 43, 44 and 45). The group numbers differ from those of the other pages, which
// keeps the choices apart.
void behaviourPage(PanelForge& f) {
  f.onPage(f.page("Runtime Behavior"));
  f.groupBox({4, 0, 230, 46}, "Runtime behavior");
  f.groupBox({4, 48, 230, 48}, "Enter Behaves as a Tab Key:");
  f.groupBox({4, 98, 230, 50}, "Panel timeout events");
  f.groupBox({4, 150, 230, 32}, "Customized message box");
  // The setting depends on another page: the registry keys are entered in fields 58 and 59 under
  // "Main Container".
  f.checkBox(32, {8, 10, 222, 10}, "PAN1-SAVED-STATE", "Save/restore panel state using registry (see Main tab)");
  f.hot(f.checkBox(33, {8, 21, 108, 10}, "PAN1-RESIZABLE", "May be resized by user"));
  f.checkBox(34, {120, 21, 110, 10}, "PAN1-DROPPED-FILES", "Accepts dropped files");
  f.checkBox(35, {8, 32, 108, 10}, "PAN1-MODAL", "Modal (disables all others)");
  f.checkBox(36, {120, 32, 110, 10}, "PAN1-NOT-CAPTIVE", "Not captive in main");
  f.radioButton(37, {8, 58, 50, 10}, "PAN1-ENTER-NEVER", "Never", 4);
  f.radioButton(38, {60, 58, 90, 10}, "PAN1-ENTER-IN-EDITS", "Only In Edit Contols", 4);
  f.radioButton(39, {152, 58, 78, 10}, "PAN1-ENTER-ALWAYS", "Always", 4);
  f.checkBox(40, {8, 69, 222, 10}, "PAN1-ARROW-KEYS", "Arrow keys behave as tab/backtab");
  f.staticText({8, 80, 222, 16}, "Enter will not act as tab in Multiline Edit controls with line-break option.");
  f.radioButton(41, {8, 107, 150, 10}, "PAN1-NO-TIMEOUTS", "No timeouts", 5);
  f.radioButton(43, {8, 117, 150, 10}, "PAN1-TIMEOUT-KEYSTROKE", "Reset timer each keystroke", 5);
  f.radioButton(44, {8, 127, 150, 10}, "PAN1-TIMEOUT-DISPLAY", "Reset timer each time panel is displayed", 5);
  f.radioButton(45, {8, 137, 150, 10}, "PAN1-TIMEOUT-INITIAL", "Timeout enabled only on initial display", 5);
  f.staticText({160, 108, 70, 16}, "Timeout interval (seconds)");
  // Number 42 falls between the timeout radios 41 and 43 but is the interval in seconds, not a
  // member of their group.
  f.numberEdit(42, {160, 126, 36, 12}, "PAN1-TIMEOUT-SECONDS", 5, 0, kDigits);
  f.hot(f.checkBox(46, {8, 159, 222, 10}, "PAN1-MESSAGE-BOX", "Enable customized message boxes"));
  f.staticText({8, 170, 20, 8}, "Title");
  f.edit(47, {30, 168, 200, 12}, "PAN1-MESSAGE-BOX-TITLE", 120);
}

void statusBarPage(PanelForge& f) {
  f.onPage(f.page("Status Bar Cells"));
  f.staticText({4, 2, 230, 56},
               "To set cell usage, double-click or right-click the item.\r\n\r\nSlow-click the Characters column to "
               "set the width.\r\n\r\nWindows applications customarily include a status bar in the main window.  "
               "Popups do not generally have a status bar.");
  // Editing in place works on the first column, which is why the width stands before the cell
  // number. The 20 rows match the status-bar cell resequence dialog, whose 34-character entry is
  // the 3-digit width, a space and the 30-character usage. The columns take 40 + 22 + 160 = 222 of
  // the list's 230 units.
  const int cells = f.listView(48, {4, 60, 230, 80}, "PAN1-CELLS", 20, 2,
                               {{"Characters", 3, 40},
                                {"Cell", 2, 22},
                                {"Status bar cell usage (right click to define)", 30, 160}},
                               {.getRows = 5015, .firstRows = 5021, .firstColumnEdited = 5017, .select = 5019,
                                .editInPlace = true});
  // Each pair is the menu text and the item's name. The position in the table decides the event
  // number, so the order is part of what the program relies on.
  const char* usages[][2] = {{"Cell Not used", "USE-NOT-USED"},
                             {"Empty Spacer", "USE-SPACER"},
                             {"Prior content un-changed", "USE-PRIOR-CONTENT"},
                             {"Error Messages", "USE-ERRORS"},
                             {"Field Help", "USE-FIELD-HELP"},
                             {"Errors or Field Help", "USE-ERRORS-OR-HELP"},
                             {"Data field Defintions", "USE-DEFINITIONS"},
                             {"Messages from Program", "USE-MESSAGES"},
                             {"Errors or Program Messages", "USE-ERRORS-OR-MESSAGES"},
                             {"Current Language Name", "USE-LANGUAGE"},
                             {"Keyboard Shift States", "USE-SHIFT-STATES"},
                             {"Time from system clock", "USE-TIME"},
                             {"Date from Systm Clock", "USE-DATE"},
                             {"Special Field (in Panel-1 ar", "USE-SPECIAL-FIELD"}};
  // The event is the table index plus one: "Cell Not used" at k = 0 sends 1 and the special field
  // at k = 13 sends 14. An entry inserted in the middle renumbers all after it, and a fifteenth
  // would get event 15, which "Reorder pages" already uses. The bound 14 is written by hand and
  // must follow the table.
  for (int k = 0; k < 14; ++k) f.contextItem(cells, static_cast<std::int16_t>(1 + k), usages[k][0], usages[k][1]);
  f.pushButton({4, 144, 120, 14}, "Reorder cells in status bar...", 16, "ORDER-CELLS");
  f.checkBox(49, {4, 162, 230, 10}, "PAN1-OWN-STATUS-BAR", "Popup has its own dedicated status bar");
}

void sheetPage(PanelForge& f) {
  f.onPage(f.page("Property Sheet"));
  f.groupBox({140, 0, 94, 48}, "Buttons");
  f.groupBox({140, 52, 94, 48}, "Wizard presentation");
  f.staticText({4, 4, 60, 8}, "Number of pages");
  // Hot, so a new page count reaches the program at once, while the page list beside it is still
  // in view.
  f.hot(f.numberEdit(51, {66, 2, 24, 12}, "PAN1-PAGE-COUNT", 2, 0, kDigits));
  // The tab label comes first because the first column is the one edited in place. The 32 rows
  // equal those of the page resequence dialog, so a change to one limit concerns the other.
  f.listView(50, {4, 18, 132, 156}, "PAN1-PAGES", 32, 2, {{"Label on page tab", 50, 96}, {"Page", 2, 26}},
             {.getRows = 5001, .firstRows = 5002, .firstColumnEdited = 5003, .select = 5004, .editInPlace = true});
  f.checkBox(52, {146, 10, 84, 10}, "PAN1-APPLY", "Apply");
  f.checkBox(53, {146, 22, 84, 10}, "PAN1-HELP", "Help");
  f.checkBox(54, {146, 34, 84, 10}, "PAN1-CONTEXT-HELP-BUTTON", "?-Help (Context help)");
  f.hot(f.checkBox(55, {146, 62, 84, 10}, "PAN1-WIZARD", "Acts as Wizard"));
  f.checkBox(56, {146, 74, 84, 10}, "PAN1-FINISH", "Finish on every page");
  f.checkBox(57, {146, 86, 84, 10}, "PAN1-WIZARD-97", "Wizard 97 style");
  // The false leaves this button out of the default role; the true after it gives the button its
  // own switch, which "Reorder cells in status bar..." does without.
  f.pushButton({140, 106, 94, 14}, "Reorder pages", 15, "ORDER-PAGES", false, true);
}

void mainPage(PanelForge& f) {
  f.onPage(f.page("Main Container"));
  f.groupBox({4, 0, 230, 176}, "MAIN panels only");
  f.groupBox({8, 10, 222, 40}, "Registry keys");
  f.groupBox({8, 72, 222, 70}, "Help style");
  f.staticText({12, 22, 60, 8}, "Company name");
  f.edit(58, {74, 20, 152, 12}, "PAN1-COMPANY-KEY", 50);
  f.staticText({12, 36, 60, 8}, "Application name");
  f.edit(59, {74, 34, 120, 12}, "PAN1-APPLICATION-KEY", 30);
  f.staticText({8, 52, 222, 18},
               "You must supply registry keys to enable GUI Quorvel to save panel state (or other data) in the "
               "registry.");
  // Group 6 is laid out in two rows, 60 and 62 above 61 and 63, so the numbers do not rise in
  // reading order.
  f.radioButton(60, {12, 83, 60, 10}, "PAN1-HELP-NONE", "None", 6);
  f.radioButton(62, {76, 83, 110, 10}, "PAN1-HELP-CHM", "Microsoft Html Help", 6);
  f.radioButton(61, {12, 94, 80, 10}, "PAN1-HELP-HTM", "Local HTML files", 6);
  f.radioButton(63, {96, 94, 80, 10}, "PAN1-HELP-URL", "Internet URL", 6);
  f.staticText({12, 108, 214, 8}, "Location of help files - leave blank to use default");
  f.edit(64, {12, 118, 214, 12}, "PAN1-HELP-LOCATION", 55);
  f.checkBox(65, {8, 146, 222, 20}, "PAN1-DEFER-MAIN", "Defer appearance of main until a base panel is displayed",
             kWrap);
}

}  // namespace

// The page functions run in the order of the tabs. The help texts come last and refer to fields by
// number alone, so a renumbered field needs its help line changed too. Controls on the pages reach
// at most 234 units across and 182 down, inside the 276 x 210 set at the end.
PanelForge describePQVEPAN1() {
  PanelForge f(PanelType::kPropertySheet, "PQVEPAN1", "Panel Properties");
  typePage(f);
  appearancePage(f);
  sizePage(f);
  behaviourPage(f);
  statusBarPage(f);
  sheetPage(f);
  mainPage(f);
  f.fieldHelp(14, "Appears in the title bar at run time. 120 chars max.");
  f.fieldHelp(20, "Descriptive text that appears in the Panel Index - (not seen at run time).");
  f.fieldHelp(30, "Not supported by all compilers.");
  f.fieldHelp(31, "Not supported by all compilers.");
  f.fieldHelp(39, "This overrides Default Button.  Not allowed on Property Sheet.");
  f.fieldHelp(40, "Limited to fields that do not need these keys for other functions.");
  f.fieldHelp(46,
              "Use this option if this panel needs to pop up Error messages that require a response from the user.");
  f.fieldHelp(48, "Right Click to select cell useage.  Slow Click width to change cell width.");
  f.fieldHelp(49, "Necessary when main is suppressed.");
  f.fieldHelp(50, "Slow Click on any tab title to edit...");
  f.fieldHelp(64, "55 Chars max, to use more load it at runtime.");
  f.fieldHelp(65,
              "Usefull to suppress main conatiner when application consists only of Property sheets and Pop-ups.");
  f.size(276, 210);
  return f;
}

}  // namespace qv::forge
