// Copybooks as the editor reads and writes them, on the real QVEDIT.exe: PICTUREs changed by hand
// in a copybook are named in one box at load and the panel's definition is what the next save
// writes, so that the program built on the copybook and the runtime share one layout again; the
// history lines of a new, an opened and a saved-as panel; a save refused over a read-only copybook.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editor/model/picture_builder.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/program_windows.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/whole_file.h"
#include "tools/qvcopyc/copybook_items.h"

namespace qv::test {
namespace {

constexpr std::int16_t kSave = 354, kSaveAs = 355, kMainNew = 3;
constexpr int kFileNameBox = 0x47c;  // of the file dialogs
constexpr int kAppearancePage = 1;   // of the panel properties sheet

const CopybookProof& proof() {
  static const CopybookProof p("copybook_qvedit");
  return p;
}

// Where the PICTURE of an item begins: after its name on its data line (not a comment line of the
// history, which may name it too), the word PIC and a blank.
std::size_t pictureAt(const std::string& text, const std::string& item) {
  for (std::size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
    const std::size_t end = text.find('\n', line);
    const std::size_t name = text.find(" " + item + " ", line);
    if (name == std::string::npos) return name;
    if (name > end || (line + 6 < text.size() && text[line + 6] == '*')) {
      if (end == std::string::npos) return end;
      continue;
    }
    const std::size_t pic = text.find("PIC ", name);
    return pic == std::string::npos ? pic : pic + 4;
  }
  return std::string::npos;
}

// The PICTURE of an item of a copybook, without its period.
std::string pictureOf(const std::string& text, const std::string& item) {
  const std::size_t at = pictureAt(text, item);
  if (at == std::string::npos) return "(no item " + item + ")";
  std::string p = text.substr(at, text.find_first_of(" \r\n", at) - at);
  if (!p.empty() && p.back() == '.') p.pop_back();
  return p;
}

void changePicture(const std::string& path, const std::string& item, const std::string& picture) {
  std::string text = ScratchDirectory::read(path);
  const std::size_t at = pictureAt(text, item);
  ASSERT_NE(at, std::string::npos) << item;
  std::size_t end = text.find_first_of(" .\r\n", at);
  text.replace(at, end - at, picture);
  ASSERT_TRUE(writeWhole(path, text));
}

struct HandEdit {
  std::string item;     // as the copybook names it
  std::string written;  // the PICTURE the hand put there
  std::string defined;  // the definition's, which the save writes
};

// A popup with a character field, a number with two decimals, a list view of one text column, an
// image and a push button as their dialogs leave them and a long character field; each PICTURE
// made another by hand: two fields longer, the column a number, the image's the older number an
// image's field once carried, the long field a number of more digits than a PICTURE holds. The box
// names each item with both PICTUREs, the save writes the definition's (characters for the image,
// whose field holds a file name), and the build's copybook compiler finds the image and the areas
// agreeing again.
TEST(HandEditedCopybook, TheDefinitionsPicturesAreToldAndSaved) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  const std::string amount = model::numericPicture(false, 5, 2);
  writePanel(folder, "PHAND", PanelType::kPopup, [&](PanelMaker& p) {
    p.numberEdit({100, 10, 60, 12}, "AMOUNT", 5, 2);
    p.listView({10, 100, 120, 60}, "CUST-VIEW", 0, {20}, 5);
    p.image({140, 100, 40, 40}, "IMG-FILE", 40);
    p.edit({100, 30, 100, 12}, "CUST-NOTE", 40);
  });
  const std::string path = folder + "PHAND.COB";
  const std::string column = "CUST-VIEW-COL1";
  ASSERT_EQ(pictureOf(ScratchDirectory::read(path), column), "X(20)");
  const HandEdit edits[] = {
      {"CUST-NAME", "X(45)", "X(20)"},
      {"AMOUNT", "9(6)V9(2)", amount},
      {column, "9(20)", "X(20)"},
      {"IMG-FILE", "S9(7)V9(2)", "X(40)"},
      {"CUST-NOTE", "9(5)", "X(40)"},
  };
  for (const HandEdit& e : edits) changePicture(path, e.item, e.written);

  EditorRun editor(path);
  BoxWatcher boxes(editor.processId(), IDOK);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  ASSERT_EQ(boxes.seen().size(), 1u) << "the hand-made PICTUREs opened without a word";
  const std::string told = boxes.seen()[0].text;
  for (const HandEdit& e : edits)
    EXPECT_NE(told.find(e.item + " PIC " + e.written + ", defined " + e.defined), std::string::npos) << told;

