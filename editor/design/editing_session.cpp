// The editing session's loops: the session loop over the main program's operation, one turn of
// the design loop (the design panel's switches, the panel call, activation, the command), the
// main-panel loop on PQVEMDI1, and the file commands around the panel files.
#include "editor/design/editing_session.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/base/command_tail.h"
#include "editor/base/compiled_panel.h"
#include "editor/base/editor_title.h"
#include "editor/base/qv_stub.h"
#include "editor/design/clipboard_commands.h"
#include "editor/design/commands.h"
#include "editor/design/context_dialogs.h"
#include "editor/design/control_styles.h"
#include "editor/design/definition_check.h"
#include "editor/design/drawing_objects.h"
#include "editor/design/in_use_warning.h"
#include "editor/design/layer_order.h"
#include "editor/design/panel_commands.h"
#include "editor/design/panel_files.h"
#include "editor/design/panel_tester.h"
#include "editor/design/panels/PQVEEDIT.h"
#include "editor/design/panels/PQVEMDI1.h"
#include "editor/design/program_starts.h"
#include "editor/design/recent_captions.h"
#include "editor/design/session.h"
#include "editor/design/unshown_window.h"
#include "editor/design/window/design_events.h"
#include "editor/design/window/design_sheet.h"
#include "editor/design/window/design_window.h"
#include "editor/design/window/selection_commands.h"
#include "editor/design/window_colour.h"
#include "editor/design/window_print.h"
#include "editor/design/window_show_state.h"
#include "editor/model/control_types.h"
#include "editor/model/editor_variables.h"
#include "editor/model/folder_files.h"
#include "editor/model/message_boxes.h"
#include "editor/model/program_trace.h"
#include "editor/model/string_store.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

// The places the controller relies on.
static_assert(PQVEEDIT::N__PANEL_TITLE.length == 94 && PQVEEDIT::M__PANEL_PROPERTIES.length == 19);
static_assert(PQVEEDIT::M__RECENT_01.length == 28 && PQVEEDIT::M__ADD_IN_1.length == 28);
// The 32 page titles a design sheet shows, one after the other.
constexpr int kPageTitles = 32, kPageTitleWidth = 50;
static_assert(PQVEEDIT::E__EXTRA_STRING_001.length == kPageTitleWidth &&
              PQVEEDIT::E__EXTRA_STRING_032.offset ==
                  PQVEEDIT::E__EXTRA_STRING_001.offset + (kPageTitles - 1) * kPageTitleWidth);
// The design panel's type in its image: a design window, or the design sheet whose frame and pages
// the runtime builds for a property-sheet panel.
constexpr std::int16_t kDesignWindowType = 0, kDesignSheetType = 10;

constexpr std::int32_t kFineGrid = 4, kCoarseGrid = 10;
constexpr std::int16_t kKeptOpen = 8901;
// OFN_HIDEREADONLY, OFN_PATHMUSTEXIST, OFN_FILEMUSTEXIST, OFN_EXPLORER, OFN_ALLOWMULTISELECT.
constexpr std::int32_t kOpenFlags = 0x4 | 0x800 | 0x1000 | 0x80000 | 0x200;
constexpr std::int32_t kSaveFlags = 0x4 | 0x800 | 0x80000;
constexpr std::int32_t kFarCorner = 32000;
// The array definition's return codes the session answers with a notice.
constexpr std::int16_t kArrayNothingSelected = 16, kArrayTableFull = 24;

ProgramTrace& trace() {
  static ProgramTrace t = model::editorTrace("QVE-EDIT");
  return registered(t);
}

const copybook::Item& recentCaption(int k) {
  static const copybook::Item* const kItems[kRecentFiles] = {
      &PQVEEDIT::M__RECENT_01, &PQVEEDIT::M__RECENT_02, &PQVEEDIT::M__RECENT_03, &PQVEEDIT::M__RECENT_04,
      &PQVEEDIT::M__RECENT_05, &PQVEEDIT::M__RECENT_06, &PQVEEDIT::M__RECENT_07, &PQVEEDIT::M__RECENT_08,
      &PQVEEDIT::M__RECENT_09, &PQVEEDIT::M__RECENT_10, &PQVEEDIT::M__RECENT_11, &PQVEEDIT::M__RECENT_12};
  return *kItems[k];
}

struct AddInItem {
  const copybook::Item* text;
  const copybook::Item* disabled;
};
const AddInItem& addInItem(int k) {
  static const AddInItem kItems[kAddIns] = {
      {&PQVEEDIT::M__ADD_IN_1, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_1}, {&PQVEEDIT::M__ADD_IN_2, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_2},
      {&PQVEEDIT::M__ADD_IN_3, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_3}, {&PQVEEDIT::M__ADD_IN_4, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_4},
      {&PQVEEDIT::M__ADD_IN_5, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_5}, {&PQVEEDIT::M__ADD_IN_6, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_6}};
  return kItems[k];
}

