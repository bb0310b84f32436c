// The INI file services through the calling stub and the DLL, on real files in a folder of the
// test's own: values read with their defaults, values written and read back whole, sections
// replaced, and the failures that leave the caller's fields as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/records/services/ini_file_record.h"
#include "tests/runtime/winapi/services/service_call_areas.h"

namespace {

using qv::services::IniFileRecord;
using qv::test::expectDone;
using qv::test::ServiceCallAreas;

// Codes 5, 6 and 7 read a value, write a value and replace a section. A case prepares the file,
// builds an IniCall, sets its value field and runs it, then checks the record and, for writes,
// reads the file through the Windows profile functions, so that a fault shared by the service's
// reading and writing cannot hide. This number is given to the call as the caller's error code and
// expected back after a failure.
constexpr std::int32_t kCallersCode = 4343;

// The process number in the folder's name keeps test programs running at the same time apart.
// Cases within one process share the name, so each deletes the file before and after itself.
class IniFileServices : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends its path with a backslash, so the folder name follows without one.
    folder_ = std::string(temp) + "qv-ini-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    file_ = folder_ + "\\orders.ini";
    // Removes what an interrupted run may have left; a case that writes no file then starts
    // without one.
    DeleteFileA(file_.c_str());
  }
  // The file goes first because RemoveDirectoryA removes only an empty folder.
  void TearDown() override {
    DeleteFileA(file_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  std::string contents() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // service opens it.
  void write(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }
  std::string readDirectly(const char* section, const char* key) const {
    char value[2048] = {};
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, file_.c_str());
    return value;
  }

  std::string folder_;
  std::string file_;
};

// One INI service call: section, key and value blank-padded, the file name in buffer B.
struct IniCall : ServiceCallAreas {
  // The whole record is blanked first, as that would wipe fields set earlier. The count starts at
  // -1, which no case expects back, so a 0 afterwards was set by the call. The file name is copied
  // unchecked and must fit buffer B; an empty one leaves B all blanks.
  IniCall(std::int16_t code, const std::string& file, const std::string& section, const std::string& key = "")
      : ServiceCallAreas(code, kCallersCode) {
    std::memset(&ini(), ' ', sizeof(IniFileRecord));
    qv::setText(ini().INI_FILE_SECTION, section);
    qv::setText(ini().INI_FILE_KEY, key);
    ini().INI_FILE_COUNT = -1;
    std::memset(buffers[1].data(), ' ', qv::services::kIniFileNameWidth);
    std::memcpy(buffers[1].data(), file.data(), file.size());
  }
  IniFileRecord& ini() { return as<IniFileRecord>(0); }
  // Call it before run. The bytes may include nulls and must not exceed the field's 1023. A fill
  // other than blank shows whether the service touched the rest of the field.
  IniCall& value(const std::string& bytes, char fill = ' ') {
    std::memset(ini().INI_FILE_VALUE, fill, sizeof ini().INI_FILE_VALUE);
    std::memcpy(ini().INI_FILE_VALUE, bytes.data(), bytes.size());
    return *this;
  }
  std::string valueField() { return std::string(ini().INI_FILE_VALUE, sizeof ini().INI_FILE_VALUE); }
};

// Gives the expected field at its full width of 1023, for comparison with valueField, which keeps
// nulls and trailing blanks.
std::string padded(const std::string& text, char fill = ' ') {
  std::string field = text;
  field.resize(1023, fill);
  return field;
}

TEST_F(IniFileServices, ReadAValueOrItsDefault) {
  write("[Order]\r\nCustomer=Smith & Sons\r\n");
  IniCall found(5, file_, "Order", "Customer");
  found.value("unused").run();
  expectDone(found);
  EXPECT_EQ(found.ini().INI_FILE_COUNT, 12);
  EXPECT_EQ(found.valueField(), padded("Smith & Sons"));

  IniCall byDefault(5, file_, "Order", "Missing");
  // The value field brings the default in and takes the result out. The count of 3 shows that the
  // 1020 blanks after ABC are not part of the default.
  byDefault.value("ABC").run();
  expectDone(byDefault);
  EXPECT_EQ(byDefault.ini().INI_FILE_COUNT, 3);
  EXPECT_EQ(byDefault.valueField(), padded("ABC"));

  // A blank default gives no characters, and the field stays as it was.
  IniCall blank(5, file_, "Order", "Missing");
  blank.value("").run();
  expectDone(blank);
  EXPECT_EQ(blank.ini().INI_FILE_COUNT, 0);
  EXPECT_EQ(blank.valueField(), padded(""));

  IniCall empty(5, file_, "Order", "Missing");
  // With a blank fill, an untouched field and a blanked one look alike. Here the null byte makes
  // the default empty and the # signs prove that nothing was written back.
  empty.value(std::string(1, '\0'), '#').run();
  expectDone(empty);
  EXPECT_EQ(empty.ini().INI_FILE_COUNT, 0);
  EXPECT_EQ(empty.valueField(), padded(std::string(1, '\0'), '#'));
}

