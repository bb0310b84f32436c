// The dialogs of the list pages through their real windows, one start for all: the application
// dialog's proposals (0001, 0006, and 0000 after 9999, which OK refuses), "Always on default menu"
// forcing 999 at the next display, an existing one opening protected, Delete asking first; the user
// dialog keeping the slots it does not show, an ID typed in lower case, a password kept only as its
// verifier, a menu item from the pick list; an address bound to a user from the users' pick list.
#include <gtest/gtest.h>

#include <memory>

#include "config/panels/PBRAPPS.h"
#include "config/panels/PBRUSERS.h"
#include "config/panels/PSMADDUP.h"
#include "config/panels/PSNADDUP.h"
#include "config/panels/PSUADDUP.h"
#include "tests/config/config_tool.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/program_windows.h"
#include "tests/support/remote_controls.h"

namespace qv::test {
namespace {

// Works the tool's application, user and address dialogs through their windows and compares the
// records that the server files hold afterwards. The suite's start makes the files, sets the
// registry value and starts one tool, and the tests share all three. They build on each other in
// the order written: application 0200 is added by the first and deleted by the second, and the
// user JONES stored by the fourth is picked by the last. The tool runs in a process of its own, so
// the steps wait for a window, a text or a record before they go on.
constexpr char kApplicationTitle[] = "Registered Application Add/Update";
constexpr char kUserTitle[] = "Registered User Add/Update";
constexpr int kApplicationList = 23, kUserList = 24;

// The application dialog's fields by their numbers.
enum { kItem = 1, kTitle, kProgram, kFolder, kTail, kAlways, kLaunchLimit, kGreyed, kRegistered, kHide };

// Item numbers are kept as four digits with leading zeros: 6 becomes "0006".
std::string number4(int n) {
  char d[8];
  std::snprintf(d, sizeof d, "%04d", n);
  return d;
}

class Dialogs : public ::testing::Test {
 protected:
  // The tool starts last, once the records and the registry value it reads are in place. A failure
  // here touches every test, since none of them starts a tool of its own.
  static void SetUpTestSuite() {
    folder = std::make_unique<CioFolder>("qv_config_dialogs");
    makeServerFiles(*folder, defaultSettings());
    // A user with twenty items on his menu, of applications 0006 to 0025.
    for (int k = 6; k <= 25; ++k) put(application(number4(k), "APPLICATION " + number4(k)));
    UserRecord u = user("CHARLIE", "CHARLIESON", "secret");
    setText(u.USR_FIRST_NAME, "CHARLES");
    for (int k = 0; k < 30; ++k) {
      // Slots 21 to 30 are left as zero bytes, the state in which the user dialog's test expects
      // slot 21 again.
      std::memset(&u.USR_MENU_ITEM[k], 0, sizeof u.USR_MENU_ITEM[k]);
      if (k < 20) {
        // Slot 1 names item 0006 with "TAIL 1", slot 20 names item 0025 with "TAIL 20"; the
        // differing tails make a swapped or lost slot visible.
        setText(u.USR_MENU_ITEM[k].USR_ITEM, number4(k + 6));
        setText(u.USR_MENU_ITEM[k].USR_ITEM_TAIL, "TAIL " + std::to_string(k + 1));
        setText(u.USR_MENU_ITEM[k].USR_ITEM_RUN_LIMIT, "005");
      }
    }
    put(u);
    // Kept as the reference that the stored menu slots are compared with after the dialog's OK.
    charlie = u;
    put(user("BRAVO", "BRAVOSON"));
    setLocation(folder->dir.path() + "\\");
    tool = std::make_unique<RunningTool>();
  }
  static void TearDownTestSuite() {
    // The tool has to end before the registry value and the folder it works in are taken away;
    // exit code 0 is part of the check.
    tool->pressSheet(IDCANCEL);
    EXPECT_EQ(tool->exitCode(), 0);
    tool.reset();
    clearLocation();
    folder.reset();
  }