// A switch's two bytes: 'Y' in the first greys the item, 'Y' in the second checks it.
void setSwitch(const CompiledPanel& p, const copybook::Item& item, bool disabled, bool& changed) {
  const char c = disabled ? 'Y' : ' ';
  if (p.flag(item) != c) changed = true;
  p.setFlag(item, c);
}
void setCheck(const CompiledPanel& p, const copybook::Item& item, bool checked, bool& changed) {
  const char c = checked ? 'Y' : ' ';
  unsigned char* at = p.at(item) + 1;
  if (static_cast<char>(*at) != c) changed = true;
  *at = static_cast<unsigned char>(c);
}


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

Session::Session()
    : p1_(PQVEEDIT_P1, PQVEEDIT_P1 + sizeof PQVEEDIT_P1),
      p2_(PQVEEDIT_P2, PQVEEDIT_P2 + sizeof PQVEEDIT_P2),
      panels_(trace(), DesignTemplate{{{p1_}, {p2_}, {&p3_, 1}, {&p4_, 1}}}),
      files_(panels_, profile_, trace()),
      main_(PQVEMDI1::kAreas),
      print_(trace()) {}

void Session::run(EditorSessionBlock& s, ApplicationProfile& profile, const SessionPrograms& programs) {
  s_ = &s;
  callerProfile_ = &profile;
  programs_ = programs;
  profile_ = profile;
  start();
  s.SESSION_STATUS = 0;
  sessionLoop();
  profile = profile_;
}

// The base units once, the settings and the add-in items at every call.
void Session::start() {
  if (!measured_) {
    measured_ = true;
    const DebugBlock& b = trace().block();
    const HDC dc = win::getDc(b, s_->SESSION_WINDOW);
    if (dc != nullptr) {
      const HGDIOBJ old = win::selectObject(b, dc, win::getStockObject(b, DEFAULT_GUI_FONT));
      TEXTMETRICA tm{};
      if (win::getTextMetrics(b, dc, &tm)) units_ = {static_cast<std::int16_t>(tm.tmAveCharWidth), static_cast<std::int16_t>(tm.tmHeight)};
      win::selectObject(b, dc, old);
      win::releaseDc(b, s_->SESSION_WINDOW, dc);
    }
  }
  panels_.snapX = panels_.snapY = profile_.SNAP == 'F' ? kFineGrid : profile_.SNAP == 'C' ? kCoarseGrid : 0;
  autoBind_ = profile_.AUTO_GROUP != 'N';
  files_.showValues = profile_.SHOW_VALUES == 'Y' ? 'Y' : 'N';
  // The add-in items of the template, which every design window opened afterwards shows.
  unsigned char* areas[4] = {p1_.data(), p2_.data(), &p3_, &p4_};
  const CompiledPanel t(areas);
  bool changed = false;
  for (int k = 0; k < kAddIns; ++k) {
    const std::string_view path(profile_.ADDIN_PROGRAMS[k], kPathWidth);
    t.put(*addInItem(k).text, addInText(path));
    setSwitch(t, *addInItem(k).disabled, !holdsText(untilNul(path.data(), path.size())), changed);
  }
  for (int k = 0; k < kRecentFiles; ++k) t.fill(recentCaption(k), '\0');
  // The profile's add-ins start once a run, not at every new session of it.
  if (!addInsStarted_) {
    addInsStarted_ = true;
    autoStartAddIns(trace(), profile_, untilNul(s_->SESSION_PROFILE_PATH, sizeof s_->SESSION_PROFILE_PATH),
                    s_->SESSION_WINDOW);
  }
}

void Session::sessionLoop() {
  switch (s_->SESSION_OPERATION) {
    case kSessionOpenTail: {
      if (s_->SESSION_TAIL_LENGTH < 1 || !holdsText(s_->SESSION_COMMAND_TAIL)) break;
      openFile(tailPath(untilNul(s_->SESSION_COMMAND_TAIL, sizeof s_->SESSION_COMMAND_TAIL)), false);
      break;
    }
    case kSessionOpenPanel:
      openDialog();
      break;
    case kSessionNewPanel:
      newPanel();
      break;
    case kSessionPanelIndex:
      panelIndex();
      break;
    default:
      break;
  }
  while (panels_.current() > 0 && s_->SESSION_STATUS != 1) {
    if (isMainPanel(model_.header->P2_TYPE)) mainPanelTurn();
    else designTurn();
  }
  s_->SESSION_STATUS = 1;
  if (s_->SESSION_OPERATION != kSessionExit) s_->SESSION_OPERATION = kSessionEnded;
}

// After every switch the controller's names follow the current entry.
void Session::settle() {
  model_ = panels_.bound().model;
  bindAreas();
  if (panels_.refreshRecent) {
    panels_.refreshRecent = false;
    refreshRecent();
  }
}

void Session::refreshRecent() {
  if (designAreas_[0] == nullptr) return;
  const CompiledPanel p = design();
  for (int k = 0; k < kRecentFiles; ++k) {
    char caption[28];
    const std::int16_t width = 28;
    QVE_RECENT_LOADER(&width, caption, profile_.RECENT_FILES[k]);
    std::memcpy(p.at(recentCaption(k)), caption, sizeof caption);
  }
  fixed().DISPLAY_OPTION = DisplayOption::kUpdateMenuItems;
}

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
    fixed().DISPLAY_OPTION = DisplayOption::kDisplayAndReturn;
    QV(designAreas_[0], designAreas_[1], designAreas_[2], panels_.bound().design->DR_MODEL_ADDRESSES);
    fixed().DISPLAY_OPTION = DisplayOption::kDisplay;
  }
}

