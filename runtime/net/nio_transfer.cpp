// The transfers and waits of QV_NIO: send and receive of unframed bytes (codes 5 and 6), the wait
// for one socket (codes 9 and 19) and the select over the record's three sets (codes 10 and 21).
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/entries/win_sockets.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {
namespace {

// A partial send on a non-blocking socket waits this long at most for room to send the rest.
constexpr DWORD kSendRoomWaitMs = 10000;
constexpr std::int32_t kSendRoomPollMicroseconds = 200000;

// Waits until the socket can take more bytes; false when it cannot within the bound.
bool waitForRoom(std::uint32_t s) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < kSendRoomWaitMs) {
    OneSocketSet writable{1, s};
    const timeval wait{0, kSendRoomPollMicroseconds};
    const std::int32_t ready = win::select(*nioBlock(), 1, nullptr, &writable, nullptr, &wait);
    if (ready == SOCKET_ERROR) return false;
    if (ready > 0) return true;
  }
  return false;
}

// A select's time-out under a millisecond is rounded up to one or more by the system's timers
// (under Wine a poll of 250 microseconds takes over a millisecond), so such a poll asks without
// waiting, again and again, until a socket is ready or its time is over.
constexpr std::int32_t kShortestTimedWait = 1000;

std::size_t setBytes(const OneSocketSet&) { return sizeof(OneSocketSet); }
std::size_t setBytes(const SocketSet& set) {
  return sizeof set.COUNT + sizeof set.SOCKETS[0] * std::min<std::size_t>(set.COUNT, std::size(set.SOCKETS));
}

// The sets as the caller gave them: each try of a poll starts from them, as select reduces them.
template <class Set>
struct AskedSet {
  Set* set;
  Set asked;
  explicit AskedSet(Set* s) : set(s) {
    if (set != nullptr) std::memcpy(&asked, set, setBytes(*set));
  }
  void restore() const {
    if (set != nullptr) std::memcpy(set, &asked, setBytes(asked));
  }
};

double secondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// A select that waits at most `microseconds`, however short: what select returns.
template <class Set>
std::int32_t selectWithin(std::int32_t count, Set* read, Set* write, Set* except, std::int32_t microseconds) {
  if (microseconds >= kShortestTimedWait) {
    const timeval wait{microseconds / 1000000, microseconds % 1000000};
    return win::select(*nioBlock(), count, read, write, except, &wait);
  }
  const AskedSet<Set> kept[] = {AskedSet<Set>(read), AskedSet<Set>(write), AskedSet<Set>(except)};
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  const timeval none{0, 0};
  for (;;) {
    const std::int32_t ready = win::select(*nioBlock(), count, read, write, except, &none);
    if (ready != 0 || secondsSince(start) * 1e6 >= microseconds) return ready;
    for (const auto& k : kept) k.restore();
  }
}

}  // namespace

// Every byte goes, or the send fails: a send that took only part of the bytes is continued, so
// that a large record can never leave the stream cut in the middle.
bool sendAll(NioConnectionRecord& r, const void* data, std::int32_t length) {
  const auto* bytes = static_cast<const char*>(data);
  std::int32_t sent = 0;
  do {
    const std::int32_t result = win::send(*nioBlock(), r.NIO_SOCKET, bytes + sent, length - sent, 0);
    if (result == SOCKET_ERROR) {
      const bool cut = sent > 0 && WSAGetLastError() == WSAEWOULDBLOCK;
      if (cut && waitForRoom(r.NIO_SOCKET)) continue;
      recordFailure(r);
      return false;
    }
    sent += result;
  } while (sent < length);
  r.NIO_RETURN_CODE = 0;
  return true;
}

void sendData(NioConnectionRecord& r, const void* data) {
  const std::int32_t length = r.NIO_LENGTH;
  if (!sendAll(r, data, length)) return;
  setMessage(r, "Sent " + numberField(length) + " (" + digitField(length) + ") bytes on socket " +
                    digitField(r.NIO_SOCKET));
}

void lostConnection(NioConnectionRecord& r) {
  r.NIO_RETURN_CODE = -1;
  std::string lost = numberField(nioState().lastError.ERROR_CODE) + ":Host connection was lost, cannot continue";
  lost += '\0';
  setMessage(r, lost);
}

void learnLocalPort(NioConnectionRecord& r) {
  if (r.NIO_PORT != 0) return;
  sockaddr_in local{};
  std::int32_t length = kSocketAddressLength;
  if (win::getSockName(*nioBlock(), r.NIO_SOCKET, &local, &length) != SOCKET_ERROR)
    r.NIO_PORT = ntohs(local.sin_port);
}

void receiveData(NioConnectionRecord& r, void* data) {
  const std::int32_t s = static_cast<std::int32_t>(r.NIO_SOCKET);
  learnLocalPort(r);
  const std::int32_t result = win::recv(*nioBlock(), s, data, r.NIO_LENGTH, 0);
  if (result == SOCKET_ERROR) {
    recordFailure(r);
    return;
  }
  if (result == 0) {
    lostConnection(r);
    return;
  }
  r.NIO_RETURN_CODE = 0;
  r.NIO_LENGTH = result;
  setMessage(r, "Received " + numberField(result) + " bytes on socket " + digitField(s));
  // The bytes may be a login or panel data: the line shows how many came, not what.
  nioState().trace.line("Record:       (Buf)", TraceValue::number(result));
}

void waitReadable(NioConnectionRecord& r, std::int32_t microseconds) {
  if (framedBytesPending(r)) {
    r.NIO_RETURN_CODE = 0;
    return;
  }
  OneSocketSet readable{1, r.NIO_SOCKET}, failed{1, r.NIO_SOCKET};
  const std::int32_t ready = selectWithin<OneSocketSet>(1, &readable, nullptr, &failed, microseconds);
  if (ready == SOCKET_ERROR || failed.holds(r.NIO_SOCKET)) {
    recordFailure(r);
    return;
  }
  r.NIO_RETURN_CODE = readable.holds(r.NIO_SOCKET) ? 0 : 2;
}

// The first argument, which Windows Sockets ignores, is the sum of the counts plus one.
void selectSets(NioConnectionRecord& r, std::int32_t microseconds) {
  const std::int32_t count = static_cast<std::int32_t>(r.NIO_READ_SET.COUNT + r.NIO_WRITE_SET.COUNT +
                                                       r.NIO_EXCEPT_SET.COUNT + 1);
  const std::int32_t ready =
      selectWithin<SocketSet>(count, &r.NIO_READ_SET, &r.NIO_WRITE_SET, &r.NIO_EXCEPT_SET, microseconds);
  if (ready == SOCKET_ERROR) {
    recordFailure(r);
    return;
  }
  r.NIO_RETURN_CODE = ready;
}

}  // namespace qv::net
