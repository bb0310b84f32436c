// Each record laid out over its struct of the converter's records, then padded to 200 bytes.
#include "tests/support/legacy_library_writer.h"

#include <cstring>

#include "common/fixed_text.h"
#include "converter/legacy/legacy_records.h"
#include "tests/support/whole_file.h"

namespace qv::test {
namespace {

using namespace qv::legacy;

// The struct's own bytes become the record, so its members must lie exactly as the record's items
// do. The resize works both ways: a struct longer than kRecordLength would lose its tail here.
template <class Record>
std::string padded(const Record& r) {
  std::string s(reinterpret_cast<const char*>(&r), sizeof r);
  s.resize(kRecordLength, ' ');
  return s;
}

// Blanks go in first, so text items a method leaves alone read as blank. A binary item left alone
// would not be zero: two bytes of blanks read as X'2020', or 8224.
template <class Record>
Record blank() {
  Record r;
  std::memset(&r, ' ', sizeof r);
  return r;
}

// Keeps the last two digits and writes no terminator: 7 gives "07", 123 gives "23". Values must
// lie in 0 to 99 to come out whole.
void twoDigits(char (&field)[2], int value) {
  field[0] = static_cast<char>('0' + value / 10 % 10);
  field[1] = static_cast<char>('0' + value % 10);
}

// A screen row's key: the panel, '$', the sub-kind and the row in three digits.
LegacyScreenRow screenRow(std::string_view panel, int row, char subKind) {
  auto r = blank<LegacyScreenRow>();
  setText(r.PANEL_NAME, panel);
  r.RECORD_KIND = RecordKind::kScreenRow;
  r.SUB_KIND = subKind;
  // Adding 1000 keeps the leading zeros: row 7 becomes "1007", and dropping the first character
  // leaves "007". This holds for rows 0 to 999.
  setText(r.ROW_ORDER, std::to_string(1000 + row).substr(1));
  return r;
}

}  // namespace

// The width counts both corners, so 80 gives 78 bars between them. It must be at least 2, as a
// smaller one turns into a huge unsigned length.
std::string boxTop(int width) {
  return "\xC9" + std::string(static_cast<std::size_t>(width - 2), '\xCD') + "\xBB";
}

std::string boxSide(int width, std::string_view text) {
  std::string inside(text);
  // Fills a short text with blanks and cuts a long one, so the right side stays in line with the
  // corners.
  inside.resize(static_cast<std::size_t>(width - 2), ' ');
  return "\xBA" + inside + "\xBA";
}

std::string boxBottom(int width) {
  return "\xC8" + std::string(static_cast<std::size_t>(width - 2), '\xCD') + "\xBC";
}

LegacyLibraryWriter& LegacyLibraryWriter::header(const LegacyHeaderSpec& h) {
  auto r = blank<LegacyHeader>();
  setText(r.PANEL_NAME, h.name);
  setText(r.TITLE, h.title);
  r.BACKGROUND = h.background;
  setText(r.FOREGROUND, h.foreground);
  r.POPUP = h.popup ? 'Y' : 'N';
  setText(r.KEY_LINE, h.keyLine);
  r.CODE_CHARACTER = h.codeCharacter;
  // Written even when no flag is asked for, since the blank fill would leave bits on.
  r.FLAGS = h.special ? kSpecialPanel : 0;
  records_.push_back(padded(r));
  return *this;
}

LegacyLibraryWriter& LegacyLibraryWriter::textRow(std::string_view panel, int row, std::string_view text) {
  LegacyScreenRow r = screenRow(panel, row, 'T');
  setText(r.POSITIONS, text);
  records_.push_back(padded(r));
  return *this;
}

LegacyLibraryWriter& LegacyLibraryWriter::colourRow(std::string_view panel, int row, std::uint8_t attribute) {
  LegacyScreenRow r = screenRow(panel, row, 'C');
  // One attribute fills the whole row as raw bytes: 0x1F is background 1 and foreground 15 in each
  // position.
  std::memset(r.POSITIONS, attribute, sizeof r.POSITIONS);
  records_.push_back(padded(r));
  return *this;
}

LegacyLibraryWriter& LegacyLibraryWriter::field(std::string_view panel, const LegacyFieldSpec& f) {
  auto r = blank<LegacyField>();
  setText(r.PANEL_NAME, panel);
  r.RECORD_KIND = RecordKind::kField;
  twoDigits(r.ROW, f.row);
  twoDigits(r.COLUMN, f.column);
  twoDigits(r.LENGTH, f.length);
  r.BACKGROUND = f.background;
  setText(r.FOREGROUND, f.foreground);
  r.FLAGS_A = f.hotA ? kHotFieldA : 0;
  // The hot flag is added to the bits the caller gave in flagsB, so neither replaces the other.
  r.FLAGS_B = static_cast<std::uint8_t>(f.flagsB | (f.hotB ? kHotFieldB : 0));
  r.TYPE = f.type;
  setText(r.DATA_NAME, f.dataName);
  setText(r.MASK_NUMBER, f.mask);
  r.SORT_KEY = f.sortKey;
  r.FIELD_NUMBER = f.fieldNumber;
  r.FLAGS_C = 0;
  setText(r.PICTURE, f.picture);
  setText(r.INITIAL_VALUE, f.value);
  records_.push_back(padded(r));
  return *this;
}

LegacyLibraryWriter& LegacyLibraryWriter::valueList(std::string_view panel, int row, int column, char separator,
                                                    char range, std::string_view values) {
  auto r = blank<LegacyValueList>();
  setText(r.PANEL_NAME, panel);
  r.RECORD_KIND = RecordKind::kValueList;
  twoDigits(r.ROW, row);
  twoDigits(r.COLUMN, column);
  r.SEPARATOR = separator;
  r.RANGE = range;
  setText(r.VALUES, values);
  records_.push_back(padded(r));
  return *this;
}

// The record is neither padded nor checked. One that is not 200 bytes long shifts the records made
// before it, which follow it in bytes().
LegacyLibraryWriter& LegacyLibraryWriter::raw(std::string record) {
  records_.push_back(std::move(record));
  return *this;
}

std::string LegacyLibraryWriter::bytes() const {
  std::string all;
  // Nothing separates the records, so a reader finds them by their length alone.
  for (auto r = records_.rbegin(); r != records_.rend(); ++r) all += *r;
  return all;
}

bool LegacyLibraryWriter::write(const std::string& path) const {
  return writeWhole(path, bytes());
}

}  // namespace qv::test
