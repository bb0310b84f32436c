// QVEDIT as the editor's tests drive it: started beside the test with its tail and environment,
// its windows found among its own, its menu commands given as the user chooses them, its profile
// selector and sheet found when they wait for the user, and the editor's registry key of the prefix
// read, written and emptied.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/started_program.h"

namespace qv::test {

inline constexpr DWORD kEditorWait = 20000;
inline constexpr const char* kMainTitle = "GUI Quorvel Panel Editor";
inline constexpr const char* kSelectorTitle = "Profile Selector";
inline constexpr const char* kSheetTitle = "GUI Quorvel Editor Application Profile";
inline constexpr const char* kSplashTitle = "Popup (Splash) panel";

class EditorRun {
 public:
  // `environment`: variables set (a value) or removed (an empty value) over the test's own.
  explicit EditorRun(const std::string& tail = {}, std::map<std::string, std::string> environment = {});
  // A copy of the editor elsewhere, or the editor started otherwise.
  explicit EditorRun(const ProgramStart& start);
  ~EditorRun();  // an editor still running is left by its Exit, else ended
  EditorRun(const EditorRun&) = delete;
  EditorRun& operator=(const EditorRun&) = delete;

  StartedProgram& program() { return program_; }
  DWORD processId() const { return program_.processId(); }
  // The editor's window of that title once its panel call waits for the user; null when it does not.
  HWND waiting(const std::string& title, DWORD timeoutMs = kEditorWait);
  HWND main(DWORD timeoutMs = kEditorWait) { return waiting(kMainTitle, timeoutMs); }
  // A command of the main window's menus, as a click on its item reports it, given until what it
  // brings about is there: a command that reaches the main window while its panel call does not
  // wait for the user (a menu update, the splash's close) is passed over, as the user's click is.
  bool choose(std::int16_t event, const std::function<bool()>& done);
  // The splash taken away by a key, as the user may do; false when it did not come.
  bool dismissSplash();
  // Leaves the editor by the File menu's Exit (the design panel's while a panel is open); its exit code.
  long exitByMenu();
  // The profile dialog opened from the menu once it waits for the user; null when it did not come.
  HWND openProfileSheet();
  // Ends a sheet with a button of its own (IDOK, IDCANCEL); true once the main window waits again.
  bool endSheet(HWND sheet, int button);

 private:
  // As choose, the command picked for each post from the main window as it is at that moment.
  bool choose(const std::function<std::int16_t(HWND)>& event, const std::function<bool()>& done);

  StartedProgram program_;
};

// The editor's key of the prefix's registry: HKCU\Software\Brevlund\GUI Quorvel Editor.
void clearEditorKey();
std::string editorValue(const std::string& subkey, const std::string& name);
bool hasEditorValue(const std::string& subkey, const std::string& name);
void setEditorValue(const std::string& subkey, const std::string& name, const std::string& value);
// Every value of a subkey by name.
std::map<std::string, std::string> editorValues(const std::string& subkey);

// A control of a dialog of the editor's process, found by its dialog id anywhere inside it (a
// sheet's pages lie inside the sheet), shown or hidden.
HWND controlById(HWND dialog, int id);
// A control's text, which the control of another process answers itself.
std::string textOf(HWND control);
// The text of the first part of a window's status bar (the message cell of the editor's main
// window); empty when it has none.
std::string statusText(HWND window);
// A click on a button, as BM_CLICK gives it; posted.
void click(HWND button);
// A click on a button that reports itself, given again until what it brings about is there: a
// panel shown anew holds its hot returns back until it waits, and a click meanwhile reports nothing.
bool clickUntil(HWND button, const std::function<bool()>& done);
// Text typed into an edit as the user types it, over what it shows, the focus put there first.
void typeInto(HWND dialog, HWND edit, const std::string& text);
// The focus put on a control of a dialog, as a tab into it puts it.
void focusOn(HWND dialog, HWND control);
// A message that wakes the waiting loop of a window's thread, so that it takes an event that a
// control wrote into the runtime's slot without a message of its own (the end of a label edit).
void wake(HWND window);
// A key pressed and let go on a window.
void press(HWND window, WPARAM key);
// The popup menu the editor tracks now (a context menu), or null.
HWND popupMenu(DWORD processId);

// Today's date as the editor's routines give it, CCYYMMDD.
std::string today();

}  // namespace qv::test
