// The library is read into memory whole (it is bounded), every field and value-list record is held
// against the text screen, and the records are sorted by key once; a repeated key refuses it.
#include "converter/legacy/legacy_library.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv::legacy {
namespace {

// Holds a whole panel library in memory and serves its records in key order. open() reads the file
// and has check() test it and sort an index of record numbers; the records stay in file order, so
// a fault can name a record's place in the file. start() sets a place in that index, readNext()
// moves it on, and read() joins the two for one exact key. A refused library leaves no records
// behind.
std::string shown(std::string_view bytes) {
  std::string s;
  for (const char c : bytes) s += (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) ? c : '?';
  return s;
}

std::string openStatus(int error) {
  if (error == ENOENT) return "35";
  if (error == EACCES) return "37";
  return "30";
}

// A two-digit item of a record: its value, or a fault text.
std::optional<std::int64_t> twoDigits(const char* record, std::size_t at) {
  return digitsValue(std::string_view(record + at, 2));
}

}  // namespace

// A longer text is cut to the 13 bytes of a key, a shorter one filled up with blanks.
LegacyLibrary::Key LegacyLibrary::keyOf(std::string_view text) {
  Key k;
  k.fill(' ');
  std::memcpy(k.data(), text.data(), std::min(text.size(), k.size()));
  return k;
}

LibraryOpen LegacyLibrary::open(const std::string& path) {
  // The earlier library goes first, so a failed open never leaves its records readable.
  close();
  fault_ = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    status_ = openStatus(errno);
    return LibraryOpen::Missing;
  }
  std::vector<char> bytes;
  char chunk[65536];
  std::size_t n = 0;
  bool tooLarge = false;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    // Tested before the chunk is added, so the buffer never grows past the limit; a file of
    // exactly the limit is still taken.
    if (bytes.size() + n > kLibraryLimit) {
      tooLarge = true;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  // The stream's error flag has to be read before fclose() ends the stream.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    status_ = "30";
    return LibraryOpen::Missing;
  }
  // A refusal below keeps status "00", since the reading itself went well; the reason is in
  // fault_.
  status_ = "00";
  if (tooLarge) {
    fault_ = {0, "the file is larger than 64 MiB, more than a panel library holds"};
    return LibraryOpen::Refused;
  }
  // An empty file passes this test and opens as a library without records.
  if (bytes.size() % kRecordLength != 0) {
    fault_ = {0, "its size of " + std::to_string(bytes.size()) + " bytes is no multiple of the 200 bytes of a record"};
    return LibraryOpen::Refused;
  }
  bytes_ = std::move(bytes);
  if (!check()) {
    bytes_.clear();
    order_.clear();
    return LibraryOpen::Refused;
  }
  open_ = true;
  next_ = 0;
  return LibraryOpen::Opened;
}

void LegacyLibrary::close() {
  bytes_.clear();
  order_.clear();
  next_ = 0;
  open_ = false;
}

// Every field and value-list record lies on the screen; no key is there twice.
bool LegacyLibrary::check() {
  const std::size_t count = bytes_.size() / kRecordLength;
  for (std::size_t r = 0; r < count; ++r) {
    const char* rec = bytes_.data() + r * kRecordLength;
    const char kind = rec[8];
    // Records of other kinds skip the screen tests, but their keys still take part in the search
    // for repeats below.
    if (kind != RecordKind::kField && kind != RecordKind::kValueList) continue;
    const std::string what = std::string(kind == RecordKind::kField ? "field" : "value list") + " record of panel " +
                             shown(trimmed(std::string_view(rec, kNameLength)));
    const auto row = twoDigits(rec, 9);
    const auto column = twoDigits(rec, 11);
    // A value list has no length to test, so it counts as one character and any column up to 80
    // passes.
    const auto length = kind == RecordKind::kField ? twoDigits(rec, 13) : std::optional<std::int64_t>(1);
    // The digit tests come first because the range tests use the values. Ten characters from
    // column 71 end at 71 + 10 - 1 = 80 and fit; from column 72 they would end at 81 and are
    // refused.
    std::string wrong;
    if (!row) {
      wrong = "its row \"" + shown(std::string_view(rec + 9, 2)) + "\" is not two digits";
    } else if (!column) {
      wrong = "its column \"" + shown(std::string_view(rec + 11, 2)) + "\" is not two digits";
    } else if (!length) {
      wrong = "its length \"" + shown(std::string_view(rec + 13, 2)) + "\" is not two digits";
    } else if (*row < 1 || *row > kScreenRows) {
      wrong = "its row " + std::to_string(*row) + " lies outside the 50 rows of the screen";
    } else if (*column < 1 || *column > kScreenColumns) {
      wrong = "its column " + std::to_string(*column) + " lies outside the 80 columns of the screen";
    } else if (*column + *length - 1 > kScreenColumns) {
      wrong = "its " + std::to_string(*length) + " characters from column " + std::to_string(*column) +
              " run past column 80";
    }
    if (!wrong.empty()) {
      fault_ = {r + 1, "the " + what + ": " + wrong};
      return false;
    }
  }
  order_.resize(count);
  for (std::size_t r = 0; r < count; ++r) order_[r] = r;
  // Equal keys are ordered by record number, so the fault names the later record as the repeat of
  // the earlier one.
  const auto less = [&](std::size_t a, std::size_t b) {
    const int c = std::memcmp(bytes_.data() + a * kRecordLength, bytes_.data() + b * kRecordLength, kKeyLength);
    return c < 0 || (c == 0 && a < b);
  };
  std::sort(order_.begin(), order_.end(), less);
  // Once sorted, equal keys are neighbours, so comparing each record with the one before it finds
  // any repeat.
  for (std::size_t i = 1; i < count; ++i) {
    if (std::memcmp(recordAt(i - 1), recordAt(i), kKeyLength) == 0) {
      fault_ = {order_[i] + 1, "its key \"" + shown(std::string_view(recordAt(i), kKeyLength)) +
                                   "\" is already the key of record " + std::to_string(order_[i - 1] + 1)};
      return false;
    }
  }
  return true;
}

bool LegacyLibrary::start(std::string_view key) {
  const Key k = keyOf(key);
  // A binary search, which holds only because order_ is sorted by the same byte comparison.
  const auto at = std::partition_point(order_.begin(), order_.end(), [&](std::size_t r) {
    return std::memcmp(bytes_.data() + r * kRecordLength, k.data(), kKeyLength) < 0;
  });
  // Set even when no key is found: next_ then stands at the end, and readNext() answers "10".
  next_ = static_cast<std::size_t>(at - order_.begin());
  if (next_ >= order_.size()) {
    status_ = "23";
    return false;
  }
  status_ = "00";
  return true;
}

bool LegacyLibrary::readNext(Record& record) {
  if (next_ >= order_.size()) {
    status_ = "10";
    return false;
  }
  std::memcpy(record.data(), recordAt(next_++), kRecordLength);
  status_ = "00";
  return true;
}

bool LegacyLibrary::read(std::string_view key, Record& record) {
  // start() moves next_ even when the exact key is absent, so a failed read puts the old place
  // back and a sequential reading can go on.
  const std::size_t before = next_;
  if (!start(key) || std::memcmp(recordAt(next_), keyOf(key).data(), kKeyLength) != 0) {
    next_ = before;
    status_ = "23";
    return false;
  }
  return readNext(record);
}

std::string faultLine(const LibraryFault& f) {
  return (f.record > 0 ? "Record " + std::to_string(f.record) + ": " : std::string("The file: ")) + f.text;
}

}  // namespace qv::legacy
