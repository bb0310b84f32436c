// The message forms of QV_NIO and the recording of a failure in the connection record.
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win_sockets.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {
namespace {

constexpr std::size_t kErrorTextWidth = 100;

// The text is cut at its first NUL, or at 100 characters if there is none.
void takeError(NioConnectionRecord& r, const SocketErrorRecord& e) {
  r.NIO_ERROR_CODE = e.ERROR_CODE;
  setMessage(r, untilNul(e.ERROR_TEXT, kErrorTextWidth));
  r.NIO_RETURN_CODE = -1;
}

}  // namespace

void setMessage(NioConnectionRecord& r, std::string_view text) { setText(r.NIO_MESSAGE, text); }

std::string numberField(std::int64_t value) { return signedDisplay(value, 9); }

// The sign is dropped: 42 and -42 both give 000000042.
std::string digitField(std::int64_t value) { return zeroPadded(value < 0 ? -value : value, 9); }

// Call this straight after the failing call, as a later socket call may replace the last error.
void recordFailure(NioConnectionRecord& r) {
  SocketErrorRecord& e = nioState().lastError;
  win::returnSocketError(*nioBlock(), &e);
  takeError(r, e);
}

void recordCode(NioConnectionRecord& r, std::int32_t code) {
  SocketErrorRecord& e = nioState().lastError;
  // The code goes in first, because the text is looked up from the same record.
  e.ERROR_CODE = code;
  win::returnSocketErrorText(*nioBlock(), &e);
  takeError(r, e);
}

void putDottedAddress(char (&field)[255], std::uint32_t networkAddress) {
  const std::int32_t text = win::inetNtoa(*nioBlock(), networkAddress);
  // Without a text the field keeps its former content.
  if (text == 0) return;
  std::memset(field, 0, sizeof field);
  // The text lies in a buffer that the next conversion on the thread reuses, so it is copied at
  // once.
  const std::string_view dotted = untilNul(reinterpret_cast<const char*>(static_cast<std::intptr_t>(text)), sizeof field);
  std::memcpy(field, dotted.data(), dotted.size());
}

}  // namespace qv::net
