// File, directory and path-name entries through the DLL: opening, reading, copying, moving and
// closing files, file times, directories and full path names, untraced and in a traced child.
#include <gtest/gtest.h>
#include <windows.h>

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

// kCaller carries the name FILETEST, which the trace test below expects in the caller column, so
// both have to change together. kQuiet is the block for the tests that look at which errors are
// kept without tracing.
const DebugBlock kCaller = qv::test::programBlock("FILETEST", '9');
const DebugBlock kQuiet = qv::test::programBlock("QUIET");
// A handle value that belongs to no file opened here. Calls on it are expected to fail, in the
// traced child with ERROR_INVALID_HANDLE.
constexpr std::int32_t kNoFile = 0x7FFF0000;

// Builds the 1024-byte name item and passes every argument by address, as the entry takes them. A
// failed open comes back as -1, the 32-bit form of INVALID_HANDLE_VALUE, and not as 0; callers
// have to compare with -1.
std::int32_t open(const DebugBlock& caller, const std::string& name, std::int32_t access,
                  std::int32_t disposition) {
  const std::vector<char> item = textItem(name, 1024);
  // Sharing for reading alone means the file cannot be renamed or deleted while the handle is
  // open, so a test that moves the file has to close it first.
  const std::int32_t share = FILE_SHARE_READ, flags = FILE_ATTRIBUTE_NORMAL, none = 0;
  std::int32_t handle = 0;
  QX_CREATEFILE(&caller, item.data(), &access, &share, nullptr, &disposition, &flags, &none, &handle);
  return handle;
}

// The result item starts at -1, so a 0 seen by the caller was written by the entry and is a real
// failure.
std::int32_t close(const DebugBlock& caller, std::int32_t handle) {
  std::int32_t result = -1;
  QX_CLOSEHANDLE(&caller, &handle, &result);
  return result;
}

