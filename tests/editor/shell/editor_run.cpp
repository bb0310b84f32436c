// The editor's runs, its registry key and the controls of its dialogs.
#include "tests/editor/shell/editor_run.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/support/bounded_wait.h"
#include "tests/support/loop_mark.h"

namespace qv::test {
namespace {

constexpr const char* kEditorKey = "Software\\Brevlund\\GUI Quorvel Editor";
constexpr std::int32_t kMenuCommandBase = 10000;
constexpr std::int16_t kExit = 26;       // the main window's own Exit
constexpr std::int16_t kDesignExit = 356;  // the Exit of the design panel's menu bar, shown while a panel is open

BOOL CALLBACK findDesignWindow(HWND w, LPARAM found) {
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  if (std::string(name) != "QV_11P") return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}
constexpr std::int16_t kEditProfile = 29;

std::string keyPath(const std::string& subkey) { return subkey.empty() ? kEditorKey : std::string(kEditorKey) + "\\" + subkey; }

struct IdSearch {
  int id;
  HWND found = nullptr;
};

BOOL CALLBACK findId(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<IdSearch*>(p);
  if (GetDlgCtrlID(w) == s.id) s.found = w;
  return s.found == nullptr;
}

}  // namespace

EditorRun::EditorRun(const std::string& tail, std::map<std::string, std::string> environment)
    : program_(ProgramStart{besideTest("QVEDIT.exe"), tail, std::move(environment)}) {}

EditorRun::EditorRun(const ProgramStart& start) : program_(start) {}

EditorRun::~EditorRun() {
  if (program_.exitCode(0) != -1) return;
  if (program_.window(kMainTitle, 0) != nullptr) exitByMenu();
}

HWND EditorRun::waiting(const std::string& title, DWORD timeoutMs) {
  const HWND w = program_.window(title, timeoutMs);
  return w != nullptr && untilLoopWaits(w, timeoutMs) ? w : nullptr;
}

bool EditorRun::choose(std::int16_t event, const std::function<bool()>& done) {
  return choose([event](HWND) { return event; }, done);
}

bool EditorRun::choose(const std::function<std::int16_t(HWND)>& event, const std::function<bool()>& done) {
  constexpr DWORD kAttemptMs = 4000;
  const DWORD start = GetTickCount();
  bool posted = false;
  do {
    const HWND w = main();
    // The main window gone after a command: the program may be ending, which can take a while.
    if (w == nullptr) return posted && waitUntil(done, kEditorWait - std::min<DWORD>(GetTickCount() - start, kEditorWait));
    // A main window disabled since the post has the command: a dialog or box of it is on the way,
    // and a second post would be taken after it as a second command.
    if (!posted || IsWindowEnabled(w)) PostMessageA(w, WM_COMMAND, kMenuCommandBase + event(w), 0);
    posted = true;
    if (waitUntil(done, kAttemptMs)) return true;
  } while (GetTickCount() - start < kEditorWait);
  return false;
}

bool EditorRun::dismissSplash() {
  const HWND splash = waiting(kSplashTitle);
  if (splash == nullptr) return false;
  press(splash, VK_ESCAPE);
  return waitUntil([&] { return !IsWindow(splash); }, kEditorWait);
}

long EditorRun::exitByMenu() {
  // The Exit of the menu bar shown at each post, told by the main window's children: after a save
  // the editor makes its design window anew, and a look in between picks the main window's Exit,
  // which the design panel then takes as a tool; the next post picks again.
  const auto shownExit = [](HWND main) {
    bool designing = false;
    EnumChildWindows(main, findDesignWindow, reinterpret_cast<LPARAM>(&designing));
    return designing ? kDesignExit : kExit;
  };
  choose(shownExit, [&] { return program_.exitCode(0) != -1; });
  return program_.exitCode(kEditorWait);
}

HWND EditorRun::openProfileSheet() {
  HWND sheet = nullptr;
  choose(kEditProfile, [&] { return (sheet = waiting(kSheetTitle, 0)) != nullptr; });
  return sheet;
}

bool EditorRun::endSheet(HWND sheet, int button) {
  for (int attempt = 0; attempt < 10 && IsWindow(sheet); ++attempt) {
    PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    waitUntil([&] { return !IsWindow(sheet); }, 2000);
  }
  return !IsWindow(sheet) && main() != nullptr;
}

void clearEditorKey() {
  RegDeleteTreeA(HKEY_CURRENT_USER, kEditorKey);
}

std::string editorValue(const std::string& subkey, const std::string& name) {
  char data[2048] = {};
  DWORD size = sizeof data - 1;
  if (RegGetValueA(HKEY_CURRENT_USER, keyPath(subkey).c_str(), name.c_str(), RRF_RT_ANY, nullptr, data, &size) !=
      ERROR_SUCCESS)
    return {};
  std::string value(data, size);
  while (!value.empty() && value.back() == '\0') value.pop_back();
  return value;
}

bool hasEditorValue(const std::string& subkey, const std::string& name) {
  return RegGetValueA(HKEY_CURRENT_USER, keyPath(subkey).c_str(), name.c_str(), RRF_RT_ANY, nullptr, nullptr,
                      nullptr) == ERROR_SUCCESS;
}

void setEditorValue(const std::string& subkey, const std::string& name, const std::string& value) {
  RegSetKeyValueA(HKEY_CURRENT_USER, keyPath(subkey).c_str(), name.c_str(), REG_SZ, value.c_str(),
                  static_cast<DWORD>(value.size() + 1));
}

std::map<std::string, std::string> editorValues(const std::string& subkey) {
  std::map<std::string, std::string> values;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath(subkey).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD nameSize = sizeof name;
    if (RegEnumValueA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    values[name] = editorValue(subkey, name);
  }
  RegCloseKey(key);
  return values;
}

HWND controlById(HWND dialog, int id) {
  IdSearch search{id};
  EnumChildWindows(dialog, findId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string textOf(HWND control) {
  char text[1024] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &length);
  return text;
}

std::string statusText(HWND window) {
  const HWND bar = FindWindowExA(window, nullptr, STATUSCLASSNAMEA, nullptr);
  return bar == nullptr ? std::string() : textOf(bar);
}

void click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

bool clickUntil(HWND button, const std::function<bool()>& done) {
  constexpr DWORD kAttemptMs = 1000;
  const DWORD start = GetTickCount();
  do {
    click(button);
    if (waitUntil(done, kAttemptMs)) return true;
  } while (GetTickCount() - start < kEditorWait);
  return false;
}

void typeInto(HWND dialog, HWND edit, const std::string& text) {
  focusOn(dialog, edit);
  PostMessageA(edit, EM_SETSEL, 0, -1);
  for (const char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  // The loop takes the mark after the characters posted before it.
  untilLoopWaits(edit, kEditorWait);
}

void focusOn(HWND dialog, HWND control) {
  untilLoopWaits(dialog);
  PostMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

void wake(HWND window) { PostMessageA(window, WM_NULL, 0, 0); }

void press(HWND window, WPARAM key) {
  untilLoopWaits(window);
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

HWND popupMenu(DWORD processId) {
  return topWindow(processId, [](HWND w) {
    char name[16] = {};
    GetClassNameA(w, name, sizeof name);
    return std::string(name) == "#32768";
  });
}

std::string today() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  char date[16];
  std::snprintf(date, sizeof date, "%04u%02u%02u", t.wYear, t.wMonth, t.wDay);
  return date;
}

}  // namespace qv::test
