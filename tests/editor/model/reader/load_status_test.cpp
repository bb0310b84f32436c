// The start of every load and the status it ends with: a new panel, the records a caller reuses,
// the panel directory, a missing copybook, a program's source, missing areas, an image that
// cannot be read, copybooks of a later editor, and each repair with its lines in the companion
// file, on a copybook of the generator's layout changed where each fault shows.
#include <gtest/gtest.h>

#include <functional>

#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "runtime/records/definition_view.h"
#include "tests/editor/model/reader/copybook_composer.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/model/reader/round_trip_panels.h"

namespace qv::test {
namespace {

using namespace qv::model;

// Builds one popup panel, composes it into copybook text, changes the text or the panel image
// inside it, and loads the result to check the status, the repair lines and the model. The panel
// comes from loadPanel; movedListData and the lambdas of the case table make the changes, and the
// text goes to the fixture's load under the name PRLOAD. The fixture's m and dir are shared by the
// steps of a test, so m is checked right after each load and the companion file is removed between
// cases. The start of a load is checked by calling loadModel directly or by naming a copybook that
// was not written.
PanelMaker loadPanel(const char* name = "PRLOAD") {
  PanelMaker p(qv::PanelType::kPopup, name, 2);
  p.edit({10, 10, 80, 12}, "CUST-NAME", 20, "SMITH");
  // The names and texts given here are search keys for the edits below: CUST-TOWN, PUSH-OK with
  // event 201 and CREDIT-COLOR each pick the line a case replaces. Renaming one means changing its
  // cases too.
  p.put(kClassFieldHelp, 1, "Name help");
  p.edit({10, 30, 80, 12}, "CUST-TOWN", 15, "LEEDS");
  p.put(kClassFieldHelp, 2, "Town help");
  p.listBox({10, 50, 80, 40}, "CUST-LIST", 4, 5, {"North", "South"});
  p.pushButton({10, 100, 50, 14}, "OK", 201, "PUSH-OK");
  setText(p.m.colors.ENTRIES[0].NAME, "CREDIT-COLOR");
  p.m.colors.ENTRIES[0].FOREGROUND_VALUE = 1;
  p.m.colors.ENTRIES[0].BACKGROUND_VALUE = 3;
  return p;
}

// The text of the first DAT item's name, to be changed.
std::string movedListData(const std::string& text) {
  // Replaces whatever stands between "DAT--" and the next dash with 999, so "DAT--12-X" becomes
  // "DAT--999-X". The search for that dash starts five characters on, past the two dashes of the
  // prefix. The text must hold "DAT--" with a later dash, or the cuts fall in the wrong place or
  // throw.
  const std::size_t at = text.find("DAT--");
  const std::size_t dash = text.find('-', at + 5);
  return text.substr(0, at + 5) + "999" + text.substr(dash);
}

template <class T>
T* entryOf(std::vector<std::uint8_t>& image, std::int32_t offset) {
  // The offset counts bytes from the start of the image, not entries, and must leave room for a T.
  // The pointer holds only as long as the vector is not resized.
  return reinterpret_cast<T*>(image.data() + offset);
}

using LoadStart = LoadTest;

TEST_F(LoadStart, ANewPanelIsEmptyAndTouchesNoFile) {
  // A record reused from the last panel: everything but the name goes.
  std::memset(static_cast<void*>(&m), 0x5A, sizeof m);
  // The inputs of the load are set after the fill, which would otherwise overwrite them.
  copyTerminated(m.file.PFB_SOURCE_DIRECTORY, dir.path());
  setText(m.file.PFB_EXTENSION, "COB");
  m.file.PFB_SAVE_MODE = kOperationNewPanel;
  m.file.PFB_NO_PACK = 'Y';
  setText(m.header.PHR_PANEL_NAME, "PNEW");
  EXPECT_EQ(reader::loadModel(m), kLoadNewPanel);
  EXPECT_EQ(std::string(trimmed(m.header.PHR_PANEL_NAME)), "PNEW");
  EXPECT_EQ(stringText(m.header, m.strings, m.pool, kClassTitle, 1, 1), "UnNamed");
  EXPECT_EQ(std::string(trimmed(m.header.LANGUAGE_NAMES[0])), "DEFAULT");
  EXPECT_EQ(m.header.P2_CONTROL_COUNT, 0);
  EXPECT_EQ(m.header.P2_MENU_ITEM_COUNT, 0);
  EXPECT_EQ(m.colors.COUNT, kNamedColorLimit);
  EXPECT_EQ(m.file.PFB_SAVE_STATUS, 0);
  // The fill left 'Z' (0x5A) in every byte, so a blank here, and the zeros checked below, can only
  // come from the load.
  EXPECT_EQ(m.file.PFB_SOURCE_FORMAT, ' ');
  EXPECT_EQ(m.file.PFB_NO_PACK, 'Y') << "the generation options are never cleared";
  EXPECT_EQ(m.file.PFB_TARGET_DIRECTORY[0], '\0');
  // These are five digit characters, not zero bytes; the explicit length reads the field without
  // relying on a terminator.
  EXPECT_EQ(std::string(m.header.TIMEOUT_SECONDS, 5), "00000");
  EXPECT_TRUE(noColor(m.header.PHR_BACK_COLOR));
  // The last panel's registry keys, arrays and colour table are gone with it.
  for (const char* field : {m.header.PHR_COMPANY_KEY, m.header.PHR_APPLICATION_KEY, m.header.PHR_HELP_LOCATION})
    EXPECT_EQ(field[0], '\0');
  EXPECT_EQ(m.header.ARRAY_COUNT, 0);
  EXPECT_EQ(m.header.ARRAY_NAME_TABLE[0].NAME[0], '\0');
  EXPECT_EQ(m.header.COLOR_TABLE_LEAD, 0);
  EXPECT_EQ(m.header.SPARE_2, 0);
  EXPECT_EQ(m.heap.BYTES[100], 0);
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("PNEW.TXT")));
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("PNEW.COB")));
}

