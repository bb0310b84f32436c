// The panel conversion of a 200-panel library that the tests' writer makes (each panel a boxed
// screen of texts and fields with a key line: the screen analysis, keys, menus, fields, notes and
// the save of each copybook) against the copybook generator saving the same 200 models, kept from
// the conversion, in the same run. Prints the median of each and their ratio (goal: at most 2).
#include <windows.h>

#include <cstdio>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/fixed_text.h"
#include "converter/panels/qvexpanl.h"
#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/panels/QXMAIN2.h"
#include "editor/generator/save_request.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "floor/compiled_panel.h"
#include "tests/support/legacy_application.h"
#include "tests/support/legacy_library_writer.h"

namespace {

constexpr int kRuns = 5;
constexpr int kPanels = 200;

// Adding 100000 and dropping the first digit pads the number with zeros to five digits: 7 gives
// 100007, then "PB00007". Names stay seven characters long and distinct for i from 0 to 99999.
std::string panelName(int i) {
  return "PB" + std::to_string(100000 + i).substr(1);
}

// Each panel has the box top in row 1, the five labels in rows 2 to 6 and the bottom in row 7,
// where `row` stands after the label loop.
qv::test::LegacyLibraryWriter library() {
  qv::test::LegacyLibraryWriter w;
  for (int i = 0; i < kPanels; ++i) {
    const std::string name = panelName(i);
    w.header({.name = name, .title = "Customer " + std::to_string(i), .keyLine = "F1=Help  F3=Exit  F10=Save"});
    w.textRow(name, 1, qv::test::boxTop(80));
    const char* labels[] = {" Number", " Name", " Street", " City", " Rating"};
    int row = 2;
    for (const char* l : labels) w.textRow(name, row++, qv::test::boxSide(80, l));
    w.textRow(name, row, qv::test::boxBottom(80));
    // Field f shares row 2 + f with label f, so the two loops must keep the same count and first
    // row. Only the first field is numeric, and its picture matches its type.
    for (int f = 0; f < 5; ++f)
      w.field(name, {.row = 2 + f, .column = 20, .length = 20, .type = f == 0 ? '9' : 'A',
                     .dataName = name + "-F" + std::to_string(f), .picture = f == 0 ? "9(20)" : "X(20)"});
  }
  return w;
}

// Clearing the whole field first leaves no tail of a longer earlier path. The path must be at most
// 254 characters for a closing zero to remain.
void setDirectory(char (&field)[255], const std::string& path) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, path.data(), path.size());
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const std::string folder = qv::bench::benchFolder("qv-panel-conversion-bench");
  if (!library().write(folder + "PANELS.SOR")) return 1;
  std::ofstream(folder + "EDITMASK.SEQ", std::ios::binary) << qv::test::orderEntryMasks();
  reinterpret_cast<qv::MainPanelGlobals*>(QXMAIN2_P4)->MULTIPLE_INSTANCE = 'Y';
  qv::CompiledPanel main(QXMAIN2::kAreas);
  main.show(qv::DisplayOption::kDisplayAndReturn);

  char output[255], lib[255], pattern[8];
  qv::setText(output, folder + "OUT");
  qv::setText(lib, folder + "PANELS.SOR");
  qv::setText(pattern, "");
  qv::wizard::ConversionProfile profile;
  std::int16_t code = 0;
  // Every run converts into the same OUT folder, so runs after the first meet the copybooks of the
  // one before. `code` keeps the last run's result.
  const double conversion = 1000.0 * qv::bench::medianSeconds(kRuns, [&] {
    std::array<char, 21> options;
    options.fill(' ');
    options[0] = options[1] = options[2] = '1';
    options[4] = 'Y';
    code = qv::panels::QVEXPANL(output, lib, pattern, options, profile.profile());
  });

  // The models the conversion made, read back from its copybooks, saved by the generator alone.
  std::vector<std::unique_ptr<qv::model::PanelModel>> models;
  const std::string panels = folder + "OUT\\PANELS\\", saved = folder + "SAVED\\";
  // Made before the timing starts; the result is ignored, since the folder may remain from an
  // earlier run.
  CreateDirectoryA(saved.c_str(), nullptr);
  for (int i = 0; i < kPanels; ++i) {
    auto m = qv::model::newPanelModel();
    setDirectory(m->file.PFB_SOURCE_DIRECTORY, panels);
    qv::setText(m->file.PFB_EXTENSION, "COB");
    qv::setText(m->header.PHR_PANEL_NAME, panelName(i));
    // Source folder, extension, panel name and mode must all be in place before the load, which
    // takes its request from the model itself.
    m->file.PFB_SAVE_MODE = qv::model::kOperationLoad;
    qv::reader::loadModel(*m);
    // After loading, all three folders move to SAVED, so the timed saves leave the conversion's
    // own output alone.
    setDirectory(m->file.PFB_SOURCE_DIRECTORY, saved);
    setDirectory(m->file.PFB_TARGET_DIRECTORY, saved);
    setDirectory(m->file.PFB_BACKUP_DIRECTORY, saved);
    models.push_back(std::move(m));
  }
  std::int16_t status = 0;
  const double saving = 1000.0 * qv::bench::medianSeconds(kRuns, [&] {
    for (auto& m : models) {
      // On the first run the mode still holds the load operation, so it is set before each save.
      m->file.PFB_SAVE_MODE = 200;
      // OR keeps a nonzero status from any save in any run; with several different ones the
      // printed number is their combined bits.
      status = static_cast<std::int16_t>(status | qv::generator::saveModel(*m));
    }
  });
  main.show(qv::DisplayOption::kClose);
  std::printf("%d panels, conversion code %d, save status %d\n", kPanels, code, status);
  std::printf("  panel conversion (analysis, controls, notes, saves)  median %9.3f ms\n", conversion);
  std::printf("  the generator saving the same 200 models             median %9.3f ms\n", saving);
  // Conversion at 300 ms against saving at 200 ms prints 1.50. The goal is only printed: missing
  // it does not change the exit code.
  std::printf("  ratio %.2f (goal: at most 2)\n", conversion / saving);
  return watchdog.report();
}
