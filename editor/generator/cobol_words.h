// The COBOL word rules every name the copybook carries keeps to: letters, digits and inner
// hyphens, at least one letter, at most 30 characters (the COBOL-85 limit the system supports),
// and no word COBOL reserves.
#pragma once

#include <string_view>

namespace qv::generator {

constexpr int kWordLimit = 30;

// Why the text is not a COBOL word; empty when it is one. Upper-case letters only: the generator
// upper-cases names before it checks them.
std::string_view cobolWordProblem(std::string_view word);

// A panel name (at most 8 characters, trailing blanks ignored) that can begin every data name
// of the copybook and name its files: a word that begins with a letter.
bool validPanelName(std::string_view name);

}  // namespace qv::generator
