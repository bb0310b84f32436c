// The network server's and the network client's ends of a job's remote session, played on
// loopback by a test or a benchmark: the status link (the job's launch handshake, the hand-off of
// a client socket duplicated for the job's process, reports and orders) and the client link with
// its framed records, plain or encrypted once the job's "KP" is answered with "KS".
#pragma once

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/records/session_records.h"
#include "tests/runtime/net/peer_cipher.h"
#include "tests/runtime/net/plain_socket.h"

namespace qv::test {

// One session record: its type and payload.
struct SessionRecord {
  std::string type;
  std::string payload;
};

// A connected pair of loopback sockets: `ours` stays with the test, `theirs` goes to the job.
struct SocketPair {
  SOCKET ours = INVALID_SOCKET;
  SOCKET theirs = INVALID_SOCKET;
  SocketPair();
  ~SocketPair();
  void closeTheirs();
  SocketPair(const SocketPair&) = delete;
  SocketPair& operator=(const SocketPair&) = delete;
};

// The client's end of the link: records framed by hand as the wire has them, sent untrimmed and
// received with their trimmed zeros restored.
class ClientEnd {
 public:
  explicit ClientEnd(SOCKET s) : s_(s) {}
  void send(std::string_view type, std::string_view payload = {});
  // The records sent between the two go out in one send, as the network client sends the records
  // of one answer.
  void hold() { holding_ = true; }
  void sendHeld();
  // The next record, or nothing when none came whole within the time.
  std::optional<SessionRecord> receive(DWORD timeoutMs = 10000);
  // Takes the job's "KP", answers "KS" with a fresh session key under it, and encrypts from then on.
  bool answerKey(DWORD timeoutMs = 20000);
  // True when the job closed its end: the stream ends within the time.
  bool closedByJob(DWORD timeoutMs = 10000);
  SOCKET socket() const { return s_; }

 private:
  // n bytes of the stream, fewer when it ends or nothing comes within the time. Each read takes as
  // much as the stream brings, as the network client's does; what goes beyond waits for the next.
  std::string take(std::size_t n, DWORD timeoutMs);

  SOCKET s_;
  std::string pending_;
  bool holding_ = false;
  std::string held_;
  std::unique_ptr<PeerCipher> cipher_;
  CryptControlRecord maker_{};
  std::uint32_t sequence_ = 0;
};

// The server's end of the status link, listening on loopback for the job's connection.
class StatusPeer {
 public:
  std::uint16_t port() const { return listener_.port; }
  bool acceptJob(DWORD timeoutMs = 20000);
  std::optional<StatusRecord> take(DWORD timeoutMs = 10000);
  void send(const StatusRecord& record);
  // The hand-off: `socket` duplicated for the job's process, the encryption flag and the user.
  bool handOff(DWORD processId, SOCKET socket, char encrypt, std::string_view userId);
  void send(const HandoffRecord& record);
  // An order of the server (class '2').
  void order(char letter);
  bool closedByJob(DWORD timeoutMs = 10000);
  ~StatusPeer();

 private:
  PlainListener listener_;
  SOCKET job_ = INVALID_SOCKET;
};


}  // namespace qv::test
