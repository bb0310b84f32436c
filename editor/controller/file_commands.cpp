// The session's file commands: New, Open (one file or several), the panel index, a recent file,
// Save, Save As, Close and Exit, Print and Print Setup, around the panel files.
#include "editor/controller/session.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/controller/design_panel_items.h"
#include "editor/design/definition_check.h"
#include "editor/design/drawing_objects.h"
#include "editor/design/in_use_warning.h"
#include "editor/design/panels/PQVEEDIT.h"
#include "editor/dialogs/panel_properties.h"
#include "editor/model/editor_variables.h"
#include "editor/model/panel_directory.h"
#include "editor/tools/panel_index/panel_index.h"
#include "floor/message_boxes.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

// OFN_HIDEREADONLY, OFN_PATHMUSTEXIST, OFN_FILEMUSTEXIST, OFN_EXPLORER, OFN_ALLOWMULTISELECT.
constexpr std::int32_t kOpenFlags = 0x4 | 0x800 | 0x1000 | 0x80000 | 0x200;
constexpr std::int32_t kSaveFlags = 0x4 | 0x800 | 0x80000;

// The file dialogs' folder, default extension and filter, from the profile: its panel files first
// (when it names an extension), then COBOL files and all files. Made in place, since the filter's
// pairs point into it.
struct PanelFilter {
  explicit PanelFilter(const ApplicationProfile& p)
      : extension(trimmed(untilNul(p.COPYBOOK_EXTENSION, sizeof p.COPYBOOK_EXTENSION))),
        folder(untilNul(p.PANEL_SOURCE_DIRECTORY, sizeof p.PANEL_SOURCE_DIRECTORY)),
        panelFiles("Panel Files (*." + extension + ")"),
        pattern("*." + extension) {
    if (!extension.empty()) pairs = {panelFiles, pattern};
    for (std::string_view f : {"COBOL Files (*.cob,*.cbl,*.cpy)", "*.cob;*.cbl;*.cpy", "All Files (*.*)", "*.*"})
      pairs.push_back(f);
  }
  PanelFilter(const PanelFilter&) = delete;
  PanelFilter& operator=(const PanelFilter&) = delete;
  const std::string extension, folder, panelFiles, pattern;
  std::vector<std::string_view> pairs;
};

}  // namespace

// A save records the base units the design window last scaled the panel's fonts for, so that a
// reopening on the same display scales nothing again; the measured cell where no window set them.
BaseUnits Session::savedUnits() const {
  const model::PanelHeaderRecord& h = *model_.header;
  if (h.P2_EDIT_PIXLS_WIDTH > 0 && h.P2_EDIT_PIXLS_HEIGHT > 0) return {h.P2_EDIT_PIXLS_WIDTH, h.P2_EDIT_PIXLS_HEIGHT};
  return units_;
}

bool Session::untitled() const {
  const std::string name(trimmed(panels_.bound().model.header->PHR_PANEL_NAME));
  return name == "Untitled" || name == "UNTITLED" || name.empty();
}

// The open dialog: one file, or several, each shown at once as it opens.
void Session::openDialog() {
  const PanelFilter filter(profile_);
  const wapi::ChosenFile chosen = wapi::openFileDialog({.title = "Open QVEDIT Panel Copybook",
                                                        .defaultExtension = filter.extension,
                                                        .flags = kOpenFlags,
                                                        .owner = s_->SESSION_WINDOW,
                                                        .initialFolder = filter.folder,
                                                        .filter = filter.pairs});
  if (!chosen || (chosen.path.empty() && chosen.names.empty())) {
    trace().line("GetOpenFileName failed", TraceValue::text(" Rc:"), TraceValue::number(chosen.errorCode));
    return;
  }
  if (chosen.names.empty()) return openFile(chosen.path, false);
  std::string directory = chosen.path;
  if (!directory.empty() && directory.back() != '\\') directory += '\\';
  for (const std::string& name : chosen.names) {
    if (!holdsText(name) || panels_.count() >= kOpenPanelLimit) break;
    openFile(directory + name, true);
  }
}

