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

struct Choice {
  int field;
  Place at;
  const char* name;
  const char* label;
  bool returns = false;
};

void radios(PanelForge& f, int group, std::initializer_list<Choice> choices) {
  for (const Choice& c : choices) {
    const int n = f.radioButton(c.field, c.at, c.name, c.label, group);
    if (c.returns) f.hot(n, true);
  }
}

void checks(PanelForge& f, std::initializer_list<Choice> choices) {
  for (const Choice& c : choices) {
    const int n = f.checkBox(c.field, c.at, c.name, c.label);
    if (c.returns) f.hot(n);
  }
}

void generalPage(PanelForge& f) {
  f.onPage(f.page("General"));
  f.display(54, {4, 2, 88, 12}, "CTLXX-HEADING", 20, false, 0x1);
  f.display(52, {96, 2, 88, 12}, "CTLXX-CAPTION", 20);
  f.edit(53, {96, 16, 88, 12}, "CTLXX-NAME", 20, "SPACE", style::kUpperCase);
  f.groupBox({2, 30, 108, 70}, "Type of data in this column");
  radios(f, 1,
         {{1, {6, 40, 100, 10}, "CTLXX-NUMERIC", "Numeric", true},
          {51, {6, 51, 100, 10}, "CTLXX-SYMBOLIC", "Symbolic-numeric", true},
          {2, {6, 62, 100, 10}, "CTLXX-NON-NUMERIC", "Non-numeric", true},
          {3, {6, 73, 100, 10}, "CTLXX-HEXADECIMAL", "Hexadecimal", true},
          {67, {6, 84, 100, 10}, "CTLXX-DATE-TIME", "Date/Time", true}});
  const std::vector<std::uint8_t> digits = {0x20};
  f.display(8, {116, 34, 60, 12}, "CTLXX-INTEGER-CAPTION", 15);
  f.hot(f.numberEdit(4, {180, 34, 20, 12}, "CTLXX-INTEGER", 2, 0, digits));
  f.display(9, {116, 48, 60, 12}, "CTLXX-DECIMAL-CAPTION", 15);
  f.hot(f.numberEdit(5, {180, 48, 20, 12}, "CTLXX-DECIMALS", 2, 0, digits));
  f.display(7, {116, 62, 60, 12}, "CTLXX-BYTES-CAPTION", 10);
  f.hot(f.numberEdit(6, {180, 62, 30, 12}, "CTLXX-BYTES", 5, 0, digits));
  f.staticText({116, 78, 70, 8}, "Generated PICTURE");
  f.display(39, {116, 88, 80, 12}, "CTLXX-PICTURE", 18);
  f.groupBox({2, 102, 226, 24}, "Position content horizontally");
  radios(f, 2,
         {{40, {6, 112, 70, 10}, "CTLXX-LEFT", "Left justify"},
          {41, {80, 112, 70, 10}, "CTLXX-CENTER", "Center"},
          {42, {154, 112, 70, 10}, "CTLXX-RIGHT", "Right justify"}});
  f.staticText({2, 128, 226, 16},
               "Enter the specifications for this element of your contol. Controls with multiple columns will go thru "
               "this procedure once for each such column.");
}

void nonNumericPage(PanelForge& f) {
  f.onPage(f.page("Non-Numeric"));
  f.groupBox({2, 0, 226, 110}, "Runtime behavior");
  f.groupBox({6, 10, 106, 96}, "Characters accepted");
  radios(f, 3,
         {{10, {10, 22, 98, 10}, "CTLXX-ANY", "Any character"},
          {11, {10, 36, 98, 10}, "CTLXX-ALPHABETIC", "Alphabetic only"},
          {12, {10, 50, 98, 10}, "CTLXX-ALPHANUMERIC", "Alphanumeric only"},
          {13, {10, 64, 98, 10}, "CTLXX-DIGITS", "Numeric only"}});
  f.groupBox({116, 10, 108, 96}, "Upper/Lower case");
  radios(f, 4,
         {{14, {120, 22, 100, 10}, "CTLXX-MIXED", "Mixed case"},
          {15, {120, 36, 100, 10}, "CTLXX-LOWER", "Force lowercase"},
          {16, {120, 50, 100, 10}, "CTLXX-UPPER", "Force UPPERCASE"},
          {17, {120, 64, 100, 10}, "CTLXX-FIRST-UPPER", "First Char Uppercase"}});
}