TEST_F(LoadStart, ThePanelDirectoryIsNormalised) {
  struct Case {
    // An empty directory becomes the current one, a missing backslash is added, and a path that
    // already ends in either kind of slash stays as given.
    std::string given, used;
  } cases[] = {{"", ".\\"}, {"C:\\PANELS", "C:\\PANELS\\"}, {"C:\\PANELS\\", "C:\\PANELS\\"}, {"D:/APP/", "D:/APP/"}};
  for (const Case& c : cases) {
    // Cleared for each case, so that the directory and mode left by the case before cannot decide
    // the result.
    std::memset(static_cast<void*>(&m), 0, sizeof m);
    copyTerminated(m.file.PFB_SOURCE_DIRECTORY, c.given);
    // The new-panel mode lets the directory be checked without a copybook in it; the status
    // returned is not looked at.
    m.file.PFB_SAVE_MODE = kOperationNewPanel;
    reader::loadModel(m);
    EXPECT_EQ(std::string(untilNul(m.file.PFB_SOURCE_DIRECTORY, 255)), c.used) << c.given;
  }
}

TEST_F(LoadStart, ACopybookThatIsNotThereIs128) {
  // The same status as the image with an impossible length in the table below.
  EXPECT_EQ(loadFile("PMISSING"), kLoadUnreadable);
}

using LoadStatus = LoadTest;