// What follows a load: the design window's title, place and checks, the other windows' recent menus.
void Session::afterLoad(const Opened& o) {
  settle();
  if (o.mainPanel) return;
  const CompiledPanel p = design();
  const model::PanelHeaderRecord& h = *model_.header;
  if (!o.path.empty()) {
    p.put(PQVEEDIT::N__PANEL_TITLE, o.path.substr(0, PQVEEDIT::N__PANEL_TITLE.length), 1, '\0');
    p.put(PQVEEDIT::M__PANEL_PROPERTIES, std::string(trimmed(h.PHR_PANEL_NAME)) + "-Properties", 1, '\0');
  }
  setUpDesign();
  refreshRecent();
}

// The design panel follows the edited panel: its place and size, its type and the checks.
void Session::setUpDesign() {
  const model::PanelHeaderRecord& h = *model_.header;
  Panel1Fixed& f = fixed();
  f.X_POSITION = h.PHR_X_POSITION;
  f.Y_POSITION = h.PHR_Y_POSITION;
  f.WIDTH = h.P2_MAX_WIDTH;
  f.HEIGHT = h.P2_MAX_HEIGHT;
  // A sheet panel's design window is a sheet made with the design procedures these name.
  DesignRecord& d = *panels_.bound().design;
  d.DR_FRAME_PROCEDURE = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(&design::QV_11M));
  d.DR_SHEET_CALLBACK = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(&design::QV_11MC));
  d.DR_WINDOW_PROCEDURE = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(&design::QV_11P));
  patchDesignImage();
  loadPageTitles();
  const CompiledPanel p = design();
  bool changed = false;
  setCheck(p, PQVEEDIT::PQVEEDIT_DIS_SNAP_FINE, panels_.snapX == kFineGrid, changed);
  setCheck(p, PQVEEDIT::PQVEEDIT_DIS_SNAP_COARSE, panels_.snapX == kCoarseGrid, changed);
  setCheck(p, PQVEEDIT::PQVEEDIT_DIS_AUTO_BIND, autoBind_, changed);
  setCheck(p, PQVEEDIT::PQVEEDIT_DIS_SHOW_VALUES, files_.showValues == 'Y', changed);
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_PANEL_HELP, false, changed);
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_CTX_HELP, false, changed);
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_CTX_REORDER, h.P2_TYPE != PanelType::kPropertySheet, changed);
}

// The design panel's image follows the edited panel: a sheet is shown as the design sheet with its
// pages and window style, any other panel as a design window. True when the sheet's style changed,
// which only a new window shows.
bool Session::patchDesignImage() {
  const model::PanelHeaderRecord& h = *model_.header;
  auto& image = *reinterpret_cast<PanelDefinitionHeader*>(designAreas_[1]);
  const bool sheet = h.P2_TYPE == PanelType::kPropertySheet;
  image.P2_TYPE = sheet ? kDesignSheetType : kDesignWindowType;
  image.P2_PAGE_COUNT = sheet ? static_cast<std::uint16_t>(h.P2_PAGE_COUNT) : 0;
  if (!sheet) return false;
  const bool changed = image.P2_STYLE != static_cast<std::uint32_t>(h.P2_STYLE);
  image.P2_STYLE = static_cast<std::uint32_t>(h.P2_STYLE);
  return changed;
}

// A sheet's page titles into the design panel's 32 fields; any other panel has no pages to reorder.
void Session::loadPageTitles() {
  const CompiledPanel p = design();
  model::PanelHeaderRecord& h = *model_.header;
  const bool sheet = h.P2_TYPE == PanelType::kPropertySheet;
  for (int k = 1; k <= kPageTitles; ++k) {
    const copybook::Item title{PQVEEDIT::E__EXTRA_STRING_001.area,
                               PQVEEDIT::E__EXTRA_STRING_001.offset + (k - 1) * kPageTitleWidth, kPageTitleWidth, 1};
    p.fill(title, ' ');
    if (sheet && k <= h.P2_PAGE_COUNT)
      p.put(title, model::stringText(h, *model_.cells, *model_.pool, model::kClassPageTitle, k));
  }
  bool changed = false;
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_CTX_REORDER, !sheet, changed);
}

// The panel's controls follow a new page count: those past the last page go to it, on a sheet
// those of no page to the first, each of them marked so that the user sees which moved.
void Session::followPageCount(std::int16_t pages) {
  model::PanelHeaderRecord& h = *model_.header;
  if (h.P2_PAGE_COUNT == pages) return;
  const bool sheet = h.P2_TYPE == PanelType::kPropertySheet;
  for (int n = 1; n <= h.P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    model::ControlRecord& c = model_.controls->CONTROLS[n - 1];
    c.CTL_SELECTED = '\0';
    if (c.P2_C_PSPAGEID > static_cast<std::uint16_t>(std::max<std::int16_t>(h.P2_PAGE_COUNT, 0))) {
      c.P2_C_PSPAGEID = static_cast<std::uint16_t>(std::max<std::int16_t>(h.P2_PAGE_COUNT, 0));
      c.CTL_SELECTED = 'Y';
    }
    if (sheet && c.P2_C_PSPAGEID == 0) {
      c.P2_C_PSPAGEID = 1;
      c.CTL_SELECTED = 'Y';
    }
  }
}

