// QVE-SAVE with real files: the first and later saves with their backup, version and history, the
// companion file, a save under a new name, the save modes and options, the test build, and every
// failure leaving the copybook, the companion file and the model as they were. Every copybook a
// successful save writes is proven afterwards by the host's COBOL compiler, its panel-2 area
// holding the packed image and its other areas the initial contents.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/image_packing.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/editor/generator/panel_maker.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using namespace qv::generator;
namespace PT = qv::PanelType;

// One static object, made on the first call, serves all tests, so they share one folder. Each
// panel in these tests therefore needs a name of its own, or one test would find the copybook or
// backup of another.
const CopybookProof& proof() {
  static const CopybookProof p("save");
  return p;
}

std::string read(const std::string& path) {
  return ScratchDirectory::read(path);
}

bool exists(const std::string& path) {
  return ScratchDirectory::exists(path);
}

// A panel with a field, a list, a push button and three languages, loaded from `folder`.
struct SavedPanel {
  PanelMaker p;
  // The folder has to end in a separator, because file() puts the panel's name directly behind it.
  std::string folder;

  // The panel starts with version 0, the fixed source format '1' and the extension COB. Tests
  // change these settings in p.m.file before they call save().
  SavedPanel(const std::string& name, const std::string& folder_, std::int16_t type = PT::kPopup)
      : p(type, name, 3), folder(folder_) {
    p.edit({10, 10, 80, 12}, "CUST-NAME", 20, "SMITH");
    p.listBox({10, 30, 80, 40}, "CUST-LIST", 4, 12, {"North", "South"});
    p.pushButton({10, 80, 50, 14}, "OK", 101, "PUSH-OK");
    PanelFileBlock& f = p.m.file;
    copyTerminated(f.PFB_SOURCE_DIRECTORY, folder);
    setText(f.PFB_EXTENSION, "COB");
    f.PFB_SOURCE_FORMAT = '1';
    f.PFB_SAVE_MODE = kModeSave;
  }
  // The name is read from the model at each call, so after a successful save under a new name
  // file() and prove() refer to the new copybook, no longer to the old one.
  std::string name() const { return std::string(trimmed(p.m.header.PHR_PANEL_NAME)); }
  std::string file(const std::string& extension) const { return folder + name() + "." + extension; }
  std::int16_t save(std::int16_t mode = kModeSave) {
    // The mode is set on each call because saveModel() takes it from the model; a mode left by an
    // earlier save does not carry over.
    p.m.file.PFB_SAVE_MODE = mode;
    return saveModel(p.m);
  }
  // Asks the host's compiler to prove the copybook: it compiles, and its areas hold the image
  // (packed unless `plain`) and the initial contents of a test build of the same model.
  void prove(const std::string& extension = "COB", bool plain = false, char format = '1') {
    const std::string file = name() + "." + extension;
    ASSERT_TRUE(exists(proof().file(file))) << file;
    proof().compiles(file, format);
    // The expected contents come from the model as it is now, not from the file. So prove() must
    // follow the last save directly: a control added in between would be in the test build but not
    // in the copybook.
    const TestBuild t = buildTest(p.m);
    ASSERT_EQ(t.status, kSaveDone);
    std::string problem;
    const auto packed = packImage(t.image, problem);
    ASSERT_TRUE(packed.has_value()) << problem;
    const std::vector<std::uint8_t>& p2 = plain ? t.image : *packed;
    const std::string prefix = name() + "-";
    // Building the strings from iterators keeps zero bytes, which a conversion from a character
    // pointer would take as the end of the text.
    proof().holds(file, prefix + "1", std::string(t.areas.panel1.begin(), t.areas.panel1.end()));
    proof().holds(file, prefix + "2", std::string(p2.begin(), p2.end()));
    proof().holds(file, prefix + "3", std::string(t.areas.panel3.begin(), t.areas.panel3.end()));
    proof().holds(file, prefix + "4", std::string(t.areas.panel4.begin(), t.areas.panel4.end()));
  }
};

