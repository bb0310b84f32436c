// The PICTURE builder QVE-PICG through its entry: one table of descriptions and the PICTURE, code and
// length each gives, then every code at the lengths that matter, each PICTURE it returns proved by
// the machine's COBOL compiler (-fsyntax-only over one program declaring them all).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/model/picture_builder.h"
#include "tests/support/host_command.h"
#include "tests/support/scratch_directory.h"

namespace qv::model {
namespace {

struct Built {
  std::string picture;
  char code;
  std::int16_t length;
};

Built build(char code, int length, unsigned char flags0 = 0) {
  FieldDescription d{};
  d.DATA_TYPE = code;
  d.EDIT_OPTIONS[0] = static_cast<char>(flags0);
  std::int16_t n = static_cast<std::int16_t>(length);
  char picture[kPictureLength + 1] = {};
  std::memset(picture, 'x', kPictureLength);
  QVE_PICG(&n, &d, picture);
  std::string p(picture, kPictureLength);
  while (!p.empty() && p.back() == ' ') p.pop_back();
  return {p, d.DATA_TYPE, n};
}

constexpr unsigned char kNoNegativeSign = 0x20, kPositiveSign = 0x10;

TEST(PictureBuilder, EachKindGivesItsPicture) {
  struct Case {
    char code;
    int length;
    unsigned char flags;
    const char* picture;
    char code2;
  } cases[] = {
      {0, 7, 0, "S9(7)", 0},
      {0, 7, kNoNegativeSign, "9(7)", 0},
      {0, 7, kNoNegativeSign | kPositiveSign, "S9(7)", 0},
      {2, 9, 0, "S9(7)V9(2)", 2},
      {3, 3, 0, "SV9(3)", 3},
      {0, 1, kNoNegativeSign, "9", 0},
      {0, 12, kNoNegativeSign, "9(12)", 0},
      {'S', 10, 0, "9(10)", 'S'},
      {'S', 10, kPositiveSign, "9(10)", 'S'},
      {'S', 1, 0, "9", 'S'},
      {'D', 8, 0, "9(08)", 'D'},
      {'T', 14, 0, "9(14)", 'T'},
      {'N', 6, 0, "9(06)", 'N'},
      {'B', 1, 0, "X", 'A'},
      {'H', 25, 0, "X(25)", 'A'},
      {'A', 8, 0, "X(8)", 'A'},
      {'A', 300, 0, "X(0300)", 'A'},
      {'C', 1200, 0, "X(01200)", 'A'},
      {'A', 10000, 0, "X(10000)", 'A'},
      {'9', 32765, 0, "X(32765)", 'A'},
      // No PICTURE: no bytes, no digits, more than the model holds; never X(0) nor a lone S.
      {'A', 0, 0, "", 'A'},
      {'A', -4, 0, "", 'A'},
      {'A', 32766, 0, "", 'A'},
      {0, 0, 0, "", 0},
      {3, 2, 0, "", 3},
      {'S', 0, 0, "", 'S'},
      {0, 39, 0, "", 0},
      {'D', 0, 0, "", 'D'},
  };
  for (const Case& c : cases) {
    const Built b = build(c.code, c.length, c.flags);
    SCOPED_TRACE(std::string("code ") + std::to_string(static_cast<int>(c.code)) + " length " +
                 std::to_string(c.length));
    EXPECT_EQ(b.picture, c.picture);
    EXPECT_EQ(b.code, c.code2);
  }
  // The numeric length comes back as its digits: the same value.
  EXPECT_EQ(build(2, 9).length, 9);
  EXPECT_EQ(build('A', 300).length, 300);
}

TEST(PictureBuilder, EveryPictureItReturnsCompiles) {
  std::vector<std::string> pictures;
  const std::vector<int> lengths = {1, 9, 10, 99, 100, 9999, 10000, 32765};
  std::vector<char> codes = {'A', 'B', 'C', '9', 'H', 'S', 'D', 'N', 'T', 'U', 'Z'};
  for (int decimals = 0; decimals <= 18; ++decimals) codes.push_back(static_cast<char>(decimals));
  for (const char code : codes)
    for (const int length : lengths)
      for (const unsigned char flags : {0, 0x20}) {
        const std::string p = build(code, length, flags).picture;
        if (!p.empty()) pictures.push_back(p);
      }
  ASSERT_GT(pictures.size(), 100u);
  // In a folder the machine's compiler reaches by its own path.
  test::ScratchDirectory folder(test::windowsPathOf("/tmp/"), "qv-picg-" + std::to_string(GetCurrentProcessId()));
  std::string program =
      "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PICG.\n       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n       01  G.\n";
  int n = 0;
  for (const std::string& p : pictures) program += "           05  F" + std::to_string(++n) + " PIC " + p + ".\n";
  program += "       PROCEDURE DIVISION.\n           STOP RUN.\n";
  folder.write("PICG.cob", program);
  const std::string file = folder.file("PICG.cob");
  const test::HostRun run =
      test::runHostCommand("cobc -fsyntax-only " + test::shellQuoted(test::hostPathOf(file)) + " 2>&1", 60000);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace qv::model
