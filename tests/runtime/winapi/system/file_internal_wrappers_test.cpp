// The internal file entries and the name rule that copying, deleting and moving share: the file
// search run to its end, file sizes, writes, file and system times, and profile files written and
// read back; untraced and in a traced child.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "tests/runtime/winapi/system/system_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::composedText;
using qv::test::hexShown;
using qv::test::keptError;
using qv::test::labelled;
using qv::test::numberShown;
using qv::test::padded;
using qv::test::ScratchDirectory;
using qv::test::textItem;
using qv::winapi::resultItem;

// Blocks for the calls below: the traced child passes FILEINT, while the checks on what is kept
// untraced mostly pass QUIET.
const DebugBlock kCaller = qv::test::programBlock("FILEINT", '9');
const DebugBlock kQuiet = qv::test::programBlock("QUIET");

// ---- The trailing-blank name rule ----

// How a 1024-byte name item looks before the call, and how the entry leaves it.
struct NameCase {
  const char* what;
  // May hold a NUL of its own, which is why the cases that need one build the string with a length
  // or append it.
  std::string before;  // the first bytes of the item; blanks fill the rest
  std::string after;   // the item after the call, up to where blanks fill it
  // False also means that the entry must fail and that its failure must replace the error kept
  // before the call.
  bool found;          // the name reaches Windows as the file it names
};

// Gives the item as an ended name leaves it: "panel.cob" has 9 characters, so bytes 9 to 254
// become NUL, and the blanks from byte 255 on stay as they were. The text must be shorter than 255
// characters, or it would be cut.
std::string nulsTo255(std::string text) {
  text.resize(255, '\0');
  return text;
}

// The all-blank row ends as one blank and 254 NULs, so the name is never empty, but Windows finds
// no file under it. In the last row the item must come back unchanged, and 300 characters are more
// than Windows takes for one file name.
const NameCase kNameCases[] = {
    {"a name padded with blanks", "panel.cob", nulsTo255("panel.cob"), true},
    {"a name that brings its NUL", std::string("panel.cob\0", 10), nulsTo255("panel.cob"), true},
    {"blanks inside the name stay", "two words.cob", nulsTo255("two words.cob"), true},
    {"an all-blank name keeps its first blank", "", nulsTo255(" "), false},
    {"a name of 255 characters or more is not ended", std::string(300, 'n') + '\0',
     std::string(300, 'n') + '\0', false},
};

// Filled with blanks, as the rule under test expects, unlike plainName, whose items need no
// ending.
std::vector<char> nameItem(const NameCase& c) {
  return textItem(c.before, 1024, ' ');
}

// One role of a name in one entry. Copy and move appear twice because both of their names follow
// the rule; each run puts the case's item in one place and a plain name in the other.
struct NameEntry {
  const char* name;
  // True when the item names the file to be read, removed or moved, so the test must create that
  // file first.
  bool namesExistingFile;
  // Runs the entry with the case's item in the place under test; true when it succeeded.
  std::function<bool(std::vector<char>& item, const ScratchDirectory& dir)> run;
};

// Gives the name that is not under test; its NUL fill ends it already, so a failure can be put
// down to the case's item.
std::vector<char> plainName(const std::string& text) {
  return textItem(text, 1024);
}

