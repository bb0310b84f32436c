// Colour palette files through real files: lines read as a table of cases (digits, names, the
// lines refused and counted), a table written and read back whole, and writes that fail leaving
// the old file as it was (a file another program holds, a missing folder).
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/palette_file.h"
#include "tests/support/scratch_directory.h"

namespace qv::dialogs {
namespace {

using model::NamedColorEntry;
using model::NamedColorTable;

// The table the tests start from: COUNT is at the limit while every entry is zeros. An entry
// counts as free by its blank name, not by COUNT.
NamedColorTable emptyTable() {
  NamedColorTable t;
  std::memset(&t, 0, sizeof t);
  t.COUNT = model::kNamedColorLimit;
  return t;
}

// rgb holds the background's three bytes first, then the foreground's, the order of the twelve
// digits in a palette line. The entry index is not checked here, so callers must keep it within
// ENTRIES.
void put(NamedColorTable& t, int entry, const char* name, std::array<int, 6> rgb, std::int16_t fg = 0) {
  NamedColorEntry& e = t.ENTRIES[entry];
  setText(e.NAME, name);
  e.FOREGROUND_VALUE = fg;
  for (int k = 0; k < 3; ++k) {
    e.BACKGROUND_RGB[k] = static_cast<std::uint8_t>(rgb[k]);
    e.FOREGROUND_RGB[k] = static_cast<std::uint8_t>(rgb[k + 3]);
  }
}

// Takes the array by reference with its length of 3, so nothing shorter can be passed. to_string
// prints the bytes as numbers and not as characters.
std::string bytesOf(const std::uint8_t (&rgb)[3]) {
  return std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
}

TEST(PaletteFile, EachLineReadGivesItsColourOrIsCounted) {
  struct Case {
    const char* what;
    std::string line;
    const char* name;  // nullptr: skipped
    const char* background;
    const char* foreground;
  } cases[] = {
      {"one space, blue background, the Windows text colour", "BLUE-NOTE 0000FF000000", "BLUE-NOTE", "0,0,255", "0,0,0"},
      {"the written columns", std::string("RED-ALERT") + std::string(15, ' ') + "FF00001020A0", "RED-ALERT", "255,0,0",
       "16,32,160"},
      {"lower-case digits read as 0", "LOWER 0000ff0000ff", "LOWER", "0,0,0", "0,0,0"},
      {"a name in lower case is upper-cased", "mixed-case 112233445566", "MIXED-CASE", "17,34,51", "68,85,102"},
      {"fewer digits: the pairs not given are 0", "SHORT 1234F", "SHORT", "18,52,240", "0,0,0"},
      {"a longer name keeps 21 characters", "ABCDEFGHIJKLMNOPQRSTUVWXYZ 010203040506", "ABCDEFGHIJKLMNOPQRSTU", "1,2,3",
       "4,5,6"},
      {"a name beginning with a digit", "1ST-COLOR 000000FF0000", nullptr, nullptr, nullptr},
      {"a name that is no COBOL word", "BAD.NAME 000000FF0000", nullptr, nullptr, nullptr},
      {"a name ending in a hyphen", "TRAILING- 000000FF0000", nullptr, nullptr, nullptr},
      {"no colour digits", "NO-DIGITS", nullptr, nullptr, nullptr},
      {"over 80 characters", "LONG-LINE 000000FF0000" + std::string(60, ' ') + "X", nullptr, nullptr, nullptr},
      {"binary data", std::string("BIN\x01ARY 000000FF0000", 20), nullptr, nullptr, nullptr},
  };
  test::ScratchDirectory dir("qv-palette-lines");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same file is written anew for each case and read into a fresh table, so a case sees one
    // line only and its colour is expected in entry 0.
    dir.write("one.qpl", c.line + "\r\n");
    NamedColorTable t = emptyTable();
    const PaletteRead r = readPalette(dir.file("one.qpl"), t);
    ASSERT_TRUE(r.opened);
    // A refused line is counted once and leaves the entry blank. The long line is 22 + 60 + 1 = 83
    // characters, so it is refused although its name and digits alone would do.
    if (!c.name) {
      EXPECT_EQ(r.taken, 0);
      EXPECT_EQ(r.skipped, 1);
      EXPECT_FALSE(holdsText(t.ENTRIES[0].NAME));
      continue;
    }
    EXPECT_EQ(r.taken, 1);
    EXPECT_EQ(r.skipped, 0);
    EXPECT_EQ(trimmed(t.ENTRIES[0].NAME), c.name);
    // For SHORT 1234F the pairs 12 and 34 give 18 and 52, the lone F counts as F0, which is 240,
    // and the foreground, with no digits left, is 0,0,0.
    EXPECT_EQ(bytesOf(t.ENTRIES[0].BACKGROUND_RGB), c.background);
    EXPECT_EQ(bytesOf(t.ENTRIES[0].FOREGROUND_RGB), c.foreground);
    EXPECT_EQ(t.ENTRIES[0].FOREGROUND_VALUE, 0) << "a new colour has no colour values yet";
  }
}

TEST(PaletteFile, ReadFillsFreeEntriesAndCountsWhatItLeftOut) {
  test::ScratchDirectory dir("qv-palette-free");
  NamedColorTable t = emptyTable();
  for (int k = 0; k < model::kNamedColorLimit; ++k) put(t, k, ("KEPT-" + std::to_string(k)).c_str(), {1, 1, 1, 0, 0, 0});
  // Only the names are cleared, the colour bytes stay, and that is enough to make entries 3 and 40
  // free.
  setText(t.ENTRIES[3].NAME, "");
  setText(t.ENTRIES[40].NAME, "");
  // OPENING goes to entry 3, the empty line is passed over, 1BAD is skipped for its leading digit,
  // SECOND goes to entry 40, and THIRD finds no free entry: 2 taken, 1 skipped, 1 left out.
  dir.write("p.qpl", "OPENING 000001000000\n\n1BAD 000001000000\nSECOND 000002000000\nTHIRD 000003000000\n");
  const PaletteRead r = readPalette(dir.file("p.qpl"), t);
  EXPECT_EQ(r.taken, 2);
  EXPECT_EQ(r.skipped, 1) << "the empty line is no colour and no fault";
  EXPECT_EQ(r.leftOut, 1);
  EXPECT_EQ(trimmed(t.ENTRIES[3].NAME), "OPENING");
  EXPECT_EQ(trimmed(t.ENTRIES[40].NAME), "SECOND");
  EXPECT_EQ(trimmed(t.ENTRIES[4].NAME), "KEPT-4");
  const std::string message = readMessage(dir.file("p.qpl"), r);
  EXPECT_NE(message.find("1 line(s) were skipped"), std::string::npos) << message;
  EXPECT_NE(message.find("1 color(s) were left out"), std::string::npos) << message;

  const PaletteRead missing = readPalette(dir.file("none.qpl"), t);
  EXPECT_FALSE(missing.opened);
  EXPECT_NE(readMessage(dir.file("none.qpl"), missing).find("cannot be read"), std::string::npos);
  EXPECT_EQ(readMessage(dir.file("p.qpl"), PaletteRead{true, {}, 3, 0, 0}), "") << "a clean read says nothing";
}

TEST(PaletteFile, AWrittenPaletteReadsBackAsTheSameTable) {
  test::ScratchDirectory dir("qv-palette-round");
  NamedColorTable t = emptyTable();
  put(t, 0, "CREDIT-COLOR", {255, 0, 0, 255, 255, 255}, 7);
  put(t, 2, "WINDOWS-BOTH", {0, 0, 0, 0, 0, 0});  // both Windows colours: not a palette colour
  put(t, 5, "  LEFT-PADDED TAIL", {0, 0, 0, 0, 128, 0});
  put(t, 49, "LAST-ONE", {1, 2, 3, 4, 5, 6});
  // Names are padded to 24 columns and followed by twelve digits: CREDIT-COLOR has 12 characters
  // and gets 12 spaces. Of the padded name only the first word is written, and its green of 128
  // becomes 80. Free entries and WINDOWS-BOTH give no line.
  EXPECT_EQ(paletteText(t), "CREDIT-COLOR            FF0000FFFFFF\r\n"
                            "LEFT-PADDED             000000008000\r\n"
                            "LAST-ONE                010203040506\r\n");
  const std::string path = dir.file("round.qpl");
  ASSERT_EQ(writePalette(path, t).result, PaletteWrite::Written);
  NamedColorTable back = emptyTable();
  const PaletteRead r = readPalette(path, back);
  EXPECT_EQ(r.taken, 3);
  EXPECT_EQ(r.skipped + r.leftOut, 0);
  // The texts are compared and not the tables, because reading closes the gaps: entries 0, 5 and
  // 49 come back as 0, 1 and 2. The value 7 of CREDIT-COLOR has no place in the text.
  EXPECT_EQ(paletteText(back), paletteText(t));
  EXPECT_EQ(trimmed(back.ENTRIES[1].NAME), "LEFT-PADDED");

  NamedColorTable none = emptyTable();
  put(none, 0, "WINDOWS", {0, 0, 0, 0, 0, 0});
  EXPECT_EQ(writePalette(dir.file("empty.qpl"), none).result, PaletteWrite::Empty);
  EXPECT_FALSE(test::ScratchDirectory::exists(dir.file("empty.qpl"))) << "nothing is written for no colours";
}

TEST(PaletteFile, AFailedWriteSaysSoAndLeavesTheOldFileWhole) {
  test::ScratchDirectory dir("qv-palette-fail");
  NamedColorTable t = emptyTable();
  put(t, 0, "NEW-COLOR", {9, 9, 9, 9, 9, 9});
  const std::string old = "OLD-COLOR               010101020202\r\n";
  dir.write("locked.qpl", old);
  const std::string locked = dir.file("locked.qpl");
  // Held open by another program that shares it with no one (the tests run as a user whom a
  // read-only attribute does not stop).
  HANDLE holder = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  // CreateFileA reports failure as INVALID_HANDLE_VALUE, not null. Without the handle the file
  // would not be locked and the write could succeed.
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  const PaletteWritten w = writePalette(locked, t);
  // Closed before the file is read below: a handle that shares with no one would shut out the
  // test's own read as well.
  CloseHandle(holder);
  EXPECT_EQ(w.result, PaletteWrite::Failed);
  EXPECT_NE(writeMessage(locked, w).find("was not written"), std::string::npos) << writeMessage(locked, w);
  EXPECT_EQ(test::ScratchDirectory::read(locked), old);
  EXPECT_FALSE(test::ScratchDirectory::exists(locked + "~new"));

  const std::string lost = dir.file("no-such-folder\\p.qpl");
  const PaletteWritten m = writePalette(lost, t);
  EXPECT_EQ(m.result, PaletteWrite::Failed);
  EXPECT_NE(writeMessage(lost, m).find(lost), std::string::npos);
}

}  // namespace
}  // namespace qv::dialogs
