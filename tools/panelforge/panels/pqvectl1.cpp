// PQVECTL1, the "Edit Control Properties" sheet of the panel editor: eight pages of 243 x 200
// dialog units holding fields 1 to 124 at the panel-4 places the edit field dialog reads them by.
// The push buttons "&?" (7), "Specify values" (8) and "Test" (9) are menu elements with switches;
// F12 (10) is a key without a button. "Date field" and "Time field" are two check boxes, so that a
// field can hold a date and a time.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

// Builds the panel description of a tabbed property sheet in one straight pass. Each page function
// opens its page, makes it the current one and sets down its controls in unscaled dialog units,
// with checks and radios turning tables of buttons into controls. describePQVECTL1 runs these
// functions first, then shrinks the finished layout in fitToPage, and only then ties record places
// and help texts to the fields by number. That order matters, because the scaling reaches just the
// controls that exist when it runs, and the later steps refer to fields the pages have made. The
// PanelForge object is the only state the functions share.
const std::vector<std::uint8_t> kDigits = {0x20};  // digits without a sign
// Both checks and radios pass this style, and the sheet makes its check boxes and radio buttons
// through no other route, so a change here reaches all of them. Edits and push buttons do not get
// it.
constexpr std::int32_t kWrap = style::kButtonLines;

// Radio groups, in the order their first buttons are made.
enum Group {
  // The numbers run on through the whole sheet, not per page, so that groups on different pages
  // stay apart. A group added in the middle renumbers those after it. kSymbol (11) is the choice
  // of none, currency or percent on the sign page, while kSymbols (14) is locale against custom
  // symbols.
  kKind = 1, kProtection, kValue, kJustify, kCharacters, kCase, kReading, kDecimalPoint, kZeros, kSignType,
  kSymbol, kCurrencyPlace, kSignPlace, kSymbols, kDateFormat, kTimeFormat, kPickerShows, kPickerKind, kTimeShows
};

// One row of the tables given to checks and radios. The rows are filled by position, so the order
// of the members is part of every table. A row that leaves out the last value gets hot = false.
struct Button {
  int field;
  Place at;
  const char* name;
  const char* label;
  bool hot = false;
};

// Makes one independent check box per row, in the order of the table. hot is given the number that
// checkBox returns, not the field number in the row; the two are separate numberings.
void checks(PanelForge& f, std::initializer_list<Button> boxes) {
  for (const Button& b : boxes) {
    const int n = f.checkBox(b.field, b.at, b.name, b.label, kWrap);
    if (b.hot) f.hot(n);
  }
}

// Works like checks, but gives the same group number to all the rows of one call, which makes them
// alternatives to each other. Each group of this sheet is made by exactly one call, so a further
// alternative belongs in the existing table, not in a second one.
void radios(PanelForge& f, int group, std::initializer_list<Button> buttons) {
  for (const Button& b : buttons) {
    const int n = f.radioButton(b.field, b.at, b.name, b.label, group, kWrap);
    if (b.hot) f.hot(n);
  }
}

