// The internal entries of the system family that serve the runtime and the services: the mutex,
// the own process, names, environment variables, start-up information, module file names, text
// conversions, the temporary directory and the drives; untraced and in a traced child.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/wrapper_frame.h"
#include "tests/runtime/winapi/system/system_test_support.h"
#include "tests/support/child_process.h"

namespace {

using qv::test::composedText;
using qv::test::hexShown;
using qv::test::keptError;
using qv::test::labelled;
using qv::test::numberShown;
using qv::test::padded;
using qv::test::textItem;

// Calls the system entries by passing the address of each argument, then checks what they stored
// against fixed values or against the same Windows function called directly. kCaller serves the
// ordinary calls. The failing calls run under kQuiet, after ERROR_PATH_NOT_FOUND was planted as
// the kept error, so that a replaced code would show. The child case repeats the entries with
// QV=9F in its environment, and the last test reads the event log lines that this child wrote. The
// calls in the child and the line counts in that test therefore have to be changed together.
const DebugBlock kCaller = qv::test::programBlock("SYSTEST", '9');
const DebugBlock kQuiet = qv::test::programBlock("QUIET");

// The handle starts at -1, so a 0 or a handle in the result was written by the entry. The name is
// laid out in a 255-byte item filled with NULs; textItem cuts a longer name to that width without
// a final NUL. A handle that is not 0 belongs to the caller, who has to close it.
std::int32_t createMutex(const DebugBlock& caller, const std::string& name) {
  const std::vector<char> item = textItem(name, 255);
  const std::int32_t owner = 0;
  std::int32_t handle = -1;
  QX_CREATEMUTEX(&caller, nullptr, &owner, item.data(), &handle);
  return handle;
}

// QX_GETLASTERROR tells the single-instance test whether the mutex existed; QK_GET_RC_INFO keeps
// the error of the last real failure.
TEST(Mutex, TheCodeOfEveryCallGoesToGetLastErrorOnly) {
  qv::test::keepPathNotFound(kQuiet);
  // This handle has to stay open across the next call. A named mutex lives only while a handle to
  // it is open, so closing it here would make the second call create a new mutex and give 0
  // instead of ERROR_ALREADY_EXISTS.
  const std::int32_t first = createMutex(kQuiet, "QV H14 single instance");
  ASSERT_NE(first, 0);
  EXPECT_EQ(qv::test::lastErrorCode(kQuiet), 0) << "a new mutex";
  const std::int32_t second = createMutex(kQuiet, "QV H14 single instance");
  ASSERT_NE(second, 0);
  EXPECT_EQ(qv::test::lastErrorCode(kQuiet), ERROR_ALREADY_EXISTS);
  // Opening an existing mutex is a success with a usable handle, so its code 183 reaches only the
  // last-error answer and the planted 3 stays kept.
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND);
  // In a mutex name a backslash only sets off a namespace such as Local or Global, so this name
  // points into a directory that does not exist. The last-error answer was 183 before, so the 3
  // read next comes from this call.
  EXPECT_EQ(createMutex(kQuiet, "a\\b\\c"), 0) << "a name Windows refuses";
  EXPECT_EQ(qv::test::lastErrorCode(kQuiet), ERROR_PATH_NOT_FOUND);
  // Both handles refer to the same mutex but are counted apart; the object is gone only when both
  // are closed.
  CloseHandle(qv::winapi::handleOf<HANDLE>(first));
  CloseHandle(qv::winapi::handleOf<HANDLE>(second));
}

TEST(OwnProcess, ThePseudoHandleAndAGuiCountLeftAsItWas) {
  std::int32_t process = 0;
  QX_GETCURRENTPROCESS(&kCaller, &process);
  // Windows answers with a constant pseudo-handle, -1, which needs no closing. The traced child
  // expects the same -1 in its line.
  EXPECT_EQ(process, qv::winapi::resultItem(GetCurrentProcess()));
  // Kinds 0 and 1 ask for GDI and user objects, and 7 stands for an unknown kind; the trace test
  // expects a different name for each of the three.
  for (std::int32_t kind : {0, 1, 7}) {
    std::int32_t count = 1234;
    QX_GETGUIRESOURCES(&kCaller, &process, &kind, &count);
    EXPECT_EQ(count, 1234) << kind;
  }
}