// The test framework makes a new fixture for each test, so the watcher starts without boxes from
// earlier tests, while the folder stays the shared one. An ASSERT inside the helpers leaves the
// helper, not the test that called it.
class SaveTest : public testing::Test {
 protected:
  BoxWatcher boxes;
  std::string folder = proof().folder();
  void expectNoBox() { EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front().text; }
  void expectBox(const std::string& text) {
    ASSERT_TRUE(boxes.waitFor(1));
    // The text is looked for in the latest box and may be a part of it, so callers give just the
    // telling words.
    const auto seen = boxes.seen();
    EXPECT_NE(seen.back().text.find(text), std::string::npos) << seen.back().text;
  }
};

TEST_F(SaveTest, AFirstSaveWritesTheCopybookAndNoBackup) {
  SavedPanel s("PFIRST", folder);
  ASSERT_EQ(s.save(), kSaveDone);
  EXPECT_TRUE(exists(s.file("COB")));
  // There was no copybook to keep, so a first save makes no backup; the version goes from 0 to 1.
  EXPECT_FALSE(exists(s.file("BAK")));
  EXPECT_FALSE(exists(s.file("COB~new"))) << "no temporary file is left";
  EXPECT_EQ(s.p.m.header.P2_VERSION, 1);
  EXPECT_EQ(s.p.m.header.PACKER_REVISION, kEditorRevision);
  expectNoBox();
  s.prove();
}

TEST_F(SaveTest, ALaterSaveBacksUpTheCopybookAndCountsTheVersion) {
  SavedPanel s("PLATER", folder);
  ASSERT_EQ(s.save(), kSaveDone);
  const std::string first = read(s.file("COB"));
  // The added field makes the second copybook differ from the first in its contents, so the
  // comparison below tells clearly which of the two the backup holds.
  s.p.edit({10, 100, 80, 12}, "CUST-TOWN", 15);
  s.p.m.file.PFB_HISTORIES = '1';
  ASSERT_EQ(s.save(), kSaveDone);
  EXPECT_EQ(read(s.file("BAK")), first) << "the backup holds the old copybook's bytes";
  EXPECT_EQ(s.p.m.header.P2_VERSION, 2);
  EXPECT_NE(read(s.file("COB")).find("*:+ Generated 20"), std::string::npos);
  // A third save replaces the backup with the second copybook, and the backup stays apart from
  // the copybook: a change to one in place leaves the other as it was.
  const std::string second = read(s.file("COB"));
  s.p.edit({10, 120, 80, 12}, "CUST-ZIP", 9);
  ASSERT_EQ(s.save(), kSaveDone);
  EXPECT_EQ(read(s.file("BAK")), second) << "the backup holds the copybook the third save replaced";
  EXPECT_FALSE(exists(s.file("BAK~new"))) << "no temporary file is left";
  const std::string third = read(s.file("COB"));
  {
    // Opening with both in and out, without trunc, overwrites one byte of the existing file
    // instead of making a new one. If the backup were a hard link to the copybook, it would change
    // as well. The third copybook's bytes are put back afterwards, since prove() needs the file as
    // it was saved.
    std::ofstream inPlace(s.file("COB"), std::ios::binary | std::ios::in | std::ios::out);
    inPlace.write("*", 1);
  }
  EXPECT_EQ(read(s.file("BAK")), second) << "the backup is no second name of the copybook";
  { std::ofstream(s.file("COB"), std::ios::binary | std::ios::trunc) << third; }
  expectNoBox();
  s.prove();
}

