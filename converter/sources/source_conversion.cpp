// The run: the script compiled before anything is made, the folders, the sources found and
// converted one after another, and the log written whole at the end. A program that cannot be
// converted is passed over with a log line, and the run ends with 30.
#include "converter/sources/source_conversion.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>

#include "common/fixed_text.h"
#include "converter/legacy/file_names.h"
#include "converter/legacy/source_search.h"
#include "converter/sources/program_passes.h"
#include "converter/sources/progress_panel.h"
#include "floor/file_replace.h"
#include "floor/folder_files.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::sources {
namespace {

constexpr std::size_t kBoxLine = 200;

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QVEXCODE");
  return registered(t);
}

// An empty folder stays empty, so paths built on it are relative to the current directory. A bare
// "D:" also stays as it is, and Windows then resolves it against the current directory of that
// drive.
std::string withBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != ':') folder += '\\';
  return folder;
}

// The name is cut at its first dot or after 8 characters, whichever comes first: "payroll01.cbl"
// gives PAYROLL0. Different sources can therefore share a program name, which convertAll catches.
std::string programNameOf(const std::string& name) {
  return upperCase(name.substr(0, std::min<std::size_t>(name.find('.'), 8)));
}

// One object serves one run: run() and its helpers gather code, box and log in outcome_. The
// request and the progress are held by reference and must outlive the object.
class ConversionRun {
 public:
  ConversionRun(const ConversionRequest& request, ConversionProgress& progress)
      : request_(request), progress_(progress) {}

  // The order matters: the script is compiled before any folder is made, and the output folder is
  // proved writable before sources are searched. The first two failures return without a log;
  // every later ending, an abort included, goes on to write one.
  ConversionOutcome run() {
    const CompiledScript script = compileScript(request_.script);
    if (script.code != CompileCode::kDone) {
      // The compiler's codes 10 to 12 have the same values as the step's own, so they pass through
      // unchanged. Keep the two lists in step.
      outcome_.code = script.code;
      outcome_.box = {"SOURCE CONVERSION - SCRIPT " + request_.script,
                      script.line > 0 ? "Line " + std::to_string(script.line) + ": " + script.reason : script.reason,
                      "Nothing was converted."};
      return outcome_;
    }
    const std::string output = withBackslash(request_.output);
    cobolout_ = output + "COBOLOUT\\";
    pandat_ = output + "PANDAT\\";
    // Neither a pass file nor the log could be written: the box names the folder, not the log.
    if (!makeWritableFolder(cobolout_)) {
      outcome_.code = ConvertCode::kNotWritten;
      outcome_.box = {"SOURCE CONVERSION - OUTPUT FOLDER", "The folder " + cobolout_ + " cannot be written.",
                      "No program was converted: choose an output folder that can be written."};
      return outcome_;
    }
    // A selection without a pattern ("Blank for all" on the Execution page) takes every file.
    std::string selection = request_.sources;
    if (!selection.empty() && (selection.back() == '\\' || selection.back() == ':')) selection += '*';
    const legacy::SourceSelection found = legacy::searchSources(selection);
    if (found.names.empty()) {
      say("NO SOURCE FILE MATCHES " + request_.sources);
      outcome_.code = ConvertCode::kNoSources;
      outcome_.box = {"SOURCE CONVERSION - NO SOURCE COBOL FILES", "No file matches " + request_.sources};
    } else {
      convertAll(script.rules, found);
    }
    // Aborted runs come here too, because convertAll only records the code and returns.
    progress_.close();
    // A box never points at a log that is not there.
    if (replaceFile(cobolout_ + "QVEXCODE.LOG", logText()) != ReplaceResult::Done) {
      // An earlier code such as 20 or 97 is kept and only a 0 becomes 30. The box is replaced in
      // either case, as the earlier one may send the user to the log.
      if (outcome_.code == ConvertCode::kDone) outcome_.code = ConvertCode::kProgramPassedOver;
      outcome_.box = {"SOURCE CONVERSION", "The log " + cobolout_ + "QVEXCODE.LOG could not be written.",
                      "The folder " + cobolout_ + " takes no file."};
    }
    return outcome_;
  }

 private:
  void say(std::string line) {
    // The trace gets the first 60 characters and the log the whole line. The trace must come
    // first, since the next statement moves the text away.
    trace().line("Console line                      ", TraceValue::text(line.substr(0, 60)));
    outcome_.log.push_back(std::move(line));
  }

