// The names the program generator's template list offers from the TEMPLATE folder, and the file
// an entry names.
#pragma once

#include <string>
#include <vector>

namespace qv::shells {

constexpr int kTemplateListLimit = 20;
constexpr std::size_t kTemplateNameLength = 8;

// The list's entries: for each file of the folder whose name ends in ".QTM", its name up to the
// first "." cut to 8 characters, then up to its first "-", upper case; at most 20, in the order of
// the listing, an entry that comes out blank or again left out.
std::vector<std::string> templateNames(const std::string& folder);

// The file that an entry names: the folder, the entry up to its first blank, ".QTM".
std::string templatePath(const std::string& folder, const std::string& entry);

}  // namespace qv::shells
