// PQVCTL16, the "Listview Properties" sheet: page "General" (the COBOL field name 3, the look 1 and
// 2, the view type 18/19/21/22, the column headings 15 to 17, the caching 31 to 33), page
// "Listview elements" (the number of columns 30, the column list 24 with its events 5001, 5007,
// 5003 and 5005, the buffer rows 25, the event ids 7, 23, 4, 5, 6) and page "Listview behavior"
// (8 to 14, 26 to 29). "Resequence columns" 6 and "&?" 7 are switched; Ctrl+R reports 5.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

// Given to each numeric edit of the elements page: digits without a sign, so a minus has no place
// in a count or an event id.
const std::vector<std::uint8_t> kDigits = {0x20};

// Adds its controls through the caller's forge. The onPage call comes first because the controls
// made after it belong to that page; positions start again from 0 on each page.
void generalPage(PanelForge& f) {
  f.onPage(f.page("General"));
  f.groupBox({2, 0, 186, 28}, "COBOL field definition");
  f.staticText({8, 13, 59, 8}, "COBOL field name");
  f.edit(3, {68, 11, 68, 12}, "CTL16-FIELD-NAME", 14);
  // The 7 is the event the button reports and has nothing to do with field 7, the automatic-ids
  // check box. The same goes for event 6 and field 6, and for event 5 and field 5. The false keeps
  // it from being the default button, and the true after it makes it switched.
  const int tips = f.pushButton({152, 10, 28, 14}, "&?", 7, "TIPS", false, true);
  f.tooltip(tips, "Edit the status bar prompt / Bubble help for this ListView");
  f.groupBox({2, 29, 91, 44}, "Presentation");
  f.checkBox(2, {6, 39, 84, 10}, "CTL16-BORDER", "Has a border");
  f.checkBox(1, {6, 50, 84, 10}, "CTL16-SUNKEN", "Sunken appearance");
  f.protect(f.checkBox(20, {6, 61, 84, 10}, "CTL16-MULTIPLE", "Multiple selections"));
  f.groupBox({97, 29, 91, 53}, "Listview type");
  // The last argument is the group: 1 for the view type, 2 for the headings, 3 for the caching.
  // Buttons that share it form one choice, so a new button needs the number of its own group.
  // Field numbers do not follow the order on screen (19, 18, 21, 22).
  f.radioButton(19, {101, 39, 86, 10}, "CTL16-REPORT", "Report (1 to 15 columns)", 1);
  f.radioButton(18, {101, 50, 86, 10}, "CTL16-LIST", "List (simple list)", 1);
  f.radioButton(21, {101, 61, 86, 10}, "CTL16-LARGE-ICONS", "Large icons", 1);
  f.radioButton(22, {101, 72, 86, 10}, "CTL16-SMALL-ICONS", "Small icons", 1);
  f.groupBox({2, 85, 186, 42}, "Column headings");
  f.radioButton(15, {6, 94, 179, 10}, "CTL16-HEADINGS-EVENT", "Return event when clicked", 2);
  f.radioButton(16, {6, 104, 179, 10}, "CTL16-HEADINGS-SILENT", "Do not return events", 2);
  f.radioButton(17, {6, 114, 179, 10}, "CTL16-NO-HEADINGS", "No column headings", 2);
  f.groupBox({2, 129, 61, 44}, "Caching method");
  f.radioButton(31, {6, 138, 53, 10}, "CTL16-NORMAL", "Normal", 3);
  f.radioButton(33, {6, 149, 53, 10}, "CTL16-PRELOAD", "Preload", 3);
  f.radioButton(32, {6, 160, 53, 10}, "CTL16-ACCUMULATE", "Accumulate", 3);
  f.staticText({66, 130, 122, 72},
               "Normal caching is recommended for accessing large files. Programs must handle GET-NEXT, GET-PRIOR, "
               "and START-AT events.\r\nPreload: the program loads every row first.\r\n"
               "Accumulate: each row is asked for once.");
}

