// FILE-DIALOG-RECORD and its five 1024-byte buffers, filled for one services call.
#include "editor/model/file_dialog.h"

#include <cstring>

#include "common/fixed_text.h"
#include "common/record_layout.h"
#include "editor/shell/qv_stub.h"
#include "runtime/entries.h"
#include "runtime/records/winapi_record.h"

namespace qv::model {
namespace {

#pragma pack(push, 1)
struct FileDialogRecord {
  char TITLE[255];             // ends with X'00'
  char DEFAULT_EXTENSION[30];  // ends with X'00'
  std::int32_t FLAGS;
  std::int32_t OWNER;
  std::int32_t NOT_READ;  // 1024 by custom
  std::int32_t FILTER_INDEX;
  std::int32_t PATH_ROOM;
  std::int32_t TITLE_ROOM;
  std::int16_t NAME_POSITION;
  std::int16_t EXTENSION_POSITION;
};
#pragma pack(pop)
QV_RECORD_SIZE(FileDialogRecord, 313);

constexpr std::int16_t kFunctionOpen = 53;
constexpr std::int16_t kFunctionSave = 57;
constexpr std::size_t kBufferSize = 1024;

struct DialogBuffers {
  char folder[kBufferSize] = {};
  char filter[kBufferSize] = {};
  char custom[kBufferSize] = {};
  char path[kBufferSize] = {};
  char title[kBufferSize] = {};
};

// Pairs of X'00'-ended texts, ended by an empty text.
void fillFilter(char (&area)[kBufferSize], const std::vector<std::string_view>& texts) {
  std::size_t at = 0;
  for (std::string_view t : texts) {
    if (at + t.size() + 2 > kBufferSize) break;
    std::memcpy(area + at, t.data(), t.size());
    at += t.size() + 1;
  }
}

}  // namespace

std::optional<std::string> fullPathOf(const std::string& path, std::size_t room) {
  char full[kBufferSize] = {};
  char filePart[kBufferSize] = {};
  const std::int32_t size = kBufferSize;
  std::int32_t length = 0;
  QK_GETFULLPATHNAME(path.c_str(), &size, full, filePart, &length);
  if (length <= 0 || static_cast<std::size_t>(length) > room) return std::nullopt;
  return std::string(full, static_cast<std::size_t>(length));
}

std::optional<std::string> chooseFile(const FileDialogRequest& request, std::size_t room) {
  FileDialogRecord record;
  std::memset(&record, 0, sizeof record);
  copyTerminated(record.TITLE, request.title);
  copyTerminated(record.DEFAULT_EXTENSION, request.defaultExtension);
  record.FLAGS = request.flags;
  record.OWNER = request.owner;
  record.NOT_READ = kBufferSize;
  record.FILTER_INDEX = 1;
  record.PATH_ROOM = kBufferSize;
  record.TITLE_ROOM = kBufferSize;
  DialogBuffers buffers;
  fillFilter(buffers.filter, request.filter);
  copyTerminated(buffers.path, request.initialName);
  WinapiRecord call;
  std::memset(&call, 0, sizeof call);
  call.FUNCTION_CODE = request.kind == FileDialogKind::Open ? kFunctionOpen : kFunctionSave;
  QVWINAPI(&call, &record, buffers.folder, buffers.filter, buffers.custom, buffers.path, buffers.title);
  if (call.STATUS == 0) return std::nullopt;
  const std::string chosen(untilNul(buffers.path, kBufferSize));
  if (chosen.empty()) return std::nullopt;
  if (request.kind == FileDialogKind::Open && !holdsText(untilNul(buffers.title, kBufferSize)))
    return std::nullopt;
  return fullPathOf(chosen, room);
}

}  // namespace qv::model
