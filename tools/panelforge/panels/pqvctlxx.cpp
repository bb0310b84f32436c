// PQVCTLXX, the "Field Properties" sheet of one element of a list-type control: seven pages of
// 276 x 175 dialog units holding fields 1 to 93 at the numbers and panel-4 places the element
// dialog reads them by. "Test" on page "Masking" is the panel's first menu element (event 9), its
// switch the only one; "Date field" and "Time field" are two check boxes, so that an element can
// hold both.
#include <utility>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

// Describes a seven-page sheet through one helper per page, all of them adding to the same
// PanelForge passed by reference. A helper first makes its page the current one and then adds the
// controls, mostly from rows of this type that radios and checks turn into buttons and boxes.
// Radio group numbers run from 1 to 15 across the whole sheet and are not restarted on a page.
// Once the pages are in place, the help texts and panel-4 places are attached by field number, so
// a field renumbered in a page must be renumbered there too.
struct Choice {
  int field;
  Place at;
  const char* name;
  const char* label;
  // Rows that leave this out get false and their control is not made hot: "Left justify" (40) is
  // such a row, "Numeric" (1) ends in true.
  bool returns = false;
};

// Adds one radio per row, all in the given group, so a call stands for one exclusive choice. A
// second call with the same number would join its radios to the first set.
void radios(PanelForge& f, int group, std::initializer_list<Choice> choices) {
  for (const Choice& c : choices) {
    const int n = f.radioButton(c.field, c.at, c.name, c.label, group);
    // Radios are hot only when changed, which the second argument asks for; checks leaves that
    // argument out.
    if (c.returns) f.hot(n, true);
  }
}

// Adds boxes that are independent of each other, hence no group number. Rows carry no style, so a
// box that needs one is added directly, as field 38 is.
void checks(PanelForge& f, std::initializer_list<Choice> choices) {
  for (const Choice& c : choices) {
    const int n = f.checkBox(c.field, c.at, c.name, c.label);
    if (c.returns) f.hot(n);
  }
}

void generalPage(PanelForge& f) {
  f.onPage(f.page("General"));
  // The heading and the caption are display fields without any text given here: what they show
  // comes from the panel's data, not from this description.
  f.display(54, {4, 2, 88, 12}, "CTLXX-HEADING", 20, false, 0x1);
  f.display(52, {96, 2, 88, 12}, "CTLXX-CAPTION", 20);
  f.edit(53, {96, 15, 88, 12}, "CTLXX-NAME", 20, "SPACE", style::kUpperCase);
  f.groupBox({2, 28, 108, 64}, "Type of data in this column");
  // Field numbers do not follow the order on screen: 1, 51, 2, 3, 67 from top to bottom. Keep each
  // number with its label when rows are moved.
  radios(f, 1,
         {{1, {6, 37, 100, 10}, "CTLXX-NUMERIC", "Numeric", true},
          {51, {6, 47, 100, 10}, "CTLXX-SYMBOLIC", "Symbolic-numeric", true},
          {2, {6, 57, 100, 10}, "CTLXX-NON-NUMERIC", "Non-numeric", true},
          {3, {6, 67, 100, 10}, "CTLXX-HEXADECIMAL", "Hexadecimal", true},
          {67, {6, 77, 100, 10}, "CTLXX-DATE-TIME", "Date/Time", true}});
  // One digit rule serves the three number fields below. Their sizes are 2, 2 and 5 digits without
  // decimals, so the largest entries are 99, 99 and 99999.
  const std::vector<std::uint8_t> digits = {0x20};
  // The captions of the three numbers are fields as well (8 for 4, 9 for 5, 7 for 6), so their
  // wording can differ from one display of the panel to the next.
  f.display(8, {116, 31, 60, 12}, "CTLXX-INTEGER-CAPTION", 15);
  f.hot(f.numberEdit(4, {180, 31, 20, 12}, "CTLXX-INTEGER", 2, 0, digits));
  f.display(9, {116, 44, 60, 12}, "CTLXX-DECIMAL-CAPTION", 15);
  f.hot(f.numberEdit(5, {180, 44, 20, 12}, "CTLXX-DECIMALS", 2, 0, digits));
  f.display(7, {116, 57, 60, 12}, "CTLXX-BYTES-CAPTION", 10);
  f.hot(f.numberEdit(6, {180, 57, 30, 12}, "CTLXX-BYTES", 5, 0, digits));
  f.staticText({116, 72, 70, 8}, "Generated PICTURE");
  f.display(39, {116, 81, 80, 12}, "CTLXX-PICTURE", 18);
  f.groupBox({2, 94, 226, 22}, "Position content horizontally");
  radios(f, 2,
         {{40, {6, 103, 70, 10}, "CTLXX-LEFT", "Left justify"},
          {41, {80, 103, 70, 10}, "CTLXX-CENTER", "Center"},
          {42, {154, 103, 70, 10}, "CTLXX-RIGHT", "Right justify"}});
  f.staticText({2, 118, 226, 16},
               "Enter the specifications for this element of your contol. Controls with multiple columns will go thru "
               "this procedure once for each such column.");
}

