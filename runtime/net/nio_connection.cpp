// The connection steps of QV_NIO: listen set-up, accept, peer name, connect with its host
// resolution, and the socket taken over from another process's protocol information.
#include <winsock2.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win_sockets.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {
namespace {

// The system's longest queue of connections waiting for their accept: a burst of clients waits
// there instead of repeating its connect a second later.
constexpr std::int32_t kListenBacklog = SOMAXCONN;
constexpr std::int32_t kHostNameArea = 128;
constexpr std::size_t kHostTextLimit = 128;
constexpr int kResolveAttempts = 4;
constexpr std::int32_t kWouldBlock = WSAEWOULDBLOCK;
constexpr std::int32_t kInProgress = WSAEINPROGRESS;

// A new socket into NIO-SOCKET; 0 and INVALID_SOCKET are no socket, and record the failure.
bool takeSocket(NioConnectionRecord& r, std::int32_t s) {
  if (s == 0 || s == static_cast<std::int32_t>(INVALID_SOCKET)) {
    recordFailure(r);
    return false;
  }
  r.NIO_SOCKET = static_cast<std::uint32_t>(s);
  r.NIO_RETURN_CODE = 0;
  return true;
}

// A text field as Windows Sockets reads it: up to its first X'00', without trailing blanks.
std::string terminatedText(std::string_view field, std::size_t limit) {
  return std::string(trimmed(untilNul(field.data(), field.size()).substr(0, limit)));
}

sockaddr_in socketAddress(std::uint16_t port, std::uint32_t networkAddress) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = networkAddress;
  return a;
}

bool createSocket(NioConnectionRecord& r) {
  r.NIO_SOCKET = 0;
  return takeSocket(r, win::socket(*nioBlock(), AF_INET, SOCK_STREAM, IPPROTO_TCP));
}

// A listener without a configured interface takes the loopback interface: a set-up of its own
// never opens the machine to the network.
std::uint32_t listenAddress(const NioConnectionRecord& r) {
  const std::string text = terminatedText(textOf(r.NIO_ADDRESS), sizeof r.NIO_ADDRESS);
  const std::int32_t address = win::inetAddr(*nioBlock(), text.c_str());
  return address == static_cast<std::int32_t>(INADDR_NONE) ? htonl(INADDR_LOOPBACK)
                                                           : static_cast<std::uint32_t>(address);
}

// One attempt: a dotted address, else the host's first address, with its official name put into
// NIO-HOST.
bool resolveOnce(NioConnectionRecord& r, std::uint32_t& address) {
  const std::string text = terminatedText(textOf(r.NIO_HOST), kHostTextLimit);
  const std::int32_t dotted = win::inetAddr(*nioBlock(), text.c_str());
  if (dotted != static_cast<std::int32_t>(INADDR_NONE)) {
    address = static_cast<std::uint32_t>(dotted);
    return true;
  }
  const std::int32_t entry = win::getHostByName(*nioBlock(), text.c_str());
  const auto* host = reinterpret_cast<const hostent*>(static_cast<std::intptr_t>(entry));
  if (!host || !host->h_addr_list || !host->h_addr_list[0]) return false;
  std::memcpy(&address, host->h_addr_list[0], sizeof address);
  std::memset(r.NIO_HOST, 0, sizeof r.NIO_HOST);
  const std::string_view name = host->h_name ? untilNul(host->h_name, sizeof r.NIO_HOST) : std::string_view();
  std::memcpy(r.NIO_HOST, name.data(), name.size());
  return true;
}

// A name that does not resolve leaves the error code and message as they were: the wrapper keeps
// the Windows Sockets error.
bool resolveHost(NioConnectionRecord& r, std::uint32_t& address) {
  for (int attempt = 0; attempt < kResolveAttempts; ++attempt) {
    if (resolveOnce(r, address)) {
      r.NIO_RETURN_CODE = 0;
      return true;
    }
  }
  r.NIO_RETURN_CODE = -1;
  return false;
}

}  // namespace

void discardSocket(NioConnectionRecord& r) {
  const int error = WSAGetLastError();
  win::closeSocket(*nioBlock(), r.NIO_SOCKET);
  r.NIO_SOCKET = 0;
  WSASetLastError(error);
}

