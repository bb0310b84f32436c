// The mass change's run over 200 copybooks (30 controls, two languages, one replacement that hits
// each) against the reader and generator's round trip (load, save) of the same copybooks alone, in
// the same run. The replacement swaps back and forth, so that every round changes every copybook.
// Prints the medians and the ratio (goal: at most 1.5).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/tools/mass_change/mass_run.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_forge.h"

namespace {

using namespace qv;

constexpr int kPanels = 200;
// One static text and the 29 edit fields of savePanel().
constexpr int kControls = 30;

// Pads to four digits, so 7 gives "MC0007". k must not exceed 9999: with five digits the unsigned
// 4 - size wraps to a huge count and std::string throws.
std::string nameOf(int k) {
  std::string digits = std::to_string(k);
  return "MC" + std::string(4 - digits.size(), '0') + digits;
}

bool savePanel(const std::string& folder, int k) {
  // The title holds the word that the mass change swaps.
  forge::PanelForge f(PanelType::kPopup, nameOf(k), "Acme Orders");
  f.languages({"ENGLISH", "FRENCH"});
  f.text(model::kClassTitle, 1, "Commandes", 2);
  f.staticText({8, 4, 80, 8}, "Orders of the day");
  // The fields fill three columns from slot 1: c = 29 lands at x 188, y 142 and ends at 268 by
  // 154, inside the 290 by 170 panel.
  for (int c = 1; c < kControls; ++c)
    f.edit(c, {8 + 90 * (c % 3), 16 + 14 * (c / 3), 80, 12}, "FIELD-" + std::to_string(c), 10);
  f.size(290, 170);
  if (!f.finish()) return false;
  model::PanelModel& m = f.model();
  f.settleSave();
  copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder);
  setText(m.file.PFB_EXTENSION, "COB");
  m.file.PFB_SOURCE_FORMAT = '1';
  m.file.PFB_SAVE_MODE = generator::kModeSave;
  return generator::saveModel(m) == generator::kSaveDone;
}

}  // namespace

int main() {
  bench::Watchdog watchdog(600000);
  // Must end in a separator, because the search pattern below is made by adding "*.COB" to it.
  const std::string folder = bench::benchFolder("qv-mass-bench");
  for (int k = 1; k <= kPanels; ++k)
    if (!savePanel(folder, k)) {
      std::printf("panel %d could not be made\n", k);
      return 1;
    }
  auto model = model::newPanelModel();
  masschange::ChangeSet change;
  // Kept outside the timed work so that the direction carries over: one round turns Acme into
  // Apex, the next turns it back. Both words have four letters, so the titles keep their length.
  bool forth = true;
  masschange::RunHooks hooks;
  int saved = 0;
  const double run = 1000 * bench::medianSeconds(5, [&] {
        change.strings[0] = forth ? masschange::StringPair{"Acme", "Apex"} : masschange::StringPair{"Apex", "Acme"};
        forth = !forth;
        saved = masschange::runMassChange(folder + "*.COB", change, *model, hooks).saved;
      });
  const double roundTrip = 1000 * bench::medianSeconds(5, [&] {
        for (int k = 1; k <= kPanels; ++k) {
          // One model serves every copybook, so the file block left by the one before is wiped
          // before the next is named.
          std::memset(static_cast<void*>(&model->file), 0, sizeof model->file);
          copyTerminated(model->file.PFB_SOURCE_DIRECTORY, folder);
          setText(model->file.PFB_EXTENSION, "COB");
          setText(model->header.PHR_PANEL_NAME, nameOf(k));
          model->file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
          reader::loadModel(*model);
          // The same field selects loading and saving, so it must change between the two calls.
          model->file.PFB_SAVE_MODE = generator::kModeSave;
          model->file.PFB_SOURCE_FORMAT = '1';
          generator::saveModel(*model);
        }
      });
  std::printf("%d copybooks of %d controls in two languages, %d saved by the last run\n", kPanels, kControls, saved);
  std::printf("  mass change run       median %9.1f ms\n", run);
  std::printf("  load and save alone   median %9.1f ms\n", roundTrip);
  std::printf("  ratio %.2f (goal: at most 1.5)\n", run / roundTrip);
  return 0;
}