void Session::openFile(std::string_view path, bool showAtOnce) {
  const Opened o = files_.openPath(path);
  // A panel another session may be editing opens only once the user has been warned; its in-use
  // file is that session's and stays.
  if (o.open && inUseWarned() && !warnedOfUse()) {
    if (panels_.mainPanelIndex == panels_.current()) panels_.mainPanelIndex = 0;
    panels_.closeCurrent();
    if (panels_.current() > 0) settle();
    return;
  }
  if (!o.open) {
    if (panels_.current() > 0) settle();
    return;
  }
  afterLoad(o);
  if (!showAtOnce) return;
  if (o.mainPanel) {
    main_.show(DisplayOption::kDisplayAndReturn);
  } else {
    showDesign(DisplayOption::kDisplayAndReturn, *panels_.bound().design);
  }
}

// The index again after every pick, each picked panel shown at once, until the index is closed
// without a pick; a main panel, which is edited alone, ends it.
void Session::panelIndex() {
  for (;;) {
    char folder[255] = {}, extension[3], picked[255] = {};
    std::memcpy(folder, profile_.PANEL_SOURCE_DIRECTORY, sizeof folder);
    folder[sizeof folder - 1] = '\0';
    std::memcpy(extension, profile_.COPYBOOK_EXTENSION, sizeof extension);
    for (char& c : extension) c = c == '\0' ? ' ' : c;  // a short extension ends at its X'00'
    index::QVE_INDX(folder, extension, picked);
    const std::string_view path = untilNul(picked, sizeof picked);
    if (path.empty()) return;
    openFile(path, true);
    if (panels_.mainPanelIndex > 0) return;
  }
}

// A new panel is made only by its properties: a sheet cancelled gives the slot back.
void Session::newPanel() {
  // A main panel is edited alone: no sheet to fill in for nothing.
  if (panels_.mainPanelIndex > 0) {
    mainPanelNotice();
    return;
  }
  if (panels_.open() != OpenStatus::Opened) return;
  files_.startNew();
  settle();
  char number[8];
  std::snprintf(number, sizeof number, "%02d", panels_.current());
  const CompiledPanel p = design();
  p.put(PQVEEDIT::N__PANEL_TITLE, "Panel 1", 1, '\0');
  p.put(PQVEEDIT::M__PANEL_PROPERTIES, std::string("New-") + number + "-Properties", 1, '\0');
  bool changed = false;
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_PANEL_HELP, true, changed);
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_CTX_HELP, true, changed);
  DesignRecord& d = *panels_.bound().design;
  d.DR_DIALOG_RESULT = 'C';
  std::memset(d.DR_WORK_TEXT, 0, sizeof d.DR_WORK_TEXT);
  // Beside open panels the sheet refuses a main window type as it is chosen.
  char mode = panels_.count() > 1 ? 'n' : 'N';
  const model::PanelRecords& r = panels_.bound().model;
  QVE_PANL(&profile_, r.file, r.header, &mode, r.controls, r.definitions, r.cells, r.pool, r.heap,
                            r.pages, r.menus, &d.DR_DIALOG_RESULT, d.DR_WORK_TEXT);
  const std::string title(untilNul(d.DR_WORK_TEXT, sizeof d.DR_WORK_TEXT));
  const bool ok = d.DR_DIALOG_RESULT == 'O' || d.DR_DIALOG_RESULT == 'o';
  if (!ok || !files_.finishNew(title)) {
    panels_.closeCurrent();
    if (panels_.current() > 0) settle();
    return;
  }
  settle();
  if (isMainPanel(model_.header->P2_TYPE)) return;
  setUpDesign();
  // The new window stands in the client's corner; its help items wait for a name.
  fixed().X_POSITION = fixed().Y_POSITION = 1;
  const CompiledPanel shown = design();
  shown.put(PQVEEDIT::N__PANEL_TITLE, title.substr(0, PQVEEDIT::N__PANEL_TITLE.length), 1, '\0');
  setSwitch(shown, PQVEEDIT::PQVEEDIT_DIS_PANEL_HELP, true, changed);
  setSwitch(shown, PQVEEDIT::PQVEEDIT_DIS_CTX_HELP, true, changed);
  refreshRecent();
}

// A main panel is edited alone: the commands of other panels' files tell so.
bool Session::mainPanelOpen() {
  if (panels_.mainPanelIndex == 0) return false;
  mainPanelNotice();
  return true;
}