  // Takes the record by value, so whatever the file calls do to it stays in here and the caller's
  // record is unchanged.
  template <class Record>
  static void put(Record r) {
    ASSERT_EQ(folder->io("03", r), "00");
    ASSERT_EQ(folder->io("10", r), "00");
    folder->io("04", r);
  }
  template <class Record>
  static std::string read(Record& r) {
    folder->io("01", r);
    // Only the status of this call is handed back; those of the calls before and after it are
    // dropped.
    const std::string status = folder->io("06", r);
    folder->io("04", r);
    return status;
  }
  // The status a read gives once the tool's write after its dialog has come (or the last one).
  template <class Record>
  static std::string readOnce(Record& r, const std::string& expected) {
    std::string status;
    // Polls until the expected status comes, which also serves to wait for a deletion with "23".
    // After the time it returns the last status, so the caller's assertion shows what was found.
    waitUntil([&] { return (status = read(r)) == expected; }, kToolWait);
    return status;
  }

  // Opens the application dialog with the page's Add button.
  static HWND addApplication() {
    tool->showPage(1);
    clickButton(tool->sheetButton("Add..."));
    return tool->window(kApplicationTitle);
  }
  static HWND applicationField(HWND dialog, int field) { return dialogField(dialog, PSMADDUP_P2, field); }
  static void closeWith(HWND dialog, const char* button) {
    clickButton(descendantOfClass(dialog, "Button", button));
    const bool closed = waitUntil([&] { return !IsWindow(dialog); }, kToolWait);
    // The picture is taken while the dialog is still up, to show what kept it open.
    if (!closed) keepScreenshot(QV_ARTEFACT_FOLDER, std::string("not-closed-") + button);
    EXPECT_TRUE(closed) << button;
    // The dialog's window can be gone before the sheet handles input again, so the next step waits
    // for the sheet too.
    ASSERT_TRUE(untilWaiting(tool->sheet(), kToolWait));
  }

