// Shortcut creation through the DLL, read back with the shell's own link object: target,
// arguments, folder, icon and show command; the closing of the record's fields, the desktop
// folder and its length, the name rules, and the COM results of the steps that fail.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "runtime/records/services/service_list.h"
#include "runtime/records/services/shortcut_record.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/runtime/winapi/services/shell_link_reader.h"
#include "tests/support/scratch_directory.h"

namespace {

using qv::services::ShortcutRecord;
using qv::test::ScratchDirectory;
using qv::test::ServiceCallAreas;

// Runs the shortcut service on a filled ShortcutRecord and checks both what it writes back and the
// link file it saves. A Request holds the values as plain strings; shortcutCall copies them into
// the record of a ServiceCallAreas, the case calls run(), and readShortcut loads the saved file
// for comparison. Most cases save into a ScratchDirectory. With an empty folder field the service
// goes to the desktop, which is either the user's own or the one MovedDesktop has put in its
// place, and there the case deletes its file itself.
constexpr const char* kTarget = "C:\\windows\\notepad.exe";
constexpr const char* kIconFile = "C:\\windows\\system32\\shell32.dll";

// A record as a COBOL caller fills it: every text field blank-padded.
template <std::size_t N>
void field(char (&f)[N], std::string_view text) {
  // Blanks go in first and the text over them, so "Orders" keeps blanks up to the end of its
  // field. Longer text is cut at N, and no X'00' is added: closing the field is left to the
  // service.
  std::memset(f, ' ', N);
  std::memcpy(f, text.data(), std::min(text.size(), N));
}

// The defaults make a complete request, and a case changes just the values it is about. The show
// command (3) and the icon index (3) both differ from 1, the value the service puts in when it
// replaces one, so an unwanted replacement would be noticed.
struct Request {
  std::int32_t show = SW_SHOWMAXIMIZED;
  std::string name = "Orders";
  std::string folder;  // empty: X'00' first, the desktop
  std::string workingDirectory = "C:\\windows\\temp";
  std::string target = kTarget;
  std::string arguments = "/p readme.txt";
  std::string iconFile = kIconFile;
  std::int32_t iconIndex = 3;
};

Request inFolder(const std::string& folder) {
  Request q;
  q.folder = folder;
  return q;
}

// Leaves the folder empty, so the shortcut goes to the desktop.
Request named(const std::string& name) {
  Request q;
  q.name = name;
  return q;
}

ServiceCallAreas shortcutCall(const Request& q) {
  ServiceCallAreas c(qv::services::kFunctionCreateShortcut);
  auto& r = c.as<ShortcutRecord>(0);
  r.SHOW_COMMAND = q.show;
  field(r.NAME, q.name);
  field(r.FOLDER, q.folder);
  // Has to follow the call that fills the field, which would blank this byte again. The rest of
  // the field stays blank, and the case with the overlong desktop path compares exactly that
  // pattern.
  if (q.folder.empty()) r.FOLDER[0] = '\0';
  field(r.WORKING_DIRECTORY, q.workingDirectory);
  field(r.TARGET, q.target);
  field(r.ARGUMENTS, q.arguments);
  field(r.ICON_FILE, q.iconFile);
  r.ICON_INDEX = q.iconIndex;
  return c;
}

// The shortcut as the shell reads it; the show command from the file's header.
struct ReadBack {
  bool loaded;
  std::string path, arguments, workingDirectory, iconFile;
  int iconIndex;
  std::int32_t show;
};
ReadBack readShortcut(const std::string& file) {
  const qv::test::ShellLinkContents c = qv::test::readShellLink(file);
  // The values are matched by position, so their order has to stay that of the members of
  // ReadBack.
  return {c.loaded, c.path, c.arguments, c.workingDirectory, c.iconFile, c.iconIndex, c.showInFile};
}

// The names in a folder, without "." and "..".
std::vector<std::string> listed(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA d;
  HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &d);
  // A folder that cannot be searched gives an empty list, just as an empty folder does.
  if (h == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already delivered the first entry, so it is handled before the next one is
  // asked for.
  do {
    const std::string name = d.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(h, &d));
  FindClose(h);
  return names;
}

void expectCompleted(const ServiceCallAreas& c) {
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  EXPECT_EQ(c.message(), "Operation completed ok");
}

TEST(ShortcutService, AShortcutReadsBackWithItsTargetArgumentsFolderIconAndShowCommand) {
  ScratchDirectory dir("qv-shortcut-made");
  Request q = inFolder(dir.path() + "\\");
  q.iconIndex = 0;
  ServiceCallAreas c = shortcutCall(q);
  c.run();
  expectCompleted(c);
  const auto& r = c.as<ShortcutRecord>(0);
  // One byte more than the path is compared: the byte that held the backslash must now be X'00'.
  EXPECT_EQ(std::string(r.FOLDER, dir.path().size() + 1), dir.path() + '\0') << "the trailing backslash goes";
  EXPECT_EQ(r.ICON_INDEX, 1) << "index 0 is stored back as 1";
  // The length is given because a string built from the literal alone would end before its X'00'.
  EXPECT_EQ(std::string(r.NAME, 7), std::string("Orders\0", 7));

  const ReadBack b = readShortcut(dir.file("Orders.lnk"));
  ASSERT_TRUE(b.loaded) << "one backslash between folder and name";
  EXPECT_EQ(b.path, kTarget);
  EXPECT_EQ(b.arguments, "/p readme.txt");
  EXPECT_EQ(b.workingDirectory, "C:\\windows\\temp");
  EXPECT_EQ(b.iconFile, kIconFile);
  EXPECT_EQ(b.iconIndex, 1) << "the second icon of the file";
  EXPECT_EQ(b.show, SW_SHOWMAXIMIZED);
}

TEST(ShortcutService, FieldsAreClosedAndOutOfRangeValuesReplaced) {
  ScratchDirectory dir("qv-shortcut-fields");
  // Both requests name the same folder and the same shortcut, so the second run saves over the
  // file of the first. The expected arguments, working directory and icon index differ between the
  // two, so a file left from the first run would not match.
  Request showNine = inFolder(dir.path()), showBelowZero = inFolder(dir.path());
  showNine.show = 9;
  showNine.arguments = "   ";
  showNine.iconIndex = -2;
  showBelowZero.show = -1;
  showBelowZero.workingDirectory = "   ";
  // Blank fields are not treated alike: three blanks as arguments read back as an empty string,
  // three blanks as working directory as a single blank. Show commands 9 and -1 both become
  // SW_SHOWNORMAL, which is 1.
  struct {
    Request request;
    std::int32_t storedShow;
    std::string arguments, workingDirectory;
    int iconIndex;
  } cases[] = {
      {showNine, SW_SHOWNORMAL, "", "C:\\windows\\temp", -2},
      {showBelowZero, SW_SHOWNORMAL, "/p readme.txt", " ", 3},
  };
  for (const auto& k : cases) {
    ServiceCallAreas c = shortcutCall(k.request);
    c.run();
    expectCompleted(c);
    const auto& r = c.as<ShortcutRecord>(0);
    EXPECT_EQ(r.SHOW_COMMAND, k.storedShow) << k.request.show;
    EXPECT_EQ(r.ICON_INDEX, k.iconIndex) << "other indexes pass as they are";
    const ReadBack b = readShortcut(dir.file("Orders.lnk"));
    EXPECT_EQ(b.show, k.storedShow);
    EXPECT_EQ(b.arguments, k.arguments) << "arguments of spaces set none";
    EXPECT_EQ(b.workingDirectory, k.workingDirectory) << "a working directory of spaces keeps one";
    EXPECT_EQ(b.iconIndex, k.iconIndex);
  }
}

// Asks the shell anew at each call, so a case can confirm that a moved desktop has taken effect.
// The zeroed buffer makes a failed lookup come back as an empty string.
std::string desktopDirectory() {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

TEST(ShortcutService, AnEmptyFolderIsTheDesktopAndABlankNameIsTheReminder) {
  const std::string desktop = desktopDirectory();
  ASSERT_FALSE(desktop.empty());
  Request q;
  q.name = "   ";
  ServiceCallAreas c = shortcutCall(q);
  c.run();
  expectCompleted(c);
  const auto& r = c.as<ShortcutRecord>(0);
  EXPECT_EQ(std::string(r.FOLDER, desktop.size() + 1), desktop + '\0')
      << "the desktop's path is written back";
  // The replacement name has 19 characters, and the 20th byte is the X'00' that closes it.
  EXPECT_EQ(std::string(r.NAME, 20), std::string("YOU FORGOT THE NAME\0", 20));
  const std::string file = desktop + "\\YOU FORGOT THE NAME.lnk";
  EXPECT_TRUE(readShortcut(file).loaded);
  // The file lies on the real desktop, where no scratch directory would remove it.
  DeleteFileA(file.c_str());
}

TEST(ShortcutService, ANameThatIsNoPlainFileNameIsRefusedBeforeAnythingIsMade) {
  ScratchDirectory dir("qv-shortcut-names");
  // The requests point one level below the scratch directory. A shortcut made from "..\evil" would
  // then land beside "inner", where the listing after the loop would show it.
  CreateDirectoryA(dir.file("inner").c_str(), nullptr);
  // Covers path separators, the colon of a drive or a stream, two dots in a row, and device names
  // in either case, also with an extension or a trailing dot.
  for (const char* name : {"..\\evil", "inner\\x", "a/b", "C:evil", "x:stream", "..", "a..b", "CON",
                           "con.txt", "Aux", "NUL.", "LPT1", "com9.lnk", "CONOUT$"}) {
    Request q = inFolder(dir.file("inner"));
    q.name = name;
    ServiceCallAreas c = shortcutCall(q);
    c.run();
    EXPECT_EQ(c.record.STATUS, 0) << name;
    EXPECT_EQ(c.record.ERROR_CODE, ERROR_INVALID_NAME) << name;
    EXPECT_EQ(c.message(), std::string("Shortcut name not allowed: ") + name);
  }
  EXPECT_EQ(listed(dir.path()), std::vector<std::string>{"inner"});
  EXPECT_TRUE(listed(dir.file("inner")).empty());

  // Names close to the refused ones that must still work: a single dot inside, a port number of
  // two digits, and a word that merely begins with CON.
  for (const char* name : {"Orders.v2", "COM10", "Console"}) {
    Request q = inFolder(dir.path());
    q.name = name;
    ServiceCallAreas c = shortcutCall(q);
    c.run();
    expectCompleted(c);
    EXPECT_TRUE(ScratchDirectory::exists(dir.file(std::string(name) + ".lnk"))) << name;
  }
}

TEST(ShortcutService, AFailedSaveIsAFailureWithTheSystemsText) {
  ServiceCallAreas c = shortcutCall(inFolder("C:\\qv-no-such-folder\\below"));
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  // 0x80070003 is Win32 error 3, path not found, in its HRESULT form. The cast is needed because
  // the record holds the code as a signed number, where it is negative.
  EXPECT_EQ(c.record.ERROR_CODE, static_cast<std::int32_t>(0x80070003)) << "the path is not found";
  EXPECT_EQ(c.message(), qv::test::systemText(0x80070003));
  EXPECT_NE(c.message(), "Operation completed ok");
}

TEST(ShortcutService, COMThatCannotBeEnteredIsAFailureAndMakesAndChangesNothing) {
  ScratchDirectory dir("qv-shortcut-com");
  ServiceCallAreas c = shortcutCall(inFolder(dir.path()));
  // The COM mode belongs to a thread, so a thread of its own enters the multithreaded apartment
  // and the service's request for another mode gets RPC_E_CHANGED_MODE. The join at once keeps the
  // captured areas alive for the thread and lets the checks run after it.
  std::thread([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    c.run();
    CoUninitialize();
  }).join();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, RPC_E_CHANGED_MODE);
  EXPECT_FALSE(qv::isBlank(c.rawMessage()));
  EXPECT_NE(c.message(), "Operation completed ok");
  EXPECT_TRUE(listed(dir.path()).empty());
  const auto& r = c.as<ShortcutRecord>(0);
  EXPECT_EQ(std::string(r.NAME, sizeof r.NAME), qv::test::padded("Orders", sizeof r.NAME))
      << "the name is closed only once COM has started";
}

// The user's desktop moved to a folder of the test's choosing for the length of a case.
class MovedDesktop {
 public:
  // Both values are saved before anything is changed. The new folder is written to the first key
  // alone, but the second is kept too, since the shell may update it by itself.
  explicit MovedDesktop(const std::string& folder) {
    for (auto& v : values_) v.save();
    CreateDirectoryA(folder.c_str(), nullptr);
    values_[0].set(folder);
    folder_ = folder;
  }
  // The registry goes back first, then the folder is removed. RemoveDirectoryA takes only an empty
  // folder, so a case has to delete its shortcut before this object ends.
  ~MovedDesktop() {
    for (auto& v : values_) v.restore();
    RemoveDirectoryA(folder_.c_str());
  }

