// The help generator's open-file dialog over the typed services call, with the filters of panel
// copybooks and the rule of what a selection may hold, and the full path of a picked file.
#include "editor/tools/help_generator/generator_services.h"

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/services/service_calls.h"

namespace qv::helpgen {
namespace {

constexpr std::size_t kBuffer = 1024;
constexpr std::size_t kNameLimit = 50;  // a name of a multiple selection, as the generator reads it
// Explorer style, file and path must exist, no read-only box, several files.
constexpr std::int32_t kOpenFlags = 0x80000 | 0x1000 | 0x800 | 0x4 | 0x200;

}  // namespace

ChosenFiles openPanelFiles(std::int32_t owner, const std::string& folder, const std::string& extension) {
  std::vector<std::string> filter;
  if (!extension.empty()) {
    filter.push_back("Panel Files (*." + extension + ")");
    filter.push_back("*." + extension);
  }
  for (const char* t : {"COBOL Files (*.cob,*.cbl,*.cpy)", "*.cob;*.cbl;*.cpy", "All Files (*.*)", "*.*"}) filter.push_back(t);
  const std::vector<std::string_view> texts(filter.begin(), filter.end());
  const wapi::ChosenFile file = wapi::openFileDialog({.title = "Select Panels for Help Compilation",
                                                      .defaultExtension = extension,
                                                      .flags = kOpenFlags,
                                                      .owner = owner,
                                                      .initialFolder = folder.substr(0, folder.find("    ")),
                                                      .filter = texts});
  ChosenFiles chosen;
  if (!file || file.path.empty()) {
    chosen.message = file.message;
    return chosen;
  }
  if (!file.title.empty()) {
    // One file: its full path, split at its name.
    const auto full = fullPathOf(file.path);
    if (!full) return chosen;
    chosen.chosen = true;
    chosen.folder = full->path.substr(0, full->nameAt);
    chosen.names.push_back(full->path.substr(full->nameAt));
    return chosen;
  }
  // Several: a list that did not fit the answer, or a name longer than the generator reads, is
  // not taken at all.
  chosen.tooMany = file.cut;
  for (const std::string& name : file.names) chosen.tooMany = chosen.tooMany || name.size() > kNameLimit;
  if (chosen.tooMany || file.names.empty()) return chosen;
  chosen.chosen = true;
  chosen.folder = file.path.back() == '\\' ? file.path : file.path + "\\";
  chosen.names = file.names;
  return chosen;
}

std::optional<FullPath> fullPathOf(const std::string& name) {
  char full[kBuffer] = {};
  char filePart[kBuffer] = {};
  const std::int32_t size = kBuffer;
  std::int32_t length = 0;
  QK_GETFULLPATHNAME(name.c_str(), &size, full, filePart, &length);
  if (length <= 0 || static_cast<std::size_t>(length) >= kBuffer) return std::nullopt;
  FullPath p{std::string(full, static_cast<std::size_t>(length)), 0};
  const std::string_view part = untilNul(filePart, sizeof filePart);
  p.nameAt = p.path.size() >= part.size() ? p.path.size() - part.size() : 0;
  return p;
}

}  // namespace qv::helpgen
