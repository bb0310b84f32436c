// The file, directory and drive services through QV32.dll, on real files and folders of the test
// prefix: copies with and without overwrite, nested folder creation, file times, Wine's drives and
// devices, the universal name of a local path, and the directory listing through all its states.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "runtime/records/services/file_records.h"
#include "runtime/records/services/service_list.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace qv::services;
using qv::test::nulBytes;
using qv::test::ScratchDirectory;
using qv::test::ServiceCallAreas;

// The two constants tell apart two endings that both carry no text. Copy, file time and an early
// listing close leave 255 bytes of X'00' on success, while folder creation leaves 255 blanks, on
// failure as well as on success.
const std::string kNoMessage = nulBytes(255);
const std::string kBlankMessage(255, ' ');

// A drive letter that Wine does not map, for paths that cannot exist.
std::string missingDrive() {
  // Bit 0 of the mask stands for A, so a letter is tested by its distance from A: Q is 16 places
  // on and its bit is 0x10000. A clear bit means the letter is unmapped, and the first such letter
  // from Q to Y is used. Z is kept out of the search because the drives test below expects Wine to
  // map it.
  const DWORD drives = GetLogicalDrives();
  for (char letter = 'Q'; letter <= 'Y'; ++letter) {
    if (!(drives & (1u << (letter - 'A')))) return std::string(1, letter) + ":";
  }
  return "B:";
}

// --- Copy -------------------------------------------------------------------------------------

ServiceCallAreas copyCall(std::int16_t code, const std::string& from, const std::string& to, std::int32_t option) {
  // Area 0 holds the source path, area 1 the target path and area 2 the option as a 32-bit number.
  // The caller still has to call run() on the returned areas.
  ServiceCallAreas c(code);
  c.setField(0, kPathWidth, from);
  c.setField(1, kPathWidth, to);
  c.as<std::int32_t>(2) = option;
  return c;
}

// One row gives a service code, an option and the outcome expected when the target is already
// there. A false outcome means that the old text survives and the call reports ERROR_FILE_EXISTS.
struct CopyCase {
  std::int16_t code;
  std::int32_t option;
  bool overwrites;  // the target exists beforehand
};

TEST(CopyServices, OverwriteOrFailByTheOption) {
  // The two codes read the same option differently. For kFunctionCopyFile only 1 and -1 protect an
  // existing target here, and 0, 2, 5 and INT32_MIN overwrite it. For kFunctionTransferFile both 1
  // and 2 protect it and 0 overwrites. Option 2 therefore has opposite results under the two
  // codes, so their handling cannot be merged.
  const CopyCase cases[] = {
      {kFunctionCopyFile, 0, true},      {kFunctionCopyFile, 1, false}, {kFunctionCopyFile, -1, false},
      {kFunctionCopyFile, 5, true},      {kFunctionCopyFile, 2, true},  {kFunctionTransferFile, 0, true},
      {kFunctionTransferFile, 1, false}, {kFunctionTransferFile, 2, false},
      {kFunctionCopyFile, INT32_MIN, true},  // no magnitude of 1, whatever its sign
  };
  ScratchDirectory dir("qv-copy");
  dir.write("from.txt", "new text");
  for (const CopyCase& k : cases) {
    SCOPED_TRACE("code " + std::to_string(k.code) + " option " + std::to_string(k.option));
    // The target is written afresh in each round. Otherwise the "new text" left by an overwriting
    // case would still be there when a protecting case expects to find "old".
    dir.write("to.txt", "old");
    ServiceCallAreas c = copyCall(k.code, dir.file("from.txt"), dir.file("to.txt"), k.option);
    c.run();
    EXPECT_EQ(ScratchDirectory::read(dir.file("to.txt")), k.overwrites ? "new text" : "old");
    if (k.overwrites) {
      EXPECT_EQ(c.record.STATUS, 1);
      EXPECT_EQ(c.record.ERROR_CODE, 0);
      EXPECT_EQ(c.rawMessage(), kNoMessage);
    } else {
      EXPECT_EQ(c.record.STATUS, 0);
      EXPECT_EQ(c.record.ERROR_CODE, ERROR_FILE_EXISTS);
      EXPECT_EQ(c.message(), qv::test::systemText(ERROR_FILE_EXISTS));
    }
    // The paths are closed in a copy: the caller's fields keep their blanks.
    EXPECT_EQ(c.bytes(0, kPathWidth), qv::test::padded(dir.file("from.txt"), kPathWidth));
  }
}