  static std::unique_ptr<CioFolder> folder;
  static std::unique_ptr<RunningTool> tool;
  static UserRecord charlie;
};

std::unique_ptr<CioFolder> Dialogs::folder;
std::unique_ptr<RunningTool> Dialogs::tool;
UserRecord Dialogs::charlie;

// Opens the Add dialog for four states of the list and reads the proposed number each time, then
// takes the last one through a refusal to a stored record. It leaves 0200 behind for the next
// test.
TEST_F(Dialogs, AddProposesTheItemAfterTheHighestAndRefusesZero) {
  ASSERT_NE(tool->sheet(), nullptr);
  // Items 0006 to 0025 are there: 0026; without any, 0001; after 9999, 0000.
  HWND dialog = addApplication();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shownText(applicationField(dialog, kItem)), "0026");
  EXPECT_FALSE(IsWindowEnabled(descendantOfClass(dialog, "Button", "Delete"))) << "nothing to delete yet";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PSMADDUP"));
  closeWith(dialog, "Cancel");
  // The items are deleted through the file program while the tool runs, so the next proposal shows
  // that the tool looks at the files afresh.
  for (int k = 6; k <= 25; ++k) {
    ApplicationArea a = application(number4(k));
    folder->io("03", a);
    ASSERT_EQ(folder->io("12", a), "00");
    folder->io("04", a);
  }
  dialog = addApplication();
  EXPECT_EQ(shownText(applicationField(dialog, kItem)), "0001");
  closeWith(dialog, "Cancel");
  for (int k = 1; k <= 5; ++k) put(application(number4(k), "APPLICATION " + number4(k)));
  dialog = addApplication();
  EXPECT_EQ(shownText(applicationField(dialog, kItem)), "0006");
  closeWith(dialog, "Cancel");
  // 9999 + 1 is 10000, of which the four-digit field shows 0000.
  put(application("9999", "THE HIGHEST"));
  dialog = addApplication();
  EXPECT_EQ(shownText(applicationField(dialog, kItem)), "0000") << "9999 and one";
  typeInto(applicationField(dialog, kTitle), "NEW APPLICATION");
  typeInto(applicationField(dialog, kProgram), "C:\\APPS\\NEW.EXE");
  // A limit other than 999, so that the forced value can be told from the typed one.
  typeInto(applicationField(dialog, kLaunchLimit), "005");
  clickButton(applicationField(dialog, kAlways));
  // The watcher has to be there before the click, because the box comes up in answer to it and the
  // dialog goes on only once the box is answered.
  BoxWatcher refused(tool->processId(), IDOK);
  clickButton(descendantOfClass(dialog, "Button", "OK"));
  ASSERT_TRUE(refused.waitFor(1, kToolWait));
  EXPECT_EQ(refused.seen()[0].text, "Missing or invalid Id, Description, or Program") << "the message bar's text";
  // Refused: the dialog stays, and its next display forces the default menu's settings.
  ASSERT_TRUE(waitUntil([&] { return shownText(applicationField(dialog, kLaunchLimit)) == "999"; }, kToolWait))
      << shownText(applicationField(dialog, kLaunchLimit));
  EXPECT_TRUE(IsWindow(dialog));
  EXPECT_FALSE(IsWindowEnabled(applicationField(dialog, kLaunchLimit)));
  EXPECT_EQ(checkState(applicationField(dialog, kHide)), BST_CHECKED);
  // Only the number is replaced; the title and program typed before the refusal must still be
  // there for this OK to succeed.
  typeInto(applicationField(dialog, kItem), "0200");
  closeWith(dialog, "OK");
  ApplicationArea added = application("0200");
  ASSERT_EQ(readOnce(added, "00"), "00");
  EXPECT_EQ(std::string(added.APP_RECORD.APP_NAME, 15), "NEW APPLICATION");
  EXPECT_EQ(added.APP_RECORD.APP_AVAILABILITY, 'D');
  // The record holds the forced 999, not the 005 that was typed.
  EXPECT_EQ(std::string(added.APP_RECORD.APP_LAUNCH_LIMIT, 3), "999");
  EXPECT_EQ(added.APP_RECORD.APP_WHEN_UNAVAILABLE, 'H');
  EXPECT_EQ(added.APP_RECORD.APP_TERMINATION[0], ' ');
  EXPECT_EQ(refused.seen().size(), 1u) << "the refusal was shown once";
  // The later cases' lists hold items close together again.
  ApplicationArea highest = application("9999");
  // Only 9999 goes; 0200 stays, as the next test opens it.
  folder->io("03", highest);
  EXPECT_EQ(folder->io("12", highest), "00");
  folder->io("04", highest);
}

// Needs item 0200 from the test before. Delete is pressed twice, answered first with Cancel and
// then with OK, and the record is looked up after each.
TEST_F(Dialogs, AnApplicationOnTheDefaultMenuOpensProtectedAndDeleteAsksFirst) {
  tool->showPage(1);
  const HWND list = tool->sheetField(kApplicationList);
  int row = -1;
  ASSERT_TRUE(waitUntil(
      [&] {
        // The row is searched by its number and the search repeated, since the list may still be
        // filling after the page is shown.
        for (int k = 0; k < itemCount(list); ++k)
          if (cellText(list, k, 0) == "0200") row = k;
        return row >= 0;
      },
      kToolWait));
  doubleClickRow(list, row);
  const HWND dialog = tool->window(kApplicationTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowEnabled(applicationField(dialog, kItem))) << "an existing item keeps its number";
  EXPECT_EQ(shownText(applicationField(dialog, kLaunchLimit)), "999");
  for (int f : {kLaunchLimit, kGreyed, kHide}) EXPECT_FALSE(IsWindowEnabled(applicationField(dialog, f))) << f;
  {
    // The block ends this watcher, which answers Cancel, before the one that answers OK begins;
    // with both alive, either could answer the second question.
    BoxWatcher boxes(tool->processId(), IDCANCEL);
    clickButton(descendantOfClass(dialog, "Button", "Delete"));
    ASSERT_TRUE(boxes.waitFor(1, kToolWait));
    EXPECT_EQ(boxes.seen()[0].text, "Are you sure?");
  }
  // The question box must be finished and the dialog taking input again before the second press.
  ASSERT_TRUE(untilWaiting(dialog, kToolWait));
  EXPECT_TRUE(IsWindow(dialog)) << "Cancel keeps the dialog";
  RawDatabase db(folder->database());
  // The row is counted by the bytes of its key through plain SQLite, without the file program.
  EXPECT_EQ(db.column("SELECT record_key FROM SMENUS WHERE record_key = X'30323030'").size(), 1u) << "and the item";
  {
    BoxWatcher boxes(tool->processId(), IDOK);
    clickButton(descendantOfClass(dialog, "Button", "Delete"));
    ASSERT_TRUE(boxes.waitFor(1, kToolWait));
  }
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, kToolWait));
  ApplicationArea gone = application("0200");
  // The dialog may close before the deletion can be seen in the file, so the read is repeated
  // until it gives 23.
  EXPECT_EQ(readOnce(gone, "23"), "23") << "deleted";
}

