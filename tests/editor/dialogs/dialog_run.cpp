// DIALOGCALL's runs and the controls of the dialogs it shows.
#include "tests/editor/dialogs/dialog_run.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstring>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/reader/copybook_load.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/loop_mark.h"
#include "tests/support/remote_controls.h"

namespace qv::test {

// Prepares a panel copybook, runs DIALOGCALL over it as a separate process and works its windows
// from outside. The fixture has to be saved before a DialogRun is constructed, because the
// constructor starts the program at once. waiting() then gives the dialog's window, the free
// functions find and operate its controls, and the result lines and copybook are read back from
// the folder. Since the windows run on another process's message loop, input mostly waits for that
// loop, and where it can get lost it is repeated until its effect shows.
void saveFixture(const std::string& folder, forge::PanelForge& panel) {
  // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
  // failure itself.
  ASSERT_TRUE(panel.finish()) << (panel.errors().empty() ? "" : panel.errors().front());
  model::PanelModel& m = panel.model();
  panel.settleSave();
  copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder);
  copyTerminated(m.file.PFB_BACKUP_DIRECTORY, folder);
  setText(m.file.PFB_EXTENSION, "COB");
  m.file.PFB_SAVE_MODE = generator::kModeSave;
  ASSERT_EQ(generator::saveModel(m), generator::kSaveDone);
}

int fieldWindowId(const std::string& folder, const std::string& panel, int field) {
  auto m = model::newPanelModel();
  copyTerminated(m->file.PFB_SOURCE_DIRECTORY, folder);
  setText(m->file.PFB_EXTENSION, "cob");
  m->file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
  setText(m->header.PHR_PANEL_NAME, panel);
  // Results up to kLoadRepaired are accepted. Anything above gives 0, the same answer as for a
  // field without a control.
  if (reader::loadModel(*m) > model::kLoadRepaired) return 0;
  int id = 0;  // of the last control of the field, as the runtime finds it
  for (int n = 1; n <= m->header.P2_CONTROL_COUNT; ++n) {
    const model::ControlRecord& c = model::control(m->controls, n);
    // No break here: a later match replaces an earlier one, so controls 3 and 7 on the same field
    // give 107.
    if (c.P2_C_DATA_LENGTH > 0 && c.P2_C_ATTRIB_NUMB == field) id = 100 + n;
  }
  return id;
}

DialogRun::DialogRun(const ScratchDirectory& folder, const std::string& name, const std::string& dialog,
                     const std::string& value, std::map<std::string, std::string> environment)
    : folder_(folder.path() + "\\"), name_(name), results_(folder.file(name + ".RES")) {
  // Several runs may share a folder and name; a result file left by an earlier one would be read
  // as this run's.
  DeleteFileA(results_.c_str());
  // The folder's closing "\" would quote the quote after it: it goes unquoted, without blanks.
  program_ = std::make_unique<StartedProgram>(ProgramStart{
      besideTest("DIALOGCALL.exe"), "\"" + results_ + "\" " + folder_ + " " + name + " " + dialog + " " + value,
      std::move(environment)});
}

HWND DialogRun::waiting(const std::string& title) const {
  const HWND w = program_->window(title, kDialogWait);
  // The loop gets a kDialogWait of its own after the search, so a null answer can take twice that
  // time.
  return w != nullptr && untilLoopWaits(w, kDialogWait) ? w : nullptr;
}

std::vector<std::string> DialogRun::lines() const { return copybookLines(ScratchDirectory::read(results_)); }

bool DialogRun::said(const std::string& line) const {
  for (const std::string& l : lines())
    if (l == line) return true;
  return false;
}

std::unique_ptr<model::PanelModel> DialogRun::saved() const {
  auto m = model::newPanelModel();
  copyTerminated(m->file.PFB_SOURCE_DIRECTORY, folder_);
  setText(m->file.PFB_EXTENSION, "COB");
  m->file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
  setText(m->header.PHR_PANEL_NAME, name_);
  // EXPECT rather than ASSERT, which cannot be used in a function returning a value: a bad load
  // fails the test, yet the model is still returned.
  EXPECT_EQ(reader::loadModel(*m), model::kLoadRead);
  return m;
}

std::string DialogRun::copybookText() const { return ScratchDirectory::read(folder_ + name_ + ".COB"); }

HWND showPage(HWND sheet, int page) {
  HWND shown = nullptr;
  const auto inFront = [&] {
    DWORD_PTR w = 0, tab = 0, current = 0;
    SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_NORMAL, 2000, &w);
    SendMessageTimeoutA(sheet, PSM_GETTABCONTROL, 0, 0, SMTO_NORMAL, 2000, &tab);
    SendMessageTimeoutA(reinterpret_cast<HWND>(tab), TCM_GETCURSEL, 0, 0, SMTO_NORMAL, 2000, &current);
    shown = reinterpret_cast<HWND>(w);
    // While the sheet changes pages, its page window and its tab can disagree, so both must match
    // and the page must be visible.
    return shown != nullptr && IsWindowVisible(shown) && static_cast<int>(current) == page;
  };
  // A page already in front is left alone: selecting it again makes the sheet take it away and
  // give it back, which the panel's program hears as the user leaving its fields.
  const DWORD start = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to 0 during
  // the wait.
  while (!inFront() && GetTickCount() - start < kDialogWait) {
    untilLoopWaits(sheet);
    DWORD_PTR done = 0;
    SendMessageTimeoutA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0, SMTO_NORMAL, 2000, &done);
    if (waitUntil(inFront, 1000)) break;
  }
  untilLoopWaits(sheet);
  // Asked once more after the sheet has settled; the call also refreshes the handle that is
  // returned.
  return inFront() ? shown : nullptr;
}