// Two choices side by side in groups 3 and 4: any of the four character sets goes with any of the
// four case rules, 16 combinations in all. No control here is hot.
void nonNumericPage(PanelForge& f) {
  f.onPage(f.page("Non-Numeric"));
  f.groupBox({2, 0, 226, 101}, "Runtime behavior");
  f.groupBox({6, 9, 106, 88}, "Characters accepted");
  radios(f, 3,
         {{10, {10, 20, 98, 10}, "CTLXX-ANY", "Any character"},
          {11, {10, 33, 98, 10}, "CTLXX-ALPHABETIC", "Alphabetic only"},
          {12, {10, 46, 98, 10}, "CTLXX-ALPHANUMERIC", "Alphanumeric only"},
          {13, {10, 59, 98, 10}, "CTLXX-DIGITS", "Numeric only"}});
  f.groupBox({116, 9, 108, 88}, "Upper/Lower case");
  radios(f, 4,
         {{14, {120, 20, 100, 10}, "CTLXX-MIXED", "Mixed case"},
          {15, {120, 33, 100, 10}, "CTLXX-LOWER", "Force lowercase"},
          {16, {120, 46, 100, 10}, "CTLXX-UPPER", "Force UPPERCASE"},
          {17, {120, 59, 100, 10}, "CTLXX-FIRST-UPPER", "First Char Uppercase"}});
}

// Nothing on this page is hot. Groups 5 and 6 hold its exclusive choices; the four check boxes can
// be combined freely with them.
void numericPage(PanelForge& f) {
  f.onPage(f.page("Numeric"));
  f.groupBox({2, 0, 110, 35}, "Thousand separators");
  checks(f, {{25, {6, 9, 102, 10}, "CTLXX-THOUSANDS-INTEGER", "Use in integer portion"},
             {22, {6, 20, 102, 10}, "CTLXX-THOUSANDS-DECIMAL", "Use in decimal portion"}});
  f.groupBox({116, 0, 112, 35}, "Fix/Float decimal:");
  radios(f, 5,
         {{26, {120, 9, 104, 10}, "CTLXX-FLOAT", "Float: 123=123.0 (Standard)"},
          {27, {120, 20, 104, 10}, "CTLXX-FIXED", "Fixed: 123=1.23"}});
  f.groupBox({2, 37, 226, 74}, "Zero suppression");
  radios(f, 6,
         {{18, {6, 46, 150, 10}, "CTLXX-ZERO-STANDARD", "Show 0 if < 1:  0.99 (Standard)"},
          {19, {6, 57, 150, 10}, "CTLXX-ZERO-LEADING", "Suppress leading 0"},
          {20, {6, 68, 150, 10}, "CTLXX-ZERO-ALL", "All leading 0:  0000.99"},
          {21, {6, 79, 150, 10}, "CTLXX-ZERO-STARS", "Replace leading 0 by *"}});
  // These share the zero suppression box with group 6 but not its exclusiveness: "Suppress leading
  // 0" can be chosen together with either, both or none of them.
  checks(f, {{23, {6, 90, 104, 10}, "CTLXX-TRAILING-ZERO", "Suppress trailing 0"},
             {24, {114, 90, 110, 10}, "CTLXX-BLANK-ZERO", "Field is blank if zero"}});
}

