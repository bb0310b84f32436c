// QVE-DIRM and QVE-FKIL: the two small file services of the editor, creating a folder with the
// folders above it, and deleting the companion file of a panel.
#pragma once

#include <cstdint>
#include <string>

#include "editor/model/panel_records.h"

namespace qv::model {

constexpr int kFolderPathLength = 255;
constexpr std::int32_t kFolderExists = 183;

// Creates the folder (255 characters, space- or NUL-padded; trailing backslashes are dropped)
// and the missing folders above it. The result is the Windows error code of the last creation:
// 0 created, 183 already there, anything else failed.
void QVE_DIRM(const char (&path)[kFolderPathLength], std::int32_t& result);

// Makes the folder as QVE_DIRM does, then creates and removes a file in it: false when the folder
// is too long for QVE_DIRM, could not be made (a file stands in its place) or takes no file (it
// is read-only). A step asks this before it writes anything there.
bool makeWritableFolder(const std::string& folder);

// The panel directory of the block, normalised in place where it fits: "." when it is empty, a
// blank-padded one cut at its first double blank, and a backslash at its end unless it ends in
// one or in a slash.
std::string normalisePanelDirectory(PanelFileBlock& file);

// Deletes the panel's companion file "<panel name>.TXT" in the panel directory, which it ends
// with a backslash and a NUL in the caller's block; a deleted file clears the block's save status.
// A panel name that is not one to eight of A-Z, 0-9 and "-" deletes nothing.
void QVE_FKIL(PanelFileBlock& file, PanelHeaderRecord& header);

}  // namespace qv::model