TEST_F(IniFileServices, WriteValuesOf1023CharactersAndReadThemBackWhole) {
  // The text fills the field and leaves no room for an ending null. The different first and last
  // letters would show a character cut off or shifted at either end.
  std::string text(1023, 'v');
  text[0] = 'F';
  text[1022] = 'L';
  IniCall put(6, file_, "Long", "Text");
  put.value(text).run();
  expectDone(put);
  EXPECT_EQ(readDirectly("Long", "Text"), text);

  IniCall get(5, file_, "Long", "Text");
  // The default is blank, so the text that comes back can only be from the file.
  get.value("").run();
  expectDone(get);
  EXPECT_EQ(get.ini().INI_FILE_COUNT, 1023);
  EXPECT_EQ(get.valueField(), text);
}

TEST_F(IniFileServices, WriteAValueOfX00AsAnEmptyValueAndNeverDelete) {
  write("[Order]\r\nCustomer=Smith\r\nOther=1\r\n");
  IniCall c(6, file_, "Order", "Customer");
  c.value(std::string(1, '\0')).run();
  expectDone(c);
  EXPECT_EQ(readDirectly("Order", "Customer"), "");
  // Windows deletes a key when it is given a null pointer as value. The key's name still in the
  // file shows that an empty value was written instead.
  EXPECT_NE(contents().find("Customer="), std::string::npos);
  EXPECT_EQ(readDirectly("Order", "Other"), "1");
}

TEST_F(IniFileServices, ReplaceAWholeSection) {
  write("[Before]\r\nKeep=1\r\n[Order]\r\nX=9\r\nY=8\r\n[After]\r\nKeep=2\r\n");
  IniCall c(7, file_, "Order");
  // The length 7 is needed because entries are separated by a null: 3 bytes, the null, 3 bytes.
  // Without it the string would end after A=1.
  c.value(std::string("A=1\0B=2", 7)).run();
  expectDone(c);
  EXPECT_EQ(readDirectly("Order", "A"), "1");
  EXPECT_EQ(readDirectly("Order", "B"), "2");
  EXPECT_EQ(readDirectly("Order", "X"), "<none>");
  EXPECT_EQ(readDirectly("Before", "Keep"), "1");
  EXPECT_EQ(readDirectly("After", "Keep"), "2");

  // Entries that fill the whole field are still ended and written whole.
  const std::string full = "K=" + std::string(1021, 'k');
  IniCall whole(7, file_, "Order");
  whole.value(full).run();
  expectDone(whole);
  EXPECT_EQ(readDirectly("Order", "K"), std::string(1021, 'k'));
  EXPECT_EQ(readDirectly("Order", "A"), "<none>");

  // No entries remove the section.
  IniCall none(7, file_, "Order");
  none.value(std::string(1, '\0')).run();
  expectDone(none);
  EXPECT_EQ(readDirectly("Order", "K"), "<none>");
  EXPECT_EQ(readDirectly("After", "Keep"), "2");
}

TEST_F(IniFileServices, ReportWhatWindowsDoesWithoutASectionName) {
  write("[Order]\r\nX=9\r\n");
  // Windows itself is asked first, on the same file, and its answer decides which outcome the
  // service must report. Either way the existing section has to survive.
  const bool windows = WritePrivateProfileSectionA(nullptr, nullptr, file_.c_str()) != 0;
  IniCall c(7, file_, std::string(1, '\0'));
  c.value("A=1").run();
  EXPECT_EQ(c.record.STATUS, windows ? 1 : 0);
  if (!windows) expectOwnFailure(c, "WritePrivateProfileSection: Unknown error.", kCallersCode);
  EXPECT_EQ(readDirectly("Order", "X"), "9");
}

TEST_F(IniFileServices, RefuseAMissingFileName) {
  const struct {
    std::int16_t code;
    const char* message;
  } cases[] = {
      {5, "GetPrivateProfileString: INI-FILE-FILENAME is missing or invalid."},
      {6, "WritePrivateProfileString: INI-FILE-FILENAME is missing or invalid."},
      {7, "WritePrivateProfileSection: INI-FILE-FILENAME is missing or invalid."},
  };
  for (const auto& k : cases) {
    // One name is all blanks, the other starts with a null byte and has text behind it; both count
    // as missing.
    for (const std::string& name : {std::string(), std::string(1, '\0') + "orders.ini"}) {
      SCOPED_TRACE(k.code);
      IniCall c(k.code, name, "Order", "Customer");
      c.value("Smith").run();
      expectOwnFailure(c, k.message, kCallersCode);
      // The refusal changes the count from -1 to 0 but leaves the value field alone.
      EXPECT_EQ(c.ini().INI_FILE_COUNT, 0);
      EXPECT_EQ(c.valueField(), padded("Smith"));
    }
  }
}

TEST_F(IniFileServices, LeaveTheValueAloneWhenAWriteFails) {
  // The folder in the path does not exist, so Windows cannot create the file and both writes fail.
  const std::string missing = folder_ + "\\no-such-folder\\orders.ini";
  IniCall put(6, missing, "Order", "Customer");
  put.value("Smith").run();
  expectOwnFailure(put, "WritePrivateProfileString: Unknown error.", kCallersCode);
  EXPECT_EQ(put.valueField(), padded("Smith"));

  IniCall section(7, missing, "Order");
  section.value("A=1").run();
  expectOwnFailure(section, "WritePrivateProfileSection: Unknown error.", kCallersCode);
  EXPECT_EQ(section.valueField(), padded("A=1"));
  // The failed writes must not have created the folder either.
  EXPECT_EQ(GetFileAttributesA((folder_ + "\\no-such-folder").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
