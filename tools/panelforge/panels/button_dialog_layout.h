// The one design of the check box and radio button property dialogs (PQVECTL2, PQVECTL4): the
// field name, the caption in a single-line and a multi-line form at the same place, the look, the
// label's position, the button's side, the runtime options and "&?", by each dialog's own field
// numbers and words.
#pragma once

#include <string>

#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::forge {

struct ButtonDialogFields {
  const char* prefix;  // of the data names
  int name, label, multiLabel, border, sunken, flat, pushLike, multiLine;
  int left, centre, right, top, middle, bottom, onLeft, onRight, tabStop, changed, exited;
  const char* onLeftText;
  const char* onRightText;
  const char* exitedText;
  std::int16_t tipsEvent;
  const char* tipsText;
  int top0;  // where the common part begins, below the dialog's own groups
};

inline void buttonDialog(PanelForge& f, const ButtonDialogFields& k) {
  const auto name = [&](const char* part) { return std::string(k.prefix) + "-" + part; };
  const int y = k.top0;
  f.groupBox({6, y, 230, 28}, "COBOL field definition");
  f.staticText({12, y + 12, 64, 8}, "COBOL field name");
  f.edit(k.name, {78, y + 10, 150, 12}, name("NAME"), 30, "SPACE", style::kUpperCase);

  const int p = y + 32;
  f.groupBox({6, p, 230, 166}, "Presentation");
  f.staticText({12, p + 12, 24, 8}, "Label");
  f.edit(k.label, {38, p + 10, 190, 12}, name("LABEL"), 100);
  f.multiLineEdit(k.multiLabel, {38, p + 10, 190, 24}, name("LABEL-LINES"), 100, style::kAutoVerticalScroll);
  f.groupBox({12, p + 38, 104, 66}, "Appearance");
  f.checkBox(k.border, {16, p + 48, 96, 10}, name("BORDER"), "Has a border");
  f.checkBox(k.sunken, {16, p + 59, 96, 10}, name("SUNKEN"), "Sunken appearance");
  f.checkBox(k.flat, {16, p + 70, 96, 10}, name("FLAT"), "Flat");
  f.checkBox(k.pushLike, {16, p + 81, 96, 10}, name("PUSHLIKE"), "Looks like a pushbutton");
  f.hot(f.checkBox(k.multiLine, {16, p + 92, 96, 10}, name("MULTILINE"), "Multiline text"));
  f.groupBox({120, p + 38, 110, 44}, "Position label horizontally");
  f.radioButton(k.left, {124, p + 48, 100, 10}, name("LEFT"), "Left justify", 1);
  f.radioButton(k.centre, {124, p + 59, 100, 10}, name("CENTER"), "Center", 1);
  f.radioButton(k.right, {124, p + 70, 100, 10}, name("RIGHT"), "Right justify", 1);
  f.groupBox({120, p + 84, 110, 44}, "Position label vertically");
  f.radioButton(k.top, {124, p + 94, 100, 10}, name("TOP"), "Top", 2);
  f.radioButton(k.middle, {124, p + 105, 100, 10}, name("VCENTER"), "Center", 2);
  f.radioButton(k.bottom, {124, p + 116, 100, 10}, name("BOTTOM"), "Bottom", 2);
  f.groupBox({12, p + 130, 218, 30}, "Button position");
  f.radioButton(k.onLeft, {16, p + 142, 104, 10}, name("ON-LEFT"), k.onLeftText, 3);
  f.radioButton(k.onRight, {124, p + 142, 100, 10}, name("ON-RIGHT"), k.onRightText, 3);

  const int r = p + 170;
  f.groupBox({6, r, 230, 48}, "Runtime behavior");
  f.checkBox(k.tabStop, {12, r + 10, 120, 10}, name("TABSTOP"), "Tab stops here");
  f.checkBox(k.changed, {12, r + 21, 150, 10}, name("CHANGED"), "Return to program if changed");
  f.checkBox(k.exited, {12, r + 32, 150, 10}, name("EXITED"), k.exitedText);
  f.tooltip(f.pushButton({200, r + 18, 24, 14}, "&?", k.tipsEvent, "TIPS", false, true), k.tipsText);

  const int b = r + 54;
  f.pushButton({120, b, 54, 14}, "OK", 2, "OK", true);
  f.pushButton({182, b, 54, 14}, "Cancel", 3, "CANCEL");
  f.extraString("Attention:");
}

}  // namespace qv::forge
