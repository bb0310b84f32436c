// Which files of a folder are panel copybooks, and what their header lines say. The one test of a
// panel copybook, which the panel index and the help generator both apply: a name of at most one
// "." and no blank, and a "*:-" or "*:>" line within its first 24 lines of up to 132 characters.
//
//   if (isCandidateName(name) && readPanelHeader(folder + name, name, record)) list(record);
#pragma once

#include <string>
#include <string_view>

#include "editor/tools/panel_index/index_records.h"

namespace qv::index {

// The part after the name's last "\" holds at most one "." and no blank.
bool isCandidateName(std::string_view name);

// The panel name and the extension of a file name, split at its first "." (or X'00'); false when
// they do not fit 8 and 10 characters, since a cut name would load another file.
bool splitFileName(std::string_view name, std::string& panel, std::string& extension);

// The candidate name and the header lines' test, without reading the header's values.
bool isPanelCopybook(const std::string& folder, std::string_view name);

// Reads the header lines of the file `folder` + `name` into the record, which starts with its
// initial values; false when the file cannot be opened or is no panel copybook. A copybook
// whose header names no panel is listed with a blank name and a blank file name.
bool readPanelHeader(const std::string& folder, std::string_view name, IndexWorkRecord& record);

}  // namespace qv::index