const NameEntry kNameEntries[] = {
    {"QX_COPYFILE source", true,
     [](std::vector<char>& item, const ScratchDirectory&) {
       std::vector<char> target = plainName("copied.txt");
       // Zero lets the copy replace an existing target, so only the names decide whether it
       // succeeds.
       const std::int32_t failIfExists = 0;
       std::int32_t result = 0;
       QX_COPYFILE(&kQuiet, item.data(), target.data(), &failIfExists, &result);
       return result != 0;
     }},
    {"QX_COPYFILE target", false,
     [](std::vector<char>& item, const ScratchDirectory& dir) {
       std::vector<char> source = plainName("source.txt");
       const std::int32_t failIfExists = 0;
       std::int32_t result = 0;
       QX_COPYFILE(&kQuiet, source.data(), item.data(), &failIfExists, &result);
       // The entry has ended the name inside the item, so item.data() now reads as the C string
       // that Windows was given, and the file must exist under exactly that name.
       return result != 0 && ScratchDirectory::exists(dir.file(std::string(item.data())));
     }},
    {"QX_DELETEFILE", true,
     [](std::vector<char>& item, const ScratchDirectory&) {
       std::int32_t result = 0;
       QX_DELETEFILE(&kQuiet, item.data(), &result);
       return result != 0;
     }},
    {"QX_MOVEFILE existing name", true,
     [](std::vector<char>& item, const ScratchDirectory&) {
       std::vector<char> target = plainName("moved.txt");
       std::int32_t result = 0;
       // This entry takes no caller block, yet its failures must be kept like those of the others.
       QX_MOVEFILE(item.data(), target.data(), &result);
       return result != 0;
     }},
    {"QX_MOVEFILE new name", false,
     [](std::vector<char>& item, const ScratchDirectory& dir) {
       std::vector<char> source = plainName("source.txt");
       std::int32_t result = 0;
       QX_MOVEFILE(source.data(), item.data(), &result);
       return result != 0 && ScratchDirectory::exists(dir.file(std::string(item.data())));
     }},
};

// For a target or new name, "found" means that Windows made the file under the name as ended.
TEST(NameRule, CopyDeleteAndMoveEndTheNameInTheCallersItem) {
  ScratchDirectory dir("qvh14names");
  char previous[MAX_PATH];
  GetCurrentDirectoryA(sizeof previous, previous);
  // The names in the items are relative, so the scratch directory has to be the current one while
  // the entries run.
  SetCurrentDirectoryA(dir.path().c_str());
  for (const NameEntry& entry : kNameEntries) {
    for (const NameCase& c : kNameCases) {
      // Clears what the round before made. A leftover copied.txt or moved.txt would make a later
      // move fail, and a leftover panel.cob would let a target case pass without a new file.
      for (const char* name : {"panel.cob", "two words.cob", "copied.txt", "moved.txt"}) DeleteFileA(name);
      // Written again for each round, because a successful move takes the source away.
      dir.write("source.txt", "x");
      if (entry.namesExistingFile) {
        for (const char* name : {"panel.cob", "two words.cob"}) dir.write(name, "x");
      }
      // Puts a known code in place that no failing case should produce, so that a different code
      // afterwards proves the failure was kept. The exact code is left open, as it varies with the
      // entry and the name.
      qv::test::keepAlreadyExists();
      std::vector<char> item = nameItem(c);
      const bool succeeded = entry.run(item, dir);
      // The whole 1024 bytes are compared, so a change behind the ended name is noticed as well.
      const std::string expected = padded(c.after, 1024);
      EXPECT_EQ(std::string(item.begin(), item.end()), expected) << entry.name << ": " << c.what;
      EXPECT_EQ(succeeded, c.found) << entry.name << ": " << c.what;
      if (!c.found) {
        EXPECT_NE(keptError().code, ERROR_ALREADY_EXISTS)
            << entry.name << ": " << c.what << ": the failure is kept";
      }
    }
  }
  // Restored before dir goes out of scope, since Windows does not remove a directory that is a
  // process's current one.
  SetCurrentDirectoryA(previous);
}

// ---- The file search ----

// The find record as a caller declares it (318 bytes), with two guard bytes behind it.
struct GuardedFindRecord {
  // WIN32_FIND_DATAA has 44 bytes of attributes, times and sizes, then 260 for the name and 14 for
  // the short name: 318 in all. Alignment brings the C++ structure to 320, so copying it by its
  // sizeof would overwrite the two guard bytes.
  unsigned char bytes[320];
  GuardedFindRecord() {
    std::memset(bytes, 0, 318);
    bytes[318] = bytes[319] = 0xEE;
  }
  // The long name begins at offset 44 and ends with a NUL.
  std::string fileName() const { return reinterpret_cast<const char*>(bytes + 44); }
  bool guardIntact() const { return bytes[318] == 0xEE && bytes[319] == 0xEE; }
};

