// PQVEADJ, the design surface's "Align Controls" dialog: each choice a field of its own at the
// attribute number the align tool knows it by ('0'/'1', the four gaps and margins two digits),
// the radios of each box one group; Rows (20) and Columns (21) hot; Apply (event 1), Undo (3,
// with the switch the tool sets while nothing is applied) and Exit (2).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

// Describes the dialog from top to bottom on one page, with rows of this type naming a field and
// its texts and the place given separately. The helper radios stacks an exclusive choice in one
// column, and check sets a single independent box. Eight radio groups keep the decisions apart, so
// one choice from each can be in force at once. Help texts come last and are attached by field
// number.
struct Choice {
  int field;
  const char* name;
  const char* label;
};

// The radios of one group, one under the other from `at`.
void radios(PanelForge& f, Place at, int group, std::initializer_list<Choice> choices) {
  for (const Choice& c : choices) {
    f.radioButton(c.field, at, c.name, c.label, group);
    // Each radio is 10 high and starts 12 below the one before: from 54 the next two are at 66 and
    // 78, the last ending at 88 inside a box that ends at 90. `at` is a copy, so the caller's
    // place is untouched.
    at.y += 12;
  }
}

void check(PanelForge& f, Place at, const Choice& c) { f.checkBox(c.field, at, c.name, c.label); }

}  // namespace

