// Lines are kept without their trailing blanks and end in CR LF; X'FF' becomes a blank again in
// every line written. A rebuild that would lose text (words the scanner did not split, a word
// pushed off the full table, a word that cannot end before the right margin) writes the line as
// read with a flag line after it instead.
#include "converter/sources/pass_output.h"

#include <algorithm>
#include <vector>

#include "converter/sources/script_compiler.h"

namespace qv::sources {
namespace {

constexpr int kFallbackColumn = 20;

struct Margins {
  int first;   // the column of the first word
  int limit;   // a word ends at most one column before it
};

Margins marginsOf(const SourceLine& line) {
  switch (line.layout) {
    case SourceLayout::Fixed: return {line.indent + 6, 72};
    case SourceLayout::Columns74: return {line.indent + 1, 74};
    default: return {line.indent + 1, static_cast<int>(kLineLength)};
  }
}

std::string freshLine(const SourceLine& line, bool flag) {
  std::string out(kLineLength, ' ');
  if (flag && line.layout == SourceLayout::Fixed) out.replace(0, 6, ">>>>>>");
  if (flag && line.layout == SourceLayout::Columns74) out.replace(74, 4, "<<<<");
  return out;
}

std::string shown(std::string_view record) {
  std::string s(record);
  std::replace(s.begin(), s.end(), kHeldBlank, ' ');
  return s;
}

}  // namespace

void PassOutput::put(std::string_view record) {
  if (!opened_) {
    opened_ = true;
    justOpened_ = true;
  }
  const std::string s = shown(record.substr(0, std::min(record.size(), kLineLength)));
  text_.append(s, 0, s.find_last_not_of(' ') + 1);
  text_ += "\r\n";
}

void PassOutput::writeRaw(std::string_view text) { put(text); }

void PassOutput::commentMark(SourceLine& line) {
  if (line.layout == SourceLayout::Fixed) {
    line.source.replace(0, 7, "<<<<<<*");
  } else {
    line.source[0] = '*';
  }
}

void PassOutput::writeFlag(const SourceLine& line, std::string_view reason) {
  const std::string text = "QVEXCODE: KEPT AS READ: " + std::string(reason);
  if (line.layout == SourceLayout::Fixed) {
    put((">>>>>>*" + text).substr(0, 72));
  } else {
    put(("*" + text).substr(0, 74));
  }
}

void PassOutput::preserveOldLine(SourceLine& line) {
  if (!options_.preserveOld) return;
  commentMark(line);
  put(line.source);
}

void PassOutput::writeLine(SourceLine& line) {
  refusal_.clear();
  if (deleteLine && line.status != 'I') {
    preserveOldLine(line);
    deleteLine = false;
  } else if (line.status == 'R') {
    put(line.source);
  } else if (line.status == 'I') {
    put(insertLine);
    insertLine.assign(kLineLength, ' ');
    return;  // the line after the line in hand waits for it
  } else {
    rebuild(line);
  }
  if (insertAfter) {
    put(afterLine);
    afterLine.assign(kLineLength, ' ');
    insertAfter = false;
  }
}

void PassOutput::rebuild(SourceLine& line) {
  const Margins m = marginsOf(line);
  std::vector<std::string> lines;
  std::string out = freshLine(line, options_.flagChanges);
  int next = m.first;
  bool holdsWord = false;
  if (line.textPastWords) refusal_ = "TEXT PAST ITS 30TH WORD";
  if (line.wordPushedOut) refusal_ = "A WORD PUSHED OFF THE FULL WORD TABLE";
  const int last = std::min(line.wordCount, kWordSlots);
  for (int k = 1; k <= last && refusal_.empty(); ++k) {
    const std::string_view w = wordText(line.word(k));
    if (w.empty()) continue;
    const int l = static_cast<int>(w.size());
    if (next + l > m.limit) {
      if (holdsWord) {
        lines.push_back(out);
        out = freshLine(line, options_.flagChanges);
        next = m.first;
        holdsWord = false;
      }
      if (next + l > m.limit) next = kFallbackColumn;
      if (next + l > m.limit) {
        refusal_ = "A WORD TOO LONG FOR COLUMN " + std::to_string(m.limit);
        break;
      }
    }
    out.replace(static_cast<std::size_t>(next - 1), w.size(), w);
    next += l + 1;
    holdsWord = true;
  }
  if (!refusal_.empty()) {
    put(line.source);
    writeFlag(line, refusal_);
    return;
  }
  preserveOldLine(line);
  lines.push_back(out);
  for (const std::string& l : lines) put(l);
}

}  // namespace qv::sources
