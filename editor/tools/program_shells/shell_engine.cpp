// The processing of snippet lines in the order the markers are looked at: placeholders,
// "??END-IF:", "??IF:" with its block, "!!" directives, then the line is written. Placeholders
// are replaced left to right, scanning on after each value, so a value that holds "@@" is never
// read again and an "@@" without its closing pair stays text.
#include "editor/tools/program_shells/shell_engine.h"

#include <array>

#include "common/fixed_text.h"

namespace qv::shells {
namespace {

constexpr std::size_t kWidth = kLineWidth;
constexpr std::size_t kSequenceArea = 6;

bool holds(std::string_view line, std::string_view marker) {
  return line.find(marker) != std::string_view::npos;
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
    std::string line = reader_.line();
    replacePlaceholders(line);
    if (holds(line, "??END-IF:")) continue;
    if (holds(line, "??IF:") && !conditionHolds(line)) {
      if (holds(line, "!!THEN")) {
        skipBlock();
        // A block without its end marker ends with its snippet.
        if (reader_.atEnd() || reader_.atHeader()) endSnippet();
      }
      continue;
    }
    if (const std::size_t at = line.find("!!"); at != std::string::npos) {
      if (directive(std::string_view(line).substr(at + 2)) == Pushed::Overflow) return EngineResult::Overflow;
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

void ShellEngine::replacePlaceholders(std::string& line) const {
  std::size_t from = 0;
  while (from < kWidth) {
    const std::size_t open = line.find("@@", from);
    if (open == std::string::npos) return;
    const std::size_t close = line.find("@@", open + 2);
    if (close == std::string::npos) return;
    const std::string value =
        words_.value(std::string_view(line).substr(open + 2, close - open - 2).substr(0, kWordLength),
                     stack_.back().counters);
    line = line.substr(0, open) + value + line.substr(close + 2);
    line.resize(kWidth, ' ');
    from = open + value.size();
  }
}

bool ShellEngine::conditionHolds(const std::string& line) const {
  std::array<std::string, 3> w = threeWords(std::string_view(line).substr(line.find("??IF:") + 5));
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

void ShellEngine::write(const std::string& line) {
  const std::string_view text = format_ == SourceFormat::Short ? std::string_view(line).substr(kSequenceArea)
                                                                : std::string_view(line);
  const std::size_t end = text.find_last_not_of(' ');
  if (end != std::string_view::npos) out_.append(text.substr(0, end + 1));
  out_.append("\r\n");
}

}  // namespace qv::shells
