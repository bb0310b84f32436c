// Client requests against the running QVSERVER.exe, one server for all cases: requests of the
// sizes their forms have, one cut over two sends and two in one send, a keyed link that gets an
// overrun, a request it cannot decrypt or a plain one, and the tokens of the menus: a logout that
// names another login's sequence, a token of another connection, a token used twice; and whose
// login a logout is logged for.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "tests/server/server_fixture.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

using server::LoginReply;

std::string tokenOf(const LoginReply& r, int entry) {
  return std::string(reinterpret_cast<const char*>(&r.REPLY_ENTRIES[entry].ENTRY_TOKEN), 8);
}

server::ClientRequest launch(const std::string& token) {
  server::ClientRequest r = clientRequest("", "BOB");
  std::memcpy(r.REQ_CODE, token.data(), 8);
  return r;
}

server::ClientRequest logout(std::uint32_t sequence) {
  server::ClientRequest r = clientRequest(server::RequestCode::kLogout, "BOB");
  putBig32(r.REQ_DATA, sequence);
  return r;
}

class ServerRequests : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<TestServer>("qv_server_requests");
    server->writeIni("[Server]\r\nMaximumClients=20\r\n");
    setText(server->settings().r1.CFG_DEFAULT_PASSWORD, "          ");
    server->settings().r1.CFG_SEVERAL_PER_IP = '1';
    server->createFiles();
    ApplicationArea a = application("0001", "ORDERS");
    setText(a.APP_RECORD.APP_EXECUTABLE, "C:\\APPS\\ORDERS.EXE");
    setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
    a.APP_RECORD.APP_AVAILABILITY = 'D';
    server->addApplication(a);
    ASSERT_TRUE(server->start());
    // The log shows what each refused request was.
    server->click(ConsoleControl::kLogDetailed);
  }
  static void TearDownTestSuite() { server.reset(); }

  // A round trip on a connection of its own: a turn of the server's loop has passed since.
  static void turnPassed() {
    RawClient c(server->port());
    ASSERT_TRUE(c.askKey().has_value());
  }

  static std::unique_ptr<TestServer> server;
};

std::unique_ptr<TestServer> ServerRequests::server;

TEST_F(ServerRequests, EachFormIsReadAtItsSizeWholeCutOrTwoInOneSend) {
  const std::string key = bytesOf(clientRequest(server::RequestCode::kPublicKey));
  RawClient c(server->port());
  ASSERT_TRUE(c.connected());
  // Cut: the first part waits for the second, however many turns pass between them.
  ASSERT_TRUE(c.sendBytes(key.substr(0, 50)));
  turnPassed();
  ASSERT_TRUE(c.sendBytes(key.substr(50)));
  const std::string answer = c.receiveBytes(8);
  ASSERT_EQ(answer.substr(0, 4), "9900");
  const std::uint32_t blob = little32(answer.data() + 4);
  const std::string first = c.receiveBytes(blob);
  EXPECT_EQ(first.size(), blob);
  // Two in one send: two answers.
  ASSERT_TRUE(c.sendBytes(key + key));
  const std::string both = c.receiveBytes(2 * (8 + blob));
  EXPECT_EQ(both.size(), 2 * (8 + blob));
  EXPECT_EQ(both.substr(8, blob), first) << "the same KEY-ANSWER every time";
  // The session key's 252 bytes, then a keyed login's 256 cut in two.
  ASSERT_TRUE(c.giveSessionKey(first));
  const std::string login = c.keyedForm(clientRequest(server::RequestCode::kLogin, "", "          "));
  ASSERT_EQ(login.size(), 256u);
  ASSERT_TRUE(c.sendBytes(login.substr(0, 100)));
  turnPassed();
  ASSERT_TRUE(c.sendBytes(login.substr(100)));
  const std::optional<LoginReply> r = c.reply();
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(statusOf(*r), "0000");
  // A keyed key request and a keyed login in one send.
  ASSERT_TRUE(c.sendBytes(c.keyedForm(clientRequest(server::RequestCode::kLogin, "", "          ")) +
                          c.keyedForm(clientRequest(server::RequestCode::kLogin, "", "          "))));
  EXPECT_EQ(statusOf(*c.reply()), "0000");
  EXPECT_EQ(statusOf(*c.reply()), "0000");
}

TEST_F(ServerRequests, AKeyedLinkClosesOnAnOverrunAPlainRequestOrOneItCannotDecrypt) {
  const auto keyedClient = [] {
    auto c = std::make_unique<RawClient>(server->port());
    EXPECT_TRUE(c->secure());
    return c;
  };
  auto overrun = keyedClient();
  std::string big(256, 'x');
  putLittle32(big.data(), 253);
  ASSERT_TRUE(overrun->sendBytes(big));
  EXPECT_TRUE(overrun->closedByServer());
  EXPECT_TRUE(server->waitForLog(" Transmission overrun from client!127.0.0.1", 10000, 1));

  auto plain = keyedClient();
  ASSERT_TRUE(plain->sendBytes(bytesOf(clientRequest(server::RequestCode::kPublicKey))));
  EXPECT_TRUE(plain->closedByServer()) << "its \"0000\" reads as a length above 252";
  EXPECT_TRUE(server->waitForLog(" Transmission overrun from client!127.0.0.1", 10000, 2));

  auto garbled = keyedClient();
  // The message's sequence number, behind its cipher text, is not the one the server expects.
  std::string form = garbled->keyedForm(clientRequest(server::RequestCode::kLogin));
  const std::uint32_t length = little32(form.data());
  form[length] = static_cast<char>(form[length] ^ 0x5A);
  ASSERT_TRUE(garbled->sendBytes(form));
  EXPECT_TRUE(garbled->closedByServer());
  EXPECT_TRUE(server->waitForLog(" Decryption failed - client dropped127.0.0.1"));
}

