// QXVERT3, the wizard's page "Options": how the panel conversion draws menus, keys, titles, colours,
// fonts and protected fields, as 26 check boxes, radio buttons and two samples. The boxes the
// Options rules depend on return to the program as soon as they change.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Describes one page of options as two columns of group boxes, both ending at y 302, with a row of
// buttons beneath. Each box, radio button and sample has a field number, which also picks its help
// text and its panel-4 offset in the calls near the end. The numbers do not follow the screen, so
// a box's stored place has to be worked out from its number and not from its neighbours. Wrappers
// such as hot, tooltip and outputOnly take the number the inner call returns.
PanelForge describeQXVERT3() {
  // For the two labels that need several lines, fields 4 and 9; their boxes are also made taller,
  // 36 and 28 units instead of 10.
  constexpr std::int32_t kWraps = style::kButtonLines;
  PanelForge f(PanelType::kBase, "QXVERT3", "Options");
  f.style(0x40000000);  // WS_CHILD: it lies inside the main window

  f.groupBox({8, 8, 228, 80}, "Menu Line Conversion");
  // The boxes marked hot are 1, 14, 16, 22 and 23. A box that an Options rule comes to depend on
  // needs the same wrapper, or the rule is not applied at the moment of the change.
  f.hot(f.checkBox(1, {16, 20, 90, 10}, "OPT-BUTTONS", "Convert to buttons"), true);
  // Stands beside field 1 but is stored far from it, at offset 88.
  f.checkBox(21, {110, 20, 90, 10}, "OPT-TOOLTIP", "With Tooltip");
  f.checkBox(3, {16, 33, 200, 10}, "OPT-WINDOWS-MENU", "Convert to Windows menu");
  f.checkBox(4, {16, 46, 212, 36}, "OPT-SOURCE-KEYS",
             "Include keys found in source code but not in the Quorvel menu line. (Highly recommended).", kWraps);

  f.groupBox({8, 92, 228, 40}, "Copybook format desired");
  // Group 1 joins fields 5 and 6; the radios 17 and 18 further down use group 2, which keeps the
  // two choices independent.
  f.radioButton(5, {16, 104, 212, 10}, "OPT-FORMAT-STANDARD", "Cols 7-72 (Standard COBOL)", 1);
  f.radioButton(6, {16, 117, 212, 10}, "OPT-FORMAT-TERMINAL", "Cols 1-74 (terminal format, extension .CBL)", 1);

  f.groupBox({8, 136, 228, 54}, "Field Titles");
  f.checkBox(7, {16, 148, 200, 10}, "OPT-ALIGN-TITLES", "Align Titles Toward Field");
  f.staticText({16, 162, 176, 24}, "Text within this many spaces of a field is assumed to be a field label.");
  // One character long, so a distance above 9 cannot be entered.
  f.edit(8, {200, 164, 16, 12}, "OPT-LABEL-DISTANCE", 1, "2");

  f.groupBox({8, 194, 228, 108}, "Field Type Conversions");
  f.checkBox(9, {16, 206, 212, 28}, "OPT-FIELD-BUTTONS",
             "Detect type S and R fields used as menus and convert them to Push Buttons NOT RECOMMENDED!", kWraps);
  f.staticText({16, 238, 20, 8}, "Note");
  f.staticText({40, 238, 188, 58},
               "This option REQUIRES MANUAL CODE CHANGES to accommodate the new pushbuttons.  It is beyond the "
               "scope of what can be done via this automated conversion.");

  f.groupBox({244, 8, 236, 150}, "Global Colors and Appearance");
  // The star in the labels of fields 10, 11 and 14 points to the note at the foot of this group.
  f.checkBox(10, {252, 20, 220, 10}, "OPT-PANEL-BG", "Panel Background Color *");
  f.checkBox(11, {252, 32, 220, 10}, "OPT-FIELD-BG", "Field Background Color *");
  f.checkBox(12, {252, 44, 220, 10}, "OPT-FIELD-FG", "Field Foreground Color");
  f.checkBox(13, {252, 56, 220, 10}, "OPT-TEXT-FG", "Static Text Foreground");
  f.hot(f.checkBox(14, {252, 68, 220, 10}, "OPT-TEXT-BG", "Static Text Background Color *"), true);
  f.checkBox(15, {252, 80, 220, 10}, "OPT-SCALE", " Scale panels smaller. (Fits better on 640x480.)");
  f.hot(f.checkBox(16, {252, 92, 220, 10}, "OPT-ARIAL", "Use Arial Font instead of windows default"), true);
  f.staticText({252, 106, 220, 48},
               "* = Use with Care, as these items will yield applications not in keeping with usual Windows "
               "appearance, which may be garish.  Most Windows software uses color sparingly.");

  f.groupBox({244, 162, 236, 46}, "Protected fields");
  // The radios have a blank label and are just 12 wide, because the sample field to the right of
  // each stands in for the label.
  f.radioButton(17, {252, 176, 12, 10}, "OPT-PROTECT-FIRST", " ", 2);
  f.display(19, {268, 175, 150, 12}, "OPT-SAMPLE-FIRST", 35);
  f.radioButton(18, {252, 192, 12, 10}, "OPT-PROTECT-SECOND", " ", 2);
  // The sample text has 31 characters and fits the field's 35. Field 19 gets no text in its own
  // call.
  f.outputOnly(f.edit(20, {268, 191, 150, 12}, "OPT-SAMPLE-SECOND", 35, "Protected fields look like this"));

  f.groupBox({244, 212, 236, 62}, "Accent Static Text (Not field titles)");
  f.hot(f.checkBox(22, {252, 224, 220, 10}, "OPT-ACCENT-BG", "Accent Static Text if different BG color"), true);
  f.hot(f.checkBox(23, {252, 236, 220, 10}, "OPT-ACCENT-BRIGHT", "Accent Static Text if Bright FG color"), true);
  f.staticText({252, 250, 80, 8}, "Accent by applying:");
  // Field 2 is stored at offset 1, while 24 and 25 beside it are at 91 and 92.
  f.checkBox(2, {252, 260, 60, 10}, "OPT-SUNKEN", "Sunken");
  f.checkBox(24, {316, 260, 60, 10}, "OPT-GRAY-BG", "GrayBG");
  f.checkBox(25, {380, 260, 60, 10}, "OPT-ACCENT-ARIAL", "Arial");

  f.groupBox({244, 278, 236, 24}, "Accent Fields");
  f.checkBox(26, {252, 289, 220, 10}, "OPT-BRIGHT-ARIAL", "Apply Arial if field was Bright");

  f.tooltip(f.pushButton({8, 310, 70, 14}, "Execution", 1, "TO-EXECUTION", true), "Forward to Execution controls");
  f.tooltip(f.pushButton({84, 310, 70, 14}, "Directories", 5, "TO-DIRECTORIES"), "Back to Directories");
  f.pushButton({160, 310, 70, 14}, "Save Settings", 6, "SAVE-SETTINGS");
  f.menu('1', 4, "E&xit", "MENU-EXIT");
  f.fieldHelp(1, "Recommended");
  f.fieldHelp(21, "Pushbuttons will have a tooltip indicating the Keyboard Equivalence if checked.");
  f.fieldHelp(3, "Recommended");
  f.fieldHelp(4, "Reduced Conversion Effort");
  f.fieldHelp(7, "Recommended");
  f.fieldHelp(9, "Not Recommended - labor intensive");
  f.fieldHelp(16, "Selecting this over-rides users Default Windows Font and may be easier to read.");
  f.fieldHelp(22, "Accent static text which was not the same BackGround color as the panel in legacy Quorvel");
  f.fieldHelp(23, "Accent static text which had Bright Foreground Text in legacy Quorvel");
  // Fields 1 to 18 take one byte each, which puts field 19 at 18. The two samples of 35 bytes
  // follow at 18 and 53 and end at 88, where 21 to 25 begin; 26 is the last byte, at 93. A longer
  // field 8 or a longer sample would move each offset after it.
  f.panel4At(1, 0);
  f.panel4At(19, 18);
  f.panel4At(20, 53);
  f.panel4At(21, 88);
  f.panel4At(26, 93);
  f.size(488, 332);
  return f;
}

}  // namespace qv::forge
