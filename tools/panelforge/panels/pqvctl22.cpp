// PQVCTL22, the "Selector Field Properties" dialog: the selector's COBOL field name (field 4),
// PICTURE (12) and VALUE (radios 7 to 10, the custom text 6), its look (1, 2, 3, 21 multi-line,
// returning when left), the caption's place (16 to 18 across, 13 to 15 down) and its runtime
// behaviour (5, 19, 11, 20); "Field properties..." 23, "&?" 7 (switched), OK 21, Cancel 22.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Builds the whole dialog in one pass on a local PanelForge and returns it by value. The number an
// adding call hands back is what hot and tooltip are given, while fieldHelp and panel4At at the
// end are given field numbers. Radio groups 1, 2 and 3 keep the across, down and VALUE choices
// apart, so that one choice of each can stand at the same time.
PanelForge describePQVCTL22() {
  PanelForge f(PanelType::kPopup, "PQVCTL22", "Selector Field Properties");
  f.groupBox({4, 4, 241, 108}, "Selector presentation");
  // The appearance box's title is a sentence: the box spans the dialog, its four choices in two columns.
  f.groupBox({8, 14, 233, 38}, "Appearance: If none checked, Selector appears as a pushbutton.");
  f.checkBox(2, {12, 24, 100, 10}, "CTL22-BORDER", "Has a border");
  // The box is only 10 units wide and ends at 134; its caption is the separate static text at 136,
  // which carries a style of its own. Move the two together.
  f.checkBox(1, {124, 24, 10, 10}, "CTL22-FLUSH", "");
  f.staticText({136, 24, 70, 10}, "Flush appearance", style::kBorder);
  f.checkBox(3, {12, 38, 100, 10}, "CTL22-FLAT", "Flat");
  const int lines = f.checkBox(21, {124, 38, 100, 10}, "CTL22-MULTILINE", "Multiline text");
  f.hot(lines);
  f.groupBox({8, 56, 114, 50}, "Position label horizontally");
  f.radioButton(16, {12, 66, 100, 10}, "CTL22-LEFT", "Left justify", 1);
  f.radioButton(17, {12, 78, 100, 10}, "CTL22-CENTER", "Center", 1);
  f.radioButton(18, {12, 90, 100, 10}, "CTL22-RIGHT", "Right justify", 1);
  f.groupBox({127, 56, 114, 50}, "Position label vertically");
  f.radioButton(13, {131, 66, 100, 10}, "CTL22-TOP", "Top", 2);
  f.radioButton(14, {131, 78, 100, 10}, "CTL22-MIDDLE", "Vertically center", 2);
  f.radioButton(15, {131, 90, 100, 10}, "CTL22-BOTTOM", "Bottom", 2);
  f.groupBox({4, 116, 241, 100}, "COBOL field definition");
  f.staticText({10, 130, 60, 8}, "COBOL field name");
  f.edit(4, {72, 128, 166, 12}, "CTL22-FIELD-NAME", 30);
  f.staticText({10, 146, 40, 8}, "PICTURE");
  f.display(12, {72, 144, 80, 12}, "CTL22-PICTURE", 18);
  const int field = f.pushButton({160, 143, 78, 14}, "Field properties...", 23, "FIELD-PROPERTIES");
  f.tooltip(field, "Click here to define the field specifications");
  f.groupBox({8, 160, 233, 52}, "VALUE clause");
  f.radioButton(7, {12, 172, 56, 10}, "CTL22-LOW-VALUE", "LOW-VALUE", 3);
  f.radioButton(8, {72, 172, 50, 10}, "CTL22-SPACE", "SPACE", 3);
  f.radioButton(9, {126, 172, 50, 10}, "CTL22-ZERO", "ZERO", 3);
  // The only VALUE radio made hot, and only when changed; the text it stands for is field 6 beside
  // it.
  f.hot(f.radioButton(10, {12, 188, 40, 10}, "CTL22-CUSTOM", "Custom:", 3), true);
  f.edit(6, {54, 186, 184, 12}, "CTL22-CUSTOM-VALUE", 160);
  f.groupBox({4, 220, 241, 48}, "Runtime behavior");
  f.checkBox(5, {10, 230, 110, 10}, "CTL22-TAB-STOP", "Tab stops here");
  f.checkBox(19, {124, 230, 116, 10}, "CTL22-INVISIBLE", "Invisible if empty");
  f.checkBox(11, {10, 242, 230, 10}, "CTL22-CHARACTER-KEY", "Return when user presses a character key");
  f.checkBox(20, {10, 254, 230, 10}, "CTL22-LEAVING", "Return when leaving selector (loses focus)");
  // Event numbers are apart from field numbers: event 7 is not the LOW-VALUE radio, nor is event
  // 21 below the multi-line box.
  const int tips = f.pushButton({4, 272, 30, 14}, "&?", 7, "TIPS", false, true);
  f.tooltip(tips, "Edit the Status Bar Prompt / Tool Tip help for this field.");
  const int ok = f.pushButton({133, 272, 54, 14}, "OK", 21, "OK", true);
  f.tooltip(ok, "Commits your changes");
  const int cancel = f.pushButton({191, 272, 54, 14}, "Cancel", 22, "CANCEL");
  f.tooltip(cancel, "Cancels Control Definition");
  f.fieldHelp(21, "You must load multiline fields at runtime with x'0a0d' as linebreaks");
  f.fieldHelp(19,
              "If content not > space at runtime field (button) will not be available. Good for Menu buttons.");
  f.fieldHelp(11, "Used Mostly for Legacy code conversion. QUORVEL type R fields.");
  // Places must leave room for the lengths above: field 4 takes 30 from 3 and ends before 34,
  // field 6 takes 160 from 34 and ends before 199.
  f.panel4At(4, 3);
  f.panel4At(6, 34);
  f.panel4At(12, 199);
  // Leaves 4 units beyond the boxes (4 + 241 = 245) and the buttons (272 + 14 = 286).
  f.size(249, 290);
  return f;
}

}  // namespace qv::forge
