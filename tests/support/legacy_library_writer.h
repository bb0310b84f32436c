// A writer of legacy panel libraries for the converter's tests: it composes each record from the
// library's byte layouts (converter/legacy/legacy_records.h) as the legacy screen manager's unload
// program writes them, 200 bytes each, shorter kinds padded with blanks, the binary items
// little-endian, screen rows in code page 437, and writes them in any order the test asks for.
//
//   LegacyLibraryWriter w;
//   w.header({.name = "CUSTMAIN", .title = "Customer"}).textRow("CUSTMAIN", 1, boxTop(80));
//   w.field("CUSTMAIN", {.row = 4, .column = 20, .length = 6, .type = '9', .dataName = "CUST-NUMBER", .hotA = true});
//   w.write(path);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

struct LegacyHeaderSpec {
  std::string name{};
  std::string title{};
  bool popup = false;
  bool special = false;  // the panel's special bit
  std::string keyLine{};
  char codeCharacter = '%';
  char background = '1';
  std::string foreground = "07";
};

struct LegacyFieldSpec {
  int row = 1, column = 1, length = 1;
  char type = 'A';
  std::string dataName{};
  bool hotA = false;  // the flag in byte A that marks a hot field
  bool hotB = false;  // the one in byte B
  std::uint8_t flagsB = 0;
  std::string picture = "X";
  std::string value{};
  std::uint16_t sortKey = 0;
  std::int16_t fieldNumber = 0;
  std::string mask = "000";
  char background = ' ';          // one digit
  std::string foreground = "  ";  // two digits
};

// Box-drawing rows of code page 437: the top, a side and the bottom of a double-lined box.
std::string boxTop(int width);
std::string boxSide(int width, std::string_view text = {});
std::string boxBottom(int width);

class LegacyLibraryWriter {
 public:
  LegacyLibraryWriter& header(const LegacyHeaderSpec& h);
  LegacyLibraryWriter& textRow(std::string_view panel, int row, std::string_view text);
  // One attribute a position: the background in the high four bits, the foreground in the low.
  LegacyLibraryWriter& colourRow(std::string_view panel, int row, std::uint8_t attribute);
  LegacyLibraryWriter& field(std::string_view panel, const LegacyFieldSpec& f);
  LegacyLibraryWriter& valueList(std::string_view panel, int row, int column, char separator, char range,
                                 std::string_view values);
  // A record as it stands, for libraries no unload program writes.
  LegacyLibraryWriter& raw(std::string record);

  const std::vector<std::string>& records() const { return records_; }
  // The records in reverse order of their making, as a file in no key order has them.
  std::string bytes() const;
  bool write(const std::string& path) const;

 private:
  std::vector<std::string> records_;
};

}  // namespace qv::test