TEST_F(SaveTest, TheCompanionFilesHistoryMovesIntoTheCopybook) {
  // The "++++>" line marks use and is not history, so it is dropped. A tab becomes a blank, and
  // lines may end in a bare line feed or, for the last one, in nothing. With a warning set in the
  // model the history is still copied, but the companion file stays because another session uses
  // it.
  struct Case {
    const char* name;
    std::string companion;
    const char* warning;
    std::vector<std::string> history;
    bool kept;
  } cases[] = {
      {"PCOMP1",
       "++++> IN USE BY THIS SESSION\r\nChanged the title\r\nMoved\tthe list\r\n",
       "",
       {"Changed the title", "Moved the list"},
       false},
      {"PCOMP2", "First line\nSecond line", "", {"First line", "Second line"}, false},
      {"PCOMP3", "++++> IN USE\r\nKept\r\n", "In use by another session", {"Kept"}, true},
  };
  for (const Case& k : cases) {
    SavedPanel s(k.name, folder);
    setText(s.p.m.file.PFB_IN_USE_WARNING, k.warning);
    // The companion file must be there before the save, which reads it while it writes the
    // copybook.
    proof().write(s.name() + ".TXT", k.companion);
    ASSERT_EQ(s.save(), kSaveDone) << k.name;
    const std::string text = read(s.file("COB"));
    for (const std::string& line : k.history)
      EXPECT_NE(text.find("      *:+ " + line + "\r\n"), std::string::npos) << k.name << ": " << line;
    EXPECT_EQ(exists(s.file("TXT")), k.kept) << k.name;
    s.prove();
  }
  expectNoBox();
}

TEST_F(SaveTest, SaveAsWritesTheNewNameAndTheModelTakesItOnlyThen) {
  SavedPanel s("PORIG", folder);
  ASSERT_EQ(s.save(), kSaveDone);
  // The second save brings the version to 2, so the checks can tell a version left alone (2) from
  // one that starts again (1).
  ASSERT_EQ(s.save(), kSaveDone);
  // The original is handed to the compiler now, because prove() at the end follows the model's new
  // name and covers the clone.
  proof().compiles("PORIG.COB");
  const std::string original = read(s.file("COB"));
  // The obstacle gets a directory of its own, so that the later save of PCLONE into the shared
  // folder does not meet it.
  ScratchDirectory target("qv-save-as");
  // A folder in the way of the new copybook: the save fails, the panel keeps its name.
  CreateDirectoryA((target.path() + "\\PCLONE.COB").c_str(), nullptr);
  EXPECT_EQ(saveAs(s.p.m, target.path(), "PCLONE", "COB"), kSaveNotWritten);
  expectBox("could not be written");
  EXPECT_EQ(s.name(), "PORIG");
  EXPECT_EQ(s.p.m.header.P2_VERSION, 2) << "the failed save left the version as it was";
  ASSERT_EQ(saveAs(s.p.m, folder, "PCLONE", "COB"), kSaveDone);
  EXPECT_EQ(s.name(), "PCLONE");
  EXPECT_EQ(s.p.m.header.P2_VERSION, 1) << "a new name starts the count again";
  EXPECT_EQ(read(folder + "PORIG.COB"), original);
  const std::string clone = read(folder + "PCLONE.COB");
  EXPECT_NE(clone.find("*:+ Cloned from panel PORIG BY "), std::string::npos);
  EXPECT_NE(clone.find("01  PCLONE-2."), std::string::npos);
  s.prove();
}

TEST_F(SaveTest, TheModesAndOptionsOfTheSave) {
  {
    SavedPanel s("PNAMED", folder);
    // This mode takes the extension DBG whatever the model says and writes the image unpacked,
    // hence the plain comparison in prove().
    ASSERT_EQ(s.save(kModeSaveNamed), kSaveDone);
    EXPECT_TRUE(exists(s.file("DBG")));
    EXPECT_FALSE(exists(s.file("COB")));
    s.prove("DBG", true);
  }
  {
    SavedPanel s("POFFSET", folder);
    // The offsets need columns 1 to 5, which the format asked for here does not offer, so the save
    // sets the model back to '1'.
    s.p.m.file.PFB_SOURCE_FORMAT = '2';
    ASSERT_EQ(s.save(kModeSaveWithOffsets), kSaveDone);
    EXPECT_EQ(s.p.m.file.PFB_SOURCE_FORMAT, '1') << "running offsets are written in the fixed format";
    const auto lines = copybookLines(read(s.file("COB")));
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("05  FILLER") != std::string::npos;
    });
    ASSERT_NE(first, lines.end());
    // The first field lies at offset 1, not 0: four blanks and the digit fill columns 1 to 5, and
    // column 6 stays blank.
    EXPECT_EQ(first->substr(0, 6), "    1 ");
    s.prove();
  }
  {
    SavedPanel s("PFREE", folder);
    s.p.m.file.PFB_SOURCE_FORMAT = '2';
    ASSERT_EQ(s.save(), kSaveDone);
    // Both searches find the same place when the first level 01 line is that of the panel-1 area
    // and begins in column 1.
    EXPECT_EQ(read(s.file("COB")).find("\r\n01  PFREE-1."), read(s.file("COB")).find("\r\n01"));
    s.prove("COB", false, '2');
  }
  {
    SavedPanel s("PHYPHEN", folder);
    s.p.m.file.PFB_OLD_CONTINUE = '1';
    // Without packing, panel-2 holds the image as built, so prove() is told to compare it plain.
    s.p.m.file.PFB_NO_PACK = 'Y';
    ASSERT_EQ(s.save(), kSaveDone);
    EXPECT_NE(read(s.file("COB")).find("\r\n      -    "), std::string::npos) << "hyphen continuation";
    s.prove("COB", true);
  }
  expectNoBox();
}