void Session::newCommand(const CommandRow&) {
  designRecord().DR_DESIGN_STATE.DS_TOOL = 0;
  newPanel();
}

void Session::openCommand(const CommandRow&) {
  if (mainPanelOpen()) return;
  designRecord().DR_DESIGN_STATE.DS_TOOL = 0;
  openDialog();
}

void Session::panelIndexCommand(const CommandRow&) {
  if (mainPanelOpen()) return;
  designRecord().DR_DESIGN_STATE.DS_TOOL = 0;
  panelIndex();
}

void Session::recent(const CommandRow& row) {
  openFile(std::string(untilNul(profile_.RECENT_FILES[row.argument - 1], kPathWidth)), false);
}

void Session::saveCommand(const CommandRow&) {
  designRecord().DR_DESIGN_STATE.DS_TOOL = 0;
  save();
}

void Session::saveAsCommand(const CommandRow&) {
  keepPosition();
  if (!preSaveCheck()) return;
  designRecord().DR_DESIGN_STATE.DS_TOOL = 0;
  if (saveAs()) reloadAfterSave();
}

void Session::closeCommand(const CommandRow&) { close(false); }

void Session::exitCommand(const CommandRow&) {
  closeNext_ = true;
  while (closeNext_ && s_->SESSION_OPERATION != kSessionExit && panels_.current() > 0) {
    closeNext_ = false;
    close(true);
  }
}

void Session::print(const CommandRow&) {
  if (!mainPanelOpen()) print_.print(designWindow());
}

void Session::printSetup(const CommandRow&) {
  if (!mainPanelOpen()) print_.printSetup(designWindow());
}

// The design window's place goes back into the panel before it is saved or closed, as the
// runtime took it when it made the window: its corner inside the main window's client.
void Session::keepPosition() {
  if (isMainPanel(model_.header->P2_TYPE) || fixed().HWND == 0) return;
  const DebugBlock& b = trace().block();
  RECT r{};
  if (!win::getWindowRect(b, fixed().HWND, &r)) return;
  POINT corner{r.left, r.top};
  const HWND parent = win::getParent(b, fixed().HWND);
  if (parent != nullptr) win::screenToClient(b, parent, &corner);
  model::PanelHeaderRecord& h = *model_.header;
  if (corner.x >= 0) h.PHR_X_POSITION = corner.x;
  if (corner.y >= 0) h.PHR_Y_POSITION = corner.y;
}

// The incomplete controls marked, shown on the surface, and the question whether to save them so.
bool Session::preSaveCheck() {
  const DefinitionCheck check = checkDefinitions(*model_.header, *model_.controls);
  if (check.marked > 0 && !isMainPanel(model_.header->P2_TYPE) && fixed().HWND != 0)
    win::invalidateRect(trace().block(), fixed().HWND, nullptr, TRUE);
  return saveWithErrors(check, firstWord(std::string_view(model_.header->PHR_PANEL_NAME, 8)), s_->SESSION_WINDOW);
}

void Session::reloadAfterSave() {
  const std::int16_t language = model_.file->PFB_LANGUAGE;
  closeDesignWindow();
  if (!files_.reload()) return;
  model_.file->PFB_LANGUAGE = language;
  model::QVE_VARG_PUT_LANGUAGE(language);
  Opened o;
  o.open = true;
  o.mainPanel = isMainPanel(model_.header->P2_TYPE);
  o.path = std::string(untilNul(model_.file->PFB_SOURCE_DIRECTORY, kPathWidth)) +
           std::string(trimmed(model_.header->PHR_PANEL_NAME)) + "." +
           std::string(trimmed(model_.file->PFB_EXTENSION));
  win::charUpperBuff(trace().block(), o.path.data(), static_cast<std::int32_t>(o.path.size()));
  afterLoad(o);
}

// Save: an untitled panel or one another session may be editing goes to Save As; the others are
// written over their copybook, and the window is made anew from what was written.
bool Session::save() {
  keepPosition();
  if (!preSaveCheck()) return false;
  if (untitled() || inUseWarned()) {
    if (inUseWarned() && !warnedOfUse()) return false;
    if (!saveAs()) return false;
    reloadAfterSave();
    return true;
  }
  if (files_.save(savedUnits()) != 0) return false;
  reloadAfterSave();
  return true;
}

