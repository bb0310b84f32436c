// QVE-FKIL and the panel directory: where a panel's files lie, and the deletion of its companion file.
#pragma once

#include <string>

#include "editor/model/panel_records.h"

namespace qv::model {

// The panel directory of the block, normalised in place where it fits: "." when it is empty, a
// blank-padded one cut at its first double blank, and a backslash at its end unless it ends in
// one or in a slash.
std::string normalisePanelDirectory(PanelFileBlock& file);

// Deletes the panel's companion file "<panel name>.TXT" in the panel directory, which it ends
// with a backslash and a NUL in the caller's block; a deleted file clears the block's save status.
// A panel name that is not one to eight of A-Z, 0-9 and "-" deletes nothing.
void QVE_FKIL(PanelFileBlock& file, PanelHeaderRecord& header);

}  // namespace qv::model
