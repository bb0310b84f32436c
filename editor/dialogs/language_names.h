// The check of a language name the translation dialogs take: a COBOL word that, with this panel's
// prefix and the copybook's "LANGUAGE-" and "STRINGS-" before it, makes words of at most 30.
#pragma once

#include <string>
#include <string_view>

namespace qv::dialogs {

// Why the name cannot name a language of the panel; empty when it can. Trailing blanks ignored.
std::string languageNameProblem(std::string_view panelName, std::string_view name);

}  // namespace qv::dialogs