// The properties of an open panel: the sheet over its model and its title; the design window made
// anew when what it shows changed (its type, a sheet, its size).
void Session::panelProperties() {
  if (programs_.panelProperties == nullptr) return;
  model::PanelHeaderRecord& h = *model_.header;
  const std::int16_t pages = h.P2_PAGE_COUNT, type = h.P2_TYPE;
  keepPosition();
  DesignRecord& d = *panels_.bound().design;
  const std::string title = model::stringText(h, *model_.cells, *model_.pool, model::kClassTitle, 1);
  std::memset(d.DR_WORK_TEXT, 0, sizeof d.DR_WORK_TEXT);
  std::memcpy(d.DR_WORK_TEXT, title.data(), std::min(title.size(), sizeof d.DR_WORK_TEXT - 1));
  d.DR_DIALOG_RESULT = 'C';
  char mode = 'E';
  programs_.panelProperties(&profile_, model_.file, model_.header, &mode, model_.controls, model_.definitions,
                            model_.cells, model_.pool, model_.heap, model_.pages, model_.menus, &d.DR_DIALOG_RESULT,
                            d.DR_WORK_TEXT);
  if (d.DR_DIALOG_RESULT != 'O' && d.DR_DIALOG_RESULT != 'o') {
    d.DR_DESIGN_STATE.DS_TOOL = 0;
    return;
  }
  bool rebuild = h.P2_TYPE != type;
  if (rebuild) closeDesignWindow();
  model::StringKey key = model::stringKey(model::kClassTitle, 1);
  if (model::QVE_STRING_PUT(h, *model_.cells, *model_.pool, key, untilNul(d.DR_WORK_TEXT, sizeof d.DR_WORK_TEXT)) != 0)
    model::QVE_XMSG(model::messageLines("QVE-EDIT", "The panel's title was not stored: its strings are full."));
  std::int16_t cells = 0;
  for (int k = 0; k < static_cast<int>(std::size(h.STATUS_BAR_CELLS)); ++k) {
    const model::StatusBarCellDefinition& c = h.STATUS_BAR_CELLS[k];
    if (c.CELL_SIZE != 0 || c.DISPLAY_FEATURE != 0 || c.FOREGROUND_COLOR != 0 || c.CELL_USAGE != 0)
      cells = static_cast<std::int16_t>(k + 1);
  }
  h.P2_STATUSBAR_CELLS = cells;
  if (h.P2_TYPE == PanelType::kPropertySheet) rebuild = true;
  else h.P2_PAGE_COUNT = 0;
  followPageCount(pages);
  if (patchDesignImage()) rebuild = true;
  if (isMainPanel(h.P2_TYPE)) return;
  Panel1Fixed& f = fixed();
  if (h.P2_MAX_WIDTH != f.WIDTH || h.P2_MAX_HEIGHT != f.HEIGHT) rebuild = true;
  if (!rebuild) return;
  closeDesignWindow();
  setUpDesign();
}

// A panel dialog over the current panel's model records; one the shell gave no program for does
// nothing.
void Session::modelDialog(SessionPrograms::ModelDialog dialog) {
  const model::PanelRecords& r = model_;
  dialog(r.file, r.header, r.cells, r.pool, r.controls, r.definitions, r.heap, r.pages, r.menus);
}

void Session::fieldOrder(const CommandRow&) {
  if (programs_.fieldOrder != nullptr) modelDialog(programs_.fieldOrder);
}

// The pages' new order shows only in a sheet made anew.
void Session::reorderPages(const CommandRow&) {
  if (programs_.pageSequence == nullptr) return;
  modelDialog(programs_.pageSequence);
  loadPageTitles();
  closeDesignWindow();
}

void Session::fieldTips(const CommandRow&) {
  if (programs_.fieldTips == nullptr || programs_.fieldTipsPoint == nullptr) return;
  modelDialog(programs_.fieldTipsPoint);
  const model::PanelRecords& r = model_;
  for (int n = 1; n <= r.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    const model::ControlRecord& c = r.controls->CONTROLS[n - 1];
    std::int16_t field = static_cast<std::int16_t>(c.P2_C_ATTRIB_NUMB);
    if (c.CTL_SELECTED == 'Y' && field > 0) programs_.fieldTips(&field);
  }
}

void Session::panelHelp(const CommandRow&) { editPanelHelp(); }

void Session::editPanelHelp() {
  if (programs_.help == nullptr || programs_.helpPoint == nullptr) return;
  modelDialog(programs_.helpPoint);
  editHelp(0);
}

// Each selected data field and push button, one after the other.
void Session::fieldHelp(const CommandRow&) {
  if (programs_.help == nullptr || programs_.helpPoint == nullptr) return;
  modelDialog(programs_.helpPoint);
  const model::PanelRecords& r = model_;
  for (int n = 1; n <= r.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    const model::ControlRecord& c = r.controls->CONTROLS[n - 1];
    if (c.CTL_SELECTED == 'Y' && (c.P2_C_ATTRIB_NUMB > 0 || c.P2_C_CONTROL_TYPE == model::kTypePushButton))
      editHelp(n);
  }
}

