// The panel-level dialogs as their tests drive them: a copybook fixture saved by the generator
// into a folder of the test's own, DIALOGCALL started on it with the dialog to call, the dialog's
// window found once it waits for the user, its controls found by their texts and places, and what
// the call gave read back: its result lines and the copybook it saved, loaded again.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/panel_model.h"
#include "tests/support/loop_mark.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {

inline constexpr DWORD kDialogWait = 20000;

// Saves the described panel as <folder><name>.COB, as a designer's panel is saved.
void saveFixture(const std::string& folder, forge::PanelForge& panel);

class DialogRun {
 public:
  // DIALOGCALL over <folder><name>.COB with the dialog and its value; `environment` as ProgramStart's.
  DialogRun(const ScratchDirectory& folder, const std::string& name, const std::string& dialog,
            const std::string& value = {}, std::map<std::string, std::string> environment = {});

  DWORD processId() const { return program_->processId(); }
  // The dialog's window of that title once it waits for the user; null when it did not come.
  HWND waiting(const std::string& title) const;
  // DIALOGCALL's exit code once it ends (after the dialog closed and the model was saved).
  long finished() const { return program_->exitCode(kDialogWait); }
  // The result file's lines: "result O", "save 0", "title ...".
  std::vector<std::string> lines() const;
  bool said(const std::string& line) const;
  // The copybook as DIALOGCALL left it, loaded into a model of the test's own.
  std::unique_ptr<model::PanelModel> saved() const;
  std::string copybookText() const;

 private:
  std::string folder_, name_, results_;
  std::unique_ptr<StartedProgram> program_;
};

// The window id of a dialog panel's data field: 100 + the number of the panel's (last) control of
// that field, read from the panel's copybook in `folder` (ended by "\"); 0 when there is none.
int fieldWindowId(const std::string& folder, const std::string& panel, int field);
// The page of a property sheet shown by its index once it is in front; the page window.
HWND showPage(HWND sheet, int page);
// A button (check box, radio, push button) of the window with this caption; null when none.
HWND buttonOf(HWND window, const std::string& caption);
// The edit on the row of the static text `label`, right of it; null when none.
HWND editBeside(HWND window, const std::string& label);
HWND listViewOf(HWND window);
HWND listBoxOf(HWND window, int k);  // the k-th list box, from 0
bool isChecked(HWND button);
// Text typed into a dialog's edit until it shows there and stays: a dialog still showing itself
// anew puts its fields back over what was typed meanwhile.
bool typeUntilShown(HWND dialog, HWND edit, const std::string& text);
// Ends a sheet by one of its buttons (IDOK, IDCANCEL); true once its window is gone.
bool endSheet(HWND sheet, int button);
// A row of a report list selected by a click, then its context menu's item `k` (from 1) chosen.
bool chooseFromRowMenu(DWORD processId, HWND list, int row, int k, const std::function<bool()>& done);
// Text typed over a row's first column, edited in place; the event waits until the loop wakes.
void editFirstColumn(HWND list, int row, const std::string& text);
// Marks the list box's rows (from 0) as clicks on them do.
void markRows(HWND list, std::initializer_list<int> rows);
// The rows marked and the button pressed, again until what they bring about is there: a list the
// panel fills anew after the marks loses them.
bool moveMarked(HWND list, std::initializer_list<int> rows, HWND button, const std::function<bool()>& done);
int listBoxCount(HWND list);

}  // namespace qv::test