TEST_F(ServerRequests, TokensServeOnlyTheirOwnLoginAndOnce) {
  RawClient a(server->port()), b(server->port());
  ASSERT_TRUE(a.secure() && b.secure());
  const std::optional<LoginReply> ra = a.login("", "          ");
  ASSERT_TRUE(ra.has_value());
  ASSERT_EQ(statusOf(*ra), "0000");
  ASSERT_EQ(statusOf(*b.login("", "          ")), "0000");
  const std::string token = tokenOf(*ra, 0);
  // B's logout names A's sequence: only B's own tokens go, and B's connection.
  ASSERT_TRUE(b.send(logout(big32(token.data()))));
  EXPECT_TRUE(b.closedByServer());
  // A's token launches for A; the launch voids the login's tokens, so the same token is unknown.
  ASSERT_TRUE(a.send(launch(token)));
  RawClient other(server->port());
  ASSERT_TRUE(other.secure());
  ASSERT_EQ(statusOf(*other.login("", "          ")), "0000");
  ASSERT_TRUE(other.send(launch(token)));
  EXPECT_TRUE(other.closedByServer()) << "a token of another connection's login";
  EXPECT_TRUE(server->waitForLog("Unknown Launch key from127.0.0.1 "));
  EXPECT_EQ(server->countInLog("Unknown Launch key from"), 1) << "A's own token was known";
  ASSERT_TRUE(a.send(launch(token)));
  EXPECT_TRUE(a.closedByServer()) << "a token used once is unknown";
  EXPECT_TRUE(server->waitForLog("Unknown Launch key from127.0.0.1 ", 10000, 2));
  // The tokens' binary bytes reach the log as "?": every line holds printable text only.
  const std::string log = server->logFile();
  EXPECT_TRUE(std::all_of(log.begin(), log.end(), [](char c) {
    return c == '\r' || c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E);
  }));
}

// The log names the user of the connection's own login, whatever user ID a logout carries.
TEST_F(ServerRequests, ALogoutIsLoggedForTheConnectionsOwnLoginNotTheIdItCarries) {
  RawClient never(server->port());
  ASSERT_TRUE(never.secure());
  ASSERT_TRUE(never.send(clientRequest(server::RequestCode::kLogout, "ZED")));
  EXPECT_TRUE(never.closedByServer());
  EXPECT_TRUE(server->waitForLog("Logout Requested (not logged in) On 127.0.0.1 via Socket"));
  RawClient in(server->port());
  ASSERT_TRUE(in.secure());
  ASSERT_EQ(statusOf(*in.login("", "          ")), "0000");
  ASSERT_TRUE(in.send(clientRequest(server::RequestCode::kLogout, "ZED")));
  EXPECT_TRUE(in.closedByServer());
  EXPECT_TRUE(server->waitForLog("Logout Requested  On 127.0.0.1 via Socket")) << "the login's own (blank) user";
  EXPECT_EQ(server->countInLog("Logout Requested ZED"), 0) << server->logFile();
}

// An application whose executable is not on the server is refused with R9: the message program
// takes its place, and when that cannot start either the client gets "LF" on its own connection,
// which stays open.
TEST_F(ServerRequests, AMissingExecutableGivesTheMessageProgramAndLfWhenThatCannotStart) {
  RawClient a(server->port());
  ASSERT_TRUE(a.secure());
  const std::optional<LoginReply> menu = a.login("", "          ");
  ASSERT_TRUE(menu.has_value());
  ASSERT_EQ(statusOf(*menu), "0000");
  // The cases before this one launched the same application: each line is counted from here.
  const char* const lines[] = {"NOT FOUND ON SERVER, CAN'T LAUNCH!", "CMD line: C:\\APPS\\ORDERS.EXE",
                               "JOB LAUNCH FAILED: Cmd Line =", " QVSRVMSG.EXE  For", "START OF JOB#"};
  std::map<std::string, int> before;
  for (const char* line : lines) before[line] = server->countInLog(line);
  ASSERT_TRUE(a.send(launch(tokenOf(*menu, 0))));
  for (const char* line : lines) EXPECT_TRUE(server->waitForLog(line, 10000, before[line] + 1)) << line;
  const std::string framed = a.receiveBytes(200);
  EXPECT_NE(framed.find("LF000000002 File not found."), std::string::npos)
      << "the failed creation and its error are told to the client";
  EXPECT_FALSE(a.closedByServer(500)) << "the connection stays for the client to end";
  EXPECT_EQ(server->countInLog("QV_SOCK"), 0) << "no log line shows the ticket";
}

}  // namespace
}  // namespace qv::test
