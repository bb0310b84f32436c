// The selection loop: the sheet's start state at each call, Select Items opening the sheet and its
// OK enabling Execute, Execute running over the pattern with the progress on the message line and
// the clip question in a box, Exit and the close box ending the call.
#include "editor/tools/mass_change/mass_change.h"

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/panel_model.h"
#include "editor/tools/mass_change/items_sheet.h"
#include "editor/tools/mass_change/mass_run.h"
#include "editor/tools/panels/QXCHG1.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"

namespace qv::masschange {
namespace {

namespace P = QXCHG1;

constexpr std::int16_t kExecute = 1, kSelectItems = 2, kExit = 3, kBoxCancel = 8051;

ChangeSet& changes() {
  static ChangeSet c;
  return c;
}

class Selection {
 public:
  void run() {
    resetItemsSheet(changes());
    enableExecute(false);
    for (;;) {
      const std::int16_t event = d_.show(DisplayOption::kDisplay);
      if (event == kExit || event == 8003 || event == 8010) break;
      if (event == kSelectItems) {
        if (runItemsSheet(changes())) enableExecute(true);
      } else if (event == kExecute) {
        enableExecute(false);
        execute();
      }
    }
    d_.show(DisplayOption::kClose);
  }

 private:
  void enableExecute(bool on) const { d_.setFlag(P::QXCHG1_DIS_EXECUTE, on ? ' ' : 'Y'); }

  // The line shown at once; false when the user asked to end the run.
  bool progress(const std::string& line) const {
    d_.put(P::XCHG1_MESSAGE, line);
    const std::int16_t event = d_.show(DisplayOption::kDisplayAndReturn);
    return event != kExit && event != kBoxCancel;
  }

  static char clipAnswer(const std::string& panel, int clipped) {
    std::string count = std::to_string(clipped);
    count = std::string(count.size() < 4 ? 4 - count.size() : 0, '0') + count;
    const std::string affected = count + " Controls affected.";
    const std::string name = "Panel Name: " + panel;
    const std::int16_t answer = askBox("Warning:  ", services::kButtonsYesNoCancel, kIconQuestion,
                                              {"Font too large for Controls. Clipping will occur!", affected,
                                               "Save revisions anyway? ", name});
    return answer == kAnswerYes ? 'Y' : answer == kAnswerNo ? 'N' : 'C';
  }

  void execute() const {
    const std::string pattern(trimmed(d_.bytes(P::XCHG1_PATTERN)));
    auto model = model::newPanelModel();
    RunHooks hooks;
    hooks.show = [this](const std::string& line) { return progress(line); };
    hooks.clipAnswer = clipAnswer;
    d_.put(P::XCHG1_MESSAGE, "");
    if (!pattern.empty()) runMassChange(pattern, changes(), *model, hooks);
    d_.put(P::XCHG1_MESSAGE, "FINISHED");
  }

  const CompiledPanel d_{P::kAreas};
};

}  // namespace
}  // namespace qv::masschange

extern "C" void QV2200() try {
  qv::masschange::Selection().run();
} catch (...) {
}

extern "C" void QVE2200_D(void*, void*) {}
