// Shell wrappers: special-folder paths, the desktop folder and item identifier lists, folder
// browsing closed by the test, and the universal name of a path that no network drive holds.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <shlobj.h>

#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::test::TextItem;
using qv::test::WideItem;

// Calls the shell wrappers by address, as their callers do, and checks what they store. Most cases
// run in this process with kCaller; the child case runs with kTracingCaller, and the last test
// reads the lines it leaves. folderPath, parse and release carry the longer argument lists for
// both runs. Cases that use the desktop folder or the dialog enter a single-threaded COM apartment
// first and leave it last, and whatever parse obtains must go through release before COM is left.
const DebugBlock kCaller = qv::test::programBlock("SHELLTST");
const DebugBlock kTracingCaller = qv::test::programBlock("SHELLTST", '9');

std::int32_t folderPath(const DebugBlock& caller, std::int32_t folder, TextItem<1024>& path) {
  const std::int32_t owner = 0, token = 0, flags = SHGFP_TYPE_CURRENT;
  // -1 is a failure code, so a call that stored nothing could not pass for S_OK.
  std::int32_t hr = -1;
  QX_SHGETFOLDERPATH(&caller, &owner, &folder, &token, &flags, path, &hr);
  return hr;
}

TEST(ShellWrappers, SpecialFolderPathsComeFromTheShell) {
  TextItem<1024> path;
  EXPECT_EQ(folderPath(kCaller, CSIDL_WINDOWS, path), S_OK);
  char windows[MAX_PATH];
  GetWindowsDirectoryA(windows, MAX_PATH);
  EXPECT_EQ(path.text(), windows);
  // Puts a known error in place before the lookup that fails. Had that lookup kept its own error,
  // the code compared below would no longer be ERROR_INVALID_HANDLE.
  qv::test::keepInvalidHandle(kCaller);
  EXPECT_LT(folderPath(kCaller, 0x7777, path), 0) << "no such folder id";
  EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_HANDLE) << "kept only while tracing";
}

TEST(ShellWrappers, TheDesktopFolderWithoutAnItemForItFails) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  qv::test::keepInvalidHandle(kCaller);
  // Starts as success, so E_INVALIDARG below must have been stored by the call. The nullptr takes
  // the place of the item that would receive the folder.
  std::int32_t hr = S_OK;
  QX_SHGETDESKTOPFOLDER(&kCaller, nullptr, &hr);
  EXPECT_EQ(hr, E_INVALIDARG);
  EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_HANDLE) << "kept only while tracing";
  CoUninitialize();
}

// The folder interface and the list address, both as 32-bit numbers because the wrappers take them
// as such items. Whoever receives one from parse owns both until release.
struct ParsedPath {
  std::int32_t folder = 0, pidl = 0;
};

// The desktop folder turns a display name into an item identifier list.
ParsedPath parse(const DebugBlock& caller, std::string_view displayName) {
  ParsedPath p;
  std::int32_t hr = -1;
  QX_SHGETDESKTOPFOLDER(&caller, &p.folder, &hr);
  EXPECT_EQ(hr, S_OK);
  WideItem<2048> name(displayName);
  const std::int32_t owner = 0, bindContext = 0;
  // The attributes item is read as well as written by ParseDisplayName: zero asks for no
  // attributes.
  std::int32_t eaten = 0, attributes = 0;
  QX_ISHELLFOLDER__PARSEDISPNAME(&caller, &p.folder, &owner, &bindContext, name, &eaten, &p.pidl, &attributes,
                                 &hr);
  // ASSERT cannot be used in a function that returns a value, so a failed parse still returns
  // here. The caller has to look at pidl, or at the result of the next call, itself.
  EXPECT_EQ(hr, S_OK);
  return p;
}

// The list goes to the task allocator by value, while the folder is released through the address
// of its item. Both need COM still running, so this comes before CoUninitialize.
void release(const DebugBlock& caller, ParsedPath& p) {
  QX_COTASKMEMFREE(&caller, qv::winapi::handleOf<void*>(p.pidl));
  QX_IUNKNOWN__RELEASEINTERFACE(&caller, &p.folder);
}

TEST(ShellWrappers, ADisplayNameParsedByTheDesktopFolderGivesItsPathBack) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ParsedPath p = parse(kCaller, "C:\\windows\\system32");
  ASSERT_NE(p.pidl, 0);
  TextItem<1024> path("", '#');
  std::int32_t ok = 0;
  QX_SHGETPATHFROMIDLIST(&kCaller, &p.pidl, path, &ok);
  EXPECT_NE(ok, 0);
  EXPECT_EQ(std::string(path.text()), "C:\\windows\\system32");
  const std::int32_t none = 0;
  // ok is still nonzero from the call before, so the 0 checked next was stored by this call.
  QX_SHGETPATHFROMIDLIST(&kCaller, &none, path, &ok);
  EXPECT_EQ(ok, 0) << "no list, no path";
  release(kCaller, p);
  CoUninitialize();
}

TEST(ShellWrappers, AFolderDialogClosedWithoutAChoiceGivesNoList) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  char displayName[MAX_PATH] = {};
  BROWSEINFOA info{};
  info.pszDisplayName = displayName;
  info.lpszTitle = "Choose a folder";
  // 0 is the expected answer, so the item starts with another value to show that the call wrote
  // it.
  std::int32_t pidl = -1;
  {
    // The dialog holds the call until it is closed, so the watcher that answers IDCANCEL has to
    // exist before the call is made.
    qv::test::BoxWatcher watcher(0, IDCANCEL);
    QX_SHBROWSEFORFOLDER(&kCaller, &info, &pidl);
    EXPECT_TRUE(watcher.waitFor(1, 1000));
  }
  EXPECT_EQ(pidl, 0);
  CoUninitialize();
}

