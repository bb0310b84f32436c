// A language name becomes the words P-LANGUAGE-N and P-STRINGS-N of the copybook, the longer one
// deciding the room the name has; an 88-name P-N, and P-N-DISABLED for an item with switches.
#include "editor/dialogs/language_names.h"

#include "editor/generator/cobol_words.h"
#include "editor/generator/condition_names.h"

namespace qv::dialogs {

namespace {

std::string wordProblem(std::string_view what, std::string_view name, const std::string& before,
                        std::string_view after) {
  const std::string_view problem = generator::cobolWordProblem(name);
  if (!problem.empty()) return "The " + std::string(what) + " is no COBOL word: " + std::string(problem);
  const int room = generator::kWordLimit - static_cast<int>(before.size() + after.size());
  if (static_cast<int>(name.size()) > room)
    return "A COBOL word has at most " + std::to_string(generator::kWordLimit) + " characters: with this panel's " +
           before + (after.empty() ? "" : " and " + std::string(after)) + " the " + std::string(what) +
           " has room for " + std::to_string(room < 0 ? 0 : room) + ".";
  return {};
}

std::string_view untilBlanks(std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
  return name;
}

}  // namespace

std::string languageNameProblem(std::string_view panelName, std::string_view name) {
  return wordProblem("language name", untilBlanks(name), generator::panelPrefix(panelName) + "LANGUAGE-", {});
}

std::string conditionNameProblem(std::string_view panelName, std::string_view name, bool switched) {
  name = untilBlanks(name);
  if (name.empty()) return {};
  return wordProblem("88-name", name, generator::panelPrefix(panelName), switched ? "-DISABLED" : "");
}

}  // namespace qv::dialogs
