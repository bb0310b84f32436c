// The common file dialogs through the services call (open 53, save 57): the editor's dialogs fill
// a request and get back the chosen file as a full path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::model {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string_view title;
  std::string_view defaultExtension;
  std::vector<std::string_view> filter;  // pairs of a description and a pattern
  std::int32_t flags = 0;                // the Windows OFN flags
  std::int32_t owner = 0;
  std::string initialName;  // empty: none
};

// The chosen file as a full path; nothing when the user cancelled, the dialog failed, the open
// dialog gave no file title, or the full path does not fit `room` characters.
std::optional<std::string> chooseFile(const FileDialogRequest& request, std::size_t room);

// A path as a full path, nothing when it has none or it does not fit `room` characters.
std::optional<std::string> fullPathOf(const std::string& path, std::size_t room);

}  // namespace qv::model
