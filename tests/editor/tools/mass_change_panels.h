// The panel copybooks of the mass change's tests, saved by the generator: a popup with strings in
// two languages, a menu item with a key, a push button, a static text, three edits (one protected),
// a radio button, a check box and a group box, every control and the panel coloured; and the
// copybook read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/tools/mass_change/colour_numbers.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {

// The finished panel saved by the generator as <folder><name>.<extension>, in format '1'.
inline void saveForged(forge::PanelForge& f, const std::string& folder, const std::string& extension = "COB") {
  model::PanelModel& m = f.model();
  f.settleSave();
  copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder);
  setText(m.file.PFB_EXTENSION, extension);
  m.file.PFB_SOURCE_FORMAT = '1';
  m.file.PFB_SAVE_MODE = generator::kModeSave;
  ASSERT_EQ(generator::saveModel(m), generator::kSaveDone);
}

// Saves <folder><name>.<extension>; `folder` ends with "\".
inline void saveMassPanel(const std::string& folder, const std::string& name, const std::string& extension = "COB") {
  forge::PanelForge f(PanelType::kPopup, name, "Acme Orders");
  f.languages({"ENGLISH", "FRENCH"});
  f.text(model::kClassTitle, 1, "Commandes ACME", 2);
  f.menuItem('1', 101, "&Open acme", "FILE-OPEN", 0, false, "F2");
  f.menu('1', 102, "&Close", "FILE-CLOSE");
  f.pushButton({8, 100, 50, 14}, "Go", 1, "GO");
  f.staticText({8, 4, 80, 8}, "ACME Corp and acme");
  f.edit(1, {8, 16, 80, 10}, "WS-CUST-NAME", 20);
  f.edit(2, {8, 30, 80, 12}, "CUSTNO", 6);
  const int shown = f.edit(3, {8, 44, 80, 12}, "ORDER-TOTAL", 8);
  f.protect(shown);
  f.radioButton(4, {100, 16, 60, 10}, "PAY-CASH", "Cash", 1);
  f.checkBox(5, {100, 30, 60, 10}, "PAY-LATER", "Later");
  f.groupBox({96, 4, 70, 60}, "Pay");
  f.size(180, 120);
  ASSERT_TRUE(f.finish()) << (f.errors().empty() ? "" : f.errors().front());
  model::PanelModel& m = f.model();
  for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) {
    model::ControlRecord& c = model::control(m.controls, n);
    ASSERT_TRUE(masschange::setFirstColour(m.header, c, {200, 10, 10}));
    ASSERT_TRUE(masschange::setSecondColour(m.header, c, {0, 0, 128}));
  }
  ASSERT_TRUE(masschange::setBaseColour(m.header, {240, 240, 200}));
  saveForged(f, folder, extension);
}

// The copybook <folder><name>.COB read back by the reader, as a tool reads it.
inline std::unique_ptr<model::PanelModel> reloadMassPanel(const std::string& folder, const std::string& name) {
  auto m = model::newPanelModel();
  copyTerminated(m->file.PFB_SOURCE_DIRECTORY, folder);
  setText(m->file.PFB_EXTENSION, "COB");
  m->file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
  setText(m->header.PHR_PANEL_NAME, name);
  EXPECT_EQ(reader::loadModel(*m), model::kLoadRead) << name;
  return m;
}

}  // namespace qv::test
