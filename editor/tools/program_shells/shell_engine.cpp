// The processing of snippet lines in the order the markers are looked at: placeholders,
// "??END-IF:", "??IF:" with its block, "!!" directives, then the line is written. Placeholders
// are replaced left to right, scanning on after each value, so a value that holds "@@" is never
// read again and an "@@" without its closing pair stays text.
#include "editor/tools/program_shells/shell_engine.h"

#include <algorithm>
#include <array>

#include "common/fixed_text.h"

namespace qv::shells {
namespace {

constexpr std::size_t kWidth = kLineWidth;
constexpr std::size_t kSequenceArea = 6;

bool holds(std::string_view line, std::string_view marker) {
  return line.find(marker) != std::string_view::npos;
}

// Whether the line holds a character that may begin "??IF:", "!!" and the like: a plain loop over
// its characters, where the library's search for a set makes a call into the C library per step.
bool mayHoldDirectives(std::string_view line) {
  for (char c : line)
    if (c == '?' || c == '!') return true;
  return false;
}

// The text split at runs of blanks into three words, as UNSTRING DELIMITED BY ALL SPACE does:
// a blank at its start makes the first word empty.
std::array<std::string, 3> threeWords(std::string_view text) {
  std::array<std::string, 3> w;
  std::size_t at = 0;
  for (std::string& word : w) {
    const std::size_t blank = text.find(' ', at);
    word = std::string(text.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at))
               .substr(0, kWordLength);
    if (blank == std::string_view::npos) break;
    at = text.find_first_not_of(' ', blank);
    if (at == std::string_view::npos) break;
  }
  return w;
}

}  // namespace

EngineResult ShellEngine::run(std::string_view name) {
  stack_.clear();
  pushes_ = 0;
  if (include(name) != Pushed::Done) return EngineResult::Done;
  stack_.back().panel = words_.panels().current();
  return process();
}

const Section* ShellEngine::pushable(std::string_view name, StackEntry& entry) const {
  const Section* s = findSection(sections_, name);
  if (s == nullptr) return nullptr;
  entry.section = *s;
  entry.kind = kindOf(s->kind);
  entry.resumeLine = s->headerLine;
  return words_.guardHolds(entry) ? s : nullptr;
}

ShellEngine::Pushed ShellEngine::overflow(std::string_view why) {
  display_.stop("Snippit stack overflow - " + std::string(why));
  return Pushed::Overflow;
}

ShellEngine::Pushed ShellEngine::include(std::string_view name) {
  StackEntry entry;
  const Section* s = pushable(name, entry);
  if (s == nullptr) return Pushed::Nothing;
  if (stack_.size() >= kStackLimit) return overflow("Perhaps recursive snippit inclusion");
  if (++pushes_ > kPushLimit) return overflow("Perhaps recursive snippit scheduling");
  if (!stack_.empty()) {
    stack_.back().resumeLine = reader_.counter();
    stack_.back().panel = words_.panels().current();
  }
  stack_.push_back(entry);
  words_.nextItem(stack_.back());
  reader_.positionTo(s->headerLine);
  return Pushed::Done;
}

ShellEngine::Pushed ShellEngine::schedule(std::string_view name) {
  StackEntry entry;
  if (pushable(name, entry) == nullptr) return Pushed::Nothing;
  if (stack_.size() >= kStackLimit || ++pushes_ > kPushLimit) return overflow("Perhaps recursive snippit scheduling");
  // The new bottom keeps the panel of the entry it displaces. A panel loop counts its panels in
  // that number, so it starts from none, on open panel 1, as an included one does.
  const int displaced = stack_.front().panel;
  entry.panel = entry.kind == SnippetKind::PanelLoop ? 0 : displaced;
  stack_.insert(stack_.begin(), entry);
  if (!words_.nextItem(stack_.front()) && entry.kind == SnippetKind::PanelLoop) stack_.front().panel = displaced;
  return Pushed::Done;
}

