// The copybook save of a large three-language panel against writing the same copybook's bytes
// with plain file writes in the same run. A 2000-control panel's image exceeds what the runtime
// takes (and three languages of its labels exceed the string store), so its save is refused; the
// timed panel is the largest of labels and fields in three languages that the runtime still
// shows. Prints the median of each and the median of their ratios in rounds that run both one
// after the other (goal: at most 5).
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_folder.h"
#include "bench/large_panel.h"
#include "editor/generator/save_request.h"

using qv::bench::kLanguages;
using qv::bench::largePanel;
constexpr int kRounds = 41;

int main() {
  const std::string folder = qv::bench::benchFolder("qv-save-bench");

  {
    // The string store holds 5000 cells, so three languages of 2000 labels do not fit the model:
    // the full panel is shown with one.
    auto full = largePanel(2000, 1, folder);
    qv::generator::SaveRecords r = qv::generator::SaveRecords::of(*full);
    const qv::generator::PreparedPanel p = qv::generator::preparePanel(r);
    std::printf(
        "2000 controls, 1 language: image of %u bytes: %s\n", p.header.P2_LENGTH,
        p.status == qv::generator::kSaveTooLarge ? "refused, above what the runtime takes" : "accepted");
  }
  const int low = qv::bench::largestControls(folder);
  auto model = largePanel(low, kLanguages, folder);
  if (qv::generator::saveModel(*model) != qv::generator::kSaveDone) {
    std::printf("the save failed\n");
    return 1;
  }
  std::ifstream in(folder + "PBENCH.COB", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();

  // Interleaved, so that a change in the machine's load meets both alike.
  const auto t = qv::bench::interleavedMedians(kRounds, {[&] {
                                                           std::ofstream out(folder + "PLAIN.COB",
                                                                             std::ios::binary | std::ios::trunc);
                                                           out.write(bytes.data(),
                                                                     static_cast<std::streamsize>(bytes.size()));
                                                         },
                                                         [&] {
                                                           if (qv::generator::saveModel(*model) !=
                                                               qv::generator::kSaveDone)
                                                             std::exit(1);
                                                         }});
  std::printf("largest panel the runtime takes: %d controls, %d languages, copybook of %zu bytes\n", low,
              kLanguages, bytes.size());
  std::printf("  save (mode 200)      median %8.3f ms\n", t[1].seconds * 1000);
  std::printf("  plain write          median %8.3f ms\n", t[0].seconds * 1000);
  std::printf("  ratio %.2f (goal: at most 5)\n", t[1].ratio);
  return 0;
}
