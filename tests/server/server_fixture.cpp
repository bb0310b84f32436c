// The server under test: its folders, its files, its registry value, its clock and its windows.
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>
#include <winsock2.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "common/display_number.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/port_claim.h"
#include "tests/support/whole_file.h"

namespace qv::test {
namespace {

// Sets up, runs and watches one real QVSERVER.exe from outside its process. The constructor lays
// out a scratch folder, claims ports and points the registry at the files folder; a test then
// fills the files through files_, starts the program and reads its windows by message and its log
// from disk. settings_ is the copy in memory that saveSettings and saveFarm write out, so a change
// to it reaches the server's files through them. Clock and wait faults travel in two small files
// whose paths launch hands over in the environment. Window handles are looked up afresh for every
// question, never kept, because the windows come and go with the program.
constexpr char kServerKey[] = "Software\\Brevlund\\GUI Quorvel Network Server\\Server Files";
constexpr DWORD kStartMs = 30000;

// The server polls its clock and fault files: a write it does not see would leave a case waiting
// for a minute that never comes, so a failed write fails the case.
void writeOrFail(const std::string& path, std::string_view bytes) {
  if (!qv::test::writeWhole(path, bytes)) ADD_FAILURE() << "could not replace " << path << ": " << GetLastError();
}

// WM_GETTEXT is sent because GetWindowText does not fetch a control's text from another process.
// The buffer starts zeroed, so a window that is gone or silent for five seconds reads as empty;
// longer texts are cut at 511 characters.
std::string windowText(HWND w) {
  char text[512] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutA(w, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &length);
  return text;
}

// Leaves the parent of the "Exit NOW" button in the HWND behind `p` and ends the enumeration;
// without a match that HWND keeps the caller's null.
BOOL CALLBACK findExitButton(HWND w, LPARAM p) {
  char name[32] = {};
  GetClassNameA(w, name, sizeof name);
  if (std::string(name) == "Button" && windowText(w) == "Exit NOW") {
    *reinterpret_cast<HWND*>(p) = GetParent(w);
    return FALSE;
  }
  return TRUE;
}

struct ProcessWindow {
  DWORD process;
  std::string title;
  HWND found = nullptr;
};

// The title is compared as a beginning, so "GUI Quorvel" also finds "GUI Quorvel Server Daemon".
// The process is compared first, which keeps windows of other programs from being sent a message
// that could take five seconds to time out.
BOOL CALLBACK findProcessWindow(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<ProcessWindow*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == s.process && IsWindowVisible(w) && windowText(w).rfind(s.title, 0) == 0) s.found = w;
  return s.found == nullptr;
}

}  // namespace

std::string controlTextOf(HWND dialog, int id) { return windowText(GetDlgItem(dialog, id)); }

// Winsock must have been started in this process before the call. A failed socket makes connect
// fail too, so it also reads as not reachable.
bool reachable(const char* address, std::uint16_t port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = inet_addr(address);
  a.sin_port = htons(port);
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  closesocket(s);
  return ok;
}

std::uint16_t freePortPair() { return claimedPorts(2); }

// Port 80 becomes "0080": testSettings copies exactly four bytes of this into the record.
std::string portField(std::uint16_t port) { return zeroPadded(port, 4); }

ServerConfigRecord testSettings(std::uint16_t port) {
  ServerConfigRecord r = newSettingsRecord();
  setText(r.CFG_TITLE, "Test Server");
  setText(r.CFG_DESCRIPTION, "The server of the tests");
  setText(r.CFG_CONTACT, "Operations, extension 42");
  setText(r.CFG_LISTEN_IP, "127.0.0.1");
  // The field holds four digits without a terminating zero, hence the plain copy and the need for
  // a port below 10000.
  std::memcpy(r.CFG_LISTEN_PORT, portField(port).data(), 4);
  r.CFG_LOG_TO_FILE = '1';
  return r;
}

