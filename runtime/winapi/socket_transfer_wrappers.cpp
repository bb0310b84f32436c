// Winsock wrappers of the transfers and the wait: send, receive and select. No line shows the
// bytes of a buffer, which may hold a session's panel data or a login: only sizes and counts.
#include "runtime/entries.h"
#include "runtime/winapi/socket_frame.h"

using qv::TraceValue;
using qv::winapi::hexOf;
using qv::winapi::numberOf;
using qv::winapi::SocketFrame;

namespace {

void transferValues(SocketFrame& f, const std::int32_t* socket, const std::int32_t* size,
                    const std::int32_t* flags, std::int32_t result) {
  f.value(1, hexOf(socket));
  f.value(3, numberOf(size));
  f.value(4, hexOf(flags));
  f.value(5, TraceValue::number(result));
}

}  // namespace

extern "C" void QX_RECV(const DebugBlock* caller, const std::int32_t* socket, void* buffer,
                        const std::int32_t* size, const std::int32_t* flags, std::int32_t* result) {
  SocketFrame f(caller, "recv");
  *result = f.call<&::recv>(socket, buffer, size, flags);
  f.complete(*result != SOCKET_ERROR, "recv (Socket/Buf/BufSize/Flags/RC)", ">recv (Socket/Buf/BufSize/Flag/RC)",
             [&] { transferValues(f, socket, size, flags, *result); });
}

extern "C" void QX_SEND(const DebugBlock* caller, const std::int32_t* socket, const void* buffer,
                        const std::int32_t* length, const std::int32_t* flags, std::int32_t* result) {
  SocketFrame f(caller, "send");
  *result = f.call<&::send>(socket, buffer, length, flags);
  f.complete(*result != SOCKET_ERROR, "send (Socket/Buf/BufSize/Flags/RC)", ">send (Socket/Buf/BufSize/Flag/RC)",
             [&] { transferValues(f, socket, length, flags, *result); });
}

// The count is passed as select's first argument, which Windows Sockets ignores.
extern "C" void QX_SELECT(const DebugBlock* caller, const std::int32_t* count, void* readSet, void* writeSet,
                          void* exceptSet, const void* timeout, std::int32_t* result) {
  SocketFrame f(caller, "select");
  *result = f.call<&::select>(count, readSet, writeSet, exceptSet, timeout);
  f.complete(*result != SOCKET_ERROR, "select", ">select");
}
