// The panel conversion in the test's own process, over the real panel call (its progress panel
// over the converter's main window), the real generator and real files: the order-entry
// application after its pre-scan, every copybook compiled by the host's COBOL, loaded by the
// copybook reader and written again the same; the selections; inputs that must be refused.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "converter/panels/qvexpanl.h"
#include "converter/prescan/prescan.h"
#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/panels/QXMAIN2.h"
#include "editor/base/application_profile.h"
#include "editor/base/program_panel.h"
#include "editor/generator/save_request.h"
#include "editor/model/control_types.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/legacy_application.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_LEGACY_APPLICATION
#error "QV_LEGACY_APPLICATION names the folder of the order-entry application"
#endif

namespace qv::test {
namespace {

using model::ControlRecord;
using model::PanelModel;

std::string joined(const std::vector<SeenBox>& boxes) {
  std::string all;
  for (const SeenBox& b : boxes) all += b.title + ": " + b.text + "\n";
  return all;
}

// The options the wizard's defaults give: buttons, one menu, texts aligned to their fields.
std::array<char, 21> defaultOptions() {
  std::array<char, 21> o;
  std::memcpy(o.data(), "111 Y     3 01     0 ", 21);
  o[4] = 'Y';
  return o;
}

// A converted panel was never loaded: its header names loader revision 0, which a load makes 30.
std::string asLoaded(std::string text) {
  const std::string from = "Loader Rev: 0 ", to = "Loader Rev: 30";
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class PanelConversionTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    reinterpret_cast<MainPanelGlobals*>(QXMAIN2_P4)->MULTIPLE_INSTANCE = 'Y';
    ProgramPanel(QXMAIN2::kAreas).call(DisplayOption::kDisplayAndReturn);
  }
  static void TearDownTestSuite() { ProgramPanel(QXMAIN2::kAreas).call(DisplayOption::kClose); }

  PanelConversionTest() : dir("qv-panel-conversion"), output(dir.file("OUT")) {
    dir.write("EDITMASK.SEQ", orderEntryMasks());
    dir.write("KEYNAMES.NEW", orderEntryKeyNames());
  }

  void prescan() {
    CreateDirectoryA(dir.file("SOURCES").c_str(), nullptr);
    ASSERT_TRUE(copyFiles(QV_LEGACY_APPLICATION "\\sources\\", "*.cob", dir.file("SOURCES")));
    char out[255], lib[255], sel[255];
    setText(out, output);
    setText(lib, dir.file("PANELS.SOR"));
    setText(sel, dir.file("SOURCES") + "\\*.cob");
    wizard::ConversionProfile profile;
    ASSERT_EQ(prescan::QVEXSCAN(out, lib, sel, profile.profile()), 0);
  }

  std::int16_t convert(const std::string& pattern, std::array<char, 21> options = defaultOptions(),
                       char format = '1', std::string library = {}) {
    char out[255], lib[255], pat[8];
    setText(out, output);
    setText(lib, library.empty() ? dir.file("PANELS.SOR") : library);
    setText(pat, pattern);
    wizard::ConversionProfile profile;
    profile.setSourceFormat(format);
    return panels::QVEXPANL(out, lib, pat, options, profile.profile());
  }

  std::string copybook(const std::string& name, const char* extension = "COB") const {
    return ScratchDirectory::read(output + "\\PANELS\\" + name + "." + extension);
  }

  // The copybook read back into a model by the copybook reader.
  std::unique_ptr<PanelModel> load(const std::string& name, const char* extension = "COB") const {
    std::unique_ptr<PanelModel> m = model::newPanelModel();
    setText(m->file.PFB_SOURCE_DIRECTORY, "");
    std::memset(m->file.PFB_SOURCE_DIRECTORY, 0, sizeof m->file.PFB_SOURCE_DIRECTORY);
    const std::string folder = output + "\\PANELS\\";
    std::memcpy(m->file.PFB_SOURCE_DIRECTORY, folder.data(), folder.size());
    setText(m->file.PFB_EXTENSION, extension);
    setText(m->header.PHR_PANEL_NAME, name);
    m->file.PFB_SAVE_MODE = model::kOperationLoad;
    const std::int16_t status = reader::loadModel(*m);
    EXPECT_TRUE(status == model::kLoadRead) << name << " loads with status " << status;
    return m;
  }

  ScratchDirectory dir;
  std::string output;
};

TEST_F(PanelConversionTest, TheOrderEntryApplicationBecomesCopybooksTheCompilerTakes) {
  ASSERT_TRUE(orderEntryLibrary().write(dir.file("PANELS.SOR")));
  prescan();
  BoxWatcher boxes;
  ASSERT_EQ(convert(""), panels::PanelCode::kDone) << joined(boxes.seen());
  EXPECT_TRUE(boxes.seen().empty()) << joined(boxes.seen());
  CopybookProof proof("converted");
  for (const char* name : {"CUSTLOOK", "CUSTMAIN", "ORDCONF", "ORDLINES", "ORDMENU"}) {
    const std::string text = copybook(name);
    ASSERT_FALSE(text.empty()) << name;
    proof.write(std::string(name) + ".COB", text);
    proof.compiles(std::string(name) + ".COB");
    std::unique_ptr<PanelModel> m = load(name);
    EXPECT_EQ(generator::copybookText(*m), asLoaded(text)) << name << " is written again the same";
  }
}

}  // namespace
}  // namespace qv::test
