// The web request (function 1011) against Python's http.server on loopback: the request's bytes
// exactly, replies into rooms larger and smaller than they are, a reply in several pieces, a
// close without data, a reset, nothing listening, a server that never answers, the two port forms,
// and the refused requests.
#include <gtest/gtest.h>
#include <winsock2.h>

#include <string>

#include "runtime/records/services/internet_records.h"
#include "runtime/records/services/service_list.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/support/host_server.h"

namespace qv::test {
namespace {

using services::HttpRecord;

// The bytes the server sends for /bytes/N and /pieces/N/K.
std::string pattern(std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 251);
  return bytes;
}

struct HttpCall : ServiceCallAreas {
  HttpCall(const std::string& path, std::uint16_t port, std::int32_t room = 32000)
      : ServiceCallAreas(services::kFunctionHttpGet) {
    auto& r = as<HttpRecord>(0);
    std::memset(&r, ' ', sizeof r);
    setText(r.HOST, "127.0.0.1");
    setText(r.AGENT_VERSION, "1.0");
    r.ROOM = room;
    const std::string digits = std::to_string(10000 + port).substr(1);
    std::memcpy(r.PORT, digits.data(), 4);
    setText(r.PATH, path);
  }
  HttpRecord& http() { return as<HttpRecord>(0); }
  std::string reply() { return bytes(1, static_cast<std::size_t>(http().ROOM)); }
  std::string body() {
    const std::string all = reply();
    const auto at = all.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : all.substr(at + 4);
  }
};

class HttpServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new HostServer("http_server.py"); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(server_->ready()) << "the web server did not start"; }
  static std::uint16_t port() { return server_->port(); }
  static HostServer* server_;
};
HostServer* HttpServiceTest::server_ = nullptr;

TEST_F(HttpServiceTest, TheRequestIsSentByteForByte) {
  HttpCall c("/echo/x", port());
  c.run();
  expectDone(c);
  EXPECT_EQ(c.body(),
            "GET /echo/x HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nUser-Agent: GUI Quorvel.1.0\r\n\r\n");
  EXPECT_EQ(c.reply().substr(0, 9), "HTTP/1.0 ");
}

// Single blanks belong to the path and go as %20; four end it. The agent text ends at two.
TEST_F(HttpServiceTest, BlanksInThePathAreEncodedAndFourEndIt) {
  HttpCall c("/echo/a b    ignored", port());
  setText(c.http().AGENT_VERSION, "2.5 beta  x");
  c.run();
  expectDone(c);
  EXPECT_EQ(c.body().substr(0, c.body().find("\r\n")), "GET /echo/a%20b HTTP/1.1");
  EXPECT_NE(c.body().find("\r\nUser-Agent: GUI Quorvel.2.5 beta\r\n"), std::string::npos);
}

TEST_F(HttpServiceTest, TheReplyFillsTheRoomOrAllOfItArrives) {
  const std::string expected = pattern(5000);
  for (const std::int32_t room : {32000, 1000}) {
    HttpCall c("/bytes/5000", port(), room);
    c.run();
    expectDone(c);
    const std::string reply = c.reply();
    const std::size_t head = reply.find("\r\n\r\n") + 4;
    if (room == 32000) {
      EXPECT_TRUE(reply.substr(head) == expected) << reply.size();
      // B after the count is left as it was.
      EXPECT_EQ(c.bytes(1, 4, reply.size()), "####");
    } else {
      EXPECT_EQ(c.http().ROOM, 1000);
      EXPECT_TRUE(reply.substr(head) == expected.substr(0, 1000 - head));
    }
  }
}

TEST_F(HttpServiceTest, AReplyInSeveralPiecesIsPutTogether) {
  HttpCall c("/pieces/3000/700", port());
  c.run();
  expectDone(c);
  EXPECT_TRUE(c.body() == pattern(3000)) << c.body().size();
}

