// The analysis of one line: prepared (upper case, its layout's text area), searched for the two
// field names, split into words with literals kept whole, classified and its values collected.
// Positions in the comments count from 1, as the columns of a source line do.
#include "converter/prescan/exit_key_analysis.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "converter/legacy/legacy_keys.h"
#include "runtime/entries.h"

namespace qv::prescan {
namespace {

constexpr std::string_view kPassToExit = "-PASS-TO-EXIT";
constexpr std::string_view kExitKey = "-EXIT-KEY";
constexpr char kHeldBlank = '\xFF';  // a blank inside a literal, so that the literal stays one word

bool oneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string upper(std::string_view line) {
  std::string s(line);
  s.resize(ExitKeyAnalysis::kLineLength, ' ');
  const auto count = static_cast<std::int32_t>(s.size());
  std::int32_t done = 0;
  QK_CHARUPPERBUFF(s.data(), &count, &done);
  return s;
}

// Columns from..to (1-based) of the line.
std::string_view columns(const std::string& line, std::size_t from, std::size_t to) {
  return std::string_view(line).substr(from - 1, to - from + 1);
}

std::string trimmedPrefix(std::string_view p) {
  const std::size_t end = p.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : p.substr(0, end + 1));
}

// A word as a value: without a leading "(", cut before a period that ends the sentence (only a
// word's last character has a blank after it, and only while it is shorter than a word can be)
// and before a ")".
std::string prepared(std::string word, bool& ended) {
  if (!word.empty() && word.front() == '(') word.erase(0, 1);
  ended = !word.empty() && word.back() == '.' && word.size() < ExitKeyAnalysis::kWordLength;
  if (ended) word.pop_back();
  const std::size_t close = word.find(')');
  if (close != std::string::npos) word.resize(close);
  return word;
}

}  // namespace

void ExitKeyAnalysis::reset() {
  format_ = Format::Undetermined;
  state_ = State::None;
  quote_ = 0;
  lastPassPanel_.clear();
  currentPanel_.clear();
}

// The first lines decide the layout: sequence numbers, or an identification division in column 8
// (standard) or in column 2.
void ExitKeyAnalysis::settleFormat(const std::string& line) {
  if (format_ != Format::Undetermined) return;
  const std::string_view sequence = columns(line, 1, 6);
  if (digits(sequence) && (line[6] == ' ' || line[6] == '*')) {
    format_ = Format::Standard;
  } else if (columns(line, 7, 19) == " ID DIVISION." || columns(line, 7, 20) == " ID  DIVISION." ||
             columns(line, 7, 31) == " IDENTIFICATION DIVISION." ||
             columns(line, 7, 32) == " IDENTIFICATION  DIVISION.") {
    format_ = Format::Standard;
  } else if (columns(line, 1, 13) == " ID DIVISION." || columns(line, 1, 25) == " IDENTIFICATION DIVISION.") {
    format_ = Format::FromColumnTwo;
  }
}

// The text area of the line in 80 characters; blank for a comment line.
std::string ExitKeyAnalysis::workingLine(const std::string& line) const {
  switch (format_) {
    case Format::Standard:
      return line[6] == '*' ? std::string(kLineLength, ' ') : std::string(columns(line, 8, 72)) + std::string(15, ' ');
    case Format::FromColumnTwo:
      return line[0] == '*' ? std::string(kLineLength, ' ') : std::string(columns(line, 2, 72)) + std::string(9, ' ');
    case Format::Undetermined:
      break;
  }
  return line[6] == '*' || line[0] == '*' ? std::string(kLineLength, ' ') : line;
}

// The prefix of a name whose suffix follows the first n characters of the working line: the text
// back to the nearest blank or "(", at most 8 characters, registered as a panel unless blank or
// PANEL. Blank when that place is the line's first or second position.
std::string ExitKeyAnalysis::prefixBefore(std::size_t n, PanelReferences& panels) const {
  std::size_t p = 0;
  for (std::size_t at = n; at >= 1; --at) {
    if (work_[at - 1] == ' ' || work_[at - 1] == '(') {
      p = at;
      break;
    }
  }
  if (p <= 1) return {};
  const std::string prefix = trimmedPrefix(std::string_view(work_).substr(p, std::min<std::size_t>(n - p, 8)));
  if (!prefix.empty() && prefix != kGenericPrefix) panels.registerPanel(prefix);
  return prefix;
}

// Words: the runs between blanks, at most 30 of at most 30 characters; a blank inside a literal is
// held as X'FF' first, the literal's state carrying over to the next line split.
void ExitKeyAnalysis::split() {
  for (char& c : work_) {
    if (quote_ == 0) {
      if (c == '\'' || c == '"') quote_ = c;
    } else if (c == quote_) {
      quote_ = 0;
    } else if (c == ' ') {
      c = kHeldBlank;
    }
  }
  words_.clear();
  wordAt_.clear();
  std::size_t at = 0;
  while (at < work_.size() && words_.size() < kWordLimit) {
    at = work_.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    std::size_t end = work_.find(' ', at);
    if (end == std::string::npos) end = work_.size();
    words_.push_back(work_.substr(at, std::min(end - at, kWordLength)));
    wordAt_.push_back(at);
    at = end;
  }
}

