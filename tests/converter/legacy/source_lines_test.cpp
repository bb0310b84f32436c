// The application's sources as the steps read them: lines of a record length, TABs to the next
// stop of 8, LF or CR LF, a last line without its end; a line that cannot be a record refuses the
// source with its number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/legacy/source_lines.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using namespace std::string_literals;

using legacy::SourceResult;

std::string padded(std::string s, std::size_t n = 80) {
  s.resize(n, ' ');
  return s;
}

TEST(SourceLines, EachLineBecomesARecordOrRefusesTheSource) {
  ScratchDirectory dir("qv-source-lines");
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;  // the records, empty when refused
    std::size_t refused = 0;
    const char* reason = "";
  };
  const std::string full(80, 'X');
  const Case cases[] = {
      {"LF and CR LF", "A\r\nB\nC", {padded("A"), padded("B"), padded("C")}},
      {"a TAB goes to the next stop", "\tX\n12\tY", {padded("        X"), padded("12      Y")}},
      {"blanks past the record do not count", full + "   \n", {full}},
      {"an empty file", "", {}},
      {"text past column 80", "A\n" + full + "Z\n", {}, 2, "past column 80"},
      {"text past it after a TAB", "A\nB\n\t" + std::string(73, 'Y'), {}, 3, "past column 80"},
      {"a NUL", "A\nB\0C\n"s, {}, 2, "NUL"},
      {"a X'FF'", "A\xFF\n", {}, 1, "X'FF'"},
  };
  for (const Case& c : cases) {
    dir.write("S.COB", c.bytes);
    const legacy::SourceText s = legacy::readSource(dir.file("S.COB"), 80);
    if (c.refused == 0) {
      EXPECT_EQ(s.result, SourceResult::Read) << c.name << ": " << s.reason;
      EXPECT_EQ(s.lines, c.lines) << c.name;
    } else {
      EXPECT_EQ(s.result, SourceResult::Refused) << c.name;
      EXPECT_EQ(s.refusedLine, c.refused) << c.name;
      EXPECT_NE(s.reason.find(c.reason), std::string::npos) << c.name << ": " << s.reason;
      EXPECT_TRUE(s.lines.empty()) << c.name;
    }
  }
  EXPECT_EQ(legacy::readSource(dir.file("NONE.COB"), 80).result, SourceResult::NotOpened);
  EXPECT_EQ(legacy::readSource(dir.file("NONE.COB"), 80).status, "35");
}

}  // namespace
}  // namespace qv::test