TEST(CopyServices, ANewTargetIsMadeWhateverTheOptionAndAMissingSourceFails) {
  ScratchDirectory dir("qv-copy-new");
  dir.write("from.txt", "abc");
  // Option 1 protects an existing target in the table above. With no target there is nothing to
  // protect, so the same option lets the copy through.
  ServiceCallAreas made = copyCall(kFunctionCopyFile, dir.file("from.txt"), dir.file("made.txt"), 1);
  made.run();
  EXPECT_EQ(made.record.STATUS, 1);
  EXPECT_EQ(ScratchDirectory::read(dir.file("made.txt")), "abc");

  ServiceCallAreas missing = copyCall(kFunctionTransferFile, dir.file("none.txt"), dir.file("x.txt"), 0);
  missing.run();
  EXPECT_EQ(missing.record.STATUS, 0);
  EXPECT_EQ(missing.record.ERROR_CODE, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(missing.message(), qv::test::systemText(ERROR_FILE_NOT_FOUND));
  // A failed copy must not leave an empty target behind, so the missing source is checked on the
  // disk as well as in the record.
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("x.txt")));
}

// --- Folder creation --------------------------------------------------------------------------

ServiceCallAreas folderCall(const std::string& path) {
  ServiceCallAreas c(kFunctionCreateDirectory);
  c.setField(0, kDirectoryPathWidth, path);
  return c;
}

TEST(CreateDirectoryService, MakesEveryMissingParentAndEndsWithStatus100) {
  ScratchDirectory dir("qv-folders");
  // The path ends in a backslash and none of its three levels exists yet. One call has to make A,
  // then A\B, then A\B\C, and the closing backslash must not turn into a failure.
  ServiceCallAreas c = folderCall(dir.file("A\\B\\C\\"));
  c.run();
  EXPECT_EQ(c.record.STATUS, 100);
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  EXPECT_EQ(c.rawMessage(), kBlankMessage) << "the common end does not complete this service";
  for (const char* made : {"A", "A\\B", "A\\B\\C"}) {
    EXPECT_TRUE(GetFileAttributesA(dir.file(made).c_str()) & FILE_ATTRIBUTE_DIRECTORY) << made;
  }
  EXPECT_EQ(c.bytes(0, kDirectoryPathWidth), qv::test::padded(dir.file("A\\B\\C\\"), kDirectoryPathWidth))
      << "nothing is written back";

  ServiceCallAreas again = folderCall(dir.file("A\\B"));
  again.run();
  // An existing folder still counts as success with status 100, yet ERROR_CODE holds
  // ERROR_ALREADY_EXISTS. A caller must therefore judge this service by STATUS, since a nonzero
  // ERROR_CODE alone does not mean failure.
  EXPECT_EQ(again.record.STATUS, 100);
  EXPECT_EQ(again.record.ERROR_CODE, ERROR_ALREADY_EXISTS);
}

TEST(CreateDirectoryService, APathOnAMissingDriveFailsWithTheLastAttemptsError) {
  ServiceCallAreas c = folderCall(missingDrive() + "\\QV\\X\\Y");
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  // Only a nonzero code is required here, so the test does not depend on which error Windows gives
  // for a path on an unmapped drive.
  EXPECT_NE(c.record.ERROR_CODE, 0);
  EXPECT_EQ(c.rawMessage(), kBlankMessage);
}

TEST(CreateDirectoryService, AFileInTheWayFailsOnTheWayDown) {
  ScratchDirectory dir("qv-folder-file");
  // F is a plain file, so no folder can be made below it. The failure comes at F\G, before H, the
  // last level, could succeed.
  dir.write("F", "a file, not a folder");
  ServiceCallAreas c = folderCall(dir.file("F\\G\\H"));
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_NE(c.record.ERROR_CODE, 0);
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("F\\G")));
}

// --- File times -------------------------------------------------------------------------------

