// QXCHG2, the mass change's items sheet: six pages of 83 fields at the panel-4 places the program
// reads (1352 bytes): search and replacement texts, 88-names, key selectors (events 6017 to 6041),
// colour radios (hot, 1025 to 1077) with their Select buttons (1 to 6, switched) and colour fields,
// the field kinds, the three-state property boxes, the fonts and the blind menu rows. The image is
// plain, with the colour table the program writes its chosen colours into.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

// Builds the description of a six-page property sheet out of short tables and loops.
// describeQXCHG2 creates one PanelForge and passes it by reference to one function per page, which
// adds its page, selects it with onPage and then places its controls; the control calls name no
// page, so onPage has to come first. After the pages it attaches help texts and panel-4 offsets by
// field number. These numbers are written by hand and often differ from the screen order, so
// renumbering a field also means changing its help and offset entries.
constexpr std::int32_t kThreeState = style::kAutoThreeState;
constexpr std::int32_t kLeftText = 0x20;  // BS_LEFTTEXT: the label left of the box
// Shared by the five colour displays, fields 64 to 66, 70 and 74, so that they look alike.
constexpr std::int32_t kColourField = style::kBorder;

void stringsPage(PanelForge& f) {
  f.onPage(f.page("String Replacements"));
  f.staticText({8, 6, 280, 8}, "String Replacement");
  f.staticText({8, 18, 280, 8}, "Leave all fields blank if you don't want strings replaced.");
  // Fields go in pairs, search text odd and replacement even: k = 0 makes 1 and 2 at y 36 and 52,
  // k = 3 makes 7 and 8 at y 156 and 172. Eight texts of 100 bytes are why field 9 on the next
  // page starts at offset 800.
  for (int k = 0; k < 4; ++k) {
    const int y = 36 + 40 * k;
    f.staticText({8, y + 2, 76, 8}, "Change this string:");
    f.edit(1 + 2 * k, {86, y, 200, 12}, "XCHG2-SEARCH-" + std::to_string(k + 1), 100, "SPACE", style::kAutoScroll);
    f.staticText({8, y + 18, 76, 8}, "To This String");
    f.edit(2 + 2 * k, {86, y + 16, 200, 12}, "XCHG2-REPLACE-" + std::to_string(k + 1), 100, "SPACE",
           style::kAutoScroll);
  }
}

void namesPage(PanelForge& f) {
  f.onPage(f.page("Event Id 88 Replacements"));
  f.staticText({8, 6, 280, 8}, "Event-ID 88-name Replacements");
  f.staticText({8, 18, 280, 8}, "Leave all fields blank if you don't want event Ids replaced.");
  // The pairs carry on from field 9, so k = 3 gives 15 and 16. Eight names of 22 bytes take 176
  // bytes, from offset 800 up to the key selectors at 976.
  for (int k = 0; k < 4; ++k) {
    const int y = 36 + 34 * k;
    f.staticText({8, y + 2, 84, 8}, "Change this 88 name:");
    f.edit(9 + 2 * k, {94, y, 120, 12}, "XCHG2-OLD-NAME-" + std::to_string(k + 1), 22, "SPACE", style::kUpperCase);
    f.staticText({8, y + 16, 84, 8}, "To This Name");
    f.edit(10 + 2 * k, {94, y + 14, 120, 12}, "XCHG2-NEW-NAME-" + std::to_string(k + 1), 22, "SPACE",
           style::kUpperCase);
  }
}

void keysPage(PanelForge& f) {
  f.onPage(f.page("Key Equivalence Replacement"));
  f.staticText({8, 6, 280, 8}, "Keyboard Equivalence Replacement");
  f.staticText({8, 18, 280, 8}, "Leave all unused if you do not wish to change keyboard equivalents.");
  // Old key's field, then new key's field. The second and third rows break the sequence, 19 with
  // 22 and 20 with 21, so the numbers cannot be computed from k: XCHG2-NEW-KEY-2 is field 22.
  const int rows[4][2] = {{17, 18}, {19, 22}, {20, 21}, {23, 24}};
  f.staticText({8, 34, 120, 8}, "Change This Keyboard key");
  f.staticText({150, 34, 120, 8}, "To This Key");
  for (int k = 0; k < 4; ++k) {
    const int y = 46 + 20 * k;
    f.selector(rows[k][0], {8, y, 120, 12}, "XCHG2-OLD-KEY-" + std::to_string(k + 1), 17, "unused");
    f.selector(rows[k][1], {150, y, 120, 12}, "XCHG2-NEW-KEY-" + std::to_string(k + 1), 17, "unused");
  }
}

