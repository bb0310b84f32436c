// Winsock wrappers of a connection's life: making sockets, binding, listening, accepting,
// connecting, handing a socket to another process, shutting down and closing.
#include "runtime/entries.h"
#include "runtime/winapi/socket_frame.h"
#include "runtime/winapi/socket_names.h"

namespace {

// A new socket of 0 is no socket either.
bool isSocket(std::int32_t s) { return s != 0 && s != static_cast<std::int32_t>(INVALID_SOCKET); }

// This is 16 bytes: family 2, port 2, IPv4 address 4 and zeros 8.
constexpr std::int32_t kSocketAddressLength = sizeof(sockaddr_in);

// The trace values of a new socket: what was asked for, and the socket when there is one.
void newSocketValues(SocketFrame& f, const std::int32_t* family, const std::int32_t* type,
                     const std::int32_t* protocol, bool ok, std::int32_t socket) {
  f.value(1, numberOf(family));
  f.value(2, numberOf(type));
  f.value(3, numberOf(protocol));
  // A failure line leaves the fourth value blank, in step with its label, which names no socket.
  if (ok) f.value(4, TraceValue::number(socket));
}

}  // namespace

// The length is always that of an IPv4 socket address, whatever the caller's item held.
extern "C" void QX_BIND(const DebugBlock* caller, const std::int32_t* socket, const void* address,
                        std::int32_t* length, std::int32_t* result) try {
  // The frame comes first: its constructor clears the kept code and settles the trace state that
  // complete reads later. The length is set before the call because bind is given that same item.
  SocketFrame f(caller, "Bind");
  *length = kSocketAddressLength;
  *result = f.call<&::bind>(socket, address, length);
  // The lambda runs only while tracing, after complete has kept the error and blanked the record.
  // With false the 8 trailing bytes stay out, as the label names just four fields.
  f.complete(*result == 0, "bind   (Socket/Family/Port/InAddr)", ">bind  (Socket/Family/Port/InAddr)",
             [&] { addressValues(f, socket, address, false); });
} catch (...) {
  // The frame is already destroyed when this handler runs. The kept code becomes
  // WSA_NOT_ENOUGH_MEMORY (8), and an exception from the result line leaves *result as the call
  // had set it.
  qv::winapi::socketEntryFailed();
}

extern "C" void QX_CONNECT(const DebugBlock* caller, const std::int32_t* socket, const void* address,
                           const std::int32_t* length, std::int32_t* result) try {
  SocketFrame f(caller, "connect");
  *result = f.call<&::connect>(socket, address, length);
  // A non-blocking connect still under way returns SOCKET_ERROR with WSAEWOULDBLOCK, so it is
  // traced as a failure and 10035 becomes the kept code.
  f.complete(*result != SOCKET_ERROR, "connect  (Sock/Fam/Port/Addr/Name)", ">connect (Sock/Fam/Port/Addr/Name)",
             [&] { addressValues(f, socket, address, true); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

extern "C" void QX_SOCKET(const DebugBlock* caller, const std::int32_t* family, const std::int32_t* type,
                          const std::int32_t* protocol, std::int32_t* result) try {
  SocketFrame f(caller, "socket");
  *result = resultItem(f.call<&::socket>(family, type, protocol));
  // INVALID_SOCKET is -1 as a 32-bit item; that and 0 both select the failure label.
  const bool ok = isSocket(*result);
  f.complete(ok, "socket  (AdrFam/Type/Proto/socket)", ">socket        (AdrFam/Type/Proto)",
             [&] { newSocketValues(f, family, type, protocol, ok, *result); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

// A structure filled by QX_WSADUPLICATESOCKET in another process can come in through info; the new
// descriptor then shares the underlying socket with the original.
extern "C" void QX_WSASOCKET(const DebugBlock* caller, const std::int32_t* family, const std::int32_t* type,
                             const std::int32_t* protocol, void* info, const std::int32_t* group,
                             const std::int32_t* flags, std::int32_t* result) try {
  SocketFrame f(caller, "WSASocket");
  *result = resultItem(f.call<&::WSASocketA>(family, type, protocol, info, group, flags));
  const bool ok = isSocket(*result);
  f.complete(ok, "WSASocket  (AdrFam/Type/Proto/socke", ">WSASocket      (AdrFam/Type/Proto)",
             [&] { newSocketValues(f, family, type, protocol, ok, *result); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

extern "C" void QX_WSADUPLICATESOCKET(const DebugBlock* caller, const std::int32_t* socket,
                                      const std::int32_t* processId, void* info, std::int32_t* result) try {
  SocketFrame f(caller, "WSADuplicateSocket");
  *result = f.call<&::WSADuplicateSocketA>(socket, processId, info);
  // The line shows the return code alone, not the structure that was filled.
  f.complete(*result == 0, "WSADuplicateSocket            (RC)", ">WSADuplicateSocket           (RC)",
             [&] { f.value(1, TraceValue::hex(*result)); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}
