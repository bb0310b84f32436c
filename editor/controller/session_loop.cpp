// The editing session's loops: the session loop over the main program's operation, one turn of
// the design loop (the design panel's switches, the panel call, activation, the command found in
// the command table), the main-panel loop on PQVEMDI1, and the design panel kept in step with the
// edited panel.
#include "editor/controller/session.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/controller/control_dialog_table.h"
#include "editor/controller/design_panel_items.h"
#include "editor/design/drawing_objects.h"
#include "editor/design/panels/PQVEEDIT.h"
#include "editor/design/panels/PQVEMDI1.h"
#include "editor/design/program_starts.h"
#include "editor/design/recent_captions.h"
#include "editor/design/unshown_window.h"
#include "editor/design/window/design_events.h"
#include "editor/design/window/design_sheet.h"
#include "editor/design/window/design_window.h"
#include "editor/design/window/selection_commands.h"
#include "editor/design/window_show_state.h"
#include "editor/model/string_store.h"
#include "floor/command_tail.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_definition.h"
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

}  // namespace


Session::Session()
    : p1_(PQVEEDIT_P1, PQVEEDIT_P1 + sizeof PQVEEDIT_P1),
      p2_(PQVEEDIT_P2, PQVEEDIT_P2 + sizeof PQVEEDIT_P2),
      panels_(trace(), DesignTemplate{{{p1_}, {p2_}, {&p3_, 1}, {&p4_, 1}}}),
      files_(panels_, profile_, trace()),
      main_(PQVEMDI1::kAreas),
      print_(trace()) {}

void Session::run(EditorSessionBlock& s, ApplicationProfile& profile) {
  s_ = &s;
  callerProfile_ = &profile;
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
  // An update or a show-and-return is one call; the next one waits.
  showDesign(option, *panels_.bound().design);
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
  designEventStep({event, model_, &designRecord(), &profile_, designWindow(), &controlDialogPrograms(), &remake,
                   autoBind_});
  if (remake) closeDesignWindow();  // made anew at the next display
  endTool();
}

void Session::closeDesignWindow() {
  if (designAreas_[0] == nullptr || isMainPanel(model_.header->P2_TYPE)) {
    if (isMainPanel(model_.header->P2_TYPE)) main_.show(DisplayOption::kClose);
    return;
  }
  const std::int16_t event = fixed().EVENT_ID;
  keepShowState(trace().block(), designAreas_[1], fixed().HWND);
  showDesign(DisplayOption::kClose, *panels_.bound().design);
  releaseDrawingObjects(model_, trace().block());
  fixed().EVENT_ID = event;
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

void editingSession(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t*) {
  static Session s;
  trace().line("QVE-EDIT (Op)", TraceValue::number(session->SESSION_OPERATION));
  s.run(*session, *profile);
}

}  // namespace qv::design