// A colour row over two lines: Leave and Remove, then Impose (all hot) with its Select button and
// its colour field.
void colourRow(PanelForge& f, int y, const int (&radios)[3], const char* (&labels)[3], int group, const char* name,
               std::int16_t event, const char* button, const char* button88, int field) {
  // Same order as radios and labels: Leave, Remove, Impose. With y = 68 the first two stand at y
  // 68 and Impose at 81, with its button at 79 and its colour field at 80.
  const Place places[3] = {{12, y, 130, 10}, {150, y, 130, 10}, {12, y + 13, 130, 10}};
  // Indexing the literal LRI gives the last letter of the name, so k = 2 under XCHG2-BG makes
  // XCHG2-BG-I. The order of the letters has to match the order of the labels.
  for (int k = 0; k < 3; ++k)
    f.hot(f.radioButton(radios[k], places[k], std::string(name) + "-" + "LRI"[k], labels[k], group));
  f.pushButton({150, y + 11, 40, 14}, button, event, button88, false, true);
  f.display(field, {196, y + 12, 30, 12}, std::string(name) + "-COLOUR", 6, false, kColourField);
}

void coloursPage(PanelForge& f) {
  f.onPage(f.page("Color Replacements"));
  f.staticText({8, 6, 280, 8}, "Color Additions / Removal");
  f.staticText({8, 18, 280, 34},
               "This screen is useful to Add or Remove colors from selected areas of many panels at once.  "
               "Legacy applications may have been converted with colors retained. If you subsequently decide to "
               "remove these colors this will do it without editing each panel.");
  f.groupBox({4, 56, 292, 74}, "Add or Remove Colors from Controls");
  // The labels need named arrays because colourRow takes them by non-const reference, to which a
  // braced list cannot bind; the radio numbers go to a const reference and can be written in the
  // call.
  const char* background[3] = {"Leave Background color alone", "Remove Background Color",
                               "Impose this Background Color--->"};
  const char* foreground[3] = {"Leave Foreground color alone", "Remove Foreground Color",
                               "Impose this Foreground Color--->"};
  const char* base[3] = {"Leave Base color alone", "Remove Base Color", "Impose this Base Color--->"};
  // Background sends event 2 and foreground event 1 here, while on the Field Properties page
  // background has the lower event, 4 against 5. Impose radios 61 to 63 are stored from offset
  // 1285, away from Leave and Remove, which start at 1112.
  colourRow(f, 68, {25, 26, 61}, background, 1, "XCHG2-BG", 2, "Select...", "SEL-BG", 64);
  colourRow(f, 98, {27, 28, 62}, foreground, 2, "XCHG2-FG", 1, "Select...", "SEL-FG", 65);
  f.groupBox({4, 136, 292, 44}, "Add or Remove Panel Base Color");
  colourRow(f, 148, {29, 30, 63}, base, 3, "XCHG2-BASE", 3, "Select...", "SEL-BASE", 66);
}