void Session::namedColours(const CommandRow&) {
  if (programs_.namedColors != nullptr)
    programs_.namedColors(&designRecord().NAMED_COLOR_TABLE, profile_.PANEL_SOURCE_DIRECTORY);
}

void Session::execute(const CommandRow&) {
  keepPosition();
  testPanel(trace(), panels_.bound(), savedUnits());
}

void Session::translations(const CommandRow&) { editTranslations(); }

void Session::editTranslations() {
  if (programs_.translations == nullptr) return;
  const model::PanelRecords& r = model_;
  DesignRecord& d = designRecord();
  d.DR_DIALOG_MODE = 1;
  programs_.translations(&d.DR_DIALOG_RESULT, r.header, r.cells, r.pool, r.controls, r.definitions);
}

void Session::tabOrder(const CommandRow&) { design::tabOrder(designPanel(), model_); }

void Session::windowColour(const CommandRow& row) {
  design::windowColour(row.event, model_, designWindow(), s_->SESSION_WINDOW);
}

void Session::notes(const CommandRow&) { openNotes(trace(), *model_.file, *model_.header, designRecord()); }

DesignPanel Session::designPanel() {
  return {designAreas_, *panels_.bound().design, trace(), [this] { closeDesignWindow(); }};
}

// The panel's window is made anew in the language chosen, only when it is another one.
void Session::workingLanguage() {
  const bool changed = chooseWorkingLanguage(model_, trace());
  if (!isMainPanel(model_.header->P2_TYPE)) fixed().EVENT_ID = kKeptOpen;
  if (changed) closeDesignWindow();
  trace().line("Working language (Now/Rebuilt)", TraceValue::number(model_.file->PFB_LANGUAGE),
               TraceValue::number(changed ? 1 : 0));
}

// The help of the panel (control 0) or of one control. The help texts live in the help file until
// the save writes them into the copybook, whose change the panel's change hash then sees.
void Session::editHelp(int control) {
  model::HelpEditRequest request{static_cast<std::int16_t>(control), 0, model::kHelpUnchanged};
  programs_.help(&request);
}

// The menu editor over one of the panel's menus. A property sheet has no menu bar of its own, save
// the design panel itself.
void Session::menuDialog(char kind) {
  if (programs_.menus == nullptr) return;
  const model::PanelRecords& r = model_;
  const bool sheet = r.header->P2_TYPE == PanelType::kPropertySheet;
  if (kind == '0' && sheet && trimmed(r.header->PHR_PANEL_NAME) != "PQVEEDIT") return;
  DesignRecord& d = *panels_.bound().design;
  d.DR_MENU_KIND = kind;
  d.DR_DIALOG_MODE = 1;
  d.DR_MENU_ITEM = 0;
  d.DR_DIALOG_RESULT = 'P';
  const std::int16_t first = 1, owner = 0;
  programs_.menus(r.file, r.header, r.cells, r.pool, r.controls, r.definitions, r.heap, r.pages, r.menus,
                  &d.DR_DIALOG_RESULT, &d.DR_MENU_KIND, &first, &owner);
}

// The profile chosen anew: the main window says which at once, and the session goes on with its
// settings, or with the defaults when none was chosen.
void Session::selectProfile(const CommandRow&) {
  if (programs_.selectProfile == nullptr) return;
  programs_.selectProfile(s_, &profile_);
  win::setWindowText(trace().block(), s_->SESSION_WINDOW, editorTitle(*s_).c_str());
  if (s_->SESSION_PROFILE_LENGTH > 0 && holdsText(s_->SESSION_PROFILE_PATH))
    QVE_PROF_READ(s_->SESSION_PROFILE_PATH, &profile_);
  else
    QVE_PROF_INIT(&profile_);
  refreshRecent();
}

void Session::editProfile(const CommandRow&) {
  if (programs_.editProfile != nullptr) programs_.editProfile(s_->SESSION_PROFILE_PATH, &profile_);
}

void Session::massChange(const CommandRow&) {
  if (programs_.massChange != nullptr) programs_.massChange();
}

// The program generator walks every open panel through the table and leaves it current at the one
// it selected last: the session goes on with the panel whose window raised the command, whose
// entry a later close must free.
void Session::programGenerator(const CommandRow&) {
  if (programs_.programGenerator == nullptr) return;
  designRecord().DR_DESIGN_STATE.DS_TOOL = 0;
  const int current = panels_.current();
  programs_.programGenerator(panels_.table(), *s_);
  panels_.switchTo(current);
  settle();
}

void Session::addIn(const CommandRow& row) {
  startAddIn(trace(), std::string_view(profile_.ADDIN_PROGRAMS[row.argument - 1], kPathWidth));
}

// The clipboard's commands on the selection, and a control's own Copy.
void Session::clipboard(const CommandRow& row) {
  clipboardCommand({model_, &designRecord(), &fixed(), designWindow(), s_, &profile_}, row.event);
}