EngineResult ShellEngine::process() {
  while (!stack_.empty()) {
    reader_.nextLine();
    if (reader_.atEnd() || reader_.atHeader()) {
      endSnippet();
      continue;
    }
    const LineShape& shape = reader_.shape();
    // Most lines hold no marker at all and go out as they stand.
    if (shape.placeholders.empty() && !shape.directives) {
      write(std::string_view(reader_.line()).substr(0, shape.end));
      continue;
    }
    line_.clear();
    if (format_ == SourceFormat::Standard && !shape.directives) {
      // Expanded where it goes; a value may bring a directive's characters with it, which takes
      // the line back out.
      const std::size_t start = out_.size();
      if (!expand(reader_.line(), shape, out_)) {
        endLine(start);
        continue;
      }
      line_.assign(out_, start, std::string::npos);
      out_.resize(start);
    } else {
      expand(reader_.line(), shape, line_);
    }
    const std::string_view line = line_;
    if (!mayHoldDirectives(line)) {
      write(line);
      continue;
    }
    if (holds(line, "??END-IF:")) continue;
    if (holds(line, "??IF:") && !conditionHolds(line)) {
      if (holds(line, "!!THEN")) {
        skipBlock();
        // A block without its end marker ends with its snippet.
        if (reader_.atEnd() || reader_.atHeader()) endSnippet();
      }
      continue;
    }
    if (const std::size_t at = line.find("!!"); at != std::string_view::npos) {
      if (directive(line.substr(at + 2)) == Pushed::Overflow) return EngineResult::Overflow;
      continue;
    }
    write(line);
  }
  return EngineResult::Done;
}

void ShellEngine::endSnippet() {
  if (words_.nextItem(stack_.back())) {
    reader_.positionTo(stack_.back().section.headerLine);
    return;
  }
  stack_.pop_back();
  if (stack_.empty()) return;
  const StackEntry& top = stack_.back();
  reader_.positionTo(top.resumeLine);
  if (top.panel > 0) words_.panels().select(top.panel);
}

// The line with its placeholders replaced from left to right, cut at column 80: the text before
// each, its value, and on after its closing pair. A placeholder whose closing pair the values
// before it pushed past column 80 stays as the text it was.
bool ShellEngine::expand(const std::string& line, const LineShape& shape, std::string& into) {
  const std::size_t start = into.size();
  const auto width = [&] { return into.size() - start; };
  bool directives = false;
  std::size_t at = 0;
  for (const Placeholder& p : shape.placeholders) {
    into.append(line, at, p.open - at);
    at = p.open;
    if (width() + (p.close - p.open) + 1 >= kWidth) break;
    if (p.row == -2)
      p.row = ShellVocabulary::placeholderRow(std::string_view(line).substr(p.open + 2, p.close - p.open - 2));
    directives = words_.appendValue(p.row, stack_.back().counters, into) || directives;
    at = p.close + 2u;
    if (width() >= kWidth) break;
  }
  // The blanks after the line's last character would only be dropped again at its end.
  if (width() < kWidth && at < shape.end) into.append(line, at, std::min<std::size_t>(kWidth - width(), shape.end - at));
  if (width() > kWidth) into.resize(start + kWidth);
  return directives;
}

bool ShellEngine::conditionHolds(std::string_view line) const {
  std::array<std::string, 3> w = threeWords(line.substr(line.find("??IF:") + 5));
  // With no third word the second takes its place, and the operand is blank.
  if (trimmed(w[2]).empty() && !trimmed(w[1]).empty()) {
    w[2] = w[1];
    w[1].clear();
  }
  return words_.condition(w[0], w[1]);
}

void ShellEngine::skipBlock() {
  int depth = 0;
  for (;;) {
    reader_.nextLine();
    if (reader_.atEnd() || reader_.atHeader()) return;
    const std::string& l = reader_.line();
    if (holds(l, "!!THEN")) {
      ++depth;
    } else if (holds(l, "!!END-IF:") || holds(l, "??END-IF:")) {
      if (depth == 0) return;
      --depth;
    }
  }
}

ShellEngine::Pushed ShellEngine::directive(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::string_view word = trimmed(text.substr(0, colon).substr(0, kWordLength));
  std::string_view argument;
  if (colon != std::string_view::npos) {
    const std::size_t from = text.find_first_not_of(':', colon);
    if (from != std::string_view::npos) argument = text.substr(from, text.find(':', from) - from);
  }
  argument = argument.substr(0, kWordLength);
  if (word == "INCLUDE") return include(argument);
  if (word == "SCHEDULE") return schedule(argument);
  return Pushed::Nothing;
}

void ShellEngine::write(std::string_view line) {
  const std::string_view text =
      format_ == SourceFormat::Short ? line.substr(std::min(kSequenceArea, line.size())) : line;
  const std::size_t start = out_.size();
  out_.append(text);
  endLine(start);
}

void ShellEngine::endLine(std::size_t start) {
  std::size_t end = out_.size();
  while (end > start && out_[end - 1] == ' ') --end;
  out_.resize(end);
  out_.push_back('\r');
  out_.push_back('\n');
}

}  // namespace qv::shells
