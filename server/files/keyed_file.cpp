// The operations of the keyed files.
#include "server/files/keyed_file.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "server/files/files_trace.h"

namespace qv::files {
namespace {

constexpr char kUntyped = '\0';
// A first statement reads 64 rows; each that goes on where the last one ended reads twice as
// many, up to 4096 (about 6 MB of user records): a statement costs about as much as 300 rows.
constexpr std::size_t kFirstRowsAhead = 64;
constexpr std::size_t kMostRowsAhead = 4096;
constexpr std::uint32_t kAheadMs = 20;
constexpr char kTypeLetters[] = {'N', 'S'};

RowKey rowKey(const std::string& key) {
  return RowKey{key, std::nullopt};
}

}  // namespace

KeyedFile::KeyedFile(const KeyedFileKind& kind) : kind_(kind), table_(kind.table) {}

std::string KeyedFile::highestKey(char letter) const {
  std::string key(kind_.keySize, '\xFF');
  if (kind_.typed) key[0] = letter;
  return key;
}

void KeyedFile::run(CioControlBlock& block, std::span<char> area, char letter, std::string_view entry) {
  const Operation operation = operationOf(block);
  if (!kind_.typed) letter = kUntyped;
  // The address entries keep to their own records: reads, starts and writes take the entry's letter.
  switch (operation) {
    case Operation::kRelease:
    case Operation::kRead:
    case Operation::kReadLocked:
    case Operation::kWrite:
    case Operation::kRewrite:
    case Operation::kStartEqual:
    case Operation::kStartNotLess:
    case Operation::kStartAnywhere:
    case Operation::kStartAtPosition:
      if (kind_.typed) area[0] = letter;
      break;
    default:
      break;
  }

  table_.clearDetail();
  keepAheadIfCurrent();
  // What changes the file, or opens it again (perhaps in another folder), ends the rows read ahead.
  switch (operation) {
    case Operation::kOpenInput:
    case Operation::kCreate:
    case Operation::kOpenUpdate:
    case Operation::kClose:
    case Operation::kWrite:
    case Operation::kRewrite:
    case Operation::kDelete:
      ahead_.valid = false;
      break;
    default:
      break;
  }
  FileStatus status = FileStatus::kOk;
  std::string metKey;
  switch (operation) {
    case Operation::kOpenInput:
      status = open(block, OpenMode::kInput);
      break;
    case Operation::kCreate:
      status = open(block, OpenMode::kOutput);
      break;
    case Operation::kOpenUpdate:
      status = open(block, OpenMode::kUpdate);
      break;
    case Operation::kClose:
      table_.close();
      return;
    case Operation::kRelease:
      table_.releaseLocks();
      return;
    case Operation::kRead:
    case Operation::kReadLocked:
      status = readByKey(area, operation == Operation::kReadLocked, metKey);
      reportPosition(block, metKey.empty() ? keyOf(area) : metKey);
      break;
    case Operation::kReadNext:
    case Operation::kReadPrevious:
      readOne(block, area, operation == Operation::kReadNext, letter, entry, false);
      return;
    case Operation::kWrite:
      status = table_.mayWrite();
      if (status == FileStatus::kOk)
        status = table_.write(rowKey(keyOf(area)), area.first(kind_.table.recordSize));
      if (table_.isOpen()) recomputeRanges();
      break;
    case Operation::kRewrite:
      status = table_.mayUpdate();
      if (status == FileStatus::kOk)
        status = table_.rewrite(rowKey(keyOf(area)), area.first(kind_.table.recordSize));
      break;
    case Operation::kDelete:
      // The whole key as the caller gives it, whatever its type letter.
      status = table_.mayUpdate();
      if (status == FileStatus::kOk) status = table_.erase(rowKey(keyOf(area)));
      if (table_.isOpen()) recomputeRanges();
      break;
    case Operation::kStartEqual:
    case Operation::kStartNotLess:
    case Operation::kStartAnywhere:
    case Operation::kStartAtPosition:
      status = start(block, area, operation, letter);
      break;
    case Operation::kUnknown:
      return;
  }
  // MNU-IO's filler byte after the record becomes a space after every read, whatever its status.
  const bool read = operation == Operation::kRead || operation == Operation::kReadLocked ||
                    operation == Operation::kReadNext || operation == Operation::kReadPrevious;
  if (read && area.size() > kind_.table.recordSize) area[kind_.table.recordSize] = ' ';
  answer(block, status, entry, table_.detail());
}

void KeyedFile::runReads(CioControlBlock& block, std::span<char> area, char letter, std::string_view entry,
                         int most, const std::function<bool()>& each) {
  const Operation operation = operationOf(block);
  if (operation != Operation::kReadNext && operation != Operation::kReadPrevious) {
    run(block, area, letter, entry);
    each();
    return;
  }
  if (!kind_.typed) letter = kUntyped;
  keepAheadIfCurrent();
  // The locks as they stand when the reads begin: with none held elsewhere no read probes its own.
  const bool noLocks = table_.mayRead() == FileStatus::kOk && table_.noLocksElsewhere();
  for (int n = 0; n < most; ++n) {
    table_.clearDetail();
    readOne(block, area, operation == Operation::kReadNext, letter, entry, noLocks);
    if (!each()) return;
  }
}

void KeyedFile::readOne(CioControlBlock& block, std::span<char> area, bool ascending, char letter,
                        std::string_view entry, bool noLocks) {
  bool met = false;
  const FileStatus status = readInOrder(area, ascending, letter, met, noLocks);
  if (status == FileStatus::kAtEnd && kind_.typed) {
    setDigits(block.CIO_POSITION, ascending ? kLastPosition : 0);
  } else {
    reportPosition(block, met ? std::string_view(position_.key) : std::string_view(area.data(), kind_.keySize));
  }
  if (area.size() > kind_.table.recordSize) area[kind_.table.recordSize] = ' ';
  answer(block, status, entry, table_.detail());
}

// Rows read ahead serve only while no commit of any process has moved the database's change
// counter since their statement; a file that changes drops them at once in any case.
void KeyedFile::keepAheadIfCurrent() {
  if (!ahead_.valid) return;
  const std::optional<std::uint32_t> now = table_.isOpen() ? table_.changeCounter() : std::nullopt;
  if (!now || now != ahead_.run.version || GetTickCount() - ahead_.tick > kAheadMs) ahead_.valid = false;
}

FileStatus KeyedFile::open(const CioControlBlock& block, OpenMode mode) {
  const FileStatus status = table_.open(block, mode);
  position_ = Position{};
  ranges_.clear();
  if (status == FileStatus::kOk) recomputeRanges();
  return status;
}

void KeyedFile::takeRecord(std::span<char> area, const std::string& record) {
  std::memcpy(area.data(), record.data(), record.size());
}

FileStatus KeyedFile::readByKey(std::span<char> area, bool withLock, std::string& metKey) {
  FileStatus status = table_.mayRead();
  if (status != FileStatus::kOk) return status;
  const std::string key = keyOf(area);
  std::string record;
  status = table_.read(rowKey(key), withLock, record);
  if (status == FileStatus::kOk || status == FileStatus::kLocked || status == FileStatus::kRecordLength)
    position_ = Position{key, false};
  if (status != FileStatus::kOk) return status;
  takeRecord(area, record);
  metKey = key;
  return FileStatus::kOk;
}

FileStatus KeyedFile::readInOrder(std::span<char> area, bool ascending, char letter, bool& met, bool noLocks) {
  FileStatus status = table_.mayRead();
  if (status != FileStatus::kOk) return status;
  const Row* row = nullptr;
  status = nextRow(ascending, row);
  if (status != FileStatus::kOk) return status;
  if (kind_.typed && (row->key.empty() || row->key[0] != letter)) return FileStatus::kAtEnd;
  // A record that cannot be returned is still passed: the next read goes on beyond it.
  position_.key.assign(row->key);
  position_.inclusive = false;
  met = true;
  if (!noLocks && table_.lockedElsewhere(rowKey(row->key)))
    return table_.fail(FileStatus::kLocked, "held by another process");
  if (row->record.size() != kind_.table.recordSize)
    return table_.fail(FileStatus::kRecordLength,
                       "stored record of " + std::to_string(row->record.size()) + " bytes");
  takeRecord(area, row->record);
  return FileStatus::kOk;
}

// The rows read ahead hold every row between their bounds; a position past a bound it does not
// lie on is beyond them.
std::ptrdiff_t KeyedFile::aheadIndex(const std::string& from, bool inclusive, bool ascending) const {
  if (!ahead_.valid) return kBeyond;
  const auto begin = ahead_.run.rows.begin(), end = begin + static_cast<std::ptrdiff_t>(ahead_.run.count);
  const auto byKey = [](const Row& r, const std::string& k) { return r.key < k; };
  const auto keyBy = [](const std::string& k, const Row& r) { return k < r.key; };
  const Bound& side = ascending ? ahead_.low : ahead_.high;
  const bool inside = side.tableEnd || (ascending ? from > side.key : from < side.key) ||
                      (from == side.key && (side.inclusive || !inclusive));
  if (!inside) return kBeyond;
  if (ascending) {
    const auto at = inclusive ? std::lower_bound(begin, end, from, byKey) : std::upper_bound(begin, end, from, keyBy);
    if (at != end) return at - begin;
    return ahead_.high.tableEnd ? kTableEnd : kBeyond;
  }
  const auto after = inclusive ? std::upper_bound(begin, end, from, keyBy) : std::lower_bound(begin, end, from, byKey);
  if (after != begin) return (after - begin) - 1;
  return ahead_.low.tableEnd ? kTableEnd : kBeyond;
}

// A read in order goes on from the row the read before took: its neighbour, without a search.
std::ptrdiff_t KeyedFile::neighbourAhead(bool ascending) const {
  if (!ahead_.valid || position_.inclusive || ahead_.last >= ahead_.run.count ||
      ahead_.run.rows[ahead_.last].key != position_.key)
    return kBeyond;
  const std::size_t next = ascending ? ahead_.last + 1 : ahead_.last - 1;  // past the front: beyond
  return next < ahead_.run.count ? static_cast<std::ptrdiff_t>(next) : kBeyond;
}

FileStatus KeyedFile::nextRow(bool ascending, const Row*& row) {
  std::ptrdiff_t at = neighbourAhead(ascending);
  if (at == kBeyond) at = aheadIndex(position_.key, position_.inclusive, ascending);
  if (at == kBeyond) {
    // A statement that goes on where the last one ended in the same direction reads more.
    const bool goesOn = ahead_.run.count > 0 && ahead_.ascending == ascending && !position_.inclusive &&
                        position_.key == (ascending ? ahead_.run.rows[ahead_.run.count - 1].key : ahead_.run.rows[0].key);
    const std::size_t size = goesOn ? std::min(ahead_.size * 2, kMostRowsAhead) : kFirstRowsAhead;
    ahead_.valid = false;
    const FileStatus status = table_.step(position_.key, ascending, position_.inclusive, size, ahead_.run);
    if (status != FileStatus::kOk || !ahead_.run.version) return status;
    const Bound from{position_.key, position_.inclusive, false};
    const bool all = ahead_.run.count < size;
    const Bound edge{ascending ? ahead_.run.rows[ahead_.run.count - 1].key : ahead_.run.rows[0].key, true, all};
    ahead_.low = ascending ? from : edge;
    ahead_.high = ascending ? edge : from;
    ahead_.valid = true;
    ahead_.ascending = ascending;
    ahead_.size = size;
    ahead_.tick = GetTickCount();
    at = aheadIndex(position_.key, position_.inclusive, ascending);
  }
  if (at < 0) return FileStatus::kAtEnd;
  ahead_.last = static_cast<std::size_t>(at);
  row = &ahead_.run.rows[ahead_.last];
  return FileStatus::kOk;
}

FileStatus KeyedFile::start(CioControlBlock& block, std::span<char> area, Operation operation, char letter) {
  FileStatus status = table_.mayRead();
  if (status != FileStatus::kOk) return status;
  std::string key = keyOf(area);
  if (operation == Operation::kStartAtPosition) {
    const std::optional<std::int64_t> position = digitsValue(std::string_view(block.CIO_POSITION, 9));
    if (!position || *position > kLastPosition) return FileStatus::kBadPosition;
    key = keyAtPosition(*position, ranges_[letter], kind_.keySize, numberFrom(), letter);
  }
  position_ = Position{key, true};
  if (operation == Operation::kStartAnywhere) return FileStatus::kOk;
  const std::string high = operation == Operation::kStartEqual ? key : highestKey(letter);
  bool found = false;
  status = anyFrom(key, high, found);
  if (status != FileStatus::kOk) return status;
  return found ? FileStatus::kOk : FileStatus::kNotFound;
}

// Whether a row lies from the key up to `high`: told by the rows read ahead when they cover it.
FileStatus KeyedFile::anyFrom(const std::string& key, const std::string& high, bool& found) {
  const std::ptrdiff_t at = aheadIndex(key, true, true);
  if (at == kBeyond) return table_.anyFrom(key, true, high, found);
  found = at >= 0 && ahead_.run.rows[static_cast<std::size_t>(at)].key <= high;
  return FileStatus::kOk;
}

void KeyedFile::reportPosition(CioControlBlock& block, std::string_view key) {
  const char letter = kind_.typed && !key.empty() ? key[0] : kUntyped;
  setDigits(block.CIO_POSITION, positionOf(keyNumberOf(key, numberFrom()), ranges_[letter]));
}

void KeyedFile::recomputeRanges() {
  const auto compute = [this](char letter) {
    std::string low(kind_.keySize, '\0'), first, last;
    if (kind_.typed) low[0] = letter;
    KeyRange r;
    if (table_.bounds(low, highestKey(letter), first, last) == FileStatus::kOk && !first.empty()) {
      r.first = keyNumberOf(first, numberFrom());
      r.last = keyNumberOf(last, numberFrom());
    }
    ranges_[letter] = r;
  };
  if (!kind_.typed) {
    compute(kUntyped);
    return;
  }
  for (const char letter : kTypeLetters) compute(letter);
}

}  // namespace qv::files
