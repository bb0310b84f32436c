// The settings sheet through its real windows: the Server page loaded from settings record 1 and
// stored back by the rules of a save (a screenshot of every page on the way), a default password
// typed into the masked box kept only as its verifier, Apply taking the edit lock again, and the
// farm page's check before a save.
#include <gtest/gtest.h>

#include "tests/config/config_tool.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/picture_file.h"
#include "tests/support/program_windows.h"

namespace qv::test {
namespace {

constexpr char kHintsCaption[] = "Click Here to show Hints for Command Line or BAT file control of the server using QVConfig.";

// The Server page's fields by their numbers.
enum Field {
  kTitle = 1,
  kListenIp = 4,
  kClientVersion = 8,
  kRunNormally = 9,
  kDenyNew,
  kShutdownLast,
  kTerminateDeny,
  kTerminateShutdown,
  kPasswordWarning,
  kRegisteredUsers,
  kOnePerIp,
  kConnections,
  kRegisteredIp,
  kDefaultPassword,
  kIdleAtMenu,
};

// The farm page's fields: its switch, the strategy and the ten rows of eight fields.
constexpr int kFarmSwitch = 28, kBalance = 31;
enum FarmColumn { kPublicIp, kPublicPort, kLanIp, kLanPort, kListenPublic, kServerNumber, kSeats, kDisabled };
constexpr int farmField(int row, FarmColumn column) { return 32 + 8 * row + column; }

bool checked(HWND button) { return checkState(button) == BST_CHECKED; }

FarmMember member(std::string_view ip, std::string_view port, std::string_view number, char disabled = '0') {
  FarmMember m;
  std::memset(&m, ' ', sizeof m);
  setText(m.FARM_PUBLIC_IP, ip);
  setText(m.FARM_PUBLIC_PORT, port);
  setText(m.FARM_IDENTITY, number);
  setText(m.FARM_RESERVE, "0010");
  m.FARM_DISABLED = disabled;
  m.FARM_LISTEN_PUBLIC = '1';
  return m;
}

class Sheet : public ::testing::Test {
 protected:
  void SetUp() override { setLocation(folder.dir.path() + "\\"); }
  void TearDown() override { clearLocation(); }

