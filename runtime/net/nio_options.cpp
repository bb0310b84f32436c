// Socket options of QV_NIO: the blocking switch (codes 720 and 721, and the non-blocking connect)
// and keep-alive probes (code 705).
#include <winsock2.h>

#include "runtime/entries.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {

bool switchBlocking(NioConnectionRecord& r) {
  const std::int32_t s = static_cast<std::int32_t>(r.NIO_SOCKET);
  std::int32_t value = nioState().switchValue, result = 0;
  QX_IOCTLSOCKET(nioBlock(), &s, &value, &result);
  if (result != 0) {
    recordFailure(r);
    return false;
  }
  r.NIO_RETURN_CODE = 0;
  setMessage(r, "Set Socket " + digitField(s) + " Blocking = " + numberField(nioState().switchValue));
  return true;
}

// A refused option sets a message of its own and no error code.
void keepAlive(NioConnectionRecord& r) {
  const std::int32_t s = static_cast<std::int32_t>(r.NIO_SOCKET);
  const std::int32_t level = SOL_SOCKET, option = SO_KEEPALIVE, on = 1, length = sizeof on;
  std::int32_t result = 0;
  QX_SETSOCKOPT(nioBlock(), &s, &level, &option, &on, &length, &result);
  if (result == SOCKET_ERROR) {
    setMessage(r, "Set keepalive failed... ");
    r.NIO_RETURN_CODE = -1;
    return;
  }
  r.NIO_RETURN_CODE = 0;
}

}  // namespace qv::net
