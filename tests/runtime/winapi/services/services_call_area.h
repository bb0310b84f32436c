// A services call as an application makes it: the control record and six buffers of 32004 bytes,
// filled with a marker first, so that a case sees which bytes a service wrote. The test links
// either the DLL or the static library behind QVWAPI.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/winapi_record.h"

namespace qv::test {

constexpr std::size_t kServiceBufferBytes = 32004;

struct ServicesCallArea {
  WinapiRecord record;
  std::vector<char> buffers[6];

  explicit ServicesCallArea(std::int16_t code, char fill = '#') {
    std::memset(&record, fill, sizeof record);
    record.FUNCTION_CODE = code;
    for (auto& b : buffers) b.assign(kServiceBufferBytes, fill);
  }
  void run() {
    QVWAPI(&record, buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data(),
           buffers[4].data(), buffers[5].data());
  }

  template <class T>
  T& as(int buffer) {
    return *reinterpret_cast<T*>(buffers[buffer].data());
  }
  char* bytes(int buffer) { return buffers[buffer].data(); }
  void put(int buffer, std::string_view text) { std::memcpy(bytes(buffer), text.data(), text.size()); }

  // The message field as it stands, and without its trailing blanks.
  std::string message() const { return std::string(record.MESSAGE, sizeof record.MESSAGE); }
  std::string messageText() const { return std::string(trimmed(record.MESSAGE)); }
};

// The message of a successful service that has no text of its own.
inline std::string noMessage() {
  return std::string(255, '\0');
}

}  // namespace qv::test
