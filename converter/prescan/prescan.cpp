// The pre-scan's run: the library checked whole before anything is written, the sources found and
// read one after another under the progress panel, each program's panel files and its own file
// written whole once the program is read; a source that cannot be read whole gives no file.
#include "converter/prescan/prescan.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "converter/legacy/file_names.h"
#include "converter/legacy/legacy_library.h"
#include "converter/legacy/source_lines.h"
#include "converter/legacy/source_search.h"
#include "converter/prescan/exit_key_analysis.h"
#include "converter/prescan/pandat_files.h"
#include "converter/prescan/panel_usage.h"
#include "converter/prescan/panels/QVEXPNL0.h"
#include "converter/prescan/reference_files.h"
#include "floor/compiled_panel.h"
#include "floor/folder_files.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::prescan {
namespace {

namespace DO = DisplayOption;
using legacy::LegacyLibrary;

static_assert(QVEXPNL0::PRESCAN_PROGRAM.area == 4 && QVEXPNL0::PRESCAN_PROGRAM.offset == 0 &&
              QVEXPNL0::PRESCAN_PROGRAM.length == 20);
static_assert(QVEXPNL0::PRESCAN_PERCENT.offset == 20 && QVEXPNL0::PRESCAN_PERCENT.length == 3);
static_assert(sizeof QVEXPNL0_P4 == 23 && QVEXPNL0::QVEXPNL0_ABORT == 1);

constexpr std::size_t kSourceRecord = 80;
constexpr std::size_t kBoxLine = 200;
constexpr std::int16_t kCancelled = 8051;
constexpr char kIconQuestion = '2', kButtonsOkCancel = '2';

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QVEXSCAN");
  return registered(t);
}

void box(std::string_view heading, std::string_view first, std::string_view second = {}) {
  QVE_XMSG(messageLines(heading, first.substr(0, kBoxLine), second.substr(0, kBoxLine)));
}

std::string withBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != ':') folder += '\\';
  return folder;
}

// QVEXPNL0 while the sources are read: the program in hand, the share done and Abort, and the
// boxes about a program, which the runtime shows over it. A display costs more than reading a
// program, so that the panel is shown again only after a while: an eye sees no more, and Abort is
// seen at the next display, before the program then in hand.
class ProgressPanel {
 public:
  // Shows the program; false when the user asked, at a display or before it, to stop.
  bool show(std::string_view program, int percent) {
    panel_.put(QVEXPNL0::PRESCAN_PROGRAM, program);
    setDigits(panel_.field(QVEXPNL0::PRESCAN_PERCENT), std::clamp(percent, 0, 100));
    if (stop_) return false;
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && now - lastShown_ < kDisplayInterval) return true;
    display();
    lastShown_ = now;
    return !stop_;
  }
  // A box with OK and Cancel; Cancel stops the run before the next program.
  void ask(std::string_view text, char icon) {
    const auto destination = static_cast<std::int16_t>(static_cast<unsigned char>(icon) |
                                                       (static_cast<unsigned char>(kButtonsOkCancel) << 8));
    panel_.message(text, destination);
    display();
  }
  bool stopped() const { return stop_; }
  void close() {
    if (shown_) panel_.show(DO::kClose);
    shown_ = false;
  }

 private:
  static constexpr auto kDisplayInterval = std::chrono::milliseconds(25);

  // The display's event (or a box's answer): Abort and Cancel stop the run before the next program.
  void display() {
    shown_ = true;
    const std::int16_t event = panel_.show(DO::kDisplayAndReturn);
    if (event == QVEXPNL0::QVEXPNL0_ABORT || event == kCancelled) stop_ = true;
  }

  CompiledPanel panel_{QVEXPNL0::kAreas};
  bool shown_ = false;
  bool stop_ = false;
  std::chrono::steady_clock::time_point lastShown_;
};