void numericPage(PanelForge& f) {
  f.onPage(f.page("Numeric"));
  f.groupBox({2, 0, 110, 38}, "Thousand separators");
  checks(f, {{25, {6, 10, 102, 10}, "CTLXX-THOUSANDS-INTEGER", "Use in integer portion"},
             {22, {6, 22, 102, 10}, "CTLXX-THOUSANDS-DECIMAL", "Use in decimal portion"}});
  f.groupBox({116, 0, 112, 38}, "Fix/Float decimal:");
  radios(f, 5,
         {{26, {120, 10, 104, 10}, "CTLXX-FLOAT", "Float: 123=123.0 (Standard)"},
          {27, {120, 22, 104, 10}, "CTLXX-FIXED", "Fixed: 123=1.23"}});
  f.groupBox({2, 40, 226, 80}, "Zero suppression");
  radios(f, 6,
         {{18, {6, 50, 150, 10}, "CTLXX-ZERO-STANDARD", "Show 0 if < 1:  0.99 (Standard)"},
          {19, {6, 62, 150, 10}, "CTLXX-ZERO-LEADING", "Suppress leading 0"},
          {20, {6, 74, 150, 10}, "CTLXX-ZERO-ALL", "All leading 0:  0000.99"},
          {21, {6, 86, 150, 10}, "CTLXX-ZERO-STARS", "Replace leading 0 by *"}});
  checks(f, {{23, {6, 98, 104, 10}, "CTLXX-TRAILING-ZERO", "Suppress trailing 0"},
             {24, {114, 98, 110, 10}, "CTLXX-BLANK-ZERO", "Field is blank if zero"}});
}

void signsPage(PanelForge& f) {
  f.onPage(f.page("Signs/Currency"));
  f.groupBox({2, 0, 112, 132}, "Sign style and use");
  checks(f, {{36, {6, 10, 104, 10}, "CTLXX-SHOW-NEGATIVE", "Show if negative (default)", true},
             {37, {6, 22, 104, 10}, "CTLXX-SHOW-POSITIVE", "Show if positive value", true}});
  f.groupBox({6, 34, 104, 58}, "Sign type and location");
  radios(f, 7,
         {{28, {10, 44, 96, 10}, "CTLXX-SIGN-LEADING", "Sign is leading"},
          {29, {10, 56, 96, 10}, "CTLXX-SIGN-TRAILING", "Sign is trailing"},
          {30, {10, 68, 96, 10}, "CTLXX-SIGN-PARENS", "Negative is parens  ( )"}});
  f.checkBox(38, {6, 96, 104, 20}, "CTLXX-SIGN-SPACE", "Sign is separated from value by a space", style::kButtonLines);
  f.groupBox({118, 0, 110, 132}, "Currency/Percent:");
  radios(f, 8,
         {{91, {122, 10, 102, 10}, "CTLXX-NO-SYMBOL", "Use No Symbol", true},
          {90, {122, 22, 102, 10}, "CTLXX-CURRENCY", "Use Currency Symbol", true},
          {92, {122, 34, 102, 10}, "CTLXX-PERCENT", "Use Percent Symbol", true}});
  f.checkBox(35, {122, 48, 102, 10}, "CTLXX-CURRENCY-SPACE", "Separate by space");
  radios(f, 9,
         {{31, {122, 62, 102, 10}, "CTLXX-CURRENCY-PREFIX", "Currency is prefix: $1.00"},
          {32, {122, 74, 102, 10}, "CTLXX-CURRENCY-SUFFIX", "Currency is suffix: 1.00$"}});
  radios(f, 10,
         {{33, {122, 90, 102, 10}, "CTLXX-SIGN-PRECEDES", "Sign precedes: -$1.00"},
          {34, {122, 102, 102, 10}, "CTLXX-SIGN-FOLLOWS", "Sign follows:     $-1.00"}});
}

