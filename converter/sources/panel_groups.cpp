// The program's words outside comments and literals, read as they stand: a word <panel>-PANEL,
// with or without its period or comma, whose panel is one of the application's.
#include "converter/sources/panel_groups.h"

#include "common/fixed_text.h"
#include "converter/sources/word_tests.h"

namespace qv::sources {
namespace {

constexpr std::string_view kGroupSuffix = "-PANEL";

bool isComment(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos || line[first] == '*' || (line.size() > 6 && (line[6] == '*' || line[6] == '/'));
}

}  // namespace

std::vector<LeftGroup> leftPanelGroups(const std::vector<std::string>& lines,
                                       const std::function<bool(std::string_view)>& isPanel) {
  std::vector<LeftGroup> left;
  std::string call;
  bool afterCall = false;
  char quote = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (isComment(lines[n])) continue;
    const std::string text = upperCase(lines[n]);
    std::size_t at = 0;
    while (at < text.size()) {
      if (quote != 0) {
        const std::size_t end = text.find(quote, at);
        if (end == std::string::npos) break;
        at = end + 1;
        quote = 0;
        continue;
      }
      if (text[at] == ' ') {
        ++at;
        continue;
      }
      const std::size_t end = std::min(text.find(' ', at), text.size());
      std::string word = text.substr(at, end - at);
      if (word[0] == '"' || word[0] == '\'') {
        // A literal: the program a CALL names, else passed over to its closing mark.
        const std::size_t close = text.find(word[0], at + 1);
        if (afterCall) call = lines[n].substr(at, close == std::string::npos ? end - at : close - at + 1);
        afterCall = false;
        if (close == std::string::npos) {
          quote = word[0];
          break;
        }
        at = close + 1;
        continue;
      }
      at = end;
      const bool ends = word.back() == '.';
      while (!word.empty() && (word.back() == '.' || word.back() == ',')) word.pop_back();
      if (afterCall) call = word;
      // A CALL's arguments end at its period or at the next statement's verb.
      else if (isVerb(word) || word.starts_with("END-")) call.clear();
      afterCall = word == "CALL";
      if (word.size() > kGroupSuffix.size() && word.ends_with(kGroupSuffix) &&
          isPanel(std::string_view(word).substr(0, word.size() - kGroupSuffix.size())))
        left.push_back({n + 1, word, call});
      if (ends) call.clear();
    }
  }
  return left;
}

}  // namespace qv::sources
