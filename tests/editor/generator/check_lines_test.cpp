// The copybook's own check lines and the names it refuses: a field count that does not match the
// fields, a panel-1 offset the writer does not reach, a field on no page of a sheet make copybooks
// the compiler refuses beside their message; a value cut to its field still compiles; a name that
// is no COBOL word of 30 characters refuses the save before anything is written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/copybook_parts.h"
#include "editor/generator/image_build.h"
#include "editor/generator/panel_preparation.h"
#include "editor/generator/save_status.h"
#include "tests/editor/generator/area_proof.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/support/box_watcher.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using namespace qv::generator;
namespace PT = qv::PanelType;

// Builds small faulty panels, turns them into copybook text and looks for the messages that should
// stand in it. Most tests save through savedLines and find their place with lineWith; the offset
// test runs the generator's steps itself so that it can alter the header between them. The text is
// checked first, then the proof is told whether the compiler must refuse or accept the file. One
// proof object, made at the first call, serves the whole program, so each panel needs its own name
// to keep its file apart in the shared folder.
const CopybookProof& proof() {
  static const CopybookProof p("checks");
  return p;
}

// A failed save is reported but does not stop the test here, because an ASSERT cannot be used in a
// function that returns a value. The file name is not passed on, so callers spell it out for the
// proof.
std::vector<std::string> savedLines(PanelMaker& p, const SaveOptions& o = {}) {
  std::string file;
  EXPECT_EQ(saveCopybook(proof(), p.m, o, file), kSaveDone);
  return copybookLines(ScratchDirectory::read(proof().file(file)));
}

// Gives lines.size() when nothing matches, so a caller must check the result before using it as an
// index. The same value serves as proof that a text is absent.
std::size_t lineWith(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  return lines.size();
}

// For panels whose faults are reported inside the copybook: a message box on the screen fails the
// test. The refused names below do expect a box and so stay outside this fixture.
class CheckLines : public testing::Test {
 protected:
  BoxWatcher boxes;
  void TearDown() override {
    for (const SeenBox& b : boxes.seen()) ADD_FAILURE() << "unexpected box \"" << b.title << "\": " << b.text;
  }
};

TEST_F(CheckLines, AFieldCountThatDoesNotMatchTheFieldsStopsTheCompile) {
  PanelMaker p(PT::kPopup, "PGN01");
  p.edit({4, 4, 80, 12}, "FIRST-FIELD", 10);
  p.edit({4, 20, 80, 12}, "SECOND-FIELD", 10);
  // Set after both edits, so the header says 3 while the panel holds 2 fields.
  p.m.header.P2_FIELD_COUNT = 3;
  const auto lines = savedLines(p);
  const std::size_t error =
      lineWith(lines, ">>>>>>>>>>>>ERROR PGN-01  : FIELD COUNT DOES NOT MATCH NUMBER  ");
  ASSERT_LT(error, lines.size());
  EXPECT_EQ(lines[error].substr(0, 7), "      *");
  EXPECT_TRUE(lines[error - 1].empty()) << "the group begins with an empty line";
  // If the table were missing, lineWith would give lines.size(), which error cannot exceed, so
  // that fails as well.
  EXPECT_GT(error, lineWith(lines, "PGN01-FIELD-MISC")) << "right after the attribute table";
  // The message has its asterisk in column 7 and is a comment; this line has blanks there, so the
  // compiler reads the words as source and stops.
  EXPECT_EQ(lines[error + 5], std::string(32, ' ') + "    I WILL NOT COMPILE!                *");
  proof().refused("PGN01.COB");
}

