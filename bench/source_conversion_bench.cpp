// The shipped conversion script interpreted over one program of 10000 lines (the order-entry
// application's programs repeated), scanning and writing the pass file included, the progress
// panel left out, against a plain line read of the same file in the same run. Prints the median of
// each and their ratio (goal: at most 200).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "converter/sources/source_conversion.h"
#include "tests/converter/order_entry_pandat.h"
#include "tests/support/legacy_application.h"

#ifndef QV_LEGACY_APPLICATION
#error "QV_LEGACY_APPLICATION names the folder of the order-entry application"
#endif

namespace {

constexpr int kRuns = 5;
constexpr int kLines = 10000;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The application's programs one after another until the file has 10000 lines.
bool makeProgram(const std::string& path) {
  std::string all;
  for (const std::string& name : qv::test::legacyProgramNames())
    all += contents(std::string(QV_LEGACY_APPLICATION) + "\\sources\\" + name + ".cob");
  if (all.empty()) return false;
  std::string text;
  int lines = 0;
  for (std::size_t at = 0; lines < kLines; at = (at + 1) % all.size()) {
    text += all[at];
    if (all[at] == '\n') ++lines;
  }
  std::ofstream(path, std::ios::binary) << text;
  return true;
}

std::size_t plainRead(const std::string& path) {
  std::size_t read = 0;
  char line[256];
  std::FILE* in = std::fopen(path.c_str(), "rb");
  while (std::fgets(line, sizeof line, in) != nullptr) read += std::strlen(line);
  std::fclose(in);
  return read;
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const std::string folder = qv::bench::benchFolder("qv-source-conversion-bench");
  CreateDirectoryA((folder + "SOURCES").c_str(), nullptr);
  CreateDirectoryA((folder + "OUT").c_str(), nullptr);
  CreateDirectoryA((folder + "OUT\\PANDAT").c_str(), nullptr);
  const std::string program = folder + "SOURCES\\BIGPROG.cob";
  if (!makeProgram(program)) {
    std::printf("the application's programs are not at %s\n", QV_LEGACY_APPLICATION);
    return 1;
  }
  // The names of the menu program, whose one plain panel gives the generic names.
  std::ofstream(folder + "OUT\\PANDAT\\BIGPROG.DNM", std::ios::binary) << qv::test::orderEntryPandat()["ORDMENU.DNM"];
  const qv::sources::ConversionRequest request{folder + "SOURCES\\*.cob", folder + "OUT", QV_SHIPPED_SCRIPT};
  qv::sources::SilentProgress silent;
  std::int16_t code = 0;
  const double converted = 1000.0 * qv::bench::medianSeconds(kRuns, [&] {
    code = qv::sources::convertSources(request, silent).code;
  });
  std::size_t read = 0;
  const double plain = 1000.0 * qv::bench::medianSeconds(kRuns, [&] { read = plainRead(program); });
  const std::string written = contents(folder + "OUT\\COBOLOUT\\BIGPROG.001");
  std::printf("%d lines (%zu bytes read plainly), conversion code %d, pass file of %zu bytes\n", kLines, read, code,
              written.size());
  std::printf("  shipped script (scan, rules, pass file)  median %9.3f ms\n", converted);
  std::printf("  plain line read of the same file         median %9.3f ms\n", plain);
  std::printf("  ratio %.1f (goal: at most 200)\n", converted / plain);
  return watchdog.report();
}
