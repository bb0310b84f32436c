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

const std::vector<std::uint8_t> kDigits = {0x20};

void generalPage(PanelForge& f) {
  f.onPage(f.page("General"));
  f.groupBox({2, 0, 196, 30}, "COBOL field definition");
  f.staticText({8, 14, 62, 8}, "COBOL field name");
  f.edit(3, {72, 12, 72, 12}, "CTL16-FIELD-NAME", 14);
  const int tips = f.pushButton({160, 11, 30, 14}, "&?", 7, "TIPS", false, true);
  f.tooltip(tips, "Edit the status bar prompt / Bubble help for this ListView");
  f.groupBox({2, 32, 96, 48}, "Presentation");
  f.checkBox(2, {6, 42, 88, 10}, "CTL16-BORDER", "Has a border");
  f.checkBox(1, {6, 54, 88, 10}, "CTL16-SUNKEN", "Sunken appearance");
  f.protect(f.checkBox(20, {6, 66, 88, 10}, "CTL16-MULTIPLE", "Multiple selections"));
  f.groupBox({102, 32, 96, 58}, "Listview type");
  f.radioButton(19, {106, 42, 90, 10}, "CTL16-REPORT", "Report (1 to 15 columns)", 1);
  f.radioButton(18, {106, 54, 90, 10}, "CTL16-LIST", "List (simple list)", 1);
  f.radioButton(21, {106, 66, 90, 10}, "CTL16-LARGE-ICONS", "Large icons", 1);
  f.radioButton(22, {106, 78, 90, 10}, "CTL16-SMALL-ICONS", "Small icons", 1);
  f.groupBox({2, 92, 196, 46}, "Column headings");
  f.radioButton(15, {6, 102, 188, 10}, "CTL16-HEADINGS-EVENT", "Return event when clicked", 2);
  f.radioButton(16, {6, 113, 188, 10}, "CTL16-HEADINGS-SILENT", "Do not return events", 2);
  f.radioButton(17, {6, 124, 188, 10}, "CTL16-NO-HEADINGS", "No column headings", 2);
  f.groupBox({2, 140, 64, 48}, "Caching method");
  f.radioButton(31, {6, 150, 56, 10}, "CTL16-NORMAL", "Normal", 3);
  f.radioButton(33, {6, 162, 56, 10}, "CTL16-PRELOAD", "Preload", 3);
  f.radioButton(32, {6, 174, 56, 10}, "CTL16-ACCUMULATE", "Accumulate", 3);
  f.staticText({70, 142, 128, 70},
               "Normal caching is recommended for accessing large files. Programs must handle GET-NEXT, GET-PRIOR, "
               "and START-AT events.\r\n\r\nPreload: the program loads every row before the first display.\r\n\r\n"
               "Accumulate: rows are kept as the program passes them, so that each is asked for once.");
}

void elementsPage(PanelForge& f) {
  f.onPage(f.page("Listview elements"));
  f.groupBox({2, 0, 196, 128}, "Listview definition");
  f.staticText({6, 12, 120, 8}, "Number of columns in listview");
  f.hot(f.numberEdit(30, {128, 10, 20, 12}, "CTL16-COLUMNS", 2, 0, kDigits), true);
  const int resequence = f.pushButton({152, 9, 42, 14}, "Resequence columns", 6, "RESEQUENCE", false, true);
  f.tooltip(resequence, "Allows you to change the order of the columns in the listview.");
  f.listView(24, {6, 26, 188, 70}, "CTL16-COLUMN-LIST", 16, 2,
             {{"Column heading", 120, 90}, {"COBOL field name", 20, 56}, {"PICTURE clause", 18, 48}},
             {.getRows = 5001, .firstRows = 5007, .firstColumnEdited = 5003, .select = 5005, .editInPlace = true},
             true);
  f.staticText({6, 100, 150, 16}, "Number of rows in table used to pass data to the listview", style::kButtonLines);
  f.hot(f.numberEdit(25, {160, 102, 24, 12}, "CTL16-BUFFER-ROWS", 3, 0, kDigits), true);
  f.groupBox({2, 130, 196, 76}, "Event IDs");
  f.hot(f.checkBox(7, {6, 140, 188, 10}, "CTL16-AUTOMATIC-IDS", "Assign event IDs automatically (recommended)"),
        true);
  const struct {
    int field;
    int y;
    const char* name;
    const char* label;
  } ids[] = {{23, 152, "CTL16-START-AT", "listview-START-AT event"},
             {4, 166, "CTL16-GET-NEXT", "listview-GET-NEXT and -GET-PRIOR events"},
             {5, 180, "CTL16-EDITED", "listview-EDITED event"},
             {6, 194, "CTL16-SELECTION", "listview-SELECTION event"}};
  for (const auto& r : ids) {
    f.staticText({6, r.y + 2, 150, 8}, r.label);
    f.hot(f.numberEdit(r.field, {160, r.y, 30, 12}, r.name, 4, 0, kDigits), true);
  }
}

void behaviourPage(PanelForge& f) {
  f.onPage(f.page("Listview behavior"));
  f.groupBox({2, 0, 196, 104}, "Runtime behavior");
  f.checkBox(8, {6, 10, 188, 10}, "CTL16-TAB-STOP", "Tab stops here");
  f.checkBox(9, {6, 22, 188, 10}, "CTL16-SELECTION-PERSISTS", "Selection persists when control loses focus");
  f.checkBox(10, {6, 34, 188, 10}, "CTL16-EDIT-IN-PLACE", "Column 1 text can be edited in-place");
  f.checkBox(27, {6, 46, 188, 10}, "CTL16-FULL-ROW", "Full row highlighted when selected");
  f.checkBox(26, {6, 58, 188, 10}, "CTL16-GRIDLINES", "Gridlines");
  f.checkBox(29, {6, 70, 188, 10}, "CTL16-FLAT-SCROLL", "Flat scrollbars");
  f.checkBox(28, {6, 82, 188, 10}, "CTL16-TOOLTIP", "Show long content in ToolTip");
  f.groupBox({2, 108, 196, 62}, "Return to program when");
  f.checkBox(11, {6, 118, 188, 10}, "CTL16-LEAVING", "Leaving (always)");
  f.checkBox(13, {6, 130, 188, 10}, "CTL16-LEAVING-CHANGED", "Leaving (if selection changed)");
  f.checkBox(12, {6, 142, 188, 10}, "CTL16-EACH-CHANGE", "Each time selection changes");
  f.checkBox(14, {6, 154, 188, 10}, "CTL16-ENTERING", "Entering field");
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
  f.fieldHelp(3, "Keep data name short. 14 chars max");
  f.fieldHelp(24, "Double-Click Line to edit column specifications. - Slow-Click to edit title.");
  f.fieldHelp(25, "Recommend about 3 times the number that will fit in the window.");
  f.fieldHelp(7, "Recommend you let the editor assign unique values.");
  f.panel4At(3, 2);
  f.panel4At(4, 16);
  f.panel4At(23, 44);
  f.panel4At(24, 48);
  f.panel4At(25, 57);
  f.panel4At(30, 64);
  f.size(243, 250);
  return f;
}

}  // namespace qv::forge
