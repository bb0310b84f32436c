// The drawing of a legacy screen as controls: rectangles of box characters become group boxes
// with their titles, runs of line characters lines, and the rest static texts, aligned towards
// the field they label and accented where the screen highlighted them.
#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "converter/panels/legacy_texts.h"
#include "converter/panels/panel_converter.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/string_store.h"
#include "editor/model/text_extents.h"

namespace qv::panels {
namespace {

constexpr std::int32_t WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000;
constexpr std::int32_t SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_BLACKRECT = 0x4, SS_NOPREFIX = 0x80, BS_GROUPBOX = 0x7;
constexpr std::int32_t WS_EX_STATICEDGE = 0x20000;
constexpr int kGroupBox = 10, kHorizontalLine = 18, kVerticalLine = 19;

// The cast matters because bytes from 0x80 up would otherwise not match the string's characters
// where char is signed.
bool in(unsigned char c, std::string_view set) {
  return set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The four corners are the code page 437 forms: single, double and the two mixed ones. The other
// corner tests list theirs in the same order.
bool topLeft(unsigned char c) { return in(c, "\xDA\xC9\xD6\xD5"); }
bool topRight(unsigned char c) { return in(c, "\xBF\xBB\xB7\xB8"); }
bool bottomLeft(unsigned char c) { return in(c, "\xC0\xC8\xD3\xD4"); }
bool bottomRight(unsigned char c) { return in(c, "\xD9\xBC\xBD\xBE"); }
// The range 0xB3 to 0xDA covers the line, corner and junction characters of code page 437. Hyphen,
// underscore and bar count too, so a title can contain a border character; box() allows for that.
bool border(unsigned char c) { return (c >= 0xB3 && c <= 0xDA) || c == '-' || c == '_' || c == '|'; }
// Besides the straight bars this accepts junctions that open upwards or downwards, so a vertical
// run includes the junctions at its ends.
bool vertical(unsigned char c) { return in(c, "\xB3\xBA|\xC1\xCA\xD0\xCF\xC2\xCB\xD2\xD1"); }
bool topJunction(unsigned char c) { return in(c, "\xC2\xCB\xD2\xD1"); }
bool horizontal(unsigned char c) { return in(c, "-\xC4\xCD_"); }

}  // namespace

// Returns the new control's number, or 0 after noting the failure. Callers test for 0 before they
// store a text under that number.
int PanelConverter::addControl(model::ControlRecord& r, std::vector<std::uint8_t> block, std::string_view what) {
  block.resize(model::kDefinitionBufferSize, 0);
  std::int16_t n = 0;
  if (model::QVE_CONTROL_PUT(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus, r, n,
                             block) != 0 ||
      n <= 0) {
    note_(("The " + std::string(what) + " was left out.").substr(0, 60));
    return 0;
  }
  return n;
}

void PanelConverter::putString(char cls, int number, std::string_view text) {
  model::StringKey key = model::stringKey(cls, number, 1);
  if (model::QVE_STRING_PUT(m_.header, m_.strings, m_.pool, key, text) != 0)
    note_(("The text " + std::string(text.substr(0, 30)) + " was left out.").substr(0, 60));
}

// The width is taken in the bold font whatever font the control gets, so a text that becomes bold
// later still fits. The copy supplies the terminating null.
int PanelConverter::measure(std::string_view text) const {
  const std::string z(text);
  model::TextExtents e{};
  model::QVE_STRING_EXTENTS(0, run_.boldArial.FNT_HFONT, z.c_str(), e);
  return e.WIDTH;
}

// A cell's colour byte holds the background in its high half and the foreground in its low half:
// 0x1F gives background 1 and foreground 15. A zero byte means the cell has no colour of its own,
// and the panel header's colours apply.
void PanelConverter::screenColours(model::ControlRecord& rec, int r, int c) const {
  const unsigned char cell = colour_[r - 1][c - 1];
  const int background = cell != 0 ? cell >> 4 : (header_.BACKGROUND & 0x0F);
  const int foreground = cell != 0 ? cell & 0x0F : std::max(displayDigits(header_.FOREGROUND, 2), 0);
  if (option(10) == 'Y')
    rec.FIRST_COLOR = legacyColour(background);
  else
    rec.P2_C_COLOR_DATA[0] = 0;
  if (option(9) == 'Y')
    rec.SECOND_COLOR = legacyColour(foreground);
  else
    rec.P2_C_COLOR_DATA[1] = 0;
}

// Takes the nearest top right corner in the row and the nearest bottom left corner in the column,
// then requires the matching fourth corner. No cell is changed before that check, so a failed
// match leaves the characters as they were.
void PanelConverter::box(int r, int c) {
  auto cell = [this](int row, int col) -> unsigned char& { return text_[row - 1][col - 1]; };
  if (!topLeft(cell(r, c))) return;
  int e = 0;
  for (int k = c + 1; k <= legacy::kScreenColumns && e == 0; ++k)
    if (topRight(cell(r, k))) e = k;
  if (e == 0) return;
  int b = 0;
  for (int k = r + 1; k <= std::min(lastRow_, legacy::kScreenRows) && b == 0; ++k)
    if (bottomLeft(cell(k, c))) b = k;
  if (b == 0 || !bottomRight(cell(b, e))) return;
  // The title: the one text segment of the top border, if there is only one.
  int segments = 0;
  // A segment ends only at a border character that has another one beside it. The single hyphen in
  // "Sign-on" therefore does not split the title, while a stretch of line does.
  bool inText = false;
  for (int k = c; k <= e; ++k) {
    const unsigned char ch = cell(r, k);
    if (!border(ch) && !inText) {
      inText = true;
      ++segments;
    } else if (border(ch) && inText && ((k > c && border(cell(r, k - 1))) || (k < e && border(cell(r, k + 1))))) {
      inText = false;
    }
  }
  std::string title;
  // With two or more segments the texts stay in their cells and the box gets no title. Otherwise
  // the title's cells are set to 0x00 as they are collected.
  if (segments <= 1) {
    for (int k = c; k <= e; ++k) {
      unsigned char& ch = cell(r, k);
      if (!border(ch) && ch != 0x00) {
        title += static_cast<char>(ch);
        ch = 0x00;
        // A lone border character between two title characters becomes a blank, which the next
        // pass collects: "Sign-on" yields "Sign on".
        if (k + 2 <= e && border(cell(r, k + 1)) && !border(cell(r, k + 2)) && cell(r, k + 2) != 0x00)
          cell(r, k + 1) = ' ';
      }
    }
  }
  for (int k = c; k <= e; ++k) {
    if (border(cell(r, k))) cell(r, k) = ' ';
    if (border(cell(b, k))) cell(b, k) = ' ';
  }
  // Only straight bars are blanked on the sides; any other character there stays in its cell.
  for (int k = r + 1; k < b; ++k) {
    if (in(cell(k, c), "\xB3\xBA|")) cell(k, c) = ' ';
    if (in(cell(k, e), "\xB3\xBA|")) cell(k, e) = ' ';
  }
  model::ControlRecord rec = blankControl(kGroupBox);
  screenColours(rec, r, c);
  // F() is in tenths, hence the division after multiplying. The clamp to 0 comes before the cast,
  // since a negative position would turn into a huge unsigned one.
  rec.P2_C_Y = static_cast<std::uint32_t>(std::max((r - 1) * F(4) / 10 + F(7) / 10 - originY(), 0));
  rec.P2_C_X = static_cast<std::uint32_t>(std::max(c * F(3) / 10 - originX(), 0));
  rec.P2_C_CYDLGUNITS = (b - r + 1) * F(4) / 10;
  // One column more than the box spans: columns 5 to 20 are 16 cells and give 17 column widths.
  rec.P2_C_CXDLGUNITS = (e - c + 2) * F(3) / 10;
  rec.P2_C_STYLE = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
  setFont(rec, option(13) == '1');
  const std::string label = ansiText(title);
  const int n = addControl(rec, {}, "box " + std::string(trimmed(label)));
  if (n != 0 && !trimmed(label).empty()) putString(model::kClassLabel, n, label);
}

// At most one of the two counts ends up above zero: no character is both vertical and horizontal,
// and a vertical start cell is blanked or stays a junction before the second loop reads it.
void PanelConverter::line(int r, int c) {
  auto cell = [this](int row, int col) -> unsigned char& { return text_[row - 1][col - 1]; };
  const bool junction = topJunction(cell(r, c));
  int v = 0, h = 0;
  for (int k = r; k <= std::min(lastRow_, legacy::kScreenRows) && vertical(cell(k, c)); ++k) {
    unsigned char& ch = cell(k, c);
    // A bar with 0x00 cells on both sides is blanked without adding to the height. The column
    // limits keep both neighbours inside the row.
    const bool betweenFields = c >= 2 && c <= 79 && cell(k, c - 1) == 0x00 && cell(k, c + 1) == 0x00;
    if (betweenFields) {
      ch = ' ';
      continue;
    }
    ++v;
    if (!topJunction(ch)) ch = ' ';
  }
  for (int k = c; k <= legacy::kScreenColumns && horizontal(cell(r, k)); ++k) {
    cell(r, k) = ' ';
    ++h;
  }
  // A single character makes no line, though by now its cell is blank unless it held a top
  // junction.
  if (h < 2 && v < 2) return;
  int y = (r - 1) * F(4) / 10 + F(7) / 10 - originY();
  int x = c * F(3) / 10 - originX();
  if (h > 0) ++h;
  int cx = h * F(3) / 10, cy = v * F(4) / 10;
  model::ControlRecord rec = blankControl(kHorizontalLine);
  if (cy == 0) {
    cy = 2;
    y += F(6) / 10;
  } else if (cx == 0) {
    rec.P2_C_CONTROL_TYPE = kVerticalLine;
    // A line that hangs from a junction starts lower and loses the same amount of height, so its
    // lower end stays in place. With F(4) = 80 and F(6) = 40, three rows give 24, which becomes
    // 20, and y moves down by 4.
    if (junction) {
      y += F(6) / 10;
      cy = (cy * 10 - F(6)) / 10;
      cell(r, c) = ' ';
    }
    cx = 2;
    x += F(5) / 10;
  }
  rec.P2_C_X = static_cast<std::uint32_t>(std::max(x, 0));
  rec.P2_C_Y = static_cast<std::uint32_t>(std::max(y, 0));
  rec.P2_C_CXDLGUNITS = cx;
  rec.P2_C_CYDLGUNITS = cy;
  rec.P2_C_STYLE = WS_CHILD | WS_VISIBLE | SS_BLACKRECT;
  rec.P2_C_STYLEEX = WS_EX_STATICEDGE;
  setFont(rec, option(13) == '1');
  addControl(rec, {}, "line at row " + std::to_string(r));
}

// Returns the column of the last cell the run used, even when the control could not be added.
int PanelConverter::text(int r, int c) {
  // Columns past the right edge read as blanks, because the code below looks several cells ahead.
  auto cell = [this](int row, int col) -> unsigned char { return col <= legacy::kScreenColumns ? text_[row - 1][col - 1] : ' '; };
  int p = c;
  // The run ends before a 0x00 cell or before two blanks in a row, so "First name" stays one text
  // and "Name  City" stops after "Name".
  while (p < legacy::kScreenColumns && cell(r, p + 1) != 0x00 &&
         !(cell(r, p) != ' ' && cell(r, p + 1) == ' ' && cell(r, p + 2) == ' '))
    ++p;
  std::string run;
  for (int k = c; k <= p; ++k) run += static_cast<char>(cell(r, k));
  if (run.size() > 1 && run.back() == ' ') run.pop_back();
  const int length = static_cast<int>(run.size());
  const std::string label = ansiText(run);

  model::ControlRecord rec = blankControl(model::kTypeStaticText);
  const int y = (r - 1) * F(4) / 10 + F(8) / 10 - originY();
  rec.P2_C_X = static_cast<std::uint32_t>(std::max(c * F(3) / 10 - originX(), 0));
  int cy = F(2) / 10, cx = length * F(1) / 10;
  const int w = measure(label);
  // Where the bold width exceeds the estimate from the character count, it replaces it with 8
  // units to spare: an estimate of 40 against a width of 45 gives 53.
  if (cx < w) cx = w + 8;
  const ControlTypeDefaults& d = run_.profile->CONTROL_TYPE_DEFAULTS[model::kTypeStaticText - 1];
  // SS_NOPREFIX makes an ampersand in the text appear as itself instead of underlining the next
  // character.
  std::int32_t style = static_cast<std::int32_t>(d.STYLE) | SS_NOPREFIX;
  std::int32_t styleEx = static_cast<std::int32_t>(d.EXTENDED_STYLE);
  screenColours(rec, r, c);

  const unsigned char colour = colour_[r - 1][c - 1];
  const int panelBackground = header_.BACKGROUND & 0x0F;
  const int foreground = colour != 0 ? colour & 0x0F : std::max(displayDigits(header_.FOREGROUND, 2), 0);
  const bool accented = (option(16) == '1' && colour != 0 && (colour >> 4) != panelBackground) ||
                        (option(17) == '1' && foreground > 7);
  bool boldFont = option(13) == '1';
  // Must run after screenColours(), whose first colour it may replace, and before setFont(), which
  // reads boldFont.
  const auto accent = [&] {
    if (!accented) return;
    if (option(18) == '1') rec.FIRST_COLOR = model::ColorSlot{0xC0, 0xC0, 0xC0, 0};
    if (option(2) == '1') {
      cy += 3;
      styleEx |= WS_EX_STATICEDGE;
    }
    if (option(19) == '1') boldFont = true;
  };
  // The number of columns searched for a field after the text, 1 to 5: '0' gives 1, '8' gives 5, a
  // non-digit 1. With 3, a text ending in column 10 finds a field starting in column 11, 12 or 13.
  int d11 = option(11) >= '0' && option(11) <= '9' ? option(11) - '0' : 1;
  d11 = std::clamp(d11, 1, 5);
  bool labelsField = cell(r, p + 1) == 0x00;
  for (int k = 2; k <= d11 && !labelsField; ++k) labelsField = cell(r, p + k) == 0x00;
  const bool followsField = (c >= 2 && cell(r, c - 1) == 0x00) || (d11 >= 2 && c >= 3 && cell(r, c - 2) == 0x00);
  // A field after the text takes precedence over one before it. A text that only follows a field
  // keeps the profile's alignment, and neither of these two cases is accented.
  if (option(4) == 'Y' && labelsField) {
    style |= SS_RIGHT;
  } else if (option(4) == 'Y' && followsField) {
  } else if (option(4) == 'Y') {
    style |= SS_CENTER;
    accent();
    if (cx < w) cx = w + 8;
  } else {
    accent();
    if (cx < w) cx = w + 8;
  }
  // Offsets the 3 units the accent adds for its edge, so such a text keeps the full F(2) / 10 and
  // the others end 3 lower.
  cy -= 3;
  rec.P2_C_Y = static_cast<std::uint32_t>(std::max(y, 0));
  rec.P2_C_CXDLGUNITS = cx;
  rec.P2_C_CYDLGUNITS = cy;
  rec.P2_C_STYLE = style;
  rec.P2_C_STYLEEX = styleEx;
  setFont(rec, boldFont);
  const int n = addControl(rec, {}, "text " + std::string(trimmed(label)));
  if (n != 0) putString(model::kClassLabel, n, label);
  return p;
}

}  // namespace qv::panels
