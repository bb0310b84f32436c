// Entries of QV32: the Winsock wrapper program QX_WSAT, one Windows Sockets call each, and its two
// error entries. C linkage, caller pops, every item by reference; sockets.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::SocketErrorRecord;

// The program entry: registers the wrapper program when no entry has yet.
void QX_WSAT();

// Connections. A socket address is the 16-byte IPv4 sockaddr_in.
void QX_ACCEPT(const DebugBlock* caller, const std::int32_t* socket, void* address, std::int32_t* length,
               std::int32_t* result);
void QX_BIND(const DebugBlock* caller, const std::int32_t* socket, const void* address, std::int32_t* length,
             std::int32_t* result);
void QX_CLOSESOCKET(const DebugBlock* caller, const std::int32_t* socket, std::int32_t* result);
void QX_CONNECT(const DebugBlock* caller, const std::int32_t* socket, const void* address,
                const std::int32_t* length, std::int32_t* result);
void QX_LISTEN(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* backlog,
               std::int32_t* result);
void QX_SHUTDOWN(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* direction,
                 std::int32_t* result);
void QX_SOCKET(const DebugBlock* caller, const std::int32_t* family, const std::int32_t* type,
               const std::int32_t* protocol, std::int32_t* result);
// `info` is the 512-byte area of one WSAPROTOCOL_INFOA.
void QX_WSASOCKET(const DebugBlock* caller, const std::int32_t* family, const std::int32_t* type,
                  const std::int32_t* protocol, void* info, const std::int32_t* group,
                  const std::int32_t* flags, std::int32_t* result);
void QX_WSADUPLICATESOCKET(const DebugBlock* caller, const std::int32_t* socket,
                           const std::int32_t* processId, void* info, std::int32_t* result);

// Socket options, modes and names.
void QX_GETPEERNAME(const DebugBlock* caller, const std::int32_t* socket, void* address, std::int32_t* length,
                    std::int32_t* result);
void QX_GETSOCKNAME(const DebugBlock* caller, const std::int32_t* socket, void* address, std::int32_t* length,
                    std::int32_t* result);
void QX_GETSOCKOPT(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* level,
                   const std::int32_t* option, void* value, std::int32_t* length, std::int32_t* result);
void QX_SETSOCKOPT(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* level,
                   const std::int32_t* option, const void* value, const std::int32_t* length,
                   std::int32_t* result);
// Non-zero `argument`: non-blocking mode; 0: blocking.
void QX_IOCTLSOCKET(const DebugBlock* caller, const std::int32_t* socket, std::int32_t* argument,
                    std::int32_t* result);

// Transfers and waits. A socket set is 6004 bytes, the time-out the 8-byte timeval.
void QX_RECV(const DebugBlock* caller, const std::int32_t* socket, void* buffer, const std::int32_t* size,
             const std::int32_t* flags, std::int32_t* result);
void QX_SEND(const DebugBlock* caller, const std::int32_t* socket, const void* buffer,
             const std::int32_t* length, const std::int32_t* flags, std::int32_t* result);
void QX_SELECT(const DebugBlock* caller, const std::int32_t* count, void* readSet, void* writeSet,
               void* exceptSet, const void* timeout, std::int32_t* result);

// Host names, addresses and byte order. The host entry and the dotted text come back as addresses
// of storage that Windows Sockets owns.
void QX_GETADDRESSBYNAME(const DebugBlock* caller, const std::int32_t* nameSpace, void* serviceType,
                         char* serviceName, void* protocols, const std::int32_t* resolution, void* asyncInfo,
                         void* addresses, std::int32_t* addressesLength, char* aliases,
                         std::int32_t* aliasesLength, std::int32_t* result);
void QX_GETHOSTBYADDR(const DebugBlock* caller, const void* address, const std::int32_t* length,
                      const std::int32_t* type, std::int32_t* result);
void QX_GETHOSTBYNAME(const DebugBlock* caller, const char* name, std::int32_t* result);
void QX_GETHOSTNAME(const DebugBlock* caller, char* name, const std::int32_t* size, std::int32_t* result);
void QX_INET_ADDR(const DebugBlock* caller, const char* text, std::int32_t* result);
void QX_INET_NTOA(const DebugBlock* caller, const std::int32_t* address, std::int32_t* result);
void QX_HTONS(const DebugBlock* caller, const std::int16_t* value, std::int16_t* result);
void QX_WSAHTONL(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* hostValue,
                 std::int32_t* netValue, std::int32_t* result);
void QX_WSAHTONS(const DebugBlock* caller, const std::int32_t* socket, const std::int16_t* hostValue,
                 std::int16_t* netValue, std::int32_t* result);
void QX_WSANTOHL(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* netValue,
                 std::int32_t* hostValue, std::int32_t* result);

// Start-up and clean-up. `wsaData` is the 398-byte WSADATA; the result is WSAStartup's own code.
void QX_WSASTARTUP(const DebugBlock* caller, const std::int32_t* version, void* wsaData, std::int32_t* result);
void QX_WSACLEANUP(const DebugBlock* caller, std::int32_t* result);

// The name and sentence of the last socket error, and of a code the caller gives.
void QX_RETURNSOCKETERROR(const DebugBlock* caller, SocketErrorRecord* record);
void QX_RETURNSOCKETERRORTEXT(const DebugBlock* caller, SocketErrorRecord* record);

}  // extern "C"
