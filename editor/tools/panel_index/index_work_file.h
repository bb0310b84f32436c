// The index work file "W-QVINDX" in the indexed folder: the list of panels in its current order,
// one 163-byte INDEX-WORK-RECORD per row, row n at record n. A new order is written whole under
// the sort file's name "S-QVINDX" beside it and then takes the work file's place, so that a run
// cut short leaves the last complete list.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/tools/panel_index/index_records.h"

namespace qv::index {

constexpr std::string_view kWorkFileName = "W-QVINDX";
constexpr std::string_view kSortFileName = "S-QVINDX";

class IndexWorkFile {
 public:
  IndexWorkFile() = default;
  ~IndexWorkFile();
  IndexWorkFile(const IndexWorkFile&) = delete;
  IndexWorkFile& operator=(const IndexWorkFile&) = delete;

  // Opens the folder's work file for reading; false when there is none, or it is not whole records.
  bool open(const std::string& folder);
  void close();
  bool isOpen() const { return file_ != nullptr; }
  std::int64_t rows() const { return rows_; }
  // Row n, 1 to rows(); false when it cannot be read.
  bool read(std::int64_t n, IndexWorkRecord& record);
  // Every row in order.
  bool readAll(std::vector<IndexWorkRecord>& records);

  // Writes the rows as the folder's new work file and opens it when it holds any; false when it
  // could not be written whole, and then the file stays closed.
  bool replace(const std::string& folder, const std::vector<IndexWorkRecord>& records);

 private:
  std::FILE* file_ = nullptr;
  std::int64_t rows_ = 0;
};

}  // namespace qv::index