void generalPage(PanelForge& f) {
  // page creates the page and onPage makes it the target, so the controls that follow land on it
  // until the next page function switches. Coordinates start again at 0, 0 on each page.
  f.onPage(f.page("General"));
  f.groupBox({0, 0, 204, 36}, "COBOL field definition");
  f.staticText({4, 11, 64, 8}, "COBOL field name");
  f.edit(31, {70, 9, 130, 12}, "CTL1-NAME", 30, "SPACE", style::kUpperCase);
  f.staticText({4, 24, 60, 8}, "PICTURE");
  f.display(32, {70, 22, 80, 12}, "CTL1-PICTURE", 18);
  f.groupBox({0, 38, 204, 44}, "Type of data accepted/displayed by this field");
  // The rows follow the layout on the screen, not the field numbers: 75 stands between 1 and 2
  // because it is the middle button of the upper row. Renumbering them to look tidy would break
  // their link with kPlaces.
  radios(f, kKind,
         {{1, {4, 47, 44, 10}, "CTL1-NUMERIC", "Numeric", true},
          {75, {50, 47, 70, 10}, "CTL1-SYMBOLIC", "Symbolic-numeric", true},
          {2, {122, 47, 60, 10}, "CTL1-NON-NUMERIC", "Non-numeric", true},
          {3, {4, 57, 56, 10}, "CTL1-HEXADECIMAL", "Hexadecimal", true},
          {87, {62, 57, 50, 10}, "CTL1-DATE-TIME", "Date/Time", true}});
  // The captions of the digit and byte counts (73, 74 and 7) are display fields, not static texts,
  // so their wording comes from the panel's data and is not fixed here.
  f.display(73, {4, 68, 58, 11}, "CTL1-INTEGER-CAPTION", 15);
  // The length of 2 has to agree with kPlaces: field 4 starts at place 3 and field 5 at place 5. A
  // third digit would run into the next field unless the places after it were moved too.
  f.hot(f.numberEdit(4, {64, 68, 16, 12}, "CTL1-INTEGER-DIGITS", 2, 0, kDigits), true);
  f.display(74, {84, 68, 32, 11}, "CTL1-DECIMAL-CAPTION", 15);
  f.hot(f.numberEdit(5, {118, 68, 16, 12}, "CTL1-DECIMAL-DIGITS", 2, 0, kDigits), true);
  f.hot(f.numberEdit(6, {138, 68, 28, 12}, "CTL1-BYTES", 5, 0, kDigits), true);
  f.display(7, {168, 68, 32, 11}, "CTL1-BYTES-CAPTION", 10);
  f.groupBox({0, 84, 100, 42}, "Runtime behavior");
  checks(f, {{33, {4, 93, 94, 10}, "CTL1-TAB-STOP", "Tab stops here"},
             {110, {4, 103, 94, 10}, "CTL1-AUTOSKIP", "Autoskip when full"},
             {122, {4, 113, 94, 10}, "CTL1-BEEP-FULL", "Beep full"}});
  f.groupBox({104, 84, 100, 52}, "Protection");
  radios(f, kProtection,
         {{113, {108, 93, 94, 10}, "CTL1-UNPROTECTED", "Unprotected - normal", true},
          {114, {108, 103, 94, 10}, "CTL1-PROTECTED-GRAY", "Protected and grayed", true},
          {115, {108, 113, 94, 10}, "CTL1-PROTECTED", "Protected NOT grayed", true},
          {116, {108, 123, 94, 10}, "CTL1-OUTPUT-ONLY", "Output only", true}});
  f.groupBox({0, 138, 204, 30}, "VALUE clause");
  radios(f, kValue,
         {{27, {4, 148, 54, 10}, "CTL1-LOW-VALUE", "LOW-VALUE", true},
          {28, {60, 148, 36, 10}, "CTL1-SPACE", "SPACE", true},
          {29, {98, 148, 30, 10}, "CTL1-ZERO", "ZERO", true},
          {30, {130, 148, 40, 10}, "CTL1-CUSTOM-VALUE", "Custom:", true}});
  // The box is narrow but the field holds 160 characters, which fill places 40 to 199; field 27
  // follows at 200.
  f.edit(26, {170, 147, 30, 12}, "CTL1-VALUE", 160);
}

