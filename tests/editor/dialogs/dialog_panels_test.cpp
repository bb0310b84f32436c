// The control dialogs' panels as the editor's programs rely on them: each committed copybook
// loaded by the reader has its kind, size, controls, data fields and pages, and its compiled areas
// the panel-4 and panel-3 sizes the programs read by.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/panels/PQVCTL10.h"
#include "editor/dialogs/panels/PQVCTL17.h"
#include "editor/dialogs/panels/PQVCTL18.h"
#include "editor/dialogs/panels/PQVCTL19.h"
#include "editor/dialogs/panels/PQVCTL23.h"
#include "editor/dialogs/panels/PQVECTL2.h"
#include "editor/dialogs/panels/PQVECTL3.h"
#include "editor/dialogs/panels/PQVECTL4.h"
#include "editor/dialogs/panels/PQVECTL7.h"
#include "editor/dialogs/panels/PQVECTL8.h"
#include "editor/dialogs/panels/PQVECTL9.h"
#include "editor/dialogs/panels/PQVEFEFF.h"
#include "editor/dialogs/panels/PQVEHELP.h"
#include "editor/model/help_text_file.h"
#include "editor/model/reader/copybook_load.h"
#include "runtime/records/panel_definition.h"
#include "tests/support/box_watcher.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_DIALOG_PANELS
#error "QV_DIALOG_PANELS names the folder of the dialogs' copybooks"
#endif

namespace qv::test {
namespace {

using namespace qv::model;

// Points the help text I/O at a folder in two calls that share one pair of blocks: a close first,
// then the set-folder request, so a file left open from the previous folder is not carried over.
// Both blocks are filled with spaces beforehand because their fields are fixed text, and the
// folder is passed with a trailing backslash.
void helpFileIn(const std::string& folder) {
  HelpIoBlock io;
  HelpTextRecord record;
  std::memset(&io, ' ', sizeof io);
  std::memset(&record, ' ', sizeof record);
  setText(io.OPERATION, help_operation::kClose);
  QVEHLPIO(io, record);
  copyTerminated(io.FOLDER, folder + "\\");
  setText(io.OPERATION, help_operation::kSetFolder);
  QVEHLPIO(io, record);
}

// One expected row per copybook. A zero in pages goes with the popups, and a zero in panel3 marks
// a panel for which no panel-3 area is listed.
struct Panel {
  const char* name;
  std::int16_t type;
  int width, height, controls, fields, pages;
  std::size_t panel4, panel3;  // sizes of the compiled areas
};

TEST(DialogPanels, EachHasTheKindSizeControlsFieldsAndAreasItsProgramReadsBy) {
  BoxReporter boxes;
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  ScratchDirectory dir("qv-dialog-panels-" + std::to_string(GetCurrentProcessId()));
  helpFileIn(dir.path());
  const Panel panels[] = {
      {"PQVECTL2", PanelType::kPopup, 242, 313, 34, 21, 0, sizeof PQVECTL2_P4, 0},
      {"PQVECTL4", PanelType::kPopup, 243, 283, 31, 19, 0, sizeof PQVECTL4_P4, 0},
      {"PQVECTL3", PanelType::kPropertySheet, 243, 175, 46, 34, 2, sizeof PQVECTL3_P4, 0},
      {"PQVECTL7", PanelType::kPopup, 243, 137, 13, 7, 0, sizeof PQVECTL7_P4, 0},
      {"PQVCTL10", PanelType::kPopup, 257, 68, 4, 1, 0, sizeof PQVCTL10_P4, 0},
      {"PQVCTL18", PanelType::kPopup, 243, 99, 11, 5, 0, sizeof PQVCTL18_P4, 0},
      {"PQVCTL19", PanelType::kPopup, 243, 99, 11, 5, 0, sizeof PQVCTL19_P4, 0},
      {"PQVCTL23", PanelType::kPopup, 249, 142, 12, 5, 0, sizeof PQVCTL23_P4, 0},
      {"PQVEFEFF", PanelType::kPopup, 179, 120, 9, 2, 0, sizeof PQVEFEFF_P4, 0},
      {"PQVECTL8", PanelType::kPopup, 243, 314, 37, 22, 0, sizeof PQVECTL8_P4, 0},
      {"PQVECTL9", PanelType::kPopup, 222, 182, 19, 11, 0, sizeof PQVECTL9_P4, 0},
      {"PQVCTL17", PanelType::kPropertySheet, 243, 140, 38, 21, 3, sizeof PQVCTL17_P4, 0},
      {"PQVEHELP", PanelType::kPopup, 283, 329, 17, 7, 0, sizeof PQVEHELP_P4, sizeof PQVEHELP_P3},
  };
  // Literal sizes matched to the rows above by position alone, so PQVECTL4, the second row, must
  // be 246 bytes. A row added, removed or moved there needs the same change here, since the loop
  // indexes both by k and takes its bound from panels.
  const std::size_t panel4[] = {248, 246, 67, 4006, 100, 6, 6, 34, 7, 776, 43, 56, 8376};
  std::string folder = QV_DIALOG_PANELS;
  // The macro's path may use forward slashes; /a/b becomes \a\b and is read below as
  // Z:\a\b\PQVECTL2.cob.
  for (char& c : folder)
    if (c == '/') c = '\\';
  for (std::size_t k = 0; k < std::size(panels); ++k) {
    const Panel& p = panels[k];
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.panel4, panel4[k]);
    // The reader is given a scratch copy, so the load does not open the committed copybook itself.
    dir.write(std::string(p.name) + ".cob", ScratchDirectory::read("Z:" + folder + "\\" + p.name + ".cob"));
    // A fresh model for each panel keeps counts from the previous load out of the checks.
    auto m = newPanelModel();
    copyTerminated(m->file.PFB_SOURCE_DIRECTORY, dir.path() + "\\");
    setText(m->file.PFB_EXTENSION, "cob");
    m->file.PFB_SAVE_MODE = kOperationLoad;
    setText(m->header.PHR_PANEL_NAME, p.name);
    // A failed load ends the test here, because the header values compared below would mean
    // nothing.
    ASSERT_EQ(reader::loadModel(*m), kLoadRead);
    EXPECT_EQ(m->header.P2_TYPE, p.type);
    EXPECT_EQ(m->header.P2_MAX_WIDTH, p.width);
    EXPECT_EQ(m->header.P2_MAX_HEIGHT, p.height);
    EXPECT_EQ(m->header.P2_CONTROL_COUNT, p.controls);
    EXPECT_EQ(m->header.P2_FIELD_COUNT, p.fields);
    EXPECT_EQ(m->header.P2_PAGE_COUNT, p.pages);
  }
  EXPECT_EQ(sizeof PQVEHELP_P3, 1065u);
  // Moves the help folder off the scratch directory before dir is destroyed at the end of the
  // test.
  helpFileIn(".");
}

}  // namespace
}  // namespace qv::test