FILETIME fileTimeOf(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second, WORD ms) {
  // SYSTEMTIME puts the day of the week between month and day, which is why a 0 stands there.
  // SystemTimeToFileTime ignores that member, so callers need not work out the weekday.
  SYSTEMTIME st{year, month, 0, day, hour, minute, second, ms};
  FILETIME ft{};
  SystemTimeToFileTime(&st, &ft);
  return ft;
}

std::uint64_t asNumber(const FILETIME& ft) {
  // The high half is widened before the shift, because shifting a 32-bit value by 32 places is
  // undefined in C++. The result is the 64-bit count in which the service stores FILE_TIME.
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

void expectSplit(const SystemTimeItem& item, const SYSTEMTIME& st) {
  EXPECT_EQ(item.YEAR, st.wYear);
  EXPECT_EQ(item.MONTH, st.wMonth);
  EXPECT_EQ(item.DAY_OF_WEEK, st.wDayOfWeek);
  EXPECT_EQ(item.DAY, st.wDay);
  EXPECT_EQ(item.HOUR, st.wHour);
  EXPECT_EQ(item.MINUTE, st.wMinute);
  EXPECT_EQ(item.SECOND, st.wSecond);
  EXPECT_EQ(item.MILLISECONDS, st.wMilliseconds);
}

void setTimes(const std::string& path, const FILETIME& access, const FILETIME& write) {
  // FILE_WRITE_ATTRIBUTES is the access right SetFileTime needs, and OPEN_EXISTING keeps a
  // mistyped path from creating a new file.
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // The null pointer leaves the creation time as it is. A failed ASSERT ends only this helper and
  // not the calling test, which then goes on with the times the file already had.
  ASSERT_TRUE(SetFileTime(h, nullptr, &access, &write));
  CloseHandle(h);
}

TEST(FileTimeService, GivesTheTimesTheTestSetInBothForms) {
  ScratchDirectory dir("qv-times");
  dir.write("dated.txt", "x");
  // The two times differ in every part, so an exchange of the access and write areas cannot pass
  // unnoticed. Area 1 receives the creation time, area 2 the last access and area 3 the last
  // write.
  const FILETIME access = fileTimeOf(2003, 4, 5, 6, 7, 8, 9);
  const FILETIME write = fileTimeOf(1999, 12, 31, 23, 59, 58, 0);
  setTimes(dir.file("dated.txt"), access, write);
  ServiceCallAreas c(kFunctionGetFileTime);
  c.setField(0, kPathWidth, dir.file("dated.txt"));
  c.run();
  ASSERT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.rawMessage(), kNoMessage);
  EXPECT_EQ(c.as<FileTimeItem>(2).FILE_TIME, asNumber(access));
  EXPECT_EQ(c.as<FileTimeItem>(3).FILE_TIME, asNumber(write));
  // The third value is the weekday, counted from Sunday as 0. It was 0 on the way in, so the 6 for
  // Saturday 5 April 2003 and the 5 for Friday 31 December 1999 must come from the conversion.
  expectSplit(c.as<FileTimeItem>(2).SYSTEM_TIME, {2003, 4, 6, 5, 6, 7, 8, 9});
  expectSplit(c.as<FileTimeItem>(3).SYSTEM_TIME, {1999, 12, 5, 31, 23, 59, 58, 0});
  // The creation time is whatever the file system keeps; its split form matches it.
  const FileTimeItem& created = c.as<FileTimeItem>(1);
  // FILETIME begins with its low half. The first cast keeps the lower 32 bits of the number, and
  // the shift brings the upper 32 bits down for the second member.
  FILETIME ft{static_cast<DWORD>(created.FILE_TIME), static_cast<DWORD>(created.FILE_TIME >> 32)};
  SYSTEMTIME st{};
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));
  expectSplit(created.SYSTEM_TIME, st);
  EXPECT_EQ(c.bytes(1, 1, sizeof(FileTimeItem)), "#") << "only the 24-byte item is written";
}

TEST(FileTimeService, AFileThatCannotBeOpenedClearsTheTimesAndReportsTheOpen) {
  ScratchDirectory dir("qv-times-none");
  ServiceCallAreas c(kFunctionGetFileTime);
  c.setField(0, kPathWidth, dir.file("none.txt"));
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(c.message(), qv::test::systemText(ERROR_FILE_NOT_FOUND));
  // All three items are cleared to their full 24 bytes, so no times from an earlier call remain.
  // The "#" behind each item shows that clearing stops at its end.
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(c.bytes(b, 25), nulBytes(24) + "#") << b;
}

