// The work file's records on disk.
#include "editor/tools/panel_index/index_work_file.h"

namespace qv::index {

IndexWorkFile::~IndexWorkFile() {
  close();
}

// Setting the pointer to null makes a second close harmless, so open(), replace() and the
// destructor can each call it first.
void IndexWorkFile::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  rows_ = 0;
}

bool IndexWorkFile::open(const std::string& folder) {
  close();
  std::FILE* f = std::fopen((folder + std::string(kWorkFileName)).c_str(), "rb");
  if (f == nullptr) return false;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  // With 163-byte records, a size of 489 gives 3 rows and 490 is refused; a file of 0 bytes opens
  // with 0 rows.
  if (size < 0 || size % static_cast<long>(sizeof(IndexWorkRecord)) != 0) {
    std::fclose(f);
    return false;
  }
  file_ = f;
  rows_ = size / static_cast<long>(sizeof(IndexWorkRecord));
  return true;
}

bool IndexWorkFile::read(std::int64_t n, IndexWorkRecord& record) {
  if (file_ == nullptr || n < 1 || n > rows_) return false;
  // Rows count from 1 and records from 0: row 3 starts at byte 326.
  return std::fseek(file_, static_cast<long>((n - 1) * static_cast<std::int64_t>(sizeof record)), SEEK_SET) == 0 &&
         std::fread(&record, sizeof record, 1, file_) == 1;
}

bool IndexWorkFile::readAll(std::vector<IndexWorkRecord>& records) {
  records.resize(static_cast<std::size_t>(rows_));
  if (rows_ == 0) return true;
  return file_ != nullptr && std::fseek(file_, 0, SEEK_SET) == 0 &&
         std::fread(records.data(), sizeof(IndexWorkRecord), records.size(), file_) == records.size();
}

bool IndexWorkFile::replace(const std::string& folder, const std::vector<IndexWorkRecord>& records) {
  close();
  const std::string work = folder + std::string(kWorkFileName), sort = folder + std::string(kSortFileName);
  std::FILE* out = std::fopen(sort.c_str(), "wb");
  if (out == nullptr) return false;
  bool whole = records.empty() || std::fwrite(records.data(), sizeof(IndexWorkRecord), records.size(), out) == records.size();
  // fclose stands left of && so that it runs even after a short write; it flushes the buffer, so
  // its failure also counts as an incomplete file.
  whole = std::fclose(out) == 0 && whole;
  if (!whole) {
    std::remove(sort.c_str());
    return false;
  }
  // On Windows rename does not replace an existing file, so the old one goes first; the result is
  // ignored because there may be none.
  std::remove(work.c_str());
  if (std::rename(sort.c_str(), work.c_str()) != 0) {
    std::remove(sort.c_str());
    return false;
  }
  // An empty list leaves a file of 0 bytes and this object closed, yet counts as success.
  return records.empty() || open(folder);
}

}  // namespace qv::index
