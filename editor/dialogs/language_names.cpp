// A language name becomes the words P-LANGUAGE-N and P-STRINGS-N of the copybook; the longer one
// decides the room the name has.
#include "editor/dialogs/language_names.h"

#include "editor/generator/cobol_words.h"
#include "editor/generator/condition_names.h"

namespace qv::dialogs {

std::string languageNameProblem(std::string_view panelName, std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
  const std::string_view problem = generator::cobolWordProblem(name);
  if (!problem.empty()) return "The language name is no COBOL word: " + std::string(problem);
  const std::string longest = generator::panelPrefix(panelName) + "LANGUAGE-";
  const int room = generator::kWordLimit - static_cast<int>(longest.size());
  if (static_cast<int>(name.size()) > room)
    return "A COBOL word has at most " + std::to_string(generator::kWordLimit) + " characters: with this panel's " +
           longest + " the language name has room for " + std::to_string(room < 0 ? 0 : room) + ".";
  return {};
}

}  // namespace qv::dialogs
