// The compiler: every line read as a record of 255 columns; comment lines passed over; a rule line
// whose keyword is unknown, a condition whose block has no end in its pass group, or more rules
// than the table holds refuse the script, so that no run starts on a script that does other than
// it says.
#include "converter/sources/script_compiler.h"

#include <cstdio>

namespace qv::sources {
namespace {

// Lines are padded to at least this length and operands are read no further than column 255; a
// longer line is not refused, its tail is ignored.
constexpr std::size_t kRecordLength = 255;
constexpr std::size_t kKeywordColumn = 2;  // column 3, from 0
constexpr std::size_t kOperandColumn = 18;  // column 19

bool isCondition(const RuleEntry& r) {
  return r.keyword->family == Family::Condition || r.keyword->family == Family::LineCondition;
}

std::string withoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

CompiledScript refused(std::int16_t code, std::size_t line, std::string reason) {
  CompiledScript s;
  s.code = code;
  s.line = line;
  s.reason = std::move(reason);
  return s;
}

}  // namespace

// Example: 'GO TO' in quotes becomes GO, X'FF', TO and 250 blanks. The held blank keeps the
// operand in one piece for code that stops at the first blank, and a quoted trailing blank still
// counts in its length, since wordText counts X'FF'.
std::string quotedOperand(std::string_view field) {
  std::string operand(field.substr(0, std::min(field.size(), kOperandLength)));
  operand.resize(kOperandLength, ' ');
  const char mark = operand[0];
  if (mark != '\'' && mark != '"') return operand;
  std::size_t last = operand.size();
  while (last > 0 && static_cast<unsigned char>(operand[last - 1]) <= 0x20) --last;
  // A lone mark has nothing to close it: the field stays as written.
  if (last < 2 || operand[last - 1] != mark) return operand;
  // Both marks are dropped: for 'A B' last is 5, so three characters are taken from position 1. An
  // empty pair of marks gives an operand of blanks only.
  std::string inner = operand.substr(1, last - 2);
  for (char& c : inner) {
    if (c == ' ') c = kHeldBlank;
  }
  inner.resize(kOperandLength, ' ');
  return inner;
}

// The group is the pass digit of the entry after the condition, not of the condition itself.
// Entries with another digit are skipped whole, so they neither open nor close a level. Example
// within one group: conditions at 4 and 5 and ENDIFs at 6 and 7 give 7 for the condition at 4.
std::size_t blockEnd(const std::vector<RuleEntry>& rules, std::size_t index) {
  if (index + 1 >= rules.size()) return rules.size();
  const char group = rules[index + 1].pass;
  int level = 0;
  for (std::size_t i = index + 1; i < rules.size(); ++i) {
    const RuleEntry& r = rules[i];
    if (r.pass != group) continue;
    if (r.keyword->family == Family::BlockEnd) {
      if (level == 0) return i;
      --level;
    } else if (isCondition(r)) {
      ++level;
    }
  }
  return rules.size();
}

CompiledScript compileScriptText(std::string_view text) {
  CompiledScript s;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string line = withoutLineEnd(text.substr(0, end));
    // A last line without LF takes the rest of the text and leaves it empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    // The line was counted before this test, so reported numbers match the script as an editor
    // shows it.
    if (line.empty() || line[0] < '0' || line[0] > '9') continue;
    // The padding keeps both column cuts below within the string, however short the line is.
    line.resize(std::max(line.size(), kRecordLength), ' ');
    const std::string_view keywordField = std::string_view(line).substr(kKeywordColumn, kKeywordLength);
    const Keyword* k = findKeyword(keywordField);
    if (k == nullptr) {
      std::string written(keywordField);
      while (!written.empty() && written.back() == ' ') written.pop_back();
      return refused(CompileCode::kWrongRule, number, "the keyword \"" + written + "\" is not one of the language");
    }
    // Tested before the entry is added: the 600th rule is taken, the 601st refuses the script.
    if (s.rules.size() == kRuleLimit)
      return refused(CompileCode::kWrongRule, number, "the script holds more than 600 rules");
    RuleEntry r;
    r.pass = line[0];
    r.keyword = k;
    r.operand = quotedOperand(std::string_view(line).substr(kOperandColumn, kRecordLength - kOperandColumn));
    r.line = number;
    s.rules.push_back(std::move(r));
  }
  if (s.rules.empty()) return refused(CompileCode::kNoRule, 0, "NO SCRIPT FOUND");
  // Blocks can be checked only now, because blockEnd looks ahead through the finished table.
  for (std::size_t i = 0; i < s.rules.size(); ++i) {
    if (isCondition(s.rules[i]) && blockEnd(s.rules, i) == s.rules.size())
      return refused(CompileCode::kWrongRule, s.rules[i].line,
                     "the condition " + std::string(s.rules[i].keyword->text) + " has no ENDIF in its pass");
  }
  return s;
}

CompiledScript compileScript(const std::string& path) {
  // Binary mode leaves CR LF as it stands; withoutLineEnd drops the CR.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return refused(CompileCode::kCannotOpen, 0, "CANT OPEN SCRIPT");
  std::string text;
  char chunk[16384];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  std::fclose(f);
  return compileScriptText(text);
}

}  // namespace qv::sources