// --- Drives and devices -----------------------------------------------------------------------

// The roots in a list of texts each ended by X'00', the list ended by a second X'00'.
std::set<std::string> rootsIn(const std::string& list) {
  std::set<std::string> roots;
  for (std::size_t at = 0; at < list.size() && list[at] != '\0';) {
    const std::size_t end = list.find('\0', at);
    roots.insert(list.substr(at, end - at));
    at = end + 1;
  }
  return roots;
}

TEST(LogicalDrivesService, ListsWinesDrivesAndTheirCountInTheStatus) {
  ServiceCallAreas c(kFunctionGetLogicalDrives);
  // Area 0 carries the size of the list area in bytes, area 1 receives the list and area 2 the
  // length, which STATUS repeats.
  c.as<std::int32_t>(0) = 200;
  c.run();
  const std::int32_t stored = c.as<std::int32_t>(2);
  ASSERT_GT(stored, 0);
  EXPECT_EQ(c.record.STATUS, stored);
  const std::string list = c.bytes(1, 200);
  EXPECT_EQ(list.substr(stored, 200 - stored), nulBytes(200 - stored)) << "the area was cleared first";
  const std::set<std::string> roots = rootsIn(list);
  EXPECT_TRUE(roots.count("C:\\"));
  EXPECT_TRUE(roots.count("Z:\\"));
  // Each root takes four bytes: letter, colon, backslash and its X'00'. Two drives give 8, so the
  // stored length leaves out the second X'00' that ends the whole list.
  EXPECT_EQ(static_cast<std::size_t>(stored), roots.size() * 4);
  EXPECT_EQ(c.bytes(1, 1, 200), "#");
}

TEST(LogicalDrivesService, AnAreaTooSmallGivesTheSizeNeededAndStaysClear) {
  ServiceCallAreas c(kFunctionGetLogicalDrives);
  c.as<std::int32_t>(0) = 5;
  c.run();
  // A status above zero does not prove that a list was delivered. Two roots need 8 bytes and the
  // closing X'00', more than the 5 offered, so the caller has to compare the returned length with
  // the size it passed.
  EXPECT_GT(c.as<std::int32_t>(2), 5);
  EXPECT_EQ(c.record.STATUS, c.as<std::int32_t>(2));
  EXPECT_EQ(c.bytes(1, 6), nulBytes(5) + "#");
}

TEST(DriveServices, ASizeOutsideTheBufferIsRefused) {
  // The values lie just below the lowest size, just above the highest and at the top of the 32-bit
  // range. Both drive services must refuse them with the same text.
  for (std::int32_t size : {-1, 32005, 0x7FFFFFFF}) {
    ServiceCallAreas drives(kFunctionGetLogicalDrives);
    drives.as<std::int32_t>(0) = size;
    drives.run();
    EXPECT_EQ(drives.record.STATUS, 0) << size;
    EXPECT_EQ(drives.record.ERROR_CODE, ERROR_INVALID_PARAMETER);
    EXPECT_EQ(drives.message(), "List area size must be 0 to 32004 bytes");
    // The "#" bytes are still there, so the size is checked before the list area is cleared.
    // Clearing first with such a size would run outside the buffer.
    EXPECT_EQ(drives.bytes(1, 4), "####");

    ServiceCallAreas device(kFunctionQueryDosDevice);
    device.setField(0, kDeviceNameWidth, "C:");
    device.as<std::int32_t>(1) = size;
    device.run();
    EXPECT_EQ(device.record.STATUS, 0) << size;
    EXPECT_EQ(device.message(), "List area size must be 0 to 32004 bytes");
    EXPECT_EQ(device.bytes(2, 4), "####");
  }
}

