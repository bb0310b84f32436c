// The panel index's list: which files of a folder it takes as panel copybooks and what their
// headers give, every column sorted both ways, the rows' places on the list view's scale, and the
// index work file that a later call shows again until the folder is scanned anew.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/tools/panel_index/copybook_header.h"
#include "editor/tools/panel_index/index_list.h"
#include "tests/editor/tools/generated_copybooks.h"

namespace qv::test {
namespace {

using namespace qv::index;

// Drives the panel index's list over scratch folders and checks the rows it gives. A list is told
// its folder first; then either countCandidates and sortFromScan read the copybooks' headers, or
// openWorkFile and sortFromFile take the rows from the work file an earlier scan left there. The
// rows are then read by number from 1, or placed on a scale from 0 to 100000000. Copybooks come
// from the generator or are put together from header lines, and this ScanProgress records what a
// scan reports.
struct Progress : ScanProgress {
  std::vector<int> shown;
  int closed = 0;
  void show(int percent) override { shown.push_back(percent); }
  void close() override { ++closed; }
};

// A copybook of comment lines: `before` lines of filler, then the header lines as given.
std::string headerFile(int before, const std::vector<std::string>& lines) {
  std::string text;
  for (int i = 0; i < before; ++i) text += "      * filler line\r\n";
  for (const std::string& l : lines) text += l + "\r\n";
  return text + "       01  X-1.\r\n";
}

// Pads the name to twelve characters so that "Generated:" starts in the same column for any name:
// LATE gets eight blanks. A name may not be longer than twelve, as the unsigned subtraction would
// wrap to a huge count.
std::string nameLine(const std::string& name, const std::string& date) {
  return "      *:-            Panel Name: " + name + std::string(12 - name.size(), ' ') + "Generated: " + date;
}

class PanelIndexList : public testing::Test {
 protected:
  PanelIndexList() : dir("qv-index-" + std::to_string(GetCurrentProcessId())) {}
  std::string folder() const { return dir.path() + "\\"; }

  void generatorCopybooks() { saveIndexPanels(folder()); }

  // Gives the panel names in the list's present order, reading from row 1 until row() says there
  // is none. A row without a name gives an empty string, not a gap.
  std::vector<std::string> names(IndexList& list) {
    std::vector<std::string> out;
    IndexWorkRecord r;
    for (std::int64_t n = 1; list.row(n, r); ++n) out.emplace_back(trimmed(r.PANEL_NAME));
    return out;
  }

