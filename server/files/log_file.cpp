// LOG-IO: open for appending (made when missing), close, and one line per entry.
#include "server/files/log_file.h"

#include "common/fixed_text.h"
#include "server/files/file_names.h"
#include "server/files/file_status.h"

namespace qv::files {
namespace {

// Holds one append handle from call to call: a create opens it, each write puts out one cleaned
// line, and a close or the destructor releases it. Failures to open or write become file statuses
// through statusOfError, and answer reports them in the control block. A write needs an earlier
// create that succeeded.
constexpr const char* kEntry = "LOG-IO";

FileStatus statusOfError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return FileStatus::kMissing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return FileStatus::kRefused;
    default:
      return FileStatus::kBroken;
  }
}

}  // namespace

std::string printableText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b > 0x7E) c = '?';
  }
  return out;
}

void LogFile::close() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  file_ = INVALID_HANDLE_VALUE;
}

void LogFile::run(CioControlBlock& block, LogLine& line) {
  FileStatus status = FileStatus::kOk;
  std::string detail;
  switch (operationOf(block)) {
    case Operation::kCreate: {
      // The old handle goes first, so a create that then fails leaves the log closed and later
      // writes get kNotOpenForWriting.
      close();
      const std::optional<std::string> folder = folderOf(block);
      if (!folder) {
        status = FileStatus::kBadFolder;
        break;
      }
      const std::string name = *folder + logNameOf(block);
      // Appending, or making the file when it is missing; other processes may read it meanwhile.
      file_ = CreateFileA(name.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file_ == INVALID_HANDLE_VALUE) {
        status = statusOfError(GetLastError());
        detail = logNameOf(block);
      }
      break;
    }
    case Operation::kClose:
      close();
      // Returns before answer, so a close leaves CIO_FILE_STATUS as it was.
      return;
    case Operation::kWrite: {
      if (!isOpen()) {
        status = FileStatus::kNotOpenForWriting;
        break;
      }
      std::string text =
          printableText(trimmed(std::string_view(reinterpret_cast<const char*>(&line), sizeof line)));
      text += "\r\n";
      DWORD written = 0;
      if (!WriteFile(file_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
          written != text.size())
        status = statusOfError(GetLastError());
      break;
    }
    default:
      return;  // not an operation of the log
  }
  answer(block, status, kEntry, detail);
}

}  // namespace qv::files