void signsPage(PanelForge& f) {
  f.onPage(f.page("Signs/Currency"));
  f.groupBox({2, 0, 112, 121}, "Sign style and use");
  // Two separate boxes rather than radios, so a sign can be asked for on negative values, on
  // positive ones, on both or on neither.
  checks(f, {{36, {6, 9, 104, 10}, "CTLXX-SHOW-NEGATIVE", "Show if negative (default)", true},
             {37, {6, 20, 104, 10}, "CTLXX-SHOW-POSITIVE", "Show if positive value", true}});
  f.groupBox({6, 31, 104, 53}, "Sign type and location");
  radios(f, 7,
         {{28, {10, 40, 96, 10}, "CTLXX-SIGN-LEADING", "Sign is leading"},
          {29, {10, 52, 96, 10}, "CTLXX-SIGN-TRAILING", "Sign is trailing"},
          {30, {10, 63, 96, 10}, "CTLXX-SIGN-PARENS", "Negative is parens  ( )"}});
  // Added directly because it needs a style, which a Choice row cannot carry. The height of 18
  // instead of 10 gives the long label room for a second line.
  f.checkBox(38, {6, 88, 104, 18}, "CTLXX-SIGN-SPACE", "Sign is separated from value by a space", style::kButtonLines);
  f.groupBox({118, 0, 110, 121}, "Currency/Percent:");
  // This box holds three groups, 8, 9 and 10. With one number for all, choosing "Currency is
  // prefix" would clear "Use Currency Symbol".
  radios(f, 8,
         {{91, {122, 9, 102, 10}, "CTLXX-NO-SYMBOL", "Use No Symbol", true},
          {90, {122, 20, 102, 10}, "CTLXX-CURRENCY", "Use Currency Symbol", true},
          {92, {122, 31, 102, 10}, "CTLXX-PERCENT", "Use Percent Symbol", true}});
  f.checkBox(35, {122, 44, 102, 10}, "CTLXX-CURRENCY-SPACE", "Separate by space");
  radios(f, 9,
         {{31, {122, 57, 102, 10}, "CTLXX-CURRENCY-PREFIX", "Currency is prefix: $1.00"},
          {32, {122, 68, 102, 10}, "CTLXX-CURRENCY-SUFFIX", "Currency is suffix: 1.00$"}});
  radios(f, 10,
         {{33, {122, 83, 102, 10}, "CTLXX-SIGN-PRECEDES", "Sign precedes: -$1.00"},
          {34, {122, 94, 102, 10}, "CTLXX-SIGN-FOLLOWS", "Sign follows:     $-1.00"}});
}

// Group 11 chooses between the locale's symbols and custom ones; below it each check box is
// followed by the text field that holds its symbol.
void symbolsPage(PanelForge& f) {
  f.onPage(f.page("Custom Symbols"));
  f.groupBox({2, 0, 226, 121}, "Custom symbols");
  radios(f, 11,
         {{65, {6, 9, 150, 10}, "CTLXX-LOCALE-SYMBOLS", "Use symbols for locale (standard)", true},
          {66, {6, 20, 150, 10}, "CTLXX-CUSTOM-SYMBOLS", "Use custom symbols:", true}});
  f.groupBox({6, 33, 218, 28}, "Use custom symbols for:");
  // The pairs are box 55 with text 62, 56 with 57, 58 with 59, 60 with 61 and 63 with 64. The
  // first breaks the pattern, so do not work out a text's number from its box. Separators take one
  // character, the other symbols up to 16.
  f.hot(f.checkBox(55, {10, 44, 80, 10}, "CTLXX-THOUSANDS-CUSTOM", "Thousands separator"));
  f.edit(62, {92, 42, 14, 12}, "CTLXX-THOUSANDS-CHARACTER", 1);
  f.hot(f.checkBox(56, {116, 44, 76, 10}, "CTLXX-DECIMAL-CUSTOM", "Decimal separator"));
  f.edit(57, {194, 42, 14, 12}, "CTLXX-DECIMAL-CHARACTER", 1);
  f.groupBox({6, 64, 218, 53}, "Use custom symbols for:");
  f.hot(f.checkBox(58, {10, 75, 80, 10}, "CTLXX-CURRENCY-CUSTOM", "Currency symbol"));
  f.edit(59, {92, 74, 72, 12}, "CTLXX-CURRENCY-TEXT", 16);
  f.hot(f.checkBox(60, {10, 88, 80, 10}, "CTLXX-NEGATIVE-CUSTOM", "Negative sign"));
  f.edit(61, {92, 86, 72, 12}, "CTLXX-NEGATIVE-TEXT", 16);
  f.hot(f.checkBox(63, {10, 101, 80, 10}, "CTLXX-POSITIVE-CUSTOM", "Positive sign"));
  f.edit(64, {92, 99, 72, 12}, "CTLXX-POSITIVE-TEXT", 16);
}

