// The checks of the names the dialogs take for copybook words: a language name, a COBOL word that
// with this panel's prefix and "LANGUAGE-" or "STRINGS-" before it makes words of at most 30, and a
// menu item's 88-name, with the prefix before it and, for an item the program switches, "-DISABLED".
#pragma once

#include <string>
#include <string_view>

namespace qv::dialogs {

// Why the name cannot name a language of the panel; empty when it can. Trailing blanks ignored.
std::string languageNameProblem(std::string_view panelName, std::string_view name);
// The same for a menu item's 88-name; a blank name is allowed (the copybook names no condition).
std::string conditionNameProblem(std::string_view panelName, std::string_view name, bool switched);

}  // namespace qv::dialogs