class PrescanRun {
 public:
  PrescanRun(std::string output, std::string library, std::string selection)
      : output_(std::move(output)),
        pandat_(withBackslash(output_) + "PANDAT\\"),
        libraryPath_(std::move(library)),
        selection_(std::move(selection)),
        table_([this](PanelUsageEntry& e) { describe(e); }) {}

  std::int16_t run() {
    trace().line("Pre-scan of the sources           ", TraceValue::text(selection_));
    if (!openLibrary()) return ScanCode::kNoLibrary;
    if (!makeWritableFolder(pandat_)) return notWritten();
    files_ = std::make_unique<PandatFiles>(pandat_);
    const legacy::SourceSelection found = legacy::searchSources(selection_);
    if (found.names.empty()) {
      const auto code = static_cast<std::int16_t>(ScanCode::kNoSources + found.error);
      box("PRESCAN - NO SOURCE COBOL FILES", "Could not find cobol source files " + zeroPadded(code, 4));
      return code;
    }
    std::int16_t code = ScanCode::kDone;
    std::size_t processed = 0;
    for (const std::string& name : found.names) {
      const std::string program = upperCase(name.substr(0, std::min<std::size_t>(name.find('.'), 8)));
      ++processed;
      const int percent = static_cast<int>((processed * 200 + found.names.size()) / (2 * found.names.size()));
      if (!progress_.show(program, percent)) {
        code = ScanCode::kAborted;
        break;
      }
      readProgram(found.folder + name, program);
      // A folder that takes no file any more would refuse every later one too.
      if (!unwritten_.empty() && !makeWritableFolder(pandat_)) {
        unwritten_.clear();
        code = notWritten();
        break;
      }
      if (progress_.stopped() && processed < found.names.size()) {
        code = ScanCode::kAborted;
        break;
      }
    }
    if (code == ScanCode::kDone && !unwritten_.empty()) code = notWritten();
    progress_.close();
    trace().line("Pre-scan ends              (Code) ", TraceValue::number(code));
    return code;
  }

 private:
  // One box for the run, however many files were refused: the folder, or the first file refused.
  std::int16_t notWritten() {
    progress_.close();
    box("PRESCAN - OUTPUT FOLDER",
        unwritten_.empty() ? "The folder " + pandat_ + " cannot be written."
                           : "The file " + unwritten_ + " could not be written.",
        "The reference files are not complete: the output folder must take them.");
    return ScanCode::kNotWritten;
  }

  bool openLibrary() {
    const legacy::LibraryOpen opened = library_.open(libraryPath_);
    if (opened == legacy::LibraryOpen::Missing) {
      box("PRESCAN - QUORVEL SOR FILE", "Quorvel Source file not found. Code:00" + std::string(library_.status()),
          libraryPath_);
    } else if (opened == legacy::LibraryOpen::Refused) {
      box("PRESCAN - QUORVEL SOR FILE", "Quorvel Source file refused: " + libraryPath_,
          legacy::faultLine(library_.fault()));
    }
    return opened == legacy::LibraryOpen::Opened;
  }

  // A new panel of the table: its class from the library's header, its keys and key lines from
  // the reference file an earlier program or run left.
  void describe(PanelUsageEntry& e) {
    LegacyLibrary::Record r;
    if (library_.read(e.name, r)) {
      e.libraryClass = (static_cast<std::uint8_t>(r[199]) & legacy::kSpecialPanel) != 0 ? LibraryClass::Special
                                                                                           : LibraryClass::Plain;
    }
    if (const std::optional<std::string>& earlier = files_->text(e.name + ".DAT")) loadPanelReference(*earlier, e);
  }