// The mask, its four options and the test data are all hot; field 50 only shows a result and is
// not.
void maskingPage(PanelForge& f) {
  f.onPage(f.page("Masking"));
  f.groupBox({2, 0, 226, 129}, "Test your mask here");
  f.staticText({6, 11, 170, 8}, "Character in the mask used as a data indicator");
  f.hot(f.edit(43, {180, 9, 14, 12}, "CTLXX-DATA-INDICATOR", 1));
  f.staticText({6, 26, 50, 8}, "Mask pattern");
  // With 9 as the data indicator, the pattern (999) 999-9999 uses 14 of the 30 characters: 10
  // places for data and 4 insertion characters, namely the two parentheses, the space and the
  // hyphen.
  f.hot(f.edit(44, {60, 24, 130, 12}, "CTLXX-PATTERN", 30));
  checks(f, {{45, {6, 39, 108, 10}, "CTLXX-NO-LEADING", "Suppress leading insertions", true},
             {46, {116, 39, 108, 10}, "CTLXX-NO-TRAILING", "Suppress trailing insertions", true},
             {47, {6, 50, 218, 10}, "CTLXX-NO-LEFT-BLANKS", "Suppress Blank/Zeros segments at left (leading)", true},
             {48, {6, 61, 218, 10}, "CTLXX-NO-RIGHT-BLANKS", "Suppress Blank/Zero segments at right (trailing)", true}});
  f.staticText({6, 75, 24, 8}, "Data");
  f.hot(f.edit(49, {40, 74, 130, 12}, "CTLXX-TEST-DATA", 30));
  f.staticText({6, 90, 30, 8}, "Display");
  f.display(50, {40, 88, 130, 12}, "CTLXX-TEST-DISPLAY", 30);
  // Event 9, which has nothing to do with field 9, the decimals caption on "General".
  f.pushButton({178, 87, 46, 14}, "Test", 9, "TEST", false, true);
  f.staticText({6, 105, 218, 16},
               "The character you use for a data indicator can not be used as an insertion character but may appear in "
               "user data.");
}

// The left box describes the data as the program holds it (groups 12 and 13), the right box how it
// is displayed (groups 14 and 15). Date and time have a group each on both sides, so choosing a
// time format leaves the date format alone.
void dateTimePage(PanelForge& f) {
  f.onPage(f.page("Date/Time"));
  f.groupBox({2, 0, 112, 129}, "COBOL (internal) format");
  checks(f, {{73, {6, 7, 104, 10}, "CTLXX-LOCALE-SEPARATORS", "Use locale date/time separators", true},
             {71, {6, 17, 84, 10}, "CTLXX-DATE-SEPARATOR", "Custom date separator", true}});
  f.edit(72, {92, 17, 14, 11}, "CTLXX-DATE-SEPARATOR-CHAR", 1);
  // Written out so that it stands between the two separator characters: box 71 goes with text 72,
  // box 69 with text 70.
  f.hot(f.checkBox(69, {6, 28, 84, 10}, "CTLXX-TIME-SEPARATOR", "Custom time separator"));
  f.edit(70, {92, 27, 14, 11}, "CTLXX-TIME-SEPARATOR-CHAR", 1);
  checks(f, {{86, {6, 39, 50, 10}, "CTLXX-DATE-FIELD", "Date field", true},
             {87, {58, 39, 50, 10}, "CTLXX-TIME-FIELD", "Time field", true}});
  // The left column (83, 81, 84) has the eight-digit forms with the century, the right one (82,
  // 80, 85) the same orders in six digits. The help on field 68 ties the date picker to eight-byte
  // dates, so the column matters there.
  radios(f, 12,
         {{83, {6, 50, 50, 10}, "CTLXX-CCYYMMDD", "CCYYMMDD", true},
          {82, {58, 50, 50, 10}, "CTLXX-YYMMDD", "YYMMDD", true},
          {81, {6, 60, 50, 10}, "CTLXX-MMDDCCYY", "MMDDCCYY", true},
          {80, {58, 60, 50, 10}, "CTLXX-MMDDYY", "MMDDYY", true},
          {84, {6, 70, 50, 10}, "CTLXX-DDMMCCYY", "DDMMCCYY", true},
          {85, {58, 70, 50, 10}, "CTLXX-DDMMYY", "DDMMYY", true}});
  radios(f, 13,
         {{79, {6, 83, 104, 10}, "CTLXX-HHMMSS", "HHMMSS  (24Hr)"},
          {78, {6, 93, 104, 10}, "CTLXX-HHMM", "HHMM   (24Hr)"}});
  f.staticText({6, 105, 104, 22},
               "When Date/Time Picker is NOT used you will get a regular date/time display with elements in the "
               "standard order for your locale, with masking.");
  f.groupBox({118, 0, 110, 129}, "Display (output) format");
  f.hot(f.checkBox(68, {122, 7, 102, 10}, "CTLXX-DATE-PICKER", "Use Date Picker"));
  radios(f, 14,
         {{75, {122, 17, 102, 10}, "CTLXX-NUMERIC-DATE", "Numeric format (99/99/99)"},
          {74, {122, 28, 102, 10}, "CTLXX-LONG-DATE", "Friday, January 27, 2000"}});
  f.checkBox(89, {122, 39, 102, 10}, "CTLXX-DATE-BLANK", "Date Blank when Zero");
  f.hot(f.checkBox(93, {122, 52, 102, 10}, "CTLXX-TIME-PICKER", "Use Time Picker"));
  radios(f, 15,
         {{77, {122, 62, 102, 10}, "CTLXX-AM-PM", "AM/PM"},
          {88, {122, 72, 102, 10}, "CTLXX-WINDOWS-TIME", "Use Windows settings"},
          {76, {122, 82, 102, 10}, "CTLXX-24-HOUR", "24Hr."}});
}

}  // namespace

