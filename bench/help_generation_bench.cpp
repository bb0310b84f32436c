// Generating the help of 200 panels as one HTML Help run of the help writer (a page per panel, the
// project, contents and index files) against writing the same bytes to the same files in plain
// writes, in the same run. Prints the median of each and their ratio (goal: at most 10).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/help_text_file.h"
#include "editor/tools/help_writer/help_writer.h"

namespace {

// An odd count, so the median is the time of one actual run.
constexpr int kRuns = 9;
constexpr int kPanels = 200;
constexpr int kEvents = 5, kFields = 12;
constexpr std::string_view kCopyPrefix = "copy-";  // the plain writes' files beside the writer's

// Sends one control request to the help file. The record goes along only because the call takes
// one; the text counts only for the set-folder and set-name operations.
void helpFile(std::string_view operation, const std::string& text = {}) {
  qv::model::HelpIoBlock io;
  std::memset(&io, ' ', sizeof io);
  qv::model::HelpTextRecord r;
  if (operation == qv::model::help_operation::kSetFolder) {
    // The block was filled with blanks, but the folder is zero filled first, so a zero byte ends
    // the path.
    std::memset(io.FOLDER, 0, sizeof io.FOLDER);
    std::memcpy(io.FOLDER, text.data(), text.size());
  }
  if (operation == qv::model::help_operation::kSetName) qv::setText(io.FILE_NAME, text);
  qv::setText(io.OPERATION, operation);
  qv::model::QVEHLPIO(io, r);
}

// Builds one help record and writes it through QVEHLPIO. Everything not set here stays blank from
// the memset.
void write(std::string_view panel, std::string_view kind, int number, char type, std::string_view itemType,
           const std::string& label, const std::string& text, std::string_view keywords) {
  qv::model::HelpTextRecord r;
  std::memset(&r, ' ', sizeof r);
  // The blank fill would otherwise leave a space in this flag.
  r.DELETED = '\0';
  qv::setText(r.KEY.PANEL_NAME, panel);
  qv::setText(r.KEY.LANGUAGE, "01");
  qv::setText(r.KEY.KIND, kind);
  // Number 0 leaves the key's number blank, as for the panel's own "AT" text.
  if (number > 0) qv::setDigits(r.KEY.NUMBER, number);
  r.PANEL_TYPE = type;
  qv::setText(r.ELEMENT_TYPE, itemType);
  qv::setText(r.FIRST_LABEL, label);
  qv::setText(r.SECOND_LABEL, label + "-NAME");
  qv::setText(r.KEY_WORDS, keywords);
  qv::setText(r.HELP_ADDRESS, "http://example.com/help.htm");
  // The text is stored without a terminator, so its length must be given; the rest of the field
  // stays blank.
  r.TEXT_LENGTH = static_cast<std::int16_t>(text.size());
  std::memcpy(r.TEXT, text.data(), text.size());
  qv::model::HelpIoBlock io;
  std::memset(&io, ' ', sizeof io);
  qv::setText(io.OPERATION, qv::model::help_operation::kWrite);
  qv::model::QVEHLPIO(io, r);
}

// 200 panels, the first the main panel, each with its text, 5 events and 12 fields.
void fillDatabase() {
  const std::string text = "This is the help of the item: what it holds, when to fill it and what the "
                           "application does with it once the order is taken.\r\nA second paragraph follows.";
  // Each panel gives 1 + 5 + 12 = 18 records, so 200 panels give 3600.
  for (int p = 0; p < kPanels; ++p) {
    const std::string panel = "P" + qv::zeroPadded(p, 4);
    write(panel, "AT", 0, p == 0 ? '6' : '2', "0000", "Panel " + std::to_string(p), text, "orders, panels");
    for (int e = 1; e <= kEvents; ++e) write(panel, "ET", e, ' ', "0900", "&Event " + std::to_string(e), text, "menu");
    // Field numbers run from 101 to 112, apart from the event numbers 1 to 5.
    for (int f = 1; f <= kFields; ++f)
      write(panel, "FT", 100 + f, ' ', "0001", "Field " + std::to_string(f), text, "field, value");
  }
}

// One complete generation takes 201 calls of QV2306 on the same request: one for each panel, then
// the finish call. The status is cleared first, so a status left by an earlier run does not carry
// over.
void run(qv::help::HelpGenerationRequest& request) {
  request.HGR_STATUS = qv::help::kStatusClear;
  for (int p = 0; p < kPanels; ++p) {
    qv::setText(request.HGR_PANEL_NAME, "P" + qv::zeroPadded(p, 4));
    qv::help::QV2306(request);
  }
  qv::help::markFinishCall(request);
  qv::help::QV2306(request);
}

// The path is where the plain copy goes, not where the bytes were read from.
struct OutputFile {
  std::string path, bytes;
};

// Reads the writer's output into memory, so that the timed plain writes include no reading. The
// folder must end with a separator, since names are appended to it directly.
std::vector<OutputFile> outputOf(const std::string& folder) {
  std::vector<OutputFile> files;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "*.*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return files;
  do {
    const std::string name = found.cFileName;
    // The name parts are matched anywhere, so ".hh" takes in .hhp, .hhc and .hhk alike.
    if (name.find(".htm") == std::string::npos && name.find(".hh") == std::string::npos) continue;
    if (name.rfind(kCopyPrefix, 0) == 0) continue;  // a plain copy, of this run or an earlier one
    OutputFile f{folder + std::string(kCopyPrefix) + name, {}};
    HANDLE in = CreateFileA((folder + name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // At the end of the file ReadFile succeeds with 0 bytes, which ends the loop: a file of 100000
    // bytes comes as 65536, 34464 and 0.
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(in, buffer, sizeof buffer, &n, nullptr) && n > 0) f.bytes.append(buffer, n);
    CloseHandle(in);
    files.push_back(std::move(f));
  } while (FindNextFileA(h, &found));
  FindClose(h);
  return files;
}

// The same bytes to the same number of files, through the C library as the writer uses it.
void plainWrites(const std::vector<OutputFile>& files) {
  for (const OutputFile& f : files) {
    // Binary mode keeps the line ends as they were read, and "w" empties the file, so each run
    // writes the same bytes again.
    std::FILE* out = std::fopen(f.path.c_str(), "wb");
    std::fwrite(f.bytes.data(), 1, f.bytes.size(), out);
    std::fclose(out);
  }
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const std::string folder = qv::bench::benchFolder("qv-help-bench");
  // Folder and name come first, because the delete request itself carries neither. Deleting then
  // clears texts left by an earlier benchmark.
  helpFile(qv::model::help_operation::kSetFolder, folder);
  helpFile(qv::model::help_operation::kSetName, "HELPCOMP.QVH");
  helpFile(qv::model::help_operation::kDeleteFile);
  fillDatabase();
  qv::help::HelpGenerationRequest request;
  std::memset(&request, ' ', sizeof request);
  qv::setText(request.HGR_OUTPUT_DIRECTORY, folder);
  qv::setText(request.HGR_PROJECT_NAME, "P0000");
  qv::setText(request.HGR_HELP_TITLE, "Benchmark help");
  qv::setText(request.HGR_LANGUAGE, "01");
  request.HGR_MAIN_COUNT = 1;
  // The same panel that fillDatabase gives type '6'.
  qv::setText(request.HGR_MAIN_NAMES[0], "P0000");
  request.HGR_OUTPUT_KIND = qv::help::kOutputHtmlHelp;

  // This untimed run produces the files whose bytes the plain writes repeat, so it must come
  // before outputOf.
  run(request);
  const std::vector<OutputFile> files = outputOf(folder);
  std::size_t bytes = 0;
  for (const OutputFile& f : files) bytes += f.bytes.size();
  // Seconds times 1000 gives milliseconds. Every timed run repeats the whole generation over the
  // same request and folder.
  const double generated = 1000.0 * qv::bench::medianSeconds(kRuns, [&] { run(request); });
  const double plain = 1000.0 * qv::bench::medianSeconds(kRuns, [&] { plainWrites(files); });
  // The files and bytes are those of the untimed run, the status that of the last timed one.
  std::printf("%d panels: %zu files, %zu bytes, status '%c'\n", kPanels, files.size(), bytes, request.HGR_STATUS);
  std::printf("  help writer (one HTML Help run)  median %8.3f ms\n", generated);
  std::printf("  plain writes of the same bytes   median %8.3f ms\n", plain);
  std::printf("  ratio %.2f (goal: at most 10)\n", generated / plain);
  helpFile(qv::model::help_operation::kDeleteFile);
  // These paths name the copies, so the writer's own files stay in the folder.
  for (const OutputFile& f : files) DeleteFileA(f.path.c_str());
  return watchdog.report();
}