TEST(Names, ComputerAndUserNameOrTheRoomNeeded) {
  char expected[64];
  DWORD expectedSize = sizeof expected;
  GetComputerNameA(expected, &expectedSize);
  // The area is filled with '#', so the NUL that ends the compared text has to come from the
  // entry.
  std::vector<char> name(64, '#');
  std::int32_t size = 64, result = 0;
  QX_GETCOMPUTERNAME(&kCaller, name.data(), &size, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(std::string(name.data()), expected);
  // The computer name is counted without its NUL and the user name with it: a four-letter name
  // gives 4 here and 5 below.
  EXPECT_EQ(size, static_cast<std::int32_t>(std::strlen(expected)));

  DWORD userSize = sizeof expected;
  GetUserNameA(expected, &userSize);
  // The size is the room on the way in and the length on the way out, so it has to be set again
  // before each call.
  size = 64;
  QX_GETUSERNAME(&kCaller, name.data(), &size, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(std::string(name.data()), expected);
  EXPECT_EQ(size, static_cast<std::int32_t>(std::strlen(expected) + 1)) << "with the NUL";

  qv::test::keepPathNotFound(kQuiet);
  // One byte holds no more than the NUL, so the call fails and the size becomes the room needed,
  // for example 5 for a four-letter name.
  size = 1;
  QX_GETUSERNAME(&kQuiet, name.data(), &size, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(size, static_cast<std::int32_t>(std::strlen(expected) + 1)) << "the room needed";
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "kept only while tracing";
}

TEST(Environment, AVariableIsSetForThisProcessAndReadBack) {
  const std::vector<char> name = textItem("QV_H14_SETTING", 64);
  const std::vector<char> value = textItem("on duty", 64);
  std::int32_t result = 0;
  QX_SETENVIRONMENTVARIABLE(&kCaller, name.data(), value.data(), &result);
  EXPECT_NE(result, 0);
  char direct[32] = {};
  // Asking Windows directly shows that the entry changed the environment of this very process. The
  // 7 is the length of "on duty" without the NUL.
  EXPECT_EQ(GetEnvironmentVariableA("QV_H14_SETTING", direct, sizeof direct), 7u);

  std::vector<char> read(32, '#');
  const std::int32_t room = 32, small = 3;
  QX_GETENVIRONMENTVARIABLE(&kCaller, name.data(), read.data(), &room, &result);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(std::string(read.data()), "on duty");
  // When the room is too small, Windows returns the size including the NUL, 7 + 1 = 8. A caller
  // recognises this by a result larger than its room, here 8 against 3.
  QX_GETENVIRONMENTVARIABLE(&kCaller, name.data(), read.data(), &small, &result);
  EXPECT_EQ(result, 8) << "the room needed";

  const std::vector<char> empty = textItem("", 8);
  QX_SETENVIRONMENTVARIABLE(&kCaller, name.data(), empty.data(), &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(GetEnvironmentVariableA("QV_H14_SETTING", direct, sizeof direct), 0u) << "set empty";

  qv::test::keepPathNotFound(kQuiet);
  const std::vector<char> missing = textItem("QV_H14_NOT_SET", 64);
  // Windows reports ERROR_ENVVAR_NOT_FOUND for this name, as the traced child shows, but with the
  // quiet caller that code must not replace the planted one.
  QX_GETENVIRONMENTVARIABLE(&kQuiet, missing.data(), read.data(), &room, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "kept only while tracing";
}

TEST(StartUp, TheStartUpInformationAndTheModuleFileName) {
  STARTUPINFOA startup;
  // With every byte at 0x33, cb can match the size of the structure only if the entry filled it.
  std::memset(&startup, 0x33, sizeof startup);
  QX_GETSTARTUPINFO(&kCaller, &startup);
  EXPECT_EQ(startup.cb, sizeof startup);

  char expected[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, expected, sizeof expected);
  std::vector<char> name(1024, '#');
  // Module 0 is the null handle, which stands for the program of the process itself, as in the
  // direct call above.
  const std::int32_t program = 0, room = 1024;
  std::int32_t result = 0;
  QX_GETMODULEFILENAME(&kCaller, &program, name.data(), &room, &result);
  EXPECT_EQ(result, static_cast<std::int32_t>(length));
  EXPECT_EQ(std::string(name.data()), expected);

  qv::test::keepPathNotFound(kQuiet);
  // A module handle is the address where the module is loaded, a multiple of 64 KiB, so 0x1230
  // cannot be one.
  const std::int32_t noModule = 0x1230;
  result = -1;
  QX_GETMODULEFILENAME(&kQuiet, &noModule, name.data(), &room, &result);
  EXPECT_EQ(result, 0) << "no module at that handle";
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "kept only while tracing";
}

TEST(TextConversion, MultibyteToWideAndBack) {
  const char letters[] = "ABCDEFGH";
  // A length of -1 makes Windows convert up to and including the NUL: eight letters and the NUL
  // give 9 in both directions.
  const std::int32_t codePage = 1252, flags = 0, wholeText = -1, room = 32;
  wchar_t wide[32];
  std::int32_t result = 0;
  QX_MULTIBYTETOWIDECHAR(&kCaller, &codePage, &flags, letters, &wholeText, wide, &room, &result);
  EXPECT_EQ(result, 9) << "the NUL counted";
  EXPECT_EQ(std::wstring(wide), L"ABCDEFGH");

  char back[32];
  std::memset(back, '#', sizeof back);
  std::int32_t defaultUsed = -1;
  QX_WIDECHARTOMULTIBYTE(&kCaller, &codePage, &flags, wide, &wholeText, back, &room, "?", &defaultUsed,
                         &result);
  EXPECT_EQ(result, 9);
  EXPECT_STREQ(back, "ABCDEFGH");
  EXPECT_EQ(defaultUsed, 0);

  // The hexadecimal escape ends at 'z', which is no hexadecimal digit, so the text is three
  // characters: 'a', U+4E2D and 'z'.
  const wchar_t chinese[] = L"a\x4E2Dz";  // no place in code page 1252, and no near letter
  // With a given length of 3 no NUL is converted. Without the no-best-fit flag Windows may pick a
  // similar letter instead of the default character.
  const std::int32_t three = 3, noBestFit = WC_NO_BEST_FIT_CHARS;
  QX_WIDECHARTOMULTIBYTE(&kCaller, &codePage, &noBestFit, chinese, &three, back, &room, "?", &defaultUsed,
                         &result);
  EXPECT_EQ(result, 3);
  // The comparison needs the length, because no NUL was written: the area still holds the earlier
  // text behind it and reads "a?zDEFGH".
  EXPECT_EQ(std::string(back, 3), "a?z");
  EXPECT_NE(defaultUsed, 0);

  // The size queries give a null area; untraced, nothing reads it.
  const std::int32_t none = 0;
  // A room of 0 makes Windows return the count it would need and write nothing, so the null areas
  // are allowed.
  QX_MULTIBYTETOWIDECHAR(&kQuiet, &codePage, &flags, letters, &wholeText, nullptr, &none, &result);
  EXPECT_EQ(result, 9);
  QX_WIDECHARTOMULTIBYTE(&kQuiet, &codePage, &flags, wide, &wholeText, nullptr, &none, nullptr, nullptr,
                         &result);
  EXPECT_EQ(result, 9);
}

TEST(TextConversion, AlphabeticCharacters) {
  const struct {
    char c;
    bool alphabetic;
  } cases[] = {{'7', false}, {'a', true}, {'Q', true}, {'-', false}, {'\xE9', true}};
  // The last case, 0xE9, is an accented e in code page 1252. It is negative where char is signed,
  // and the message prints it as that number.
  for (const auto& c : cases) {
    std::int32_t result = -1;
    QX_ISCHARALPHA(&kCaller, &c.c, &result);
    // Windows promises only a value other than 0 for a letter, so the answer is compared as a
    // truth value and not with 1.
    EXPECT_EQ(result != 0, c.alphabetic) << static_cast<int>(c.c);
  }
}

TEST(Drives, TheTemporaryDirectoryTheDrivesAndADevicesTargets) {
  char expected[MAX_PATH];
  const DWORD length = GetTempPathA(sizeof expected, expected);
  std::vector<char> path(300, '#');
  const std::int32_t room = 300;
  std::int32_t result = 0;
  QX_GETTEMPPATH(&kCaller, &room, path.data(), &result);
  EXPECT_EQ(result, static_cast<std::int32_t>(length));
  EXPECT_EQ(std::string(path.data()), expected);
  // No temporary path fits in two bytes. The result is then the room needed including the NUL,
  // which is larger than the room given, while a success gives the length without it.
  const std::int32_t small = 2;
  QX_GETTEMPPATH(&kCaller, &small, path.data(), &result);
  EXPECT_GT(result, small) << "the room needed";

  char drives[256];
  const DWORD listLength = GetLogicalDriveStringsA(sizeof drives, drives);
  std::vector<char> list(256, '#');
  const std::int32_t listRoom = 256;
  QX_GETLOGICALDRIVESTRINGS(&kCaller, &listRoom, list.data(), &result);
  // The result serves as a length in the next checks, so a wrong one has to end the test here.
  ASSERT_EQ(result, static_cast<std::int32_t>(listLength));
  // Each root ends with a NUL and one more NUL ends the list, which the result leaves out. With C:
  // alone the result is 4, and the comparison covers 5 bytes.
  EXPECT_EQ(std::string(list.data(), result + 1), std::string(drives, listLength + 1)) << "roots, each ended";
  EXPECT_EQ(std::string(list.data(), 4), std::string("C:\\\0", 4));

  // The device is named without a trailing backslash, which QueryDosDevice does not accept.
  const std::vector<char> device = textItem("C:", 10);
  std::vector<char> targets(512, '#');
  const std::int32_t targetRoom = 512;
  QX_QUERYDOSDEVICE(&kCaller, device.data(), targets.data(), &targetRoom, &result);
  EXPECT_GT(result, 0);
  // This result counts the closing NULs too, so the last counted byte is a NUL.
  EXPECT_EQ(targets[result - 1], '\0');
}

// The trace test starts this case by its name and requires exit code 0, which is returned only if
// the first mutex was created. Calls that fail are here on purpose, to bring out the lines whose
// labels begin with '>'.
QV_CHILD_CASE(traced_internal) {
  const std::int32_t mutex = createMutex(kCaller, "QV H14 traced mutex name");
  createMutex(kCaller, "a\\b\\c");
  // The resource entry leaves the count alone, so this 3 is the number that the trace shows for
  // the kinds.
  std::int32_t process = 0, count = 3;
  QX_GETCURRENTPROCESS(&kCaller, &process);
  for (std::int32_t kind : {0, 1, 7}) QX_GETGUIRESOURCES(&kCaller, &process, &kind, &count);
  std::vector<char> name(64);
  std::int32_t size = 1, result = 0;
  QX_GETUSERNAME(&kCaller, name.data(), &size, &result);
  // The failed call before this one put the room it needed into size, so the real room has to be
  // restored.
  size = 64;
  QX_GETCOMPUTERNAME(&kCaller, name.data(), &size, &result);
  const std::vector<char> missing = textItem("QV_H14_NOT_SET", 64);
  const std::int32_t room = 64;
  QX_GETENVIRONMENTVARIABLE(&kCaller, missing.data(), name.data(), &room, &result);
  STARTUPINFOA startup{};
  QX_GETSTARTUPINFO(&kCaller, &startup);
  const std::int32_t program = 0, nameRoom = 1024;
  std::vector<char> file(1024);
  QX_GETMODULEFILENAME(&kCaller, &program, file.data(), &nameRoom, &result);
  const std::int32_t noModule = 0x1230;
  QX_GETMODULEFILENAME(&kCaller, &noModule, file.data(), &nameRoom, &result);
  const char letters[] = "ABCDEFGH";
  const std::int32_t codePage = 1252, flags = 0, wholeText = -1, wideRoom = 32;
  wchar_t wide[32];
  QX_MULTIBYTETOWIDECHAR(&kCaller, &codePage, &flags, letters, &wholeText, wide, &wideRoom, &result);
  char back[32];
  QX_WIDECHARTOMULTIBYTE(&kCaller, &codePage, &flags, wide, &wholeText, back, &wideRoom, nullptr, nullptr,
                         &result);
  // Code page numbers fit in 16 bits, so 77777 names none and the conversion fails.
  const std::int32_t badCodePage = 77777;
  QX_MULTIBYTETOWIDECHAR(&kCaller, &badCodePage, &flags, letters, &wholeText, wide, &wideRoom, &result);
  const char seven = '7';
  QX_ISCHARALPHA(&kCaller, &seven, &result);
  std::vector<char> path(300);
  const std::int32_t pathRoom = 300;
  QX_GETTEMPPATH(&kCaller, &pathRoom, path.data(), &result);
  QX_GETLOGICALDRIVESTRINGS(&kCaller, &pathRoom, path.data(), &result);
  const std::vector<char> device = textItem("C:", 10);
  QX_QUERYDOSDEVICE(&kCaller, device.data(), path.data(), &pathRoom, &result);
  return mutex != 0 ? 0 : 1;
}

TEST(SystemInternalTrace, LinesOfTheInternalEntries) {
  // The cursor is set before the child starts, so that the lines read later leave out whatever the
  // log held before.
  qv::test::EventLogCursor cursor;
  qv::test::ChildProcess child("traced_internal", qv::test::withEnvironment({{"QV", "9F"}}));
  // Waiting for the end of the child comes before reading, because its lines are complete only
  // then.
  ASSERT_EQ(child.wait().exitCode, 0u);
  const auto lines = cursor.newLines();

  const auto mutex = labelled(lines, "CreateMutex     (MutexName/hMutex)");
  ASSERT_EQ(mutex.size(), 1u);
  // The name has 24 characters; the field holds 20 and so ends with the space before "name".
  EXPECT_EQ(mutex[0].value(1), "QV H14 traced mutex ") << "the name's first 20 characters";
  EXPECT_TRUE(qv::test::isHexShown(mutex[0].value(2)));
  const auto refused = labelled(lines, ">CreateMutex    (MutexName/hMutex)");
  // A failure that has values of its own writes two lines under one label: first the values, then
  // the system text with the error code in the fifth field.
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0].value(1), padded("a\\b\\c", 20));
  EXPECT_EQ(refused[1].value(5), numberShown(ERROR_PATH_NOT_FOUND, 11) + "(Rc)");

  const auto process = labelled(lines, "GetCurrentProcess       (hProcess)");
  ASSERT_EQ(process.size(), 1u);
  EXPECT_EQ(process[0].value(1), hexShown(-1, 20));
  const auto gui = labelled(lines, "GetGuiResources (hProc/Flag/Count)");
  ASSERT_EQ(gui.size(), 3u);
  EXPECT_EQ(gui[0].value(2), hexShown(0));
  EXPECT_EQ(gui[0].value(3), numberShown(3));
  EXPECT_EQ(gui[0].value(5), padded("GDI Objects", 15));
  EXPECT_EQ(gui[1].value(5), padded("User Objects", 15));
  EXPECT_EQ(gui[2].value(5), "Unknown Objects");

  EXPECT_EQ(labelled(lines, ">GetUserName").size(), 1u) << "no values of its own: the system text line";
  EXPECT_EQ(labelled(lines, "GetComputerName").size(), 1u) << "a success writes only the Pre-Call line";
  EXPECT_TRUE(labelled(lines, ">GetComputerName").empty());
  const auto unset = labelled(lines, ">GetEnvironmentVariable");
  ASSERT_EQ(unset.size(), 1u);
  EXPECT_EQ(unset[0].value(5), numberShown(ERROR_ENVVAR_NOT_FOUND, 11) + "(Rc)");
  EXPECT_EQ(labelled(lines, "GetStartupInfo").size(), 1u);

  const auto file = labelled(lines, "GetModuleFileName       (Filename)");
  ASSERT_EQ(file.size(), 1u);
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  // The fields are 20 + 4 times 15 = 80 characters wide, so a longer path is cut there and a
  // shorter one is filled with spaces.
  EXPECT_EQ(file[0].values, padded(std::string(self).substr(0, 80), 80)) << "across the five value fields";
  const auto noFile = labelled(lines, ">GetModuleFileName");
  ASSERT_EQ(noFile.size(), 1u) << "a failure: the system text line";
  EXPECT_EQ(noFile[0].value(5), numberShown(ERROR_MOD_NOT_FOUND, 11) + "(Rc)");

  const auto wide = labelled(lines, "MultiByteToWide (Buf/BufW/Code/rc)");
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide[0].value(1), padded("ABCDEFGH", 20));
  // The wide text is shown byte by byte with '*' for a zero byte. The field takes 15 of its bytes,
  // so the zero byte after the 'H' no longer fits.
  EXPECT_EQ(wide[0].value(2), "A*B*C*D*E*F*G*H");
  EXPECT_EQ(wide[0].value(3), hexShown(1252));
  EXPECT_EQ(wide[0].value(4), numberShown(9));
  const auto badPage = labelled(lines, ">MultiByteToWide  (Buf/BufW/CP/rc)");
  ASSERT_EQ(badPage.size(), 2u);
  EXPECT_EQ(badPage[0].value(3), hexShown(77777));
  EXPECT_EQ(badPage[0].value(4), numberShown(0));
  const auto back = labelled(lines, "WideCharToMulti (Buf/BufW/Code/rc)");
  ASSERT_EQ(back.size(), 1u);
  // The narrow text stands first and the wide text second in both directions, although here the
  // wide one is the input.
  EXPECT_EQ(back[0].value(1), padded("ABCDEFGH", 20));
  EXPECT_EQ(back[0].value(2), "A*B*C*D*E*F*G*H");

  const auto alpha = labelled(lines, "IsCharAlpha            (Char/BOOL)");
  ASSERT_EQ(alpha.size(), 1u) << "an answer of 0 writes the result line";
  EXPECT_EQ(alpha[0].value(1), padded("7", 20));
  EXPECT_EQ(alpha[0].value(3), numberShown(0));

  const auto temp = labelled(lines, "GetTempPath       (Bufsize/Buffer)");
  ASSERT_EQ(temp.size(), 1u);
  char tempPath[MAX_PATH];
  GetTempPathA(sizeof tempPath, tempPath);
  EXPECT_EQ(temp[0].value(1), numberShown(300, 20));
  EXPECT_EQ(temp[0].value(5), padded(std::string(tempPath).substr(0, 15), 15));
  const auto drives = labelled(lines, "GetLogicalDriveStrings");
  ASSERT_EQ(drives.size(), 1u);
  EXPECT_EQ(drives[0].values, std::string(80, ' ')) << "no Pre-Call: the name alone";
  const auto device = labelled(lines, "QueryDosDevice");
  ASSERT_EQ(device.size(), 1u);
  EXPECT_EQ(device[0].values, std::string(80, ' '));
}

}  // namespace