  const HWND first = designWindows(main)[0];
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PHAND.BAK"); })) << "no save";
  ASSERT_TRUE(waitUntil([&] {
    const std::vector<HWND> w = designWindows(main);
    return w.size() == 1 && w[0] != first && editor.main(0) != nullptr;
  }, kEditorWait)) << "the window was not made anew";
  EXPECT_EQ(boxes.seen().size(), 1u) << "the saved copybook was told of again";
  const std::string saved = ScratchDirectory::read(path);
  for (const HandEdit& e : edits) EXPECT_EQ(pictureOf(saved, e.item), e.defined) << e.item;
  copyc::CompiledCopybook compiled;
  EXPECT_TRUE(copyc::compileCopybook(saved, compiled))
      << (compiled.errors.empty() ? "" : compiled.errors[0].message);
  for (const copyc::DataItem& item : compiled.items)
    EXPECT_TRUE(item.name != "CUST-NAME" || item.length == 20u) << item.length;
  proof().compiles("PHAND.COB");
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// The history lines ("*:+") of a copybook, in their order.
std::vector<std::string> historyOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = text.find("*:+ "); at != std::string::npos; at = text.find("*:+ ", at + 1)) {
    std::string line = text.substr(at + 4, text.find('\r', at) - at - 4);
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

bool holdsLine(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines)
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

// Save As from the design window's commands, the copybook named in the dialog; true once it stands.
bool saveAs(EditorRun& editor, std::int16_t command, const std::string& path) {
  DialogDriver dialog([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), path); }, IDOK,
                      editor.processId());
  if (!editor.choose(command, [&] { return dialog.handled(); })) return false;
  return waitUntil([&] { return ScratchDirectory::exists(path); }, kEditorWait);
}

// The history of one panel through its life in one editor: made new and saved (neither a clone nor
// a panel read by older software), opened and saved again (its history kept, nothing of a clone),
// saved under another name (a clone of the panel it was).
TEST(PanelHistory, ANewAnOpenedAndASavedAsPanelTellTheirOwnHistory) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  for (const char* name : {"PHNEW", "PHCLONE"}) DeleteFileA((folder + name + ".COB").c_str());
  EditorRun editor;
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = editor.main();
  ASSERT_NE(main, nullptr);
  HWND sheet = nullptr;
  ASSERT_TRUE(editor.choose(kMainNew, [&] { return (sheet = editor.waiting("Panel Properties", 0)) != nullptr; }));
  const HWND page = showPage(sheet, kAppearancePage);
  ASSERT_NE(page, nullptr);
  typeInto(page, editBeside(page, "Title"), "History of a panel");
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_NE(withOneDesignWindow(editor), nullptr) << "no design window for the new panel";
  ASSERT_TRUE(saveAs(editor, kSave, folder + "PHNEW.COB")) << "the new panel was not saved";
  const auto remade = [&](const std::string& name) {
    return waitUntil([&] {
      const std::vector<HWND> w = designWindows(main);
      return w.size() == 1 && titleOf(w[0]) == upper(folder + name) && editor.main(0) != nullptr;
    }, kEditorWait);
  };
  ASSERT_TRUE(remade("PHNEW.COB"));
  const std::vector<std::string> first = historyOf(ScratchDirectory::read(folder + "PHNEW.COB"));
  EXPECT_FALSE(holdsLine(first, "Cloned from panel")) << joined(first);
  EXPECT_FALSE(holdsLine(first, "Data loss MAY have occured")) << joined(first);
  EXPECT_FALSE(ScratchDirectory::exists(folder + "PHNEW.BAK")) << "a new panel had no copybook to back up";

  // Opened (the design window is the copybook read anew) and saved: the first history stays.
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PHNEW.BAK"); })) << "no save";
  ASSERT_TRUE(remade("PHNEW.COB"));
  const std::vector<std::string> second = historyOf(ScratchDirectory::read(folder + "PHNEW.COB"));
  for (const std::string& line : first)
    EXPECT_TRUE(holdsLine(second, line)) << "lost: " << line << "\n" << joined(second);
  EXPECT_FALSE(holdsLine(second, "Cloned from panel")) << joined(second);
  EXPECT_FALSE(holdsLine(second, "Data loss MAY have occured")) << joined(second);

  // Saved under another name: a clone of PHNEW.
  ASSERT_TRUE(saveAs(editor, kSaveAs, folder + "PHCLONE.COB"));
  ASSERT_TRUE(remade("PHCLONE.COB"));
  const std::vector<std::string> clone = historyOf(ScratchDirectory::read(folder + "PHCLONE.COB"));
  EXPECT_TRUE(holdsLine(clone, "Cloned from panel PHNEW BY ")) << joined(clone);
  EXPECT_FALSE(holdsLine(clone, "Data loss MAY have occured")) << joined(clone);
  proof().compiles("PHCLONE.COB");
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// A save refused because the copybook is read-only writes nothing: the copybook stays as it was and
// no backup of it appears.
TEST(ReadOnlyCopybook, ARefusedSaveLeavesNoBackup) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  const std::string path = folder + "PLOCKED.COB";
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  writePanel(folder, "PLOCKED");
  DeleteFileA((folder + "PLOCKED.BAK").c_str());
  const std::string before = ScratchDirectory::read(path);
  EditorRun editor(path);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  {
    BoxWatcher boxes(editor.processId(), IDOK);
    ASSERT_TRUE(editor.choose(kSave, [&] { return !boxes.seen().empty(); }))
        << "the save said nothing; shown: " << shownWindows(editor.processId());
    EXPECT_NE(boxes.seen()[0].text.find("Nothing was written."), std::string::npos) << boxes.seen()[0].text;
    ASSERT_NE(withOneDesignWindow(editor), nullptr);
  }
  EXPECT_FALSE(ScratchDirectory::exists(folder + "PLOCKED.BAK")) << "a refused save left a backup";
  EXPECT_EQ(ScratchDirectory::read(path), before);
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
