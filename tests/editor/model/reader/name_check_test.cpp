// A copybook that names another panel than its file: the consistency box asks which name the
// panel keeps, answered Yes and No by the test; after No the companion file follows the panel to
// its new name. A name that could not name a file is never offered, and a file's own name in
// lower case is no other name.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/editor/model/reader/copybook_composer.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/model/reader/round_trip_panels.h"
#include "tests/support/box_watcher.h"

namespace qv::test {
namespace {

using namespace qv::model;
namespace PT = qv::PanelType;

// The copybook of panel `inside`, to be written under another file name.
std::string copybookOf(const char* inside) {
  PanelMaker p(PT::kPopup, inside);
  p.edit({10, 10, 80, 12}, "CUST-NAME", 20, "SMITH");
  p.pushButton({10, 30, 50, 14}, "OK", 201, "PUSH-OK");
  return composeCopybook(p.m);
}

using NameCheck = LoadTest;

TEST_F(NameCheck, AnsweredNoThePanelTakesTheCopybooksNameAndItsCompanionFollows) {
  BoxWatcher boxes(0, IDNO);
  ASSERT_EQ(load("PCOPY", copybookOf("PORIGIN")), kLoadRead);
  ASSERT_TRUE(boxes.waitFor(1));
  const std::vector<SeenBox> seen = boxes.seen();
  ASSERT_EQ(seen.size(), 1u) << "the 01 lines of the copybook's own name ask no more";
  EXPECT_EQ(seen[0].title, "Inconsistant File Name!");
  EXPECT_NE(seen[0].text.find("Name of FILE (PCOPY) Does not match name of PANEL (PORIGIN) in the file."),
            std::string::npos)
      << seen[0].text;
  EXPECT_NE(seen[0].text.find("Do you want to use FILE name (PCOPY)?"), std::string::npos) << seen[0].text;
  EXPECT_EQ(std::string(trimmed(m.header.PHR_PANEL_NAME)), "PORIGIN");
  EXPECT_EQ(std::string(trimmed(control(m.controls, 1).CTL_DATA_NAME)), "CUST-NAME");
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("PCOPY.TXT")));
  ASSERT_TRUE(ScratchDirectory::exists(dir.file("PORIGIN.TXT")));
  EXPECT_EQ(companion("PORIGIN")[0].substr(0, 21), "++++> Edit started on");
}

TEST_F(NameCheck, AnsweredYesThePanelKeepsItsFilesNameAndReadsTheOtherNamesItems) {
  BoxWatcher boxes(0, IDYES);
  ASSERT_EQ(load("PCOPY", copybookOf("PORIGIN")), kLoadRead);
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_EQ(std::string(trimmed(m.header.PHR_PANEL_NAME)), "PCOPY");
  EXPECT_EQ(std::string(trimmed(element(m.menus, 1).ME_88_NAME)), "PUSH-OK") << "the items carry the other name";
  EXPECT_TRUE(ScratchDirectory::exists(dir.file("PCOPY.TXT")));
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("PORIGIN.TXT")));
}

TEST_F(NameCheck, AnAreaOfAnotherPanelAsksAsWell) {
  BoxWatcher boxes(0, IDNO);
  std::string text = copybookOf("PORIGIN");
  text = replaceLine(text, "Panel Name:", "");
  ASSERT_EQ(load("PCOPY", text), kLoadRead);
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_EQ(std::string(trimmed(m.header.PHR_PANEL_NAME)), "PORIGIN");
}

TEST_F(NameCheck, ACompanionFileOfTheNewNameIsKeptAndSoIsTheOld) {
  BoxWatcher boxes(0, IDNO);
  dir.write("PORIGIN.TXT", "Someone else's history\r\n");
  ASSERT_EQ(load("PCOPY", copybookOf("PORIGIN")), kLoadRead);
  EXPECT_EQ(companion("PORIGIN"), std::vector<std::string>{"Someone else's history"});
  EXPECT_TRUE(ScratchDirectory::exists(dir.file("PCOPY.TXT")));
}

TEST_F(NameCheck, NamesThatCannotNameAFileAndTheFilesOwnNameAskNothing) {
  BoxWatcher boxes(0, IDNO);
  // A name with a path in it: the panel keeps its file's name.
  std::string text = replaceLine(copybookOf("PCOPY"), "Panel Name:", "      *:-            Panel Name: ..\\X");
  EXPECT_EQ(load("PCOPY", text), kLoadRead);
  EXPECT_EQ(std::string(trimmed(m.header.PHR_PANEL_NAME)), "PCOPY");
  // The file's own name in lower case: the panel's name is upper-cased.
  EXPECT_EQ(load("plower", copybookOf("PLOWER")), kLoadRead);
  EXPECT_EQ(std::string(trimmed(m.header.PHR_PANEL_NAME)), "PLOWER");
  EXPECT_EQ(std::string(trimmed(control(m.controls, 1).CTL_DATA_NAME)), "CUST-NAME");
  EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front().text;
}

}  // namespace
}  // namespace qv::test
