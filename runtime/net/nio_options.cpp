// Socket options of QV_NIO: the blocking switch (codes 720 and 721, and the non-blocking connect)
// and keep-alive probes (code 705).
#include <winsock2.h>

#include "runtime/entries.h"
#include "runtime/entries/internal/win_sockets.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {

bool switchBlocking(NioConnectionRecord& r) {
  const std::int32_t s = static_cast<std::int32_t>(r.NIO_SOCKET);
  std::int32_t value = nioState().switchValue;
  if (win::ioctlSocket(*nioBlock(), s, &value) != 0) {
    recordFailure(r);
    return false;
  }
  r.NIO_RETURN_CODE = 0;
  setMessage(r, "Set Socket " + digitField(s) + " Blocking = " + numberField(nioState().switchValue));
  return true;
}

// A refused option sets a message of its own and no error code.
void keepAlive(NioConnectionRecord& r) {
  const std::int32_t on = 1;
  if (win::setSockOpt(*nioBlock(), r.NIO_SOCKET, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) == SOCKET_ERROR) {
    setMessage(r, "Set keepalive failed... ");
    r.NIO_RETURN_CODE = -1;
    return;
  }
  r.NIO_RETURN_CODE = 0;
}

}  // namespace qv::net