// "Location" is one value for the whole user, so the server constructed last decides it; tests
// with two servers must call shareFilesOf after both exist. The folder given to CioFolder has to
// be the one filesFolder() names, since the registry value is built from the latter.
TestServer::TestServer(const std::string& name) : root_(name), ports_(2) {
  CreateDirectoryA((root_.path() + "\\bin").c_str(), nullptr);
  files_ = std::make_unique<CioFolder>(name + "\\files");
  for (const char* file : {"QVSERVER.exe", "QV32.dll"})
    CopyFileA(besideTest(file).c_str(), (root_.path() + "\\bin\\" + file).c_str(), FALSE);
  port_ = ports_.port();
  settings_.r1 = testSettings(port_);
  std::memset(&settings_.r2, 0, sizeof settings_.r2);
  std::memset(&settings_.r3, 0, sizeof settings_.r3);
  setLocation(filesFolder() + "\\SCONFIG.CFG");
  setClock("202603021000");
}

// The program is ended first, while its folder and its port claim still exist; the members holding
// those are destroyed after this body.
TestServer::~TestServer() {
  if (program_ && program_->running()) stop();
  program_.reset();
}

std::string TestServer::installProgram(const std::string& file, const std::string& as) {
  const std::string path = root_.path() + "\\bin\\" + (as.empty() ? file : as);
  CopyFileA(besideTest(file).c_str(), path.c_str(), FALSE);
  return path;
}

void TestServer::writeIni(const std::string& text) { writeOrFail(root_.path() + "\\bin\\QVSERVER.INI", text); }

// A false flag skips that table's calls altogether, so its file is not made. `record1` counts only
// together with `config`.
void TestServer::createFiles(bool config, bool menus, bool users, bool addresses, bool record1) {
  Settings s = settings_;
  if (config) {
    files_->cfg("02", 1, s);
    if (record1) files_->cfg("10", 1, s);
    files_->cfg("04", 1, s);
  }
  ApplicationArea a{};
  UserRecord u{};
  SubnetRecord n{};
  if (menus) files_->io("02", a), files_->io("04", a);
  if (users) files_->io("02", u), files_->io("04", u);
  if (addresses) files_->sub("02", n), files_->sub("04", n);
}

// The status of "09" chooses the write: "00" means record 1 is there and "11" follows, anything
// else leads to "10", as after createFiles with record1 false.
void TestServer::saveSettings() {
  Settings s = settings_;
  files_->cfg("03", 1, s);
  Settings old = s;
  const bool present = files_->cfg("09", 1, old) == "00";
  // The calls can write into the record they are given, so it is filled again from settings_ just
  // before it is stored.
  s = settings_;
  files_->cfg(present ? "11" : "10", 1, s);
  files_->cfg("05", 1, s);
  files_->cfg("04", 1, s);
}

// The same steps as saveSettings for records 2 and 3, with the choice between "11" and "10" made
// for each record by itself.
void TestServer::saveFarm() {
  for (int record = 2; record <= 3; ++record) {
    Settings s = settings_;
    files_->cfg("03", record, s);
    Settings old = s;
    const bool present = files_->cfg("09", record, old) == "00";
    s = settings_;
    files_->cfg(present ? "11" : "10", record, s);
    files_->cfg("05", record, s);
    files_->cfg("04", record, s);
  }
}

// Moves the registry value and the log path and nothing else: files() and filesFolder() still mean
// this server's own folder, so shared records are changed through `owner`. Member 2 reads
// "02SERVER.LOG".
void TestServer::shareFilesOf(const TestServer& owner, int member) {
  setLocation(owner.filesFolder() + "\\SCONFIG.CFG");
  logPath_ = owner.filesFolder() + "\\" + zeroPadded(member, 2) + "SERVER.LOG";
}

// Changes where the tests look for the log, not where the server writes it.
void TestServer::logAsMember(int member) {
  logPath_ = filesFolder() + "\\" + zeroPadded(member, 2) + "SERVER.LOG";
}

// Read from the file into a fresh record, so it shows what is stored there and leaves settings_ as
// it was.
std::string TestServer::storedRunMode() {
  Settings s{};
  files_->cfg("01", 1, s);
  files_->cfg("06", 1, s);
  files_->cfg("04", 1, s);
  return std::string(1, s.r1.CFG_RUN_MODE);
}

void TestServer::addUser(UserRecord u) {
  files_->io("03", u);
  files_->io("10", u);
  files_->io("04", u);
}

