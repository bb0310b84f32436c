// The session's panel file commands with real copybooks: a load into a slot with the recent list
// and the change hash, the save with its backup and history (the copybook proven by the host's
// COBOL compiler), the refusals and the main-panel rule each leaving the open-panel table as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/fixed_text.h"
#include "editor/design/definition_check.h"
#include "editor/design/panel_files.h"
#include "editor/design/recent_list.h"
#include "floor/program_trace.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using design::OpenPanels;
using design::PanelFiles;
namespace PT = qv::PanelType;

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QVE-EDIT");
  return registered(t);
}

const CopybookProof& proof() {
  static const CopybookProof p("session");
  return p;
}

// A design panel of one byte each: the file commands do not look into it.
struct Design {
  unsigned char p1[200] = {}, p2[20] = {}, p3 = 0, p4 = 0;
  design::DesignTemplate areas() { return {{{p1}, {p2}, {&p3, 1}, {&p4, 1}}}; }
};

// Writes a panel's copybook into the folder: a field, a list and a button.


struct Session {
  Design design;
  ApplicationProfile profile{};
  OpenPanels panels{trace(), design.areas()};
  PanelFiles files{panels, profile, trace()};
};

TEST(PanelFiles, ALoadedPanelIsUnchangedUntilItsCopybookWouldChangeAndASaveKeepsItsBackup) {
  const std::string folder = proof().folder();
  writePanel(folder, "PSAVED");
  BoxReporter noBoxes;
  Session s;
  const design::Opened o = s.files.openPath(folder + "psaved.COB");
  ASSERT_TRUE(o.open);
  EXPECT_EQ(o.path, upper(folder + "PSAVED.COB"));
  EXPECT_EQ(untilNul(s.profile.RECENT_FILES[0], kPathWidth), o.path);
  EXPECT_EQ(s.panels.count(), 1);
  EXPECT_FALSE(s.files.changed()) << "a panel just loaded counts as changed";
  const model::PanelRecords& r = s.panels.bound().model;
  EXPECT_EQ(r.file->PFB_LANGUAGE, 1);
  // A colour alone is a change too: the copybook holds it.
  model::ControlRecord& field = model::control(*r.controls, 1);
  field.P2_C_COLOR_DATA[0] = 3;
  EXPECT_TRUE(s.files.changed());
  field.P2_C_COLOR_DATA[0] = 0;
  EXPECT_FALSE(s.files.changed());
  field.P2_C_X += 6;
  EXPECT_TRUE(s.files.changed());
  const std::string before = ScratchDirectory::read(folder + "PSAVED.COB");
  ASSERT_EQ(s.files.save({7, 15}), 0);
  EXPECT_EQ(ScratchDirectory::read(folder + "PSAVED.BAK"), before) << "the backup is not the old copybook";
  ASSERT_TRUE(s.files.reload());
  EXPECT_FALSE(s.files.changed()) << "the reloaded panel differs from its copybook";
  EXPECT_EQ(model::control(*r.controls, 1).P2_C_X, field.P2_C_X);
  EXPECT_EQ(r.header->EDITOR_REVISION, 16);
  EXPECT_EQ(r.header->P2_VERSION, 2);
  proof().compiles("PSAVED.COB");
}

// A save that cannot write leaves the copybook, the companion file and the open panel as they were.
TEST(PanelFiles, ASaveThatCannotWriteChangesNothingAndSaysSo) {
  const std::string folder = proof().folder();
  writePanel(folder, "PKEPT");
  Session s;
  ASSERT_TRUE(s.files.openPath(folder + "PKEPT.COB").open);
  const std::string companion = folder + "PKEPT.TXT";
  ASSERT_TRUE(ScratchDirectory::exists(companion)) << "the load wrote no companion file";
  model::control(*s.panels.bound().model.controls, 1).P2_C_Y += 4;
  const std::string before = ScratchDirectory::read(folder + "PKEPT.COB");
  BoxWatcher boxes;
  EXPECT_NE(s.files.saveAs({7, 15}, {folder + "no such folder\\", "PKEPT", "COB"}), 0);
  EXPECT_TRUE(boxes.waitFor(1)) << "no message";
  EXPECT_EQ(ScratchDirectory::read(folder + "PKEPT.COB"), before);
  EXPECT_TRUE(ScratchDirectory::exists(companion)) << "the companion file went";
  EXPECT_EQ(s.panels.count(), 1);
  EXPECT_TRUE(s.files.changed()) << "the change was lost";
  EXPECT_EQ(untilNul(s.panels.bound().model.file->PFB_SOURCE_DIRECTORY, kPathWidth), folder);
}

