// The import of many users from a text file of comma-separated values: each usable line becomes a
// user built from the template the user dialog returns in bulk mode, with the line's user ID (in
// upper case), last and first name and password. A user that exists already is replaced (the
// page's check box, or Yes), skipped (No) or ends the import (Cancel); a count ends it.
//   user ID (20), last name (30), first name (15), password (10), separated by commas
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv::config {

class SettingsSheet;

// The four fields of a line at their widths, blank-padded: a comma always ends a field, text after
// the fourth comma is ignored, a field is cut at its width, nothing is trimmed, and a field that
// begins with a quote holds the text up to the same quote again (within its width).
struct CsvUser {
  std::string id, lastName, firstName, password;
  bool usable() const;  // none of the four blank
};
CsvUser csvUser(std::string_view line);

// "Add Multiple...": the template from the user dialog, the file from the open dialog, the import,
// then the users' list from its start.
void importUsers(SettingsSheet& sheet);

}  // namespace qv::config
