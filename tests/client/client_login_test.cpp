// The client's server link against the real QVSERVER.exe on loopback: the key exchange pins the
// server's key on first use, a key that differs from the pin is refused (both fingerprints before
// the user) unless the user accepts it, the login is sent only keyed and its reply read whole,
// the statuses worded, the logout closes the link; a server that never answers the key request
// gets no login, within the bounded wait.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "client/key_pins.h"
#include "client/main_window.h"
#include "client/server_link.h"
#include "client/status_wording.h"
#include "common/fixed_text.h"
#include "tests/client/menu_server.h"

namespace qv::test {
namespace {

using namespace qv::client;

// Runs one server, started once for the suite, through a first pin, a keyed login, a wrong
// password and a changed key, then tries the link alone against a silent listener and bad ports.
// Each login case makes its own ServerLink and goes through connect, secure, send and loginReply
// in that order. The pins are kept in the user's registry and outlast a case, so the cases share
// them as well as the server and its port.
class ClientLogin : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    restoreMainWindow();  // the runtime's start-up, which the registry services need, as the client's
    server = startMenuServer("qv_client_login");
    // A fatal assertion returns from here, so the port is not asked of a null server.
    ASSERT_NE(server, nullptr);
    port = portDigits(server->port());
  }
  static void TearDownTestSuite() {
    server.reset();
    // The pins outlast the process, so their key is deleted with all below it; the next run then
    // meets the server as a first use again.
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Brevlund\\GUI Quorvel Network Client\\Server Keys");
  }


  static std::unique_ptr<TestServer> server;
  static std::string port;
};

std::unique_ptr<TestServer> ClientLogin::server;
std::string ClientLogin::port;

std::string statusOf(const link::LoginReply& r) { return std::string(r.REPLY_STATUS, 4); }

TEST_F(ClientLogin, PinsTheKeyLogsInKeyedAndLogsOut) {
  ServerLink link;
  ASSERT_TRUE(link.connect("127.0.0.1", port)) << link.message();
  EXPECT_EQ(link.peerAddress(), "127.0.0.1");
  bool asked = false;
  // The question would be answered with yes, so a needless one would still end keyed and show only
  // in asked.
  ASSERT_EQ(link.secure("127.0.0.1", port, [&](const std::string&, const std::string&) { return asked = true; }),
            KeyOutcome::kKeyed);
  EXPECT_FALSE(asked) << "the first use pins without a question";
  EXPECT_EQ(link.serverKey().size(), 64u);
  EXPECT_EQ(pinnedKey("127.0.0.1", port).value_or(""), link.serverKey());

  ASSERT_TRUE(link.send(loginRequest("ANNE", "SECRET")));
  const auto reply = link.loginReply();
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(statusOf(*reply), "0000");
  // The name is read by the field's width of 40, not up to a terminator, and its padding is
  // trimmed before the comparison.
  EXPECT_EQ(trimmed(std::string_view(reply->REPLY_NAMES[0], 40)), "ORDERS");
  EXPECT_EQ(trimmed(reply->REPLY_USER_NAME).substr(0, 4), "Anne");

  ASSERT_TRUE(link.send(logoutRequest(*reply, "ANNE")));
  // A closed link counts as readable too: the wait ends, and receive then gives 0 or an error
  // instead of a byte.
  ASSERT_EQ(link.transport().waitReadable(50), NioLink::Wait::Readable);
  char byte;
  EXPECT_LE(link.transport().receive(&byte, 1), 0) << "the server closes the link after the logout";
}

TEST_F(ClientLogin, WordsARefusedLogin) {
  ServerLink link;
  ASSERT_TRUE(link.connect("127.0.0.1", port));
  // No question is passed, as none is due: the pin is either absent or the server's own here.
  ASSERT_EQ(link.secure("127.0.0.1", port, {}), KeyOutcome::kKeyed);
  ASSERT_TRUE(link.send(loginRequest("ANNE", "WRONG")));
  const auto reply = link.loginReply();
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(statusOf(*reply), "0001");
  EXPECT_EQ(statusWording(statusOf(*reply)).text, "UserID or Password invalid or missing");
}

TEST_F(ClientLogin, RefusesAKeyOtherThanThePinnedOneUnlessTheUserAcceptsIt) {
  // As long as a real key's text, 64 characters, so the refusal comes from the contents and not
  // from the length.
  const std::string other(64, 'A');
  ASSERT_TRUE(pinKey("127.0.0.1", port, other));
  std::string shownPinned, shownOffered;
  {
    // This link ends with the block, so the second attempt starts on a connection of its own.
    ServerLink link;
    ASSERT_TRUE(link.connect("127.0.0.1", port));
    EXPECT_EQ(link.secure("127.0.0.1", port,
                          [&](const std::string& pinned, const std::string& offered) {
                            shownPinned = pinned;
                            shownOffered = offered;
                            return false;
                          }),
              KeyOutcome::kKeyRefused);
    EXPECT_FALSE(link.keyed());
    EXPECT_FALSE(link.send(loginRequest("ANNE", "SECRET")) && link.keyed()) << "nothing keyed, no login";
  }
  EXPECT_EQ(shownPinned, other);
  EXPECT_EQ(shownOffered.size(), 64u);
  EXPECT_NE(shownOffered, other);
  EXPECT_EQ(pinnedKey("127.0.0.1", port).value_or(""), other) << "a refused key is not pinned";

  ServerLink link;
  ASSERT_TRUE(link.connect("127.0.0.1", port));
  EXPECT_EQ(link.secure("127.0.0.1", port, [](const std::string&, const std::string&) { return true; }),
            KeyOutcome::kKeyed);
  // The pin is compared with the key shown at the refusal, so the server has to offer the same key
  // on both connections.
  EXPECT_EQ(pinnedKey("127.0.0.1", port).value_or(""), shownOffered) << "an accepted key replaces the pin";
}

TEST(ClientLink, GetsNoKeyFromAServerThatNeverAnswersWithinItsWait) {
  NioLink listener;
  const std::uint16_t free = freePortPair();
  ASSERT_TRUE(listener.listen(free, "127.0.0.1", NioCode::ListenFramed));
  const std::string port = std::to_string(free);
  ServerLink link;
  // The port is padded to five digits, 8080 to 08080.
  ASSERT_TRUE(link.connect("127.0.0.1", std::string(5 - port.size(), '0') + port)) << link.message();
  // Accepted and held open without a word, so secure has to run out its wait rather than meet a
  // closed link.
  NioLink silent = listener.accept();
  const DWORD start = GetTickCount();
  EXPECT_EQ(link.secure("silent-test", port, {}), KeyOutcome::kNoAnswer);
  // The unsigned difference stays right when the tick count wraps: from 4294967000 to 704 is 1000
  // ms.
  EXPECT_LT(GetTickCount() - start, 15000u) << "the wait for the key is bounded";
  EXPECT_FALSE(link.keyed());
  silent.end();
  listener.end();
}

TEST(ClientLink, RefusesPortsOutsideOneTo65535) {
  ServerLink link;
  EXPECT_FALSE(link.connect("127.0.0.1", "00000"));
  // One above the largest 16-bit port; the case below has five characters but not five digits.
  EXPECT_FALSE(link.connect("127.0.0.1", "65536"));
  EXPECT_FALSE(link.connect("127.0.0.1", "12a45"));
}

}  // namespace
}  // namespace qv::test