  ScratchDirectory dir;
};

TEST_F(PanelIndexList, TheHeaderOfAGeneratorCopybookFillsTheRecord) {
  generatorCopybooks();
  IndexWorkRecord r;
  ASSERT_TRUE(readPanelHeader(folder(), "PNLA.COB", r));
  // Record fields have a fixed width and no terminator, so the length is passed explicitly.
  // Comparing the full width also checks the blanks that fill the field.
  EXPECT_EQ(std::string(r.PANEL_NAME, 8), "PNLA    ");
  EXPECT_EQ(std::string(r.FILE_NAME, 13), "PNLA.COB     ");
  EXPECT_EQ(std::string(r.UPDATED, 11), "05/APR/2024");
  EXPECT_EQ(std::string(trimmed(r.USER_NAME)), "ALICE");
  EXPECT_EQ(std::string(trimmed(r.WORKSTATION)), "WS-ONE");
  EXPECT_EQ(std::string(trimmed(r.TITLE)), "Orders of the day");
  EXPECT_EQ(std::string(trimmed(r.PANEL_TYPE)), "PopUp-Window");
  EXPECT_EQ(std::string(r.FIELDS, 4), "0003");
  // The amount depends on what the generator computes, so any positive number passes; value_or(0)
  // makes a field that is not all digits fail.
  EXPECT_TRUE(digitsValue(std::string_view(r.MEMORY, 7)).value_or(0) > 0) << std::string(r.MEMORY, 7);
}

TEST_F(PanelIndexList, WhichFilesAreListed) {
  generatorCopybooks();
  // The text of a proper copybook, so the cases that use it can be turned away for their file name
  // alone.
  const std::string good = ScratchDirectory::read(dir.file("PNLA.COB"));
  struct FileCase {
    const char* file;
    std::string text;
    // Whether the file's own name shows up as a panel name. A file can have a row and still say
    // false here: TITLE1ST and NONAME are listed without a name.
    bool listed;
  };
  const FileCase files[] = {
      {"TWO.DOTS.COB", good, false},
      {"WITH SPACE.COB", good, false},
      {"LATE.COB", headerFile(24, {nameLine("LATE", "01/JAN/2024")}), false},
      {"LINE24.COB", headerFile(23, {nameLine("LINE24", "01/JAN/2024")}), true},
      // The title ends the header before the values come: listed, without a name.
      {"TITLE1ST.COB", headerFile(2, {"      *:> A title before the values", nameLine("TITLE1ST", "02/JAN/2024")}), false},
      {"NOTITLE.COB", headerFile(0, {nameLine("NOTITLE", "03/JAN/2024")}), true},
      {"NONAME.COB", headerFile(0, {"      *:-            Edited by.: NOBODY"}), false},
      {"PLAIN.COB", "       IDENTIFICATION DIVISION.\r\n", false},
      {"LONGFILENAME.COB", headerFile(0, {nameLine("LONG", "01/JAN/2024")}), false},
      {"OTHER.TXT", good, false},
  };
  for (const FileCase& f : files) dir.write(f.file, f.text);
  IndexList list;
  list.setFolder(folder(), "COB");
  Progress progress;
  // Candidates are counted before their headers decide: of these eleven, eight become rows. The
  // count is therefore an upper figure, not the length of the list.
  EXPECT_EQ(list.countCandidates(), 11);  // four of the generator and seven of the cases
  list.sortFromScan(progress);
  const std::vector<std::string> listed = names(list);
  for (const FileCase& f : files) {
    // Cuts at the first dot, so TWO.DOTS.COB is looked for as TWO. Files holding PNLA's text would
    // show up as PNLA if they were taken, which the count of rows below catches.
    const std::string panel = std::string(f.file).substr(0, std::string(f.file).find('.'));
    EXPECT_EQ(std::count(listed.begin(), listed.end(), panel) == 1, f.listed) << f.file;
  }
  // NONAME and TITLE1ST are listed without a name, first.
  ASSERT_EQ(listed.size(), 4u + 2u + 2u);
  EXPECT_EQ(listed[0], "");
  EXPECT_EQ(listed[1], "");
  IndexWorkRecord r;
  std::vector<std::string> titles;
  for (std::int64_t n = 1; list.row(n, r); ++n) {
    const std::string name(trimmed(r.PANEL_NAME));
    // Picks three rows: NOTITLE and the two without a name. Of these just TITLE1ST has a title, so
    // two empty strings and one title are expected.
    if (name == "NOTITLE" || name.empty()) titles.emplace_back(trimmed(r.TITLE));
    if (name.empty()) {
      EXPECT_TRUE(isBlank(textOf(r.FILE_NAME)));
    }
  }
  // Both nameless rows have equal sort keys in the list, so the titles are sorted here rather than
  // expected in a given order.
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"", "", "A title before the values"}));
  EXPECT_EQ(progress.shown.front(), 0);
  EXPECT_EQ(progress.closed, 1);
}

// Digits are taken up to the first other character and filled with zeros on the left: "12345 more"
// gives 0012345 and "7" gives 0007.
TEST_F(PanelIndexList, NumbersAreRightAlignedDigits) {
  dir.write("NUMS.COB", headerFile(0, {nameLine("NUMS", "01/JAN/2024"),
                                       "      *:-            Packer Rev: 30          Memory...: 12345 more",
                                       "      *:-            RuntimeRev: 9           Fields...: 7"}));
  IndexWorkRecord r;
  ASSERT_TRUE(readPanelHeader(folder(), "NUMS.COB", r));
  EXPECT_EQ(std::string(r.MEMORY, 7), "0012345");
  EXPECT_EQ(std::string(r.FIELDS, 4), "0007");
}

