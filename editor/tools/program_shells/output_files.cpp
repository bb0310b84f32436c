// Exclusive creation through the C library's _open with _O_EXCL, which Windows performs as
// CREATE_NEW: a name that exists in any form, readable or not, is never opened for writing.
#include "editor/tools/program_shells/output_files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/display_number.h"

namespace qv::shells {
namespace {

bool taken(const std::string& name) {
  return _access(name.c_str(), 0) == 0;
}

}  // namespace

std::string outputFolder(std::string_view field) {
  std::size_t end = field.size();
  while (end > 0 && static_cast<unsigned char>(field[end - 1]) <= ' ') --end;
  std::string folder(field.substr(0, end));
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

bool plainNamePart(std::string_view text) {
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

OutputFile::OutputFile(OutputFile&& other) noexcept : handle_(other.handle_), name_(std::move(other.name_)) {
  other.handle_ = -1;
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    if (handle_ >= 0) _close(handle_);
    handle_ = other.handle_;
    name_ = std::move(other.name_);
    other.handle_ = -1;
  }
  return *this;
}

OutputFile::~OutputFile() {
  if (handle_ >= 0) _close(handle_);
}

bool OutputFile::writeAndClose(std::string_view text) {
  if (handle_ < 0) return false;
  bool ok = true;
  while (ok && !text.empty()) {
    const int chunk = static_cast<int>(std::min<std::size_t>(text.size(), 1 << 20));
    const int written = _write(handle_, text.data(), static_cast<unsigned>(chunk));
    if (written <= 0) ok = false;
    else text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (_close(handle_) != 0) ok = false;
  handle_ = -1;
  // A half-written shell would pass for a whole one.
  if (!ok) std::remove(name_.c_str());
  return ok;
}

std::string OutputNaming::nameOf(int number) const {
  return folder_ + prefix_ + zeroPadded(number, 3) + "." + extension_;
}

NamingResult OutputNaming::create(OutputFile& file) {
  for (int tries = 0; tries < kNameTries; ++tries) {
    lastName_ = nameOf(number_);
    const int handle = _open(lastName_.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (handle >= 0) {
      file = OutputFile(handle, lastName_);
      return NamingResult::Created;
    }
    // A folder or a file that cannot be read under the name takes the name as well.
    if (errno != EEXIST && !(errno == EACCES && taken(lastName_))) return NamingResult::NotCreated;
    number_ = (number_ + 1) % 1000;
  }
  return NamingResult::NoFreeName;
}

}  // namespace qv::shells