TEST_F(CheckLines, AnOffsetTheWriterDoesNotReachIsMarkedAndTheHeaderTakesTheCountedOne) {
  PanelMaker p(PT::kPopup, "PGN03");
  p.edit({4, 4, 80, 12}, "ONLY-FIELD", 10);
  SaveRecords r = SaveRecords::of(p.m);
  const PreparedPanel prepared = preparePanel(r);
  const std::vector<std::uint8_t> image = buildImage(r, prepared, false);
  const InitialAreas areas = buildInitialAreas(r, prepared, "PGN03");
  SaveSettings s;
  s.panelName = s.loadedName = "PGN03";
  s.prefix = "PGN03-";
  s.date = "20260105";
  s.time = "10:11:12";
  const std::vector<std::string> history;
  LineWriter out(SourceFormat::Sequenced, false);
  SaveCounters counters;
  // The header claims the time-outs three bytes further on than the strings end.
  std::int32_t& timeouts = r.header.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS;
  // A copy, since timeouts refers to the header field itself and changes with it.
  const std::int32_t counted = timeouts;
  // Comes after the preparation and both builds, so only the composing step meets the shifted
  // offset.
  timeouts += 3;
  CopybookContext ctx{r, prepared, s, areas, image, image, history, out, counters};
  composeCopybook(ctx);
  EXPECT_EQ(timeouts, counted) << "the header takes the offset the copybook really has";
  const auto lines = copybookLines(out.text());
  const std::size_t error =
      lineWith(lines, ">>>>>>>>>>>>ERROR PGN-03  : RUNNING OFFSET IN COPYBOOK DOES NOT");
  ASSERT_LT(error, lines.size());
  EXPECT_EQ(columns(lines[error + 1], 33, 61), " :  MATCH CALCULATED OFFSET. ");
  // The header's claim comes first, then the counted offset: for a counted 500 the line would end
  // in 503!=500.
  EXPECT_EQ(lines[error + 1].substr(61), std::to_string(counted + 3) + "!=" + std::to_string(counted));
  EXPECT_LT(error, lineWith(lines, "PGN03-TIMEOUT-TYPE")) << "before the part's lines";
  // No save ran in this test, so the text must be put into the proof's folder before the compiler
  // can be asked about it.
  proof().write("PGN03.cpy", out.text());
  proof().refused("PGN03.cpy");
}

TEST_F(CheckLines, AValueLongerThanItsFieldIsCutAndTheCopybookCompiles) {
  PanelMaker p(PT::kPopup, "PGN04");
  p.edit({4, 4, 80, 12}, "SHORT-FIELD", 5, "ABCDEFGHIJ");
  const int number = p.edit({4, 20, 80, 12}, "COUNT-FIELD", 4, "SPACE");
  setText(control(p.m.controls, number).CTL_PICTURE, "9(4)");
  // A signed amount of length 5 takes 7 characters: the sign and the point need no room.
  const int amount = p.edit({4, 36, 80, 12}, "AMOUNT-FIELD", 5, "-123.45");
  setText(control(p.m.controls, amount).CTL_PICTURE, "S9(3)V99");
  const auto lines = savedLines(p);
  const std::size_t field = lineWith(lines, "05  SHORT-FIELD");
  ASSERT_LT(field, lines.size());
  // The warning takes the two lines above the field, both comments, so the copybook still
  // compiles.
  EXPECT_EQ(lines[field - 2], "      *----------> WARNING PGN-04: Field value clause was truncated to");
  EXPECT_EQ(lines[field - 1], "      *                          :  match field length and picture.");
  EXPECT_NE(lines[field].find("VALUE 'ABCDE'."), std::string::npos) << lines[field];
  // A figurative blank on a numeric PICTURE would not compile: the VALUE is left out, with a warning.
  const std::size_t count = lineWith(lines, "05  COUNT-FIELD");
  EXPECT_NE(lines[count - 2].find("WARNING PGN-04"), std::string::npos);
  // The line ends with the PICTURE and its period, which shows that no VALUE clause follows.
  EXPECT_EQ(lines[count].substr(lines[count].size() - 9), "PIC 9(4).");
  const std::size_t amountLine = lineWith(lines, "05  AMOUNT-FIELD");
  // The value stands on the line after the field's name; its last period ends the COBOL sentence
  // and is not part of the amount.
  EXPECT_EQ(lines[amountLine + 1].substr(lines[amountLine + 1].find_first_not_of(' ')), "-123.45.")
      << "not cut";
  proof().compiles("PGN04.COB");
  proof().holds("PGN04.COB", "SHORT-FIELD", "ABCDE");
}

