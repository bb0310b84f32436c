// What the help generator asks of the system beyond the typed services calls: the open-file
// dialog as its selection of panels uses it, and the full path of a picked file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::helpgen {

// Files chosen in the open-file dialog: their folder (ending in "\") and names.
struct ChosenFiles {
  bool chosen = false;
  std::string folder;
  std::vector<std::string> names;
  std::string message;       // the service's message when nothing was chosen
  bool tooMany = false;      // the names did not fit the dialog's answer
};
ChosenFiles openPanelFiles(std::int32_t owner, const std::string& folder, const std::string& extension);

// The full path of a file name, and where its file name starts in it; nothing when there is none.
struct FullPath {
  std::string path;
  std::size_t nameAt = 0;
};
std::optional<FullPath> fullPathOf(const std::string& name);

}  // namespace qv::helpgen
