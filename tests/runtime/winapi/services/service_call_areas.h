// A services call as an application makes it through the calling stub: WINAPI-RECORD and six
// buffers of the declared 32004 bytes, filled with '#' so that a byte the service wrote shows;
// any buffer may be replaced by an area of the case's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/shell/qv_stub.h"
#include "runtime/winapi/winapi_record.h"

namespace qv::test {

constexpr std::size_t kWinapiBufferSize = 32004;

struct ServiceCallAreas {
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

  template <class T>
  T& as(int buffer) {
    return *static_cast<T*>(areas[buffer]);
  }
  void run() { QVWINAPI(&record, areas[0], areas[1], areas[2], areas[3], areas[4], areas[5]); }

  // The message without its blank padding; messageIsClear() for 255 bytes X'00'.
  std::string message() const { return std::string(trimmed(std::string_view(record.MESSAGE, 255))); }
  bool messageIsClear() const { return std::string(record.MESSAGE, 255) == std::string(255, '\0'); }
  bool messageIsPadded() const {
    const std::string m = message();
    return std::string(record.MESSAGE + m.size(), 255 - m.size()) == std::string(255 - m.size(), ' ');
  }
};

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