TEST(PanelFiles, ARefusedLoadGivesItsMessageAndLeavesTheTableAsItWas) {
  ScratchDirectory folder("qv_session_refused");
  folder.write("NOTPANEL.COB", "       01  SOMETHING PIC X.\r\n");
  writePanel(folder.path() + "\\", "PFIRST");
  Session s;
  ASSERT_TRUE(s.files.openPath(folder.file("PFIRST.COB")).open);
  const struct {
    std::string file;
    std::string line;
  } cases[] = {
      {"NOTPANEL.COB", "That does not appear to be a panel..."},
      {"1PANEL.COB", "Panel Name must beging with alpha character."},
      {"PANEL_X.COB", "Panel Name must be 1 to 8 letters, digits or hyphens: PANEL_X"},
      {"LONGERTHAN8.COB", "Panel Name must be 1 to 8 letters, digits or hyphens: LONGERTHAN8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    BoxWatcher boxes;
    EXPECT_FALSE(s.files.openPath(folder.file(c.file)).open);
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_NE(boxes.seen()[0].text.find(c.line), std::string::npos) << boxes.seen()[0].text;
    EXPECT_EQ(s.panels.count(), 1);
    EXPECT_EQ(s.panels.current(), 1);
    EXPECT_EQ(untilNul(s.profile.RECENT_FILES[1], kPathWidth), "") << "a refused load went into the recent list";
  }
}

// A main panel is edited alone, both ways; the refused panel's companion file is removed.
TEST(PanelFiles, AMainPanelIsEditedAlone) {
  ScratchDirectory folder("qv_session_main");
  const std::string dir = folder.path() + "\\";
  writePanel(dir, "PPOPUP");
  writePanel(dir, "PMAIN", PT::kMdiMain);
  for (const auto& order : {std::pair{"PPOPUP", "PMAIN"}, std::pair{"PMAIN", "PPOPUP"}}) {
    SCOPED_TRACE(order.first);
    Session s;
    ASSERT_TRUE(s.files.openPath(dir + order.first + ".COB").open);
    BoxWatcher boxes;
    EXPECT_FALSE(s.files.openPath(dir + order.second + ".COB").open);
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_NE(boxes.seen()[0].text.find("You can not edit another panel while"), std::string::npos);
    EXPECT_EQ(s.panels.count(), 1);
    EXPECT_FALSE(ScratchDirectory::exists(dir + order.second + ".TXT")) << "the in-use file stays";
    EXPECT_TRUE(ScratchDirectory::exists(dir + order.first + ".TXT"));
    EXPECT_EQ(s.panels.mainPanelIndex, std::string(order.first) == "PMAIN" ? 1 : 0);
  }
}

TEST(RecentList, APathGoesToTheTopOnceAndTheTwelfthFallsOut) {
  char recent[kRecentFiles][kPathWidth] = {};
  auto names = [&] {
    std::string s;
    for (auto& e : recent) s += std::string(untilNul(e, kPathWidth)) + ",";
    return s;
  };
  design::takeRecent(recent, "A");
  design::takeRecent(recent, "B");
  design::takeRecent(recent, "C");
  EXPECT_EQ(names(), "C,B,A,,,,,,,,,,");
  design::takeRecent(recent, "A");
  EXPECT_EQ(names(), "A,C,B,,,,,,,,,,") << "the same file again is not moved to the top alone";
  design::takeRecent(recent, "A");
  EXPECT_EQ(names(), "A,C,B,,,,,,,,,,");
  for (const char* p : {"D", "E", "F", "G", "H", "I", "J", "K", "L"}) design::takeRecent(recent, p);
  EXPECT_EQ(names(), "L,K,J,I,H,G,F,E,D,A,C,B,");
  design::takeRecent(recent, "M");
  EXPECT_EQ(names(), "M,L,K,J,I,H,G,F,E,D,A,C,") << "a thirteenth did not push the oldest out";
}

// The check before a save marks a data field of no length and a radio button in no group, unmarks
// the rest, names the last reason found, and gives check boxes and radio buttons the notify style.
TEST(DefinitionCheck, MarksIncompleteControlsAndGivesButtonsTheNotifyStyle) {
  constexpr std::int32_t kNotify = 0x4000;
  PanelMaker p(PT::kPopup, "PCHECK");
  const int field = p.edit({10, 10, 80, 12}, "CUST-NAME", 20, "SMITH");
  const int empty = p.edit({10, 30, 80, 12}, "CUST-NONE", 20, "SPACE");
  control(p.m.controls, empty).P2_C_DATA_LENGTH = 0;
  const int grouped = p.radio({10, 50, 80, 12}, "PAY-CASH", "Cash", 1);
  const int check = p.checkBox({10, 70, 80, 12}, "PAY-SLIP", "Slip");
  const int label = p.staticText({10, 90, 80, 12}, "Label");
  control(p.m.controls, field).CTL_SELECTED = 'Y';
  design::DefinitionCheck found = design::checkDefinitions(p.m.header, p.m.controls);
  EXPECT_EQ(found.marked, 1);
  EXPECT_EQ(found.reason, "Field with Zero Length !");
  const int loose = p.radio({10, 110, 80, 12}, "PAY-CARD", "Card", 0);
  found = design::checkDefinitions(p.m.header, p.m.controls);
  EXPECT_EQ(found.marked, 2);
  EXPECT_EQ(found.reason, "Radio button not \"grouped\", use menu/group.") << "the last reason found";
  struct {
    int control;
    char mark;
    bool notify;
  } const expected[] = {{field, '\0', false}, {empty, 'Y', false}, {grouped, '\0', true},
                        {check, '\0', true},  {label, '\0', false}, {loose, 'Y', true}};
  for (const auto& e : expected) {
    const model::ControlRecord& c = control(p.m.controls, e.control);
    EXPECT_EQ(c.CTL_SELECTED, e.mark) << "control " << e.control;
    EXPECT_EQ((c.P2_C_STYLE & kNotify) != 0, e.notify) << "control " << e.control;
  }
}

}  // namespace
}  // namespace qv::test
