// Function 1011: one HTTP/1.1 GET over QV_NIO, the server's reply returned unparsed in buffer B.
// The request is refused, never sent cut or with a control character in it; each wait for the
// server is bounded, and the connection is closed on every path.
#include <cctype>
#include <cstring>
#include <string>

#include "runtime/records/nio_link.h"
#include "runtime/winapi/services/mail_text.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

constexpr std::size_t kRequestRoom = 1000;
// A server that neither sends nor closes is given this long for each piece of its reply.
constexpr std::int32_t kPieceWait = slicesOf(60);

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

  ScopedLink client;
  if (!client.connect(host, portOf(record.PORT))) return failed(call, client.message());
  if (!client.send(request)) {
    record.ROOM = 0;  // nothing was received
    return failed(call, "");
  }
  char* reply = &call.buffer<char>(1);
  std::int32_t received = 0;
  bool timedOut = false;
  while (received < room) {
    const NioLink::Wait wait = client.waitReadable(kPieceWait);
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
