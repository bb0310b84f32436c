// The fills of a list's block: a block of rows read down from a start, or up to it so that the
// start stands in the last row; the first record's row holds position 0, the last one's 100000000.
#include "config/record_lists.h"

#include <algorithm>
#include <cstring>

namespace qv::config {
namespace {

constexpr std::int32_t kLastPosition = 100000000;

std::int32_t load32(const unsigned char* p) {
  std::int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void store32(unsigned char* p, std::int32_t v) {
  std::memcpy(p, &v, 4);
}

}  // namespace

// The fixed fields lie at the block's start: command, toggles, scroll key (k), selection index,
// request position, start key (k), top key (k), selected keys (2k), the first column, the count.
ListBlock::ListBlock(unsigned char* panel3, const copybook::Item& listView, const copybook::Item& key,
                     const copybook::Item& row)
    : base_(panel3 + listView.offset), rowsAt_(panel3 + row.offset), k_(key.length), rowLength_(row.length),
      rows_(row.count) {}

std::int32_t ListBlock::requestPosition() const {
  return load32(base_ + 9 + k_);
}

void ListBlock::setRequestPosition(std::int32_t position) {
  store32(base_ + 9 + k_, position);
}

std::string ListBlock::startKey() const {
  return std::string(reinterpret_cast<const char*>(base_ + 13 + k_), k_);
}

std::string ListBlock::selectedKey() const {
  return std::string(reinterpret_cast<const char*>(base_ + 13 + 3 * k_), k_);
}

void ListBlock::setRowPosition(int n, std::int32_t position) {
  store32(row(n) + 6, position);
}

void ListBlock::setRowKey(int n, std::string_view key) {
  unsigned char* at = row(n) + kRowHead;
  std::memset(at, ' ', k_);
  std::memcpy(at, key.data(), std::min(key.size(), k_));
}

void RecordList::reset(ServerFiles& files) {
  block_.command() = 'R';
  block_.setRequestPosition(0);
  startAt(files);
}

bool RecordList::handles(std::int16_t event) const {
  return event != 0 && (event == events_.getNext || event == -events_.getNext || event == events_.startAt);
}

void RecordList::answer(ServerFiles& files, std::int16_t event) {
  if (event == events_.startAt)
    startAt(files);
  else
    fromKey(files, event == events_.getNext);
}

void RecordList::startAt(ServerFiles& files) {
  const std::int32_t position = block_.requestPosition();
  files.setPosition(std::clamp(position, 0, kLastPosition));
  if (source_.call(files, Operation::kStartAtPosition) != FileStatus::kOk) return;
  if (position >= kLastPosition && !startAtLastRecord(files)) return;
  fill(files, position < kLastPosition, position <= 0 || position >= kLastPosition);
}

// Positions are measured on the first eight bytes of a key, so every key that shares them with the
// last one stands at 100000000 and a start there lands on the first of them: the records after it
// are read forward, and the list starts again at the last one.
bool RecordList::startAtLastRecord(ServerFiles& files) {
  std::string last;
  for (;;) {
    const FileStatus status = source_.call(files, Operation::kReadNext);
    if (status == FileStatus::kOk)
      last = source_.key();
    else if (status != FileStatus::kLocked)
      break;
  }
  if (last.empty()) return false;
  source_.setKey(last);
  return source_.call(files, Operation::kStartEqual) == FileStatus::kOk;
}

void RecordList::fromKey(ServerFiles& files, bool downwards) {
  source_.setKey(block_.startKey());
  if (source_.call(files, Operation::kStartEqual) != FileStatus::kOk) return;
  fill(files, downwards, false);
}

// Only the file's first and last records carry 0 and 100000000: the list view takes those for its
// ends, while other keys that share a first or last key's first eight bytes read the same position.
void RecordList::fill(ServerFiles& files, bool downwards, bool fromFileEnd) {
  const int last = block_.rows();
  const Operation read = downwards ? Operation::kReadNext : Operation::kReadPrevious;
  int n = downwards ? 1 : last;
  // The block's reads at one call of the file program, each row as its read answers.
  source_.reads(files, read, last, [&](FileStatus status) {
    lastRow_ = n;
    if (status == FileStatus::kAtEnd) {
      // The record before the end is the file's last (or, upwards, its first).
      if (downwards && n > 1) block_.setRowPosition(n - 1, kLastPosition);
      if (!downwards && n < last) block_.setRowPosition(n + 1, 0);
      return false;
    }
    if (status != FileStatus::kOk) return false;
    const bool fileEnd = fromFileEnd && n == (downwards ? 1 : last);
    store(n, fileEnd ? (downwards ? 0 : kLastPosition) : std::clamp(files.position(), 1, kLastPosition - 1));
    if (n == (downwards ? last : 1)) return false;
    n += downwards ? 1 : -1;
    return true;
  });
}

void RecordList::store(int n, std::int32_t position) {
  block_.setRowPosition(n, position);
  block_.setRowKey(n, source_.key());
  const std::span<char> columns = block_.columns(n);
  std::fill(columns.begin(), columns.end(), ' ');
  source_.columns(columns);
}

void RecordList::refreshRow(std::int32_t position) {
  store(std::clamp(lastRow_, 1, block_.rows()), position);
}

}  // namespace qv::config