// The align tool over the model.
void Session::cleanUp(const CommandRow&) {
  if (programs_.align == nullptr) return;
  const model::PanelRecords& r = model_;
  const std::int32_t window = designWindow(), message = PrivateMessage::kControlUpdate;
  programs_.align(r.file, r.header, r.cells, r.pool, r.controls, r.definitions, r.heap, r.pages, r.menus, &window,
                  &message, designRecord().DR_WORK_TEXT);
}

void Session::arrayDefinition() {
  if (programs_.arrayDefinition == nullptr) return;
  const model::PanelRecords& r = model_;
  DesignRecord& d = designRecord();
  const std::int32_t window = designWindow();
  std::int32_t workArea = 0;
  const std::int16_t code = programs_.arrayDefinition(
      r.file, r.header, r.cells, r.pool, r.controls, r.definitions, r.heap, r.pages, r.menus, &d.DR_LAST_BIND_NUMBER,
      &window, reinterpret_cast<std::uint8_t*>(&d.DR_DESIGN_STATE), &workArea);
  if (code == kArrayTableFull) notice("Maximum arrays (nine) already defined for this panel.");
  if (code == kArrayNothingSelected) notice("You must first select the field(s) you wist to replicate into an array...");
  if (r.header->P2_TYPE != PanelType::kPropertySheet) return;
  // A sheet shows its new controls only once it is made anew.
  fixed().DISPLAY_OPTION = DisplayOption::kDisplayAndReturn;
  QV(designAreas_[0], designAreas_[1], designAreas_[2], d.DR_MODEL_ADDRESSES);
  fixed().DISPLAY_OPTION = DisplayOption::kDisplay;
  closeDesignWindow();
}

// The commands on the selection; a notice when one has something to say, the design window made
// anew when one changed what it shows.
void Session::selection(const CommandRow& row) {
  std::string text;
  bool remake = false;
  if (selectionCommand({model_, &designRecord(), designWindow(), &programs_.controlDialogs, &remake}, row.event,
                       &profile_, text) &&
      !text.empty())
    notice(text);
  if (remake) closeDesignWindow();  // made anew at the next display
}

// The fonts and colours of the selection, from the Tools menu and the control's context menu alike.
void Session::style(const CommandRow& row) {
  styleCommand({row.event, model_, &designRecord(), designWindow(), s_->SESSION_WINDOW, programs_.fontEffects});
}

// The same from a control's context menu, which ends the tool chosen as the surface's events do.
void Session::controlStyle(const CommandRow& row) {
  style(row);
  endTool();
}

// A layer move shows in a design window made anew.
void Session::layer(const CommandRow& row) {
  if (layerMove(model_, designRecord(), row.event)) {
    closeDesignWindow();
    releaseDrawing(model_);
  }
  endTool();
}

// The next click on the surface makes a control of the row's type.
void Session::tool(const CommandRow& row) { designRecord().DR_DESIGN_STATE.DS_TOOL = row.argument; }

// The dialogs of the control of the context menu.
void Session::controlMenu(const CommandRow&) {
  contextMenuOf({model_, &designRecord(), designWindow(), &programs_});
  endTool();
}
void Session::controlHelp(const CommandRow&) {
  helpTextOf({model_, &designRecord(), designWindow(), &programs_});
  endTool();
}
void Session::controlTips(const CommandRow&) {
  tooltipOf({model_, &designRecord(), designWindow(), &programs_});
  endTool();
}
// Every member of the control's array marked, and nothing else, for their array's definition.
void Session::arrayMembers(const CommandRow&) {
  if (markArrayOf({model_, &designRecord(), designWindow(), &programs_})) arrayDefinition();
  endTool();
}

// Every control of the page shown is marked, every other one unmarked; the selection's corner is
// the smallest place of the marked ones.
void Session::selectAll(const CommandRow&) {
  DesignState& state = panels_.bound().design->DR_DESIGN_STATE;
  state.DS_SELECTION_LEFT = state.DS_SELECTION_TOP = kFarCorner;
  const model::PanelHeaderRecord& h = *model_.header;
  for (int n = 1; n <= h.P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    model::ControlRecord& c = model_.controls->CONTROLS[n - 1];
    const bool shown = c.P2_C_PSPAGEID == static_cast<std::uint16_t>(std::max<std::int16_t>(model_.file->PFB_CURRENT_PAGE, 0));
    c.CTL_SELECTED = shown ? 'Y' : '\0';
    if (!shown) continue;
    state.DS_SELECTION_LEFT = std::min(state.DS_SELECTION_LEFT, static_cast<std::int32_t>(c.P2_C_X));
    state.DS_SELECTION_TOP = std::min(state.DS_SELECTION_TOP, static_cast<std::int32_t>(c.P2_C_Y));
  }
  const DebugBlock& b = trace().block();
  win::invalidateRect(b, fixed().HWND, nullptr, TRUE);
  win::updateWindow(b, fixed().HWND);
}

// The box of the surface's commands.
void Session::notice(std::string_view text) {
  wapi::messageBox({.caption = "Notice:   ",
                    .lines = {text},
                    .buttons = services::kButtonsOk,
                    .icon = services::kIconExclamation,
                    .owner = s_->SESSION_WINDOW});
}

