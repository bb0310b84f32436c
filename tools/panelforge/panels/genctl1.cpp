// GENCTL1, "Generate Program Shells", the dialog of the program generator QV2100: the six program
// types, the template, the output file's prefix and extension, the source format, the folder and
// the progress, in the panel-4 places the program reads them at (+0 to +5, +6, +14, +19, +22, +23,
// +24, +279), with its two lists in panel-3 (the templates at +0, the extensions at +182).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Builds the description and returns it by value; forgeOne calls this through the panel list, then
// finishes and saves the result. Field numbers 1 to 13 tie the parts together: the help and
// panel-4 loops at the end find each control by its number, so renumbering one means changing
// those tables too.
PanelForge describeGENCTL1() {
  PanelForge f(PanelType::kPopup, "GENCTL1", "Generate Program Shells");
  f.messageBoxTitle(f.extraString("Generate Program Shells"));
  f.staticText({8, 8, 284, 8}, "1.  Open all of the panels for which you want to generate programs.");
  f.staticText({8, 18, 284, 8}, "2.  Select the type of program(s) to generate.");
  f.staticText({8, 28, 284, 8}, "3.  Specify the options, and press Generate.");

  f.groupBox({8, 42, 284, 86}, "Type of program");
  const char* types[][2] = {{"GEN-MAIN-ALL", "One Main program containing ALL panels"},
                            {"GEN-MAIN-EACH", "One Main program for EACH panel (good for testing)"},
                            {"GEN-MODULE-ALL", "One Subroutine containing ALL panels"},
                            {"GEN-MODULE-EACH", "One Subroutine for EACH panel (recommended for applications)"},
                            {"GEN-SECTION-ALL", "One COBOL SECTION containing ALL panels"},
                            {"GEN-SECTION-EACH", "One COBOL Section for EACH panel"}};
  // Button i becomes field i + 1 in group 1, 12 units below the one before: the sixth starts at 54
  // + 60 = 114 and ends at 124, inside the group box that ends at 128.
  for (int i = 0; i < 6; ++i) f.radioButton(i + 1, {16, 54 + 12 * i, 268, 10}, types[i][0], types[i][1], 1);

  f.groupBox({8, 134, 284, 108}, "Output file specifications");
  f.staticText({16, 148, 90, 8}, "Template to use");
  // No entries are given here, unlike the extension list below.
  f.comboBox(7, {110, 146, 60, 80}, "GEN-TEMPLATE", 20, 8,
             style::kDropDownList | style::kSorted | style::kUpperCaseList);
  // The 3 is an event number, counted apart from the fields: the four push buttons use 1 to 4
  // although radio buttons hold those field numbers.
  f.pushButton({176, 145, 108, 14}, "Edit selected template...", 3, "EDIT-TEMPLATE");
  f.staticText({16, 166, 90, 8}, "Prefix of output filename");
  f.edit(8, {110, 164, 40, 12}, "GEN-PREFIX", 5, "SPACE", style::kUpperCase);
  f.staticText({16, 184, 90, 8}, "File extension");
  // The returned control is kept because the entries are added to it in a separate call; the four
  // of three letters match the 4 and 3 given here.
  const int extensions = f.comboBox(9, {110, 182, 40, 60}, "GEN-EXTENSION", 4, 3,
                                    style::kDropDown | style::kSorted | style::kUpperCaseList);
  f.entries(extensions, {"COB", "CBL", "CPY", "INC"});
  // Group 2 keeps this pair independent of the program types in group 1.
  f.radioButton(10, {16, 200, 130, 10}, "GEN-FORMAT-80", "COBOL format 1-80 (standard)", 2);
  f.radioButton(11, {150, 200, 130, 10}, "GEN-FORMAT-74", "COBOL format 1-74", 2);
  f.staticText({16, 214, 160, 8}, "Place programs in this directory");
  f.edit(12, {16, 224, 216, 12}, "GEN-DIRECTORY", 255);
  f.pushButton({238, 223, 46, 14}, "Browse...", 4, "BROWSE");

  f.progressBar(13, {8, 248, 284, 10}, "GEN-PROGRESS");
  f.pushButton({176, 264, 56, 14}, "Generate", 2, "GENERATE", true);
  f.pushButton({236, 264, 56, 14}, "Cancel", 1, "CANCEL");

  const char* help[] = {
      "This will generate a stand alone subroutine that will manage all of the panels.",
      "Probably NOT what you want.",
      "This will generate a stand alone subroutine that will manage all of the panels.",
      "This will generate multiple files, one for each panel, each a stand alone subroutine",
      "This will generate a COBOL SECTION that you may copy into an existing program",
      "This will generate multiple files, each a seperate COBOL Paragraph to handle a single panel",
      "Select the templates from which the new programs (or sections) will be patterened.",
      "Output files will be created using this name and unique numerical suffix."};
  // Field n takes text n - 1, so the bound must not exceed the eight texts; fields 9 to 13 get
  // none.
  for (int field = 1; field <= 8; ++field) f.fieldHelp(field, help[field - 1]);

  // Each place leaves room for the field before it: the prefix at 14 is 5 long, so the extension
  // starts at 19, and the directory at 24 is 255 long, so the progress bar starts at 279. Changing
  // a width shifts every later place, and the program that reads them must agree.
  constexpr int kPlaces[] = {0, 1, 2, 3, 4, 5, 6, 14, 19, 22, 23, 24, 279};
  for (int field = 1; field <= 13; ++field) f.panel4At(field, kPlaces[field - 1]);
  // The size leaves a margin of 8 past the controls: 8 + 284 + 8 = 300 across, 264 + 14 + 8 = 286
  // down.
  f.size(300, 286);
  return f;
}

}  // namespace qv::forge
