// A client of the network server's link that makes its requests by hand, as the tests and the
// benchmarks need them: from a loopback source of its choosing (127.0.0.x), plain or keyed after
// the key exchange, whole, cut in pieces or several in one send, and the replies read back raw
// or decrypted. Its link encryption is QV_CRYPT's, as the network client's is.
//   RawClient c(port, "127.0.0.2");
//   c.secure();
//   std::optional<server::LoginReply> r = c.login("ANNE", "SECRET");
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
#include "server/link_records.h"

namespace qv::test {

// A CLIENT-REQUEST: the code, then the user, password and client version of a login.
server::ClientRequest clientRequest(std::string_view code, std::string_view user = {},
                                    std::string_view password = {}, std::string_view version = "00233");
std::string bytesOf(const server::ClientRequest& r);
std::string statusOf(const server::LoginReply& r);

// A login as the network client makes it at a farm member, on a keyed link: when the reply sends
// the client on ("0099"), the login again ("00000002") at the address and port it names, whose
// reply must carry the identity the redirect named. The last reply, or nothing.
std::optional<server::LoginReply> loginFollowingRedirect(std::uint16_t port, std::string_view user,
                                                         std::string_view password = {});

class RawClient {
 public:
  explicit RawClient(std::uint16_t port, std::string_view source = "127.0.0.1", DWORD timeoutMs = 10000,
                     std::string_view destination = "127.0.0.1");
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return s_ != INVALID_SOCKET; }
  SOCKET socket() const { return s_; }
  bool keyed() const { return keyed_; }

  bool sendBytes(std::string_view bytes);
  // Up to n bytes, fewer when the stream ends or nothing more comes within the time.
  std::string receiveBytes(std::size_t n, DWORD timeoutMs = 10000);
  // True when the server closed the connection: the stream ends within the time.
  bool closedByServer(DWORD timeoutMs = 10000);

  // "00000004": the server's public key blob from KEY-ANSWER.
  std::optional<std::string> askKey(DWORD timeoutMs = 10000);
  // "00000003": a fresh session key wrapped with the blob; the link is keyed from then on.
  bool giveSessionKey(const std::string& blob);
  bool secure(DWORD timeoutMs = 10000);

  // The 256 bytes of a request's keyed form, which advances the link's sequence.
  std::string keyedForm(const server::ClientRequest& r);
  // A request in the link's form.
  bool send(const server::ClientRequest& r);
  // LOGIN-REPLY, raw or decrypted; nothing when it does not come whole within the time.
  std::optional<server::LoginReply> reply(DWORD timeoutMs = 10000);
  std::optional<server::LoginReply> login(std::string_view user, std::string_view password,
                                          std::string_view version = "00233", DWORD timeoutMs = 10000);

 private:
  SOCKET s_ = INVALID_SOCKET;
  bool keyed_ = false;
  CryptControlRecord crypt_{};
};

}  // namespace qv::test
