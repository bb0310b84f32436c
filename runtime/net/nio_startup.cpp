// The start-up and clean-up of Windows Sockets through a connection record (codes 90 and 91, and
// the automatic start-up and clean-up of QV_NIO).
#include <winsock2.h>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win_sockets.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {
namespace {

constexpr std::int32_t kVersion = 0x0202;  // 2.2: major version, then minor, in the first two bytes
constexpr std::size_t kErrorTextWidth = 100;

}  // namespace

bool startUp(NioConnectionRecord& r) {
  WSADATA data{};
  const std::int32_t result = win::wsaStartup(*nioBlock(), kVersion, &data);
  if (result != 0) {
    SocketErrorRecord& e = nioState().lastError;
    e.ERROR_CODE = result;
    win::returnSocketErrorText(*nioBlock(), &e);
    r.NIO_RETURN_CODE = -1;
    setMessage(r, "WSASTARTUP error: " + numberField(result) + " " +
                      std::string(untilNul(e.ERROR_TEXT, kErrorTextWidth)));
    return false;
  }
  r.NIO_WINSOCK_STATE = 'S';
  r.NIO_RETURN_CODE = 0;
  setMessage(r, untilNul(data.szDescription, sizeof r.NIO_MESSAGE));
  return true;
}

void cleanUp(NioConnectionRecord& r) {
  win::wsaCleanup(*nioBlock());
  r.NIO_WINSOCK_STATE = 'C';
  nioState().openSockets = 0;
}

}  // namespace qv::net