TEST_F(SaveTest, GlobalAppliesToEveryAreaAndExternalIsKeptFromPanel2) {
  SavedPanel s("PGLOBAL", folder);
  s.p.m.file.PFB_GLOBAL = 'G';
  s.p.m.file.PFB_EXTERNAL = 'E';
  ASSERT_EQ(s.save(), kSaveDone);
  // The box is a warning, not a refusal: the save returns kSaveDone, and the period right after
  // GLOBAL in the panel-2 line shows that the clause was left out.
  expectBox("IS EXTERNAL is left out of the panel-2 area");
  const std::string text = read(s.file("COB"));
  EXPECT_NE(text.find("01  PGLOBAL-1 IS GLOBAL IS EXTERNAL."), std::string::npos);
  EXPECT_NE(text.find("01  PGLOBAL-2 IS GLOBAL."), std::string::npos);
  proof().compiles(s.name() + ".COB");
}

TEST_F(SaveTest, ATestBuildFillsTheCallersAreasAndWritesNothing) {
  SavedPanel s("PTEST", folder);
  proof().write("PTEST.TXT", "++++> IN USE\r\n");
  // Each area has the largest size its part can take, since the build is given addresses but no
  // lengths. The vectors must not be resized or destroyed before the last check reads them.
  std::vector<char> p1(kLargestPanel1), p2(kLargestImage), p3(kLargestPanel3), p4(kLargestPanel4);
  std::int32_t* a = s.p.m.file.PFB_WORK_ADDRESSES;
  // The model holds addresses in 32 bits, so these casts keep the whole pointer only in a 32-bit
  // program.
  a[0] = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(p1.data()));
  a[1] = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(p2.data()));
  a[2] = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(p3.data()));
  a[3] = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(p4.data()));
  ASSERT_EQ(s.save(kModeTestBuild), kSaveDone);
  const PanelDefinitionHeader& h = *reinterpret_cast<const PanelDefinitionHeader*>(p2.data());
  // The image is delivered unpacked, with structure type -9 and a packed length of 0. Panel-1
  // begins with the panel's name and panel-4 with the first field's initial value.
  EXPECT_EQ(h.P2_STRUCTURE_TYPE, -9);
  EXPECT_EQ(h.P2_PACKED_LENGTH, 0u);
  EXPECT_EQ(std::string(p1.data(), 5), "PTEST");
  EXPECT_EQ(std::string(p4.data(), 5), "SMITH");
  EXPECT_FALSE(exists(s.file("COB")));
  EXPECT_TRUE(exists(s.file("TXT"))) << "a test build leaves the companion file";
  EXPECT_EQ(s.p.m.header.P2_VERSION, 0) << "and the version";
  // Any other mode builds the image only and ends the companion file.
  std::memset(a, 0, 16);
  ASSERT_EQ(s.save(400), kSaveDone);
  EXPECT_FALSE(exists(s.file("COB")));
  EXPECT_FALSE(exists(s.file("TXT")));
  expectNoBox();
}

