// What the tests of the configuration tool share: the registry value that names the folder of the
// server files, a folder of server files made and read through the file program, QVCONFIG.exe
// started as its administrator starts it, and its settings sheet's fields found by their numbers.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "tests/server/files/cio_fixture.h"
#include "tests/support/started_program.h"

namespace qv::test {

constexpr DWORD kToolWait = 30000;

// The registry value "Location" below "Server Files" of the server's key, which the tool reads.
void setLocation(const std::string& folder);
void clearLocation();
std::optional<std::string> location();

// A folder of server files as the tool finds one that exists: the four tables, the settings given.
void makeServerFiles(CioFolder& folder, const Settings& settings);
Settings defaultSettings();
// The three settings records as they stand in the database, read past any lock of the tool's.
Settings storedSettings(const std::string& database);
inline Settings storedSettings(CioFolder& folder) { return storedSettings(folder.database()); }

// The dialog identifier of a field of a compiled panel, as the runtime numbers the panel's
// controls from its image (panel-2 as the copybook compiles it, packed or not); 0 for none.
int fieldIdentifier(const unsigned char* panel2, int field);

// A field of a dialog of the tool, found by its number in the dialog's compiled image.
HWND dialogField(HWND dialog, const unsigned char* panel2, int field);

// QVCONFIG.exe started with a command tail, and its windows.
class RunningTool {
 public:
  explicit RunningTool(const std::string& tail = {}, const std::string& program = {});
  bool ok() const { return program_.ok(); }
  DWORD processId() const { return program_.processId(); }
  long exitCode(DWORD timeoutMs = kToolWait) { return program_.exitCode(timeoutMs); }

  // The tool's window with the title once it waits for the user; null after the time.
  HWND window(const std::string& title, DWORD timeoutMs = kToolWait);
  // The settings sheet, its page shown by its index (0 = Server) and a field of it by its number.
  HWND sheet();
  void showPage(int index);
  HWND sheetField(int field);
  HWND sheetButton(const char* caption);
  // Presses a button of the sheet itself (IDOK, IDCANCEL or the Apply button).
  void pressSheet(int identifier);
  // OK or Cancel given until the tool ends, the sheet made the active window before each, as the
  // administrator's click on it does (a window of another program that came up over the sheet
  // takes the press away); true once it ended with exit code 0.
  bool endSheet(int identifier);

 private:
  StartedProgram program_;
  HWND sheet_ = nullptr;
};

}  // namespace qv::test
