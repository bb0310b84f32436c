// The common file dialogs of the services call as the editor's dialogs use them: the chosen file
// comes back as a full path.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/records/services/service_calls.h"

namespace qv::model {

enum class FileDialogKind { Open, Save };

// The chosen file as a full path; nothing when the user cancelled, the dialog failed, the open
// dialog gave no file title, or the full path does not fit `room` characters.
std::optional<std::string> chooseFile(FileDialogKind kind, const wapi::FileDialogRequest& request,
                                      std::size_t room);

// A path as a full path, nothing when it has none or it does not fit `room` characters.
std::optional<std::string> fullPathOf(const std::string& path, std::size_t room);

}  // namespace qv::model
