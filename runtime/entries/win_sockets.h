// Typed calls of the Windows Sockets entries of QX_WSAT. Each calls its QX_ entry, so the trace
// and the kept error are the entry's own; the result is the socket call's own value.
#pragma once

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/sockets.h"

namespace qv::win {

// Passes each Windows Sockets call to its QX_ entry and hands back the 32-bit result, holding no
// state and checking nothing on the way. Two error reports go through perform instead and answer
// in a record. The order of calls is that of Winsock: wsaStartup first, then a socket, its use and
// closeSocket, and wsaCleanup last.
inline std::int32_t accept(const DebugBlock& b, Item socket, void* address, std::int32_t* length) {
  return result<&QX_ACCEPT>(b, socket, address, length);
}

// The length goes by address here, while connect takes it by value.
inline std::int32_t bind(const DebugBlock& b, Item socket, const void* address, std::int32_t* length) {
  return result<&QX_BIND>(b, socket, address, length);
}

inline std::int32_t closeSocket(const DebugBlock& b, Item socket) {
  return result<&QX_CLOSESOCKET>(b, socket);
}

inline std::int32_t connect(const DebugBlock& b, Item socket, const void* address, Item length) {
  return result<&QX_CONNECT>(b, socket, address, length);
}

// The result is an address held in 32 bits, 0 on failure. The host entry behind it belongs to
// Winsock: copy what is needed before the next call and do not free it.
inline std::int32_t getHostByName(const DebugBlock& b, const char* name) {
  return result<&QX_GETHOSTBYNAME>(b, name);
}

inline std::int32_t getHostName(const DebugBlock& b, char* name, Item size) {
  return result<&QX_GETHOSTNAME>(b, name, size);
}

inline std::int32_t getPeerName(const DebugBlock& b, Item socket, void* address, std::int32_t* length) {
  return result<&QX_GETPEERNAME>(b, socket, address, length);
}

inline std::int32_t getSockName(const DebugBlock& b, Item socket, void* address, std::int32_t* length) {
  return result<&QX_GETSOCKNAME>(b, socket, address, length);
}

// Malformed text gives -1 (INADDR_NONE), the same bits as the valid address 255.255.255.255.
inline std::int32_t inetAddr(const DebugBlock& b, const char* text) {
  return result<&QX_INET_ADDR>(b, text);
}

// Returns the address of a text in Winsock's own buffer, which the next call on the same thread
// overwrites.
inline std::int32_t inetNtoa(const DebugBlock& b, Item address) {
  return result<&QX_INET_NTOA>(b, address);
}

inline std::int32_t listen(const DebugBlock& b, Item socket, Item backlog) {
  return result<&QX_LISTEN>(b, socket, backlog);
}

// 0 means the peer closed the connection in order, -1 an error. A stream may deliver fewer bytes
// than size, so a caller that needs a full record must loop.
inline std::int32_t recv(const DebugBlock& b, Item socket, void* buffer, Item size, Item flags) {
  return result<&QX_RECV>(b, socket, buffer, size, flags);
}

inline void returnSocketError(const DebugBlock& b, SocketErrorRecord* record) {
  perform<&QX_RETURNSOCKETERROR>(b, record);
}

inline void returnSocketErrorText(const DebugBlock& b, SocketErrorRecord* record) {
  perform<&QX_RETURNSOCKETERRORTEXT>(b, record);
}

// Winsock rewrites the sets to hold just the ready sockets, so they must be filled again before
// another call. 0 means the time ran out.
inline std::int32_t select(const DebugBlock& b, Item count, void* readSet, void* writeSet, void* exceptSet,
                           const void* timeout) {
  return result<&QX_SELECT>(b, count, readSet, writeSet, exceptSet, timeout);
}

// May accept fewer bytes than asked: if 600 of 1000 are taken, the caller sends the other 400.
inline std::int32_t send(const DebugBlock& b, Item socket, const void* buffer, Item length, Item flags) {
  return result<&QX_SEND>(b, socket, buffer, length, flags);
}

inline std::int32_t setSockOpt(const DebugBlock& b, Item socket, Item level, Item option, const void* value,
                               Item length) {
  return result<&QX_SETSOCKOPT>(b, socket, level, option, value, length);
}

inline std::int32_t shutdown(const DebugBlock& b, Item socket, Item direction) {
  return result<&QX_SHUTDOWN>(b, socket, direction);
}

inline std::int32_t socket(const DebugBlock& b, Item family, Item type, Item protocol) {
  return result<&QX_SOCKET>(b, family, type, protocol);
}

inline std::int32_t wsaCleanup(const DebugBlock& b) {
  return result<&QX_WSACLEANUP>(b);
}

inline std::int32_t wsaSocket(const DebugBlock& b, Item family, Item type, Item protocol, void* info,
                              Item group, Item flags) {
  return result<&QX_WSASOCKET>(b, family, type, protocol, info, group, flags);
}

// Returns the error code itself, with 0 for success, so a test for -1 would miss a failure.
inline std::int32_t wsaStartup(const DebugBlock& b, Item version, void* wsaData) {
  return result<&QX_WSASTARTUP>(b, version, wsaData);
}

}  // namespace qv::win