void symbolsPage(PanelForge& f) {
  f.onPage(f.page("Custom Symbols"));
  f.groupBox({2, 0, 226, 132}, "Custom symbols");
  radios(f, 11,
         {{65, {6, 10, 150, 10}, "CTLXX-LOCALE-SYMBOLS", "Use symbols for locale (standard)", true},
          {66, {6, 22, 150, 10}, "CTLXX-CUSTOM-SYMBOLS", "Use custom symbols:", true}});
  f.groupBox({6, 36, 218, 30}, "Use custom symbols for:");
  f.hot(f.checkBox(55, {10, 48, 80, 10}, "CTLXX-THOUSANDS-CUSTOM", "Thousands separator"));
  f.edit(62, {92, 46, 14, 12}, "CTLXX-THOUSANDS-CHARACTER", 1);
  f.hot(f.checkBox(56, {116, 48, 76, 10}, "CTLXX-DECIMAL-CUSTOM", "Decimal separator"));
  f.edit(57, {194, 46, 14, 12}, "CTLXX-DECIMAL-CHARACTER", 1);
  f.groupBox({6, 70, 218, 58}, "Use custom symbols for:");
  f.hot(f.checkBox(58, {10, 82, 80, 10}, "CTLXX-CURRENCY-CUSTOM", "Currency symbol"));
  f.edit(59, {92, 80, 72, 12}, "CTLXX-CURRENCY-TEXT", 16);
  f.hot(f.checkBox(60, {10, 96, 80, 10}, "CTLXX-NEGATIVE-CUSTOM", "Negative sign"));
  f.edit(61, {92, 94, 72, 12}, "CTLXX-NEGATIVE-TEXT", 16);
  f.hot(f.checkBox(63, {10, 110, 80, 10}, "CTLXX-POSITIVE-CUSTOM", "Positive sign"));
  f.edit(64, {92, 108, 72, 12}, "CTLXX-POSITIVE-TEXT", 16);
}

void maskingPage(PanelForge& f) {
  f.onPage(f.page("Masking"));
  f.groupBox({2, 0, 226, 140}, "Test your mask here");
  f.staticText({6, 12, 170, 8}, "Character in the mask used as a data indicator");
  f.hot(f.edit(43, {180, 10, 14, 12}, "CTLXX-DATA-INDICATOR", 1));
  f.staticText({6, 28, 50, 8}, "Mask pattern");
  f.hot(f.edit(44, {60, 26, 130, 12}, "CTLXX-PATTERN", 30));
  checks(f, {{45, {6, 42, 108, 10}, "CTLXX-NO-LEADING", "Suppress leading insertions", true},
             {46, {116, 42, 108, 10}, "CTLXX-NO-TRAILING", "Suppress trailing insertions", true},
             {47, {6, 54, 218, 10}, "CTLXX-NO-LEFT-BLANKS", "Suppress Blank/Zeros segments at left (leading)", true},
             {48, {6, 66, 218, 10}, "CTLXX-NO-RIGHT-BLANKS", "Suppress Blank/Zero segments at right (trailing)", true}});
  f.staticText({6, 82, 24, 8}, "Data");
  f.hot(f.edit(49, {40, 80, 130, 12}, "CTLXX-TEST-DATA", 30));
  f.staticText({6, 98, 30, 8}, "Display");
  f.display(50, {40, 96, 130, 12}, "CTLXX-TEST-DISPLAY", 30);
  f.pushButton({178, 95, 46, 14}, "Test", 9, "TEST", false, true);
  f.staticText({6, 114, 218, 16},
               "The character you use for a data indicator can not be used as an insertion character but may appear in "
               "user data.");
}

