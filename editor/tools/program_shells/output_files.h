// The program shells' output files: named <folder><prefix><nnn>.<extension> with the first number
// from the call's counter on whose name is free, created exclusively so that no file is ever
// written over, and written whole with every failure reported.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace qv::shells {

constexpr int kNameTries = 1000;  // every three-digit number once

// The folder of the output directory field: trailing blanks and control characters dropped,
// ended by "\"; a blank field gives "\", the root of the current drive.
std::string outputFolder(std::string_view field);

// Letters, digits and hyphens only, so that the name stays in its folder; empty passes.
bool plainNamePart(std::string_view text);

// One output file, created and not yet written.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  ~OutputFile();

  bool open() const { return handle_ >= 0; }
  // Writes the text and closes the file; false, with the file removed, when a write or the close
  // failed.
  bool writeAndClose(std::string_view text);

 private:
  friend class OutputNaming;
  explicit OutputFile(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}
  int handle_ = -1;
  std::string name_;
};

enum class NamingResult { Created, NotCreated, NoFreeName };

// The output names of one call, numbered on from 001.
class OutputNaming {
 public:
  OutputNaming(std::string folder, std::string prefix, std::string extension, int number = 1)
      : folder_(std::move(folder)), prefix_(std::move(prefix)), extension_(std::move(extension)), number_(number) {}

  // Creates the file of the first free number; `file` is open when the result is Created. The
  // number stays on the name chosen; a name taken raises it (after 999 comes 000).
  NamingResult create(OutputFile& file);

  // The name chosen last (also when it could not be created), and the number it carries.
  const std::string& lastName() const { return lastName_; }
  int number() const { return number_; }

 private:
  std::string nameOf(int number) const;

  std::string folder_, prefix_, extension_;
  int number_;
  std::string lastName_;
};

}  // namespace qv::shells