// The reference word and what stands before and after it decide what the line's values are.
bool ExitKeyAnalysis::classify(std::size_t& reference) {
  split();
  const std::string named = reference_ + std::string(kExitKey), written = alternative_ + std::string(kExitKey);
  const auto found = std::find_if(words_.begin(), words_.end(), [&](const std::string& w) {
    return w == named.substr(0, kWordLength) || w == written.substr(0, kWordLength);
  });
  if (found == words_.end()) return false;
  reference = static_cast<std::size_t>(found - words_.begin());
  const std::string before = reference > 0 ? words_[reference - 1] : std::string();
  const std::string after = reference + 1 < words_.size() ? words_[reference + 1] : std::string();
  if (oneOf(before, {"UNTIL", "IF", "WHEN"})) {
    state_ = oneOf(after, {"IN", "OF"}) ? State::Qualified : State::Condition;
  } else if (before == "EVALUATE") {
    state_ = State::Evaluate;
  } else if (oneOf(before, {"=", "<", ">", "EQUAL", "EQUALS", "GREATER", "LESS", "NOT"})) {
    state_ = State::Condition;
  }
  return true;
}

void ExitKeyAnalysis::collect(std::size_t from, PanelReferences& panels) {
  if (state_ == State::Qualified) {
    // The qualifier names the panel: the part of "<panel>-PANEL" after IN or OF.
    for (std::size_t w = 1; w < words_.size(); ++w) {
      if (!oneOf(words_[w - 1], {"IN", "OF"})) continue;
      const std::size_t at = words_[w].find("-PANEL");
      if (at == std::string::npos) continue;
      const std::string panel = words_[w].substr(0, std::min<std::size_t>(at, 8));
      if (!panel.empty() && panel != kGenericPrefix) panels.registerPanel(panel);
      currentPanel_ = reference_ = panel;
      state_ = State::Condition;
      break;
    }
  }
  if (state_ == State::Condition) {
    collectCondition(from, panels);
  } else if (state_ == State::Evaluate) {
    collectEvaluate(from, panels);
  }
}

// Every word from the start is a candidate value; a period or a statement verb ends the test for
// the lines after this one, not for the rest of this line.
void ExitKeyAnalysis::collectCondition(std::size_t from, PanelReferences& panels) {
  for (std::size_t w = from; w < words_.size(); ++w) {
    bool ended = false;
    const std::string word = prepared(words_[w], ended);
    testValue(word, panels);
    if (ended || oneOf(word, {"MOVE", "GO", "IF", "GOTO", "SET", "PERFORM", "CALL", "ADD", "SUBTRACT", "MULTIPLY",
                              "END-IF"}))
      state_ = State::None;
  }
}

// Only the values after WHEN; END-EVALUATE, or a period after a value, ends the EVALUATE.
void ExitKeyAnalysis::collectEvaluate(std::size_t from, PanelReferences& panels) {
  for (std::size_t w = from; w < words_.size(); ++w) {
    if (words_[w] == "END-EVALUATE" || words_[w] == "END-EVALUATE.") state_ = State::None;
    if (w == 0 || words_[w - 1] != "WHEN") continue;
    bool ended = false;
    testValue(prepared(words_[w], ended), panels);
    if (ended) state_ = State::None;
  }
}

// A number of at most three significant digits that is a legacy key code, or a key's name.
void ExitKeyAnalysis::testValue(const std::string& word, PanelReferences& panels) {
  if (word.empty()) return;
  if (word[0] >= '0' && word[0] <= '9') {
    std::string number = word.substr(0, word.find(' '));
    if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
    number = number.substr(number.size() - 4);
    if (!digits(number)) return;
    const int value = std::stoi(number);
    if (value < 1000 && legacy::legacyKeyOfCode(value) != nullptr) panels.recordKey(currentPanel_, value);
    return;
  }
  if (const legacy::LegacyKey* k = legacy::legacyKeyNamed(word)) panels.recordKey(currentPanel_, k->code);
}

void ExitKeyAnalysis::analyse(std::string_view text, PanelReferences& panels) {
  const std::string line = upper(text);
  settleFormat(line);
  work_ = workingLine(line);
  if (work_.find_first_not_of(' ') == std::string::npos) return;

  const std::size_t pass = work_.find(kPassToExit);
  const std::size_t passAt = pass == std::string::npos ? kLineLength : pass;
  if (passAt >= 1 && passAt <= 71) lastPassPanel_ = prefixBefore(passAt, panels);

  const std::size_t exit = work_.find(kExitKey);
  const std::size_t exitAt = exit == std::string::npos ? kLineLength : exit;
  reference_ = exitAt >= 1 && exitAt <= 71 ? prefixBefore(exitAt, panels) : std::string();
  alternative_ = reference_;
  if (reference_ == kGenericPrefix && panels.plainPanelCount() == 1 && !lastPassPanel_.empty())
    reference_ = lastPassPanel_;

  if (!reference_.empty()) {
    currentPanel_ = reference_;
    state_ = State::None;
    std::size_t word = 0;
    if (classify(word)) collect(word, panels);
  } else if (state_ != State::None) {
    split();
    collect(0, panels);
  }
}

}  // namespace qv::prescan
