// PQVECTL3, the editor's "MultiLine Edit Control Properties" sheet: on "General" the field name (2)
// and length (30), the look, scrolling, alignment (3-5), selection and overtype options and "&?"
// (49, switched); on "Appearance/Behavior" the returns (12-15), protection (26-29), the characters
// accepted (18-21), the case (22-25) and the runtime options. The sheet's own OK and Cancel end it.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {
// Builds a two-page property sheet in a single function, with each onPage call switching where the
// following controls go. Coordinates are final as written, with no scaling step afterwards, and no
// record places are assigned here. Help texts are attached by field number once both pages are
// complete, and the panel size comes last. This digit set serves the one numeric field, the
// length.
const std::vector<std::uint8_t> kDigits = {0x20};  // digits without a sign
}  // namespace

PanelForge describePQVECTL3() {
  PanelForge f(PanelType::kPropertySheet, "PQVECTL3", "MultiLine Edit Control Properties");
  f.onPage(f.page("General"));
  f.groupBox({4, 2, 234, 42}, "COBOL field definition");
  f.staticText({10, 14, 64, 8}, "COBOL field name");
  f.edit(2, {76, 12, 156, 12}, "CTL3-NAME", 30, "SPACE", style::kUpperCase);
  f.staticText({10, 28, 72, 8}, "Field length (bytes)");
  // Five digits, no decimals and no sign give a range of 0 to 99999.
  f.numberEdit(30, {84, 26, 30, 12}, "CTL3-LENGTH", 5, 0, kDigits);
  f.groupBox({4, 46, 234, 122}, "Presentation");
  f.groupBox({8, 56, 110, 82}, "Appearance");
  f.checkBox(7, {12, 66, 102, 10}, "CTL3-BORDER", "Has a border");
  f.checkBox(11, {12, 77, 102, 10}, "CTL3-AUTO-VSCROLL", "Allow vertical scrolling");
  f.checkBox(9, {12, 88, 102, 10}, "CTL3-NOHIDESEL", "Selection is persistent");
  f.checkBox(1, {12, 99, 102, 10}, "CTL3-VSCROLL", "Scroll bars when needed ");
  f.checkBox(6, {12, 110, 102, 10}, "CTL3-SUNKEN", "Sunken appearance");
  // Narrower than the boxes above it, 80 instead of 102, because the "&?" button starts at x = 92,
  // exactly where this one ends (12 + 80).
  f.checkBox(8, {12, 121, 80, 10}, "CTL3-STATIC-EDGE", "Static appearance");
  // 49 is an event number, well clear of the field numbers, which end at 34. The button's control
  // number is needed only for the tooltip, so it is passed straight on.
  f.tooltip(f.pushButton({92, 120, 22, 14}, "&?", 49, "TIPS", false, true),
            "Edit the Status Bar Prompt / Bubble help for this field.");
  f.groupBox({122, 56, 112, 48}, "Position content horizontally");
  // The last argument is the radio group. Groups 1 to 4 are numbered across both pages, so a new
  // group should take 5; reusing a number would tie unrelated choices together.
  f.radioButton(3, {126, 66, 100, 10}, "CTL3-LEFT", "Left justify", 1);
  f.radioButton(4, {126, 77, 100, 10}, "CTL3-CENTER", "Center", 1);
  f.radioButton(5, {126, 88, 100, 10}, "CTL3-RIGHT", "Right justify", 1);
  f.checkBox(10, {126, 110, 100, 10}, "CTL3-TOPMOST", "Always on top");
  f.checkBox(32, {8, 140, 226, 10}, "CTL3-SELECT-ALL", "Contents are automatically selected when field receives focus");
  f.checkBox(34, {8, 152, 226, 10}, "CTL3-OVERTYPE", "Set Overtype Mode ON when field has focus");

  // From here on controls go to the second page, and the coordinates start over in the same frame.
  f.onPage(f.page("Appearance/Behavior"));
  f.groupBox({4, 2, 114, 56}, "Return to program when");
  // The four returns are check boxes because several can apply at once, unlike the protection
  // choices beside them, of which one holds.
  f.checkBox(12, {8, 12, 106, 10}, "CTL3-LEAVING", "Leaving (always)");
  f.checkBox(13, {8, 23, 106, 10}, "CTL3-LEAVING-MODIFIED", "Leaving (if modified)");
  f.checkBox(14, {8, 34, 106, 10}, "CTL3-FULL", "Field is full");
  f.checkBox(15, {8, 45, 106, 10}, "CTL3-ENTERING", "Entering field");
  f.groupBox({122, 2, 116, 56}, "Protection");
  f.radioButton(26, {126, 12, 108, 10}, "CTL3-UNPROTECTED", "Unprotected - normal", 2);
  f.radioButton(27, {126, 23, 108, 10}, "CTL3-GRAYED", "Protected and grayed", 2);
  f.radioButton(28, {126, 34, 108, 10}, "CTL3-NOT-GRAYED", "Protected NOT grayed", 2);
  f.radioButton(29, {126, 45, 108, 10}, "CTL3-OUTPUT-ONLY", "Output only", 2);
  f.groupBox({4, 60, 114, 56}, "Characters accepted");
  f.radioButton(18, {8, 70, 106, 10}, "CTL3-ANY", "Any character", 3);
  f.radioButton(19, {8, 81, 106, 10}, "CTL3-ALPHABETIC", "Alphabetic only", 3);
  f.radioButton(20, {8, 92, 106, 10}, "CTL3-ALPHANUMERIC", "Alphanumeric only", 3);
  f.radioButton(21, {8, 103, 106, 10}, "CTL3-NUMERIC", "Numeric only", 3);
  f.groupBox({122, 60, 116, 56}, "Upper/Lower case");
  f.radioButton(22, {126, 70, 108, 10}, "CTL3-MIXED", "Mixed case", 4);
  f.radioButton(23, {126, 81, 108, 10}, "CTL3-LOWER", "Force lowercase", 4);
  f.radioButton(24, {126, 92, 108, 10}, "CTL3-UPPER", "Force UPPERCASE", 4);
  f.radioButton(25, {126, 103, 108, 10}, "CTL3-FIRST-UPPER", "First Char Uppercase", 4);
  f.groupBox({4, 118, 234, 50}, "Runtime behavior");
  f.checkBox(16, {8, 128, 112, 10}, "CTL3-WANT-RETURN", "Enter key forces line break");
  f.checkBox(17, {8, 139, 112, 10}, "CTL3-OEMCONVERT", "OEMCONVERT");
  f.checkBox(31, {126, 128, 100, 10}, "CTL3-BEEP-FULL", "Beep full");
  f.checkBox(33, {126, 139, 100, 10}, "CTL3-TABSTOP", "Tab stops here");
  // Only options whose effect is not plain from the label get a text; the numbers must be those of
  // fields made above.
  f.fieldHelp(16, "Enter key will not work as a Function Key while in field with this option set.");
  f.fieldHelp(27, "Grayed appearance, Caret can not enter field.");
  f.fieldHelp(28, "Not grayed, your colors apply, caret can not enter field");
  f.fieldHelp(29, "Not Grayed, Your colors apply, Carrot can enter field for Copy only.");
  f.fieldHelp(34, "Overtype OFF is the Windows standard, user selectable via Insert key.");
  // Leaves a small margin around the content: the group boxes reach 238 across and 168 down.
  f.size(243, 175);
  return f;
}

}  // namespace qv::forge
