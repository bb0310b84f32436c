// The editing session's open and save of the largest panel the runtime shows, through the
// session's panel files (a slot of the open-panel table, the load with its change hash and the
// save with its reload), against the reader and the generator doing the same load and save on a
// model of their own in the same run. Prints the median of each and their ratio (goal: at most 1.2).
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "bench/bench_folder.h"
#include "bench/large_panel.h"
#include "editor/design/panel_files.h"
#include "editor/generator/save_request.h"
#include "editor/model/reader/copybook_load.h"
#include "floor/program_trace.h"

using qv::bench::kLanguages;
using qv::bench::largePanel;
using qv::bench::medianMs;

int main() {
  const std::string folder = qv::bench::benchFolder("qv-session-bench");
  const int controls = qv::bench::largestControls(folder);
  auto written = largePanel(controls, kLanguages, folder);
  if (qv::generator::saveModel(*written) != qv::generator::kSaveDone) {
    std::printf("the first save failed\n");
    return 1;
  }
  const std::string path = folder + "PBENCH.COB";
  DeleteFileA((folder + "PBENCH.TXT").c_str());

  qv::ProgramTrace trace = qv::editorTrace("QVE-EDIT");
  unsigned char p1[200] = {}, p2[20] = {}, p3 = 0, p4 = 0;
  qv::ApplicationProfile profile{};
  qv::design::OpenPanels panels(qv::registered(trace), {{{p1}, {p2}, {&p3, 1}, {&p4, 1}}});
  qv::design::PanelFiles files(panels, profile, trace);
  const double session = medianMs([&] {
    if (!files.openPath(path).open || files.save({7, 15}) != 0 || !files.reload()) std::exit(1);
    panels.closeCurrent();
    DeleteFileA((folder + "PBENCH.TXT").c_str());
  });

  auto model = qv::model::newPanelModel();
  const double direct = medianMs([&] {
    qv::model::PanelFileBlock& f = model->file;
    std::memset(&f, 0, sizeof f);
    std::memcpy(f.PFB_SOURCE_DIRECTORY, folder.data(), folder.size());
    qv::setText(f.PFB_EXTENSION, "COB");
    qv::setText(model->header.PHR_PANEL_NAME, "PBENCH");
    f.PFB_SAVE_MODE = qv::model::kOperationLoad;
    if (qv::reader::loadModel(*model) != qv::model::kLoadRead) std::exit(1);
    f.PFB_SOURCE_FORMAT = '1';
    f.PFB_SAVE_MODE = qv::generator::kModeSave;
    if (qv::generator::saveModel(*model) != qv::generator::kSaveDone) std::exit(1);
    f.PFB_SAVE_MODE = qv::model::kOperationLoad;
    if (qv::reader::loadModel(*model) != qv::model::kLoadRead) std::exit(1);
    DeleteFileA((folder + "PBENCH.TXT").c_str());
  });
  std::printf("largest panel the runtime shows: %d controls, %d languages\n", controls, kLanguages);
  std::printf("  session: open, save, reload   median %8.3f ms\n", session);
  std::printf("  reader and generator alone    median %8.3f ms\n", direct);
  std::printf("  ratio %.2f (goal: at most 1.2)\n", session / direct);
  return 0;
}