void appearancePage(PanelForge& f) {
  f.onPage(f.page("Appearance/Behavior"));
  f.groupBox({0, 0, 230, 72}, "Presentation");
  f.groupBox({4, 8, 112, 62}, "Appearance");
  checks(f, {{35, {8, 17, 106, 9}, "CTL1-BORDER", "Has a border"},
             {34, {8, 26, 106, 9}, "CTL1-SUNKEN", "Sunken appearance"},
             {9, {8, 35, 106, 9}, "CTL1-HORIZONTAL-SCROLL", "Allow horizontal scrolling"},
             {8, {8, 44, 106, 9}, "CTL1-ON-TOP", "Always on top"},
             {36, {8, 53, 106, 9}, "CTL1-PERSISTENT", "Selection is persistent"},
             {40, {8, 62, 106, 8}, "CTL1-STATIC-EDGE", "Static appearance"}});
  f.groupBox({120, 8, 106, 44}, "Position content horizontally");
  radios(f, kJustify,
         {{37, {124, 20, 74, 10}, "CTL1-LEFT", "Left justify"},
          {38, {124, 30, 74, 10}, "CTL1-CENTER", "Center"},
          {39, {124, 40, 74, 10}, "CTL1-RIGHT", "Right justify"}});
  f.groupBox({0, 74, 204, 44}, "Return to program when... (Hot Fields)");
  // Fields 84 and 117 have the same rectangle, so they can be read only while no more than one of
  // them is shown. A change to the position or size of one has to be made to the other as well.
  checks(f, {{18, {4, 83, 98, 10}, "CTL1-LEAVING", "Leaving (always)"},
             {19, {104, 83, 98, 10}, "CTL1-LEAVING-MODIFIED", "Leaving (if modified)"},
             {20, {4, 94, 98, 10}, "CTL1-FULL", "Field is full"},
             {21, {104, 94, 98, 10}, "CTL1-ENTERING", "Entering field"},
             {84, {4, 105, 196, 10}, "CTL1-EACH-CHARACTER", "After each character is typed"},
             {117, {4, 105, 196, 10}, "CTL1-EACH-SELECTION", "EACH time selection changes"}});
  f.groupBox({0, 120, 204, 24}, "Data validation");
  checks(f, {{25, {4, 130, 80, 10}, "CTL1-VALIDATED", "Data validated", true}});
  // The 8 and the 7 in these two calls are event numbers, a separate series from the field
  // numbers: fields 7 and 8 are the bytes caption and "Always on top". The returned control
  // numbers are kept because tooltip needs them.
  const int values = f.pushButton({88, 128, 64, 14}, "Specify values", 8, "VALUES", false, true);
  const int tips = f.pushButton({160, 128, 36, 14}, "&?", 7, "TOOL-TIP", false, true);
  f.tooltip(tips, "Edit the Status Bar Prompt / Tool Tip help for this field.");
  f.tooltip(values, "Specify the legal values of this field.");
  checks(f, {{123, {0, 147, 224, 10}, "CTL1-SELECT-ON-FOCUS",
              "Contents are automatically selected when field receives focus"},
             {124, {0, 158, 204, 10}, "CTL1-OVERTYPE", "Set Overtype Mode ON when field has focus"}});
}

void nonNumericPage(PanelForge& f) {
  f.onPage(f.page("Non-numeric"));
  f.groupBox({0, 0, 204, 124}, "Acceptable Data:");
  f.groupBox({4, 10, 96, 52}, "Characters accepted");
  radios(f, kCharacters,
         {{42, {8, 20, 90, 10}, "CTL1-ANY-CHARACTER", "Any character"},
          {43, {8, 30, 90, 10}, "CTL1-ALPHABETIC", "Alphabetic only"},
          {44, {8, 40, 90, 10}, "CTL1-ALPHANUMERIC", "Alphanumeric only"},
          {45, {8, 50, 90, 10}, "CTL1-NUMERIC-ONLY", "Numeric only"}});
  f.groupBox({104, 10, 96, 52}, "Upper/Lower case");
  radios(f, kCase,
         {{46, {108, 20, 90, 10}, "CTL1-MIXED-CASE", "Mixed case"},
          {47, {108, 30, 90, 10}, "CTL1-LOWER-CASE", "Force lowercase"},
          {48, {108, 40, 90, 10}, "CTL1-UPPER-CASE", "Force UPPERCASE"},
          {49, {108, 50, 90, 10}, "CTL1-FIRST-UPPER", "First Char Uppercase"}});
  f.groupBox({4, 64, 196, 56}, "Miscellaneous");
  checks(f, {{24, {8, 74, 120, 10}, "CTL1-PASSWORD", "Password (displays ***)"},
             {41, {8, 85, 120, 10}, "CTL1-OEMCONVERT", "OEMCONVERT"}});
  // The reading direction shares a group box with two check boxes. The box is only a frame: what
  // makes these two buttons exclude each other is the group number.
  radios(f, kReading,
         {{22, {8, 96, 120, 10}, "CTL1-LEFT-TO-RIGHT", "Reads left-to-right"},
          {23, {8, 107, 120, 10}, "CTL1-RIGHT-TO-LEFT", "Reads right-to-left"}});
}

