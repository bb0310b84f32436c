// The panel index's scan of 2000 generator copybooks (the listing, the copybook test and the header
// reading of each, the sort and the index work file) against plain reads of the same files' first
// lines after the same listing, in the same run. Prints the median of each and their ratio (goal:
// at most 2).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/display_number.h"
#include "editor/tools/folder_listing.h"
#include "editor/tools/panel_index/index_list.h"

#ifndef QV_SAMPLE_COPYBOOK
#error "QV_SAMPLE_COPYBOOK names a copybook of the generator to copy"
#endif

namespace {

constexpr int kRuns = 9;
constexpr int kCopybooks = 2000;

struct NoProgress : qv::index::ScanProgress {
  void show(int) override {}
  void close() override {}
};

// The copybook under 2000 names, each with its own panel name in its header.
int makeCopybooks(const std::string& folder, const std::string& text) {
  const std::size_t at = text.find("Panel Name: ");
  if (at == std::string::npos) return 0;
  int lines = 0;
  for (std::size_t p = 0; p < text.size() && p < text.find("       01"); p = text.find('\n', p) + 1) ++lines;
  for (int i = 0; i < kCopybooks; ++i) {
    std::string copy = text;
    const std::string name = "P" + qv::zeroPadded(i, 7);
    copy.replace(at + 12, 8, name);
    std::ofstream(folder + name + ".COB", std::ios::binary) << copy;
  }
  return lines;
}

// The listing, then each file opened and its first lines read, as many as the header has.
std::size_t plainReads(const std::string& folder, int lines) {
  std::size_t read = 0;
  char line[140];
  for (const std::string& name : qv::tools::listFolder(folder, "COB").names) {
    std::FILE* in = std::fopen((folder + name).c_str(), "rb");
    for (int n = 0; n < lines && std::fgets(line, sizeof line, in) != nullptr; ++n) read += std::strlen(line);
    std::fclose(in);
  }
  return read;
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const std::string folder = qv::bench::benchFolder("qv-index-bench");
  std::ifstream sample(QV_SAMPLE_COPYBOOK, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
  const int lines = makeCopybooks(folder, text);
  if (lines == 0) {
    std::printf("no copybook at %s\n", QV_SAMPLE_COPYBOOK);
    return 1;
  }
  qv::index::IndexList list;
  list.setFolder(folder, "COB");
  NoProgress progress;
  const double scan = 1000.0 * qv::bench::medianSeconds(kRuns, [&] {
    list.countCandidates();
    list.sortFromScan(progress);
  });
  std::size_t read = 0;
  const double plain = 1000.0 * qv::bench::medianSeconds(kRuns, [&] { read = plainReads(folder, lines); });
  std::printf("%d copybooks, %lld listed, %d header lines each (%zu bytes read plainly)\n", kCopybooks,
              static_cast<long long>(list.rows()), lines, read);
  std::printf("  index scan (count, read, sort, work file)  median %8.3f ms\n", scan);
  std::printf("  plain reads of the first lines             median %8.3f ms\n", plain);
  std::printf("  ratio %.2f (goal: at most 2)\n", scan / plain);
  return watchdog.report();
}
