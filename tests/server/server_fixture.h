// The real QVSERVER.exe as its administrator runs it, for the tests of the server: a folder of its
// own with the program, QV32.dll and QVSERVER.INI, a folder of server files made through QVCIO,
// the registry value "Location" naming it, a clock file the test moves, and the started program
// with its console read from outside (its windows, its log file).
//   TestServer server("qv_server_start");
//   server.createFiles();  server.settings().CFG_LOG_TO_FILE = '1';  server.saveSettings();
//   ASSERT_TRUE(server.start());
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/files/server_records.h"
#include "tests/server/files/cio_fixture.h"
#include "tests/support/port_claim.h"
#include "tests/support/started_program.h"

namespace qv::test {

// The console's controls by their dialog ids: numbered from 101 in the order ASERVER describes them.
namespace ConsoleControl {
inline constexpr int kHostName = 103, kListenAddress = 105, kPort = 107, kListenSocket = 109,
                     kStatusSocket = 111, kIdleUsers = 113, kRunningJobs = 115, kTotalJobs = 117, kLogDetailed = 126,
                     kLogToFile = 127, kModeNormal = 129, kModeDeny = 130, kModeShutdown = 131,
                     kModeTerminate = 132, kModeTerminateShutdown = 133, kLogList = 146, kSocketList = 148,
                     kStatusLine = 150, kVersionLine = 151, kZombies = 119, kLaunching = 121, kShowAll = 140,
                     kShowIdle15 = 141, kShowActive10 = 144, kJobList = 149;
}

class TestServer {
 public:
  explicit TestServer(const std::string& name);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // A program of the build copied beside the server (QVSRVMSG.exe, where the server looks for its
  // message program; a job program), under `as` when given; its path there.
  std::string installProgram(const std::string& file, const std::string& as = {});
  // QVSERVER.INI beside the program; without a call there is none.
  void writeIni(const std::string& text);
  // The tables of the files; a table left out reads as a missing file. Record 1 gets the defaults
  // of a new file, a port of its own and file logging on.
  void createFiles(bool config = true, bool menus = true, bool users = true, bool addresses = true,
                   bool record1 = true);
  Settings& settings() { return settings_; }
  // Writes record 1 as settings() holds it.
  void saveSettings();
  // Writes records 2 and 3, the farm table and the members' LAN addresses, as settings() holds them.
  void saveFarm();
  // This server runs on the files of `owner` (one prefix, one "Location"), as member `member`
  // of a farm that shares them: its log is the member's in that folder.
  void shareFilesOf(const TestServer& owner, int member);
  // This server's log is the one of farm member `member` (its own files).
  void logAsMember(int member);
  std::string storedRunMode();
  void addUser(UserRecord u);
  void addApplication(ApplicationArea a);
  // The stored record of the application's item replaced, as the configuration tool does.
  void replaceApplication(ApplicationArea a);
  void addAddress(SubnetRecord a);
  UserRecord storedUser(std::string_view id);

  // The registry value the server finds its files by; `value` empty removes it.
  void setLocation(const std::string& value);
  void setClock(std::string_view stamp);  // YYYYMMDDhhmm
  void askWaitFaults(int serial, int code, int count);

  // Starts the program; true once its console shows both listeners, false when it ended first.
  bool start(std::map<std::string, std::string> environment = {});
  // Starts the program without waiting for anything.
  bool launch(std::map<std::string, std::string> environment = {});
  // The program's exit code once it has ended within the time, -1 when it still runs.
  long exitCode(DWORD timeoutMs);
  // Closes the main window as the administrator does, and waits for the end.
  long stop(DWORD timeoutMs = 20000);
  // One click of the mouse on the main window's close box, given once the server is the active
  // application, and no other: the exit code once the process ended within the time, -1
  // otherwise (or when it never came to the front, or no close box was under the pointer).
  long closeOnce(DWORD timeoutMs = 20000);
  DWORD processId() const;

  std::uint16_t port() const { return port_; }
  HWND mainWindow() const;
  // The console's panel inside the main window.
  HWND console() const;
  std::string controlText(int id) const;
  bool checked(int id) const;
  // The texts of a list box of the console.
  std::vector<std::string> listItems(int id) const;
  // Clicks a button of the console, as the administrator does.
  void click(int id) const;

  std::string logFile() const;
  // True once SERVER.LOG holds the text `count` times.
  bool waitForLog(std::string_view text, DWORD timeoutMs = 10000, int count = 1) const;
  int countInLog(std::string_view text) const;

  std::string folder() const { return root_.path(); }
  std::string filesFolder() const { return root_.path() + "\\files"; }
  CioFolder& files() { return *files_; }

 private:
  ScratchDirectory root_;
  std::unique_ptr<CioFolder> files_;
  Settings settings_{};
  PortClaim ports_;  // the client and status ports, claimed while the server may listen
  std::uint16_t port_ = 0;
  std::unique_ptr<StartedProgram> program_;
  std::string logPath_;
};

// The text of a dialog's control in another process.
std::string controlTextOf(HWND dialog, int id);
// Whether a connection to the address and port is accepted, tried once.
bool reachable(const char* address, std::uint16_t port);

// Two free loopback ports P and P + 1 below 10000, for a server's client and status listeners,
// claimed for the rest of the process.
std::uint16_t freePortPair();
// Record 1 of a new file with a port of the test's.
ServerConfigRecord testSettings(std::uint16_t port);
std::string portField(std::uint16_t port);

}  // namespace qv::test
