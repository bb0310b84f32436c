// "Add Multiple..." as an administrator uses it: the common settings of the users to come in the
// user dialog in bulk mode, the CSV file picked in the open dialog, each line's rules (quotes, a
// comma inside quotes, three fields, a 25-character ID, a leading space), the users that exist
// already replaced, skipped or ending the import by the question's Yes, No and Cancel or replaced
// at once by the page's check box, and the count shown at the end. Passwords are kept as verifiers.
#include <gtest/gtest.h>

#include "config/panels/PSUADDUP.h"
#include "tests/config/config_tool.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/program_windows.h"

namespace qv::test {
namespace {

constexpr int kFileNameBox = 0x47c;  // of the open dialog
constexpr int kOverwrite = 25;        // the page's check box

class Import : public ::testing::Test {
 protected:
  void SetUp() override {
    makeServerFiles(folder, defaultSettings());
    for (const char* id : {"DUPONE", "DUPTWO", "DUPTHREE"}) {
      UserRecord u = user(id, "OLD", "oldpw");
      setText(u.USR_LAST_LOGIN_DATE, "20250101");
      ASSERT_EQ(folder.io("03", u), "00");
      ASSERT_EQ(folder.io("10", u), "00");
      folder.io("04", u);
    }
    setLocation(folder.dir.path() + "\\");
  }
  void TearDown() override { clearLocation(); }

  // Runs one import of the file with the boxes answered in turn; the boxes seen.
  std::vector<SeenBox> import(RunningTool& tool, const std::string& csv, std::vector<int> answers) {
    tool.showPage(2);
    clickButton(tool.sheetButton("Add Multiple..."));
    const HWND bulk = tool.window("Registered User Add/Update");
    EXPECT_NE(bulk, nullptr);
    if (bulk == nullptr) return {};
    EXPECT_EQ(shownText(dialogField(bulk, PSUADDUP_P2, 1)), "BULK-ADD-USERS");
    EXPECT_EQ(shownText(dialogField(bulk, PSUADDUP_P2, 2)), "FROM CSV LIST");
    EXPECT_FALSE(IsWindowEnabled(dialogField(bulk, PSUADDUP_P2, 2))) << "the placeholders stay";
    clickButton(dialogField(bulk, PSUADDUP_P2, 10));  // every user to come gets the default menu
    {
      DialogDriver driver([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), csv); }, IDOK,
                          tool.processId(), false);
      clickButton(descendantOfClass(bulk, "Button", "OK"));
      EXPECT_TRUE(waitUntil([&] { return driver.handled() && !IsWindow(driver.dialog()); }, kToolWait))
          << "the open dialog";
    }
    BoxWatcher boxes(tool.processId(), std::move(answers));
    EXPECT_TRUE(waitUntil([&] { return !boxes.seen().empty() && boxes.seen().back().title == "Add Multiple"; },
                          kToolWait))
        << "the count at the end";
    EXPECT_TRUE(untilWaiting(tool.sheet(), kToolWait));
    return boxes.seen();
  }

  UserRecord stored(std::string_view id) {
    UserRecord u = user(id);
    folder.io("01", u);
    const std::string status = folder.io("06", u);
    folder.io("04", u);
    EXPECT_EQ(status, "00") << id;
    return u;
  }

  CioFolder folder{"qv_config_import"};
};

TEST_F(Import, EachLineBecomesAUserAndTheDuplicatesGoAsTheAdministratorSays) {
  folder.dir.write("USERS.CSV",
                   "lower,Smith,John,pw1\r\n"
                   "\"QUOTED\",\"Jones\",\"Mary\",\"pw2\"\r\n"
                   "COMMA,\"Doe, Jr\",John,pw3\r\n"
                   "THREE,Only,Fields\r\n"
                   "ABCDEFGHIJKLMNOPQRSTUVWXY,Long,Id,pw4\r\n"
                   " LEADING,Space,Id,pw5\n"
                   "DUPONE,New,One,pw6\r\n"
                   "DUPTWO,New,Two,pw7\r\n"
                   "DUPTHREE,New,Three,pw8\r\n"
                   "AFTER,Not,Read,pw9\r\n");
  RunningTool tool;
  ASSERT_TRUE(tool.ok());
  ASSERT_NE(tool.sheet(), nullptr);
  const std::vector<SeenBox> seen = import(tool, folder.dir.file("USERS.CSV"), {IDYES, IDNO, IDCANCEL, IDOK});
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].title, "Over Write Record?");
  EXPECT_EQ(seen[0].text,
            "The following key already exists in file\rDUPONE New, One\rSelect \"YES\" to over-write existing "
            "record\rSelect \"NO\" to Skip this record");
  EXPECT_EQ(seen[3].text.rfind("The import of the CSV file has ended:\r5 added, 1 replaced, 2 skipped, 0 failed.", 0), 0u)
      << seen[3].text;

  const UserRecord lower = stored("LOWER");
  EXPECT_EQ(std::string(lower.USR_LAST_NAME, 5), "Smith") << "the ID in upper case";
  EXPECT_EQ(lower.USR_DEFAULT_MENU, '1') << "from the bulk dialog";
  const UserRecord quoted = stored("QUOTED");
  EXPECT_EQ(std::string(quoted.USR_LAST_NAME, 6), "Jones ");
  const UserRecord comma = stored("COMMA");
  EXPECT_EQ(std::string(comma.USR_LAST_NAME, 4), "Doe ") << "a comma always ends a field";
  EXPECT_EQ(std::string(comma.USR_FIRST_NAME, 4), " Jr\"");
  stored("ABCDEFGHIJKLMNOPQRST");
  stored(" LEADING");
  EXPECT_EQ(std::string(stored("DUPONE").USR_LAST_NAME, 4), "New ") << "Yes replaced it";
  EXPECT_EQ(std::string(stored("DUPONE").USR_LAST_LOGIN_DATE, 8), std::string(8, ' ')) << "its history too";
  EXPECT_EQ(std::string(stored("DUPTWO").USR_LAST_NAME, 4), "OLD ") << "No skipped it";
  EXPECT_EQ(std::string(stored("DUPTHREE").USR_LAST_NAME, 4), "OLD ") << "Cancel ended the import";
  UserRecord after = user("AFTER");
  folder.io("01", after);
  EXPECT_EQ(folder.io("06", after), "23") << "the rest of the file is not read";
  folder.io("04", after);
  EXPECT_EQ(std::string(lower.USR_PASSWORD, 10), std::string(10, '\xFF'));
  UserRecord u{};
  folder.io("01", u);
  const char pw1[10] = {'p', 'w', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  EXPECT_EQ(checkPassword(folder.block, PasswordKind::kUser, "LOWER", pw1), PasswordCheck::kAccepted);
  folder.io("04", u);

  // With the page's check box set, an existing user is replaced without a question.
  folder.dir.write("AGAIN.CSV", "DUPTWO,Over,Written,pw10\r\n");
  clickButton(tool.sheetField(kOverwrite));
  const std::vector<SeenBox> again = import(tool, folder.dir.file("AGAIN.CSV"), {IDOK});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].text.rfind("The import of the CSV file has ended:\r0 added, 1 replaced, 0 skipped, 0 failed.", 0),
            0u)
      << again[0].text;
  EXPECT_EQ(std::string(stored("DUPTWO").USR_LAST_NAME, 4), "Over");
  tool.pressSheet(IDCANCEL);
  EXPECT_EQ(tool.exitCode(), 0);
  EXPECT_EQ(ScratchDirectory::read(folder.database()).find("pw10"), std::string::npos) << "no password's bytes";
}

}  // namespace
}  // namespace qv::test