  void readProgram(const std::string& path, const std::string& program) {
    if (!legacy::isProgramFileName(program)) {
      box("PRESCAN - Program name", path,
          "Its name gives no program name of 1 to 8 of A-Z, 0-9, - and _ that names no device: it is passed over.");
      return;
    }
    const auto [seen, isNew] = programs_.emplace(program, path);
    if (!isNew) {
      box("PRESCAN - Same program name", path + " has the program name " + program + " of " + seen->second + ":",
          "it is passed over, and the reference files of the first stay.");
      return;
    }
    const legacy::SourceText source = legacy::readSource(path, kSourceRecord);
    std::vector<std::string> dnm{std::string(kProgramHeading)};
    if (source.result == legacy::SourceResult::Refused) {
      box("PRESCAN - Source file refused", path,
          "Line " + std::to_string(source.refusedLine) + ": " + source.reason + "; no reference file comes from it.");
      return;
    }
    if (source.result == legacy::SourceResult::NotOpened) {
      box("PRESCAN - Can't open file", path);
      writeProgramFile(program, dnm);
      return;
    }
    table_.clear();
    analysis_.reset();
    for (const std::string& line : source.lines) analysis_.analyse(line, table_);
    trace().line("Program read          (Lines/Panels)", TraceValue::text(program),
                 TraceValue::number(static_cast<std::int64_t>(source.lines.size())),
                 TraceValue::number(static_cast<std::int64_t>(table_.entries().size())));
    if (source.lines.size() <= 2) {
      progress_.ask("File may not be in ASCII format. End of file found after " +
                        zeroPadded(static_cast<std::int64_t>(source.lines.size()), 6) + " records",
                    kIconQuestion);
    }
    if (table_.overflowed())
      box("PRESCAN - Too many panels", path + " references more than 100 panels:", "the first 100 are kept.");
    if (table_.plainPanelCount() == 1) {
      const auto plain = std::find_if(table_.entries().begin(), table_.entries().end(),
                                      [](const PanelUsageEntry& e) { return e.libraryClass == LibraryClass::Plain; });
      for (std::string& line : genericNameLines(plain->name)) dnm.push_back(std::move(line));
    }
    for (const PanelUsageEntry& e : table_.entries()) {
      if (!files_->keep(e.name + ".DAT", panelReferenceText(e))) refused(e.name + ".DAT");
      hotFieldLines(e.name, dnm);
    }
    table_.clear();
    writeProgramFile(program, dnm);
  }

  // The panel's field records in key order, numbered from 1; each hot one gives a line.
  void hotFieldLines(const std::string& panel, std::vector<std::string>& dnm) {
    LegacyLibrary::Record r;
    std::string key = panel;
    key.resize(legacy::kNameLength, ' ');
    library_.start(key + legacy::RecordKind::kField);
    for (int position = 1; library_.readNext(r); ++position) {
      const auto* f = reinterpret_cast<const legacy::LegacyField*>(r.data());
      if (f->RECORD_KIND != legacy::RecordKind::kField || trimmed(f->PANEL_NAME) != panel) break;
      if ((f->FLAGS_A & legacy::kHotFieldA) != 0 || (f->FLAGS_B & legacy::kHotFieldB) != 0)
        dnm.push_back(hotFieldLine(position, textOf(f->DATA_NAME), panel));
    }
  }

  void writeProgramFile(const std::string& program, const std::vector<std::string>& lines) {
    if (!files_->keep(program + ".DNM", fileText(lines))) refused(program + ".DNM");
  }

  void refused(const std::string& name) {
    if (unwritten_.empty()) unwritten_ = files_->path(name);
  }

  std::string output_, pandat_, libraryPath_, selection_;
  LegacyLibrary library_;
  PanelUsageTable table_;
  ExitKeyAnalysis analysis_;
  ProgressPanel progress_;
  std::unique_ptr<PandatFiles> files_;  // once the folder is there
  std::string unwritten_;                // the first file of PANDAT that could not be written
  std::map<std::string, std::string> programs_;  // program name, the source that gave it first
};

}  // namespace

std::int16_t QVEXSCAN(const char (&output)[kArgumentLength], const char (&library)[kArgumentLength],
                      const char (&sources)[kArgumentLength], ApplicationProfile&) {
  PrescanRun run{std::string(trimmed(output)), std::string(trimmed(library)), std::string(trimmed(sources))};
  return run.run();
}

}  // namespace qv::prescan