TEST_F(PanelIndexList, EveryColumnSortsBothWays) {
  generatorCopybooks();
  IndexList list;
  list.setFolder(folder(), "COB");
  Progress progress;
  list.countCandidates();
  list.sortFromScan(progress);
  struct ColumnCase {
    SortColumn column;
    std::vector<std::string> ascending;
  };
  // The orders for a column differ from the panel names' order wherever possible, so a click that
  // had no effect would be noticed. Dates must go by year and month, not by the letters of the
  // month.
  const ColumnCase columns[] = {
      {SortColumn::kPanelName, {"PNLA", "PNLB", "PNLC", "PNLD"}},
      {SortColumn::kTitle, {"PNLC", "PNLD", "PNLA", "PNLB"}},
      {SortColumn::kPanelType, {"PNLD", "PNLB", "PNLC", "PNLA"}},
      {SortColumn::kUpdated, {"PNLD", "PNLB", "PNLA", "PNLC"}},  // December, then March, April, May
      {SortColumn::kWorkstation, {"PNLD", "PNLA", "PNLC", "PNLB"}},
      {SortColumn::kUserName, {"PNLA", "PNLB", "PNLC", "PNLD"}},
      {SortColumn::kFields, {"PNLB", "PNLC", "PNLA", "PNLD"}},
  };
  for (const ColumnCase& c : columns) {
    SCOPED_TRACE(static_cast<char>(c.column));
    list.clickColumn(c.column);
    // A click on the column already in use turns the direction round. The first click may
    // therefore leave a column descending, and a second one brings it back to ascending.
    if (list.column() != c.column || list.direction() != kAscending) list.clickColumn(c.column);
    ASSERT_EQ(list.direction(), kAscending);
    list.sortFromFile();
    EXPECT_EQ(names(list), c.ascending);
    list.clickColumn(c.column);
    EXPECT_EQ(list.direction(), kDescending);
    list.sortFromFile();
    // The exact reverse is expected, so rows that kept their order in both directions would fail.
    EXPECT_EQ(names(list), std::vector<std::string>(c.ascending.rbegin(), c.ascending.rend()));
  }
  // Memory: the digits in order, both ways.
  for (char direction : {kAscending, kDescending}) {
    list.setOrder(SortColumn::kMemory, direction);
    list.sortFromFile();
    std::vector<std::string> memory;
    IndexWorkRecord r;
    for (std::int64_t n = 1; list.row(n, r); ++n) memory.emplace_back(r.MEMORY, 7);
    ASSERT_EQ(memory.size(), 4u);
    // All values are seven digits with leading zeros, so comparing them as text gives the numeric
    // order. Running the check over reverse iterators tests for descending order.
    EXPECT_TRUE(direction == kAscending ? std::is_sorted(memory.begin(), memory.end())
                                        : std::is_sorted(memory.rbegin(), memory.rend()));
    // Equal values would pass as sorted in both directions; this makes sure there was something to
    // sort.
    EXPECT_NE(memory.front(), memory.back());
  }
}

TEST_F(PanelIndexList, RowsSitOnTheScaleOfTheListView) {
  IndexList list;
  list.setFolder(folder(), "COB");
  std::vector<IndexWorkRecord> rows(3, emptyWorkRecord());
  for (int i = 0; i < 3; ++i) setText(rows[i].PANEL_NAME, "ROW" + std::to_string(i + 1));
  IndexWorkFile file;
  // Writes the rows straight into a work file, so the test needs no copybooks. The file is closed
  // before the list opens it.
  ASSERT_TRUE(file.replace(folder(), rows));
  file.close();
  ASSERT_TRUE(list.openWorkFile());
  list.sortFromFile();
  // A row's place is its number times 100000000 divided by the count, rounded down: row 2 of 3
  // gives 66666666 and row 3 the full scale. The first row is the exception and sits at 0, not at
  // 33333333.
  EXPECT_EQ(list.position(1), 0);
  EXPECT_EQ(list.position(2), 66666666);
  EXPECT_EQ(list.position(3), 100000000);
  // A page of five slots, filled forwards from row 2: two rows, the last at the scale's end.
  std::vector<std::uint8_t> area(5 * 189, 'x');
  const RowSlots slots{area, 189, 5};
  EXPECT_EQ(list.fillForward(2, slots), 2);
  IndexRow row;
  // Copied out of the byte area instead of read in place, since a slot at a multiple of 189 need
  // not be aligned for the record.
  std::memcpy(&row, area.data(), sizeof row);
  EXPECT_EQ(row.POSITION, 66666666);
  EXPECT_EQ(std::string(row.ROW_NUMBER, 9), "000000002");
  EXPECT_EQ(std::string(row.PANEL_NAME, 8), "ROW2    ");
  // The end of the title column must be blanks; any x left from the area's filling would show that
  // the slot was not fully written.
  EXPECT_EQ(std::string(row.TITLE + 61, 19), std::string(19, ' '));
  std::memcpy(&row, area.data() + 189, sizeof row);
  EXPECT_EQ(row.POSITION, 100000000);
  EXPECT_EQ(area[2 * 189], 'x') << "a slot without a row keeps its contents";
  // Backwards to row 2: the last slots hold rows 1 and 2.
  std::fill(area.begin(), area.end(), 'y');
  // Filling backwards packs the rows against the end of the page: rows 1 and 2 go into the fourth
  // and fifth slots, and the first three stay untouched.
  EXPECT_EQ(list.fillBackward(2, slots), 2);
  std::memcpy(&row, area.data() + 3 * 189, sizeof row);
  EXPECT_EQ(std::string(row.ROW_NUMBER, 9), "000000001");
  EXPECT_EQ(row.POSITION, 0);
  EXPECT_EQ(area[0], 'y');
  // START-AT never asks for a row before the first.
  EXPECT_EQ(list.rowAt(0), 1);
  EXPECT_EQ(list.rowAt(66666666), 2);
  EXPECT_EQ(list.rowAt(100000000), 3);
}

