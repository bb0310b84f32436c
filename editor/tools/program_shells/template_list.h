// Where the program generator finds its templates: the editor's folder from the path of its own
// program file, the TEMPLATE folder in it, and the names its template list offers.
#pragma once

#include <string>
#include <vector>

namespace qv::shells {

constexpr int kTemplateListLimit = 20;
constexpr std::size_t kTemplateNameLength = 8;

// The folder of the running program file, ended by "\"; empty when the path cannot be read.
std::string editorFolder();

// <editor folder>TEMPLATE\ .
std::string templateFolder(const std::string& editorFolder);

// The list's entries: for each file of the folder whose name ends in ".QTM", its name up to the
// first "." cut to 8 characters, then up to its first "-", upper case; at most 20, in the order of
// the listing, an entry that comes out blank or again left out.
std::vector<std::string> templateNames(const std::string& folder);

// The file that an entry names: the folder, the entry up to its first blank, ".QTM".
std::string templatePath(const std::string& folder, const std::string& entry);

}  // namespace qv::shells