void fieldsPage(PanelForge& f) {
  f.onPage(f.page("Field Properties"));
  f.staticText({4, 2, 292, 8}, "Change FIELDS in all selected panels that match these criteria:");
  f.staticText({4, 14, 70, 8}, "Cobol Name contains");
  f.edit(43, {76, 12, 100, 12}, "XCHG2-NAME-FILTER", 30, "SPACE", style::kUpperCase);
  const struct {
    int field;
    const char* name;
    const char* label;
  } kinds[] = {{44, "KIND-REGULAR", "Regular Data fields "}, {54, "KIND-VALIDATED", "Validated Edit"},
               {55, "KIND-COMBO", "Combobox"},               {45, "KIND-RADIO", "Radio Buttons"},
               {47, "KIND-IMAGE", "Images"},                 {56, "KIND-LIST", "Listbox"},
               {46, "KIND-CHECK", "Checkboxes"},             {48, "KIND-MULTI", "MultiLine Text"},
               {80, "KIND-STATIC", "Static Text"},           {81, "KIND-LINES", "Lines and Group Boxes"}};
  // Fills three columns row by row: k = 4 stands at x 100, y 39. The tenth box is alone in the
  // fourth row at y 61 and ends at x 98, which leaves room for the any-type box at x 100. The
  // bound 10 is written out and has to change with the table.
  for (int k = 0; k < 10; ++k)
    f.checkBox(kinds[k].field, {4 + 96 * (k % 3), 28 + 11 * (k / 3), 94, 10}, std::string("XCHG2-") + kinds[k].name,
               kinds[k].label);
  f.checkBox(58, {100, 61, 196, 10}, "XCHG2-KIND-ANY", "Apply Change to any field type (where applicable)");
  // The three states filter fields here: by the help text of field 82, grey keeps output fields
  // only. In the property boxes below, grey un-sets an attribute instead.
  f.checkBox(82, {4, 73, 110, 10}, "XCHG2-OUTPUT-ONLY", "Output only fields? (y/n/o)", kThreeState | kLeftText);

  f.groupBox({4, 84, 144, 116}, "For each of the matching controls make these changes:");
  f.staticText({8, 94, 136, 40},
               "Note:  These are three-state check boxes.  \r\n  UNCHECKED means don't change this attribute.  "
               "\r\n  CHECKED means set this attribute\r\n  GREYED-CHECKED means un-set this attribute if set.");
  const struct {
    int field;
    const char* name;
    const char* label;
  } boxes[] = {{49, "SUNKEN", "Sunken"},         {50, "BORDER", "Border"},
               {51, "STATIC-LOOK", "Static Appearance"}, {60, "OVERTYPE", "Overtype mode"},
               {59, "AUTO-SELECT", "Auto Select Contents"}, {52, "TAB-STOP", "Tab Stops here"},
               {53, "AUTOSKIP", "Autoskip when full"}, {57, "BEEP", "Beep when full"}};
  // Two columns of four rows under the note, the last row at y 174. The bound 8 has to match the
  // number of table entries.
  for (int k = 0; k < 8; ++k)
    f.checkBox(boxes[k].field, {8 + 68 * (k % 2), 138 + 12 * (k / 2), 66, 10}, std::string("XCHG2-") + boxes[k].name,
               boxes[k].label, kThreeState);

  f.groupBox({152, 84, 144, 116}, "Add/Remove fonts for Selected Controls");
  // Group 6 keeps the font choice apart from the colour rows, which use groups 1 to 5 across two
  // pages.
  f.hot(f.radioButton(75, {156, 94, 90, 10}, "XCHG2-FONT-KEEP", "Don't Change Font", 6));
  f.hot(f.radioButton(76, {156, 105, 90, 10}, "XCHG2-FONT-DEFAULT", "Use Windows Default Font", 6));
  f.hot(f.radioButton(77, {156, 116, 90, 10}, "XCHG2-FONT-IMPOSE", "Impose Selected Font", 6));
  f.pushButton({248, 114, 44, 14}, "Select Font", 6, "SEL-FONT", false, true);
  f.display(78, {156, 128, 136, 12}, "XCHG2-FONT-NAME", 20);
  f.checkBox(79, {156, 142, 136, 10}, "XCHG2-NO-CLIP-WARNING", "Don't warn about font clipping");
  f.checkBox(83, {156, 153, 136, 10}, "XCHG2-PRESERVE-STYLE", "Preserve Style.");
  f.staticText({156, 164, 138, 32}, "These changes are applied AFTER the Color Replacements tab changes, and ONLY to the selected Controls.");

  f.groupBox({4, 204, 292, 36}, "Color Changes");
  const struct {
    const char* row;
    int radios[3];
    int group;
    std::int16_t event;
    int field;
    const char* name;
  } rows[] = {{"Background", {67, 68, 69}, 4, 4, 70, "XCHG2-FIELD-BG"},
              {"Foreground", {71, 72, 73}, 5, 5, 74, "XCHG2-FIELD-FG"}};
  // Background is drawn at y 214, Foreground at 226. The button's 88-name is chosen from r and not
  // from the table, so a further row would need that expression changed as well as the bound.
  for (int r = 0; r < 2; ++r) {
    const int y = 214 + 12 * r;
    f.staticText({8, y + 1, 44, 8}, rows[r].row);
    const char* labels[3] = {"Leave", "Remove", "Impose"};
    // Columns are 44 apart, at x 54, 98 and 142; the last ends at 184, just before the button at
    // 190.
    for (int k = 0; k < 3; ++k)
      f.hot(f.radioButton(rows[r].radios[k], {54 + 44 * k, y, 42, 10},
                          std::string(rows[r].name) + "-" + "LRI"[k], labels[k], rows[r].group));
    f.pushButton({190, y - 1, 30, 12}, "Sel..", rows[r].event, r == 0 ? "SEL-FIELD-BG" : "SEL-FIELD-FG", false, true);
    f.display(rows[r].field, {224, y - 1, 24, 12}, std::string(rows[r].name) + "-COLOUR", 6, false, kColourField);
  }
}

