// Palette files: a file of 100 colour lines read into an empty named-colour table (50 taken, 50
// left out) and the table written back, against plain reads and writes of the same bytes in the
// same run. Medians and their ratio to the plain file work.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "editor/dialogs/palette_file.h"

namespace {

constexpr int kLines = 100;
constexpr int kRounds = 41;

std::string paletteBytes() {
  std::string text;
  char line[64];
  for (int k = 0; k < kLines; ++k) {
    // A line is 38 bytes: a 16-character name, eight blanks, twelve hex digits and CR LF. For k =
    // 10 the digits are 0AF514070A80. The values stay below 256, so %02X never prints a third
    // digit.
    std::snprintf(line, sizeof line, "COLOR-NUMBER-%03d        %02X%02X%02X%02X%02X%02X\r\n", k, k, 255 - k, k * 2 % 256,
                  7, k % 16, 128);
    text += line;
  }
  return text;
}

// Binary mode keeps the CR LF of each line as it is; text mode on Windows would write a second CR.
void plainWrite(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string plainRead(const std::string& path) {
  std::string data;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  char buffer[4096];
  // The 3800 bytes of the palette fit into one read; the second returns 0 and ends the loop.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) data.append(buffer, n);
  std::fclose(f);
  return data;
}

}  // namespace

int main() {
  using namespace qv;
  const std::string folder = bench::benchFolder("qv-palette-bench");
  const std::string source = folder + "source.qpl", plain = folder + "plain.qpl", written = folder + "written.qpl";
  const std::string bytes = paletteBytes();
  plainWrite(source, bytes);

  std::size_t sink = 0;
  model::NamedColorTable table;
  const auto timings = bench::interleavedMedians(
      kRounds, {[&] {
                  sink += plainRead(source).size();
                  plainWrite(plain, bytes);
                },
                [&] {
                  // Without the wipe a round would start with the colours of the one before. COUNT
                  // is set afterwards, since the memset clears that field too.
                  std::memset(&table, 0, sizeof table);
                  table.COUNT = model::kNamedColorLimit;
                  const dialogs::PaletteRead r = dialogs::readPalette(source, table);
                  // A round adds 3800 bytes read plainly and 100 palette lines to sink, so 41
                  // rounds come to 159900; a failed write sets it back to 0.
                  sink += static_cast<std::size_t>(r.taken + r.leftOut);
                  if (dialogs::writePalette(written, table).result != dialogs::PaletteWrite::Written) sink = 0;
                }});
  // Only whether the written file opens decides the exit code.
  const dialogs::PaletteRead check = dialogs::readPalette(written, table);
  std::printf("%d lines, %zu bytes; the table took 50 and left out 50 (check: %zu)\n", kLines, bytes.size(), sink);
  std::printf("plain read and write      median %8.1f us\n", timings[0].seconds * 1e6);
  std::printf("palette read and write    median %8.1f us  %6.2f x the plain work (goal: at most 3)\n",
              timings[1].seconds * 1e6, timings[1].ratio);
  return check.opened ? 0 : 1;
}