void numericPage(PanelForge& f) {
  f.onPage(f.page("Numeric format"));
  f.groupBox({0, 0, 204, 34}, "Thousand separators");
  checks(f, {{16, {4, 10, 196, 10}, "CTL1-THOUSANDS-INTEGER", "Use in integer portion"},
             {17, {4, 21, 196, 10}, "CTL1-THOUSANDS-DECIMAL", "Use in decimal portion"}});
  f.groupBox({0, 36, 204, 34}, "Fix/Float decimal:");
  radios(f, kDecimalPoint,
         {{71, {4, 46, 196, 10}, "CTL1-FLOAT", "Float: 123=123.0 (Standard)"},
          {72, {4, 57, 196, 10}, "CTL1-FIXED", "Fixed: 123=1.23"}});
  f.groupBox({0, 72, 204, 78}, "Zero suppression");
  radios(f, kZeros,
         {{12, {4, 82, 196, 10}, "CTL1-ZERO-BEFORE-POINT", "Show 0 if < 1:  0.99 (Standard)"},
          {13, {4, 93, 196, 10}, "CTL1-NO-LEADING-ZERO", "Suppress leading 0"},
          {14, {4, 104, 196, 10}, "CTL1-LEADING-ZEROS", "All leading 0:  0000.99"},
          {15, {4, 115, 196, 10}, "CTL1-ASTERISKS", "Replace leading 0 by *"}});
  // These two are check boxes outside the kZeros group, so either can be combined with whichever
  // treatment of leading zeros is chosen above, for example asterisks in front and no trailing
  // zeros.
  checks(f, {{10, {4, 126, 196, 10}, "CTL1-NO-TRAILING-ZERO", "Suppress trailing 0"},
             {11, {4, 137, 196, 10}, "CTL1-BLANK-IF-ZERO", "Field is blank if zero"}});
}

void signPage(PanelForge& f) {
  f.onPage(f.page("Signs/Currency"));
  f.groupBox({0, 0, 204, 78}, "Sign style and use");
  // Two independent check boxes, not a pair of radio buttons: a sign can be wanted for negative
  // values, for positive ones, for both or for neither.
  checks(f, {{68, {4, 10, 196, 10}, "CTL1-SIGN-NEGATIVE", "Show if negative (default)", true},
             {69, {4, 21, 196, 10}, "CTL1-SIGN-POSITIVE", "Show if positive value", true}});
  f.groupBox({4, 32, 196, 44}, "Sign type and location");
  radios(f, kSignType,
         {{60, {8, 41, 90, 10}, "CTL1-SIGN-LEADING", "Sign is leading"},
          {61, {104, 41, 90, 10}, "CTL1-SIGN-TRAILING", "Sign is trailing"},
          {62, {8, 52, 186, 10}, "CTL1-SIGN-PARENS", "Negative is parens  ( )"}});
  checks(f, {{70, {8, 63, 186, 10}, "CTL1-SIGN-SPACE", "Sign is separated from value by a space"}});
  f.groupBox({0, 80, 204, 84}, "Currency / Percent:");
  radios(f, kSymbol,
         {{120, {4, 90, 196, 10}, "CTL1-NO-SYMBOL", "Use no symbols", true},
          {118, {4, 101, 196, 10}, "CTL1-CURRENCY", "Use currency symbol", true},
          {119, {4, 112, 196, 10}, "CTL1-PERCENT", "Use percent symbol", true}});
  checks(f, {{67, {4, 123, 196, 10}, "CTL1-CURRENCY-SPACE", "Separate by space"}});
  // The frame opened above holds three groups: which symbol is used, on which side the currency
  // stands, and whether the sign comes before or after it. With separate group numbers a choice in
  // one leaves the other two alone, so "suffix" and "sign precedes" can both be set.
  radios(f, kCurrencyPlace,
         {{63, {4, 134, 96, 10}, "CTL1-CURRENCY-PREFIX", "Currency is prefix: $1.00"},
          {64, {104, 134, 96, 10}, "CTL1-CURRENCY-SUFFIX", "Currency is suffix: 1.00$"}});
  radios(f, kSignPlace,
         {{65, {4, 145, 96, 10}, "CTL1-SIGN-PRECEDES", "Sign precedes: -$1.00"},
          {66, {104, 145, 96, 10}, "CTL1-SIGN-FOLLOWS", "Sign follows:     $-1.00"}});
}