 private:
  struct Value {
    const char* key;
    std::string data{};
    DWORD type = 0;
    bool present = false;
    void save() {
      char d[1024] = {};
      DWORD n = sizeof d;
      // RRF_NOEXPAND keeps references such as %USERPROFILE% as they are written, and the type is
      // saved with them, so restore puts back the same value and not its expanded form. The size
      // in n includes the terminator.
      present = RegGetValueA(HKEY_CURRENT_USER, key, "Desktop", RRF_RT_ANY | RRF_NOEXPAND, &type, d, &n) == 0;
      data.assign(d, present ? n : 0);
    }
    void set(const std::string& value) const {
      RegSetKeyValueA(HKEY_CURRENT_USER, key, "Desktop", REG_SZ, value.c_str(),
                      static_cast<DWORD>(value.size() + 1));
    }
    // A value that was not there before is deleted again rather than written back empty.
    void restore() const {
      if (present) {
        RegSetKeyValueA(HKEY_CURRENT_USER, key, "Desktop", type, data.data(),
                        static_cast<DWORD>(data.size()));
      } else {
        RegDeleteKeyValueA(HKEY_CURRENT_USER, key, "Desktop");
      }
    }
  };
  Value values_[2] = {{"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"},
                      {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"}};
  std::string folder_;
};

TEST(ShortcutService, ADesktopPathLongerThanTheFolderFieldIsRefusedNotCut) {
  const std::string longest = "C:\\" + std::string(246, 'd');  // 249 characters: the field and its X'00'
  {
    // The inner scope ends the first move, and so restores the user's values, before the second
    // move saves them. With the one-letter name the file's path has 249 + 6 = 255 characters,
    // still below MAX_PATH.
    MovedDesktop moved(longest);
    ASSERT_EQ(desktopDirectory(), longest);
    ServiceCallAreas c = shortcutCall(named("a"));
    c.run();
    expectCompleted(c);
    EXPECT_EQ(std::string(c.as<ShortcutRecord>(0).FOLDER, 250), longest + '\0');
    EXPECT_TRUE(DeleteFileA((longest + "\\a.lnk").c_str()));
  }
  // 250 characters would fill the field completely and leave no byte for the closing X'00'.
  const std::string tooLong = longest + "d";
  MovedDesktop moved(tooLong);
  ASSERT_EQ(desktopDirectory(), tooLong);
  ServiceCallAreas c = shortcutCall(named("a"));
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, ERROR_FILENAME_EXCED_RANGE);
  EXPECT_EQ(c.message(), "Desktop folder path is longer than 249 characters.");
  const auto& r = c.as<ShortcutRecord>(0);
  EXPECT_EQ(std::string(r.FOLDER, 250), std::string(1, '\0') + std::string(249, ' '))
      << "the field is not touched";
  EXPECT_EQ(std::string(r.WORKING_DIRECTORY, 15), "C:\\windows\\temp") << "nor what follows it";
  EXPECT_FALSE(ScratchDirectory::exists(tooLong + "\\a.lnk"));
}

}  // namespace
