// QVE-SAVE, the copybook generator: saves the panel model as its copybook (save modes 200 to
// 230) or builds the image and the initial areas for a test display (300 and any other mode).
//
//   model.file.PFB_SAVE_MODE = kModeSave;           // the folders, names and options as loaded
//   QVE_SAVE(model.file, model.header, ...);        // or saveModel(model)
//   if (model.file.PFB_SAVE_STATUS == kSaveDone) ...   // reload; any other status: no reload
//
// A save never loses the copybook on disk: the new text is written to a temporary file in the
// target folder and checked to its close, the old copybook is copied to the backup name, and only
// then does the new file take the copybook's name. Any failure leaves the copybook, the companion
// file and the model's version as they were, returns its status and says why in a message box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/generator/initial_areas.h"
#include "editor/model/panel_model.h"

namespace qv::generator {

void QVE_SAVE(model::PanelFileBlock& file, model::PanelHeaderRecord& header,
              model::StringPointerTable& strings, model::StringTextPool& pool, model::ControlTable& controls,
              model::ControlDefinitionArea& definitions, model::ControlHeap& heap,
              model::PropertySheetPageTable& pages, model::MenuTable& menus, model::NamedColorTable& colors);

// QVE_SAVE over the ten records of a model; returns PFB-SAVE-STATUS.
std::int16_t saveModel(model::PanelModel& m);

// Save As: the copybook goes to the folder under the name and extension; the open panel takes
// them as its own only when the copybook was written. Returns PFB-SAVE-STATUS.
std::int16_t saveAs(model::PanelModel& m, std::string_view directory, std::string_view name,
                    std::string_view extension);

// What a test build makes: the unpacked image and the initial areas. With PFB-WORK-ADDRESSES set,
// mode 300 also copies them into the caller's areas (panel-1, the image, panel-3, panel-4), which
// must hold the largest areas the runtime takes (kLargestPanel1, kLargestImage, kLargestPanel3,
// kLargestPanel4).
struct TestBuild {
  std::int16_t status = 0;
  std::vector<std::uint8_t> image;
  InitialAreas areas;
};

// A test build of the model (save mode 300), as the panel tester shows it.
TestBuild buildTest(model::PanelModel& m);

// What a save writes into the copybook, made in memory and written nowhere: the image unpacked,
// packed as the copybook holds it (empty with PFB-NO-PACK 'Y'), and the initial areas. The model
// is prepared as a save prepares it and keeps its version words (a version of 0 is built as the
// first save numbers it, 1). A panel that cannot be saved gives the save's status and box.
struct CopybookBuild {
  std::int16_t status = 0;
  std::vector<std::uint8_t> image;
  std::vector<std::uint8_t> packed;
  InitialAreas areas;
};

CopybookBuild buildCopybook(model::PanelModel& m);

// The text a save of the model (in the save mode its file block names) would write, made in
// memory at the model's own version and written nowhere: what a tool compares with the copybook
// on disk before it saves. Empty, with the save's box, when the panel cannot be saved.
std::string copybookText(model::PanelModel& m);

// Why the runtime could not take the panel as a save would lay it out, in the save's own words
// ("The panel image would be 118489 bytes, above the 32306 the runtime takes"); empty when it
// fits (or when the save would refuse it for a reason of another kind). Measured as the save
// measures it, over a copy of the model: the model is left as it is, nothing is written and no box
// is shown, so that a tool can refuse a change a later save would refuse.
std::string sizeRefusal(const model::ModelRecords& m);

}  // namespace qv::generator
