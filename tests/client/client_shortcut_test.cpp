// The client's desktop shortcuts: the .lnk file written through the runtime's service, read back
// through the shell, starts QVCLIENT.EXE with the tail that logs in as the entry's user and runs
// its item; the password reaches the shortcut only as "#" (kept in the credential store under the
// tail's own first tokens, so that the client finds it again) or "*", never as itself.
#include <gtest/gtest.h>
#include <windows.h>
// The shell's link interface needs the types of windows.h.
#include <shlobj.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "client/client_trace.h"
#include "client/command_tail.h"
#include "client/main_window.h"
#include "client/server_list.h"
#include "client/shortcut_maker.h"
#include "common/fixed_text.h"
#include "runtime/entries/services.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/posted_clicks.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"

namespace qv::test {
namespace {

using namespace qv::client;

struct Link {
  std::string target, arguments;
};

Link readLink(const std::string& file) {
  Link link;
  CoInitialize(nullptr);
  IShellLinkA* shell = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&shell)))) {
    IPersistFile* persist = nullptr;
    if (SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
      std::wstring wide(file.begin(), file.end());
      if (SUCCEEDED(persist->Load(wide.c_str(), STGM_READ))) {
        char text[1024] = {};
        shell->GetPath(text, sizeof text, nullptr, 0);
        link.target = text;
        std::memset(text, 0, sizeof text);
        shell->GetArguments(text, sizeof text);
        link.arguments = text;
      }
      persist->Release();
    }
    shell->Release();
  }
  CoUninitialize();
  return link;
}

// The user's desktop folder, where the dialog's shortcuts go.
std::string desktopFile(const std::string& name) {
  char folder[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, folder);
  return std::string(folder) + "\\" + name + ".lnk";
}

ServerEntry entry(std::string_view server, std::string_view password) {
  ServerEntry e;
  std::memset(&e, ' ', sizeof e);
  setText(e.ENTRY_SERVER, server);
  std::memcpy(e.ENTRY_PORT, "01875", 5);
  setText(e.ENTRY_USER_ID, "ANNE");
  setText(e.ENTRY_PASSWORD, password);
  e.ENTRY_KEEP_ALIVE = '1';
  e.ENTRY_SESSIONS = '1';
  return e;
}

// The runtime's start-up, which its services need, once for the process as the client's.
void startRuntime() {
  static const bool started = (restoreMainWindow(), true);
  (void)started;
}

TEST(ClientShortcuts, CarryTheTailWithAStoredOrAskedPasswordNeverALiteral) {
  startRuntime();
  ScratchDirectory dir("qv_client_shortcuts");
  const std::string server = "shortcut-host-" + std::to_string(GetCurrentProcessId());

  const ServerEntry withPassword = entry(server, "Pass word");
  ASSERT_FALSE(writeShortcut(withPassword, 3, "ORDERS", true, dir.path()).empty());
  const Link stored = readLink(dir.path() + "\\ORDERS.lnk");
  EXPECT_EQ(upperCase(stored.target), clientProgramPath());
  EXPECT_EQ(stored.arguments, server + " 01875 ANNE # 03 1 1");
  EXPECT_EQ(stored.arguments.find("Pass word"), std::string::npos);
  // The client started with that tail finds the password under the tail's own tokens.
  const CommandTail t = parseCommandTail(stored.arguments);
  EXPECT_TRUE(t.storedPassword());
  EXPECT_EQ(storedPassword(t.serverList, t.port, t.userId).value_or("none"), "Pass word");
  EXPECT_EQ(t.itemNumber(), 3);
  EXPECT_EQ(t.exitFlag, '1');

  ASSERT_FALSE(writeShortcut(withPassword, 12, "PAYROLL", false, dir.path()).empty());
  EXPECT_EQ(readLink(dir.path() + "\\PAYROLL.lnk").arguments, server + " 01875 ANNE * 12 1 1")
      << "without the password ticked the client asks";
  ASSERT_FALSE(writeShortcut(entry(server + "-none", ""), 1, "LEDGER", true, dir.path()).empty());
  EXPECT_EQ(readLink(dir.path() + "\\LEDGER.lnk").arguments, server + "-none 01875 ANNE * 01 1 1")
      << "a blank password is never stored, the client asks";

  std::int32_t rc = -1;
  const std::string target = credentialTarget(server, "01875", "ANNE");
  QX_CREDDELETE(&clientBlock(), target.c_str(), &rc);
}

// The dialog driven as its user does from another thread of this process: two applications
// selected, the password ticked, Create pressed, then Exit.
TEST(ClientShortcuts, TheDialogWritesOneShortcutPerSelectedApplicationOnTheDesktop) {
  startRuntime();
  link::LoginReply reply{};
  const char* names[] = {"ORDERS", "PAYROLL", "LEDGER"};
  for (int n = 0; n < 3; ++n) setText(reply.REPLY_NAMES[n], names[n]);
  const std::string server = "dialog-host-" + std::to_string(GetCurrentProcessId());
  const ServerEntry e = entry(server, "Secret");

  bool driven = false;
  std::thread user([&] {
    HWND dialog = nullptr;
    if (!waitUntil([&] { return (dialog = windowTitled("Create Shortcut", GetCurrentProcessId())) != nullptr; }, 20000))
      return;
    const auto lists = controlsOf(dialog, "ListBox");
    const auto checks = controlsOf(dialog, "Button", "Include Password in shortcut.");
    const auto create = controlsOf(dialog, "Button", "Create Desktop Shortcut");
    const auto exit = controlsOf(dialog, "Button", "Exit");
    if (lists.empty() || checks.empty() || create.empty() || exit.empty()) {
      PostMessageA(dialog, WM_CLOSE, 0, 0);
      return;
    }
    for (int item : {0, 2}) {
      RECT r{};
      SendMessageA(lists[0], LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
      postClick(lists[0], MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2));
    }
    waitUntil([&] { return SendMessageA(lists[0], LB_GETSELCOUNT, 0, 0) == 2; }, 5000);
    SendMessageA(checks[0], BM_CLICK, 0, 0);
    SendMessageA(create[0], BM_CLICK, 0, 0);
    waitUntil([&] { return GetFileAttributesA(desktopFile("LEDGER").c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000);
    driven = true;
    PostMessageA(exit[0], BM_CLICK, 0, 0);
  });
  const std::vector<std::string> written = makeShortcuts(reply, e);
  user.join();
  ASSERT_TRUE(driven) << "the dialog or its controls did not come";
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(readLink(written[0]).arguments, server + " 01875 ANNE # 01 1 1");
  EXPECT_EQ(readLink(written[1]).arguments, server + " 01875 ANNE # 03 1 1");
  EXPECT_EQ(written[1], desktopFile("LEDGER"));
  EXPECT_EQ(GetFileAttributesA(desktopFile("PAYROLL").c_str()), INVALID_FILE_ATTRIBUTES) << "not selected";
  for (const std::string& f : written) DeleteFileA(f.c_str());
  std::int32_t rc = -1;
  QX_CREDDELETE(&clientBlock(), credentialTarget(server, "01875", "ANNE").c_str(), &rc);
}

}  // namespace
}  // namespace qv::test