void symbolsPage(PanelForge& f) {
  f.onPage(f.page("Custom symbols"));
  f.groupBox({0, 0, 204, 116}, "Custom symbols");
  radios(f, kSymbols,
         {{50, {4, 10, 196, 10}, "CTL1-LOCALE-SYMBOLS", "Use locale symbols (standard)", true},
          {51, {4, 21, 196, 10}, "CTL1-CUSTOM-SYMBOLS", "Use custom symbols:", true}});
  f.groupBox({4, 34, 196, 36}, "Use custom symbols for:");
  // Each check box is made in a call of its own so that its edit field comes directly after it.
  // The numbers of a pair do not run in parallel: 85 goes with 56 and 86 with 55, while 52, 53 and
  // 54 go with 57, 58 and 59. Match them by row.
  checks(f, {{85, {8, 43, 90, 10}, "CTL1-CUSTOM-THOUSANDS", "Thousands separator", true}});
  f.edit(56, {100, 42, 16, 12}, "CTL1-THOUSANDS-CHARACTER", 1);
  checks(f, {{86, {8, 56, 90, 10}, "CTL1-CUSTOM-DECIMAL", "Decimal separator", true}});
  f.edit(55, {100, 55, 16, 12}, "CTL1-DECIMAL-CHARACTER", 1);
  f.groupBox({4, 72, 196, 42}, "Use custom symbols for:");
  checks(f, {{52, {8, 80, 90, 10}, "CTL1-CUSTOM-CURRENCY", "Currency symbol", true}});
  f.edit(57, {100, 79, 72, 11}, "CTL1-CURRENCY-TEXT", 16);
  checks(f, {{53, {8, 91, 90, 10}, "CTL1-CUSTOM-NEGATIVE", "Negative sign", true}});
  f.edit(58, {100, 90, 72, 11}, "CTL1-NEGATIVE-TEXT", 16);
  checks(f, {{54, {8, 102, 90, 10}, "CTL1-CUSTOM-POSITIVE", "Positive sign", true}});
  f.edit(59, {100, 101, 72, 11}, "CTL1-POSITIVE-TEXT", 16);
}

void maskPage(PanelForge& f) {
  f.onPage(f.page("Masking"));
  f.staticText({0, 2, 162, 8}, "Character in the mask used as a data indicator");
  f.hot(f.edit(76, {164, 0, 16, 12}, "CTL1-DATA-INDICATOR", 1), true);
  f.staticText({0, 16, 50, 8}, "Mask pattern");
  // The pattern, the test data (82) and the test display (83) are each 30 characters long, and
  // kPlaces sets aside exactly that: 369 to 398, 403 to 432 and 433 to 462.
  f.hot(f.edit(77, {52, 14, 148, 12}, "CTL1-MASK-PATTERN", 30));
  checks(f, {{78, {0, 28, 204, 10}, "CTL1-SUPPRESS-LEADING", "Suppress leading insertions", true},
             {79, {0, 38, 204, 10}, "CTL1-SUPPRESS-TRAILING", "Suppress trailing insertions", true},
             {80, {0, 48, 204, 10}, "CTL1-SEGMENTS-LEFT", "Suppress blank/zero segments at left (leading)", true},
             {81, {0, 58, 204, 10}, "CTL1-SEGMENTS-RIGHT", "Suppress blank/zero segments at right (trailing)",
              true}});
  f.staticText({0, 69, 204, 24},
               "The character you use for a data indicator can not be used as an insertion character but may "
               "appear in user data.");
  f.groupBox({0, 94, 204, 62}, "Test your mask");
  f.staticText({4, 106, 30, 8}, "Data");
  f.hot(f.edit(82, {36, 104, 164, 12}, "CTL1-TEST-DATA", 30));
  f.staticText({4, 121, 30, 8}, "Display");
  f.display(83, {36, 119, 164, 12}, "CTL1-TEST-DISPLAY", 30);
  // Event 9 asks the dialog for a trial of the mask: the data typed in field 82 is the input, and
  // field 83, a display field, is where a result can be shown. Nothing is computed in this
  // description.
  const int test = f.pushButton({36, 136, 50, 14}, "Test", 9, "TEST-MASK", false, true);
  f.tooltip(test, "Click here to test mask and data entered.");
}

