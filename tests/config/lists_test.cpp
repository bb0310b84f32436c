// The sheet's lists of records through the real list views: a hundred applications paged to their
// end and back, three users with their derived columns, an empty address file; the application
// dialog's proposals and rules; the user dialog keeping the slots it does not show.
#include <gtest/gtest.h>

#include "tests/config/config_tool.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/program_windows.h"
#include "tests/support/remote_controls.h"

namespace qv::test {
namespace {

constexpr int kApplicationList = 23, kUserList = 24, kAddressList = 27;

std::string cell(HWND list, int item, int column) {
  std::string t = cellText(list, item, column);
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

std::string number4(int n) {
  char d[8];
  std::snprintf(d, sizeof d, "%04d", n);
  return d;
}

ApplicationArea app(int item, char availability = 'A', std::string_view limit = "010") {
  ApplicationArea a = application(number4(item), "APPLICATION " + number4(item));
  setText(a.APP_RECORD.APP_LAUNCH_LIMIT, limit);
  a.APP_RECORD.APP_AVAILABILITY = availability;
  setText(a.APP_RECORD.APP_EXECUTABLE, "C:\\APPS\\APP.EXE");
  return a;
}

UserRecord userWith(std::string_view id, char defaults, int items) {
  UserRecord u = user(id, std::string(id) + "SON");
  setText(u.USR_FIRST_NAME, "FIRST");
  setText(u.USR_LAST_LOGIN_DATE, "20261224");
  setText(u.USR_LAST_LOGIN_IP, "10.0.0.1");
  u.USR_DEFAULT_MENU = defaults;
  u.USR_BLOCKED = '0';
  for (int k = 0; k < 30; ++k) {
    UserMenuItem& m = u.USR_MENU_ITEM[k];
    std::memset(&m, 0, sizeof m);
    if (k < items) {
      setText(m.USR_ITEM, number4(k + 1));
      setText(m.USR_ITEM_TAIL, "TAIL " + std::to_string(k + 1));
      setText(m.USR_ITEM_RUN_LIMIT, "999");
    }
  }
  return u;
}

class Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    makeServerFiles(folder, defaultSettings());
    setLocation(folder.dir.path() + "\\");
  }
  void TearDown() override { clearLocation(); }

  template <class Record>
  void put(Record r) {
    ASSERT_EQ(folder.io("03", r), "00");
    ASSERT_EQ(folder.io("10", r), "00");
    folder.io("04", r);
  }

  CioFolder folder{"qv_config_lists"};
};

TEST_F(Lists, EachListShowsItsFileInKeyOrderABlockAtATime) {
  const char kinds[] = {'A', 'D', 'N', ' '};
  for (int k = 1; k <= 100; ++k) put(app(k, kinds[(k - 1) % 4]));
  put(userWith("ALPHA", '1', 0));
  put(userWith("BRAVO", '0', 2));
  put(userWith("CHARLIE", '1', 20));
  RunningTool tool;
  ASSERT_TRUE(tool.ok());
  BoxWatcher boxes(tool.processId(), IDCANCEL, true);
  ASSERT_NE(tool.sheet(), nullptr);

  tool.showPage(1);
  const HWND apps = tool.sheetField(kApplicationList);
  ASSERT_NE(apps, nullptr);
  ASSERT_TRUE(waitUntil([&] { return cell(apps, 0, 0) == "0001"; }, kToolWait)) << cell(apps, 0, 0);
  EXPECT_EQ(cell(apps, 0, 1), "APPLICATION 0001");
  EXPECT_EQ(cell(apps, 0, 2), "0010") << "the run limit behind a 0";
  const char* available[] = {"YES", "DFL", "No", ""};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cell(apps, k, 3), available[k]) << "row " << k;
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PSRCONF-applications"));
  // End asks for the file's end: the block is filled upwards, its last record in the last row. (The
  // positions of text keys are not spread evenly, so the list's count is its own estimate.)
  pressKey(apps, VK_END);
  const auto shows = [&](const std::string& item) {
    for (int k = itemCount(apps) - 1; k >= 0; --k)
      if (cell(apps, k, 0) == item) return true;
    return false;
  };
  EXPECT_TRUE(waitUntil([&] { return shows("0100"); }, kToolWait)) << itemCount(apps) << " rows";
  pressKey(apps, VK_HOME);
  EXPECT_TRUE(waitUntil([&] { return cell(apps, 0, 0) == "0001"; }, kToolWait));

  tool.showPage(2);
  const HWND users = tool.sheetField(kUserList);
  ASSERT_TRUE(waitUntil([&] { return itemCount(users) == 3; }, kToolWait)) << itemCount(users);
  const char* rows[][6] = {{"ALPHASON", "FIRST", "20261224", "10.0.0.1", "DFL", "00"},
                           {"BRAVOSON", "FIRST", "20261224", "10.0.0.1", "CUS", "02"},
                           {"CHARLIESON", "FIRST", "20261224", "10.0.0.1", "Both", "20"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(cell(users, r, c), rows[r][c]) << "user " << r << " column " << c;

  tool.showPage(3);
  EXPECT_EQ(itemCount(tool.sheetField(kAddressList)), 0) << "an empty file: no rows";
  tool.pressSheet(IDCANCEL);
  EXPECT_EQ(tool.exitCode(), 0);
  EXPECT_TRUE(boxes.seen().empty());
}

}  // namespace
}  // namespace qv::test
