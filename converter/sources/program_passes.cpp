// A program that cannot be read whole (a line too long, a NUL or X'FF' byte) gets no pass file;
// a pass that cannot write its file is reported and the next pass finds no input. The line
// numbers and shares go to the progress, which may ask to stop before any line.
#include "converter/sources/program_passes.h"

#include "common/display_number.h"
#include "converter/legacy/source_lines.h"
#include "converter/sources/panel_groups.h"
#include "floor/file_replace.h"

namespace qv::sources {
namespace {

// Takes one program through up to five passes of the rule table. The source is read into memory
// once, and a later pass reads back the last pass file written. Each line is read, scanned, handed
// to the interpreter and written to a PassOutput that lives for one pass, whose text becomes a
// numbered file when the pass ends. The scan state and the interpreter's mode run on from pass to
// pass until the next program starts. An abort leaves the running pass without a file.
constexpr int kPasses = 5;
constexpr long kProgressEvery = 10;
constexpr long kQuoteLines = 5;
constexpr std::string_view kUnmatchedQuote = ">>>>>>>>>>>>>>>>>>>>>>>>>>UNMATCHED QUOTE 5 LINES UP ";

std::string passFile(const ProgramFiles& f, int generation) {
  return f.cobolout + f.program + "." + zeroPadded(generation, 3);
}

// A percentage rounded half up in whole numbers: 1 of 8 gives (200 + 8) / 16 = 13 for 12.5. A
// whole of 0 gives 0 instead of a division by zero.
int rounded(long part, long whole) { return whole == 0 ? 0 : static_cast<int>((part * 200 + whole) / (2 * whole)); }

}  // namespace

// Rules of pass '0' count toward pass 1. Pass numbers must stay one digit, since '0' + pass is
// compared with a single character.
bool ProgramPasses::hasRules(int pass) const {
  for (const RuleEntry& r : rules_) {
    if (r.pass == '0' + pass || (pass == 1 && r.pass == '0')) return true;
  }
  return false;
}

ProgramResult ProgramPasses::convert(const ProgramFiles& files, const NameTable& names) {
  files_ = &files;
  failed_ = false;
  aborted_ = false;
  legacy::SourceText source = legacy::readSource(files.source, kLineLength);
  if (source.result == legacy::SourceResult::NotOpened) {
    log_.push_back("CANT OPEN INPUT " + source.status + " " + files.source);
    return ProgramResult::Failed;
  }
  if (source.result == legacy::SourceResult::Refused) {
    log_.push_back(files.source + " line " + std::to_string(source.refusedLine) + ": " + source.reason +
                   "; the program gets no pass file of this run");
    return ProgramResult::Failed;
  }
  totalLines_ = static_cast<long>(source.lines.size());
  scan_ = ScanState{};
  interpreter_.startFile(&names);
  std::vector<std::string> input = std::move(source.lines);
  // Counts files written, not passes run: with rules in passes 1 and 3 only, and both writing, the
  // files end in .001 and .002 and pass 3 reads .001.
  int generation = 0;
  for (int pass = 1; pass <= kPasses; ++pass) {
    if (interpreter_.exitMarker == ExitMarker::Exit) break;
    if (!hasRules(pass)) continue;
    if (generation > 0) {
      legacy::SourceText previous = legacy::readSource(passFile(files, generation), kLineLength);
      if (previous.result != legacy::SourceResult::Read) {
        log_.push_back("CANT OPEN INPUT " + (previous.status.empty() ? std::string("30") : previous.status) + " " +
                       passFile(files, generation));
        failed_ = true;
        continue;
      }
      input = std::move(previous.lines);
    }
    // The output keeps a reference to the options in stores_, so an option rule already holds for
    // the rebuild of the line in hand.
    PassOutput out(stores_.output);
    output_ = &out;
    const bool ran = runPass(pass, input);
    output_ = nullptr;
    if (!ran) return ProgramResult::Aborted;
    // A pass that wrote no line makes no file, and the next pass reads the same input again.
    if (!out.opened()) continue;
    ++generation;
    if (replaceFile(passFile(files, generation), out.text()) != ReplaceResult::Done) {
      log_.push_back("CANT OPEN OUTPUT " + passFile(files, generation));
      failed_ = true;
      break;
    }
  }
  if (generation > 0 && !failed_ && files.isPanel) checkPanelGroups(passFile(files, generation));
  return failed_ ? ProgramResult::Failed : ProgramResult::Converted;
}

// The converted program must not name a panel group the panels' copybooks no longer hold: each
// such name gets a log line, and the program counts as not converted whole.
void ProgramPasses::checkPanelGroups(const std::string& converted) {
  const legacy::SourceText text = legacy::readSource(converted, kLineLength);
  if (text.result != legacy::SourceResult::Read) return;
  for (const LeftGroup& g : leftPanelGroups(text.lines, files_->isPanel)) {
    log_.push_back(converted + " line " + std::to_string(g.line) + ": " +
                   (g.call.empty() ? std::string() : "CALL " + g.call + " names ") + g.name +
                   ", a group of the legacy panel that its copybook does not hold; change it by hand");
    failed_ = true;
  }
}

bool ProgramPasses::runPass(int pass, const std::vector<std::string>& input) {
  input_ = &input;
  next_ = 0;
  linesRead_ = 0;
  line_.layout = SourceLayout::Unknown;
  // A literal left open by the pass before counts its lines from this pass's start.
  if (scan_.literalOpen) scan_.literalLine = 0;
  interpreter_.exitMarker = ExitMarker::None;
  while (interpreter_.exitMarker == ExitMarker::None) {
    interpreter_.endLine();
    const Read r = readSourceLine();
    if (r == Read::Aborted) return false;
    if (r == Read::End) return true;
    line_.status = 'R';
    interpreter_.convertLine(line_, pass);
    // The line of an EXIT or EXITPASS rule is still written, with what the rules before it did;
    // the loop ends after that.
    writeLine();
    if (interpreter_.restartBound()) {
      output_->writeFlag(line_, "RESTARTSCAN BOUND OF 100 REACHED");
      log_.push_back(files_->source + " line " + std::to_string(linesRead_) + " pass " + std::to_string(pass) +
                     ": RESTARTSCAN started the line 100 times; it is written as it stood");
    }
    interpreter_.endLine();
  }
  // EXITPASS or EXIT: the rest of the input as it stands.
  for (Read r = readSourceLine(); r != Read::End; r = readSourceLine()) {
    if (r == Read::Aborted) return false;
    line_.status = 'R';
    writeLine();
    interpreter_.endLine();
  }
  return true;
}

// Hands back the next line that has words for the rules. A line for which the scanner gives
// anything but Words is written as read right here, which keeps the output in input order.
ProgramPasses::Read ProgramPasses::readSourceLine() {
  for (;;) {
    line_.clearWords();
    if (next_ >= input_->size()) return Read::End;
    line_.source = (*input_)[next_++];
    ++linesRead_;
    if (linesRead_ % kProgressEvery == 0) {
      const std::string message = "Source Lines: " + zeroPadded(linesRead_, 6) + " of " + zeroPadded(totalLines_, 6) +
                                  " - File " + zeroPadded(files_->fileNumber, 6) + " of " +
                                  zeroPadded(files_->fileCount, 6) + ".";
      if (!progress_.lines(message, linesRead_ < totalLines_ ? rounded(linesRead_, totalLines_) : -1))
        return Read::Aborted;
    }
    if (scan_.literalOpen && linesRead_ - scan_.literalLine >= kQuoteLines) {
      output_->writeRaw(kUnmatchedQuote);
      scan_.literalOpen = false;
    }
    scan_.scanComments = stores_.scanComments;
    if (scanLine(line_, scan_, linesRead_) == Scanned::Words) return Read::Ready;
    line_.status = 'R';
    writeLine();
  }
}

void ProgramPasses::writeLine() {
  output_->writeLine(line_);
  // True once per pass, since each pass has its own output. It must follow the write, which is
  // what opens the output.
  if (output_->takeOpened()) scan_.procedureSeen = false;
  if (!output_->refusal().empty())
    log_.push_back(files_->source + " line " + std::to_string(linesRead_) + ": kept as read, " + output_->refusal());
}

}  // namespace qv::sources