TEST(Files, AFileIsOpenedReadToItsEndAndClosed) {
  ScratchDirectory dir("qvh14files");
  dir.write("data.txt", "0123456789");
  const std::int32_t handle = open(kCaller, dir.file("data.txt"), GENERIC_READ, OPEN_EXISTING);
  ASSERT_NE(handle, -1);
  char buffer[16] = {};
  // Asks for more than the file holds: 16 bytes wanted, 10 there, so the byte count must come back
  // as 10 while the read still succeeds.
  const std::int32_t toRead = 16;
  std::int32_t bytesRead = -1, result = 0;
  QX_READFILE(&kCaller, &handle, buffer, &toRead, &bytesRead, nullptr, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(bytesRead, 10);
  EXPECT_EQ(std::string(buffer, 10), "0123456789");
  // Reads on from where the first read left the file position, which is byte 10, the end. Windows
  // reports that as success with a count of 0, so a caller has to detect the end by the count and
  // not by the result.
  QX_READFILE(&kCaller, &handle, buffer, &toRead, &bytesRead, nullptr, &result);
  EXPECT_NE(result, 0) << "a read at the end succeeds";
  EXPECT_EQ(bytesRead, 0);

  // The handle was opened without FILE_FLAG_OVERLAPPED, so the read is complete when the call
  // returns and the record serves just to set the position. Offset 7 in a file of 10 bytes leaves
  // 3 bytes, "789", although 16 are asked for.
  OVERLAPPED at{};
  at.Offset = 7;
  QX_READFILE(&kCaller, &handle, buffer, &toRead, &bytesRead, &at, &result);
  EXPECT_EQ(std::string(buffer, bytesRead), "789") << "a read at the offset of the record";
  EXPECT_NE(close(kCaller, handle), 0);
}

TEST(Files, OnlyTheOpenKeepsItsFailureUntraced) {
  // Plants a known error first. It differs from the ERROR_FILE_NOT_FOUND expected next, so the
  // check after the open proves that the open replaced it.
  qv::test::keepPathNotFound(kQuiet);
  // The folder has to exist and the file must not: with a missing folder Windows would answer
  // ERROR_PATH_NOT_FOUND, the very code planted above.
  EXPECT_EQ(open(kQuiet, "C:\\windows\\no such file h14.txt", GENERIC_READ, OPEN_EXISTING), -1);
  EXPECT_EQ(keptError().code, ERROR_FILE_NOT_FOUND);

  char buffer[4];
  const std::int32_t toRead = 4;
  // The result starts at -1, so that the 0 expected below must come from the entry.
  std::int32_t bytesRead = 0, result = -1;
  QX_READFILE(&kQuiet, &kNoFile, buffer, &toRead, &bytesRead, nullptr, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(close(kQuiet, kNoFile), 0);
  FILETIME t[3];
  QX_GETFILETIME(&kQuiet, &kNoFile, &t[0], &t[1], &t[2], &result);
  EXPECT_EQ(result, 0);
  // Each of the three calls above failed on a bad handle. Had one of them kept its error, the code
  // of the failed open would be gone by now.
  EXPECT_EQ(keptError().code, ERROR_FILE_NOT_FOUND) << "read, close and file times keep only while tracing";
  EXPECT_EQ(qv::test::lastErrorCode(kQuiet), ERROR_FILE_NOT_FOUND);
}

TEST(Files, CopyAndMoveKeepTheirFailuresUntraced) {
  ScratchDirectory dir("qvh14copy");
  dir.write("a.txt", "first");
  dir.write("b.txt", "second");
  // The names are filled up to 1024 bytes with blanks here, so these cases also cover finding the
  // end of a blank-padded name.
  std::vector<char> source = textItem(dir.file("a.txt"), 1024, ' ');
  std::vector<char> target = textItem(dir.file("c.txt"), 1024, ' ');
  // With this flag set, the same call succeeds once and then fails: the first copy creates c.txt,
  // the second finds it there and must end in ERROR_FILE_EXISTS.
  const std::int32_t failIfExists = 1;
  std::int32_t result = 0;
  QX_COPYFILE(&kQuiet, source.data(), target.data(), &failIfExists, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(ScratchDirectory::read(dir.file("c.txt")), "first");
  QX_COPYFILE(&kQuiet, source.data(), target.data(), &failIfExists, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(keptError().code, ERROR_FILE_EXISTS);

  // Replaces the error left by the copy, so that the next check can be met just by the move.
  qv::test::keepPathNotFound(kQuiet);
  std::vector<char> existing = textItem(dir.file("a.txt"), 1024, ' ');
  std::vector<char> taken = textItem(dir.file("b.txt"), 1024, ' ');
  // This entry takes no caller's block, yet its failure has to be kept as well. The refused move
  // leaves a.txt in place, which the successful move below relies on.
  QX_MOVEFILE(existing.data(), taken.data(), &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(keptError().code, ERROR_ALREADY_EXISTS);
  std::vector<char> free = textItem(dir.file("moved.txt"), 1024, ' ');
  QX_MOVEFILE(existing.data(), free.data(), &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(ScratchDirectory::read(dir.file("moved.txt")), "first");
}

TEST(Files, TheTimesOfAnOpenFile) {
  ScratchDirectory dir("qvh14times");
  dir.write("t.txt", "x");
  const std::int32_t handle = open(kCaller, dir.file("t.txt"), GENERIC_READ, OPEN_EXISTING);
  FILETIME created{}, accessed{}, written{};
  std::int32_t result = 0;
  QX_GETFILETIME(&kCaller, &handle, &created, &accessed, &written, &result);
  EXPECT_NE(result, 0);
  FILETIME now{};
  // The clock is read after the file was written, so the write time cannot lie ahead of it.
  // Comparing the high halves is enough: one step there is 2^32 units of 100 ns, about 429
  // seconds, and two times within the same step compare as equal.
  GetSystemTimeAsFileTime(&now);
  EXPECT_NE(written.dwHighDateTime, 0u);
  EXPECT_LE(written.dwHighDateTime, now.dwHighDateTime);
  close(kCaller, handle);
}

TEST(Directories, CreatedOnceTheSecondTimeTheyExist) {
  ScratchDirectory dir("qvh14dirs");
  const std::vector<char> first = textItem(dir.file("one"), 1024);
  const std::vector<char> second = textItem(dir.file("two"), 1024);
  const std::vector<char> third = textItem(dir.file("three"), 1024);
  // The error item starts at -1, so the 0 expected after the successful call shows that the entry
  // sets it on success too.
  std::int32_t result = 0, error = -1;
  QX_CREATEDIRECTORY(&kQuiet, first.data(), nullptr, &result);
  EXPECT_NE(result, 0);
  // Three entry forms are tried on three new names: with a caller's block, without one, and
  // without one but with an error item. The second half repeats them on names that now exist.
  QK_CREATEDIRECTORY(second.data(), nullptr, &result);
  EXPECT_NE(result, 0);
  QK_CREATEDIRECTORYERR(third.data(), nullptr, &result, &error);
  EXPECT_NE(result, 0);
  EXPECT_EQ(error, 0);

  // The planted error must survive the next call: the form with an error item reports the failure
  // there and leaves the kept error alone, while the form without the item has to keep it.
  qv::test::keepPathNotFound(kQuiet);
  QK_CREATEDIRECTORYERR(first.data(), nullptr, &result, &error);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(error, ERROR_ALREADY_EXISTS);
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "its error item is its only report";
  QK_CREATEDIRECTORY(first.data(), nullptr, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(keptError().code, ERROR_ALREADY_EXISTS);
  // Planted anew because the call before has already left ERROR_ALREADY_EXISTS; without this the
  // last check would pass even if the QX_ form kept nothing.
  qv::test::keepPathNotFound(kQuiet);
  QX_CREATEDIRECTORY(&kQuiet, second.data(), nullptr, &result);
  EXPECT_EQ(keptError().code, ERROR_ALREADY_EXISTS);
}

// Holds both output buffers at full length, fill characters included, so that a test can see which
// bytes the entry wrote and which it left.
struct FullPath {
  std::int32_t result;
  std::string path;
  std::string filePart;
};

// Runs one of the two entry forms, which differ here just in the caller's block. The size is what
// the entry is told, not the real length: 5 can be claimed while 600 bytes exist, so a write past
// the claimed size shows up in the fill instead of damaging memory.
FullPath fullPath(const std::string& name, std::int32_t size, bool withBlock) {
  const std::vector<char> item = textItem(name, 1024);
  std::vector<char> path(600, '#'), part(1024, '#');
  FullPath r{};
  if (withBlock) {
    QX_GETFULLPATHNAME(&kQuiet, item.data(), &size, path.data(), part.data(), &r.result);
  } else {
    QK_GETFULLPATHNAME(item.data(), &size, path.data(), part.data(), &r.result);
  }
  r.path.assign(path.begin(), path.end());
  r.filePart.assign(part.begin(), part.end());
  return r;
}

TEST(FullPathNames, ABareNameTheCurrentDirectoryAndAShortBuffer) {
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  std::string expected = current;
  if (expected.back() != '\\') expected += '\\';
  expected += "panel.cob";
  for (bool withBlock : {true, false}) {
    const FullPath whole = fullPath("panel.cob", 600, withBlock);
    // On success the result is the length without the NUL, on a short buffer the room needed with
    // it. With C:\work as current directory the path C:\work\panel.cob has 17 characters: 17 here,
    // 18 in the short case below.
    EXPECT_EQ(whole.result, static_cast<std::int32_t>(expected.size()));
    EXPECT_EQ(whole.path.substr(0, expected.size() + 1), expected + '\0');
    // The explicit count is needed because a literal would end at its first NUL. The 11 characters
    // are 9 of the name, the NUL and one untouched fill character.
    EXPECT_EQ(whole.filePart.substr(0, 11), std::string("panel.cob\0#", 11)) << "one NUL, the rest as it was";

    qv::test::keepPathNotFound(kQuiet);
    // A size of 5 is too short in whatever directory the test runs, since the bare name alone has
    // 9 characters.
    const FullPath tooShort = fullPath("panel.cob", 5, withBlock);
    EXPECT_EQ(tooShort.result, static_cast<std::int32_t>(expected.size() + 1))
        << "the room needed, with the NUL";
    EXPECT_EQ(tooShort.path, std::string(600, '#'));
    EXPECT_EQ(tooShort.filePart, std::string(1024, '#'));
    EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "a short buffer keeps no error";

    const FullPath folder = fullPath("C:\\windows\\", 600, withBlock);
    // The path has 11 characters, and the twelfth compared is its NUL.
    EXPECT_EQ(folder.path.substr(0, 12), std::string("C:\\windows\\\0", 12));
    EXPECT_EQ(folder.filePart.substr(0, 2), std::string("\0#", 2)) << "no file part: an empty text";
  }
}

// The traced child: every step's result is checked by the lines it leaves.
QV_CHILD_CASE(traced_files) {
  ScratchDirectory dir("qvh14tracedfiles");
  dir.write("data.txt", "0123456789");
  // The folder does not exist, so the open fails with ERROR_PATH_NOT_FOUND. The name is longer
  // than the 80 columns of a values line, so the parent can check which parts of it are shown. The
  // parent builds the same text again; change both together.
  const std::string missingFolder = "C:\\" + std::string(60, 'd') + "\\" + std::string(35, 'f') + ".txt";
  // Each checked step returns its own number, so the child's exit code tells which one went wrong;
  // the parent accepts 0 alone.
  if (open(kCaller, missingFolder, GENERIC_READ, OPEN_EXISTING) != -1) return 1;
  const std::int32_t handle = open(kCaller, dir.file("data.txt"), GENERIC_READ, OPEN_EXISTING);
  char buffer[16];
  const std::int32_t toRead = 16;
  std::int32_t bytesRead = 0, result = 0;
  QX_READFILE(&kCaller, &handle, buffer, &toRead, &bytesRead, nullptr, &result);
  // A size other than the 16 of the read before, so the trace line proves that the failing call's
  // own size is shown.
  const std::int32_t fewer = 4;
  QX_READFILE(&kCaller, &kNoFile, buffer, &fewer, &bytesRead, nullptr, &result);
  if (result != 0) return 7;
  FILETIME t[3];
  QX_GETFILETIME(&kCaller, &handle, &t[0], &t[1], &t[2], &result);
  QX_GETFILETIME(&kCaller, &kNoFile, &t[0], &t[1], &t[2], &result);
  if (result != 0) return 8;
  // Has to come before the move below: the handle does not share deletion, so the file could not
  // be renamed while it is open.
  close(kCaller, handle);
  if (close(kCaller, kNoFile) != 0) return 9;

  // The source lengths are chosen for the trace line. "CopyFile " takes 9 characters and this
  // source 3 + 103 = 106, together 115, which leaves no room for the target.
  std::vector<char> longSource = textItem("C:\\" + std::string(103, 's'), 1024, ' ');
  std::vector<char> target = textItem("C:\\target.txt", 1024, ' ');
  const std::int32_t failIfExists = 1;
  QX_COPYFILE(&kCaller, longSource.data(), target.data(), &failIfExists, &result);
  // With 3 + 101 = 104 characters the text reaches 113, so 2 of the 115 places remain and hold the
  // first two characters of " to ".
  std::vector<char> source104 = textItem("C:\\" + std::string(101, 's'), 1024, ' ');
  QX_COPYFILE(&kCaller, source104.data(), target.data(), &failIfExists, &result);
  std::vector<char> from = textItem(dir.file("data.txt"), 1024, ' ');
  std::vector<char> to = textItem(dir.file("moved.txt"), 1024, ' ');
  QX_MOVEFILE(from.data(), to.data(), &result);
  if (result == 0) return 2;

  const std::vector<char> made = textItem(dir.file("made"), 1024);
  QX_CREATEDIRECTORY(&kCaller, made.data(), nullptr, &result);
  const std::vector<char> bare = textItem("panel.cob", 1024);
  std::vector<char> path(600), part(1024);
  std::int32_t size = 600;
  // This form passes no caller's block, and the parent expects FILETEST on its line. That name
  // comes from the QX_ calls before it, so the order of these steps matters.
  QK_GETFULLPATHNAME(bare.data(), &size, path.data(), part.data(), &result);
  size = 5;
  QX_GETFULLPATHNAME(&kCaller, bare.data(), &size, path.data(), part.data(), &result);
  return 0;
}

TEST(FileTrace, LinesOfFilesDirectoriesAndPathNames) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_files");
  // Fatal on purpose: if the child stopped early, the lines checked below would be incomplete and
  // their failures misleading.
  ASSERT_EQ(traced.result.exitCode, 0u);
  const auto lines = traced.lines;

  // A path of 100 characters: characters 1 to 61, " Rc:", the handle, then characters 77 to 80.
  const std::string missingFolder = "C:\\" + std::string(60, 'd') + "\\" + std::string(35, 'f') + ".txt";
  const auto notOpened = labelled(lines, ">CreateFile           (Path/hFile)");
  ASSERT_EQ(notOpened.size(), 2u) << "the values line, then the system text line";
  // The result field overlays the path instead of pushing it along: 61 characters of the path, 15
  // of " Rc:" with the signed number, then the path's characters 77 to 80, which makes 80 in all.
  EXPECT_EQ(notOpened[0].values,
            missingFolder.substr(0, 61) + " Rc:-0000000001" + missingFolder.substr(76, 4));
  EXPECT_EQ(notOpened[1].value(5), numberShown(ERROR_PATH_NOT_FOUND, 11) + "(Rc)");
  const auto opened = labelled(lines, "CreateFile            (Path/hFile)");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].values.substr(61, 4), " Rc:");
  // The handle's value differs from run to run, so just its plus sign is checked; a failed open
  // would show a minus.
  EXPECT_EQ(opened[0].values.substr(65, 1), "+");

  const auto read = labelled(lines, "ReadFile   (hFile/Bufsize/BytesIn)");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(qv::test::isHexShown(read[0].value(1)));
  EXPECT_EQ(read[0].value(2), numberShown(16));
  EXPECT_EQ(read[0].value(3), numberShown(10));
  const auto unread = labelled(lines, ">ReadFile  (hFile/Bufsize/BytesIn)");
  ASSERT_EQ(unread.size(), 2u) << "the values line, then the system text line";
  EXPECT_EQ(unread[0].value(1), qv::test::hexShown(kNoFile, 20));
  EXPECT_EQ(unread[0].value(2), numberShown(4)) << "the size asked for, not the one before";
  EXPECT_EQ(unread[0].value(3), numberShown(0));
  EXPECT_EQ(unread[1].value(5), numberShown(ERROR_INVALID_HANDLE, 11) + "(Rc)");
  const auto times = labelled(lines, "GetFileTime");
  // The successful call gives two lines under this label and the failing one gives its Pre-Call
  // line, while its error goes under the label with the ">".
  ASSERT_EQ(times.size(), 3u) << "the Pre-Call line and the result line, then the failing call's Pre-Call";
  EXPECT_EQ(times[1].values, std::string(80, ' '));
  const auto untimed = labelled(lines, ">GetFileTime");
  ASSERT_EQ(untimed.size(), 1u) << "only the system text line";
  EXPECT_EQ(untimed[0].value(5), numberShown(ERROR_INVALID_HANDLE, 11) + "(Rc)");
  const auto closed = labelled(lines, "CloseHandle            (Handle/RC)");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].value(1).substr(0, 1), "+") << "the handle in decimal";
  EXPECT_EQ(closed[0].value(2), numberShown(1));
  const auto unclosed = labelled(lines, ">CloseHandle           (Handle/RC)");
  ASSERT_EQ(unclosed.size(), 2u) << "the values line, then the system text line";
  EXPECT_EQ(unclosed[0].value(1), numberShown(kNoFile, 20));
  EXPECT_EQ(unclosed[0].value(2), numberShown(0));
  EXPECT_EQ(unclosed[1].value(5), numberShown(ERROR_INVALID_HANDLE, 11) + "(Rc)");

  std::vector<std::string> copyLines;
  for (const auto& l : lines) {
    if (composedText(l).rfind("CopyFile C:\\s", 0) == 0) copyLines.push_back(composedText(l));
  }
  ASSERT_EQ(copyLines.size(), 2u);
  EXPECT_EQ(copyLines[0], "CopyFile C:\\" + std::string(103, 's')) << "a source of 106 fills the line";
  EXPECT_EQ(copyLines[1], "CopyFile C:\\" + std::string(101, 's') + " t")
      << "then only what fits of \" to \"";
  EXPECT_EQ(labelled(lines, ">CopyFile").size(), 2u) << "a failure has no values line of its own";
  EXPECT_TRUE(labelled(lines, "CopyFile").size() == 2u) << "one Pre-Call line each";

  const auto moved = labelled(lines, "MoveFile");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].caller, "        ") << "no caller's block: no calling program named";
  std::size_t names = 0;
  // The scratch folder's path is not known here, so the line is recognised by its start and by the
  // piece that joins the two names.
  for (const auto& l : lines) {
    if (composedText(l).rfind("MoveFile C:\\", 0) == 0 &&
        composedText(l).find("data.txt to C:\\") != std::string::npos) {
      ++names;
      EXPECT_EQ(l.caller, "        ");
    }
  }
  EXPECT_EQ(names, 1u);

  const auto made = labelled(lines, "CreateDirectory        (Path/Bool)");
  ASSERT_EQ(made.size(), 1u);
  // Reads the 15 characters of the result field alone, because the path before it depends on the
  // scratch directory.
  EXPECT_EQ(made[0].values.substr(61, 15), " Rc:+0000000001");

  const auto fitted = labelled(lines, "GetFullPathName    (FullPath/Size)");
  ASSERT_EQ(fitted.size(), 1u) << "the QK_ form traces under the wrapper program's own state";
  EXPECT_EQ(fitted[0].caller, "FILETEST") << "and names the caller copy the last QX_ call left";
  // The parent works out the path from its own current directory, so the comparison holds as long
  // as the child runs in the same one.
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  std::string expected =
      std::string(current) + (std::string(current).back() == '\\' ? "" : "\\") + "panel.cob";
  // At most 65 columns of the path are shown, the rest of the line being the size. The smaller of
  // the two lengths keeps the check valid for short and long directories alike.
  EXPECT_EQ(fitted[0].values.substr(0, std::min<std::size_t>(expected.size(), 65)), expected.substr(0, 65));
  EXPECT_EQ(fitted[0].value(5).substr(0, 11), numberShown(static_cast<std::int64_t>(expected.size()), 11));
  const auto tooShort = labelled(lines, ">GetFullPathName   (BufSizeNeeded)");
  ASSERT_EQ(tooShort.size(), 1u) << "no error is kept";
  EXPECT_EQ(tooShort[0].values.substr(0, 65), padded("Path buffer supplied is too short!", 65));
  EXPECT_EQ(tooShort[0].value(5).substr(0, 11),
            numberShown(static_cast<std::int64_t>(expected.size() + 1), 11));
  EXPECT_EQ(labelled(lines, "GetFullPathName").size(), 1u) << "a Pre-Call line for the QX_ form only";
}

}  // namespace
