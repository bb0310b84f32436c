// System information through the DLL: the system time, the Windows version, module handles,
// the character test and the Windows directory, untraced and in a traced child.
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

// This caller passes '9', the trace setting, in the untraced tests too. Where a test checks that
// an error is not kept, it uses a block of its own without that setting.
const DebugBlock kCaller = qv::test::programBlock("INFOTEST", '9');

// GetWindowsDirectoryA returns the length without the NUL, which is just the count the string
// needs.
std::string windowsDirectory() {
  char dir[MAX_PATH];
  return std::string(dir, GetWindowsDirectoryA(dir, sizeof dir));
}

TEST(SystemInfo, TheSystemTimeIsTheCurrentTimeInUtc) {
  SYSTEMTIME before{}, got{};
  GetSystemTime(&before);
  QX_GETSYSTEMTIME(&kCaller, &got);
  // Only year and month are compared, because the clock moves on between the two calls.
  EXPECT_EQ(got.wYear, before.wYear);
  EXPECT_EQ(got.wMonth, before.wMonth);
  EXPECT_GE(got.wYear, 2024);
}

TEST(SystemInfo, TheVersionRecordGetsItsSizeFromTheEntry) {
  OSVERSIONINFOA info;
  // Fills the record with 0x55 so that the size must come from the entry: 148 is five 4-byte
  // numbers and 128 characters of text.
  std::memset(&info, 0x55, sizeof info);
  std::int32_t result = 0;
  QX_GETVERSIONEX(&kCaller, &info, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(info.dwOSVersionInfoSize, 148u);
  OSVERSIONINFOA direct{};
  direct.dwOSVersionInfoSize = sizeof direct;
  // The expected values come from a direct call in the same process and not from constants, since
  // what Windows reports here depends on the program's manifest.
  GetVersionExA(&direct);
  EXPECT_EQ(info.dwMajorVersion, direct.dwMajorVersion);
  EXPECT_EQ(info.dwBuildNumber, direct.dwBuildNumber);
}

TEST(SystemInfo, ModuleHandlesByNameAndOfTheProgram) {
  std::int32_t module = -1;
  QX_GETMODULEHANDLE(&kCaller, nullptr, &module);
  EXPECT_EQ(module, qv::winapi::resultItem(GetModuleHandleA(nullptr))) << "a null name: the program file";
  const std::vector<char> kernel = qv::test::textItem("kernel32.dll", 1024);
  QX_GETMODULEHANDLE(&kCaller, kernel.data(), &module);
  EXPECT_EQ(module, qv::winapi::resultItem(GetModuleHandleA("kernel32.dll")));

  const DebugBlock quiet = qv::test::programBlock("QUIET");
  // With an untraced caller the missing module gives 0, yet the error put in place here must
  // survive. The failure shows only in the result.
  qv::test::keepPathNotFound(quiet);
  const std::vector<char> missing = qv::test::textItem("no such module h14.dll", 1024);
  QX_GETMODULEHANDLE(&quiet, missing.data(), &module);
  EXPECT_EQ(module, 0);
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "kept only while tracing";
}

TEST(SystemInfo, AlphanumericCharacters) {
  const struct {
    char c;
    bool alphanumeric;
  } cases[] = {{'7', true}, {'a', true}, {'Z', true}, {'-', false}, {' ', false}, {'\0', false}};
  for (const auto& c : cases) {
    std::int32_t result = -1;
    QX_ISCHARALPHANUMERIC(&kCaller, &c.c, &result);
    // Any nonzero value counts as yes, since a Windows BOOL promises no more than that.
    EXPECT_EQ(result != 0, c.alphanumeric) << static_cast<int>(c.c);
  }
}

TEST(SystemInfo, TheWindowsDirectoryOrTheRoomItNeeds) {
  const std::string expected = windowsDirectory();
  std::vector<char> path(300, '#');
  const std::int32_t room = 300;
  std::int32_t result = 0;
  QX_GETWINDOWSDIRECTORY(&kCaller, path.data(), &room, &result);
  EXPECT_EQ(result, static_cast<std::int32_t>(expected.size()));
  EXPECT_EQ(std::string(path.data()), expected);

  const DebugBlock quiet = qv::test::programBlock("QUIET");
  qv::test::keepPathNotFound(quiet);
  // Room for 3 characters is too little for the directory. For "C:\Windows", 10 characters long,
  // the result must be 11, while a call with enough room returns 10.
  const std::int32_t small = 3;
  std::vector<char> tooSmall(3, '#');
  QX_GETWINDOWSDIRECTORY(&quiet, tooSmall.data(), &small, &result);
  EXPECT_EQ(result, static_cast<std::int32_t>(expected.size() + 1)) << "the room needed, with the NUL";
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "a short room is no failure";
}

// Runs each entry a fixed number of times, and the parent test counts the lines, so both must be
// changed together. The missing module is looked up after the program's own, which is why module
// must be 0 at the end.
QV_CHILD_CASE(traced_system_info) {
  SYSTEMTIME now{};
  QX_GETSYSTEMTIME(&kCaller, &now);
  OSVERSIONINFOA info{};
  std::int32_t result = 0;
  QX_GETVERSIONEX(&kCaller, &info, &result);
  std::int32_t module = 0;
  QX_GETMODULEHANDLE(&kCaller, nullptr, &module);
  const std::vector<char> missing = qv::test::textItem("no such module h14.dll", 1024);
  QX_GETMODULEHANDLE(&kCaller, missing.data(), &module);
  const char seven = '7';
  QX_ISCHARALPHANUMERIC(&kCaller, &seven, &result);
  const char dash = '-';
  QX_ISCHARALPHANUMERIC(&kCaller, &dash, &result);
  std::vector<char> path(300);
  const std::int32_t room = 300;
  QX_GETWINDOWSDIRECTORY(&kCaller, path.data(), &room, &result);
  return module == 0 ? 0 : 1;
}

TEST(SystemInfoTrace, LinesOfTheInformationEntries) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_system_info");
  ASSERT_EQ(traced.result.exitCode, 0u);
  const auto lines = traced.lines;
  for (const auto& l : lines) EXPECT_EQ(l.label.find("GetSystemTime"), std::string::npos) << "no line at all";

  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  GetVersionExA(&v);
  const auto version = labelled(lines, "GetVersionEx (Maj/Min/Bld/Plat/SP)");
  ASSERT_EQ(version.size(), 1u);
  EXPECT_EQ(version[0].value(1), numberShown(v.dwMajorVersion, 20));
  EXPECT_EQ(version[0].value(2), numberShown(v.dwMinorVersion));
  EXPECT_EQ(version[0].value(3), numberShown(v.dwBuildNumber));
  EXPECT_EQ(version[0].value(4), numberShown(v.dwPlatformId));
  EXPECT_EQ(version[0].value(5), padded(std::string(v.szCSDVersion).substr(0, 15), 15));

  const auto program = labelled(lines, "GetModuleHandle       (Name/hInst)");
  ASSERT_EQ(program.size(), 1u);
  EXPECT_EQ(program[0].value(1), padded("NULL", 20));
  EXPECT_TRUE(qv::test::isHexShown(program[0].value(2)));
  const auto missing = labelled(lines, ">GetModuleHandle            (Name)");
  // The '>' marks the lines of a failed call: the first holds the name, the second the system's
  // error number with "(Rc)". The name has 22 characters, so its last two, "ll", are missing from
  // the 20 shown.
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0].value(1), "no such module h14.d") << "the name's first 20 characters";
  EXPECT_EQ(missing[0].value(2), std::string(15, ' '));
  EXPECT_EQ(missing[1].value(5), numberShown(ERROR_MOD_NOT_FOUND, 11) + "(Rc)");

  const auto seven = labelled(lines, "IsCharAlphaNumeric     (Char/BOOL)");
  // The lines come in the order of the child's calls, '7' first and '-' second, so the results are
  // 1 and then 0.
  ASSERT_EQ(seven.size(), 2u) << "a yes and a no, each with its result line";
  EXPECT_EQ(seven[0].value(1), padded("7", 20));
  EXPECT_EQ(seven[0].value(2), std::string(15, ' '));
  EXPECT_EQ(seven[0].value(3), numberShown(1));
  EXPECT_EQ(seven[1].value(1), padded("-", 20));
  EXPECT_EQ(seven[1].value(3), numberShown(0));

  std::size_t composed = 0;
  for (const auto& l : lines) {
    // Compares the whole text, padded to 115 characters, so a line with anything after the
    // directory would not be counted.
    if (composedText(l) == padded("GetWindowsDirectory " + windowsDirectory(), 115)) ++composed;
  }
  EXPECT_EQ(composed, 1u);
}

}  // namespace
