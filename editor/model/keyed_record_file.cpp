// The keyed file's entries on disk: the scan that rebuilds the index on opening, the appends
// that change it, and the fresh copy that drops superseded entries.
#include "editor/model/keyed_record_file.h"

#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qv::model {
namespace {

// Keeps records in an append-only file with an in-memory index from key to payload position.
// Opening scans the entries in file order, so a later entry for a key replaces an earlier one and
// an erase entry removes it. Each change is appended and flushed first and enters the index only
// when that succeeded. The byte counts obey one rule: end_ equals the 32 header bytes plus live_
// plus superseded_. When superseded entries weigh too much, a fresh copy takes the file's place
// and is opened and scanned anew.
constexpr char kMark[8] = {'Q', 'V', 'E', 'H', 'L', 'P', 'K', 'F'};
constexpr std::uint16_t kVersion = 1;
constexpr long kHeaderLength = 32;
constexpr long kEntryHead = 8;
constexpr char kRecordEntry = 'W';
constexpr char kEraseEntry = 'E';
// Superseded entries are copied away once they outweigh the live ones and this many bytes.
constexpr long kCopyFloor = 1 << 20;
constexpr const char* kCopySuffix = "~new";

// Table-driven CRC-32 with the reflected polynomial. The inversion on entry undoes the one on
// exit, so passing an earlier result as crc continues it: entry head and payload are summed in two
// calls as if they were one block.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

template <class T>
void put(std::uint8_t* at, T v) {
  std::memcpy(at, &v, sizeof v);
}
template <class T>
T get(const std::uint8_t* at) {
  T v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// The lengths are part of the header and the whole header is compared on opening, so changing a
// record limit or the version makes existing files count as foreign. Bytes 18 to 27 stay zero, and
// the checksum at 28 covers the 28 bytes before it.
std::array<std::uint8_t, kHeaderLength> header() {
  std::array<std::uint8_t, kHeaderLength> h{};
  std::memcpy(h.data(), kMark, sizeof kMark);
  put<std::uint16_t>(&h[8], kVersion);
  put<std::uint16_t>(&h[10], kHeaderLength);
  put<std::uint16_t>(&h[12], KeyedRecordFile::kKeyLength);
  put<std::uint16_t>(&h[14], KeyedRecordFile::kShortestRecord);
  put<std::uint16_t>(&h[16], KeyedRecordFile::kLongestRecord);
  put<std::uint32_t>(&h[28], crc32(h.data(), 28));
  return h;
}

// Layout: kind at 0, a zero at 1, payload length at 2, checksum at 4, payload from 8. The checksum
// covers the first four bytes and the payload, so a damaged kind or length is noticed too.
std::vector<std::uint8_t> entry(char kind, std::span<const std::uint8_t> payload) {
  std::vector<std::uint8_t> e(kEntryHead + payload.size());
  e[0] = static_cast<std::uint8_t>(kind);
  put<std::uint16_t>(&e[2], static_cast<std::uint16_t>(payload.size()));
  std::copy(payload.begin(), payload.end(), e.begin() + kEntryHead);
  put<std::uint32_t>(&e[4], crc32(&e[kEntryHead], payload.size(), crc32(e.data(), 4)));
  return e;
}

bool validHead(std::uint8_t kind, std::uint16_t length) {
  return (kind == kRecordEntry && length >= KeyedRecordFile::kShortestRecord &&
          length <= KeyedRecordFile::kLongestRecord) ||
         (kind == kEraseEntry && length == KeyedRecordFile::kKeyLength);
}

bool exists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f != nullptr) std::fclose(f);
  return f != nullptr;
}

long fileSize(std::FILE* f) {
  // This leaves the file position at the end, so scan rewinds before it reads or writes.
  return std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
}

std::string_view openFailure(int error) {
  return error == ENOENT   ? file_status::kMissing
         : error == EACCES ? file_status::kRefused
                           : file_status::kBroken;
}

