// The editor's file dialogs over the services call's open and save dialogs, and full paths.
#include "editor/model/file_dialog.h"

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv::model {
namespace {

// Turns a chosen or given path into a full path, or into nothing when a step fails. chooseFile
// runs the dialog, checks its answer and passes the path to fullPathOf, which has the runtime
// resolve it and measures the result against the caller's room.
constexpr std::size_t kBufferSize = 1024;

}  // namespace

std::optional<std::string> fullPathOf(const std::string& path, std::size_t room) {
  char full[kBufferSize] = {};
  char filePart[kBufferSize] = {};
  const std::int32_t size = kBufferSize;
  std::int32_t length = 0;
  QK_GETFULLPATHNAME(path.c_str(), &size, full, filePart, &length);
  // The limit counts characters without a NUL: with a room of 255, a path of 255 passes and one of
  // 256 gives nothing.
  if (length <= 0 || static_cast<std::size_t>(length) > room) return std::nullopt;
  return std::string(full, static_cast<std::size_t>(length));
}

std::optional<std::string> chooseFile(FileDialogKind kind, const wapi::FileDialogRequest& request,
                                      std::size_t room) {
  const wapi::ChosenFile chosen =
      kind == FileDialogKind::Open ? wapi::openFileDialog(request) : wapi::saveFileDialog(request);
  if (!chosen || chosen.path.empty()) return std::nullopt;
  if (kind == FileDialogKind::Open && !holdsText(chosen.title)) return std::nullopt;
  return fullPathOf(chosen.path, room);
}

}  // namespace qv::model