  CioFolder folder{"qv_config_sheet"};
};

TEST_F(Sheet, TheServerPageLoadsTheRecordAndASaveStoresItByItsRules) {
  Settings s = defaultSettings();
  setText(s.r1.CFG_TITLE, "SERVER ONE");
  setText(s.r1.CFG_LISTEN_IP, "10.1.2.3");
  setText(s.r1.CFG_MIN_CLIENT_VERSION, "00300");
  s.r1.CFG_RUN_MODE = '4';
  fillText(s.r1.CFG_DEFAULT_PASSWORD, ' ');
  s.r1.CFG_SEVERAL_PER_IP = '1';
  s.r1.CFG_CONNECTIONS_PER_CLIENT = 'X';
  s.r1.CFG_MENU_IDLE_TIME = '7';
  s.r1.CFG_REQUIRE_REGISTERED_IP = '1';
  s.r1.CFG_REQUIRE_REGISTERED_USERS = '0';
  makeServerFiles(folder, s);

  RunningTool tool;
  ASSERT_TRUE(tool.ok());
  BoxWatcher boxes(tool.processId(), IDCANCEL, true);
  ASSERT_NE(tool.sheet(), nullptr);
  const auto field = [&](int n) { return tool.sheetField(n); };
  // Loading.
  EXPECT_EQ(shownText(field(kTitle)), "SERVER ONE");
  EXPECT_EQ(shownText(field(kListenIp)), "10.1.2.3");
  EXPECT_TRUE(checked(field(kDenyNew))) << "a stored 4 shows as the plain deny button";
  for (int n : {kRunNormally, kShutdownLast, kTerminateDeny, kTerminateShutdown}) EXPECT_FALSE(checked(field(n))) << n;
  EXPECT_EQ(shownText(field(kPasswordWarning)), "SET DEFAULT PASSWORD!") << "a blank default password";
  EXPECT_FALSE(checked(field(kOnePerIp))) << "several connections per IP allowed";
  EXPECT_EQ(shownText(field(kConnections)), "0") << "a byte that is no digit";
  EXPECT_EQ(shownText(field(kIdleAtMenu)), "7");
  EXPECT_TRUE(checked(field(kRegisteredIp)));
  EXPECT_FALSE(checked(field(kRegisteredUsers)));
  for (int page = 0; page < 5; ++page) {
    tool.showPage(page);
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PSRCONF-page-" + std::to_string(page + 1)));
  }
  // On the Server page's picture the hints button's caption ends above the button's bottom frame:
  // no text is drawn in the band just inside it (a caption that needs more lines is cut there).
  const HWND hints = tool.sheetButton(kHintsCaption);
  ASSERT_NE(hints, nullptr);
  RECT button{};
  GetWindowRect(hints, &button);
  const RECT band{button.left + 4, button.bottom - 6, button.right - 4, button.bottom - 3};
  const auto colours = pictureArea(std::string(QV_ARTEFACT_FOLDER) + "\\PSRCONF-page-1.png", band);
  ASSERT_FALSE(colours.empty());
  EXPECT_EQ(darkPixels(colours), 0) << "the hints button's last line is cut off";
  tool.showPage(4);
  EXPECT_FALSE(IsWindowEnabled(field(farmField(0, kPublicIp)))) << "the farm is off: its rows are protected";
  EXPECT_FALSE(IsWindowEnabled(field(farmField(0, kLanIp))));
  tool.showPage(0);
  // Saving.
  typeInto(field(kListenIp), "192.168.100.200:99");
  typeInto(field(kClientVersion), "00100");
  typeInto(field(kConnections), "");
  typeInto(field(kDefaultPassword), "s3cret");
  clickButton(field(kOnePerIp));
  clickButton(field(kTerminateShutdown));
  tool.pressSheet(IDOK);
  ASSERT_EQ(tool.exitCode(), 0);
  // The one box: the new listening IP is taken at the server's restart.
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(boxes.seen()[0].text.find("The listening IP was changed to 192.168.100.200."), 0u) << boxes.seen()[0].text;
  EXPECT_NE(boxes.seen()[0].text.find("Requires Server shutdown/restart to take effect."), std::string::npos);

  const ServerConfigRecord r = storedSettings(folder).r1;
  EXPECT_EQ(std::string(r.CFG_LISTEN_IP, 15), "192.168.100.200") << "cut to its 15 characters";
  EXPECT_EQ(std::string(r.CFG_MIN_CLIENT_VERSION, 5), "00233") << "never below 00233";
  EXPECT_EQ(r.CFG_RUN_MODE, '5');
  EXPECT_EQ(r.CFG_SEVERAL_PER_IP, '0') << "the box allows only one connection per IP";
  EXPECT_EQ(r.CFG_CONNECTIONS_PER_CLIENT, '0') << "a blank ORed with X'30'";
  EXPECT_EQ(r.CFG_MENU_IDLE_TIME, '7');
  EXPECT_EQ(r.CFG_RESERVED[0], '0');
  EXPECT_EQ(std::string(r.CFG_DEFAULT_PASSWORD, 10), std::string(10, '\xFF')) << "only the verifier's marker";
  EXPECT_EQ(r.CFG_FARM_MODE, '0');
}

TEST_F(Sheet, TheFarmIsCheckedBeforeASaveAndItsErrorsKeepTheSheetOpen) {
  Settings s = defaultSettings();
  s.r1.CFG_FARM_MODE = '1';
  s.r1.CFG_FARM_STRATEGY = ' ';
  s.r2.FARM_OLD_STRATEGY = 'B';  // where an older layout kept the strategy
  const FarmMember rows[] = {
      member("10.0.0.1", "1875", "00001"),
      member("10.0.0.2", "1024", "00002"),  // a port of 1024 or lower: reset
      member("10.0.0.3", "1025", "00003"),
      member("10.0.0.4", "2000", "0000A"),  // a letter in the number: reset
      member("10.0.0.5", "2000", "00000"),  // number zero: reset
      member("10.0.0.1", "1875", "00006"),  // the address and port of the first row
      member("10.0.0.7", "2001", "00007"),
      member("10.0.0.8", "2002", "00007"),  // the number of the row before
      member("10.0.0.9", "2003", "00009", '1'),
      member("10.0.0.9", "2003", "00010"),  // a duplicate of a disabled row
  };
  for (int k = 0; k < 10; ++k) s.r2.FARM_MEMBER[k] = rows[k];
  setText(s.r3.FARM_LAN[1].FARM_LAN_IP, "192.168.0.2");
  setText(s.r3.FARM_LAN[1].FARM_LAN_PORT, "3001");
  makeServerFiles(folder, s);

  RunningTool tool;
  ASSERT_TRUE(tool.ok());
  ASSERT_NE(tool.sheet(), nullptr);
  const auto field = [&](int n) { return tool.sheetField(n); };
  tool.showPage(4);
  EXPECT_TRUE(checked(field(kBalance))) << "the older layout's strategy";
  EXPECT_EQ(shownText(field(farmField(1, kLanIp))), "192.168.0.2") << "member 1's LAN entry at record 3 +38";
  EXPECT_EQ(shownText(field(farmField(0, kSeats))), "0000") << "balancing keeps no seats";
  EXPECT_FALSE(IsWindowEnabled(field(farmField(0, kSeats))));
  EXPECT_TRUE(IsWindowEnabled(field(farmField(0, kLanIp)))) << "balancing opens the LAN columns";
  {
    BoxWatcher boxes(tool.processId(), IDOK);
    tool.pressSheet(IDOK);
    ASSERT_TRUE(boxes.waitFor(1, kToolWait));
    EXPECT_EQ(boxes.seen()[0].text, "Server Farm has errors");
  }
  // The sheet stays open and shows the rows as the check left them.
  EXPECT_TRUE(waitUntil([&] { return checked(field(farmField(5, kDisabled))); }, kToolWait))
      << "the duplicate address is disabled";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PSRCONF-farm-errors"));
  EXPECT_TRUE(checked(field(farmField(7, kDisabled)))) << "the duplicate number is disabled";
  EXPECT_FALSE(checked(field(farmField(9, kDisabled)))) << "a duplicate of a disabled row is none";
  EXPECT_EQ(shownText(field(farmField(1, kPublicPort))), "0000") << "an unusable row is reset";
  EXPECT_EQ(storedSettings(folder).r2.FARM_OLD_STRATEGY, 'B') << "nothing was saved";
  // The errors stay disabled: a second OK saves.
  tool.pressSheet(IDOK);
  ASSERT_EQ(tool.exitCode(), 0);
  const Settings saved = storedSettings(folder);
  const auto disabled = [&](int k) { return saved.r2.FARM_MEMBER[k].FARM_DISABLED; };
  const std::string expected = "0101110110";
  for (int k = 0; k < 10; ++k) EXPECT_EQ(disabled(k), expected[k]) << "row " << k;
  EXPECT_EQ(std::string(saved.r2.FARM_MEMBER[2].FARM_PUBLIC_PORT, 4), "1025");
  EXPECT_EQ(std::string(saved.r2.FARM_MEMBER[1].FARM_PUBLIC_PORT, 4), "0000");
  EXPECT_EQ(std::string(saved.r2.FARM_MEMBER[1].FARM_PUBLIC_IP, 15), std::string(15, ' '));
  EXPECT_EQ(std::string(saved.r2.FARM_MEMBER[3].FARM_IDENTITY, 5), "00000");
  EXPECT_EQ(std::string(saved.r3.FARM_LAN[1].FARM_LAN_IP, 15), "192.168.0.2    ") << "the LAN entry stays";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&saved.r3) + 38, 15), "192.168.0.2    ");
  EXPECT_EQ(saved.r1.CFG_FARM_STRATEGY, 'B');
  EXPECT_EQ(saved.r2.FARM_OLD_STRATEGY, '\0') << "the older layout's place is cleared";
  EXPECT_EQ(std::string(saved.r2.FARM_MEMBER[0].FARM_RESERVE, 4), "0000");
}