// Field 30 holds the number of columns and list 24 shows them one to a row, while field 25 and the
// event ids describe the list view being edited, not list 24.
void elementsPage(PanelForge& f) {
  f.onPage(f.page("Listview elements"));
  f.groupBox({2, 0, 186, 118}, "Listview definition");
  f.staticText({6, 11, 100, 8}, "Number of columns in listview");
  f.hot(f.numberEdit(30, {108, 9, 19, 12}, "CTL16-COLUMNS", 2, 0, kDigits), true);
  // The button's two words on two lines: the row leaves it no room for them side by side.
  const int resequence = f.pushButton({130, 4, 54, 19}, "Resequence columns", 6, "RESEQUENCE", false, true,
                                      style::kButtonLines);
  f.tooltip(resequence, "Allows you to change the order of the columns in the listview.");
  // Rows travel 16 to a block under a two-character key, so the 15 columns a report may have fit
  // in one block. The event numbers are what the program tests for, and 5003 depends on
  // editInPlace being set.
  f.listView(24, {6, 24, 179, 64}, "CTL16-COLS", 16, 2,
             {{"Column heading", 120, 90}, {"COBOL field name", 20, 56}, {"PICTURE clause", 18, 48}},
             {.getRows = 5001, .firstRows = 5007, .firstColumnEdited = 5003, .select = 5005, .editInPlace = true},
             true);
  f.staticText({6, 92, 142, 16}, "Number of rows in table used to pass data to the listview", style::kButtonLines);
  f.hot(f.numberEdit(25, {152, 94, 23, 12}, "CTL16-BUFFER-ROWS", 3, 0, kDigits), true);
  f.groupBox({2, 120, 186, 74}, "Event IDs");
  f.hot(f.checkBox(7, {6, 129, 179, 10}, "CTL16-AUTOMATIC-IDS", "Assign event IDs automatically (recommended)"),
        true);
  // Rows stand 13 units apart. The last edit ends at 179 + 12 = 191 and the group box at 120 + 74
  // = 194, so a fifth row needs a taller box.
  const struct {
    int field;
    int y;
    const char* name;
    const char* label;
  } ids[] = {{23, 140, "CTL16-START-AT", "listview-START-AT event"},
             {4, 153, "CTL16-GET-NEXT", "listview-GET-NEXT and -GET-PRIOR events"},
             {5, 166, "CTL16-EDITED", "listview-EDITED event"},
             {6, 179, "CTL16-SELECTION", "listview-SELECTION event"}};
  for (const auto& r : ids) {
    f.staticText({6, r.y + 2, 140, 8}, r.label);
    f.hot(f.numberEdit(r.field, {152, r.y, 30, 12}, r.name, 4, 0, kDigits), true);
  }
}

// These boxes set properties of the list view being edited; field 10, for one, does not govern
// list 24, whose in-place editing is fixed where it is made.
void behaviourPage(PanelForge& f) {
  f.onPage(f.page("Listview behavior"));
  f.groupBox({2, 0, 186, 96}, "Runtime behavior");
  f.checkBox(8, {6, 9, 179, 10}, "CTL16-TAB-STOP", "Tab stops here");
  f.checkBox(9, {6, 20, 179, 10}, "CTL16-SELECTION-PERSISTS", "Selection persists when control loses focus");
  f.checkBox(10, {6, 31, 179, 10}, "CTL16-EDIT-IN-PLACE", "Column 1 text can be edited in-place");
  f.checkBox(27, {6, 42, 179, 10}, "CTL16-FULL-ROW", "Full row highlighted when selected");
  f.checkBox(26, {6, 53, 179, 10}, "CTL16-GRIDLINES", "Gridlines");
  f.checkBox(29, {6, 64, 179, 10}, "CTL16-FLAT-SCROLL", "Flat scrollbars");
  f.checkBox(28, {6, 75, 179, 10}, "CTL16-TOOLTIP", "Show long content in ToolTip");
  f.groupBox({2, 99, 186, 57}, "Return to program when");
  f.checkBox(11, {6, 109, 179, 10}, "CTL16-LEAVING", "Leaving (always)");
  f.checkBox(13, {6, 120, 179, 10}, "CTL16-LEAVING-CHANGED", "Leaving (if selection changed)");
  f.checkBox(12, {6, 131, 179, 10}, "CTL16-EACH-CHANGE", "Each time selection changes");
  f.checkBox(14, {6, 142, 179, 10}, "CTL16-ENTERING", "Entering field");
}

}  // namespace

PanelForge describePQVCTL16() {
  PanelForge f(PanelType::kPropertySheet, "PQVCTL16", "Listview Properties");
  generalPage(f);
  elementsPage(f);
  behaviourPage(f);
  f.accelerator("Ctrl+R", 5, "CHECK-AND-CLOSE");
  // Rows of columns not yet defined show in the panel's second named colour.
  const int red = f.color(192, 0, 0), white = f.color(255, 255, 255);
  f.namedColor("UNDEFINED", red, white);
  // Help texts and panel-4 places go by field number, whereas tooltip, hot and protect take the
  // value returned when the control is made.
  f.fieldHelp(3, "Keep data name short. 14 chars max");
  f.fieldHelp(24, "Double-Click Line to edit column specifications. - Slow-Click to edit title.");
  f.fieldHelp(25, "Recommend about 3 times the number that will fit in the window.");
  f.fieldHelp(7, "Recommend you let the editor assign unique values.");
  // Offsets must agree with the field lengths: field 3 takes 14 characters from +2, ending at +16
  // where field 4 starts, and field 23 takes four digits from +44, ending at +48 where list 24
  // starts. Lengthening either one would overlap its neighbour.
  f.panel4At(3, 2);
  f.panel4At(4, 16);
  f.panel4At(23, 44);
  f.panel4At(24, 48);
  f.panel4At(25, 57);
  f.panel4At(30, 64);
  // Set by hand, not computed: the deepest page content ends at 130 + 72 = 202, and the rest is
  // room around the pages.
  f.size(243, 250);
  return f;
}

}  // namespace qv::forge
