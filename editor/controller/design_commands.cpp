// The session's commands on the design surface and its switches: the clipboard, the selection, the
// styles and layers, the tools, Select All, the align tool and the array definition, the snap,
// auto-bind and VALUE switches, and the programs beside the session (add-ins, the mass change, the
// program generator).
#include "editor/controller/session.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "editor/controller/control_dialog_table.h"
#include "editor/controller/design_panel_items.h"
#include "editor/design/clipboard_commands.h"
#include "editor/design/control_styles.h"
#include "editor/design/layer_order.h"
#include "editor/design/panels/PQVEEDIT.h"
#include "editor/design/program_starts.h"
#include "editor/design/window/selection_commands.h"
#include "editor/dialogs/align_dialog.h"
#include "editor/dialogs/array_dialog.h"
#include "editor/tools/mass_change/mass_change.h"
#include "editor/tools/program_shells/program_generator.h"
#include "runtime/entries/win.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

constexpr std::int32_t kFarCorner = 32000;
// The array definition's return codes the session answers with a notice.
constexpr std::int16_t kArrayNothingSelected = 16, kArrayTableFull = 24;

}  // namespace

void Session::massChange(const CommandRow&) {
  QV2200();
}

// The program generator walks every open panel through the table and leaves it current at the one
// it selected last: the session goes on with the panel whose window raised the command, whose
// entry a later close must free.
void Session::programGenerator(const CommandRow&) {
  designRecord().DR_DESIGN_STATE.DS_TOOL = 0;
  const int current = panels_.current();
  shells::QV2100(panels_.table(), *s_);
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
  const model::PanelRecords& r = model_;
  const std::int32_t window = designWindow(), message = PrivateMessage::kControlUpdate;
  model::withPointers(r, QVEALIGN, &window, &message, designRecord().DR_WORK_TEXT);
}

void Session::arrayDefinition() {
  const model::PanelRecords& r = model_;
  DesignRecord& d = designRecord();
  const std::int32_t window = designWindow();
  std::int32_t workArea = 0;
  const std::int16_t code = model::withPointers(r, QVE_ARRAY_DEFINITION, &d.DR_LAST_BIND_NUMBER, &window,
                                                reinterpret_cast<std::uint8_t*>(&d.DR_DESIGN_STATE), &workArea);
  if (code == kArrayTableFull) notice("Maximum arrays (nine) already defined for this panel.");
  if (code == kArrayNothingSelected) notice("You must first select the field(s) you wist to replicate into an array...");
  if (r.header->P2_TYPE != PanelType::kPropertySheet) return;
  // A sheet shows its new controls only once it is made anew.
  showDesign(DisplayOption::kDisplayAndReturn, d);
  closeDesignWindow();
}

// The commands on the selection; a notice when one has something to say, the design window made
// anew when one changed what it shows.
void Session::selection(const CommandRow& row) {
  std::string text;
  bool remake = false;
  if (selectionCommand({model_, &designRecord(), designWindow(), &controlDialogPrograms(), &remake}, row.event,
                       &profile_, text) &&
      !text.empty())
    notice(text);
  if (remake) closeDesignWindow();  // made anew at the next display
}

// The fonts and colours of the selection, from the Tools menu and the control's context menu alike.
void Session::style(const CommandRow& row) {
  styleCommand({row.event, model_, &designRecord(), designWindow(), s_->SESSION_WINDOW});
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

// Snap Fine and Snap Coarse each switch their grid on, or off when it is on.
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

}  // namespace qv::design
