// The design-event step's edit of a control over a panel model, its property dialog stood in for:
// the label the dialog starts with, and the internal-error box when the store cannot give it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "editor/design/design_record.h"
#include "editor/design/window/design_events.h"
#include "editor/design/window/property_dialogs.h"
#include "editor/model/control_records.h"
#include "editor/model/editor_variables.h"
#include "tests/editor/model/box_check.h"
#include "tests/support/box_watcher.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::design {
namespace {

constexpr std::int16_t kEdit = 8239;

// What the check box's dialog was started with; it ends by Cancel, so nothing is stored.
std::string startedLabel;
int dialogRuns = 0;
void checkBoxDialog(model::ControlRecord*, char*, char* result, char* label, const std::int16_t*) {
  ++dialogRuns;
  startedLabel = untilNul(label, 4000);
  *result = 'C';
}

struct EditedBox {
  EditedBox() : f(PanelType::kPopup, "PEVENT", "Events") {
    n = f.checkBox(1, {10, 10, 80, 12}, "PAY-CARD", "Pay by card");
    design = std::make_unique<DesignRecord>();
    programs.checkBox = checkBoxDialog;
  }
  // The step for a double click on the check box; the dialog's runs counted from here.
  void edit() {
    model::PanelModel& m = f.model();
    design->DR_DESIGN_STATE.DS_CONTROL_INDEX = static_cast<std::int16_t>(n);
    dialogRuns = 0;
    startedLabel = "(not started)";
    designEventStep({kEdit,
                     model::panelRecords(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap,
                                         m.pages, m.menus),
                     design.get(), nullptr, 0, &programs});
  }
  forge::PanelForge f;
  int n = 0;
  std::unique_ptr<DesignRecord> design;
  ControlDialogPrograms programs;
};

TEST(DesignEvents, AnEditedControlsDialogStartsWithItsLabelAndSaysNothing) {
  EditedBox x;
  qv::test::BoxWatcher boxes;
  x.edit();
  EXPECT_EQ(dialogRuns, 1);
  EXPECT_EQ(startedLabel, "Pay by card");
  EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].text;
}

// Strings of the working language whose cells would lie past the string table: the label cannot
// be fetched. The internal-error box says so with the store's code, and the dialog still runs,
// with an empty label.
TEST(DesignEvents, ALabelThatCannotBeFetchedIsSaidInABoxAndTheDialogStillRuns) {
  EditedBox x;
  model::PanelHeaderRecord& h = x.f.model().header;
  h.P2_LANGUAGE_COUNT = 2;
  h.P2_TOOL_TIP_COUNT = 5000;
  std::int16_t before = 0;
  model::QVE_VARG_GET_LANGUAGE(before);
  model::QVE_VARG_PUT_LANGUAGE(2);
  {
    qv::test::BoxWatcher boxes;
    x.edit();
    qv::test::expectOneBox(boxes, "QVEDIT INTERNAL ERROR", "QVE-EDIT-Save/Modify");
    if (!boxes.seen().empty())
      EXPECT_NE(boxes.seen()[0].text.find("Unable to fetch control string. Reason code:0020"), std::string::npos)
          << boxes.seen()[0].text;
  }
  model::QVE_VARG_PUT_LANGUAGE(before);
  EXPECT_EQ(dialogRuns, 1);
  EXPECT_EQ(startedLabel, "");
}

}  // namespace
}  // namespace qv::design