TEST_F(LoadStatus, EachFaultEndsWithItsStatusAndItsRepairLines) {
  // The options shape the copybook while it is composed, and edit then changes the finished text.
  // The repairs are the first lines expected among those found, and further lines may follow; an
  // empty list means that no repair line may be there at all.
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> edit;
    std::int16_t status;
    std::vector<std::string> repairs;
    CopybookOptions options;
  };
  const auto same = [](const std::string& t) { return t; };
  // Starts from default options, so a case differs from a plain copybook only in the field it
  // sets.
  const auto withOptions = [](std::function<void(CopybookOptions&)> change) {
    CopybookOptions o;
    change(o);
    return o;
  };
  const std::vector<Case> cases = {
      {"as written", same, kLoadRead, {}, {}},
      {"an 88-level name missing", [](const std::string& t) { return replaceLine(t, "PUSH-OK VALUE 201", ""); },
       kLoadRepaired, {"Event Id 0201 can not be matched - generated name used"}, {}},
      {"a literal never closed",
       [](const std::string& t) {
         // The inserted text ends by writing the 01 line again, because replaceLine puts it in
         // place of the whole line. Without that the case would also lose its panel-4 area and
         // test something else.
         return replaceLine(t, "01  PRLOAD-4.",
                            "           05  LOST PIC X(5) VALUE 'OPEN\r\n"
                            "           05  FILLER PIC X.\r\n           05  FILLER PIC X.\r\n"
                            "           05  FILLER PIC X.\r\n           05  FILLER PIC X.\r\n"
                            "           05  FILLER PIC X.\r\n       01  PRLOAD-4.");
       },
       kLoadRepaired, {"Close quote lost in line above.", "Arbitrarily terminating literal"}, {}},
      {"an unknown level 01",
       [](const std::string& t) { return replaceLine(t, "01  PRLOAD-4.", "       01  SOMETHING-ELSE.\r\n       01  PRLOAD-4."); },
       kLoadRepaired, {"An unrecognised \"01\" level found in copybook:", "SOMETHING-ELSE"}, {}},
      {"a field no control has", [](const std::string& t) { return t + "           05  EXTRA-FIELD PIC X(5).\r\n"; },
       kLoadRepaired, {"Data element found but has no container control", " Data name was: EXTRA-FIELD"}, {}},
      {"a token after the picture",
       [](const std::string& t) { return replaceLine(t, "CUST-TOWN PIC", "           05  CUST-TOWN PIC X(15). JUNK"); },
       kLoadRepaired, {"An unrecognised elemtnt was found in Panel-4 area:", "JUNK"}, {}},
      {"list data out of place", movedListData, kLoadRepaired,
       {"List fields in Panel-3 area were inconsistant", "with expected position. Lists may be corrupt."}, {}},
      {"list data out of place before revision 23", movedListData, kLoadRead, {},
       withOptions([](CopybookOptions& o) { o.packer = 22; })},
      {"a character that is no hexadecimal digit",
       [](const std::string& t) { return replaceLine(t, "CREDIT-COLOR PIC XX", "         15  PRLOAD-CREDIT-COLOR PIC XX VALUE X'01G3'."); },
       kLoadRepaired, {"A hexadecimal value held characters other than 0-9, A-F;"}, {}},
      {"list sizes that do not match the list", same, kLoadRepaired,
       {"Lists definitions were found to be inaccurate and repaired"}, withOptions([](CopybookOptions& o) {
         o.changeImage = [](std::vector<std::uint8_t>& image) {
           MutableDefinitionView view(image);
           // Only controls with a list header are touched; there each stored length becomes one
           // more than the list really has.
           for (ControlOffsetEntry& c : view.controls())
             if (ListHeader* h = view.listHeader(c)) ++h->LIST_LENGTH;
         };
       })},
      {"control labels two cells late", same, kLoadRepaired, {"Strings were corrupted and repaired. Check Control-labels."},
       withOptions([](CopybookOptions& o) {
         o.changeImage = [](std::vector<std::uint8_t>& image) {
           auto& h = *reinterpret_cast<PanelDefinitionHeader*>(image.data());
           auto* cells = entryOf<StringPointerEntry>(image, h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE);
           // The distance in bytes divided by 6, the size of a cell, gives the index of the first
           // label within a language: offsets 60 bytes apart give cell 10.
           const int labels =
               (h.PANEL_2_OFFSETS.OFFSET_2_SPT_CONTROL_LABELS - h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE) / 6;
           // Copies from the last control down, since source and target overlap. With labels from
           // cell 10 and four controls, 13 goes to 15, 12 to 14, 11 to 13 and 10 to 12; counting
           // upwards would overwrite cell 12 before it was copied.
           for (int l = 0; l < h.P2_LANGUAGE_COUNT; ++l)
             for (int j = h.P2_CONTROL_COUNT - 1; j >= 0; --j)
               cells[l * h.P2_PER_LANG_SPT_COUNT + labels + j + 2] = cells[l * h.P2_PER_LANG_SPT_COUNT + labels + j];
           // Twelve bytes are two cells of six, so the offset follows the labels to their new
           // place.
           h.PANEL_2_OFFSETS.OFFSET_2_SPT_CONTROL_LABELS += 12;
         };
       })},
      {"counts above the model's tables", same, kLoadRepaired,
       {"The panel image holds a count the editor cannot take:", "Controls 2500, taken as 2000",
        "The panel image holds a count the editor cannot take:", "Menu elements 1200, taken as 1000"},
       withOptions([](CopybookOptions& o) {
         o.changeImage = [](std::vector<std::uint8_t>& image) {
           auto& h = *reinterpret_cast<PanelDefinitionHeader*>(image.data());
           // Only the counts in the header change, and the panel keeps its few controls. Each
           // count is reported with its own heading line, controls before menu elements.
           h.P2_CONTROL_COUNT = 2500;
           h.P2_MENU_ITEM_COUNT = 1200;
         };
       })},
      {"written by a later loader", same, kLoadLaterEditor, {}, withOptions([](CopybookOptions& o) { o.loader = 31; })},
      {"written by a later loader, repaired", [](const std::string& t) { return replaceLine(t, "PUSH-OK VALUE 201", ""); },
       kLoadLaterEditor, {"Event Id 0201 can not be matched - generated name used"},
       withOptions([](CopybookOptions& o) { o.loader = 31; })},
      {"packed by a later packer", same, kLoadLaterEditor, {}, withOptions([](CopybookOptions& o) { o.packer = 31; })},
      {"a program's source",
       [](const std::string& t) { return replaceLine(t, "01  PRLOAD-3.", "       PROCEDURE DIVISION.\r\n       01  PRLOAD-3."); },
       kLoadNotAPanel, {}, {}},
      {"no panel-3 area", [](const std::string& t) { return replaceLine(t, "01  PRLOAD-3.", ""); }, kLoadNotAPanel, {}, {}},
      {"an image whose length no image can have",
       [](const std::string& t) {
         // Keeps the six characters found and replaces the eight hexadecimal digits after them,
         // which are four bytes. FFFFFF7F with the low byte first is 2147483647, the largest
         // signed 32-bit number.
         const std::size_t at = t.find("X'F7FF");
         return t.substr(0, at + 6) + "FFFFFF7F" + t.substr(at + 14);
       },
       kLoadUnreadable, {}, {}},
  };
  for (const Case& c : cases) {
    PanelMaker p = loadPanel();
    const std::string text = c.edit(composeCopybook(p.m, c.options));
    EXPECT_EQ(load("PRLOAD", text), c.status) << c.name;
    const std::vector<std::string> found = repairs("PRLOAD");
    // An assertion that stops the test, because the loop below indexes found by the expected
    // lines.
    ASSERT_GE(found.size(), c.repairs.size()) << c.name;
    for (std::size_t i = 0; i < c.repairs.size(); ++i) EXPECT_EQ(found[i], c.repairs[i]) << c.name;
    if (c.repairs.empty()) {
      // The message is built only when the check fails, so front() is not called on an empty list.
      EXPECT_TRUE(found.empty()) << c.name << ": " << found.front();
    }
    // Each status that leaves a loaded model ends with revision 30, even where the copybook was
    // written with loader 31. The statuses for no panel and for an unreadable image are left out.
    if (c.status == kLoadRead || c.status == kLoadRepaired || c.status == kLoadLaterEditor) {
      EXPECT_EQ(m.header.LOADER_REVISION, 30) << c.name;
    }
    // A program's source leaves no companion file behind.
    EXPECT_EQ(ScratchDirectory::exists(dir.file("PRLOAD.TXT")), c.status != kLoadNotAPanel) << c.name;
    // The next case loads under the same name, and lines left from this one would be taken for its
    // repairs. Where no file was made the call fails without effect.
    std::remove(dir.file("PRLOAD.TXT").c_str());
  }
}

TEST_F(LoadStatus, TheRepairsLeaveTheModelWhole) {
  PanelMaker p = loadPanel();
  // The push button's event has no 88-level name: a name is made for it.
  ASSERT_EQ(load("PRLOAD", replaceLine(composeCopybook(p.m), "PUSH-OK VALUE 201", "")), kLoadRepaired);
  // Elements count from 1. The made name holds the event number padded to four digits, so 201
  // gives 0201.
  const model::MenuElement& e = element(m.menus, 1);
  EXPECT_EQ(std::string(trimmed(e.ME_88_NAME)), "EVENT-ID-0201");
  // The list data moved out of place still fills its list.
  PanelMaker q = loadPanel();
  ASSERT_EQ(load("PRLOAD", movedListData(composeCopybook(q.m))), kLoadRepaired);
  // The entries start six bytes into the heap. Two entries of five characters make the ten
  // compared, and both texts fill their width, so no padding shows between them.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.heap.BYTES) + 6, 10), "NorthSouth");
}

}  // namespace
}  // namespace qv::test
