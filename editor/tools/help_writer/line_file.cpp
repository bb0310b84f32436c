// The checked line writer of the help files.
#include "editor/tools/help_writer/line_file.h"

#include "common/fixed_text.h"

namespace qv::help {
namespace {

constexpr std::size_t kFileNameLimit = 255;

}  // namespace

LineFile::~LineFile() {
  close();
}

bool LineFile::create(const std::string& path) {
  close();
  path_ = path;
  lines_ = 0;
  failed_ = false;
  // Binary mode keeps the "\r\n" of line() as written; text mode on Windows would make it CR CR
  // LF.
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

bool LineFile::line(std::string_view text) {
  // After one failed write nothing more goes to the file, so lines() counts only lines written
  // whole.
  if (file_ == nullptr || failed_) return false;
  text = trimmed(text);
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fwrite("\r\n", 1, 2, file_) != 2) {
    failed_ = true;
    return false;
  }
  ++lines_;
  return true;
}

bool LineFile::close() {
  // With no file open the remembered result is returned, so a second close() repeats the first
  // one's answer.
  if (file_ == nullptr) return !failed_;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

std::string fileName(std::string_view directory, std::string_view name, std::string_view tail) {
  std::string s = std::string(directory) + std::string(name) + std::string(tail);
  if (s.size() > kFileNameLimit) s.resize(kFileNameLimit);
  return s;
}

}  // namespace qv::help
