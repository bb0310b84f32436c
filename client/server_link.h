// The client's link to a server before a job takes it over: the TCP connect, the key exchange with
// the server's key checked against the pin of that server, the requests encrypted with the session
// key from then on, the login reply read whole and decrypted, and the link's close. Every wait is
// bounded, in slices of 200 ms.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/records/client_link.h"
#include "runtime/records/nio_link.h"

namespace qv::client {

// The client's identification: its version, which the server compares with its minimum.
inline constexpr std::string_view kClientVersion = "00233";

// How the key exchange went.
enum class KeyOutcome {
  kKeyed,        // the session key is exchanged: requests are encrypted from now on
  kNoAnswer,     // no key answer "9900" to "9999" in time: "Only secure connections are accepted."
  kKeyUnusable,  // the key could not be imported or the session key not made
  kKeyRefused,   // the server's key differs from the one pinned for it, and the user did not accept it
};

// The server's key differs from its pin: the two fingerprints, and true when the user accepts the new key.
using ChangedKeyQuestion = std::function<bool(const std::string& pinned, const std::string& offered)>;

class ServerLink {
 public:
  ServerLink();
  ~ServerLink();
  ServerLink(const ServerLink&) = delete;
  ServerLink& operator=(const ServerLink&) = delete;

  // Connects to the host and port (five digits); the transport's message is message() after a failure.
  bool connect(std::string_view host, std::string_view port);
  bool connected() const { return connected_; }
  bool keyed() const { return keyed_; }
  std::string message() const { return nio_.message(); }
  // The peer's dotted address as the transport gives it after the connect.
  std::string peerAddress() const;

  // The key exchange for the server text and port under which the server's key is pinned. A
  // status of the crypt layer other than 0 is in cryptStatus().
  KeyOutcome secure(std::string_view serverText, std::string_view port, const ChangedKeyQuestion& askUser);
  std::int32_t cryptStatus() const { return cryptStatus_; }
  // The fingerprint of the key the server offered at the last key exchange.
  const std::string& serverKey() const { return serverKey_; }

  // A request sent in the link's form: encrypted (256 bytes) once keyed, else plain (92 bytes).
  bool send(const link::ClientRequest& request);
  // The login reply, waited for at most `slices` slices and read whole; nothing when it does not
  // come whole, or cannot be decrypted.
  std::optional<link::LoginReply> loginReply(std::int32_t slices = 50);

  // Raw bytes of an answer that comes plain also on a keyed link, waited for at most `slices`.
  bool receiveWithin(void* into, std::int32_t length, std::int32_t slices);

  // The socket shut down, drained and closed, the session key destroyed.
  void close();

  NioLink& transport() { return nio_; }
  CryptControlRecord& crypt() { return crypt_; }

 private:
  NioLink nio_;
  CryptControlRecord crypt_{};
  std::unique_ptr<CryptBuffer> buffer_;
  std::int32_t cryptStatus_ = 0;
  std::string serverKey_;
  bool connected_ = false;
  bool keyed_ = false;
};

// The requests of the client link, all other bytes spaces: a login (the wrapped form "00000002"
// after a redirect round the farm), a logout with the login's sequence, a launch of a menu entry.
link::ClientRequest loginRequest(std::string_view userId, std::string_view password, bool wrapped = false);
link::ClientRequest logoutRequest(const link::LoginReply& lastReply, std::string_view userId);
link::ClientRequest launchRequest(const link::MenuEntry& entry, std::string_view userId);
link::ClientRequest farmMembersRequest();

}  // namespace qv::client
