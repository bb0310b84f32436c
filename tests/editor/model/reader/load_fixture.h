// Loads of copybooks written into a scratch folder, with the help-text file kept there too, and
// the companion file's lines read back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/editor_variables.h"
#include "editor/model/help_text_file.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {

inline void helpFileIn(const std::string& folder) {
  model::HelpIoBlock io;
  model::HelpTextRecord record;
  std::memset(&io, ' ', sizeof io);
  std::memset(&record, ' ', sizeof record);
  setText(io.OPERATION, model::help_operation::kClose);
  model::QVEHLPIO(io, record);
  copyTerminated(io.FOLDER, folder + "\\");
  setText(io.OPERATION, model::help_operation::kSetFolder);
  model::QVEHLPIO(io, record);
}

class LoadTest : public testing::Test {
 protected:
  LoadTest() : dir("qv-reader-" + std::to_string(GetCurrentProcessId())), m(*owner_) {
    helpFileIn(dir.path());
    model::QVE_VARG_PUT_LANGUAGE(0);
  }
  ~LoadTest() override { helpFileIn("."); }

  // Writes NAME.COB and loads it.
  std::int16_t load(const std::string& name, const std::string& text, std::int16_t operation = model::kOperationLoad) {
    dir.write(name + ".COB", text);
    return loadFile(name, operation);
  }
  std::int16_t loadFile(const std::string& name, std::int16_t operation = model::kOperationLoad) {
    std::memset(static_cast<void*>(&m), 0, sizeof m);
    copyTerminated(m.file.PFB_SOURCE_DIRECTORY, dir.path());
    setText(m.file.PFB_EXTENSION, "COB");
    m.file.PFB_SAVE_MODE = operation;
    setText(m.header.PHR_PANEL_NAME, name);
    return reader::loadModel(m);
  }
  // The companion file's lines without their line ends.
  std::vector<std::string> companion(const std::string& name) const {
    return copybookLines(ScratchDirectory::read(dir.file(name + ".TXT")));
  }
  // The repair lines of the companion file: those after its edit-start line that begin with two blanks.
  std::vector<std::string> repairs(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& l : companion(name))
      if (l.rfind("  ", 0) == 0) found.push_back(l.substr(2));
    return found;
  }

  ScratchDirectory dir;
  std::unique_ptr<model::PanelModel> owner_ = model::newPanelModel();
  model::PanelModel& m;
};

}  // namespace qv::test
