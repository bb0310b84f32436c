// The exported entries of the services family, called through QV32.dll as an application calls
// them: registry reads, the clipboard test and opening, the save dialog and special-folder paths.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::test::TextItem;

// The tests share this untraced caller block. Each prepares or verifies its state with direct
// Win32 calls and uses the QX_ entries only for the step under test, so a wrapper's result is
// compared with something it did not produce itself.
const DebugBlock kCaller = qv::test::programBlock("EXPTEST");

TEST(ServicesExports, ARegistryValueIsReadThroughTheDll) {
  const std::string path = "Software\\QV export test " + std::to_string(GetCurrentProcessId());
  HKEY made = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made,
                            nullptr),
            ERROR_SUCCESS);
  // The five bytes are the four letters and the closing X'00'; the query below must return the
  // same five.
  RegSetValueExA(made, "Colour", 0, REG_SZ, reinterpret_cast<const BYTE*>("teal"), 5);
  RegCloseKey(made);

  const std::int32_t root = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(HKEY_CURRENT_USER));
  const std::int32_t options = 0, read = KEY_READ;
  TextItem<1024> subkey(path), name("Colour");
  // The length goes in as the size of the data area, 32767, and comes back as 5.
  std::int32_t key = 0, rc = -1, type = 0, length = 32767;
  QX_REGOPENKEYEX(&kCaller, &root, subkey, &options, &read, &key, &rc);
  ASSERT_EQ(rc, 0);
  std::vector<char> data(32767, '\0');
  QX_REGQUERYVALUEEX(&kCaller, &key, name, nullptr, &type, data.data(), &length, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(std::string(data.data(), length), std::string("teal\0", 5));
  QX_REGCLOSEKEY(&kCaller, &key, &rc);
  EXPECT_EQ(rc, 0);
  // Both handles are closed by now, and the key has no subkeys, which RegDeleteKeyA would refuse.
  RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
}

TEST(ServicesExports, TheClipboardIsTestedAndOpenedThroughTheDll) {
  // A real window is needed as owner: after OpenClipboard with a null window, EmptyClipboard
  // leaves no owner and SetClipboardData fails. A message-only window serves without showing.
  HWND owner = CreateWindowA("STATIC", "owner", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 6);
  std::memcpy(GlobalLock(text), "hello", 6);
  GlobalUnlock(text);
  // From here on the system owns the memory block, so the test must not free it.
  SetClipboardData(CF_TEXT, text);
  // Closed so that the wrapper below performs an opening of its own.
  CloseClipboard();

  const std::int32_t format = CF_TEXT, window = qv::winapi::resultItem(owner);
  std::int32_t available = 0, opened = 0, closed = 0;
  QX_ISCLIPBOARDFORMATAVAILABLE(&kCaller, &format, &available);
  EXPECT_NE(available, 0);
  QX_OPENCLIPBOARD(&kCaller, &window, &opened);
  EXPECT_NE(opened, 0);
  QX_CLOSECLIPBOARD(&kCaller, &closed);
  EXPECT_NE(closed, 0);
  DestroyWindow(owner);
}

TEST(ServicesExports, ACancelledSaveDialogThroughTheDllKeepsNothingUntraced) {
  qv::test::keepInvalidHandle(kCaller);
  char file[MAX_PATH] = {};
  OPENFILENAMEA record{};
  // The size of the structure without the members added in Windows 2000.
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  record.lpstrFile = file;
  record.nMaxFile = MAX_PATH;
  std::int32_t result = -1;
  {
    // The watcher must exist before the call, because the dialog blocks this thread until
    // something dismisses it.
    qv::test::BoxWatcher watcher(0, IDCANCEL);
    QX_GETSAVEFILENAME(&kCaller, &record, &result);
    EXPECT_TRUE(watcher.waitFor(1, 1000));
  }
  EXPECT_EQ(result, 0);
  // Cancelling gives result 0, as a failure does, yet the error planted at the start must still be
  // the one kept.
  EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_HANDLE);
}

TEST(ServicesExports, TheWindowsFolderThroughTheDll) {
  const std::int32_t owner = 0, folder = CSIDL_WINDOWS, token = 0, flags = SHGFP_TYPE_CURRENT;
  // SHGetFolderPath expects room for at least MAX_PATH characters, 260, and this item has 1024.
  TextItem<1024> path;
  std::int32_t hr = -1;
  QX_SHGETFOLDERPATH(&kCaller, &owner, &folder, &token, &flags, path, &hr);
  EXPECT_EQ(hr, S_OK);
  char windows[MAX_PATH];
  GetWindowsDirectoryA(windows, MAX_PATH);
  EXPECT_EQ(path.text(), windows);
}

}  // namespace
