// The writing side of a pass: every line the pass reads goes out as read, rebuilt from its words
// (with the change marks and the old line kept as a comment ahead of it, as the options say), as
// a comment, or not at all, and the lines the rules insert go before or after it. The pass file
// is made whole in memory and takes its name only when the pass ends.
#pragma once

#include <string>
#include <string_view>

#include "converter/sources/source_line.h"

namespace qv::sources {

// The two options of the output, each the keyword that last set it.
struct OutputOptions {
  bool flagChanges = true;   // FLAGCHANGES: marks on rebuilt lines
  bool preserveOld = true;   // PRESERVEOLD: the old line as a comment ahead of its rebuild
};

class PassOutput {
 public:
  explicit PassOutput(const OutputOptions& options) : options_(options) {}

  // WRITE-LINE for the line in hand, by its status.
  void writeLine(SourceLine& line);
  // COMMENT-MARK: the line as read made a comment line of its layout.
  static void commentMark(SourceLine& line);
  // A line straight to the file (the unmatched-quote line).
  void writeRaw(std::string_view text);
  // A comment line of the layout that says why the line before it was kept as read.
  void writeFlag(const SourceLine& line, std::string_view reason);

  std::string insertLine;   // INSERT-LINE of INSERTBEFORE, blanks in quoted text as X'FF'
  std::string afterLine;    // the line INSERTAFTER writes after the line in hand
  bool insertAfter = false;
  bool deleteLine = false;

  // Whether the pass has written a line (the file is then made), and the lines so far.
  bool opened() const { return opened_; }
  const std::string& text() const { return text_; }
  // True once when the first line of the pass is written (PROCEDURE-SEEN is then cleared).
  bool takeOpened() {
    const bool first = justOpened_;
    justOpened_ = false;
    return first;
  }
  // Why the last rebuild was refused; empty when none was.
  const std::string& refusal() const { return refusal_; }

 private:
  void put(std::string_view record);
  void preserveOldLine(SourceLine& line);
  void rebuild(SourceLine& line);

  const OutputOptions& options_;
  std::string text_;
  bool opened_ = false;
  bool justOpened_ = false;
  std::string refusal_;
};

}  // namespace qv::sources