// The index again after every pick, each picked panel shown at once, until the index is closed
// without a pick; a main panel, which is edited alone, ends it.
void Session::panelIndex() {
  if (programs_.panelIndex == nullptr) return;
  for (;;) {
    char folder[255] = {}, extension[3], picked[255] = {};
    std::memcpy(folder, profile_.PANEL_SOURCE_DIRECTORY, sizeof folder);
    folder[sizeof folder - 1] = '\0';
    std::memcpy(extension, profile_.COPYBOOK_EXTENSION, sizeof extension);
    for (char& c : extension) c = c == '\0' ? ' ' : c;  // a short extension ends at its X'00'
    programs_.panelIndex(folder, extension, picked);
    const std::string_view path = untilNul(picked, sizeof picked);
    if (path.empty()) return;
    openFile(path, true);
    if (panels_.mainPanelIndex > 0) return;
  }
}

// A new panel is made only by its properties: a sheet cancelled gives the slot back.
void Session::newPanel() {
  if (programs_.panelProperties == nullptr) return;
  // A main panel is edited alone: no sheet to fill in for nothing.
  if (panels_.mainPanelIndex > 0) {
    model::mainPanelNotice();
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
  programs_.panelProperties(&profile_, r.file, r.header, &mode, r.controls, r.definitions, r.cells, r.pool, r.heap,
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

void Session::setSwitches(bool& changed) {
  const CompiledPanel p = design();
  const model::PanelHeaderRecord& h = *model_.header;
  const bool few = h.P2_CONTROL_COUNT <= 1;
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_SELECT_NEXT, few, changed);
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_SELECT_PREV, few, changed);
  const bool noMenus = h.P2_TYPE == PanelType::kPropertySheet && std::string(trimmed(h.PHR_PANEL_NAME)) != "PQVEEDIT";
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_EDITMENUS, noMenus, changed);
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_CTX_MAINMENU, noMenus, changed);
  const bool paste = static_cast<bool>(wapi::clipboardTest("QVCTRL0 ", s_->SESSION_WINDOW));
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_PASTE, !paste, changed);
  setSwitch(p, PQVEEDIT::PQVEEDIT_DIS_CTX_PASTE, !paste, changed);
}

void Session::designTurn() {
  settle();
  Panel1Fixed& f = fixed();
  bool changed = false;
  setSwitches(changed);
  if (changed && f.DISPLAY_OPTION == DisplayOption::kDisplay) f.DISPLAY_OPTION = DisplayOption::kUpdateMenuItems;
  const std::int16_t option = f.DISPLAY_OPTION;
  QV(designAreas_[0], designAreas_[1], designAreas_[2], panels_.bound().design->DR_MODEL_ADDRESSES);
  // An update or a show-and-return is one call; the next one waits.
  f.DISPLAY_OPTION = DisplayOption::kDisplay;
  if (option != DisplayOption::kDisplay) return;
  // No window was made, so the call did not wait: asking again would only spin.
  if (f.HWND == 0 && f.EVENT_ID == 0) {
    reportUnshownWindow(firstWord(std::string_view(model_.header->PHR_PANEL_NAME, 8)), s_->SESSION_WINDOW);
    return close(false);
  }
  std::int16_t event = f.EVENT_ID;
  const std::string activated(f.ACTIVATED_PANEL_NAME, 8);
  // A wait that ends without the user's event, or with the window's own loss of activation.
  if ((event == kKeptOpen && activated == "PQVEEDIT" && f.ACTIVATED_WORKING_SET == 0) || event == 0)
    trace().line(event == 0 ? "BAD AUTO EvnId/Losing/Gaining/GPan " : "BAD RETN EvnId/Losing/Gaining/GPan ",
                 TraceValue::number(event), TraceValue::number(f.WORKING_SET),
                 TraceValue::number(f.ACTIVATED_WORKING_SET), TraceValue::text(activated));
  if (activated == "PQVEMDI1") {
    panels_.switchTo(panels_.mainPanelIndex);
    return;
  }
  if (activated != "PQVEEDIT") return;
  // The runtime leaves the activated working set 0 for an event of the window that returned it.
  const std::int16_t set = f.ACTIVATED_WORKING_SET;
  if (set != 0 && (set != f.WORKING_SET || set != panels_.entry(panels_.current()).OPE_WORKING_SET)) {
    panels_.findByWorkingSet(set);
    return;
  }
  event = normalised(event);
  model_.file->PFB_CURRENT_PAGE = shownPage(*model_.header, static_cast<std::int32_t>(f.HWND));
  trace().line("Design event (Event/Set)", TraceValue::number(event), TraceValue::number(f.WORKING_SET));
  dispatch(event);
}

void Session::toggleSnap(std::int32_t grid) {
  const CompiledPanel p = design();
  bool changed = false;
  const bool on = panels_.snapX != grid;
  panels_.snapX = panels_.snapY = on ? grid : 0;
  setCheck(p, PQVEEDIT::PQVEEDIT_DIS_SNAP_FINE, panels_.snapX == kFineGrid, changed);
  setCheck(p, PQVEEDIT::PQVEEDIT_DIS_SNAP_COARSE, panels_.snapX == kCoarseGrid, changed);
  DesignState& d = panels_.bound().design->DR_DESIGN_STATE;
  d.DS_SNAP_X = d.DS_SNAP_Y = panels_.snapX;
  fixed().DISPLAY_OPTION = DisplayOption::kUpdateMenuItems;
}

