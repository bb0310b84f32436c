// The panel index's list: the panels of one folder, scanned from their copybooks or taken from the
// folder's index work file, in the order of one column and direction, and its rows handed out
// page by page with their places on the list view's scale of 0 to 100,000,000.
//
//   IndexList list;
//   list.setFolder("C:\\PANELS\\", "COB");
//   if (!list.openWorkFile()) list.sortFromScan(progress); else list.sortFromFile();
//   list.fillForward(1, slots);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/tools/panel_index/index_records.h"
#include "editor/tools/panel_index/index_work_file.h"

namespace qv::index {

constexpr std::int64_t kScaleEnd = 100000000;

// What the user sees of a scan: the progress panel, shown with a percentage of 0 to 100.
class ScanProgress {
 public:
  virtual ~ScanProgress() = default;
  virtual void show(int percent) = 0;
  virtual void close() = 0;
};

// The row slots of a page in the list view's area: `count` slots `stride` bytes apart.
struct RowSlots {
  std::span<std::uint8_t> bytes;
  std::size_t stride = 0;
  int count = 0;
};

class IndexList {
 public:
  void setFolder(std::string folder, std::string extension);
  const std::string& folder() const { return folder_; }

  // The names of the folder's listing that the scan would read.
  std::int64_t countCandidates();
  bool openWorkFile() { return file_.open(folder_); }
  void closeWorkFile() { file_.close(); }
  bool workFileOpen() const { return file_.isOpen(); }

  // The list sorted by the column and direction, made from the copybooks or from the work file,
  // and written as the folder's work file.
  void sortFromScan(ScanProgress& progress);
  void sortFromFile();
  void setOrder(SortColumn column, char direction);
  // A heading click: the current column turns its direction, another one becomes the column, ascending.
  void clickColumn(SortColumn column);
  SortColumn column() const { return column_; }
  char direction() const { return direction_; }

  std::int64_t rows() const { return rows_; }
  std::int64_t step() const { return step_; }
  // The listing failed: the system's error code; 0 when it listed.
  int listingError() const { return listingError_; }

  std::int32_t position(std::int64_t row) const;
  // The row a START-AT position asks for, at least 1.
  std::int64_t rowAt(std::int64_t position) const;

  // Slots 1, 2, ... from row `from` on; returns the rows filled.
  int fillForward(std::int64_t from, const RowSlots& slots);
  // The last slot receives row `last`, the slots before it the rows before it.
  int fillBackward(std::int64_t last, const RowSlots& slots);

  bool row(std::int64_t n, IndexWorkRecord& record) { return file_.read(n, record); }

 private:
  void sorted(std::vector<IndexWorkRecord> records);
  void fillSlot(const RowSlots& slots, int slot, std::int64_t row, const IndexWorkRecord& r) const;

  std::string folder_, extension_;
  SortColumn column_ = SortColumn::kPanelName;
  char direction_ = kAscending;
  IndexWorkFile file_;
  std::int64_t candidates_ = 0;
  std::int64_t rows_ = 0, step_ = 0;
  int listingError_ = 0;
};

}  // namespace qv::index
