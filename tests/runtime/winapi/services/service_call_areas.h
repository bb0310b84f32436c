// One services call as an application passes it: WINAPI-RECORD and six whole buffers, all bytes
// '#' beforehand so that a test sees every byte a service wrote; typed views of the buffers.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/winapi_record.h"

namespace qv::test {

class ServiceCallAreas {
 public:
  static constexpr std::size_t kBufferSize = 32004;

  explicit ServiceCallAreas(std::int16_t code) : buffers_(6, std::vector<char>(kBufferSize, '#')) {
    std::memset(&record, '#', sizeof record);
    record.FUNCTION_CODE = code;
    for (int i = 0; i < 6; ++i) areas_[i] = buffers_[i].data();
  }

  ServiceCallAreas(const ServiceCallAreas&) = delete;
  ServiceCallAreas& operator=(const ServiceCallAreas&) = delete;
  // Moving keeps the buffers where they are.
  ServiceCallAreas(ServiceCallAreas&&) = default;

  WinapiRecord record;

  void run() {
    QVWAPI(&record, areas_[0], areas_[1], areas_[2], areas_[3], areas_[4], areas_[5]);
  }

  // Passes an area of the test's own in place of a buffer (one that ends at a no-access page).
  void useArea(int index, void* area) { areas_[index] = static_cast<char*>(area); }

  char* buffer(int index) { return areas_[index]; }
  template <class T>
  T& as(int index) {
    return *reinterpret_cast<T*>(areas_[index]);
  }
  // A text field of the buffer, blank-padded as a COBOL caller moves a literal into it.
  void setField(int index, std::size_t width, std::string_view text) {
    setText(std::span<char>(areas_[index], width), text);
  }
  // The buffer's first n bytes as they stand.
  std::string bytes(int index, std::size_t n, std::size_t from = 0) const {
    return std::string(areas_[index] + from, n);
  }

  std::string message() const { return std::string(record.MESSAGE, sizeof record.MESSAGE); }
  // The message without its blank padding.
  std::string messageText() const { return std::string(trimmed(message())); }

 private:
  std::vector<std::vector<char>> buffers_;
  char* areas_[6];
};

inline std::string nulBytes(std::size_t n) {
  return std::string(n, '\0');
}

}  // namespace qv::test