TEST(DosDeviceService, ADriveWithItsBackslashIsAskedForWithout) {
  ServiceCallAreas c(kFunctionQueryDosDevice);
  c.setField(0, kDeviceNameWidth, "C:\\");
  c.as<std::int32_t>(1) = 1000;
  c.run();
  // The name field is 10 bytes wide. The two characters of C: stay, and the backslash and the
  // blanks behind it become 8 bytes of X'00'. Callers see this change in their own field.
  EXPECT_EQ(c.bytes(0, kDeviceNameWidth + 1), "C:" + nulBytes(8) + "#") << "the name is cut in place";
  char expected[1000] = {};
  // Windows is asked directly, so the test does not fix the device name behind C:. The expected
  // buffer starts as zeros, which lets the comparison of all 1000 bytes also prove that the rest
  // of the caller's area was cleared.
  const DWORD stored = QueryDosDeviceA("C:", expected, sizeof expected);
  ASSERT_GT(stored, 0u);
  EXPECT_EQ(c.as<std::int32_t>(3), static_cast<std::int32_t>(stored));
  EXPECT_EQ(c.record.STATUS, static_cast<std::int32_t>(stored));
  EXPECT_EQ(c.bytes(2, 1000), std::string(expected, 1000));
}

TEST(DosDeviceService, AnUnknownDeviceGivesStatusZero) {
  ServiceCallAreas c(kFunctionQueryDosDevice);
  c.setField(0, kDeviceNameWidth, missingDrive());
  c.as<std::int32_t>(1) = 100;
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.as<std::int32_t>(3), 0);
  // The area is cleared even though the query fails, but only for the 100 bytes the caller
  // declared.
  EXPECT_EQ(c.bytes(2, 101), nulBytes(100) + "#");
}

// The path is closed in place as Windows reads it: only its trailing spaces and X'00' go, so a
// control character at its end stays in both.
TEST(UniversalNameService, ALocalPathHasNoNetworkFormAndGivesTheErrorInE) {
  for (const std::string path : {"C:\\windows", "C:\\windows\t"}) {
    SCOPED_TRACE(path);
    ServiceCallAreas c(kFunctionGetUniversalName);
    c.setField(0, UniversalNameItems::kLocalPathWidth, path);
    c.run();
    EXPECT_EQ(c.record.STATUS, 0);
    // The error comes back in area 4, the fifth one, and a caller finds the reason there. Areas 1
    // to 3 are cleared to their full widths of 400, 250 and 120 bytes.
    EXPECT_NE(c.as<std::int32_t>(4), 0);
    // The field is 120 bytes wide. C:\windows has 10 characters and is followed by 110 bytes of
    // X'00'; with the tab it has 11 and is followed by 109.
    EXPECT_EQ(c.bytes(0, 121), path + nulBytes(120 - path.size()) + "#") << "closed in place";
    EXPECT_EQ(c.bytes(1, 401), nulBytes(400) + "#");
    EXPECT_EQ(c.bytes(2, 251), nulBytes(250) + "#");
    EXPECT_EQ(c.bytes(3, 121), nulBytes(120) + "#");
  }
}

// --- Directory listing ------------------------------------------------------------------------

constexpr std::int64_t kBigSize = 5LL * 1024 * 1024 * 1024 + 7;  // above 4 GiB

// A file of the size without its data: Wine's files on the host are sparse.
void writeSparse(const std::string& path, std::int64_t size) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  LARGE_INTEGER at;
  at.QuadPart = size;
  // SetEndOfFile cuts or extends the file at the current position, so the pointer has to be moved
  // to the wanted size first.
  ASSERT_TRUE(SetFilePointerEx(h, at, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(h));
  CloseHandle(h);
}

