// The notes of a panel's conversion: its companion file in PANELS, opened at the first note and
// replaced whole, records of a space, the 60-character note and a space, which the copybook
// generator's save turns into history lines of the copybook.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace qv::panels {

class ConversionNotes {
 public:
  explicit ConversionNotes(std::string path) : path_(std::move(path)) {}
  // A note that cannot be written is dropped.
  void write(std::string_view text);
  void close();

 private:
  std::string path_;
  std::ofstream out_;
  bool tried_ = false;
};

}  // namespace qv::panels