void dateTimePage(PanelForge& f) {
  f.onPage(f.page("Date/Time"));
  f.groupBox({0, 0, 204, 82}, "COBOL (internal) format");
  checks(f, {{93, {4, 9, 196, 10}, "CTL1-LOCALE-SEPARATORS", "Use locale date/time separators", true},
             {91, {4, 20, 86, 10}, "CTL1-DATE-SEPARATOR", "Custom date separator", true}});
  f.edit(92, {90, 19, 12, 11}, "CTL1-DATE-SEPARATOR-CHAR", 1);
  checks(f, {{89, {104, 20, 86, 10}, "CTL1-TIME-SEPARATOR", "Custom time separator", true}});
  f.edit(90, {190, 19, 12, 11}, "CTL1-TIME-SEPARATOR-CHAR", 1);
  checks(f, {{108, {4, 31, 60, 10}, "CTL1-DATE-FIELD", "Date field", true},
             {109, {104, 31, 60, 10}, "CTL1-TIME-FIELD", "Time field", true}});
  // The date layouts and the time layouts below are two groups, so that one of each can be chosen
  // together, such as CCYYMMDD with HHMM. In one group, picking a time layout would clear the date
  // layout.
  radios(f, kDateFormat,
         {{105, {4, 42, 54, 10}, "CTL1-CCYYMMDD", "CCYYMMDD", true},
          {104, {58, 42, 45, 10}, "CTL1-YYMMDD", "YYMMDD", true},
          {103, {4, 52, 54, 10}, "CTL1-MMDDCCYY", "MMDDCCYY", true},
          {102, {58, 52, 45, 10}, "CTL1-MMDDYY", "MMDDYY", true},
          {106, {4, 62, 54, 10}, "CTL1-DDMMCCYY", "DDMMCCYY", true},
          {107, {58, 62, 45, 10}, "CTL1-DDMMYY", "DDMMYY", true}});
  radios(f, kTimeFormat,
         {{101, {104, 42, 96, 10}, "CTL1-HHMMSS", "HHMMSS  (24Hr)"},
          {100, {104, 52, 96, 10}, "CTL1-HHMM", "HHMM   (24Hr)"}});
  f.groupBox({0, 84, 204, 64}, "Display (output) format");
  checks(f, {{88, {4, 93, 96, 10}, "CTL1-DATE-PICKER", "Use date picker control", true}});
  radios(f, kPickerShows,
         {{97, {4, 103, 96, 10}, "CTL1-SHORT-DATE", "Numeric format (99/99/99)"},
          {96, {4, 113, 96, 10}, "CTL1-LONG-DATE", "Friday, January 27, 2000"}});
  radios(f, kPickerKind,
         {{95, {4, 123, 46, 10}, "CTL1-CALENDAR", "Calendar"}, {94, {52, 123, 46, 10}, "CTL1-ARROWS", " Arrows"}});
  // One call, but two columns: 112 closes the date settings at x = 4, and 121 heads the time
  // settings at x = 104, whose buttons come next.
  checks(f, {{112, {4, 134, 96, 10}, "CTL1-BLANK-DATE", "Date blank when zero"},
             {121, {104, 93, 96, 10}, "CTL1-TIME-PICKER", "Use time picker control", true}});
  radios(f, kTimeShows,
         {{99, {104, 103, 96, 10}, "CTL1-AM-PM", "AM/PM"},
          {111, {104, 113, 96, 10}, "CTL1-WINDOWS-TIME", "Use Windows settings"},
          {98, {104, 123, 96, 10}, "CTL1-24-HOURS", "24Hr."}});
  f.staticText({0, 150, 224, 34},
               "When Date/Time Pickers are NOT used you will get a regular date/time display with elements in the "
               "standard order for your locale, with masking.");
}

