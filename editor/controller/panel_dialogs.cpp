// The session's panel dialogs over the current panel's model: the panel properties, the menus, the
// field and page orders, the tooltips, the help texts, the named colours, the translations, the
// tab order and the working language, the window colour, the notes, the profile dialogs; and the
// dialogs of one control from its context menu.
#include "editor/controller/session.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/base/editor_title.h"
#include "editor/controller/context_dialogs.h"
#include "editor/controller/design_panel_items.h"
#include "editor/design/panel_commands.h"
#include "editor/design/panel_tester.h"
#include "editor/design/program_starts.h"
#include "editor/design/window_colour.h"
#include "editor/dialogs/color_dialog.h"
#include "editor/dialogs/help_editor.h"
#include "editor/dialogs/menu_editor.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panel_properties.h"
#include "editor/dialogs/profile_dialog.h"
#include "editor/dialogs/profile_selector.h"
#include "editor/dialogs/translations.h"
#include "editor/model/control_types.h"
#include "editor/model/string_store.h"
#include "floor/message_boxes.h"
#include "runtime/entries/win.h"

namespace qv::design {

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
  model::PanelHeaderRecord& h = *model_.header;
  const std::int16_t pages = h.P2_PAGE_COUNT, type = h.P2_TYPE;
  keepPosition();
  DesignRecord& d = *panels_.bound().design;
  const std::string title = model::stringText(h, *model_.cells, *model_.pool, model::kClassTitle, 1);
  std::memset(d.DR_WORK_TEXT, 0, sizeof d.DR_WORK_TEXT);
  std::memcpy(d.DR_WORK_TEXT, title.data(), std::min(title.size(), sizeof d.DR_WORK_TEXT - 1));
  d.DR_DIALOG_RESULT = 'C';
  char mode = 'E';
  QVE_PANL(&profile_, model_.file, model_.header, &mode, model_.controls, model_.definitions,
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
    QVE_XMSG(messageLines("QVE-EDIT", "The panel's title was not stored: its strings are full."));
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

// A panel dialog over the current panel's model records.
void Session::modelDialog(ModelDialog dialog) {
  const model::PanelRecords& r = model_;
  model::withPointers(r, dialog);
}

void Session::fieldOrder(const CommandRow&) {
  modelDialog(QVE_ORDR);
}

// The pages' new order shows only in a sheet made anew.
void Session::reorderPages(const CommandRow&) {
  modelDialog(QVE_PSEQ);
  loadPageTitles();
  closeDesignWindow();
}

void Session::fieldTips(const CommandRow&) {
  modelDialog(QVE_TIPS_POINT);
  const model::PanelRecords& r = model_;
  for (int n = 1; n <= r.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    const model::ControlRecord& c = r.controls->CONTROLS[n - 1];
    std::int16_t field = static_cast<std::int16_t>(c.P2_C_ATTRIB_NUMB);
    if (c.CTL_SELECTED == 'Y' && field > 0) QVE_TIPS(&field);
  }
}

void Session::panelHelp(const CommandRow&) { editPanelHelp(); }

void Session::editPanelHelp() {
  modelDialog(QVE_HELP_POINT);
  editHelp(0);
}

// Each selected data field and push button, one after the other.
void Session::fieldHelp(const CommandRow&) {
  modelDialog(QVE_HELP_POINT);
  const model::PanelRecords& r = model_;
  for (int n = 1; n <= r.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    const model::ControlRecord& c = r.controls->CONTROLS[n - 1];
    if (c.CTL_SELECTED == 'Y' && (c.P2_C_ATTRIB_NUMB > 0 || c.P2_C_CONTROL_TYPE == model::kTypePushButton))
      editHelp(n);
  }
}

void Session::namedColours(const CommandRow&) {
  QVE_COLR(&designRecord().NAMED_COLOR_TABLE, profile_.PANEL_SOURCE_DIRECTORY);
}

void Session::execute(const CommandRow&) {
  keepPosition();
  testPanel(trace(), panels_.bound(), savedUnits());
}

void Session::translations(const CommandRow&) { editTranslations(); }

void Session::editTranslations() {
  const model::PanelRecords& r = model_;
  DesignRecord& d = designRecord();
  d.DR_DIALOG_MODE = 1;
  QVE_TRAN(&d.DR_DIALOG_RESULT, r.header, r.cells, r.pool, r.controls, r.definitions);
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
  QVE_HELP(&request);
}

// The menu editor over one of the panel's menus. A property sheet has no menu bar of its own, save
// the design panel itself.
void Session::menuDialog(char kind) {
  const model::PanelRecords& r = model_;
  const bool sheet = r.header->P2_TYPE == PanelType::kPropertySheet;
  if (kind == '0' && sheet && trimmed(r.header->PHR_PANEL_NAME) != "PQVEEDIT") return;
  DesignRecord& d = *panels_.bound().design;
  d.DR_MENU_KIND = kind;
  d.DR_DIALOG_MODE = 1;
  d.DR_MENU_ITEM = 0;
  d.DR_DIALOG_RESULT = 'P';
  const std::int16_t first = 1, owner = 0;
  model::withPointers(r, QVE_MNU1, &d.DR_DIALOG_RESULT, &d.DR_MENU_KIND, &first, &owner);
}

// The profile chosen anew: the main window says which at once, and the session goes on with its
// settings, or with the defaults when none was chosen.
void Session::selectProfile(const CommandRow&) {
  QVE_PROS(s_, &profile_);
  win::setWindowText(trace().block(), s_->SESSION_WINDOW, editorTitle(*s_).c_str());
  if (s_->SESSION_PROFILE_LENGTH > 0 && holdsText(s_->SESSION_PROFILE_PATH))
    QVE_PROF_READ(s_->SESSION_PROFILE_PATH, &profile_);
  else
    QVE_PROF_INIT(&profile_);
  refreshRecent();
}

void Session::editProfile(const CommandRow&) {
  QVE_PROF_EDIT(s_->SESSION_PROFILE_PATH, &profile_);
}

// The dialogs of the control of the context menu.
void Session::controlMenu(const CommandRow&) {
  contextMenuOf({model_, &designRecord(), designWindow()});
  endTool();
}
void Session::controlHelp(const CommandRow&) {
  helpTextOf({model_, &designRecord(), designWindow()});
  endTool();
}
void Session::controlTips(const CommandRow&) {
  tooltipOf({model_, &designRecord(), designWindow()});
  endTool();
}
// Every member of the control's array marked, and nothing else, for their array's definition.
void Session::arrayMembers(const CommandRow&) {
  if (markArrayOf({model_, &designRecord(), designWindow()})) arrayDefinition();
  endTool();
}

}  // namespace qv::design