// The default password as the server checks it at a login, through the file program.
PasswordCheck defaultPasswordCheck(CioFolder& folder, std::string_view password) {
  Settings s{};
  if (folder.cfg("01", 1, s) != "00") return PasswordCheck::kFailed;
  char offered[10];
  std::memset(offered, ' ', sizeof offered);
  std::memcpy(offered, password.data(), std::min(password.size(), sizeof offered));
  const PasswordCheck check = checkPassword(folder.block, PasswordKind::kDefault, "", offered);
  folder.cfg("04", 1, s);
  return check;
}

TEST_F(Sheet, ADefaultPasswordIsKeptAsItsVerifierAndApplyTakesTheLockAgain) {
  makeServerFiles(folder, defaultSettings());
  {
    RunningTool tool;
    ASSERT_TRUE(tool.ok());
    BoxWatcher boxes(tool.processId(), IDCANCEL, true);
    ASSERT_NE(tool.sheet(), nullptr);
    EXPECT_EQ(shownText(tool.sheetField(kPasswordWarning)), "SET DEFAULT PASSWORD!") << "a password never set";
    typeInto(tool.sheetField(kDefaultPassword), "s3cret");
    tool.pressSheet(0x3021);  // Apply
    Settings probe{};
    ASSERT_EQ(folder.cfg("03", 1, probe), "00");
    EXPECT_TRUE(waitUntil([&] { return std::string(storedSettings(folder).r1.CFG_DEFAULT_PASSWORD, 10) ==
                                       std::string(10, '\xFF'); },
                          kToolWait))
        << "Apply saved the marker of the password's verifier";
    // The marker is written before the save ends; the lock is taken again after it.
    ASSERT_TRUE(untilWaiting(tool.sheet(), kToolWait)) << "the save is done and the lock taken again";
    EXPECT_EQ(folder.cfg("09", 1, probe), "9L") << "and took the edit lock again";
    EXPECT_TRUE(waitUntil([&] { return shownText(tool.sheetField(kPasswordWarning)).empty(); }, kToolWait))
        << "the warning went with the password set: " << shownText(tool.sheetField(kPasswordWarning));
    folder.cfg("04", 1, probe);
    EXPECT_EQ(defaultPasswordCheck(folder, "s3cret"), PasswordCheck::kAccepted);
    EXPECT_EQ(defaultPasswordCheck(folder, "S3CRET"), PasswordCheck::kRefused);
    tool.pressSheet(IDOK);
    ASSERT_EQ(tool.exitCode(), 0);
  }
  // Shown again, the kept password is the masked marker; OK without typing keeps its verifier.
  RunningTool again;
  ASSERT_TRUE(again.ok());
  ASSERT_NE(again.sheet(), nullptr);
  EXPECT_EQ(shownText(again.sheetField(kPasswordWarning)), "") << "a password is set";
  EXPECT_EQ(shownText(again.sheetField(kDefaultPassword)).size(), 10u);
  focusOn(again.sheetField(kDefaultPassword));
  focusOn(again.sheetField(kTitle));
  again.pressSheet(IDOK);
  ASSERT_EQ(again.exitCode(), 0);
  EXPECT_EQ(defaultPasswordCheck(folder, "s3cret"), PasswordCheck::kAccepted);
  for (const std::string& file : {folder.database(), folder.database() + "-journal", folder.dir.file("SERVER.LCK")})
    EXPECT_EQ(ScratchDirectory::read(file).find("s3cret"), std::string::npos) << file;
}

}  // namespace
}  // namespace qv::test