KeyedRecordFile::Key keyOf(std::span<const std::uint8_t> record) {
  KeyedRecordFile::Key k;
  std::copy_n(record.begin(), k.size(), k.begin());
  return k;
}

// A replacement stopped between removing the old file and renaming the fresh copy leaves only the
// copy, which was complete before the old file went; any other copy is unfinished.
void finishReplacement(const std::string& path) {
  const std::string copy = path + kCopySuffix;
  if (!exists(path) && KeyedRecordFile::isKeyedFile(copy)) {
    std::rename(copy.c_str(), path.c_str());
    return;
  }
  std::remove(copy.c_str());
}

}  // namespace

KeyedRecordFile::~KeyedRecordFile() {
  close();
}

void KeyedRecordFile::forget() {
  index_.clear();
  end_ = superseded_ = live_ = 0;
  position_ = Position{};
}

void KeyedRecordFile::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  forget();
}

std::string_view KeyedRecordFile::open(const std::string& path) {
  close();
  path_ = path;
  // This must come before the file is opened: creating an empty file under this name would make
  // the waiting copy look unfinished, and the next opening would delete it.
  finishReplacement(path);
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  if (f == nullptr && errno == ENOENT) f = std::fopen(path.c_str(), "w+b");
  if (f == nullptr) return openFailure(errno);
  file_ = f;
  const std::string_view status = scan();
  if (status != file_status::kOk) {
    close();
    return status;
  }
  position_ = Position{true, true, Key{}};
  return status;
}

std::string_view KeyedRecordFile::scan() {
  forget();
  const long size = fileSize(file_);
  if (size < 0) return file_status::kBroken;
  if (size == 0) {
    // A file that was created but never got its header: this kind's, and empty.
    const auto h = header();
    std::rewind(file_);
    if (std::fwrite(h.data(), 1, h.size(), file_) != h.size() || std::fflush(file_) != 0)
      return file_status::kBroken;
    end_ = kHeaderLength;
    return file_status::kOk;
  }
  std::array<std::uint8_t, kHeaderLength> h{};
  std::rewind(file_);
  if (size < kHeaderLength || std::fread(h.data(), 1, h.size(), file_) != h.size() || h != header())
    return file_status::kNotOurs;

  long at = kHeaderLength;
  std::vector<std::uint8_t> payload;
  while (at < size) {
    std::uint8_t head[kEntryHead];
    if (size - at < kEntryHead) break;  // cut short in its head
    if (std::fread(head, 1, kEntryHead, file_) != kEntryHead) return file_status::kBroken;
    const std::uint16_t length = get<std::uint16_t>(head + 2);
    if (!validHead(head[0], length) || head[1] != 0) return file_status::kBroken;
    const long next = at + kEntryHead + length;
    if (next > size) break;  // cut short in its payload
    payload.resize(length);
    if (std::fread(payload.data(), 1, length, file_) != length) return file_status::kBroken;
    if (crc32(payload.data(), length, crc32(head, 4)) != get<std::uint32_t>(head + 4)) {
      if (next == size) break;  // the last write, not finished
      return file_status::kBroken;
    }
    const Key key = keyOf(payload);
    const auto old = index_.find(key);
    // The key's earlier entry moves from the live to the superseded count, whether a newer record
    // or an erase follows it.
    if (old != index_.end()) {
      superseded_ += kEntryHead + old->second.length;
      live_ -= kEntryHead + old->second.length;
      index_.erase(old);
    }
    if (head[0] == kRecordEntry) {
      index_[key] = Place{at + kEntryHead, length};
      live_ += kEntryHead + length;
    } else {
      // An erase entry is itself dead weight, since a fresh copy leaves it out.
      superseded_ += kEntryHead + length;
    }
    at = next;
  }
  // An unfinished last entry is cut off, so that the next append starts right behind the last
  // whole one.
  if (at < size && (std::fflush(file_) != 0 || _chsize(_fileno(file_), at) != 0)) return file_status::kBroken;
  end_ = at;
  return file_status::kOk;
}