PanelForge describePQVEADJ() {
  PanelForge f(PanelType::kPopup, "PQVEADJ", "Align Controls");
  f.hot(f.radioButton(20, {8, 4, 200, 10}, "ADJ-ROWS", "Adjust controls arranged in Rows", 1));
  // The line break drops "OR" to the second of two 8-unit lines; the text fills exactly the gap
  // from 14 to 30 between the two radios of group 1.
  f.staticText({8, 14, 40, 16}, "\r\nOR");
  f.hot(f.radioButton(21, {8, 30, 200, 10}, "ADJ-COLUMNS", "Adjust controls arranged in Columns", 1));

  // Groups 2 to 7 each begin with a "Don't" radio, so that leaving positions, gaps or sizes alone
  // is a choice with a field of its own.
  f.groupBox({4, 44, 134, 46}, "Vertical Alignment");
  radios(f, {10, 54, 124, 10}, 2,
         {{1, "ADJ-VERT-NONE", "Don't Align Vertical Positions"},
          {3, "ADJ-TOP", "Align Top Edges"},
          {5, "ADJ-BOTTOM", "Align Bottom Edges"}});
  f.groupBox({142, 44, 136, 46}, "Horizontal Alignment");
  radios(f, {148, 54, 126, 10}, 3,
         {{2, "ADJ-HOR-NONE", "Don't Align Horizontal Positions"},
          {4, "ADJ-LEFT", "Align Left Edges"},
          {6, "ADJ-RIGHT", "Align Right Edges"}});

  f.groupBox({4, 94, 134, 58}, "Horizontal Spacing");
  radios(f, {10, 103, 124, 10}, 4,
         {{7, "ADJ-HOR-SPACE-NONE", "Don't Adjust Horizontal Spacing"},
          {9, "ADJ-SPACE-LEFT", "Adjust from the Left"},
          {29, "ADJ-SPACE-RIGHT", "Right"}});
  // Stands clear of the three radios above it, which begin at 103 and end at 137. A fourth radio
  // would run into it.
  f.edit(11, {10, 139, 20, 12}, "ADJ-HOR-GAP", 2, "ZERO");
  f.staticText({34, 141, 90, 8}, "Dialog Box Units");
  f.groupBox({142, 94, 136, 58}, "Vertical Spacing");
  radios(f, {148, 104, 126, 10}, 5,
         {{8, "ADJ-VERT-SPACE-NONE", "Don't Adjust Vertical Spacing"}, {10, "ADJ-VERT-GAP-TO", "Adjust Vertical Gap to..."}});
  f.edit(12, {148, 139, 20, 12}, "ADJ-VERT-GAP", 2, "ZERO");
  f.staticText({172, 141, 90, 8}, "Dialog Box Units");

  f.groupBox({4, 156, 274, 98}, "Adjust Control Sizes");
  f.groupBox({8, 166, 130, 46}, "Vertical Matching");
  // Heights have the odd fields 13, 15, 17 and widths the even 14, 16, 18, but the order differs:
  // 15 is the shortest while 16 is the widest. Do not treat the two groups as mirror images.
  radios(f, {14, 176, 120, 10}, 6,
         {{13, "ADJ-HEIGHT-NONE", "Don't Adjust Height"},
          {15, "ADJ-SHORTEST", "Match Shortest"},
          {17, "ADJ-TALLEST", "Match Tallest"}});
  f.groupBox({144, 166, 130, 46}, "Horizontal Matching");
  radios(f, {150, 176, 120, 10}, 7,
         {{14, "ADJ-WIDTH-NONE", "Don't Adjust Width"},
          {16, "ADJ-WIDEST", "Match Widest"},
          {18, "ADJ-NARROWEST", "Match Narrowest"}});
  f.groupBox({8, 214, 266, 24}, "Resize these just big enough to hold the text");
  // Independent boxes, so several kinds of control can be fitted to their text in one go.
  check(f, {14, 224, 60, 10}, {35, "ADJ-FIT-BUTTONS", "PushButtons"});
  check(f, {78, 224, 64, 10}, {36, "ADJ-FIT-RADIOS", "Radio Buttons"});
  check(f, {146, 224, 60, 10}, {37, "ADJ-FIT-CHECKS", "CheckBoxes"});
  check(f, {210, 224, 60, 10}, {28, "ADJ-FIT-TEXT", "Text"});
  check(f, {14, 241, 220, 10}, {31, "ADJ-TEXT-SIDE", "Match Checkbox/Radiobutton text location"});

  f.groupBox({4, 258, 134, 56}, "Operate Upon");
  radios(f, {10, 268, 60, 10}, 8, {{26, "ADJ-SKIP", "Skip these"}});
  // Added without the helper because it stands beside "Skip these", not below it; group 8 still
  // makes the two exclusive.
  f.radioButton(27, {72, 268, 60, 10}, "ADJ-ONLY", "Only these", 8);
  // These four name the kinds that group 8 acts on: with "Lines" checked, "Skip these" exempts
  // lines and "Only these" limits the work to them. "Override Locked Fields" below is separate
  // from that choice.
  check(f, {10, 279, 60, 10}, {25, "ADJ-BIG", "Big Controls"});
  check(f, {72, 279, 60, 10}, {22, "ADJ-STATICS", "Static Text"});
  check(f, {10, 290, 60, 10}, {23, "ADJ-GROUPS", "Group Boxes"});
  check(f, {72, 290, 60, 10}, {24, "ADJ-LINES", "Lines"});
  check(f, {10, 301, 124, 10}, {19, "ADJ-OVERRIDE-LOCKS", "Override Locked Fields"});
  f.groupBox({142, 258, 136, 56}, "Controls in Groupboxes");
  check(f, {148, 268, 126, 10}, {30, "ADJ-KEEP-INSIDE", "Keep groupbox contents inside"});
  check(f, {148, 280, 126, 10}, {32, "ADJ-MARGINS", "Enforce groupbox margins"});
  f.staticText({148, 296, 16, 8}, "Hor");
  f.edit(33, {166, 294, 20, 12}, "ADJ-MARGIN-HOR", 2, "ZERO");
  f.staticText({194, 296, 18, 8}, "Vert");
  f.edit(34, {214, 294, 20, 12}, "ADJ-MARGIN-VERT", 2, "ZERO");

  // On screen the events run 1, 3, 2. Fields 1, 2 and 3 are radios above and have no link with
  // them.
  f.pushButton({86, 318, 60, 14}, "Apply", 1, "APPLY", true);
  f.pushButton({152, 318, 60, 14}, "Undo", 3, "UNDO", false, true);
  f.pushButton({218, 318, 60, 14}, "Exit", 2, "EXIT");

  // Field 3 is "Align Top Edges", not the Undo event. Fields 3 and 5 share a text but need a call
  // each.
  f.fieldHelp(3, "Rows composed of dissimilar types of contols look better with aligned Bottom edges.");
  f.fieldHelp(5, "Rows composed of dissimilar types of contols look better with aligned Bottom edges.");
  f.fieldHelp(25, "ComboBoxes, ListBoxes, Listviews, Treevies, and Images will not be resized");
  f.fieldHelp(26, "Causes the selected control types to be exempt from Resize or Move");
  f.fieldHelp(27, "Causes Resize/Move to acto only upon the selected control types");
  f.fieldHelp(28, "Multiline Static Text will be skipped.");
  f.fieldHelp(30, "Don't let reformatting move controls outside of groupboxs (Recommended)");
  f.fieldHelp(31, "When Alligning Radio Buttons or Check Boxes flip text position to match. (Recommended)");
  f.fieldHelp(35, "Makes buttons the recommended size to accomodate text. (Not valid for Multiline).");
  f.fieldHelp(36, "Not valid for Multi-Line labels");
  f.fieldHelp(37, "Not valid for Multi-Line labels");
  // Keeps 4 units free at the right (142 + 136 = 278) and below the buttons (318 + 14 = 332).
  f.size(282, 336);
  return f;
}

}  // namespace qv::forge
