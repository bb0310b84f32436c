// The editing session's tests' copybooks: a popup with a field, a list and a button, saved by the
// generator into a folder, with no companion file left behind; and a saved copybook read back.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/model/reader/copybook_load.h"
#include "tests/editor/generator/panel_maker.h"

namespace qv::test {

// `more` adds controls of a test's own after them.
inline void writePanel(const std::string& folder, const std::string& name, std::int16_t type = PanelType::kPopup,
                       const std::function<void(PanelMaker&)>& more = {}) {
  PanelMaker p(type, name);
  if (type != PanelType::kMdiMain) {
    p.edit({10, 10, 80, 12}, "CUST-NAME", 20, "SMITH");
    p.listBox({10, 30, 80, 40}, "CUST-LIST", 4, 12, {"North", "South"});
    p.pushButton({10, 80, 50, 14}, "OK", 101, "PUSH-OK");
  }
  if (more) more(p);
  copyTerminated(p.m.file.PFB_SOURCE_DIRECTORY, folder);
  setText(p.m.file.PFB_EXTENSION, "COB");
  p.m.file.PFB_SOURCE_FORMAT = '1';
  p.m.file.PFB_SAVE_MODE = generator::kModeSave;
  ASSERT_EQ(generator::saveModel(p.m), 0) << name;
  DeleteFileA((folder + name + ".TXT").c_str());
}

// The panel as its saved copybook holds it, read from a copy: a read leaves an in-use mark for a
// moment, and the editor that opens the panel meanwhile would take it for another user's.
inline std::unique_ptr<model::PanelModel> savedPanel(const std::string& folder, const std::string& name) {
  const std::string copy = folder + "READBACK\\";
  CreateDirectoryA(copy.c_str(), nullptr);
  EXPECT_TRUE(CopyFileA((folder + name + ".COB").c_str(), (copy + name + ".COB").c_str(), FALSE)) << name;
  auto m = model::newPanelModel();
  copyTerminated(m->file.PFB_SOURCE_DIRECTORY, copy);
  setText(m->file.PFB_EXTENSION, "COB");
  m->file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
  setText(m->header.PHR_PANEL_NAME, name);
  EXPECT_EQ(reader::loadModel(*m), model::kLoadRead) << name;
  return m;
}

inline std::string upper(std::string s) {
  CharUpperBuffA(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

}  // namespace qv::test