// Field number and panel-4 place, in field-number order.
constexpr int kPlaces[][2] = {
    {1, 0},     {2, 1},     {3, 2},     {4, 3},     {5, 5},     {6, 7},     {7, 12},    {8, 22},    {9, 23},
    {10, 24},   {11, 25},   {12, 26},   {13, 27},   {14, 28},   {15, 29},   {16, 30},   {17, 31},   {18, 32},
    {19, 33},   {20, 34},   {21, 35},   {22, 36},   {23, 37},   {24, 38},   {25, 39},   {26, 40},   {27, 200},
    {28, 201},  {29, 202},  {30, 203},  {31, 204},  {32, 234},  {33, 252},  {34, 253},  {35, 254},  {36, 255},
    {37, 256},  {38, 257},  {39, 258},  {40, 259},  {41, 260},  {42, 261},  {43, 262},  {44, 263},  {45, 264},
    {46, 265},  {47, 266},  {48, 267},  {49, 268},  {50, 269},  {51, 270},  {52, 271},  {53, 272},  {54, 273},
    {55, 274},  {56, 275},  {57, 276},  {58, 292},  {59, 308},  {60, 324},  {61, 325},  {62, 326},  {63, 327},
    {64, 328},  {65, 329},  {66, 330},  {67, 331},  {68, 332},  {69, 333},  {70, 334},  {71, 335},  {72, 336},
    {73, 337},  {74, 352},  {75, 367},  {76, 368},  {77, 369},  {78, 399},  {79, 400},  {80, 401},  {81, 402},
    {82, 403},  {83, 433},  {84, 463},  {85, 464},  {86, 465},  {87, 466},  {88, 467},  {89, 468},  {90, 469},
    {91, 470},  {92, 471},  {93, 472},  {94, 473},  {95, 474},  {96, 475},  {97, 476},  {98, 477},  {99, 478},
    {100, 479}, {101, 480}, {102, 481}, {103, 482}, {104, 483}, {105, 484}, {106, 485}, {107, 486}, {108, 487},
    {109, 488}, {110, 489}, {111, 490}, {112, 491}, {113, 492}, {114, 493}, {115, 494}, {116, 495}, {117, 496},
    {118, 497}, {119, 498}, {120, 499}, {121, 500}, {122, 501}, {123, 502}, {124, 503}};

// The pages are laid out on a grid of 204 x 168 dialog units; the sheet's page, under its two rows
// of tabs, shows about 180 x 140 of them, so every control is set down on that scale.
void fitToPage(PanelForge& f) {
  // Must run exactly once, after all the pages are built. It overwrites the stored geometry, so a
  // second run would shrink it again: a width of 204 becomes 179, then 157.
  model::PanelHeaderRecord& h = f.model().header;
  // Control numbers start at 1, so the count itself is the last valid number and the loop includes
  // it. With no controls the loop does nothing.
  for (int n = 1; n <= h.P2_CONTROL_COUNT; ++n) {
    model::ControlRecord& c = model::control(f.model().controls, n);
    // The multiplication comes first because this is integer arithmetic; 88 / 100 on its own would
    // be 0. Fractions are dropped: the field name edit at x = 70 with width 130 goes to 61 and
    // 114, so right edges can end up a unit short of each other.
    c.P2_C_X = static_cast<std::uint32_t>(c.P2_C_X * 88 / 100);
    c.P2_C_CXDLGUNITS = c.P2_C_CXDLGUNITS * 88 / 100;
    c.P2_C_Y = static_cast<std::uint32_t>(c.P2_C_Y * 84 / 100);
    // Only tall controls lose height. Check boxes (10), edits (11 or 12) and push buttons (14)
    // keep theirs, since they must still hold a line of text; a push button would otherwise drop
    // to 11. A group box of 36 becomes 30.
    if (c.P2_C_CYDLGUNITS > 14) c.P2_C_CYDLGUNITS = c.P2_C_CYDLGUNITS * 84 / 100;
  }
}

}  // namespace

