// The program generator writing one subroutine per panel for 20 open panels of 50 fields each
// from a template of 2000 lines, read from its file, against writing the same output bytes into
// the same number of files with plain C library writes, in the same run: medians and the ratio.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "editor/design/open_panel_table.h"
#include "editor/tools/program_shells/generation_run.h"
#include "editor/tools/program_shells/shell_sections.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_forge.h"

namespace {

// Times a program generator against plain file writes of the same bytes. The main function builds
// the panels in memory, enters the addresses of their model blocks in an open-panel table and
// writes the template to a temporary folder. One generation outside the medians comes first,
// because its output files supply the texts that the plain side writes. The timed runs then
// alternate between both sides, each emptying its own folder before its clock starts. The panels
// must outlive the last generation, since the table holds only raw addresses into them.
constexpr int kRuns = 9;
constexpr int kPanels = 20;
constexpr int kFields = 50;
constexpr int kTemplateLines = 2000;

// Progress calls are dropped so that console output adds nothing to the timed runs. A stop message
// is printed, since otherwise only a wrong file count would show up.
class QuietDisplay : public qv::shells::ShellDisplay {
 public:
  void progress(int) override {}
  void stop(const std::string& message) override { std::printf("stopped: %s\n", message.c_str()); }
};

// A popup of 50 edit fields, every fifth of them hot, and five push buttons.
std::unique_ptr<qv::forge::PanelForge> panel(int k) {
  // Adding 100 and cutting the first digit pads the number to two places: k = 7 gives "107", then
  // "07", so the name is BENCH07. This holds for k from 0 to 99.
  const std::string name = "BENCH" + std::to_string(100 + k).substr(1);
  auto f = std::make_unique<qv::forge::PanelForge>(qv::PanelType::kPopup, name, "Bench");
  for (int n = 1; n <= kFields; ++n) {
    const int c = f->edit(n, {10, 14 * n, 80, 12}, name + "-FIELD-" + std::to_string(n), 20);
    if (n % 5 == 0) f->hot(c);
  }
  for (int b = 1; b <= 5; ++b)
    f->pushButton({100, 14 * b, 50, 12}, "Button " + std::to_string(b), static_cast<std::int16_t>(b),
                  "BUTTON-" + std::to_string(b));
  return f;
}

// Sections of COBOL lines with placeholders, conditions and directives, 2000 lines in all.
std::string templateText() {
  std::vector<std::string> lines;
  // Adds the header and then `body` lines, so a section takes body + 1 lines. Every tenth body
  // line is a remark: a body of 40 has 36 working lines and 4 remarks.
  const auto section = [&](const std::string& header, int body, const std::string& line) {
    lines.push_back(header);
    for (int i = 0; i < body; ++i) lines.push_back(i % 10 == 9 ? "# a remark of the template" : line);
  };
  lines.push_back("%PROGRAM:PROG-MODULE:");
  lines.push_back("       IDENTIFICATION DIVISION.");
  lines.push_back("       PROGRAM-ID. @@PROGRAM-NAME@@.");
  lines.push_back("      !!INCLUDE:FIELDS");
  lines.push_back("      ??IF:HOTFIELDS !!INCLUDE:HOTS");
  lines.push_back("      ??IF:MENUEVENTS !!INCLUDE:EVENTS");
  lines.push_back("      ??IF:PANELTYPE MAIN !!THEN");
  for (int i = 0; i < 40; ++i) lines.push_back("           DISPLAY \"MAIN PANEL @@PANEL@@\"");
  lines.push_back("      !!END-IF:");
  lines.push_back("      !!SCHEDULE:PARAGRAPHS");
  for (int i = 0; i < 800; ++i) lines.push_back("           MOVE @@PANEL@@-1 TO W-AREA-" + std::to_string(i % 50) + ".");
  section("%FIELDS:FIELD-NAME:", 60, "           MOVE SPACES TO @@FIELD-NAME@@  *> of @@PANEL@@");
  section("%HOTS:HOT-EVENT:", 40, "               WHEN @@HOT-EVENT-NAME@@ PERFORM @@FIELD-NAME@@-CHECK");
  section("%EVENTS:EVENT-CODE:", 40, "               WHEN @@EVENT-NAME@@ DISPLAY \"@@EVENT-TEXT@@\"");
  section("%PARAGRAPHS:PANEL-LOOP:", kTemplateLines - static_cast<int>(lines.size()) - 4,
          "           CALL \"QV\" USING @@PANEL@@-1 @@PANEL@@-2 @@PANEL@@-3 @@PANEL@@-4");
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The returned path ends in a backslash because callers append file or folder names directly. A
// folder left by an earlier run is used again, but the parent must exist, so the work folder is
// made before its two subfolders.
std::string folderIn(const std::string& temp, const char* name) {
  const std::string folder = temp + name + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// Deletes the files directly in the folder and leaves subfolders alone, which also skips the "."
// and ".." entries. A folder that can't be listed is left as it is.
void emptyFolder(const std::string& folder) {
  WIN32_FIND_DATAA d;
  HANDLE h = FindFirstFileA((folder + "*").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (!(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((folder + d.cFileName).c_str());
  } while (FindNextFileA(h, &d));
  FindClose(h);
}

// Reads in binary so that line ends stay as written and the size equals the bytes on disk. A file
// that can't be opened gives an empty text, just as an empty file does.
std::string readFile(const std::string& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  char tempPath[MAX_PATH];
  GetTempPathA(sizeof tempPath, tempPath);
  const std::string work = folderIn(tempPath, "qv-shells-bench");
  const std::string output = folderIn(work, "out"), plain = folderIn(work, "plain");
  const std::string templatePath = work + "BENCH.QTM";
  if (std::FILE* f = std::fopen(templatePath.c_str(), "wb")) {
    const std::string text = templateText();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }

  // Held by pointer, so growth of the vector moves the pointers and not the panels whose addresses
  // the table keeps.
  std::vector<std::unique_ptr<qv::forge::PanelForge>> panels;
  qv::design::OpenPanelTable table = qv::design::emptyOpenPanelTable();
  for (int k = 0; k < kPanels; ++k) {
    panels.push_back(panel(k));
    qv::model::PanelModel& m = panels.back()->model();
    // The position in this list becomes the index in OPE_BLOCK, so the order is part of the
    // table's layout and must not change.
    const void* blocks[] = {&m.file, &m.header, &m.strings, &m.pool, &m.controls,
                            &m.definitions, &m.heap, &m.pages, &m.menus};
    // The bound must equal the number of blocks listed above. Addresses are stored in 32 bits,
    // which counts on a build with 32-bit pointers.
    for (int b = 0; b < 9; ++b)
      table.OPEN_PANEL_ENTRY[k].OPE_BLOCK[b].OPE_ADDRESS =
          static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(blocks[b]));
  }
  table.OPT_COUNT = kPanels;

  qv::shells::GenerationRequest request;
  // Only this one program type is switched on, which is why the check below expects one file per
  // panel, 20 in all.
  request.types[static_cast<int>(qv::shells::ProgramType::ModuleEach)] = true;
  request.prefix = "BEN";
  request.extension = "CBL";
  request.folderField = output;
  request.date = "20261227";
  QuietDisplay display;
  qv::shells::GenerationOutcome outcome;
  // The timed span covers reading the template, splitting it into sections, opening the panels and
  // writing the files; nothing is carried over from an earlier run. Emptying the folder comes
  // before the first clock reading, and the locals are destroyed after the second.
  const auto generate = [&] {
    emptyFolder(output);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    const qv::shells::ShellTemplate t = qv::shells::ShellTemplate::read(templatePath);
    const std::vector<qv::shells::Section> sections = qv::shells::readSections(t);
    qv::shells::OpenPanels open(table);
    outcome = qv::shells::generateShells(open, display, t, sections, request);
    QueryPerformanceCounter(&b);
    return qv::bench::secondsBetween(a, b);
  };
  // The time of this run is dropped; it is made for `outcome`, whose file names are read next.
  generate();
  if (outcome.written.size() != kPanels) {
    std::printf("the generation wrote %zu files, not %d\n", outcome.written.size(), kPanels);
    return 1;
  }
  std::vector<std::string> texts;
  std::size_t bytes = 0, lines = 0;
  // The files must be read before the next generation, which empties the output folder first.
  for (const std::string& name : outcome.written) {
    texts.push_back(readFile(name));
    bytes += texts.back().size();
    // The comparison counts as 1 for a line feed and 0 otherwise, so this adds up the lines.
    for (char c : texts.back()) lines += c == '\n';
  }
  // The texts are already in memory, so the clock covers just opening, writing and closing the
  // files.
  const auto writePlain = [&] {
    emptyFolder(plain);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      std::FILE* f = std::fopen((plain + std::to_string(i) + ".CBL").c_str(), "wb");
      if (f == nullptr) continue;
      std::fwrite(texts[i].data(), 1, texts[i].size(), f);
      std::fclose(f);
    }
    QueryPerformanceCounter(&b);
    return qv::bench::secondsBetween(a, b);
  };
  std::vector<double> generated, written;
  // Taking the two sides in turn lets a slow spell of the machine fall on both rather than on one
  // median.
  for (int run = 0; run < kRuns; ++run) {
    written.push_back(writePlain());
    generated.push_back(generate());
  }
  // The ratio printed below is generation over plain writes: medians of 12 ms and 4 ms give 3.00.
  const double g = qv::bench::median(generated), w = qv::bench::median(written);
  std::printf("%d panels of %d fields, a template of %d lines: %zu files, %zu lines, %zu bytes\n", kPanels, kFields,
              kTemplateLines, texts.size(), lines, bytes);
  std::printf("plain file writes     median %8.2f ms\n", w * 1e3);
  std::printf("per-panel generation  median %8.2f ms  %6.2f x the plain writes (goal: at most 4)\n", g * 1e3,
              g / w);
  // Files go first and the work folder last, because RemoveDirectoryA removes only empty folders.
  emptyFolder(output);
  emptyFolder(plain);
  DeleteFileA(templatePath.c_str());
  RemoveDirectoryA(output.c_str());
  RemoveDirectoryA(plain.c_str());
  RemoveDirectoryA(work.c_str());
  return watchdog.report();
}
