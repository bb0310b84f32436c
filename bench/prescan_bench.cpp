// The pre-scan of the order-entry application's programs copied to 1000 sources (the search, each
// source read and analysed line by line under the progress panel, the reference files written)
// against a plain line read of the same files after the same search, in the same run. Prints the
// median of each and their ratio (goal: at most 20).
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
#include "common/fixed_text.h"
#include "converter/legacy/source_search.h"
#include "converter/prescan/prescan.h"
#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/panels/QXMAIN2.h"
#include "floor/compiled_panel.h"
#include "tests/support/legacy_application.h"

#ifndef QV_LEGACY_APPLICATION
#error "QV_LEGACY_APPLICATION names the folder of the order-entry application"
#endif

namespace {

constexpr int kRuns = 5;
constexpr int kSources = 1000;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The application's programs under 1000 names, in turn.
bool makeSources(const std::string& folder) {
  std::vector<std::string> programs;
  for (const std::string& name : qv::test::legacyProgramNames())
    programs.push_back(contents(std::string(QV_LEGACY_APPLICATION) + "\\sources\\" + name + ".cob"));
  for (const std::string& p : programs)
    if (p.empty()) return false;
  for (int i = 0; i < kSources; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "S%05d.cob", i);
    std::ofstream(folder + name, std::ios::binary) << programs[static_cast<std::size_t>(i) % programs.size()];
  }
  return true;
}

// The same search, then each file's lines read.
std::size_t plainReads(const std::string& selection) {
  const qv::legacy::SourceSelection found = qv::legacy::searchSources(selection);
  std::size_t read = 0;
  char line[256];
  for (const std::string& name : found.names) {
    std::FILE* in = std::fopen((found.folder + name).c_str(), "rb");
    while (std::fgets(line, sizeof line, in) != nullptr) read += std::strlen(line);
    std::fclose(in);
  }
  return read;
}

void removeFiles(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) DeleteFileA((folder + found.cFileName).c_str());
  } while (FindNextFileA(h, &found));
  FindClose(h);
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const std::string folder = qv::bench::benchFolder("qv-prescan-bench");
  const std::string sources = folder + "SOURCES\\";
  CreateDirectoryA(sources.c_str(), nullptr);
  if (!makeSources(sources) || !qv::test::orderEntryLibrary().write(folder + "PANELS.SOR")) {
    std::printf("the application's programs are not at %s\n", QV_LEGACY_APPLICATION);
    return 1;
  }
  // The converter's main window, which the progress panel is shown over.
  reinterpret_cast<qv::MainPanelGlobals*>(QXMAIN2_P4)->MULTIPLE_INSTANCE = 'Y';
  qv::CompiledPanel main(QXMAIN2::kAreas);
  main.show(qv::DisplayOption::kDisplayAndReturn);

  // Each run starts from an output folder of its own, empty, as a first pre-scan does.
  for (int r = 0; r < kRuns; ++r) removeFiles(folder + "OUT" + std::to_string(r) + "\\PANDAT\\");
  char output[255], library[255], selection[255];
  int run = 0;
  qv::setText(library, folder + "PANELS.SOR");
  qv::setText(selection, sources + "*.cob");
  qv::wizard::ConversionProfile profile;
  std::int16_t code = 0;
  const double scan = 1000.0 * qv::bench::medianSeconds(kRuns, [&] {
    qv::setText(output, folder + "OUT" + std::to_string(run++));
    code = qv::prescan::QVEXSCAN(output, library, selection, profile.profile());
  });
  std::size_t read = 0;
  const double plain = 1000.0 * qv::bench::medianSeconds(kRuns, [&] { read = plainReads(sources + "*.cob"); });
  main.show(qv::DisplayOption::kClose);
  std::printf("%d sources (%zu bytes read plainly), pre-scan code %d\n", kSources, read, code);
  std::printf("  pre-scan (search, analysis, reference files)  median %9.3f ms\n", scan);
  std::printf("  plain line reads after the same search         median %9.3f ms\n", plain);
  std::printf("  ratio %.2f (goal: at most 20)\n", scan / plain);
  return watchdog.report();
}