void dateTimePage(PanelForge& f) {
  f.onPage(f.page("Date/Time"));
  f.groupBox({2, 0, 112, 140}, "COBOL (internal) format");
  checks(f, {{73, {6, 8, 104, 10}, "CTLXX-LOCALE-SEPARATORS", "Use locale date/time separators", true},
             {71, {6, 19, 84, 10}, "CTLXX-DATE-SEPARATOR", "Custom date separator", true}});
  f.edit(72, {92, 18, 14, 11}, "CTLXX-DATE-SEPARATOR-CHAR", 1);
  f.hot(f.checkBox(69, {6, 30, 84, 10}, "CTLXX-TIME-SEPARATOR", "Custom time separator"));
  f.edit(70, {92, 29, 14, 11}, "CTLXX-TIME-SEPARATOR-CHAR", 1);
  checks(f, {{86, {6, 42, 50, 10}, "CTLXX-DATE-FIELD", "Date field", true},
             {87, {58, 42, 50, 10}, "CTLXX-TIME-FIELD", "Time field", true}});
  radios(f, 12,
         {{83, {6, 54, 50, 10}, "CTLXX-CCYYMMDD", "CCYYMMDD", true},
          {82, {58, 54, 50, 10}, "CTLXX-YYMMDD", "YYMMDD", true},
          {81, {6, 65, 50, 10}, "CTLXX-MMDDCCYY", "MMDDCCYY", true},
          {80, {58, 65, 50, 10}, "CTLXX-MMDDYY", "MMDDYY", true},
          {84, {6, 76, 50, 10}, "CTLXX-DDMMCCYY", "DDMMCCYY", true},
          {85, {58, 76, 50, 10}, "CTLXX-DDMMYY", "DDMMYY", true}});
  radios(f, 13,
         {{79, {6, 90, 104, 10}, "CTLXX-HHMMSS", "HHMMSS  (24Hr)"},
          {78, {6, 101, 104, 10}, "CTLXX-HHMM", "HHMM   (24Hr)"}});
  f.staticText({6, 114, 104, 24},
               "When Date/Time Picker is NOT used you will get a regular date/time display with elements in the "
               "standard order for your locale, with masking.");
  f.groupBox({118, 0, 110, 140}, "Display (output) format");
  f.hot(f.checkBox(68, {122, 8, 102, 10}, "CTLXX-DATE-PICKER", "Use Date Picker"));
  radios(f, 14,
         {{75, {122, 19, 102, 10}, "CTLXX-NUMERIC-DATE", "Numeric format (99/99/99)"},
          {74, {122, 30, 102, 10}, "CTLXX-LONG-DATE", "Friday, January 27, 2000"}});
  f.checkBox(89, {122, 42, 102, 10}, "CTLXX-DATE-BLANK", "Date Blank when Zero");
  f.hot(f.checkBox(93, {122, 56, 102, 10}, "CTLXX-TIME-PICKER", "Use Time Picker"));
  radios(f, 15,
         {{77, {122, 67, 102, 10}, "CTLXX-AM-PM", "AM/PM"},
          {88, {122, 78, 102, 10}, "CTLXX-WINDOWS-TIME", "Use Windows settings"},
          {76, {122, 89, 102, 10}, "CTLXX-24-HOUR", "24Hr."}});
}

}  // namespace

PanelForge describePQVCTLXX() {
  PanelForge f(PanelType::kPropertySheet, "PQVCTLXX", "Field Properties");
  generalPage(f);
  nonNumericPage(f);
  numericPage(f);
  signsPage(f);
  symbolsPage(f);
  maskingPage(f);
  dateTimePage(f);
  f.fieldHelp(53, "Data-name (and prefix) must not exceed 30 bytes.");
  f.fieldHelp(1, "Quantities, Money, Counts etc.");
  f.fieldHelp(51, "Phone numbers, Zip Codes, SSNs, etc. Integer Only.");
  f.fieldHelp(43, "Anything other than this character is an insertion character.");
  f.fieldHelp(44, "Examples: (999) 999-9999    HHxxMMxxSSxx");
  f.fieldHelp(45, "Suppress leading insertions when numeric data not long enougn.");
  f.fieldHelp(46, "Suppress Trailing Insertions when Character data not long enough.");
  f.fieldHelp(47, "Example: Mask (999) 999-9999 does not show leading (999) with 7 bytes of data.");
  f.fieldHelp(48, "Example: Mask 99999-9999 (zip code) Shows 56649 when data is 566490000.");
  f.fieldHelp(49, "Enter test data here (must be valid for field type)");
  f.fieldHelp(68, "Date Picker only vailable for 8 byte date fields");
  f.fieldHelp(93, "Date Picker only vailable for 8 byte date fields");
  for (const auto& [field, offset] :
       {std::pair{6, 7}, {39, 81}, {44, 103}, {52, 198}, {53, 218}, {54, 238}, {59, 262}, {67, 315}, {93, 341}})
    f.panel4At(field, offset);
  f.size(276, 175);
  return f;
}

}  // namespace qv::forge