TEST_F(CheckLines, AFieldOnNoPageOfASheetStopsTheCompile) {
  PanelMaker p(PT::kPropertySheet, "PGN05");
  const int page = p.page("General");
  // Only this field is given the page's number; the next one is left without, and that is the
  // fault under test.
  control(p.m.controls, p.edit({4, 4, 80, 12}, "ON-PAGE", 10)).P2_C_PSPAGEID =
      static_cast<std::uint16_t>(page);
  p.edit({4, 20, 80, 12}, "ON-NO-PAGE", 10);
  const auto lines = savedLines(p);
  const std::size_t field = lineWith(lines, "05  ON-NO-PAGE");
  ASSERT_LT(field, lines.size());
  EXPECT_TRUE(lines[field + 1].empty());
  EXPECT_EQ(lines[field + 2], "      *>>>>>>>>>>>>ERROR PGN-05  : FIELD ABOVE HAS INVALID PAGE NUMBER!");
  EXPECT_EQ(lines[field + 3], std::string(32, ' ') + "    I WILL NOT COMPILE!");
  EXPECT_EQ(lineWith(lines, "PGN-05", field + 3), lines.size()) << "the field on its page is not marked";
  proof().refused("PGN05.COB");
}

TEST(CopybookWords, ANameThatIsNoWordRefusesTheSaveAndWritesNothing) {
  // The name is the full word the box must show, after prefixes, suffixes and capitals are
  // applied. In the first case the data name has 29 characters and is valid alone, but the added
  // "-A" makes 31. In the last, "PWORD4-STRINGS-" takes 15 and the language name 20, together 35.
  // The other two fail on a blank and on angle brackets.
  struct Case {
    const char* panel;
    void (*make)(PanelMaker&);
    const char* name;
  } cases[] = {
      {"PWORD1",
       [](PanelMaker& p) {
         p.edit({4, 4, 80, 12}, "A-DATA-NAME-OF-THIRTY-LETTERS", 4);
       },
       "A-DATA-NAME-OF-THIRTY-LETTERS-A"},
      {"PWORD2", [](PanelMaker& p) { p.menu(model::kMenuBar, '1', 101, "&Open", "OPEN FILE"); },
       "PWORD2-OPEN FILE"},
      {"PWORD3",
       [](PanelMaker& p) {
         p.pushButton({4, 4, 40, 14}, "OK", 101, "<88 Name Required>");
       },
       "PWORD3-<88 NAME REQUIRED>"},
      {"PWORD4", [](PanelMaker& p) { setText(p.m.header.LANGUAGE_NAMES[0], "INTERNATIONAL-ENGLSH"); },
       "PWORD4-STRINGS-INTERNATIONAL-ENGLSH"},
  };
  for (const Case& k : cases) {
    // A new watcher for each case, so that the first box seen belongs to this panel.
    BoxWatcher boxes;
    PanelMaker p(PT::kPopup, k.panel);
    k.make(p);
    std::string file;
    EXPECT_EQ(saveCopybook(proof(), p.m, {}, file), kSaveBadWord) << k.panel;
    // Must hold before seen()[0] is read; a failure here also ends the remaining cases.
    ASSERT_TRUE(boxes.waitFor(1)) << k.panel;
    EXPECT_NE(boxes.seen()[0].text.find(k.name), std::string::npos) << boxes.seen()[0].text;
    EXPECT_FALSE(ScratchDirectory::exists(proof().file(file))) << k.panel;
    // A completed first save brings the version to 1, so 0 shows that the refusal left the panel's
    // version uncounted.
    EXPECT_EQ(p.m.header.P2_VERSION, 0) << k.panel;
  }
}

}  // namespace
}  // namespace qv::test