// The test framework builds a new fixture object for each test, so every listing starts from a
// fresh folder with the same four entries: two small files, one file above 4 GiB and one folder.
class ListingFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir_.write("a.txt", "abc");
    dir_.write("b.txt", "");
    CreateDirectoryA(dir_.file("sub").c_str(), nullptr);
    writeSparse(dir_.file("big.dat"), kBigSize);
    // The times are set after the content, because a later write to the file would replace the
    // last write time.
    setTimes(dir_.file("a.txt"), fileTimeOf(2010, 1, 2, 3, 4, 5, 0), fileTimeOf(2011, 6, 7, 8, 9, 10, 0));
  }

  ServiceCallAreas listing(const std::string& pattern) {
    ServiceCallAreas c(kFunctionDirectoryList);
    c.setField(0, 1024, pattern);
    // The record lies over the same area as the pattern, whose 1024 bytes are its first field.
    // State and machine of X'00' with handle 0 ask the service for a new listing, so they must be
    // set before the first call.
    DirectoryListRecord& r = c.as<DirectoryListRecord>(0);
    r.LIST_STATE = '\0';
    r.LIST_MACHINE = '\0';
    r.SEARCH_HANDLE = 0;
    return c;
  }

  // Calls until the status is 0; the entries delivered, by name.
  std::map<std::string, DirectoryListRecord> listAll(ServiceCallAreas& c) {
    std::map<std::string, DirectoryListRecord> entries;
    // The limit keeps a listing that never reports its end from hanging the test. The loop takes
    // any status 0 as the end, so the caller has to check ERROR_CODE to tell a finished listing
    // from a failed one.
    for (int calls = 0; calls < 100; ++calls) {
      c.run();
      if (c.record.STATUS == 0) break;
      const DirectoryListRecord& r = c.as<DirectoryListRecord>(0);
      // The service reuses one record for each entry, so the whole record is copied into the map
      // before the next call replaces it.
      entries[std::string(qv::untilNul(r.FILE_NAME, sizeof r.FILE_NAME))] = r;
    }
    return entries;
  }

  ScratchDirectory dir_{"qv-listing"};
};

TEST_F(ListingFiles, RunsToItsEndWithSizesAttributesAndTimes) {
  ServiceCallAreas c = listing(dir_.file("*"));
  const auto entries = listAll(c);
  std::set<std::string> names;
  for (const auto& [name, r] : entries) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{".", "..", "a.txt", "b.txt", "big.dat", "sub"}));

  // This size needs both 32-bit halves of the find data: the high half is 1 and the low half is
  // 1073741831. A size built from the low half alone would fail here.
  EXPECT_EQ(entries.at("big.dat").FILE_SIZE, kBigSize);
  EXPECT_EQ(entries.at("a.txt").FILE_SIZE, 3);
  EXPECT_TRUE(entries.at("sub").ATTRIBUTES & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_FALSE(entries.at("a.txt").ATTRIBUTES & FILE_ATTRIBUTE_DIRECTORY);
  expectSplit(entries.at("a.txt").LAST_WRITE_TIME, {2011, 6, 2, 7, 8, 9, 10, 0});
  expectSplit(entries.at("a.txt").LAST_ACCESS_TIME, {2010, 1, 6, 2, 3, 4, 5, 0});

  // The end: status 0 with the kept "no more files", the listing "F" with no machine and no handle.
  const DirectoryListRecord& end = c.as<DirectoryListRecord>(0);
  EXPECT_EQ(c.record.ERROR_CODE, ERROR_NO_MORE_FILES);
  EXPECT_EQ(c.message(), qv::test::systemText(ERROR_NO_MORE_FILES));
  // The state is 'F' both while a listing is open and after it has ended. Only the machine and the
  // handle tell the two apart: 'L' with a handle while open, X'00' and 0 at the end.
  EXPECT_EQ(end.LIST_STATE, 'F');
  EXPECT_EQ(end.LIST_MACHINE, '\0');
  EXPECT_EQ(end.SEARCH_HANDLE, 0);
  const std::string pattern = dir_.file("*");
  EXPECT_EQ(c.bytes(0, 1024), pattern + nulBytes(1024 - pattern.size())) << "the path was closed in place";

  // The next call starts a new listing.
  c.run();
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(end.LIST_STATE, 'F');
  EXPECT_EQ(end.LIST_MACHINE, 'L');
  EXPECT_NE(end.SEARCH_HANDLE, 0);
}

TEST_F(ListingFiles, APatternListsOnlyWhatMatchesAndKeepsTheListingOpen) {
  ServiceCallAreas c = listing(dir_.file("*.txt"));
  c.run();
  ASSERT_EQ(c.record.STATUS, 1);
  const DirectoryListRecord& r = c.as<DirectoryListRecord>(0);
  EXPECT_EQ(r.LIST_STATE, 'F');
  EXPECT_EQ(r.LIST_MACHINE, 'L');
  EXPECT_NE(r.SEARCH_HANDLE, 0);
  // The name is copied out before the next call overwrites the record. Gathering names in a set
  // keeps the test free of the order in which the file system returns them.
  std::set<std::string> names{std::string(qv::untilNul(r.FILE_NAME, 260))};
  c.run();
  ASSERT_EQ(c.record.STATUS, 1);
  names.insert(std::string(qv::untilNul(r.FILE_NAME, 260)));
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(names, (std::set<std::string>{"a.txt", "b.txt"}));
}