void TestServer::addApplication(ApplicationArea a) {
  files_->io("03", a);
  files_->io("10", a);
  files_->io("04", a);
}

// "09" gets its own copy, `held`, so that the stored record it reads cannot overwrite the new
// contents in `a` before "11" writes them.
void TestServer::replaceApplication(ApplicationArea a) {
  ApplicationArea held = a;
  files_->io("03", a);
  files_->io("09", held);
  files_->io("11", a);
  files_->io("05", a);
  files_->io("04", a);
}

void TestServer::addAddress(SubnetRecord a) {
  files_->sub("03", a);
  files_->sub("10", a);
  files_->sub("04", a);
}

// The record built from the id serves as the key, and the same record comes back filled from the
// file.
UserRecord TestServer::storedUser(std::string_view id) {
  UserRecord u = user(id);
  files_->io("01", u);
  files_->io("06", u);
  files_->io("04", u);
  return u;
}

// The size passed for a REG_SZ value counts the terminating zero, hence the one added to the
// length.
void TestServer::setLocation(const std::string& value) {
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, kServerKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (value.empty())
    RegDeleteValueA(key, "Location");
  else
    RegSetValueExA(key, "Location", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
  RegCloseKey(key);
}

void TestServer::setClock(std::string_view stamp) { writeOrFail(root_.path() + "\\clock.txt", stamp); }

void TestServer::askWaitFaults(int serial, int code, int count) {
  writeOrFail(root_.path() + "\\faults.txt",
             std::to_string(serial) + " " + std::to_string(code) + " " + std::to_string(count));
}

// The two paths are set last and replace entries of the same name from the caller. faults.txt need
// not exist unless askWaitFaults was called.
bool TestServer::launch(std::map<std::string, std::string> environment) {
  environment["QV_SERVER_CLOCK"] = root_.path() + "\\clock.txt";
  environment["QV_SERVER_WAIT_FAULTS"] = root_.path() + "\\faults.txt";
  program_ = std::make_unique<StartedProgram>(ProgramStart{root_.path() + "\\bin\\QVSERVER.exe", {}, environment});
  return program_->ok();
}

// The wait also ends when the program does, so a server that fails at once does not cost the full
// thirty seconds; the last running() tells that case from a ready one.
bool TestServer::start(std::map<std::string, std::string> environment) {
  if (!launch(std::move(environment))) return false;
  return waitUntil(
      [&] {
        const HWND c = console();
        // Nine zeros stand in a socket field until its listener is there, and an empty text means
        // the control could not be read.
        return !program_->running() ||
               (c != nullptr && controlText(ConsoleControl::kListenSocket) != "000000000" &&
                controlText(ConsoleControl::kStatusSocket) != "000000000" && !controlText(ConsoleControl::kListenSocket).empty());
      },
      kStartMs) &&
         program_->running();
}

long TestServer::exitCode(DWORD timeoutMs) { return program_ ? program_->exitCode(timeoutMs) : -1; }

long TestServer::stop(DWORD timeoutMs) {
  if (!program_) return -1;
  // The close box of the main window, as the administrator clicks it: the click makes the server
  // the active application first, and the runtime hands an inactive application no event (a box
  // closed from outside may have left it inactive).
  // A close that came while the server was inactive is given again, every two seconds, until the
  // server ends or the time is up.
  const DWORD start = GetTickCount();
  for (;;) {
    // Looked up in every round: once the window is gone the loop just waits for the process. The
    // close is posted, so a busy server cannot block the test.
    if (const HWND w = mainWindow()) {
      SetForegroundWindow(w);
      PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    const DWORD spent = GetTickCount() - start;
    // With a limit of 5000 the waits are about 2000, 2000 and 1000 ms; the next round finds the
    // time spent, asks once more without waiting and returns.
    const long code = program_->exitCode(spent >= timeoutMs ? 0 : std::min<DWORD>(2000, timeoutMs - spent));
    if (!program_->running() || spent >= timeoutMs) return code;
  }
}

namespace {

// The point of the window's close box on the screen, found along the caption from its right end.
std::optional<POINT> closeBox(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  const int y = r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  for (int x = r.right - 1; x > r.left; --x) {
    // The hit test takes screen coordinates. The first hit from the right is the box's right edge,
    // so the point moves four pixels inward: a hit at 793 gives 789.
    if (SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x - 4, y};
  }
  return std::nullopt;
}

void pressLeftButton(DWORD flags, POINT at) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Absolute mouse input runs from 0 to 65535 across the screen: at a width of 1024, x = 1023
  // becomes 65535 and x = 512 becomes 32799.
  in.mi.dx = at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
}

}  // namespace

// The wait for the foreground has its own ten seconds, on top of timeoutMs. Every check that fails
// returns before the mouse is pressed.
long TestServer::closeOnce(DWORD timeoutMs) {
  const HWND w = mainWindow();
  if (w == nullptr) return -1;
  SetForegroundWindow(w);
  if (!waitUntil([&] { return GetForegroundWindow() == w; }, 10000)) return -1;
  const std::optional<POINT> box = closeBox(w);
  if (!box) return -1;
  SetCursorPos(box->x, box->y);
  // Another window lying over the close box would receive the click instead.
  if (WindowFromPoint(*box) != w) return -1;
  pressLeftButton(MOUSEEVENTF_LEFTDOWN, *box);
  pressLeftButton(MOUSEEVENTF_LEFTUP, *box);
  return exitCode(timeoutMs);
}

DWORD TestServer::processId() const { return program_ ? program_->processId() : 0; }

// The main window's title becomes the console's, "GUI Quorvel Server Daemon", once it shows it.
HWND TestServer::mainWindow() const {
  if (!program_) return nullptr;
  ProcessWindow search{program_->processId(), "GUI Quorvel"};
  EnumWindows(findProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// EnumChildWindows also visits children of children, so the button is found inside the panel, and
// its parent is the panel. Null until that button exists, which is why start can poll it.
HWND TestServer::console() const {
  const HWND main = mainWindow();
  HWND found = nullptr;
  if (main != nullptr) EnumChildWindows(main, findExitButton, reinterpret_cast<LPARAM>(&found));
  return found;
}

// An absent console and an empty control both give an empty string.
std::string TestServer::controlText(int id) const {
  const HWND c = console();
  return c == nullptr ? std::string() : controlTextOf(c, id);
}

// The state counts only if the message was answered; no console or a time-out reads as not
// checked.
bool TestServer::checked(int id) const {
  const HWND c = console();
  DWORD_PTR state = 0;
  return c != nullptr &&
         SendMessageTimeoutA(GetDlgItem(c, id), BM_GETCHECK, 0, 0, SMTO_NORMAL, 5000, &state) != 0 &&
         state == BST_CHECKED;
}

std::vector<std::string> TestServer::listItems(int id) const {
  std::vector<std::string> items;
  const HWND c = console();
  if (c == nullptr) return items;
  const HWND list = GetDlgItem(c, id);
  DWORD_PTR count = 0;
  // A time-out leaves the count at zero and the result empty.
  SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &count);
  // Read in the list's own wide form: Wine hands the ANSI form of another process's list back
  // unconverted, the first character alone readable.
  for (DWORD_PTR i = 0; i < count; ++i) {
    wchar_t text[512] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &length);
    char narrow[512] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    items.emplace_back(narrow);
  }
  return items;
}

// Posted, so the call returns before the server has acted; a test has to wait for the effect.
void TestServer::click(int id) const {
  const HWND c = console();
  if (c != nullptr) PostMessageA(GetDlgItem(c, id), BM_CLICK, 0, 0);
}

std::string TestServer::logFile() const {
  return ScratchDirectory::read(logPath_.empty() ? filesFolder() + "\\SERVER.LOG" : logPath_);
}

// The search moves on by one character, so overlapping finds count: "==" occurs three times in
// "====".
int TestServer::countInLog(std::string_view text) const {
  const std::string log = logFile();
  int n = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

// Reads the log file again at every poll and accepts more than `count` finds; an exact number
// needs countInLog.
bool TestServer::waitForLog(std::string_view text, DWORD timeoutMs, int count) const {
  return waitUntil([&] { return countInLog(text) >= count; }, timeoutMs);
}

}  // namespace qv::test