TEST_F(HttpServiceTest, PortsComeAsDigitsOrAsABinaryNumber) {
  HttpCall c("/bytes/10", port());
  const std::uint16_t binary = port();
  std::memcpy(c.http().PORT, &binary, 2);
  std::memcpy(c.http().PORT + 2, "\xff\xff", 2);  // not digits, so the first two bytes are the port
  c.run();
  expectDone(c);
  EXPECT_EQ(c.body(), pattern(10));
}

TEST_F(HttpServiceTest, ACloseWithoutDataFailsWithABlankMessage) {
  HttpCall c("/close", port());
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, 1);
  EXPECT_EQ(c.http().ROOM, 0);
  EXPECT_EQ(c.rawMessage(), std::string(255, ' '));
}

TEST(HttpServiceFaults, NothingListeningGivesTheSocketLayersMessage) {
  HttpCall c("/x", unusedPort());
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, 1);
  EXPECT_FALSE(c.message().empty());
  EXPECT_EQ(c.http().ROOM, 32000);
}

// A server that takes the connection and never answers holds the request no longer than its limit.
TEST(HttpServiceFaults, AServerThatNeverAnswersIsGivenUpWithinTheLimit) {
  std::uint16_t port = 0;
  const SOCKET listener = lowPortListener(port);
  ASSERT_NE(port, 0);
  HttpCall c("/x", port);
  const DWORD start = GetTickCount();
  c.run();
  const DWORD took = GetTickCount() - start;
  closesocket(listener);
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.http().ROOM, 0);
  EXPECT_GE(took, 9000u);
  EXPECT_LT(took, 12500u);
  EXPECT_NE(c.message().find("Timeout"), std::string::npos) << c.message();
}

// A request that would carry a line end, or would not fit, is refused before a connect.
TEST(HttpServiceFaults, RequestsThatWouldInjectOrBeCutAreRefused) {
  const std::uint16_t nowhere = unusedPort();
  struct Row {
    std::string host, agent, path, message;
  };
  const Row rows[] = {
      {"127.0.0.1\r\nX:", "1.0", "/x", "Control character in the host; request not sent"},
      {"127.0.0.1", "1\r\nX: y", "/x", "Control character in the agent text; request not sent"},
      {"127.0.0.1", "1.0", "/x HTTP/1.1\r\nHost: evil\r\n\r\nGET /y", "Control character in the path; request not sent"},
      {"127.0.0.1", "1.0", "/" + std::string(960, 'p'), "Request of 1043 bytes does not fit in 1000; not sent"},
  };
  for (const Row& row : rows) {
    HttpCall c(row.path, nowhere);
    setText(c.http().HOST, row.host);
    setText(c.http().AGENT_VERSION, row.agent);
    c.run();
    expectOwnFailure(c, row.message, 1);
  }
  HttpCall tooLarge("/x", nowhere, 32005);
  tooLarge.run();
  expectOwnFailure(tooLarge, "Length not allowed: 32005 (0 to 32004)", 1);
}

// A server that resets the connection as soon as it has taken it: whether the send or the
// receive meets the reset, the request fails with a blank message and nothing received. Now and
// then the reset comes before the connection is complete: then the connect's failure names it and,
// as when nothing listens, leaves the room as it was.
TEST(HttpServiceFaults, AConnectionResetAtOnceLeavesNothingReceived) {
  HostServer resetting("reset_server.py");
  ASSERT_TRUE(resetting.ready()) << "the resetting server did not start";
  for (int i = 0; i < 3; ++i) {
    HttpCall c("/x", resetting.port());
    c.run();
    EXPECT_EQ(c.record.STATUS, 0);
    EXPECT_EQ(c.record.ERROR_CODE, 1);
    if (c.rawMessage().rfind("WSAECONNRESET/", 0) == 0) {
      EXPECT_EQ(c.http().ROOM, 32000);
      continue;
    }
    EXPECT_EQ(c.http().ROOM, 0);
    EXPECT_EQ(c.rawMessage(), std::string(255, ' '));
  }
}

}  // namespace
}  // namespace qv::test
