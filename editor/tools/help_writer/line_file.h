// A text file the help writer writes line by line: created or replaced when it opens, each line
// written without its trailing spaces and ended by CR LF, every write checked, so that its owner
// knows whether the file came out whole.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qv::help {

class LineFile {
 public:
  LineFile() = default;
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Creates the file, or empties the one of that name; false when it cannot be.
  bool create(const std::string& path);
  // False when the line could not be written; a file that failed once stays failed.
  bool line(std::string_view text);
  // Closes the file; false when it, or any write before, failed.
  bool close();

  bool isOpen() const { return file_ != nullptr; }
  bool failed() const { return failed_; }
  int lines() const { return lines_; }
  const std::string& path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  int lines_ = 0;
  bool failed_ = false;
};

// A file name built by the help writer: at most 255 characters.
std::string fileName(std::string_view directory, std::string_view name, std::string_view tail);

}  // namespace qv::help