HWND buttonOf(HWND window, const std::string& caption) {
  const auto found = controlsOf(window, "Button", caption);
  return found.empty() ? nullptr : found.front();
}

HWND editBeside(HWND window, const std::string& label) {
  const auto labels = controlsOf(window, "Static", label);
  if (labels.empty()) return nullptr;
  RECT l{};
  GetWindowRect(labels.front(), &l);
  HWND best = nullptr;
  for (HWND e : controlsOf(window, "Edit")) {
    RECT r{};
    GetWindowRect(e, &r);
    // Middles are compared, so differing heights do not matter: a label from 100 to 116 has its
    // middle at 108 and takes edits with middles from 98 to 118. The first match is kept.
    if (r.left >= l.left && std::abs((r.top + r.bottom) / 2 - (l.top + l.bottom) / 2) <= 10) best = best ? best : e;
  }
  return best;
}

HWND listViewOf(HWND window) {
  const auto found = controlsOf(window, WC_LISTVIEWA);
  return found.empty() ? nullptr : found.front();
}

HWND listBoxOf(HWND window, int k) {
  const auto found = controlsOf(window, "ListBox");
  return static_cast<int>(found.size()) > k ? found[static_cast<std::size_t>(k)] : nullptr;
}

bool isChecked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

bool endSheet(HWND sheet, int button) {
  // A handle that is no window, null included, skips the loop and counts as ended, so check the
  // sheet was found first.
  for (int attempt = 0; attempt < 10 && IsWindow(sheet); ++attempt) {
    untilLoopWaits(sheet, 2000);
    // Posted, not sent: the button may open a modal box, and a sent message would hold the test
    // until that closed.
    PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    waitUntil([&] { return !IsWindow(sheet); }, 2000);
  }
  return !IsWindow(sheet);
}

bool typeUntilShown(HWND dialog, HWND edit, const std::string& text) {
  for (int attempt = 0; attempt < 6; ++attempt) {
    typeInto(dialog, edit, text);
    // The second wait succeeds by timing out: the text must stay unchanged for 700 ms after it
    // first shows.
    if (waitUntil([&] { return textOf(edit) == text; }, 2000) && !waitUntil([&] { return textOf(edit) != text; }, 700))
      return true;
  }
  return false;
}

bool chooseFromRowMenu(DWORD processId, HWND list, int row, int k, const std::function<bool()>& done) {
  // Checking first keeps an item from being chosen again when its effect came late.
  for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
    untilLoopWaits(list);
    const RECT r = itemRect(list, row);
    const LPARAM at = MAKELPARAM(r.left + 20, (r.top + r.bottom) / 2);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
    PostMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, at);
    PostMessageA(list, WM_RBUTTONUP, 0, at);
    HWND menu = nullptr;
    if (!waitUntil([&] { return (menu = popupMenu(processId)) != nullptr; }, kDialogWait)) return false;
    // The menu opens with nothing highlighted, so the first Down reaches item 1 and k presses
    // reach item k.
    for (int i = 0; i < k; ++i) press(menu, VK_DOWN);
    press(menu, VK_RETURN);
    waitUntil(done, 2000);
  }
  return done();
}

void editFirstColumn(HWND list, int row, const std::string& text) {
  untilLoopWaits(list);
  const HWND edit = reinterpret_cast<HWND>(SendMessageA(list, LVM_EDITLABELA, static_cast<WPARAM>(row), 0));
  if (edit == nullptr) return;
  // Windows copies WM_SETTEXT's string across the process boundary, so a pointer from this process
  // works.
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  press(edit, VK_RETURN);
  waitUntil([&] { return !IsWindow(edit); }, kDialogWait);
  wake(list);
  untilLoopWaits(list);
}

void markRows(HWND list, std::initializer_list<int> rows) {
  untilLoopWaits(list);
  for (const int r : rows) SendMessageA(list, LB_SETSEL, TRUE, r);
  // LB_SETSEL does not notify the parent, so the selection change is reported by hand, once for
  // all the rows.
  PostMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  untilLoopWaits(list);
}

bool moveMarked(HWND list, std::initializer_list<int> rows, HWND button, const std::function<bool()>& done) {
  const DWORD start = GetTickCount();
  // The rows are marked and the button pressed at least once, even if done already holds.
  do {
    markRows(list, rows);
    PostMessageA(button, BM_CLICK, 0, 0);
    if (waitUntil(done, 1000)) return true;
  } while (GetTickCount() - start < kDialogWait);
  return false;
}

int listBoxCount(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)); }

}  // namespace qv::test
