// The template folder's list: the files ending in ".QTM", as the tools' folder listing finds them
// whatever its wildcard matches on the way (short names, case), and their entries.
#include "editor/tools/program_shells/template_list.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "editor/tools/folder_listing.h"

namespace qv::shells {

std::vector<std::string> templateNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& file : tools::listFolder(folder, "QTM").names) {
    std::string entry = file.substr(0, std::min(file.find('.'), kTemplateNameLength));
    entry = upperCase(std::string(trimmed(entry.substr(0, entry.find('-')))));
    if (entry.empty() || std::find(names.begin(), names.end(), entry) != names.end()) continue;
    names.push_back(entry);
    if (static_cast<int>(names.size()) >= kTemplateListLimit) break;
  }
  return names;
}

std::string templatePath(const std::string& folder, const std::string& entry) {
  return folder + std::string(firstWord(entry)) + ".QTM";
}

}  // namespace qv::shells