// An event of the command table runs its row's handler; any other is the design surface's own, for
// the design-event step.
void Session::dispatch(std::int16_t event) {
  const CommandRow* row = commandOf(event);
  if (row == nullptr) return surfaceEvent(event);
  trace().line("Command (Event)", TraceValue::number(event), TraceValue::text(row->name));
  (this->*row->run)(*row);
}

void Session::surfaceEvent(std::int16_t event) {
  bool remake = false;
  designEventStep({event, model_, &designRecord(), &profile_, designWindow(), &programs_.controlDialogs, &remake, autoBind_});
  if (remake) closeDesignWindow();  // made anew at the next display
  endTool();
}

// A main panel is edited alone: the commands of other panels' files tell so.
bool Session::mainPanelOpen() {
  if (panels_.mainPanelIndex == 0) return false;
  model::mainPanelNotice();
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

void Session::snapFine(const CommandRow&) { toggleSnap(kFineGrid); }
void Session::snapCoarse(const CommandRow&) { toggleSnap(kCoarseGrid); }

void Session::autoBind(const CommandRow&) {
  bool changed = false;
  autoBind_ = !autoBind_;
  setCheck(design(), PQVEEDIT::PQVEEDIT_DIS_AUTO_BIND, autoBind_, changed);
  fixed().DISPLAY_OPTION = DisplayOption::kUpdateMenuItems;
}

void Session::showValues(const CommandRow&) {
  bool changed = false;
  files_.showValues = files_.showValues == 'Y' ? 'N' : 'Y';
  designRecord().DR_DESIGN_STATE.DS_SHOW_VALUES = files_.showValues == 'Y' ? '1' : '\0';
  setCheck(design(), PQVEEDIT::PQVEEDIT_DIS_SHOW_VALUES, files_.showValues == 'Y', changed);
  fixed().DISPLAY_OPTION = DisplayOption::kUpdateMenuItems;
  // The surface shows the edit controls' texts anew.
  win::postMessage(trace().block(), fixed().HWND, PrivateMessage::kPanelUpdate, 0, 0);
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

void Session::closeDesignWindow() {
  if (designAreas_[0] == nullptr || isMainPanel(model_.header->P2_TYPE)) {
    if (isMainPanel(model_.header->P2_TYPE)) main_.show(DisplayOption::kClose);
    return;
  }
  const std::int16_t event = fixed().EVENT_ID;
  keepShowState(trace().block(), designAreas_[1], fixed().HWND);
  fixed().DISPLAY_OPTION = DisplayOption::kClose;
  QV(designAreas_[0], designAreas_[1], designAreas_[2], panels_.bound().design->DR_MODEL_ADDRESSES);
  fixed().DISPLAY_OPTION = DisplayOption::kDisplay;
  releaseDrawingObjects(model_, trace().block());
  fixed().EVENT_ID = event;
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
      model::QVE_XMSG(model::messageLines("QVE-EDIT", "Target Directory not found: " + target.directory));
      continue;
    }
    if (const std::string problem = panelNameProblem(target.name); !problem.empty()) {
      model::QVE_XMSG(model::messageLines("QVE-EDIT", problem));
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

// A main panel has no design surface: its window says so and carries its own few commands.
void Session::mainPanelTurn() {
  settle();
  const std::int16_t event = main_.show(main_.fixed().DISPLAY_OPTION);
  main_.fixed().DISPLAY_OPTION = DisplayOption::kDisplay;
  switch (event) {
    case PQVEMDI1::PQVEMDI1_FILE_SAVE:
    case PQVEMDI1::PQVEMDI1_SAVE:
    case PQVEMDI1::PQVEMDI1_FILE_SAVEAS:
      if (preSaveCheck() && saveAs()) {
        main_.show(DisplayOption::kClose);
        panels_.mainPanelIndex = 0;
        if (files_.reload()) settle();
      }
      return;
    case PQVEMDI1::PQVEMDI1_FILE_EXIT:
      return close(true);
    case PQVEMDI1::PQVEMDI1_PANEL_PROPERTIES:
    case PQVEMDI1::PQVEMDI1_CTX_PROPERTIES:
    case PQVEMDI1::PQVEMDI1_PROPERTIES:
      return panelProperties();
    case PQVEMDI1::PQVEMDI1_TRANSLATIONS:
      return editTranslations();
    case PQVEMDI1::PQVEMDI1_WORKING_LANGUAGE:
      return workingLanguage();
    case PQVEMDI1::PQVEMDI1_PANEL_HELP:
      return editPanelHelp();
    case PQVEMDI1::PQVEMDI1_PANEL_MENU:
      return menuDialog('0');
    case PQVEMDI1::PQVEMDI1_FILE_CLOSE:
    case PQVEMDI1::PQVEMDI1_CLOSE:
    case 8003:
    case 8010:
      return close(event == 8010);
    default:
      return;  // the main panel's other events ask nothing of the session
  }
}

void editingSession(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t*,
                    const SessionPrograms& programs) {
  static Session s;
  trace().line("QVE-EDIT (Op)", TraceValue::number(session->SESSION_OPERATION));
  s.run(*session, *profile, programs);
}

}  // namespace qv::design