TEST_F(PanelIndexList, PositionsAreExactForTwoThousandRows) {
  std::vector<IndexWorkRecord> rows(2000, emptyWorkRecord());
  // Zero-padded names make the sorted order equal the order of creation, from R0000 to R1999.
  for (std::size_t i = 0; i < rows.size(); ++i) setText(rows[i].PANEL_NAME, "R" + zeroPadded(static_cast<int>(i), 4));
  IndexWorkFile file;
  ASSERT_TRUE(file.replace(folder(), rows));
  file.close();
  IndexList list;
  list.setFolder(folder(), "COB");
  ASSERT_TRUE(list.openWorkFile());
  list.sortFromFile();
  ASSERT_EQ(list.rows(), 2000);
  EXPECT_EQ(list.step(), 50000);
  // Going to a row's place and back must give the same row, or scrolling would land on a
  // neighbour. Row 1 is left out here; the test above covers it with rowAt(0).
  for (std::int64_t k = 2; k <= 2000; ++k) ASSERT_EQ(list.rowAt(list.position(k)), k) << k;
  EXPECT_EQ(list.position(2000), 100000000);
  // Rows beyond the 21st times the scale pass 32 bits; the places stay right.
  EXPECT_EQ(list.position(1999), 99950000);
}

TEST_F(PanelIndexList, TheWorkFileServesTheNextCallUntilARescan) {
  generatorCopybooks();
  {
    IndexList first;
    first.setFolder(folder(), "COB");
    // Nothing has been scanned in this folder yet, so there is no work file and the caller has to
    // scan.
    EXPECT_FALSE(first.openWorkFile());
    Progress progress;
    first.countCandidates();
    first.sortFromScan(progress);
    EXPECT_EQ(first.rows(), 4);
  }
  // The work file outlives the list that made it, which is what the next call relies on; S-QVINDX
  // must not be left behind.
  EXPECT_TRUE(ScratchDirectory::exists(dir.file("W-QVINDX")));
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("S-QVINDX")));
  // Removing a copybook after the scan makes the two sources differ: the work file still gives
  // four rows, a new scan three.
  DeleteFileA(dir.file("PNLD.COB").c_str());
  IndexList second;
  second.setFolder(folder(), "COB");
  ASSERT_TRUE(second.openWorkFile());
  second.sortFromFile();
  EXPECT_EQ(names(second), (std::vector<std::string>{"PNLA", "PNLB", "PNLC", "PNLD"})) << "no scan";
  second.closeWorkFile();
  Progress progress;
  second.countCandidates();
  second.sortFromScan(progress);
  EXPECT_EQ(names(second), (std::vector<std::string>{"PNLA", "PNLB", "PNLC"}));
  // A work file that is not whole records is no list: the folder is scanned again.
  second.closeWorkFile();
  // Nine bytes cannot be a whole number of records, so the file is refused.
  dir.write("W-QVINDX", "cut short");
  EXPECT_FALSE(second.openWorkFile());
}

TEST_F(PanelIndexList, AFolderWithoutCopybooksGivesAnEmptyListAndTheListingsError) {
  IndexList list;
  list.setFolder(folder() + "MISSING\\", "COB");
  Progress progress;
  EXPECT_EQ(list.countCandidates(), 0);
  // A scan with no candidates still runs to its end: it leaves an empty list and closes the
  // progress display once.
  list.sortFromScan(progress);
  EXPECT_EQ(list.rows(), 0);
  EXPECT_NE(list.listingError(), 0);
  EXPECT_EQ(progress.closed, 1);
  // An empty listing of a folder that exists is no error of the listing.
  list.setFolder(folder(), "COB");
  // The same list is pointed at a folder that exists but holds no copybooks, and is scanned
  // without counting first.
  list.sortFromScan(progress);
  EXPECT_EQ(list.rows(), 0);
}

}  // namespace
}  // namespace qv::test