TEST(FileSearch, ASearchRunToItsEndClosesItselfAndClearsTheHandle) {
  ScratchDirectory dir("qvh14find");
  // other.dat is there to be left out, which shows that the pattern was applied.
  for (const char* name : {"one.txt", "two.txt", "three.txt", "other.dat"}) dir.write(name, "x");
  const std::vector<char> pattern = textItem(dir.file("*.txt"), 1024);
  GuardedFindRecord record;
  std::int32_t handle = 0;
  QX_FINDFIRSTFILE(&kQuiet, pattern.data(), record.bytes, &handle);
  ASSERT_NE(handle, -1);
  std::set<std::string> found{record.fileName()};
  // Not 0 at the start, so the loop asks for a second file at least once.
  std::int32_t result = 1;
  // Windows promises no order for the names, so they are gathered in a set and compared as a
  // whole.
  while (result != 0 && found.size() < 10) {
    QX_FINDNEXTFILE(&kQuiet, &handle, record.bytes, &result);
    if (result != 0) found.insert(record.fileName());
  }
  EXPECT_EQ(found, (std::set<std::string>{"one.txt", "two.txt", "three.txt"}));
  EXPECT_TRUE(record.guardIntact()) << "nothing is written past the caller's 318 bytes";
  // The end of the search counts as a failure and is kept even though nothing is traced.
  EXPECT_EQ(keptError().code, ERROR_NO_MORE_FILES);
  EXPECT_EQ(handle, -1) << "the closed search no longer has a handle";

  std::int32_t closed = -1;
  // The handle is -1 by now, so this close fails. The kept code must still be the one from the end
  // of the search, since a failed close replaces it only while tracing.
  QX_FINDCLOSE(&kQuiet, &handle, &closed);
  EXPECT_EQ(closed, 0) << "a later close reaches no handle";
  EXPECT_EQ(keptError().code, ERROR_NO_MORE_FILES) << "kept only while tracing";
}

