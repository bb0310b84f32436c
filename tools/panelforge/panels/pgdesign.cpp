// PGDESIGN, the panel editor's sample: one control of every type the design surface shows, a
// label in a font of its own, saved for base units of 6 by 13 pixels, and a coloured label.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePGDESIGN() {
  PanelForge f(PanelType::kPopup, "PGDESIGN", "Gallery: one of each control");
  f.baseUnits(6, 13);
  const int name = f.staticText({8, 8, 40, 10}, "Name");
  f.font(name, "Tahoma", -13, 700);
  f.edit(1, {52, 8, 80, 12}, "CUSTOMER-NAME", 20, "Smith");
  f.checkBox(2, {140, 8, 70, 10}, "CUSTOMER-ACTIVE", "&Active");
  f.radioButton(3, {220, 8, 70, 10}, "CUSTOMER-RETAIL", "&Retail", 1);
  f.multiLineEdit(4, {8, 26, 124, 30}, "CUSTOMER-NOTES", 200);
  const int towns = f.listBox(5, {140, 26, 70, 40}, "CUSTOMER-TOWN", 6, 16);
  f.entries(towns, {"Bergen", "Oslo"});
  const int colours = f.comboBox(6, {220, 26, 70, 50}, "CUSTOMER-COLOUR", 4, 12);
  f.entries(colours, {"Red", "Blue"});
  f.groupBox({8, 62, 124, 60}, "Orders");
  f.treeView(7, {16, 74, 108, 40}, "ORDER-TREE", 8, 20);
  f.listView(8, {140, 92, 150, 40}, "ORDER-LIST", 10, 4,
             {{"Item", 20, 60}, {"Qty", 4, 30, '9', 2}, {"Note", 10, 50, 'A', 3}});
  f.staticImage(9, {8, 128, 40, 30}, "CUSTOMER-PICTURE", 20);
  const int month = f.validatedEdit(10, {56, 128, 60, 12}, "ORDER-MONTH", 4, 5);
  f.entries(month, {"01-12"});
  f.selector(11, {56, 146, 60, 14}, "ORDER-PICK", 12, "Pick one");
  f.progressBar(12, {140, 138, 100, 10}, "ORDER-PROGRESS", 40);
  f.horizontalLine({140, 154, 100, 2});
  f.verticalLine({250, 138, 2, 30});
  const int note = f.staticText({140, 78, 60, 10}, "Coloured");
  f.colors(note, f.color(255, 255, 255), f.color(0, 0, 160));
  f.pushButton({230, 182, 60, 14}, "OK", 1, "OK", true);
  f.size(300, 204);
  return f;
}

}  // namespace qv::forge