// The Save As dialog, again after a refused name, until a copybook is written or the user cancels.
bool Session::saveAs() {
  const PanelFilter filter(profile_);
  const std::string current = std::string(untilNul(model_.file->PFB_SOURCE_DIRECTORY, kPathWidth)) +
                              std::string(trimmed(model_.header->PHR_PANEL_NAME)) + "." +
                              std::string(trimmed(model_.file->PFB_EXTENSION));
  for (;;) {
    const wapi::ChosenFile chosen = wapi::saveFileDialog({.title = "Save QV Panel Copybook As",
                                                          .defaultExtension = filter.extension,
                                                          .flags = kSaveFlags,
                                                          .owner = s_->SESSION_WINDOW,
                                                          .initialFolder = filter.folder,
                                                          .filter = filter.pairs,
                                                          .fileName = current});
    if (!chosen || chosen.path.empty()) {
      trace().line("Windows error code:", TraceValue::number(chosen.errorCode));
      return false;
    }
    const PanelPath target = splitPanelPath(chosen.path);
    if (!holdsText(target.directory)) {
      QVE_XMSG(messageLines("QVE-EDIT", "Target Directory not found: " + target.directory));
      continue;
    }
    if (const std::string problem = panelNameProblem(target.name); !problem.empty()) {
      QVE_XMSG(messageLines("QVE-EDIT", problem));
      continue;
    }
    return files_.saveAs(savedUnits(), target) == 0;
  }
}

// Close: the unsaved-changes question when the copybook would change; Cancel keeps the panel.
void Session::close(bool exiting) {
  keepPosition();
  preSaveCheck();  // the marks and the notify styles; a close goes on whatever the answer
  DesignState& state = panels_.bound().design->DR_DESIGN_STATE;
  if (!files_.changed()) {
    state.DS_TOOL = 0;
    return finishClose(exiting);
  }
  const std::string name(firstWord(std::string_view(model_.header->PHR_PANEL_NAME, 8)));
  const std::string question = "Do you want to save panel " + name + "?";
  const wapi::MessageBoxAnswer answer = wapi::messageBox({.caption = "UNSAVED CHANGES ! ",
                                                          .lines = {"Warning: Your changes have NOT been saved...", "",
                                                                    question},
                                                          .buttons = services::kButtonsYesNoCancel,
                                                          .icon = services::kIconQuestion,
                                                          .owner = s_->SESSION_WINDOW});
  state.DS_TOOL = 0;
  if (answer.button == services::kAnswerNo) return finishClose(exiting);
  if (answer.button == services::kAnswerYes) {
    const bool written = untitled() || inUseWarned() ? (!inUseWarned() || warnedOfUse()) && saveAs()
                                                     : files_.save(savedUnits()) == 0;
    if (written) return finishClose(exiting);
    return;
  }
  if (model_.header->P2_TYPE != PanelType::kPropertySheet) return;
  // A sheet's Cancel button closed its frame: the sheet is shown anew where the panel says.
  closeDesignWindow();
  setUpDesign();
}

void Session::finishClose(bool exiting) {
  if (panels_.count() <= 1) {
    s_->SESSION_STATUS = 1;
    s_->SESSION_OPERATION = exiting ? kSessionExit : kSessionEnded;
  }
  // No brush is made anew, and the one there goes with the design window's drawing objects.
  model_.header->PHR_BACK_COLOR = model::ColorSlot{1, 1, 1, model_.header->PHR_BACK_COLOR.OBJECT};
  closeDesignWindow();
  if (!inUseWarned()) model::QVE_FKIL(*model_.file, *model_.header);
  if (panels_.mainPanelIndex == panels_.current()) panels_.mainPanelIndex = 0;
  panels_.closeCurrent();
  if (panels_.current() == 0) return;
  settle();
  if (!exiting)
    for (int k = 1; k <= panels_.count(); ++k) panels_.entry(k).OPE_REFRESH = 'Y';
  if (exiting) closeNext_ = true;
}

}  // namespace qv::design