// Pages are added in the order of these calls, each helper choosing its own page, so a new helper
// must do that before it adds a control.
PanelForge describePQVCTLXX() {
  PanelForge f(PanelType::kPropertySheet, "PQVCTLXX", "Field Properties");
  generalPage(f);
  nonNumericPage(f);
  numericPage(f);
  signsPage(f);
  symbolsPage(f);
  maskingPage(f);
  dateTimePage(f);
  // All of these name fields that the helpers above have added; the numbers are fields, not
  // events.
  f.fieldHelp(53, "Data-name (and prefix) must not exceed 30 bytes.");
  f.fieldHelp(1, "Quantities, Money, Counts etc.");
  f.fieldHelp(51, "Phone numbers, Zip Codes, SSNs, etc. Integer Only.");
  f.fieldHelp(43, "Anything other than this character is an insertion character.");
  f.fieldHelp(44, "Examples: (999) 999-9999    HHxxMMxxSSxx");
  f.fieldHelp(45, "Suppress leading insertions when numeric data not long enougn.");
  f.fieldHelp(46, "Suppress Trailing Insertions when Character data not long enough.");
  f.fieldHelp(47, "Example: Mask (999) 999-9999 does not show leading (999) with 7 bytes of data.");
  // Here the nine digits split into 56649 and 0000; the zero segment goes, and its hyphen with it.
  f.fieldHelp(48, "Example: Mask 99999-9999 (zip code) Shows 56649 when data is 566490000.");
  f.fieldHelp(49, "Enter test data here (must be valid for field type)");
  f.fieldHelp(68, "Date Picker only vailable for 8 byte date fields");
  f.fieldHelp(93, "Date Picker only vailable for 8 byte date fields");
  // Only the first pair is spelled out: the list's element type is deduced from it, and the bare
  // braces that follow convert to that type. The places run upwards and leave room for the
  // lengths: the 20-character fields 52, 53 and 54 lie end to end at 198, 218 and 238, so
  // lengthening one means moving those after it.
  for (const auto& [field, offset] :
       {std::pair{6, 7}, {39, 81}, {44, 103}, {52, 198}, {53, 218}, {54, 238}, {59, 262}, {67, 315}, {93, 341}})
    f.panel4At(field, offset);
  // Room for the largest page: controls reach 2 + 226 = 228 across and, with the note on
  // "General", 118 + 16 = 134 down.
  f.size(276, 175);
  return f;
}

}  // namespace qv::forge
