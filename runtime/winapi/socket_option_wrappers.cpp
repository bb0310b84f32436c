// Winsock wrappers of a socket's names, options and blocking mode.
#include <algorithm>

#include "runtime/entries.h"
#include "runtime/winapi/socket_frame.h"
#include "runtime/winapi/socket_names.h"

namespace {

// A line shows at most the first 20 bytes of an option value, never more than the value's length:
// the caller's item may be shorter than the field.
constexpr std::int32_t kShownOptionBytes = 20;

// Runs from inside complete, after the Windows Sockets call, so for getsockopt the length is the
// one handed back, not the size the caller offered.
void optionValues(SocketFrame& f, const std::int32_t* socket, const std::int32_t* level,
                  const std::int32_t* option, const void* value, const std::int32_t* length, std::int32_t result) {
  // A 4-byte option shows 4 bytes, a 128-byte one shows 20, and a negative or missing length shows
  // none.
  const std::int32_t shown = length ? std::clamp(*length, 0, kShownOptionBytes) : 0;
  f.value(1, value ? TraceValue::bytes(value, shown) : TraceValue());
  f.value(2, hexOf(socket));
  f.value(3, hexOf(level));
  f.value(4, hexOf(option));
  // The result is written after a success too, because both labels of each option call end in RC.
  f.value(5, TraceValue::number(result));
}

}  // namespace

// The length goes in as the size of the address area and comes back as the size of the address. A
// socket that is not connected fails with WSAENOTCONN, so 10057 becomes the kept code.
extern "C" void QX_GETPEERNAME(const DebugBlock* caller, const std::int32_t* socket, void* address,
                               std::int32_t* length, std::int32_t* result) try {
  SocketFrame f(caller, "getpeername");
  *result = f.call<&::getpeername>(socket, address, length);
  // While tracing, addressValues copies 16 bytes from the address area whatever the length says,
  // after a failure too, so the area must be at least that large.
  f.complete(*result != SOCKET_ERROR, "getpeername  (Skt/Fam/Prt/Adr/Nam)", ">getpeername (Skt/Fam/Prt/Adr/Nam)",
             [&] { addressValues(f, socket, address, true); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

// This gives the local end of the socket; one that is neither bound nor connected fails with
// WSAEINVAL (10022).
extern "C" void QX_GETSOCKNAME(const DebugBlock* caller, const std::int32_t* socket, void* address,
                               std::int32_t* length, std::int32_t* result) try {
  SocketFrame f(caller, "getsockname");
  *result = f.call<&::getsockname>(socket, address, length);
  f.complete(*result != SOCKET_ERROR, "getsockname  (Skt/Fam/Prt/Adr/Nam)", ">getsockname (Skt/Fam/Prt/Adr/Nam)",
             [&] { addressValues(f, socket, address, true); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

extern "C" void QX_GETSOCKOPT(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* level,
                              const std::int32_t* option, void* value, std::int32_t* length, std::int32_t* result) try {
  SocketFrame f(caller, "getsockopt");
  *result = f.call<&::getsockopt>(socket, level, option, value, length);
  f.complete(*result != SOCKET_ERROR, "getsockopt   (Msg/Skt/Lvl/Name/RC)", ">getsockopt  (Msg/Skt/Lvl/Name/RC)",
             [&] { optionValues(f, socket, level, option, value, length, *result); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

// Unlike in QX_GETSOCKOPT the length is only read, so it must give the size of the value before
// the call.
extern "C" void QX_SETSOCKOPT(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* level,
                              const std::int32_t* option, const void* value, const std::int32_t* length,
                              std::int32_t* result) try {
  SocketFrame f(caller, "Setsockopt");
  *result = f.call<&::setsockopt>(socket, level, option, value, length);
  f.complete(*result != SOCKET_ERROR, "Setsockopt   (Msg/Skt/Lvl/Name/RC)", ">Setsockopt  (Msg/Skt/Lvl/Name/RC)",
             [&] { optionValues(f, socket, level, option, value, length, *result); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

// The command is always FIONBIO: the item switches the socket to non-blocking mode or back.
extern "C" void QX_IOCTLSOCKET(const DebugBlock* caller, const std::int32_t* socket, std::int32_t* argument,
                               std::int32_t* result) try {
  SocketFrame f(caller, "ioctlsocket");
  // The call works on addresses of items, so the constant needs a variable. FIONBIO is unsigned
  // with its top bit set; the cast keeps the 32 bits and the item is negative.
  const std::int32_t command = static_cast<std::int32_t>(FIONBIO);
  *result = f.call<&::ioctlsocket>(socket, &command, argument);
  // A nonzero argument sets non-blocking mode, 0 sets blocking mode. In non-blocking mode a call
  // that would wait returns SOCKET_ERROR with WSAEWOULDBLOCK, which the wrappers keep as a
  // failure.
  f.complete(*result == 0, "ioctlsocket    (Socket/cmd/arg/int)", ">ioctlsocket    (Socket/cmd/arg/int", [&] {
    f.value(1, qv::winapi::numberOf(socket));
    f.value(2, TraceValue::hex(command));
    f.value(3, qv::winapi::numberOf(argument));
    f.value(4, TraceValue::number(*result));
  });
} catch (...) {
  qv::winapi::socketEntryFailed();
}