TEST_F(SaveTest, AWriteThatFailsKeepsTheCopybookTheCompanionAndTheVersion) {
  SavedPanel s("PLOCKED", folder);
  ASSERT_EQ(s.save(), kSaveDone);
  // The saved copybook is given to the compiler here, without prove(): the field added below stays
  // in the model after the failed save, so a test build would no longer match the file.
  proof().compiles("PLOCKED.COB");
  const std::string before = read(s.file("COB"));
  proof().write("PLOCKED.TXT", "++++> IN USE\r\nEdited\r\n");
  s.p.edit({10, 100, 80, 12}, "CUST-TOWN", 15);
  {
    // Another program holds the copybook open without sharing it.
    HANDLE held = CreateFileA(s.file("COB").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(s.save(), kSaveNotWritten);
    // The handle has to be closed before the checks, because share mode 0 would also keep read()
    // from opening the copybook.
    CloseHandle(held);
  }
  expectBox("The copybook could not be written.");
  EXPECT_EQ(read(s.file("COB")), before);
  EXPECT_TRUE(exists(s.file("TXT")));
  EXPECT_EQ(s.p.m.header.P2_VERSION, 1);
  EXPECT_FALSE(exists(s.file("COB~new")));
  // The first save made no backup either, so a BAK file here could come only from the refused
  // save.
  EXPECT_FALSE(exists(s.file("BAK"))) << "a save refused makes no backup";
  EXPECT_FALSE(exists(s.file("BAK~new")));
}

TEST(SaveRefusals, WriteNothing) {
  const std::string folder = proof().folder();
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing; each spoils a
    // single property of an otherwise valid panel.
    void (*change)(SavedPanel&);
    std::int16_t status;
    const char* box;
  } cases[] = {
      {"PLONG",
       [](SavedPanel& s) {
         // The directory has 3 + 245 + 1 = 249 characters, and PLONG.COB brings the path to 258.
         copyTerminated(s.p.m.file.PFB_TARGET_DIRECTORY, "C:\\" + std::string(245, 'D') + "\\");
       },
       kSavePathTooLong, "longer than Windows allows"},
      {"PNAME", [](SavedPanel& s) { setText(s.p.m.file.PFB_PANEL_NAME, "P.NAME"); }, kSaveBadName,
       "cannot name"},
      {"PEXT", [](SavedPanel& s) { setText(s.p.m.file.PFB_EXTENSION, "A\\B"); }, kSaveBadName, "cannot name"},
      {"PHUGE",
       [](SavedPanel& s) {
         // The 650 controls have no label and so add no texts in the other languages; their number
         // alone makes the panel too large. The remainder and quotient by 40 give each its own
         // position.
         for (int i = 0; i < 650; ++i) s.p.staticText({i % 40, i / 40, 10, 8}, "");
       },
       kSaveTooLarge, "larger than the runtime can show"},
  };
  for (const Case& k : cases) {
    // A watcher for each case makes seen()[0] the box of this case and not of the one before.
    BoxWatcher watcher;
    SavedPanel s(k.name, folder);
    k.change(s);
    EXPECT_EQ(s.save(), k.status) << k.name;
    ASSERT_TRUE(watcher.waitFor(1)) << k.name;
    EXPECT_NE(watcher.seen()[0].text.find(k.box), std::string::npos) << watcher.seen()[0].text;
    // A refusal is no information that the program goes on: the box says that nothing was written.
    EXPECT_EQ(watcher.seen()[0].title, "QVEDIT CANNOT COMPLY") << k.name;
    EXPECT_NE(watcher.seen()[0].text.find("Nothing was written."), std::string::npos) << watcher.seen()[0].text;
    EXPECT_EQ(watcher.seen()[0].text.find("continue normally"), std::string::npos) << watcher.seen()[0].text;
    EXPECT_FALSE(exists(s.file("COB"))) << k.name;
    EXPECT_EQ(s.p.m.header.P2_VERSION, 0) << k.name;
  }
}

}  // namespace
}  // namespace qv::test
