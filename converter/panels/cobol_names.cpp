// A name is legal when the generator's own word check passes it; what cannot be mended that way
// (no letter, a reserved word, a character outside the word's) gives no name.
#include "converter/panels/cobol_names.h"

#include "common/fixed_text.h"
#include "editor/generator/cobol_words.h"

namespace qv::panels {

std::string legalName(std::string_view name, std::size_t limit) {
  std::string word;
  for (const char c : upperCase(name)) {
    if (c == ' ' || c == '\0') continue;
    word += c == '_' ? '-' : c;
  }
  if (word.size() > limit) word.resize(limit);
  while (!word.empty() && word.back() == '-') word.pop_back();
  while (!word.empty() && word.front() == '-') word.erase(0, 1);
  if (word.empty() || !generator::cobolWordProblem(word).empty()) return {};
  return word;
}

}  // namespace qv::panels
