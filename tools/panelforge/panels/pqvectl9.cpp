// PQVECTL9, the editor's "Image Control Properties" dialog: the field that names the picture file
// (1) and its length (2), the file name as the tooltip (3, reports a click), the look (4-8), clip or
// resize (9, 10), the click event (11) and "&?" (7, switched), with OK (21) and Cancel (22).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {
const std::vector<std::uint8_t> kDigits = {0x20};  // digits without a sign
}  // namespace

PanelForge describePQVECTL9() {
  PanelForge f(PanelType::kPopup, "PQVECTL9", "Image Control Properties");
  f.groupBox({6, 4, 210, 44}, "COBOL field definition");
  f.staticText({12, 16, 64, 8}, "COBOL field name");
  f.edit(1, {78, 14, 132, 12}, "CTL9-NAME", 30, "SPACE", style::kUpperCase);
  f.staticText({12, 32, 72, 8}, "Field length (bytes)");
  f.numberEdit(2, {86, 30, 26, 12}, "CTL9-LENGTH", 4, 0, kDigits);
  f.groupBox({6, 52, 210, 70}, "Appearance");
  f.checkBox(4, {12, 62, 96, 10}, "CTL9-BORDER", "Has a border");
  f.checkBox(5, {12, 73, 96, 10}, "CTL9-SUNKEN", "Sunken");
  f.checkBox(6, {12, 84, 96, 10}, "CTL9-STATIC-EDGE", "Static border appearance");
  f.checkBox(7, {12, 95, 96, 10}, "CTL9-TRANSPARENT", "Covers underlying controls");
  f.checkBox(8, {12, 106, 96, 10}, "CTL9-CENTER", "Center image");
  f.radioButton(9, {112, 62, 100, 10}, "CTL9-CLIP", "Clip image if too large", 1);
  f.radioButton(10, {112, 73, 100, 10}, "CTL9-RESIZE", "Resize image to fit", 1);
  f.groupBox({6, 126, 210, 32}, "Runtime behavior");
  f.checkBox(11, {12, 136, 110, 10}, "CTL9-NOTIFY", "Return event when clicked");
  f.hot(f.checkBox(3, {12, 147, 110, 10}, "CTL9-FILE-TIP", "Display filename as ToolTip"));
  f.tooltip(f.pushButton({130, 142, 24, 14}, "&?", 7, "TIPS", false, true),
            "Edit the Status Bar Prompt / Tool Tip help for this field.");
  f.tooltip(f.pushButton({100, 162, 54, 14}, "OK", 21, "OK", true), "Commits your changes");
  f.tooltip(f.pushButton({160, 162, 54, 14}, "Cancel", 22, "CANCEL"), "Cancels Control Definition");
  f.fieldHelp(1, "This is the field where GUI-Quorvel will look for the image file name at runtime.");
  f.fieldHelp(7, "Underlying controls will be hidden until tabbed into.");
  f.fieldHelp(10, "Allows underlying Controls");
  f.fieldHelp(11, "No mouse support for controls on top of buttons with this option.");
  f.size(222, 182);
  return f;
}

}  // namespace qv::forge
