// Tabbing Sequence: the design window is shown anew in its tab-order mode, in which a click on a
// control reports event 9999 instead of marking it, beside PQVETABS with the controls not clicked
// yet. A click into the dialog waits on the dialog until it is left again or ended.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/design/panel_commands.h"
#include "editor/design/panels/PQVETABS.h"
#include "editor/design/tab_order_list.h"
#include "editor/design/window/control_subclass.h"
#include "editor/model/control_records.h"
#include "editor/model/physical_order.h"
#include "editor/model/reading_order.h"
#include "floor/compiled_panel.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_definition.h"

namespace qv::design {
namespace {

namespace T = PQVETABS;
static_assert(T::TAB_FIELDS_ITM.count == TabOrderList::kLineLimit && T::TAB_FIELDS_ITM.length == TabOrderList::kLineWidth);
static_assert(T::PQVETABS_OK == 1 && T::PQVETABS_RESET == 2);
constexpr std::int16_t kWorkingSet = 2228;
constexpr std::int16_t kKeptOpen = 8901, kCloseBox = 8003, kExitEvent = 8010, kMainClosed = 9031;
constexpr std::int16_t kListClicked = T::TAB_FIELDS_B;  // a click into the list
constexpr char kWarningBox[2] = {'1', '0'};
constexpr std::uint32_t kBeep = 1;  // a clicked control already numbered

void clearMarks(const model::PanelRecords& m) {
  for (int n = 1; n <= std::clamp<int>(m.header->P2_CONTROL_COUNT, 0, model::kControlLimit); ++n)
    model::control(*m.controls, n).CTL_SELECTED = '\0';
}

// The control the design window marked for a click in the tab-order mode, its mark cleared.
int clickedControl(const model::PanelRecords& m) {
  for (int n = 1; n <= std::clamp<int>(m.header->P2_CONTROL_COUNT, 0, model::kControlLimit); ++n) {
    model::ControlRecord& c = model::control(*m.controls, n);
    if (c.CTL_SELECTED != 'T') continue;
    c.CTL_SELECTED = '\0';
    return n;
  }
  return 0;
}

class TabOrder {
 public:
  TabOrder(const DesignPanel& design, const model::PanelRecords& m)
      : design_(design), m_(m), dialog_(T::kAreas), list_(m) {}
  void run();

 private:
  Panel1Fixed& designFixed() const { return *reinterpret_cast<Panel1Fixed*>(design_.areas[0]); }
  PanelDefinitionHeader& designImage() const { return *reinterpret_cast<PanelDefinitionHeader*>(design_.areas[1]); }
  std::int16_t callDesign(std::int16_t option) const {
    return CompiledPanel(design_.areas, design_.record.DR_MODEL_ADDRESSES).showOnce(option);
  }
  void showList();
  // Waits on the dialog after the user clicked into it, after the dialog's event that the design
  // panel's call returned (0 none): true when the command ends, with `reset` set for "Reset to
  // Physical Order".
  bool inDialog(bool& reset, std::int16_t first);

  const DesignPanel& design_;
  model::PanelRecords m_;
  CompiledPanel dialog_;
  TabOrderList list_;
};

void TabOrder::showList() {
  const std::vector<std::string> lines = list_.lines();
  for (std::uint32_t k = 1; k <= T::TAB_FIELDS_ITM.count; ++k) {
    dialog_.setFlag(T::TAB_FIELDS_SEL, '\0', k);
    if (k <= lines.size()) dialog_.put(T::TAB_FIELDS_ITM, lines[k - 1], k);
    else dialog_.fill(T::TAB_FIELDS_ITM, '\0', k);
  }
  dialog_.fixed().WORKING_SET = kWorkingSet;
  dialog_.show(DisplayOption::kDisplayAndReturn);
  // A click on the design window brings the main window up: the dialog goes back above it, so
  // that the user sees what is left to click.
  win::setWindowPos(design_.trace.block(), dialog_.fixed().HWND, 0 /* HWND_TOP */, 0, 0, 0, 0,
                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool TabOrder::inDialog(bool& reset, std::int16_t first) {
  for (std::int16_t event = first;; event = 0) {
    if (event == 0) event = dialog_.show(DisplayOption::kDisplay);
    design_.trace.line("Tab order dialog (Event)", TraceValue::number(event));
    switch (event) {
      case kListClicked:
        std::memset(dialog_.fixed().MESSAGE_TEXT, ' ', sizeof dialog_.fixed().MESSAGE_TEXT);
        std::memcpy(dialog_.fixed().MESSAGE_TEXT, "Don't Click Here, click in the EDITOR window", 44);
        // The digits "10": a warning with OK, titled by the dialog's own message-box title.
        std::memcpy(&dialog_.fixed().MESSAGE_DESTINATION, kWarningBox, sizeof kWarningBox);
        continue;
      case T::PQVETABS_RESET:
        reset = true;
        return true;
      case T::PQVETABS_OK:
      case kCloseBox:
      case kExitEvent:
        return true;
      case kKeptOpen:
        return false;  // back in the design window
      default:
        continue;
    }
  }
}

void TabOrder::run() {
  clearMarks(m_);
  const char modal = designImage().P2_MODAL_SWITCH;
  designImage().P2_MODAL_SWITCH = 'A';
  design_.closeWindow();
  DesignState& state = design_.record.DR_DESIGN_STATE;
  state.DS_TAB_ORDER_EVENT = SurfaceEvent::kTabPick;
  callDesign(DisplayOption::kDisplayAndReturn);
  showList();
  bool reset = false;
  for (bool done = false; !done;) {
    const std::int16_t event = callDesign(DisplayOption::kDisplay);
    const std::string activated(designFixed().ACTIVATED_PANEL_NAME, 8);
    design_.trace.line("Tab order wait (Event/Panel)", TraceValue::number(event), TraceValue::text(activated));
    if (event == SurfaceEvent::kTabPick) {
      const int n = clickedControl(m_);
      design_.trace.line("Tab order pick (Control)", TraceValue::number(n));
      if (list_.pick(n)) showList();
      else win::messageBeep(design_.trace.block(), kBeep);
    } else if (activated == "PQVETABS") {
      done = inDialog(reset, event == kKeptOpen ? 0 : event);
    } else if (event == kCloseBox || event == kExitEvent || event == kMainClosed) {
      done = true;
    }
  }
  if (reset) model::resetPhysicalOrder(m_);
  // The table takes the new order, which the copybook's control entries follow.
  model::withRecords(m_, model::QVE_SORT);
  dialog_.show(DisplayOption::kClose);
  state.DS_TAB_ORDER_EVENT = 0;
  designImage().P2_MODAL_SWITCH = modal;
  design_.closeWindow();
  clearMarks(m_);
}

}  // namespace

void tabOrder(const DesignPanel& design, const model::PanelRecords& m) { TabOrder(design, m).run(); }

}  // namespace qv::design