bool listenSetUp(NioConnectionRecord& r) {
  char hostName[kHostNameArea];
  if (win::getHostName(*nioBlock(), hostName, kHostNameArea) != 0) {
    recordFailure(r);
    return false;
  }
  if (!createSocket(r)) return false;
  const sockaddr_in a = socketAddress(r.NIO_PORT, listenAddress(r));
  std::int32_t length = kSocketAddressLength;
  std::int32_t result = win::bind(*nioBlock(), r.NIO_SOCKET, &a, &length);
  if (result == 0) result = win::listen(*nioBlock(), r.NIO_SOCKET, kListenBacklog);
  if (result != 0) {
    recordFailure(r);
    discardSocket(r);
    return false;
  }
  ++nioState().openSockets;
  r.NIO_RETURN_CODE = 0;
  return true;
}

// An accepted socket counts like one the process opened, since its close counts it off: a listener
// that accepts and closes its clients keeps Windows Sockets started under it.
bool acceptConnection(NioConnectionRecord& r) {
  sockaddr_in peer{};
  std::int32_t length = kSocketAddressLength;
  if (!takeSocket(r, win::accept(*nioBlock(), r.NIO_SOCKET, &peer, &length))) return false;
  ++nioState().openSockets;
  return peerName(r);
}

bool acceptOnce(NioConnectionRecord& r) {
  const std::uint32_t listening = r.NIO_SOCKET;
  if (!acceptConnection(r)) return false;
  // The accepted socket takes the listener's place: nobody else can connect.
  win::closeSocket(*nioBlock(), listening);
  --nioState().openSockets;
  adoptFrameBuffers(r);
  return true;
}

bool peerName(NioConnectionRecord& r) {
  sockaddr_in peer{};
  std::int32_t length = kSocketAddressLength;
  if (win::getPeerName(*nioBlock(), r.NIO_SOCKET, &peer, &length) == SOCKET_ERROR) {
    recordFailure(r);
    std::memset(r.NIO_ADDRESS, 0, sizeof r.NIO_ADDRESS);
    return false;
  }
  r.NIO_PORT = ntohs(peer.sin_port);
  putDottedAddress(r.NIO_ADDRESS, peer.sin_addr.s_addr);
  setMessage(r, "Connection  on socket " + digitField(r.NIO_SOCKET));
  r.NIO_RETURN_CODE = 0;
  return true;
}

// A failed connect closes its socket. A non-blocking one still in progress keeps it open and
// counted, and returns -1 with the error code that says so.
bool connectToHost(NioConnectionRecord& r) {
  NioState& state = nioState();
  std::uint32_t address = 0;
  if (!resolveHost(r, address)) return false;
  if (!createSocket(r)) return false;
  if (state.connectMode == 'N') {
    state.switchValue = 1;
    if (!switchBlocking(r)) {
      discardSocket(r);
      return false;
    }
  }
  const sockaddr_in server = socketAddress(r.NIO_PORT, address);
  if (win::connect(*nioBlock(), r.NIO_SOCKET, &server, kSocketAddressLength) == SOCKET_ERROR) {
    recordFailure(r);
    const bool inProgress = state.connectMode == 'N' &&
                            (r.NIO_ERROR_CODE == kWouldBlock || r.NIO_ERROR_CODE == kInProgress);
    if (!inProgress) {
      discardSocket(r);
      return false;
    }
    ++state.openSockets;
    putDottedAddress(r.NIO_ADDRESS, address);
    return false;
  }
  ++state.openSockets;
  putDottedAddress(r.NIO_ADDRESS, address);
  sockaddr_in local{};
  std::int32_t length = kSocketAddressLength;
  if (win::getSockName(*nioBlock(), r.NIO_SOCKET, &local, &length) == SOCKET_ERROR) {
    setMessage(r, "Could not determine our port number...");
    r.NIO_RETURN_CODE = -1;
    return false;
  }
  r.NIO_PORT = ntohs(local.sin_port);
  r.NIO_RETURN_CODE = 0;
  return true;
}

bool socketFromProtocolInfo(NioConnectionRecord& r, void* protocolInfo) {
  r.NIO_SOCKET = 0;
  if (!takeSocket(r, win::wsaSocket(*nioBlock(), FROM_PROTOCOL_INFO, FROM_PROTOCOL_INFO, FROM_PROTOCOL_INFO,
                                    protocolInfo, 0, 0)))
    return false;
  ++nioState().openSockets;
  return true;
}

}  // namespace qv::net
