// PQVCTL23, the editor's "Progress Bar Properties" dialog: the bar's field name (2), its border (1),
// sunken look (3), "Smooth" (4) and "Vertical" (5), with OK (event 21, the default button) and Cancel (22).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVCTL23() {
  PanelForge f(PanelType::kPopup, "PQVCTL23", "Progress Bar Properties");
  f.groupBox({6, 4, 237, 42}, "COBOL field definition");
  f.staticText({12, 16, 64, 8}, "COBOL field name");
  f.edit(2, {78, 14, 159, 12}, "CTL23-NAME", 30, "SPACE", style::kUpperCase);
  f.staticText({12, 32, 160, 8}, "Generated Picture Clause will be PIC 9(3)");
  f.groupBox({6, 50, 237, 36}, "Appearance");
  f.checkBox(1, {12, 60, 100, 10}, "CTL23-BORDER", "Has a border");
  f.checkBox(3, {12, 72, 100, 10}, "CTL23-SUNKEN", "Sunken");
  f.checkBox(4, {124, 60, 100, 10}, "CTL23-SMOOTH", "Smooth");
  f.checkBox(5, {124, 72, 100, 10}, "CTL23-VERTICAL", "Vertical");
  f.staticText({6, 92, 237, 18},
               "Note:  Smooth and Vertical may not work properly with early versions of Windows 95 unless updates "
               "have been applied.");
  f.tooltip(f.pushButton({128, 118, 54, 14}, "OK", 21, "OK", true), "Commits your changes");
  f.tooltip(f.pushButton({189, 118, 54, 14}, "Cancel", 22, "CANCEL"), "Cancels Control Definition");
  f.size(249, 142);
  return f;
}

}  // namespace qv::forge
