// The template folder listed through the C library; which names count is decided here, by their
// ending, whatever the listing's wildcard matches on the way (short names, case).
#include "editor/tools/program_shells/template_list.h"

#include <io.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>

#include "common/fixed_text.h"

namespace qv::shells {
namespace {

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool templateFile(const std::string& name) {
  return name.size() > 4 && upper(name.substr(name.size() - 4)) == ".QTM";
}

}  // namespace

std::string editorFolder() {
  // The module's own path: as it was started, under Wine, the command may name it otherwise.
  if (_pgmptr == nullptr) return {};
  const std::string program(_pgmptr);
  const std::size_t slash = program.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
}

std::string templateFolder(const std::string& editorFolder) {
  return editorFolder + "TEMPLATE\\";
}

std::vector<std::string> templateNames(const std::string& folder) {
  std::vector<std::string> names;
  _finddata_t found{};
  const intptr_t search = _findfirst((folder + "*").c_str(), &found);
  if (search == -1) return names;
  do {
    const std::string file = found.name;
    if ((found.attrib & _A_SUBDIR) != 0 || !templateFile(file)) continue;
    std::string entry = file.substr(0, std::min(file.find('.'), kTemplateNameLength));
    entry = upper(std::string(trimmed(entry.substr(0, entry.find('-')))));
    if (entry.empty() || std::find(names.begin(), names.end(), entry) != names.end()) continue;
    names.push_back(entry);
  } while (static_cast<int>(names.size()) < kTemplateListLimit && _findnext(search, &found) == 0);
  _findclose(search);
  return names;
}

std::string templatePath(const std::string& folder, const std::string& entry) {
  return folder + std::string(firstWord(entry)) + ".QTM";
}

}  // namespace qv::shells
