// The message boxes of the configuration tool, each one row of the table in tool_boxes.cpp: the
// edit lock held elsewhere, a missing file, a file that cannot be made, and the failures the tool
// reports. Each returns the button the user clicked (the services' answer codes).
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::config {

// "FILE LOCKED:": true for Retry.
bool askRetryLocked();
// "MISSING FILE: " with the file's text: true for OK, which makes the file.
bool askCreateMissing(std::string_view fileText);
// A file that cannot be made: its text (blank for the settings), the folder and the diagnostic.
void cannotCreate(std::string_view fileText, std::string_view folder, std::string_view diagnostic);
// A failure the tool goes on after: what failed, in up to three lines.
void reportFailure(std::string_view line1, std::string_view line2 = {}, std::string_view line3 = {});
// "Over Write Record?" for a user of an import that exists already, named as the question shows it.
enum class OverwriteAnswer { kYes, kNo, kCancel };
OverwriteAnswer askOverwrite(std::string_view who);
// The end of an import with its counts.
void reportImport(std::string_view counts);
// A setting the server takes only at its start was saved: what changed, and that a restart is needed.
void tellRestartNeeded(std::string_view changed);

}  // namespace qv::config
