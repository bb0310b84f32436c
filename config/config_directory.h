// CONFIG-DIRECTORY, the folder of the server files: edited as 400 characters and kept ending in a
// backslash and X'00'; read from and stored as the registry value "Location" below "Server
// Files" of the main panel's key, which the server reads too; chosen in the folder dialog PSCCDIR.
#pragma once

#include <string>
#include <string_view>

namespace qv::config {

inline constexpr std::size_t kDirectoryWidth = 400;

// A text of 400 characters, blank-padded.
std::string directoryField(std::string_view text);
// What the field names: its text up to the first X'00', without trailing blanks.
std::string_view directoryShown(const std::string& field);
bool directoryBlank(const std::string& field);

// Puts the field into its stored form: a last part that names a file or a drive (it holds "." or
// ":") is cut off, keeping its backslash; otherwise a backslash and X'00' are added. A last part
// with "." that names an existing folder (`isFolder`) is a folder and kept.
void normaliseDirectory(std::string& field, bool (*isFolder)(std::string_view path));
// Whether the path names an existing folder, as the services' directory list finds it.
bool existingFolder(std::string_view path);

// The registry value; empty when there is none.
std::string storedLocation();
void storeLocation(const std::string& field);
// Makes the folder the field names (one level), as the folder for the files must exist.
void createFolder(const std::string& field);

// The folder dialog. Its OK stores the chosen folder in the registry and makes it; true then,
// false when the user cancelled. It ends the run for the close-and-stop event.
bool chooseDirectory(std::string& field, bool focusBrowse = false);

}  // namespace qv::config