  // The stores and the passes are made once for all programs, so options, stack and save slots set
  // while one program is converted are still there for the next. Programs that are passed over do
  // not stop the loop; an abort does.
  void convertAll(const std::vector<RuleEntry>& rules, const legacy::SourceSelection& found) {
    RunStores stores;
    std::vector<std::string> lines;
    ProgramPasses passes(rules, stores, progress_, lines);
    std::map<std::string, std::string> seen;  // program name, the source that gave it first
    bool passedOver = false;
    const int count = static_cast<int>(found.names.size());
    for (int n = 1; n <= count; ++n) {
      const std::string& name = found.names[static_cast<std::size_t>(n - 1)];
      const std::string path = found.folder + name, program = programNameOf(name);
      // The share n of count in percent, rounded to the nearest whole number in integers: 1 of 3
      // gives 203 / 6 = 33, 2 of 3 gives 403 / 6 = 67, and the last file gives 100.
      const int percent = (n * 200 + count) / (2 * count);
      if (!legacy::isProgramFileName(program)) {
        say(path + ": its name gives no program name of 1 to 8 of A-Z, 0-9, - and _ that names no device; "
                   "it is passed over");
        passedOver = true;
        continue;
      }
      // emplace leaves an existing entry alone, so "first" still names the earlier source. PAY.CBL
      // and PAY.COB both give PAY, and pass files are named after the program, so converting the
      // second would overwrite the files of the first.
      const auto [first, isNew] = seen.emplace(program, path);
      if (!isNew) {
        say(path + " has the program name " + program + " of " + first->second +
            ": it is passed over, and the pass files of the first stay");
        passedOver = true;
        continue;
      }
      if (!progress_.file(program, percent)) return aborted();
      // Loaded afresh for each program. Without a .DNM file the table is empty, and a test that
      // looks up a name finds none.
      const NameTable names = loadNameTable(pandat_ + program + ".DNM");
      const ProgramResult result = passes.convert({path, program, cobolout_, n, count, isPanel()}, names);
      // Drained before the result is looked at, so that the messages of a failed or aborted
      // program reach the log as well. The vector is shared with the passes and must be empty for
      // the next program.
      for (std::string& l : lines) say(std::move(l));
      lines.clear();
      if (result == ProgramResult::Aborted) return aborted();
      if (result == ProgramResult::Failed) passedOver = true;
    }
    // An abort has returned before this point, so its code 97 is not replaced by 30.
    if (passedOver) {
      outcome_.code = ConvertCode::kProgramPassedOver;
      outcome_.box = {"SOURCE CONVERSION - PROGRAMS PASSED OVER",
                      "Some programs were not converted whole; the log says which and why:",
                      cobolout_ + "QVEXCODE.LOG"};
    }
  }

  // A legacy panel of the application: the pre-scan left its reference file, or the panel
  // conversion its copybook.
  std::function<bool(std::string_view)> isPanel() const {
    // The function captures this object and may be called only while the run exists. It looks at
    // the disk on each call, and one of the three files is enough.
    return [this](std::string_view name) {
      if (!legacy::isPanelFileName(name)) return false;
      const std::string panel(name);
      const std::string panels = withBackslash(request_.output) + "PANELS\\" + panel;
      for (const std::string& file : {pandat_ + panel + ".DAT", panels + ".COB", panels + ".CBL"})
        if (GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
      return false;
    };
  }

  // Sets no box, so an aborted run ends without a message unless the log cannot be written.
  void aborted() {
    say("THE CONVERSION WAS ABORTED");
    outcome_.code = ConvertCode::kAborted;
  }

  std::string logText() const {
    std::string text;
    for (const std::string& l : outcome_.log) text += l + "\r\n";
    return text;
  }

  const ConversionRequest& request_;
  ConversionProgress& progress_;
  ConversionOutcome outcome_;
  std::string cobolout_, pandat_;
};

}  // namespace

ConversionOutcome convertSources(const ConversionRequest& request, ConversionProgress& progress) {
  return ConversionRun(request, progress).run();
}

std::int16_t QVEXCODE(const char (&sources)[kArgumentLength], const char (&output)[kArgumentLength],
                      const char (&script)[kArgumentLength], ApplicationProfile&) {
  const ConversionRequest request{std::string(trimmed(sources)), std::string(trimmed(output)),
                                  std::string(trimmed(script))};
  trace().line("Source conversion of              ", TraceValue::text(request.sources));
  ProgressPanel panel;
  const ConversionOutcome outcome = convertSources(request, panel);
  if (!outcome.box.empty()) {
    // A box may have fewer than three lines, as when no source matches; the absent ones become
    // empty text. The views point into the outcome, which lives until the step returns.
    const auto line = [&](std::size_t i) {
      return i < outcome.box.size() ? std::string_view(outcome.box[i]).substr(0, kBoxLine) : std::string_view();
    };
    QVE_XMSG(messageLines(line(0), line(1), line(2)));
  }
  trace().line("Source conversion ends     (Code) ", TraceValue::number(outcome.code));
  return outcome.code;
}

}  // namespace qv::sources