std::string_view KeyedRecordFile::append(char kind, std::span<const std::uint8_t> payload) {
  const std::vector<std::uint8_t> e = entry(kind, payload);
  // The seek is needed even if the position were right, because a stream open for update must be
  // repositioned between reading and writing.
  const bool written = std::fseek(file_, end_, SEEK_SET) == 0 &&
                       std::fwrite(e.data(), 1, e.size(), file_) == e.size() && std::fflush(file_) == 0;
  if (!written) {
    // Whatever part reached the file is taken back, so that the next entry follows the last whole one.
    std::clearerr(file_);
    std::fflush(file_);
    _chsize(_fileno(file_), end_);
    return file_status::kBroken;
  }
  end_ += static_cast<long>(e.size());
  return file_status::kOk;
}

std::string_view KeyedRecordFile::write(std::span<const std::uint8_t> record) {
  if (!isOpen()) return file_status::kNoPosition;
  if (!validHead(kRecordEntry, static_cast<std::uint16_t>(record.size()))) return file_status::kBroken;
  const Key key = keyOf(record);
  if (index_.count(key) != 0) return file_status::kDuplicateKey;
  // Taken before append moves end_. The first record of an empty file has its entry at 32 and its
  // payload at 40; with 100 bytes of payload end_ becomes 140.
  const long at = end_;
  const std::string_view status = append(kRecordEntry, record);
  if (status != file_status::kOk) return status;
  index_[key] = Place{at + kEntryHead, static_cast<std::uint16_t>(record.size())};
  live_ += kEntryHead + static_cast<long>(record.size());
  return compactIfWorthIt();
}

std::string_view KeyedRecordFile::rewrite(std::span<const std::uint8_t> record) {
  if (!isOpen()) return file_status::kNoPosition;
  if (!validHead(kRecordEntry, static_cast<std::uint16_t>(record.size()))) return file_status::kBroken;
  const auto old = index_.find(keyOf(record));
  if (old == index_.end()) return file_status::kNotFound;
  const long at = end_;
  const std::string_view status = append(kRecordEntry, record);
  if (status != file_status::kOk) return status;
  // The old entry becomes superseded with its head, while live_ changes only by the difference in
  // payload, as the new head replaces the old one. Going from 100 to 120 bytes adds 108 to
  // superseded_ and 20 to live_.
  superseded_ += kEntryHead + old->second.length;
  live_ += static_cast<long>(record.size()) - old->second.length;
  old->second = Place{at + kEntryHead, static_cast<std::uint16_t>(record.size())};
  return compactIfWorthIt();
}

std::string_view KeyedRecordFile::erase(const Key& key) {
  if (!isOpen()) return file_status::kNoPosition;
  const auto old = index_.find(key);
  if (old == index_.end()) return file_status::kNotFound;
  const std::string_view status = append(kEraseEntry, key);
  if (status != file_status::kOk) return status;
  // Two heads are counted: that of the erased record and that of the erase entry just appended.
  superseded_ += 2 * kEntryHead + old->second.length + static_cast<long>(kKeyLength);
  live_ -= kEntryHead + old->second.length;
  index_.erase(old);
  return compactIfWorthIt();
}

std::string_view KeyedRecordFile::readAt(const Place& place, std::vector<std::uint8_t>& record) {
  record.resize(place.length);
  if (std::fseek(file_, place.offset, SEEK_SET) != 0 ||
      std::fread(record.data(), 1, place.length, file_) != place.length)
    return file_status::kBroken;
  return file_status::kOk;
}

std::string_view KeyedRecordFile::read(const Key& key, std::vector<std::uint8_t>& record) {
  if (!isOpen()) return file_status::kNoPosition;
  const auto found = index_.find(key);
  if (found == index_.end()) return file_status::kNotFound;
  // A later readNext continues behind this key. A key that is not found leaves the position as it
  // was.
  position_ = Position{true, false, key};
  return readAt(found->second, record);
}