// A path on a local drive has no universal name: the status says why, the items stay as the
// caller left them and no error is kept.
TEST(ShellWrappers, ALocalPathHasNoUniversalName) {
  qv::test::keepInvalidHandle(kCaller);
  TextItem<120> local("C:\\windows");
  // Each result item starts as X'00' followed by '#' up to its end. The comparisons below cover
  // the full width, for example 1 + 399 bytes of 400, so a single byte written by the call would
  // show.
  TextItem<400> universal("", '#');
  TextItem<250> connection("", '#');
  TextItem<120> remaining("", '#');
  std::int32_t status = 0;
  QX_WNETGETUNIVERSALNAME(&kCaller, local, universal, connection, remaining, &status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(universal.head(400), std::string(1, '\0') + std::string(399, '#'));
  EXPECT_EQ(connection.head(250), std::string(1, '\0') + std::string(249, '#'));
  EXPECT_EQ(remaining.head(120), std::string(1, '\0') + std::string(119, '#'));
  EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_HANDLE);
}

// Each step that goes wrong has its own exit code, and 0 means that the whole sequence ran. The
// number and order of the calls matter, since the test below counts their lines: two folder paths,
// one parse, two path lookups and one universal name.
QV_CHILD_CASE(traced_shell) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  TextItem<1024> path;
  if (folderPath(kTracingCaller, CSIDL_WINDOWS, path) != S_OK) return 1;
  if (folderPath(kTracingCaller, 0x7777, path) == S_OK) return 2;
  ParsedPath p = parse(kTracingCaller, "C:\\windows\\system32");
  std::int32_t ok = 0;
  QX_SHGETPATHFROMIDLIST(&kTracingCaller, &p.pidl, path, &ok);
  if (!ok) return 3;
  const std::int32_t none = 0;
  // The result is not looked at here: the call is made for the line that an empty list leaves in
  // the trace.
  QX_SHGETPATHFROMIDLIST(&kTracingCaller, &none, path, &ok);
  release(kTracingCaller, p);
  TextItem<120> local("C:\\windows");
  TextItem<400> universal;
  TextItem<250> connection;
  TextItem<120> remaining;
  std::int32_t status = 0;
  QX_WNETGETUNIVERSALNAME(&kTracingCaller, local, universal, connection, remaining, &status);
  CoUninitialize();
  return status != 0 ? 0 : 4;
}

TEST(ShellWrappers, TracedCallsWriteTheirLines) {
  const auto run = qv::test::runTraced("traced_shell");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  using qv::test::labelled;

  // One line for each of the two folder calls. The successful one then adds a line under the
  // second spelling, and the refused one a line under the label with '>'.
  EXPECT_EQ(labelled(run.lines, "SHGetFolderpathA").size(), 2u)
      << "the pre-call label as the system has it";
  EXPECT_EQ(labelled(run.lines, "SHGetFolderPathA").size(), 1u);
  EXPECT_EQ(labelled(run.lines, ">SHGetFolderPathA").size(), 1u) << "only the system text line";
  EXPECT_EQ(labelled(run.lines, "SHGetDesktopFolder").size(), 2u);
  EXPECT_EQ(labelled(run.lines, "ParseDisplayName").size(), 2u);

  // The two lines follow the order of the child's calls: first the parsed list, then the zero one.
  const auto pre = labelled(run.lines, "SHGetPathFromIDListA    pidl");
  ASSERT_EQ(pre.size(), 2u);
  EXPECT_EQ(pre[0].value(1), "Pre-Call            ");
  EXPECT_NE(pre[0].value(2), qv::test::numberShown(0)) << "the list's address";
  EXPECT_EQ(pre[1].value(2), qv::test::numberShown(0));
  const auto found = labelled(run.lines, "SHGetPathFromIDListA");
  ASSERT_EQ(found.size(), 1u);
  const TextItem<1024> expected("C:\\windows\\system32");
  // The path has 19 characters, so the other 31 bytes compared are its terminator and the item's
  // fill.
  EXPECT_EQ(found[0].values.substr(0, 50), expected.head(50)) << "the path item's first 50 bytes";
  const auto invalid = labelled(run.lines, ">SHGetPathFromIDListA");
  ASSERT_EQ(invalid.size(), 2u) << "the line with its value, then the system text line";
  EXPECT_EQ(invalid[0].value(1), qv::test::padded("INVALID PIDL", 20));

  const auto asked = labelled(run.lines, "WNetGetUniversalName");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value(1), "Pre-Call            ");
  // Level 2 is REMOTE_NAME_INFO_LEVEL, which asks for the universal name, the connection name and
  // the remaining path together.
  EXPECT_EQ(asked[0].value(2), qv::test::numberShown(2)) << "the information level";
  EXPECT_EQ(asked[0].value(3), qv::test::numberShown(712)) << "the buffer size";
  const auto refused = labelled(run.lines, ">>WNetGetUniversalNameA");
  ASSERT_EQ(refused.size(), 1u) << "a plain line, no system text line";
  EXPECT_EQ(refused[0].value(1), qv::test::padded("ERROR:", 20));
}

}  // namespace