TEST(FileSearch, APatternThatMatchesNothingKeepsTheError) {
  // Keeps a different code first, so the file-not-found code below can only come from this search.
  qv::test::keepPathNotFound(kQuiet);
  const std::vector<char> pattern = textItem("C:\\windows\\no such file h14*.zz", 1024);
  GuardedFindRecord record;
  std::int32_t handle = 0;
  QX_FINDFIRSTFILE(&kQuiet, pattern.data(), record.bytes, &handle);
  EXPECT_EQ(handle, -1);
  EXPECT_EQ(keptError().code, ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(record.guardIntact());
}

// ---- Sizes, writes and times ----

TEST(OpenFiles, SizeAndWritesAtThePositionOrAtTheRecordsOffset) {
  ScratchDirectory dir("qvh14write");
  HANDLE h = CreateFileA(dir.file("w.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         0, nullptr);
  // The entries take a file handle as a 32-bit item, while the test keeps h itself for the direct
  // Windows calls.
  const std::int32_t file = resultItem(h);
  // Both start at -1, so the zeros expected for an empty file must have been written by the entry.
  std::int32_t high = -1, low = -1;
  QX_GETFILESIZE(&kCaller, &file, &high, &low);
  EXPECT_EQ(low, 0) << "a file of 0 bytes";
  EXPECT_EQ(high, 0);

  const std::int32_t four = 4;
  std::int32_t written = 0, result = 0;
  // Without an OVERLAPPED record each write goes to the file position, so the second four bytes
  // land behind the first.
  QX_WRITEFILE(&kCaller, &file, "AAAA", &four, &written, nullptr, &result);
  QX_WRITEFILE(&kCaller, &file, "BBBB", &four, &written, nullptr, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(written, 4);
  // Its offset is 0, so the two bytes go to the start although the position is at 8. They replace
  // the first two A's, and the size stays 8.
  OVERLAPPED atStart{};
  const std::int32_t two = 2;
  QX_WRITEFILE(&kCaller, &file, "CC", &two, &written, &atStart, &result);
  QX_GETFILESIZE(&kCaller, &file, &high, &low);
  EXPECT_EQ(low, 8);
  // Closed before the file is read back, because it was opened with no sharing.
  CloseHandle(h);
  EXPECT_EQ(ScratchDirectory::read(dir.file("w.txt")), "CCAABBBB") << "the zeroed record writes at the start";

  qv::test::keepPathNotFound(kQuiet);
  // A value that stands for no open file, so both calls below must fail.
  const std::int32_t noFile = 0x7FFF0000;
  QX_GETFILESIZE(&kQuiet, &noFile, &high, &low);
  // The failure value has all 32 bits set and reads as -1 in the signed item, hence the cast
  // before comparing.
  EXPECT_EQ(static_cast<DWORD>(low), INVALID_FILE_SIZE);
  QX_WRITEFILE(&kQuiet, &noFile, "xxxx", &four, &written, nullptr, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "kept only while tracing";
}

TEST(Times, ASystemTimeAndAFileTimeConvertBothWays) {
  // The third member is the day of the week, so 21 is the day of the month.
  SYSTEMTIME moment{2026, 12, 1, 21, 10, 20, 30, 400};
  FILETIME file{};
  std::int32_t result = 0;
  QX_SYSTEMTIMETOFILETIME(&kCaller, &moment, &file, &result);
  EXPECT_NE(result, 0);
  SYSTEMTIME back{};
  QX_FILETIMETOSYSTEMTIME(&kCaller, &file, &back, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(back.wYear, 2026);
  EXPECT_EQ(back.wDay, 21);
  EXPECT_EQ(back.wHour, 10) << "no time-zone conversion";
  EXPECT_EQ(back.wMilliseconds, 400);

  qv::test::keepPathNotFound(kQuiet);
  // There is no month 13, so Windows refuses the conversion.
  SYSTEMTIME invalid{2026, 13, 0, 1, 0, 0, 0, 0};
  QX_SYSTEMTIMETOFILETIME(&kQuiet, &invalid, &file, &result);
  EXPECT_EQ(result, 0);
  // The high half has its top bit set, and Windows does not convert a file time that large.
  FILETIME rejected{0, 0x80000000};
  QX_FILETIMETOSYSTEMTIME(&kQuiet, &rejected, &back, &result);
  EXPECT_EQ(result, 0);
  // Both failures have to leave the earlier code alone, unlike those of the file search.
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "never kept";
}

TEST(Times, TheLastWriteTimeOfAFileIsSetAndReadBack) {
  ScratchDirectory dir("qvh14settime");
  dir.write("t.txt", "x");
  // Setting the time needs write access and reading it back needs read access, so the handle is
  // opened with both.
  HANDLE h = CreateFileA(dir.file("t.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         0, nullptr);
  const std::int32_t file = resultItem(h);
  // A whole hour, so a file system that stores coarser times would not round it. The day of the
  // week given as 0 does not matter, as Windows ignores it in this conversion.
  SYSTEMTIME moment{2020, 2, 0, 29, 12, 0, 0, 0};
  FILETIME wanted{};
  SystemTimeToFileTime(&moment, &wanted);
  std::int32_t result = 0;
  // The two null pointers leave the creation and access times alone; only the last-write time is
  // given.
  QX_SETFILETIME(&kCaller, &file, nullptr, nullptr, &wanted, &result);
  EXPECT_NE(result, 0);
  FILETIME created{}, accessed{}, written{};
  // Read through Windows directly, so the check does not lean on another entry.
  GetFileTime(h, &created, &accessed, &written);
  EXPECT_EQ(CompareFileTime(&written, &wanted), 0);
  CloseHandle(h);
}

// ---- Profile files ----

class ProfileFile : public testing::Test {
 protected:
  ScratchDirectory dir{"qvh14profile"};
  // Must stay declared after dir, since members are initialised in that order and the path comes
  // from dir.
  std::vector<char> file = textItem(dir.file("app.ini"), 1024);

  // Reads one key through the entry and checks on each call that the result equals the length of
  // the text without its NUL. The buffer starts full of '#', so the NUL that ends the text has to
  // come from the entry.
  std::string text(const char* section, const char* key, const char* defaultText = "none") {
    const std::vector<char> s = textItem(section, 1024), k = textItem(key, 1024),
                            d = textItem(defaultText, 1024);
    std::vector<char> out(64, '#');
    const std::int32_t size = 64;
    std::int32_t result = -1;
    QX_GETPRIVATEPROFILESTRING(&kQuiet, s.data(), k.data(), d.data(), out.data(), &size, file.data(),
                               &result);
    EXPECT_EQ(result, static_cast<std::int32_t>(std::strlen(out.data())));
    return out.data();
  }
  // The default goes in by address, like every number these entries take, and comes back when the
  // key is missing.
  std::int32_t number(const char* section, const char* key, std::int32_t defaultValue) {
    const std::vector<char> s = textItem(section, 1024), k = textItem(key, 1024);
    std::int32_t result = 0;
    QX_GETPRIVATEPROFILEINT(&kQuiet, s.data(), k.data(), &defaultValue, file.data(), &result);
    return result;
  }
  // Key and value become 1024-byte items filled with NULs, so passing std::string() gives an item
  // that begins with a NUL. The entry takes that as a request to remove the key, or the whole
  // section when it is the key that begins so.
  std::int32_t write(const char* section, std::string key, std::string value) {
    const std::vector<char> s = textItem(section, 1024), k = textItem(key, 1024), v = textItem(value, 1024);
    std::int32_t result = -1;
    QX_WRITEPRIVATEPROFILESTRING(&kQuiet, s.data(), k.data(), v.data(), file.data(), &result);
    return result;
  }
  // The file's bytes as they stand on the disk.
  std::string onDisk() {
    // Windows may hold profile changes in a cache; a call with null section, key and text writes
    // them out, so the direct read that follows sees them.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, dir.file("app.ini").c_str());
    return ScratchDirectory::read(dir.file("app.ini"));
  }
};

TEST_F(ProfileFile, KeysAreWrittenReadBackAndRemoved) {
  EXPECT_NE(write("Panels", "Directory", "C:\\Panels"), 0);
  EXPECT_NE(write("Panels", "Width", "640"), 0);
  EXPECT_NE(write("Other", "Colour", "blue"), 0);
  // The keys stand in the order they were written, each on a line ended by CR and LF.
  EXPECT_NE(onDisk().find("[Panels]\r\nDirectory=C:\\Panels\r\nWidth=640\r\n"), std::string::npos)
      << onDisk();
  EXPECT_EQ(text("Panels", "Directory"), "C:\\Panels");
  EXPECT_EQ(number("Panels", "Width", 7), 640);
  EXPECT_EQ(number("Panels", "Height", 7), 7) << "a missing key gives the default";
  EXPECT_EQ(text("Panels", "Height"), "none");

  EXPECT_NE(write("Panels", "Width", std::string()), 0) << "a value that begins with a NUL";
  EXPECT_EQ(text("Panels", "Width"), "none");
  EXPECT_EQ(text("Panels", "Directory"), "C:\\Panels") << "only that key is removed";
  // Blanks are not taken for an absent key here. If they were, this call would remove the whole
  // section, and the next check would find Directory gone.
  EXPECT_NE(write("Panels", std::string("   "), "kept"), 0) << "a key of blanks is a key";
  EXPECT_EQ(text("Panels", "Directory"), "C:\\Panels");
  EXPECT_NE(write("Panels", std::string(), "any"), 0) << "a key that begins with a NUL";
  EXPECT_EQ(text("Panels", "Directory"), "none") << "the whole section is removed";
  // The other section must survive the removal.
  EXPECT_EQ(text("Other", "Colour"), "blue");
}

TEST_F(ProfileFile, ASectionIsWrittenWholeAndAFailureKeptUntraced) {
  const std::vector<char> section = textItem("Colours", 1024);
  // The length is given because the text holds NULs: two lines of 6 characters, each with its NUL,
  // and one more NUL to end the list make 15.
  const std::string lines("Back=1\0Fore=2\0\0", 15);
  std::int32_t result = 0;
  QX_WRITEPRIVATEPROFILESECTION(&kQuiet, section.data(), lines.data(), file.data(), &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(number("Colours", "Fore", 0), 2);

  qv::test::keepPathNotFound(kQuiet);
  const std::vector<char> nowhere = textItem("C:\\no such folder h14\\x.ini", 1024);
  // The folder does not exist, so this write fails with the path-not-found code, the same one that
  // was kept just before. This step therefore checks only the result.
  QX_WRITEPRIVATEPROFILESTRING(&kQuiet, section.data(), section.data(), section.data(), nowhere.data(),
                               &result);
  EXPECT_EQ(result, 0);
  const DebugBlock other = qv::test::programBlock("OTHER");
  const std::int32_t access = GENERIC_READ, share = 0, disposition = OPEN_EXISTING, flags = 0, none = 0;
  std::int32_t handle = 0;
  // Changes the kept code to file-not-found, which a failed profile write to the missing folder
  // does not give. Only then can the next two calls show which writer keeps its failure.
  QX_CREATEFILE(&other, "C:\\windows\\no such file h14.txt\0", &access, &share, nullptr, &disposition, &flags,
                &none, &handle);  // keeps ERROR_FILE_NOT_FOUND
  QX_WRITEPRIVATEPROFILESTRING(&kQuiet, section.data(), section.data(), section.data(), nowhere.data(),
                               &result);
  EXPECT_EQ(keptError().code, ERROR_FILE_NOT_FOUND) << "the string writer never keeps";
  // The same missing folder as before, but now the kept code must change.
  QX_WRITEPRIVATEPROFILESECTION(&kQuiet, section.data(), lines.data(), nowhere.data(), &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "the section writer keeps every failure";
}

// ---- Traced ----

QV_CHILD_CASE(traced_file_internals) {
  ScratchDirectory dir("qvh14tracedint");
  for (const char* name : {"one.txt", "two.txt"}) dir.write(name, "x");
  const std::vector<char> pattern = textItem(dir.file("*.txt"), 1024);
  GuardedFindRecord record;
  std::int32_t handle = 0, result = 1;
  QX_FINDFIRSTFILE(&kCaller, pattern.data(), record.bytes, &handle);
  while (result != 0) QX_FINDNEXTFILE(&kCaller, &handle, record.bytes, &result);
  // The search has already closed itself, so this close is meant to fail and give the failure
  // lines of FindClose.
  QX_FINDCLOSE(&kCaller, &handle, &result);
  const std::vector<char> nothing = textItem(dir.file("*.zz"), 1024);
  QX_FINDFIRSTFILE(&kCaller, nothing.data(), record.bytes, &handle);

  // Padded with blanks, so the name must be ended before Windows sees it. The second delete uses
  // the same item, and fails because the file is gone.
  std::vector<char> name = textItem(dir.file("one.txt"), 1024, ' ');
  QX_DELETEFILE(&kCaller, name.data(), &result);
  QX_DELETEFILE(&kCaller, name.data(), &result);

  HANDLE h = CreateFileA(dir.file("w.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  const std::int32_t file = resultItem(h), four = 4;
  std::int32_t written = 0, high = 0, low = 0;
  QX_WRITEFILE(&kCaller, &file, "AAAA", &four, &written, nullptr, &result);
  QX_GETFILESIZE(&kCaller, &file, &high, &low);
  FILETIME wanted{0x12345678, 0x01D00000};
  QX_SETFILETIME(&kCaller, &file, nullptr, nullptr, &wanted, &result);
  // Closed between the two pairs of calls, so that the same handle item first succeeds and then
  // fails.
  CloseHandle(h);
  QX_SETFILETIME(&kCaller, &file, nullptr, nullptr, &wanted, &result);  // closed: fails
  QX_GETFILESIZE(&kCaller, &file, &high, &low);

  SYSTEMTIME moment{2026, 12, 1, 21, 10, 20, 30, 400};
  FILETIME converted{};
  QX_SYSTEMTIMETOFILETIME(&kCaller, &moment, &converted, &result);
  // The low half comes first in a FILETIME: 1 is the low part and 0x80000000 the high part that
  // makes Windows reject it.
  FILETIME rejected{1, 0x80000000};
  SYSTEMTIME back{};
  QX_FILETIMETOSYSTEMTIME(&kCaller, &rejected, &back, &result);

  const std::vector<char> ini = textItem(dir.file("t.ini"), 1024), section = textItem("Panels", 1024),
                          key = textItem("Width", 1024), value = textItem("640", 1024),
                          fallback = textItem("none", 1024);
  QX_WRITEPRIVATEPROFILESTRING(&kCaller, section.data(), key.data(), value.data(), ini.data(), &result);
  // Negative, so that the trace shows how a sign is written when the missing key gives the
  // default.
  const std::int32_t defaultValue = -5;
  QX_GETPRIVATEPROFILEINT(&kCaller, section.data(), key.data(), &defaultValue, ini.data(), &result);
  const std::vector<char> missing = textItem("Height", 1024);
  QX_GETPRIVATEPROFILEINT(&kCaller, section.data(), missing.data(), &defaultValue, ini.data(), &result);
  std::vector<char> out(64);
  const std::int32_t size = 64;
  QX_GETPRIVATEPROFILESTRING(&kCaller, section.data(), key.data(), fallback.data(), out.data(), &size,
                             ini.data(), &result);
  const std::string lines("Back=1\0Fore=2\0\0", 15);
  const std::vector<char> colours = textItem("Colours", 1024);
  QX_WRITEPRIVATEPROFILESECTION(&kCaller, colours.data(), lines.data(), ini.data(), &result);
  // The results are not checked here; the parent judges them by the trace lines.
  return 0;
}

TEST(FileInternalTrace, LinesOfSearchesTimesAndProfiles) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_file_internals");
  ASSERT_EQ(traced.result.exitCode, 0u);
  const auto lines = traced.lines;

  const auto first = labelled(lines, "FindFirstFile (LongName/DOS/Handle)");
  ASSERT_EQ(first.size(), 1u);
  // Either file may come first, as the order of a search is not promised.
  EXPECT_TRUE(first[0].value(1) == padded("one.txt", 20) || first[0].value(1) == padded("two.txt", 20));
  EXPECT_TRUE(qv::test::isHexShown(first[0].value(3)));
  const auto next = labelled(lines, "FindNextFile (LongName/DOS/Handle)");
  // With two matching files, the first call reports one and this single success the other; the
  // next call reaches the end.
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].value(3), first[0].value(3)) << "the same search";
  const auto end = labelled(lines, ">FindNextFile (LongName/DOS/Handle)");
  ASSERT_EQ(end.size(), 1u) << "one line; the failure was kept before it";
  // The caller's handle is set to -1 by this same call, so the entry must still have the old value
  // when it writes the line.
  EXPECT_EQ(end[0].value(3), first[0].value(3)) << "the line names the search it ended";
  const auto closeFailed = labelled(lines, ">FindClose   (Handle)");
  ASSERT_EQ(closeFailed.size(), 2u) << "the close of the ended search fails and is kept while tracing";
  // The failed close shows the cleared handle of -1, not the one the search had.
  EXPECT_EQ(closeFailed[0].value(1), hexShown(-1, 20));

  // No match: kept at once (under the label as the Pre-Call line left it), then with the values;
  // both keep the code Windows gave right after the search.
  const auto noMatch = labelled(lines, ">FindFirstFile (LongName/DOS/Handle");
  ASSERT_EQ(noMatch.size(), 2u);
  EXPECT_EQ(noMatch[0].value(3), hexShown(-1));
  const std::string notFound = numberShown(ERROR_FILE_NOT_FOUND, 11) + "(Rc)";
  EXPECT_EQ(noMatch[1].value(5), notFound);
  std::size_t firstKeep = 0;
  for (const auto& l : lines) {
    // The early line has nothing but blanks in its 35-character label, so it is found by that and
    // by its error code.
    if (l.label == std::string(35, ' ') && l.value(5) == notFound) ++firstKeep;
  }
  EXPECT_EQ(firstKeep, 1u);

  const auto deleted = labelled(lines, "DeleteFile");
  ASSERT_EQ(deleted.size(), 3u) << "two Pre-Call lines and one result line";
  // The calls write in turn, so index 1 is the result line of the first delete, between the two
  // Pre-Call lines.
  EXPECT_NE(deleted[1].values.find("one.txt"), std::string::npos) << "the name across the value fields";
  const auto notDeleted = labelled(lines, ">DeleteFile");
  ASSERT_EQ(notDeleted.size(), 2u);
  EXPECT_NE(notDeleted[0].values.find("one.txt"), std::string::npos);

  const auto written = labelled(lines, "WriteFile (hFile/Bufsize/BytesOut)");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].value(2), numberShown(4));
  EXPECT_EQ(written[0].value(3), numberShown(4));
  const auto size = labelled(lines, "GetFileSize             (Low/High)");
  ASSERT_EQ(size.size(), 1u);
  // The label's order is low, then high, the reverse of the entry's parameters: 4 bytes in the low
  // part and 0 in the high part.
  EXPECT_EQ(size[0].value(1), hexShown(4, 20));
  EXPECT_EQ(size[0].value(2), hexShown(0));
  EXPECT_EQ(labelled(lines, ">GetFileSize").size(), 1u);
  const auto setTime = labelled(lines, "SetFileTime");
  ASSERT_EQ(setTime.size(), 3u) << "two lines for the success, the Pre-Call line of the failure";
  // Index 1 is the second of the two lines for the successful call, and it is expected to show
  // Pre-Call in its first field.
  EXPECT_EQ(setTime[1].value(1), "Pre-Call            ");
  EXPECT_EQ(labelled(lines, ">SetFileTime").size(), 1u);

  FILETIME converted{};
  // Must hold the same values as the moment in the child, because the expected halves are computed
  // from it by Windows here.
  SYSTEMTIME moment{2026, 12, 1, 21, 10, 20, 30, 400};
  SystemTimeToFileTime(&moment, &converted);
  const auto toFile = labelled(lines, "SystemTimeToFileTime   (FTHi/FTLo)");
  ASSERT_EQ(toFile.size(), 1u);
  EXPECT_EQ(toFile[0].value(1), numberShown(converted.dwHighDateTime, 20));
  EXPECT_EQ(toFile[0].value(2), numberShown(converted.dwLowDateTime));
  const auto toSystem = labelled(lines, "FileTimeToSystemTime   (FTHi/FTLo)");
  ASSERT_EQ(toSystem.size(), 1u) << "the usual line for a rejected file time";
  // 0x80000000 is 2147483648 without a sign; read as a signed number it would show as -2147483648.
  EXPECT_EQ(toSystem[0].value(1), numberShown(2147483648LL, 20)) << "unsigned";
  EXPECT_EQ(toSystem[0].value(2), numberShown(1));

  std::vector<std::string> composed;
  for (const auto& l : lines) {
    // These entries write one running text across the fields, so it is put together first and then
    // searched for the profile's name.
    const std::string t = composedText(l);
    if (t.find("t.ini [") != std::string::npos) composed.push_back(t);
  }
  // One line for each of the child's five profile calls, in the order they were made, which the
  // indexes below rely on.
  ASSERT_EQ(composed.size(), 5u);
  const std::string iniName = std::string("qvh14tracedint\\t.ini");
  // The scratch directory's full path is not fixed, so only the text up to the drive and the part
  // from the directory's own name onward are compared.
  auto expectLine = [&](const std::string& line, const std::string& head, const std::string& tail) {
    EXPECT_EQ(line.substr(0, head.size()), head) << line;
    EXPECT_NE(line.find(iniName + tail), std::string::npos) << line;
  };
  expectLine(composed[0], "WritePrivateProfileStringC:\\", " [Panels] Width=640");
  // Numbers are shown in ten places: 640 gets seven leading zeros, and for -5 the sign takes the
  // first place, with nine digits after it.
  expectLine(composed[1], "GetPrivateProfileInt C:\\", " [Panels] Width=0000000640");
  expectLine(composed[2], "GetPrivateProfileInt C:\\", " [Panels] Height=-000000005");
  expectLine(composed[3], "GetPrivateProfileString C:\\", " [Panels] Width=640");
  // Looks for the first line of the section, which its own NUL ends inside the list.
  expectLine(composed[4], "WritePrivateProfileSection C:\\", " [Colours] Back=1");
  EXPECT_EQ(labelled(lines, ">WritePrivateProfileSection").size(), 0u);
}

}  // namespace
