// What the help generator asks of the system through the services call: the folder and file
// dialogs, the copy of a style sheet and the opening of a project with its registered program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::helpgen {

// The folder the user chose, or nothing when the dialog was cancelled or failed.
std::optional<std::string> browseFolder(std::int32_t owner, const std::string& title, const std::string& initial);

// Files chosen in the open-file dialog: their folder (ending in "\") and names.
struct ChosenFiles {
  bool chosen = false;
  std::string folder;
  std::vector<std::string> names;
  std::string message;       // the service's message when nothing was chosen
  bool tooMany = false;      // the names did not fit the dialog's answer
};
ChosenFiles openPanelFiles(std::int32_t owner, const std::string& folder, const std::string& extension);

// Copies the file over an existing one; false when the copy failed.
bool copyFile(const std::string& from, const std::string& to);

// Opens the document with the program registered for its type, with the verb "open"; the
// service's message when it could not.
std::optional<std::string> openDocument(const std::string& path);

// The full path of a file name, and where its file name starts in it; nothing when there is none.
struct FullPath {
  std::string path;
  std::size_t nameAt = 0;
};
std::optional<FullPath> fullPathOf(const std::string& name);

}  // namespace qv::helpgen
