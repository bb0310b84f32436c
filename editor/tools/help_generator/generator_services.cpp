// The help generator's services calls: each lays out its service's record and buffers as a COBOL
// caller does, calls the services export and takes back what the service answered.
#include "editor/tools/help_generator/generator_services.h"

#include <cstring>

#include "common/fixed_text.h"
#include "editor/shell/qv_stub.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/services/file_services.h"
#include "runtime/winapi/services/launch_service.h"
#include "runtime/winapi/winapi_record.h"

namespace qv::helpgen {
namespace {

constexpr std::size_t kBuffer = 1024;
constexpr std::size_t kNameLimit = 50;  // a name of a multiple selection, as the generator reads it
// Explorer style, file and path must exist, no read-only box, several files.
constexpr std::int32_t kOpenFlags = 0x80000 | 0x1000 | 0x800 | 0x4 | 0x200;

struct Buffers {
  char a[kBuffer] = {}, b[kBuffer] = {}, c[kBuffer] = {}, d[kBuffer] = {}, e[kBuffer] = {}, f[kBuffer] = {};
};

bool call(std::int16_t code, void* a, void* b, void* c, void* d, void* e, void* f, std::string* message = nullptr) {
  WinapiRecord r;
  std::memset(&r, 0, sizeof r);
  r.FUNCTION_CODE = code;
  QVWINAPI(&r, a, b, c, d, e, f);
  if (message != nullptr) *message = std::string(trimmed(std::string_view(r.MESSAGE, sizeof r.MESSAGE)));
  return r.STATUS != 0;
}

// Texts each ended by X'00', the list ended by a further X'00'.
void putTexts(char (&area)[kBuffer], const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const std::string& t : texts) {
    if (at + t.size() + 2 > kBuffer) break;
    std::memcpy(area + at, t.data(), t.size());
    at += t.size() + 1;
  }
}

}  // namespace

std::optional<std::string> browseFolder(std::int32_t owner, const std::string& title, const std::string& initial) {
  Buffers buffers;
  services::FolderBrowseRecord record;
  std::memset(&record, 0, sizeof record);
  record.OWNER = owner;
  record.EDIT_BOX = 'Y';
  record.SHAREABLE = 'Y';
  record.NEW_DIALOG_STYLE = 'Y';
  char heading[services::kBrowseTitleWidth];
  setText(heading, title);
  copyTerminated(buffers.c, initial);
  if (!call(services::kFunctionBrowseFolder, &record, heading, buffers.c, buffers.d, buffers.e, buffers.f))
    return std::nullopt;
  return std::string(untilNul(buffers.c, sizeof buffers.c));
}

ChosenFiles openPanelFiles(std::int32_t owner, const std::string& folder, const std::string& extension) {
  Buffers buffers;
  services::FileDialogRecord record;
  std::memset(&record, 0, sizeof record);
  copyTerminated(record.TITLE, "Select Panels for Help Compilation");
  setText(record.DEFAULT_EXTENSION, extension);
  record.FLAGS = kOpenFlags;
  record.OWNER = owner;
  record.FILTER_INDEX = 1;
  record.FILE_SIZE = kBuffer;
  record.TITLE_SIZE = kBuffer;
  std::memcpy(record.NOT_USED, "\x00\x04\x00\x00", 4);
  copyTerminated(buffers.b, folder.substr(0, folder.find("    ")));
  std::vector<std::string> filter;
  if (!extension.empty()) {
    filter.push_back("Panel Files (*." + extension + ")");
    filter.push_back("*." + extension);
  }
  for (const char* t : {"COBOL Files (*.cob,*.cbl,*.cpy)", "*.cob;*.cbl;*.cpy", "All Files (*.*)", "*.*"}) filter.push_back(t);
  putTexts(buffers.c, filter);
  ChosenFiles chosen;
  if (!call(services::kFunctionOpenFileDialog, &record, buffers.b, buffers.c, buffers.d, buffers.e, buffers.f,
            &chosen.message) ||
      untilNul(buffers.e, sizeof buffers.e).empty())
    return chosen;
  chosen.chosen = true;
  if (!untilNul(buffers.f, sizeof buffers.f).empty()) {
    // One file: its full path, split at its name.
    const auto full = fullPathOf(std::string(untilNul(buffers.e, sizeof buffers.e)));
    if (!full) return ChosenFiles{};
    chosen.folder = full->path.substr(0, full->nameAt);
    chosen.names.push_back(full->path.substr(full->nameAt));
    return chosen;
  }
  // Several: the folder, then each name, each ended by X'00', the list ended by an empty text. A
  // list that reaches the end of the answer was cut: nothing of it is taken.
  std::size_t at = 0;
  std::vector<std::string> texts;
  while (at < kBuffer && buffers.e[at] != '\0') {
    const std::string_view t = untilNul(buffers.e + at, kBuffer - at);
    if (at + t.size() >= kBuffer) {
      chosen.tooMany = true;
      chosen.chosen = false;
      return chosen;
    }
    texts.emplace_back(t);
    at += t.size() + 1;
  }
  if (texts.empty()) return ChosenFiles{};
  chosen.folder = texts[0].back() == '\\' ? texts[0] : texts[0] + "\\";
  for (std::size_t i = 1; i < texts.size(); ++i) {
    if (texts[i].size() > kNameLimit) {
      chosen.tooMany = true;
      chosen.chosen = false;
      return chosen;
    }
    chosen.names.push_back(texts[i]);
  }
  return chosen;
}

bool copyFile(const std::string& from, const std::string& to) {
  if (from.size() >= kBuffer || to.size() >= kBuffer) return false;
  Buffers buffers;
  std::memset(buffers.a, ' ', sizeof buffers.a);
  std::memset(buffers.b, ' ', sizeof buffers.b);
  std::memcpy(buffers.a, from.data(), from.size());
  buffers.a[from.size()] = '\0';
  std::memcpy(buffers.b, to.data(), to.size());
  buffers.b[to.size()] = '\0';
  std::int32_t replace = 0;
  return call(services::kFunctionCopyFile, buffers.a, buffers.b, &replace, buffers.d, buffers.e, buffers.f);
}

std::optional<std::string> openDocument(const std::string& path) {
  if (path.size() >= services::kDocumentWidth) return "the path is too long";
  Buffers buffers;
  std::int32_t show = 1;
  // No application type: the service finds it from the document's file type.
  char type[services::kApplicationTypeWidth] = {};
  char verb[services::kVerbWidth];
  setText(verb, "open");
  copyTerminated(buffers.d, path);
  std::string message;
  if (call(services::kFunctionLaunch, &show, type, verb, buffers.d, buffers.e, buffers.f, &message)) return std::nullopt;
  return message;
}

std::optional<FullPath> fullPathOf(const std::string& name) {
  char full[kBuffer] = {};
  char filePart[kBuffer] = {};
  const std::int32_t size = kBuffer;
  std::int32_t length = 0;
  QK_GETFULLPATHNAME(name.c_str(), &size, full, filePart, &length);
  if (length <= 0 || static_cast<std::size_t>(length) >= kBuffer) return std::nullopt;
  FullPath p{std::string(full, static_cast<std::size_t>(length)), 0};
  const std::string_view part = untilNul(filePart, sizeof filePart);
  p.nameAt = p.path.size() >= part.size() ? p.path.size() - part.size() : 0;
  return p;
}

}  // namespace qv::helpgen
