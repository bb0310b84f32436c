// A services call as an application makes it: WINAPI-RECORD and six buffers of the declared 32004
// bytes, filled with '#' so that a byte the service wrote shows; any buffer may be replaced by an
// area of the case's own (one that ends at a no-access page, say).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/winapi_record.h"

namespace qv::test {

constexpr std::size_t kWinapiBufferSize = 32004;

struct ServiceCallAreas {
  static constexpr std::size_t kBufferSize = kWinapiBufferSize;

  WinapiRecord record;
  std::vector<char> buffers[6];
  void* areas[6];

  explicit ServiceCallAreas(std::int16_t code, std::int32_t errorCode = 0) {
    std::memset(&record, '#', sizeof record);
    record.STATUS = 0;
    record.ERROR_CODE = errorCode;
    record.FUNCTION_CODE = code;
    for (int i = 0; i < 6; ++i) {
      buffers[i].assign(kWinapiBufferSize, '#');
      areas[i] = buffers[i].data();
    }
  }
  ServiceCallAreas(const ServiceCallAreas&) = delete;
  ServiceCallAreas& operator=(const ServiceCallAreas&) = delete;
  // Moving keeps the buffers where they are (a vector's move keeps its storage).
  ServiceCallAreas(ServiceCallAreas&&) = default;

  // Through the services export, from the DLL or the static runtime the test links.
  void run() { QVWAPI(&record, areas[0], areas[1], areas[2], areas[3], areas[4], areas[5]); }

  // Every byte of the record but the function code, and of the buffers, made `fill`.
  void refill(char fill) {
    const std::int16_t code = record.FUNCTION_CODE;
    std::memset(&record, fill, sizeof record);
    record.FUNCTION_CODE = code;
    for (auto& b : buffers) std::fill(b.begin(), b.end(), fill);
  }
  // Copies text into the start of a buffer, leaving the bytes after it as they are.
  void put(int index, std::string_view text) { std::memcpy(buffer(index), text.data(), text.size()); }

  void useArea(int index, void* area) { areas[index] = area; }
  char* buffer(int index) { return static_cast<char*>(areas[index]); }
  template <class T>
  T& as(int index) {
    return *static_cast<T*>(areas[index]);
  }
  // A text field of the buffer, blank-padded as a COBOL caller moves a literal into it.
  void setField(int index, std::size_t width, std::string_view text) {
    setText(std::span<char>(buffer(index), width), text);
  }
  // The buffer's bytes as they stand.
  std::string bytes(int index, std::size_t n, std::size_t from = 0) const {
    return std::string(static_cast<const char*>(areas[index]) + from, n);
  }

  // The message without its blank padding; rawMessage() all 255 bytes; messageIsClear() for
  // 255 bytes X'00'.
  std::string message() const { return std::string(trimmed(std::string_view(record.MESSAGE, 255))); }
  std::string rawMessage() const { return std::string(record.MESSAGE, sizeof record.MESSAGE); }
  bool messageIsClear() const { return rawMessage() == std::string(255, '\0'); }
  bool messageIsPadded() const {
    const std::string m = message();
    return std::string(record.MESSAGE + m.size(), 255 - m.size()) == std::string(255 - m.size(), ' ');
  }
};

inline std::string nulBytes(std::size_t n) { return std::string(n, '\0'); }

// The common end after a success: status 1, code 0 and a message of X'00'.
inline void expectDone(const ServiceCallAreas& c) {
  EXPECT_EQ(c.record.STATUS, 1) << c.message();
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  EXPECT_TRUE(c.messageIsClear());
}

// A failure with the service's own message, blank-padded, and the code the service leaves.
inline void expectOwnFailure(const ServiceCallAreas& c, const std::string& message, std::int32_t code) {
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.message(), message);
  EXPECT_TRUE(c.messageIsPadded());
  EXPECT_EQ(c.record.ERROR_CODE, code);
}

}  // namespace qv::test