// Opens a user with twenty menu items, of which the dialog lists fifteen, and presses OK without a
// change. Slots 16 to 20 would be lost if the record were rebuilt from the visible rows alone.
TEST_F(Dialogs, TheUserDialogShowsFifteenItemsAndKeepsTheRest) {
  // Applications 0006 to 0025 again, so that all twenty items name one.
  for (int k = 6; k <= 25; ++k) put(application(number4(k), "APPLICATION " + number4(k)));
  tool->showPage(2);
  const HWND list = tool->sheetField(kUserList);
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 2; }, kToolWait));
  // Only BRAVO and CHARLIE are stored so far, so row 1, counted from 0, is CHARLIE.
  doubleClickRow(list, 1);
  const HWND dialog = tool->window(kUserTitle);
  ASSERT_NE(dialog, nullptr);
  const HWND menu = dialogField(dialog, PSUADDUP_P2, 9);
  EXPECT_TRUE(waitUntil([&] { return itemCount(menu) == 15; }, kToolWait)) << itemCount(menu);
  // Row 14 is the fifteenth item, and the items start at 0006: 6 + 14 = 20.
  EXPECT_EQ(cellText(menu, 14, 1).substr(0, 16), "APPLICATION 0020");
  EXPECT_FALSE(IsWindowEnabled(dialogField(dialog, PSUADDUP_P2, 1))) << "a stored user keeps the ID";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PSUADDUP"));
  closeWith(dialog, "OK");
  UserRecord stored = user("CHARLIE");
  ASSERT_EQ(readOnce(stored, "00"), "00");
  // Whole slots are compared byte by byte, so the tail and the run limit count as well as the item
  // number.
  for (int k = 0; k < 20; ++k)
    EXPECT_EQ(bytesOf(stored.USR_MENU_ITEM[k]), bytesOf(charlie.USR_MENU_ITEM[k])) << "slot " << k + 1;
  EXPECT_EQ(std::string(stored.USR_PASSWORD, 10), std::string(10, '\xFF')) << "the kept password's marker";
  EXPECT_EQ(stored.USR_MENU_ITEM[20].USR_ITEM[0], '\0');
}