std::string_view KeyedRecordFile::start(const Key& key) {
  if (!isOpen()) return file_status::kNoPosition;
  position_ = Position{};
  // The key itself need not exist; a record with a higher key is enough.
  if (index_.lower_bound(key) == index_.end()) return file_status::kNotFound;
  position_ = Position{true, true, key};
  return file_status::kOk;
}

std::string_view KeyedRecordFile::readNext(std::vector<std::uint8_t>& record) {
  if (!isOpen() || !position_.valid) return file_status::kNoPosition;
  // The position is a key, not an iterator, so it survives erased records and a rebuilt index.
  const auto next =
      position_.inclusive ? index_.lower_bound(position_.key) : index_.upper_bound(position_.key);
  if (next == index_.end()) {
    // After the end has been reported once, further calls give kNoPosition until start, read or
    // open sets a position again.
    position_.valid = false;
    return file_status::kAtEnd;
  }
  position_ = Position{true, false, next->first};
  return readAt(next->second, record);
}

std::string_view KeyedRecordFile::writeFreshCopy(const std::string& copyPath) {
  std::FILE* out = std::fopen(copyPath.c_str(), "wb");
  if (out == nullptr) return openFailure(errno);
  const auto h = header();
  bool ok = std::fwrite(h.data(), 1, h.size(), out) == h.size();
  std::vector<std::uint8_t> record;
  for (auto it = index_.begin(); ok && it != index_.end(); ++it) {
    ok = readAt(it->second, record) == file_status::kOk;
    const std::vector<std::uint8_t> e = entry(kRecordEntry, record);
    ok = ok && std::fwrite(e.data(), 1, e.size(), out) == e.size();
  }
  ok = std::fflush(out) == 0 && ok;
  // The copy is closed even after a failed write, and a failure on closing counts as well.
  ok = std::fclose(out) == 0 && ok;
  return ok ? file_status::kOk : file_status::kBroken;
}

std::string_view KeyedRecordFile::compactIfWorthIt() {
  // With 3,000,000 live bytes, 2,000,000 superseded ones are still tolerated; with 400,000 live
  // bytes copying starts at 1,048,577.
  if (superseded_ <= std::max(kCopyFloor, live_)) return file_status::kOk;
  const std::string copy = path_ + kCopySuffix;
  if (writeFreshCopy(copy) != file_status::kOk) {
    // The file itself is whole; it only stays longer than it needs to be.
    std::remove(copy.c_str());
    return file_status::kOk;
  }
  // Saved because open resets the position.
  const Position position = position_;
  std::fclose(file_);
  file_ = nullptr;
  // The stream is closed first because Windows does not normally delete an open file. open then
  // finds the name free and renames the copy. If the deletion failed, it drops the copy and
  // carries on with the old file, which is still whole.
  std::remove(path_.c_str());
  const std::string_view status = open(path_);
  if (status == file_status::kOk) position_ = position;
  return status;
}

std::string_view KeyedRecordFile::remove(const std::string& path) {
  const std::string copy = path + kCopySuffix;
  // A copy left behind would be renamed into place by the next open and bring the records back.
  std::remove(copy.c_str());
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return openFailure(errno);
  const long size = fileSize(f);
  std::fclose(f);
  // An empty file is accepted because scan also treats it as this kind without a header.
  if (size != 0 && !isKeyedFile(path)) return file_status::kNotOurs;
  errno = 0;
  if (std::remove(path.c_str()) != 0) return openFailure(errno);
  return file_status::kOk;
}

bool KeyedRecordFile::isKeyedFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::array<std::uint8_t, kHeaderLength> h{};
  const bool whole = std::fread(h.data(), 1, h.size(), f) == h.size();
  std::fclose(f);
  // Only the header is compared; the entries are left to scan.
  return whole && h == header();
}

}  // namespace qv::model