TEST_F(ListingFiles, OneFileNamedWithoutAWildcardLeavesNoListingOpen) {
  ServiceCallAreas c = listing(dir_.file("big.dat"));
  const DirectoryListRecord& r = c.as<DirectoryListRecord>(0);
  // With the state back at X'00', the second call starts again and delivers the same file with
  // status 1. A caller that loops until status 0 would never finish on a name without a wildcard.
  for (int call = 0; call < 2; ++call) {
    c.run();
    ASSERT_EQ(c.record.STATUS, 1) << call;
    EXPECT_EQ(std::string(qv::untilNul(r.FILE_NAME, 260)), "big.dat");
    EXPECT_EQ(r.FILE_SIZE, kBigSize);
    EXPECT_EQ(r.LIST_STATE, '\0');
    EXPECT_EQ(r.LIST_MACHINE, '\0');
    EXPECT_EQ(r.SEARCH_HANDLE, 0) << "the closed search leaves no handle behind";
  }
}

TEST_F(ListingFiles, TheCallerClosesAnOpenListingEarlyOnce) {
  ServiceCallAreas c = listing(dir_.file("*"));
  DirectoryListRecord& r = c.as<DirectoryListRecord>(0);
  c.run();
  ASSERT_EQ(r.LIST_STATE, 'F');
  // The caller asks for the close by changing only the state to 'C'. Machine and handle stay as
  // the last call left them, since they identify the open listing.
  r.LIST_STATE = 'C';
  c.run();
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.rawMessage(), kNoMessage);
  EXPECT_EQ(r.LIST_STATE, '\0');
  EXPECT_EQ(r.LIST_MACHINE, '\0');
  EXPECT_EQ(r.SEARCH_HANDLE, 0);

  // Closing again, or any state the service does not know, is an improper call.
  for (char state : {'C', 'X', ' '}) {
    r.LIST_STATE = state;
    // The 77 is planted so that the 0 expected afterwards proves the service resets the code on an
    // improper call.
    c.record.ERROR_CODE = 77;
    c.run();
    EXPECT_EQ(c.record.STATUS, 0) << state;
    EXPECT_EQ(c.record.ERROR_CODE, 0);
    EXPECT_EQ(c.rawMessage(), qv::test::padded("IMPROPER API INITIALIZATION", 255));
  }
}

// The path is closed in place by the rule of the text Windows reads: trailing spaces and X'00'
// go, a control character stays, and a path of all 1024 bytes ends in X'00' at its last.
TEST_F(ListingFiles, ThePathIsClosedInPlaceAsWindowsReadsIt) {
  const std::string tabbed = dir_.file("*\t");
  std::string full = dir_.file("");
  // The path fills the field completely and leaves no room for a closing X'00'. The last x gives
  // way to it, so 1023 characters remain.
  full.resize(1024, 'x');
  for (const auto& [path, closed] : {std::pair{tabbed, tabbed}, std::pair{full, full.substr(0, 1023)}}) {
    ServiceCallAreas c = listing(path);
    c.run();
    EXPECT_EQ(c.bytes(0, 1024), closed + nulBytes(1024 - closed.size())) << path.size();
  }
}

TEST_F(ListingFiles, AMissingFolderFailsTheStartWithTheFindError) {
  // The folder itself is missing, which Windows reports as ERROR_PATH_NOT_FOUND, unlike a missing
  // file in an existing folder. State and machine stay X'00', so the failed start leaves no
  // listing marked as open.
  ServiceCallAreas c = listing(dir_.file("none\\*"));
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(c.message(), qv::test::systemText(ERROR_PATH_NOT_FOUND));
  const DirectoryListRecord& r = c.as<DirectoryListRecord>(0);
  EXPECT_EQ(r.LIST_STATE, '\0');
  EXPECT_EQ(r.LIST_MACHINE, '\0');
  EXPECT_EQ(std::string(r.FILE_NAME, 334), nulBytes(334)) << "the entry fields were cleared";
}

}  // namespace