void blindPage(PanelForge& f) {
  f.onPage(f.page("Blind Menu Additions"));
  f.staticText({8, 6, 280, 8}, "Add Blind Menu Items (and keyboard equivalence) to Panels ");
  f.staticText({8, 18, 280, 26},
               "Recommend using event IDs in the 700-800 series as these are unlikely to be assigned by the "
               "system.\r\n\r\nIf the panel already has either the Event Id or the Keyboard equivalence in use, the "
               "addition will not be performed.");
  f.staticText({8, 50, 120, 8}, "Add This Key");
  f.staticText({150, 50, 120, 8}, "To Generate this Event Id");
  // Key field, then event field. The first four rows use keys 31 to 34 with events 35 to 38, the
  // last two alternate. Storage follows the numbers, so the first four keys lie together from
  // offset 1118 and their events from 1186.
  const int rows[6][2] = {{31, 35}, {32, 36}, {33, 37}, {34, 38}, {39, 40}, {41, 42}};
  for (int k = 0; k < 6; ++k) {
    const int y = 62 + 18 * k;
    f.selector(rows[k][0], {8, y, 120, 12}, "XCHG2-BLIND-KEY-" + std::to_string(k + 1), 17, "unused");
    f.edit(rows[k][1], {150, y, 30, 12}, "XCHG2-BLIND-EVENT-" + std::to_string(k + 1), 3, "000", style::kDigitsOnly);
  }
}

}  // namespace

PanelForge describeQXCHG2() {
  PanelForge f(PanelType::kPropertySheet, "QXCHG2", "QX-Change collect Items to change");
  // The image stays plain with a table of 100 colours: the program writes a chosen colour into
  // the entry of its colour field.
  f.plainImage();
  for (int k = 0; k < 100; ++k) f.color(255, 255, 255);
  stringsPage(f);
  namesPage(f);
  keysPage(f);
  coloursPage(f);
  fieldsPage(f);
  blindPage(f);
  f.fieldHelp(43, "Leave blank to allow any field to qualify");
  f.fieldHelp(82, "Unchecked = include, Checked = exclude, CheckedGray = ONLY output fields");
  f.fieldHelp(79, "Some font changes can cause Clipping if the font is too big.");
  f.fieldHelp(83, "Preserves existing Bold, Italics, Underline when Changing Fonts.");
  // Only the first field of each run is listed; the lengths agree with the fields between
  // following in number order without gaps. Fields 17 to 21 take 5 * 17 = 85 bytes from 976, which
  // gives 1061 for field 22. Lengthening a field therefore shifts each later offset. The first
  // entry spells out std::pair because the loop deduces its element type from it.
  for (const auto& [field, offset] :
       {std::pair{1, 0}, {9, 800}, {17, 976}, {22, 1061}, {25, 1112}, {31, 1118}, {35, 1186}, {43, 1238}, {44, 1268},
        {61, 1285}, {64, 1288}, {67, 1306}, {75, 1324}, {78, 1327}, {79, 1347}, {83, 1351}})
    f.panel4At(field, offset);
  f.size(344, 290);
  return f;
}

}  // namespace qv::forge
