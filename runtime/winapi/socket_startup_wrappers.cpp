// Winsock wrappers of the start-up and clean-up of Windows Sockets, and QX_WSAT, the entry of the
// wrapper program itself.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/socket_errors.h"
#include "runtime/winapi/socket_frame.h"
#include "runtime/winapi/socket_names.h"

namespace {

constexpr std::size_t kDescriptionOffset = offsetof(WSADATA, szDescription);
constexpr std::size_t kStatusOffset = offsetof(WSADATA, szSystemStatus);
static_assert(kDescriptionOffset == 4 && kStatusOffset == 261, "the caller's area is the 32-bit WSADATA");

// After a refused start-up, a caller that traces as well gets the code and its text: ten digits,
// thirteen blanks and the first 57 characters of the text.
void writeRefusalLine(SocketFrame& f, std::int32_t code) {
  qv::LogRecord& r = f.record();
  char* area = qv::valueArea(r);
  std::memset(area, ' ', qv::kValueAreaWidth);
  std::memset(r.FORMAT_FLAGS, ' ', sizeof r.FORMAT_FLAGS);
  const std::string digits = qv::zeroPadded(code, 10);
  std::memcpy(area, digits.data(), digits.size());
  const std::string text = qv::winapi::socketErrorText(code);
  std::memcpy(area + 23, text.data(), std::min<std::size_t>(text.size(), 57));
  f.write();
}

}  // namespace

// The result is WSAStartup's own code; the kept code is what WSAGetLastError says after it.
extern "C" void QX_WSASTARTUP(const DebugBlock* caller, const std::int32_t* version, void* wsaData,
                              std::int32_t* result) try {
  SocketFrame f(caller, "WSAStartup");
  *result = f.call<&::WSAStartup>(version, wsaData);
  const bool ok = *result == 0;
  const auto* data = static_cast<const char*>(wsaData);
  f.complete(ok, "WSAStartup (Desc/Status/LVer/HVer)", ">WSAStartup  (Desc/Status/LVer/HV)", [&] {
    if (!data) return;
    f.value(1, TraceValue::textItem(data + kDescriptionOffset));
    f.value(2, TraceValue::textItem(data + kStatusOffset, 15));
    f.rawHex(3, data, 2);
    f.rawHex(4, data + 2, 2);
  });
  if (!ok && f.tracing() && f.callerTracing()) writeRefusalLine(f, *result);
} catch (...) {
  qv::winapi::socketEntryFailed();
}

extern "C" void QX_WSAT() try {
  if (qv::winapi::socketWrapperState().own.REGISTRATION_FLAG != 'Y') return;
  qv::winapi::registerSocketWrappers();
  if (!qv::winapi::socketTracing()) return;
  qv::LogRecord line;
  qv::blankRecord(line);
  qv::setLabel(line, "Program started");
  qv::winapi::writeSocketLine(line, nullptr);
} catch (...) {
  qv::winapi::socketEntryFailed();
}
