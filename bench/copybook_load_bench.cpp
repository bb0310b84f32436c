// Loading the largest copybook the generator writes (the largest three-language panel the
// runtime takes) against reading the same file line by line in the same run; the same for the
// copybook of that panel in the full layout of every area, as the reader's tests compose it (a
// copybook without header lines is read as one of revision 0). Prints the median of each and
// the median of their ratios in rounds that run both one after the other (goal: at most 5).
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_folder.h"
#include "bench/large_panel.h"
#include "editor/generator/save_request.h"
#include "editor/model/reader/copybook_load.h"
#include "tests/editor/model/reader/copybook_composer.h"

namespace {

constexpr int kRounds = 41;

// One load of PBENCH.COB in the folder into the model, as the editing controller asks for it.
void loadOnce(qv::model::PanelModel& m, const std::string& folder) {
  std::memset(static_cast<void*>(&m), 0, sizeof m);
  qv::copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder);
  qv::setText(m.file.PFB_EXTENSION, "COB");
  m.file.PFB_SAVE_MODE = qv::model::kOperationLoad;
  qv::setText(m.header.PHR_PANEL_NAME, "PBENCH");
  const std::int16_t status = qv::reader::loadModel(m);
  if (status != qv::model::kLoadRead && status != qv::model::kLoadRepaired) {
    std::printf("the load failed with %d\n", status);
    std::exit(1);
  }
}

std::size_t readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::size_t lines = 0;
  while (std::getline(in, line)) ++lines;
  return lines;
}

void measure(const char* what, const std::string& folder) {
  const std::string path = folder + "PBENCH.COB";
  auto model = qv::model::newPanelModel();
  std::size_t lines = 0;
  // Interleaved, so that a change in the machine's load meets both alike.
  const auto t = qv::bench::interleavedMedians(kRounds, {[&] { lines = readLines(path); },
                                                         [&] {
                                                           loadOnce(*model, folder);
                                                           DeleteFileA((folder + "PBENCH.TXT").c_str());
                                                         }});
  std::printf("%s: %zu lines, status %d, packer revision %d, %d controls loaded\n", what, lines,
              model->file.PFB_LOAD_STATUS, model->header.PACKER_REVISION, model->header.P2_CONTROL_COUNT);
  std::printf("  load (operation 100)   median %8.3f ms\n", t[1].seconds * 1000);
  std::printf("  plain line reads       median %8.3f ms\n", t[0].seconds * 1000);
  std::printf("  ratio %.2f (goal: at most 5)\n", t[1].ratio);
}

}  // namespace

int main() {
  const std::string folder = qv::bench::benchFolder("qv-load-bench");
  const int controls = qv::bench::largestControls(folder);
  auto model = qv::bench::largePanel(controls, qv::bench::kLanguages, folder);
  std::printf("largest panel the runtime takes: %d controls, %d languages\n", controls, qv::bench::kLanguages);
  if (qv::generator::saveModel(*model) != qv::generator::kSaveDone) {
    std::printf("the save failed\n");
    return 1;
  }
  measure("the generator's copybook", folder);
  std::ofstream(folder + "PBENCH.COB", std::ios::binary | std::ios::trunc) << qv::test::composeCopybook(*model);
  measure("the copybook in the full layout", folder);
  return 0;
}