// Fills in a new user, takes one menu item from the pick list and checks the stored record. The
// last test needs this user and the first name JACK.
TEST_F(Dialogs, ANewUserIsStoredInUpperCaseWithItsPasswordKeptAsAVerifier) {
  tool->showPage(2);
  clickButton(tool->sheetButton("Add ..."));
  const HWND dialog = tool->window(kUserTitle);
  ASSERT_NE(dialog, nullptr);
  // Looks the window up at each use, by the field's number in the user panel.
  const auto field = [&](int n) { return dialogField(dialog, PSUADDUP_P2, n); };
  typeInto(field(1), "jones");
  typeInto(field(2), "JONES");
  typeInto(field(3), "JACK");
  typeInto(field(4), "pw1");
  // A menu item from the applications' pick list.
  clickButton(descendantOfClass(dialog, "Button", "Add Menu Item"));
  const HWND pick = tool->window("Registered Applications");
  ASSERT_NE(pick, nullptr);
  const HWND apps = dialogField(pick, PBRAPPS_P2, 1);
  ASSERT_TRUE(waitUntil([&] { return itemCount(apps) > 0; }, kToolWait));
  // Read before the double click, because the pick list closes with it and the text is needed
  // later to check the stored item.
  const std::string chosen = cellText(apps, 1, 0);  // "APPLICATION nnnn"
  doubleClickRow(apps, 1);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(pick); }, kToolWait));
  // The item must have reached the dialog's menu list before OK, or the user could be stored
  // without it.
  EXPECT_TRUE(waitUntil([&] { return itemCount(field(9)) == 1; }, kToolWait));
  closeWith(dialog, "OK");
  UserRecord stored = user("JONES");
  ASSERT_EQ(readOnce(stored, "00"), "00") << "the ID typed in lower case is kept in upper case";
  EXPECT_EQ(std::string(stored.USR_PASSWORD, 10), std::string(10, '\xFF'));
  // The last four characters of the description are the item's number: "APPLICATION 0002" gives
  // 0002.
  EXPECT_EQ(std::string(stored.USR_MENU_ITEM[0].USR_ITEM, 4), chosen.substr(chosen.size() - 4)) << chosen;
  EXPECT_EQ(std::string(stored.USR_MENU_ITEM[0].USR_ITEM_RUN_LIMIT, 3), "999") << "an application without a limit";
  UserRecord u{};
  folder->io("01", u);
  // The password is offered as a ten-character field filled up with blanks, the same length as the
  // record's password field.
  char offered[10] = {'p', 'w', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  EXPECT_EQ(checkPassword(folder->block, PasswordKind::kUser, "JONES", offered), PasswordCheck::kAccepted);
  folder->io("04", u);
  // A password stored as typed would stand in the database file with its padding, so its text with
  // two blanks behind it must not occur anywhere.
  EXPECT_EQ(ScratchDirectory::read(folder->database()).find("pw1  "), std::string::npos);
}

// Depends on JONES from the test before. The user is never typed here, so the names in the stored
// record can only come from the pick list's choice.
TEST_F(Dialogs, AnAddressIsBoundToAUserFromThePickList) {
  tool->showPage(3);
  clickButton(tool->sheetButton("Add ..."));
  const HWND dialog = tool->window("Registered IP Address/Subnet Add/Update");
  ASSERT_NE(dialog, nullptr);
  typeInto(dialogField(dialog, PSNADDUP_P2, 1), "10.10.0.*");
  clickButton(descendantOfClass(dialog, "Button", "Browse users..."));
  const HWND pick = tool->window("Registered Users");
  ASSERT_NE(pick, nullptr);
  const HWND users = dialogField(pick, PBRUSERS_P2, 1);
  int row = -1;
  ASSERT_TRUE(waitUntil(
      [&] {
        for (int k = 0; k < itemCount(users); ++k)
          if (cellText(users, k, 0).rfind("JONES", 0) == 0) row = k;
        return row >= 0;
      },
      kToolWait));
  doubleClickRow(users, row);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(pick); }, kToolWait));
  // The dialog must show the chosen user before OK is pressed, or the address could be stored
  // without one.
  EXPECT_TRUE(waitUntil([&] { return shownText(dialogField(dialog, PSNADDUP_P2, 4)).rfind("JONES", 0) == 0; },
                        kToolWait));
  closeWith(dialog, "OK");
  SubnetRecord stored = address('N', "10.10.0.*");
  ASSERT_EQ(readOnce(stored, "00"), "00");
  EXPECT_EQ(std::string(stored.SUB_USER_ID, 5), "JONES");
  // The first name was not entered in this dialog; it comes along with the picked user.
  EXPECT_EQ(std::string(stored.SUB_FIRST_NAME, 4), "JACK");
}

}  // namespace
}  // namespace qv::test