// Returns the finished description by value. A new control belongs in one of the page functions,
// so that it is made before the scaling; a new field also needs a row in kPlaces.
PanelForge describePQVECTL1() {
  PanelForge f(PanelType::kPropertySheet, "PQVECTL1", "Edit Control Properties");
  // The pages are created in the order of these calls, and the Group enumeration follows the same
  // order.
  generalPage(f);
  appearancePage(f);
  nonNumericPage(f);
  numericPage(f);
  signPage(f);
  symbolsPage(f);
  maskPage(f);
  dateTimePage(f);
  // The key of the sheet's hidden element: the dialog does nothing with it.
  fitToPage(f);
  // Event 10 continues the series of the three push buttons, 7 to 9, and must stay different from
  // them so that the dialog can tell the key from a button.
  f.accelerator("F12", 10, "F12-KEY");
  // The distance from one place to the next is the length of the field: 6 at 7 and 7 at 12 leaves
  // five digits, 31 at 204 and 32 at 234 leaves 30 characters. Lengthening a field therefore means
  // moving all later places, here and in the code that reads them.
  for (const auto& p : kPlaces) f.panel4At(p[0], p[1]);
  // Help is attached by field number, so the order of the rows is free. The push buttons have no
  // field number, which is why their texts are set with tooltip on the pages instead.
  const struct {
    int field;
    const char* text;
  } help[] = {
      {31, "A Valid COBOL data name is required"},
      {1, "Quantitave fields, Money, Counts, Ages, Values, Measurements etc."},
      {75, "Phone numbers, Zip Codes, SSNs, etc. Integer Only."},
      {2, "Alph-Numeric data, Names, labels, etc.  No Masking."},
      {3, "Displays and accepts Hexidecimal strings only 0-1,A-F"},
      {110, "Cursor jumps to next field when this field is full."},
      {122, "Beep each time a character is types when field is full."},
      {114, "Content Grayed out, caret may not enter field."},
      {115, "Not Gray, your colors apply, Caret may not enter field."},
      {116, "Your colors apply, Caret may enter field for Copy, but not paste, no data entry."},
      {84, "Used Mostly for Legacy code conversion. QUORVEL type R fields."},
      {25, "Causes QV to restrict data entry to a specific set of values"},
      {123, "Select contents upon focus is windows standard, but can lead to accidents."},
      {124, "Overtype OFF is the windows standard, user selectable via Insert key."},
      {76, "Anythingotherthanthischaracterisaninsertioncharacter."},
      {77, "Examples: (999) 999-9999    HHxxMMxxSSxx"},
      {78, "Suppress leading insertions when numeric data not long enougn."},
      {79, "Suppress Trailing Insertions when Character data not long enough."},
      {80, "Example: Mask (999) 999-9999 does not show leading (999) with 7 bytes of data."},
      {81, "Example: Mask 99999-9999 (zip code) Shows 56649 when data is 566490000."},
      {82, "Enter test data here (must be valid for field type)"},
      {88, "Date Picker only vailable for 8 byte date fields"},
      {95, "An interactive Pop-Down calandar is available."},
      {94, "Up/Down arrows appear at right of field. Keyboard shortcuts also work."},
  };
  for (const auto& h : help) f.fieldHelp(h.field, h.text);
  // This is the size of the whole sheet in final units; fitToPage changes controls only and leaves
  // it alone.
  f.size(243, 200);
  return f;
}

}  // namespace qv::forge
