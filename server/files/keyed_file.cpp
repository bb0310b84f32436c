// The operations of the keyed files.
#include "server/files/keyed_file.h"

#include <windows.h>

#include <cstring>

#include "common/display_number.h"
#include "server/files/files_trace.h"

namespace qv::files {
namespace {

constexpr char kUntyped = '\0';
constexpr std::size_t kRowsAhead = 64;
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
  if (operation != Operation::kReadNext && operation != Operation::kReadPrevious) ahead_.drop();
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
    case Operation::kReadPrevious: {
      const bool ascending = operation == Operation::kReadNext;
      status = readInOrder(area, ascending, letter, metKey);
      if (status == FileStatus::kAtEnd && kind_.typed) {
        setDigits(block.CIO_POSITION, ascending ? kLastPosition : 0);
      } else {
        reportPosition(block, metKey.empty() ? keyOf(area) : metKey);
      }
      break;
    }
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

FileStatus KeyedFile::readInOrder(std::span<char> area, bool ascending, char letter, std::string& metKey) {
  FileStatus status = table_.mayRead();
  if (status != FileStatus::kOk) return status;
  Row row;
  status = nextRow(ascending, row);
  if (status != FileStatus::kOk) return status;
  if (kind_.typed && (row.key.empty() || row.key[0] != letter)) return FileStatus::kAtEnd;
  // A record that cannot be returned is still passed: the next read goes on beyond it.
  position_ = Position{row.key, false};
  ++ahead_.next;
  metKey = row.key;
  if (table_.lockedElsewhere(rowKey(row.key)))
    return table_.fail(FileStatus::kLocked, "held by another process");
  if (row.record.size() != kind_.table.recordSize)
    return table_.fail(FileStatus::kRecordLength,
                       "stored record of " + std::to_string(row.record.size()) + " bytes");
  takeRecord(area, row.record);
  return FileStatus::kOk;
}

FileStatus KeyedFile::nextRow(bool ascending, Row& row) {
  const std::uint32_t now = GetTickCount();
  if (ahead_.ascending != ascending || now - ahead_.tick > kAheadMs) ahead_.drop();
  if (ahead_.next >= ahead_.rows.size()) {
    ahead_.drop();
    const FileStatus status = table_.step(position_.key, ascending, position_.inclusive, kRowsAhead, ahead_.rows);
    if (status != FileStatus::kOk) return status;
    ahead_.ascending = ascending;
    ahead_.tick = now;
  }
  row = ahead_.rows[ahead_.next];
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
  status = table_.anyFrom(key, true, high, found);
  if (status != FileStatus::kOk) return status;
  return found ? FileStatus::kOk : FileStatus::kNotFound;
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
