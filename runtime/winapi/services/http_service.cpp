// Function 1011: one HTTP/1.1 GET over QV_NIO, the server's reply returned unparsed in buffer B.
// The request is refused, never sent cut or with a control character in it; the whole request is
// bounded in time, and the connection is closed on every path.
#include <windows.h>
#include <winsock2.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/entries/win.h"

#include "runtime/records/nio_link.h"
#include "runtime/winapi/services/mail_text.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

constexpr std::size_t kRequestRoom = 1000;
// The resolution of the name, the connection and the whole reply take at most this long together:
// a caller such as the editor's start-up check waits for the request.
constexpr auto kRequestLimit = std::chrono::seconds(10);
using Clock = std::chrono::steady_clock;

// The name's address, looked up on a thread of its own so that a name server that does not answer
// holds the request no longer than its limit. A lookup given up on ends by itself later, on its
// own copy of everything it needs.
struct Lookup {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::string dotted;  // empty when the name does not resolve
};

std::string dottedOf(const DebugBlock& block, const std::string& host) {
  WSADATA data{};
  if (win::wsaStartup(block, MAKEWORD(2, 2), &data) != 0) return {};
  std::string dotted;
  const auto* entry = reinterpret_cast<const hostent*>(static_cast<std::intptr_t>(win::getHostByName(block, host.c_str())));
  if (entry != nullptr && entry->h_addr_list != nullptr && entry->h_addr_list[0] != nullptr) {
    const auto* b = reinterpret_cast<const unsigned char*>(entry->h_addr_list[0]);
    dotted = std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." + std::to_string(b[3]);
  }
  win::wsaCleanup(block);
  return dotted;
}

// The address, or empty when the name does not resolve before the deadline.
std::string resolveBefore(const DebugBlock& block, const std::string& host, Clock::time_point deadline) {
  auto lookup = std::make_shared<Lookup>();
  std::thread([lookup, block, host] {
    std::string dotted = dottedOf(block, host);
    const std::lock_guard<std::mutex> lock(lookup->mutex);
    lookup->dotted = std::move(dotted);
    lookup->done = true;
    lookup->finished.notify_all();
  }).detach();
  std::unique_lock<std::mutex> lock(lookup->mutex);
  lookup->finished.wait_until(lock, deadline, [&] { return lookup->done; });
  return lookup->done ? lookup->dotted : std::string();
}

// The 200 ms slices left before the deadline, at least one.
std::int32_t slicesLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(left / kWaitSliceMs));
}

std::uint16_t portOf(const char (&field)[4]) {
  int value = 0;
  for (const char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c))) {
      std::uint16_t binary = 0;
      std::memcpy(&binary, field, sizeof binary);
      return binary;
    }
    value = value * 10 + (c - '0');
  }
  return static_cast<std::uint16_t>(value);
}

// Single blanks inside the path stay part of it, sent as %20 so that the request line keeps its
// three parts.
std::string encodedPath(std::string_view path) {
  std::string out;
  for (const char c : path) out += c == ' ' ? std::string("%20") : std::string(1, c);
  return out;
}

Outcome failed(ServiceCall& call, std::string_view message) { return ownResult(call, 0, 1, message); }

}  // namespace

Outcome httpGetService(ServiceCall& call) {
  call.record.ERROR_CODE = 1;
  auto& record = call.buffer<HttpRecord>(0);
  const std::int32_t room = record.ROOM;
  if (lengthRefused(call, room, kServiceBufferSize)) {
    call.record.ERROR_CODE = 1;  // as every other failure of the request
    return Outcome::OwnResult;
  }
  const std::string host(usedText(record.HOST, sizeof record.HOST, 1));
  const std::string_view agent = usedText(record.AGENT_VERSION, sizeof record.AGENT_VERSION, 2);
  const std::string_view path = usedText(record.PATH, sizeof record.PATH, 4);
  for (const auto& [text, name] : {std::pair{std::string_view(host), "host"}, {agent, "agent text"}, {path, "path"}}) {
    if (holdsControl(text)) return failed(call, std::string("Control character in the ") + name + "; request not sent");
  }
  const std::string request = "GET " + encodedPath(path) + " HTTP/1.1\r\nHost: " + host +
                              "\r\nConnection: close\r\nUser-Agent: GUI Quorvel." + std::string(agent) + "\r\n\r\n";
  if (request.size() > kRequestRoom) {
    return failed(call, "Request of " + std::to_string(request.size()) + " bytes does not fit in " +
                            std::to_string(kRequestRoom) + "; not sent");
  }

  const Clock::time_point deadline = Clock::now() + kRequestLimit;
  const std::string address = resolveBefore(call.trace.block(), host, deadline);
  if (address.empty()) return failed(call, "The name " + host + " could not be resolved in time");
  ScopedLink client;
  if (!client.connect(address, portOf(record.PORT))) return failed(call, client.message());
  if (!client.send(request)) {
    record.ROOM = 0;  // nothing was received
    return failed(call, "");
  }
  char* reply = &call.buffer<char>(1);
  std::int32_t received = 0;
  bool timedOut = false;
  while (received < room) {
    timedOut = Clock::now() >= deadline;
    if (timedOut) break;
    const NioLink::Wait wait = client.waitReadable(slicesLeft(deadline));
    timedOut = wait == NioLink::Wait::TimedOut;
    if (wait != NioLink::Wait::Readable) break;
    const std::int32_t got = client.receive(reply + received, room - received);
    if (got < 0) break;
    received += got;
  }
  record.ROOM = received;
  if (received > 0) {
    call.record.STATUS = 1;
    return Outcome::Done;
  }
  return failed(call, timedOut ? "Timeout waiting for a reply from " + host : std::string());
}

}  // namespace qv::services
