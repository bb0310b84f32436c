// The analysis of one legacy screen: the window's type, colour, place and size, the text and
// colour images, the passes that turn them into boxes, lines and texts, the fields, the title,
// and the order in which the key items, push buttons and menus follow.
#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "converter/panels/legacy_texts.h"
#include "converter/panels/panel_converter.h"
#include "editor/model/string_store.h"

namespace qv::panels {
namespace {

using legacy::kScreenColumns;
using legacy::kScreenRows;

// Appended to the title to form the description, so "ORDERS" becomes "ORDERS converted by QveXvert
// V1.2"; the leading blank parts the two.
constexpr std::string_view kConverted = " converted by QveXvert V1.2";

// A cell a pop-up's extent passes over: the unload program pads a row with blanks as readily as
// the legacy tool left X'00', so neither widens the window past its box.
bool isEmptyCell(unsigned char c) {
  return c == 0x00 || c == ' ' || c == 0xB0 || c == 0xB1 || c == 0xB2 || c == 0xDB;
}

// The cells screenPasses offers to box, and blanks once boxes and lines are done. Hyphen,
// underscore and vertical bar count as frame characters too.
bool isBorder(unsigned char c) {
  return (c >= 0xB3 && c <= 0xDA) || c == '_' || c == '-' || c == '|';
}

// Narrower than isBorder: a corner such as 0xDA belongs to a box but starts no line. The cast lets
// bytes above 127 match the characters of the list.
bool isLineStart(unsigned char c) {
  constexpr std::string_view kLines = "\xB3\xBA\xC4\xCD-_|\xC1\xCA\xD0\xCF\xC2\xCB\xD2\xD1";
  return kLines.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

model::ColorSlot legacyColour(int code) {
  static constexpr std::uint8_t kTable[16][3] = {
      {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},   {128, 0, 0},   {128, 0, 128},
      {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
  // The second remainder brings negative codes into the table: -1 gives entry 15, and 17 gives
  // entry 1.
  const auto& c = kTable[((code % 16) + 16) % 16];
  return model::ColorSlot{c[0], c[1], c[2], 0};
}

// Run, library, model and header are kept by reference and must outlive the converter. The text
// image starts as blanks, so rows the library lacks read as empty.
PanelConverter::PanelConverter(RunSettings& run, legacy::LegacyLibrary& library, model::PanelModel& model,
                               const legacy::LegacyHeader& header, std::function<void(std::string_view)> note)
    : run_(run), library_(library), m_(model), header_(header), note_(std::move(note)) {
  std::memset(text_, ' ', sizeof text_);
}

void PanelConverter::setReference(std::vector<std::string> hotKeys, std::array<std::string, 4> keyLines) {
  hotKeys_ = std::move(hotKeys);
  keyLines_ = std::move(keyLines);
}

// The order carries meaning. A pop-up is measured before field areas are zeroed, because zeroed
// cells count as empty and a field at the edge would no longer widen the window. The areas are
// zeroed before the screen passes, so field cells do not become texts. Geometry comes last because
// push buttons may add a row.
void PanelConverter::convert() {
  windowTypeAndColour();
  readScreenRows();
  if (isPopup()) popupGeometry();
  markFieldAreas();
  screenPasses();
  fieldPass();
  titleAndDescription();
  if (holdsText(header_.KEY_LINE)) addKeyLine(std::string(textOf(header_.KEY_LINE)), 'M');
  // The kinds go with the four reference lines by position; the third and fourth share 'S'.
  constexpr char kLineKinds[4] = {'A', 'C', 'S', 'S'};
  for (std::size_t i = 0; i < keyLines_.size(); ++i)
    if (!isBlank(keyLines_[i])) addKeyLine(keyLines_[i], kLineKinds[i]);
  recogniseKeys();
  hotKeys();
  keyNameKeys();
  joinLabels();
  enterKey();
  if (option(0) == '1') pushButtons();
  menus();
  finalGeometry();
}

// The header's defaults for the panel's type, and the colour of its background.
void PanelConverter::windowTypeAndColour() {
  model::PanelHeaderRecord& h = m_.header;
  setText(h.PHR_PANEL_NAME, trimmed(header_.PANEL_NAME));
  h.P2_TYPE = static_cast<std::int16_t>(isPopup() ? 2 : 1);
  // The type is 1 or 2 while the table counts from 0.
  const PanelTypeDefaults& d = run_.profile->PANEL_TYPE_DEFAULTS[h.P2_TYPE - 1];
  h.P2_STYLE_EX = static_cast<std::int32_t>(d.EXTENDED_STYLE);
  h.P2_STYLE = static_cast<std::int32_t>(d.WINDOW_STYLE);
  h.P2_LONGEST_STRING = 84;
  h.P2_LANGUAGE_COUNT = std::max<std::int16_t>(h.P2_LANGUAGE_COUNT, 1);
  h.P2_STATUSBAR_CELLS = 2;
  setText(h.LANGUAGE_NAMES[0], "ENGLISH");
  h.STATUS_BAR_CELLS[0].CELL_SIZE = 80;
  h.STATUS_BAR_CELLS[0].CELL_USAGE = 7;
  h.STATUS_BAR_CELLS[1].CELL_SIZE = 80;
  h.STATUS_BAR_CELLS[1].CELL_USAGE = 3;
  for (model::ColorSlot& s : h.STATUS_BAR_COLORS) s.RED = s.GREEN = s.BLUE = 1;
  if (option(6) == 'Y') {
    // The low four bits choose the colour: 0x1F gives entry 15.
    h.PHR_BACK_COLOR = legacyColour(header_.BACKGROUND & 0x0F);
  } else {
    h.P2_BASE_COLOR = 0;
    h.PHR_BACK_COLOR = model::ColorSlot{1, 1, 1, 0};
  }
  h.PHR_X_POSITION = h.PHR_Y_POSITION = 0;
  // The same as F(9) * 80 / 10, the width of a full screen; finalGeometry computes it again from
  // the final columns.
  h.P2_MAX_WIDTH = F(9) * 8;
  h.P2_MAX_HEIGHT = F(10) * 25 / 10;
  firstRow_ = 1;
  lastRow_ = rows_ = 25;
  firstColumn_ = 1;
  lastColumn_ = columns_ = 80;
}

// Visits the panel's fields in library order and stops at the first record of another panel or
// kind. The record passed is valid only until the next read, and a visitor must not reposition the
// library, or the loop would continue from the wrong place.
void PanelConverter::eachField(const std::function<void(const legacy::LegacyField&)>& visit) {
  const std::string panel(textOf(header_.PANEL_NAME));
  legacy::LegacyLibrary::Record r;
  library_.start(panel + legacy::RecordKind::kField);
  while (library_.readNext(r)) {
    const auto* field = reinterpret_cast<const legacy::LegacyField*>(r.data());
    if (std::string_view(field->PANEL_NAME, 8) != panel || field->RECORD_KIND != legacy::RecordKind::kField) break;
    visit(*field);
  }
}

void PanelConverter::readScreenRows() {
  const std::string panel(textOf(header_.PANEL_NAME));
  legacy::LegacyLibrary::Record r;
  library_.start(panel + legacy::RecordKind::kScreenRow);
  while (library_.readNext(r)) {
    const auto* row = reinterpret_cast<const legacy::LegacyScreenRow*>(r.data());
    if (std::string_view(row->PANEL_NAME, 8) != panel || row->RECORD_KIND != legacy::RecordKind::kScreenRow) break;
    if (row->SUB_KIND == 'T') {
      // Text and colour rows are counted separately in the order they arrive. Rows beyond the
      // image overwrite its last row instead of running past the array.
      std::memcpy(text_[std::min(textRows_, kScreenRows - 1)], row->POSITIONS, kScreenColumns);
      textRows_ = std::min(textRows_ + 1, kScreenRows);
    } else if (row->SUB_KIND == 'C') {
      std::memcpy(colour_[std::min(colourRows_, kScreenRows - 1)], row->POSITIONS, kScreenColumns);
      colourRows_ = std::min(colourRows_ + 1, kScreenRows);
    }
  }
  lastRow_ = std::min(textRows_, kScreenRows - 1);
  rows_ = lastRow_ - firstRow_ + 1;
  // A screen of 24 rows is given the height of a full one, 25.
  if (rows_ == 24) rows_ = 25;
}

// Finds the smallest rectangle around all cells that are not empty. Rows and columns count from 1
// here, while the arrays count from 0.
void PanelConverter::popupGeometry() {
  const auto emptyRow = [this](int r) {
    return std::all_of(text_[r - 1], text_[r - 1] + kScreenColumns, isEmptyCell);
  };
  int first = 0, last = 0;
  for (int r = 1; r <= textRows_; ++r)
    if (!emptyRow(r)) {
      if (first == 0) first = r;
      last = r;
    }
  if (first == 0) {
    note_("No text row on the pop-up: it keeps the default size.");
    return;
  }
  // Both limits start at the opposite edge, so the first cell found sets them; the return above
  // ensures there is one.
  int left = kScreenColumns, right = 1;
  for (int r = first; r <= last; ++r)
    for (int c = 1; c <= kScreenColumns; ++c)
      if (!isEmptyCell(text_[r - 1][c - 1])) {
        left = std::min(left, c);
        right = std::max(right, c);
      }
  firstRow_ = first;
  lastRow_ = last;
  firstColumn_ = left;
  lastColumn_ = right;
  // Each product is divided by ten and truncated on its own; gathering the terms under one
  // division could shift the result by a unit.
  m_.header.PHR_X_POSITION = firstColumn_ * F(3) / 10 - F(5) / 10;
  m_.header.PHR_Y_POSITION = firstRow_ * F(4) / 10 - F(7) / 10 - F(6) / 10;
  // One more than the columns covered: 11 to 50 are 40 columns and give 41. The rows are treated
  // alike.
  columns_ = lastColumn_ - firstColumn_ + 2;
  rows_ = lastRow_ - firstRow_ + 2;
}

void PanelConverter::markFieldAreas() {
  fieldCount_ = 0;
  fieldNumbers_.clear();
  eachField([this](const legacy::LegacyField& f) {
    // Done before the place is checked, so a field lying off the screen still reserves its number.
    if (f.FIELD_NUMBER > 0) reservedNumbers_.insert(f.FIELD_NUMBER);
    const int row = displayDigits(f.ROW, 2), column = displayDigits(f.COLUMN, 2), length = displayDigits(f.LENGTH, 2);
    if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return;
    // A field running past the right edge is cut there: column 78 with length 10 would end at 87
    // and ends at 80.
    const int end = std::min(column + length - 1, kScreenColumns);
    for (int c = column; c <= end; ++c) text_[row - 1][c - 1] = 0x00;
  });
}

void PanelConverter::screenPasses() {
  const int top = std::max(firstRow_, 1), bottom = std::min(lastRow_, kScreenRows);
  for (int r = top; r <= bottom; ++r)
    for (int c = firstColumn_; c <= kScreenColumns; ++c)
      if (isBorder(text_[r - 1][c - 1])) box(r, c);
  for (int r = top; r <= bottom; ++r)
    for (int c = firstColumn_; c <= kScreenColumns; ++c)
      if (isLineStart(text_[r - 1][c - 1])) line(r, c);
  for (int r = top; r <= bottom; ++r)
    for (int c = firstColumn_; c <= kScreenColumns; ++c) {
      unsigned char& cell = text_[r - 1][c - 1];
      // Frame and shading characters still left after the box and line passes are removed here,
      // otherwise the next pass would read them as text.
      if (isBorder(cell) || (cell >= 0xB0 && cell <= 0xB2) || cell == 0xDB) cell = ' ';
    }
  for (int r = top; r <= bottom; ++r)
    for (int c = firstColumn_; c <= kScreenColumns; ++c)
      if (text_[r - 1][c - 1] > ' ') c = text(r, c);
}

// Reads the fields a second time, now to create controls, so the counters and lists start empty
// again. The numbers are compacted once all fields are known.
void PanelConverter::fieldPass() {
  fieldCount_ = 0;
  fieldNumbers_.clear();
  placed_.clear();
  eachField([this](const legacy::LegacyField& f) { fieldControl(f); });
  compactFieldNumbers();
}

void PanelConverter::titleAndDescription() {
  const std::string title = ansiText(upToBlanks(title_, 3));
  putString(model::kClassTitle, 1, title);
  setText(m_.header.PHR_DESCRIPTION, title + std::string(kConverted));
}

// Key push buttons on the panel's last row: row 25 of a full screen, which the panel's height then
// holds; a row of their own under a pop-up's text when their labels fit its width.
void PanelConverter::pushButtons() {
  if (!isPopup()) {
    keyColumn_ = 1;
    lastRow_ = 25;
    rows_ = std::max(rows_, 25);
    keyPushButtons();
    return;
  }
  int width = 0;
  for (const KeyItem& i : items_)
    if (i.kind == 'M') width += static_cast<int>(i.label.size()) + 2;
  if (width > columns_) {
    note_("Panel width will not accommodate buttons, Menus used instead.");
    // Leaves the rows as they were; convert goes on to menus.
    return;
  }
  // The window grows only once the labels are known to fit, and finalGeometry turns the added row
  // into height.
  ++lastRow_;
  ++rows_;
  keyColumn_ = firstColumn_ + 1;
  keyPushButtons();
}

// Doubles the positions in place, so it must run once per panel. Multiplying before dividing by
// ten keeps the tenths of the factor.
void PanelConverter::finalGeometry() {
  m_.header.PHR_X_POSITION *= 2;
  m_.header.PHR_Y_POSITION *= 2;
  m_.header.P2_MAX_WIDTH = F(9) * columns_ / 10;
  m_.header.P2_MAX_HEIGHT = F(10) * rows_ / 10;
}

}  // namespace qv::panels
