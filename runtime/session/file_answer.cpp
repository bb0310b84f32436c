// The job's answer to the client's "FI" file request: the file in "FD" blocks and the closing "FE",
// served only from the program's own folders and the roots configured for it.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/session_records.h"
#include "runtime/session/job_session.h"

namespace qv {
namespace {

constexpr std::int32_t kNotFound = ERROR_FILE_NOT_FOUND;

std::string lowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The canonical form of a name: full, "." and ".." resolved, "/" as "\"; nothing for a name that
// could name something other than one file (a stream, a device, a name without its end).
std::optional<std::string> canonical(const JobSession& s, std::string_view name) {
  if (name.empty() || name.size() >= MAX_PATH) return std::nullopt;
  std::string text(name);
  std::replace(text.begin(), text.end(), '/', '\\');
  if (text.rfind("\\\\?\\", 0) == 0 || text.rfind("\\\\.\\", 0) == 0) return std::nullopt;
  char full[MAX_PATH], filePart[MAX_PATH];
  const std::int32_t size = sizeof full;
  std::int32_t n = 0;
  QX_GETFULLPATHNAME(&s.block(), text.c_str(), &size, full, filePart, &n);
  if (n <= 0 || n >= size) return std::nullopt;
  std::string path(full, static_cast<std::size_t>(n));
  // A colon after the drive's names an alternate stream.
  if (path.find(':', 2) != std::string::npos || path.rfind("\\\\", 0) == 0) return std::nullopt;
  return path;
}

std::optional<std::string> canonicalFolder(const JobSession& s, std::string_view name) {
  auto path = canonical(s, name);
  if (path && path->back() != '\\') *path += '\\';
  return path;
}

bool servable(const JobSession& s, const std::string& path) {
  const std::string p = lowerCase(path);
  return std::any_of(s.fileRoots.begin(), s.fileRoots.end(),
                     [&](const std::string& root) { return p.size() > root.size() && p.rfind(root, 0) == 0; });
}

std::string errorText(std::string_view what, std::int32_t code) { return std::string(what) + zeroPadded(code, 10); }

// The file opened for reading, or 0 with the failure in the record.
std::int32_t openForAnswer(JobSession& s, FileTransferRecord& record) {
  const std::string_view name = untilNul(record.FT_FILE_NAME, sizeof record.FT_FILE_NAME);
  const auto path = name.size() < sizeof record.FT_FILE_NAME ? canonical(s, name) : std::nullopt;
  std::int32_t handle = 0;
  if (path && servable(s, *path)) {
    handle = win::item(win::createFile(s.block(), path->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0));
    if (handle == -1) handle = 0;
    if (handle == 0) setText(record.FT_MESSAGE, errorText("Open INPUT failed; I/O error: ", win::getLastError(s.block())));
  } else {
    // Refused as not found: the client learns nothing of what lies outside the roots.
    s.trace->line("File request refused (Length)", TraceValue::number(static_cast<std::int64_t>(name.size())));
    setText(record.FT_MESSAGE, errorText("Open INPUT failed; I/O error: ", kNotFound));
  }
  if (handle == 0) record.FT_STATUS = 'F';
  return handle;
}

// The blocks go straight from the file into the transfer buffer; false when the link was lost.
bool sendBlocks(JobSession& s, std::int32_t handle, FileTransferRecord& record) {
  for (;;) {
    std::int32_t toRead = kFileBlockSize, got = 0, ok = 0;
    QX_READFILE(&s.block(), &handle, s.transfer + kKindLength, &toRead, &got, nullptr, &ok);
    if (ok == 0) {
      record.FT_STATUS = 'F';
      setText(record.FT_MESSAGE, errorText("Unknown I/O error: ", win::getLastError(s.block())));
      return true;
    }
    if (got <= 0) break;
    if (!sendTransfer(s, kind::kFileBlock, std::min(got, kFileBlockSize))) return false;
  }
  setText(record.FT_MESSAGE, "End of file encountered");
  win::getFileTime(s.block(), handle, record.FT_CREATION_TIME, record.FT_LAST_ACCESS_TIME, record.FT_LAST_WRITE_TIME);
  return true;
}

}  // namespace

std::vector<std::string> allowedFileRoots(const JobSession& s) {
  std::vector<std::string> roots;
  const auto add = [&](std::string_view folder) {
    if (auto root = canonicalFolder(s, trimmed(folder))) roots.push_back(lowerCase(*root));
  };
  char program[MAX_PATH];
  const std::int32_t n = win::getModuleFileName(s.block(), nullptr, program, sizeof program);
  if (n > 0 && n < static_cast<std::int32_t>(sizeof program)) {
    std::string folder(program, static_cast<std::size_t>(n));
    folder.resize(folder.find_last_of('\\') + 1);
    add(folder);
  }
  add(".");
  char configured[4096];
  const std::int32_t room = sizeof configured;
  std::int32_t m = 0;
  QX_GETENVIRONMENTVARIABLE(&s.block(), "QV_FILE_ROOTS", configured, &room, &m);
  if (m > 0 && m < room) {
    std::string_view rest(configured, static_cast<std::size_t>(m));
    while (!rest.empty()) {
      const auto end = rest.find(';');
      add(rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }
  return roots;
}

void answerFileRequest(JobSession& s, std::int32_t payloadLength) {
  FileTransferRecord record;
  std::memset(&record, 0, sizeof record);
  std::memcpy(&record, s.transfer + kKindLength,
              static_cast<std::size_t>(std::clamp<std::int32_t>(payloadLength, 0, sizeof record)));
  std::uint8_t wanted[8];
  std::memcpy(wanted, record.FT_LAST_WRITE_TIME, sizeof wanted);
  record.FT_STATUS = '?';
  const std::int32_t handle = openForAnswer(s, record);
  if (handle != 0) {
    std::uint8_t creation[8], access[8], written[8];
    win::getFileTime(s.block(), handle, creation, access, written);
    if (std::memcmp(written, wanted, sizeof written) == 0) {
      record.FT_STATUS = 'S';
    } else if (!sendBlocks(s, handle, record)) {
      win::closeHandle(s.block(), handle);
      return;
    }
  }
  s.trace->line("Sending EOF", TraceValue::text({&record.FT_STATUS, 1}));
  sendClientRecord(s, kind::kFileEnd, &record, sizeof record);
  if (handle != 0) win::closeHandle(s.block(), handle);
}

}  // namespace qv
