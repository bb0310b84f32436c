// The mail service (function 1009) against a real mail server on loopback (aiosmtpd with an
// authenticator) and, for the replies a real server will not give, a scripted peer: the stored
// message, the login, the body's lines, the three layouts, the time zone of the Date line, the
// refused control characters, each failure row with its message, and a traced login.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "runtime/records/services/internet_records.h"
#include "runtime/records/services/service_list.h"
#include "tests/runtime/winapi/services/scripted_smtp_peer.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/support/guarded_area.h"
#include "tests/support/host_server.h"
#include "tests/support/traced_run.h"

namespace qv::test {
namespace {

using services::MailRecord;

struct Mail {
  std::string senderName = "Ada Lovelace", senderAddress = "ada@example.test";
  std::string recipientName = "Grace Hopper", recipientAddress = "grace@example.test";
  std::string subject = "Quarterly figures", body = "Hello Grace,\r\nthe figures are in.\r\n";
  char login = 'N';
  std::string user = "qvuser", password = "s3cret pw", stamp, receipt;
};

// Fills a record as a COBOL caller does: every text blank-padded.
void fill(MailRecord& r, const Mail& m, std::uint16_t port, std::size_t layout = sizeof(MailRecord)) {
  std::memset(&r, ' ', layout);
  setText(r.SENDER_NAME, m.senderName);
  setText(r.SENDER_ADDRESS, m.senderAddress);
  setText(r.SERVER, "127.0.0.1");
  const std::string digits = std::to_string(10000 + port).substr(1);
  std::memcpy(r.PORT, digits.data(), 4);
  setText(r.RECIPIENT_NAME, m.recipientName);
  setText(r.RECIPIENT_ADDRESS, m.recipientAddress);
  setText(r.SUBJECT, m.subject);
  setText(r.BODY, m.body);
  if (layout <= services::kMailLayoutBodyOnly) return;
  r.LOGIN = m.login;
  setText(r.USER_NAME, m.user);
  setText(r.PASSWORD, m.password);
  if (layout <= services::kMailLayoutWithLogin) return;
  setText(r.LAYOUT_STAMP, m.stamp);
  setText(r.RECEIPT_ADDRESS, m.receipt);
}

struct MailCall : ServiceCallAreas {
  MailCall(const Mail& m, std::uint16_t port) : ServiceCallAreas(services::kFunctionSendMail) {
    fill(as<MailRecord>(0), m, port);
  }
};

// One mail server for the program; each case reads the mails it stored since it began.
class MailServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new HostServer("mail_server.py"); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(server_->ready()) << "the mail server did not start"; }

  static std::uint16_t port() { return server_->port(); }
  // The next stored mail: its message and its envelope facts.
  struct Stored {
    std::string message, facts;
  };
  Stored nextMail() {
    const std::string name = "mail" + std::to_string(++taken_);
    Stored s;
    s.facts = server_->waitForFile(name + ".json");
    s.message = server_->waitForFile(name + ".eml");
    return s;
  }
  static std::string headersOf(const std::string& message) { return message.substr(0, message.find("\r\n\r\n") + 2); }
  static std::string bodyOf(const std::string& message) { return message.substr(message.find("\r\n\r\n") + 4); }

  static HostServer* server_;
  static int taken_;
};
HostServer* MailServiceTest::server_ = nullptr;
int MailServiceTest::taken_ = 0;

const std::regex kDateLine("Date: [0-3][0-9] (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) 20[0-9]{2} "
                           "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [+-][0-9]{4}\r\n");

TEST_F(MailServiceTest, TheServerStoresTheMailWithItsFixedHeadersAndBody) {
  MailCall c(Mail{}, port());
  c.run();
  expectDone(c);
  const Stored s = nextMail();
  EXPECT_NE(s.facts.find("\"from\": \"ada@example.test\""), std::string::npos) << s.facts;
  EXPECT_NE(s.facts.find("\"to\": [\"grace@example.test\"]"), std::string::npos) << s.facts;
  EXPECT_NE(s.facts.find("\"hello\": \"example.test\""), std::string::npos) << s.facts;
  EXPECT_NE(s.facts.find("\"login\": \"\""), std::string::npos) << s.facts;
  const std::string headers = headersOf(s.message);
  std::smatch date;
  ASSERT_TRUE(std::regex_search(headers, date, kDateLine)) << headers;
  EXPECT_EQ(date.position(0), 0);
  EXPECT_EQ(headers.substr(date.length(0)),
            "To: \"Grace Hopper\" <grace@example.test>\r\n"
            "From: Ada Lovelace <ada@example.test>\r\n"
            "Subject: Quarterly figures\r\n"
            "User-Agent: GUI-Quorvel SMTP API Agent V 2.0 \r\n");
  // Each line gets one blank before its CR LF; the empty line before the final period stays.
  EXPECT_EQ(bodyOf(s.message), "Hello Grace, \r\nthe figures are in. \r\n\r\n");
}

TEST_F(MailServiceTest, NamesSubjectAndReceiptFollowTheirCuttingRules) {
  Mail m;
  m.recipientName = "";
  m.senderName = "Ada  Byron";  // used up to its first pair of blanks
  m.subject = "Figures    and more";  // up to its first run of four
  m.stamp = "V201305.300";
  m.receipt = "ada@example.test";
  MailCall c(m, port());
  c.run();
  expectDone(c);
  const std::string headers = headersOf(nextMail().message);
  EXPECT_NE(headers.find("\r\nTo: <grace@example.test>\r\nFrom: Ada <ada@example.test>\r\nSubject: Figures\r\n"),
            std::string::npos)
      << headers;
  EXPECT_NE(headers.find("\r\nDisposition-Notification-To: ada@example.test\r\n"), std::string::npos) << headers;

  m.stamp = "";  // without the stamp the address is not used
  MailCall blankStamp(m, port());
  blankStamp.run();
  expectDone(blankStamp);
  EXPECT_EQ(headersOf(nextMail().message).find("Disposition"), std::string::npos);
}

TEST_F(MailServiceTest, BodyLinesAreCutStuffedAndEndedWithCrLf) {
  Mail m;
  const std::string longLine(2500, 'x');
  // A lone period, a line led by one, a bare LF and a bare CR, a long line, trailing blanks.
  m.body = "one\r\n.\r\n.hidden\nbare lf\rbare cr\r\n" + longLine + "\r\n   ";
  MailCall c(m, port());
  c.run();
  expectDone(c);
  // The server takes the added periods away again: what it stores is what was meant.
  EXPECT_EQ(bodyOf(nextMail().message), "one \r\n. \r\n.hidden \r\nbare lf \r\nbare cr \r\n" +
                                           longLine.substr(0, 998) + "\r\n" + longLine.substr(0, 998) +
                                           "\r\n" + longLine.substr(0, 504) + " \r\n\r\n");

  m.body = "";  // all blanks: one line of two blanks
  MailCall blank(m, port());
  blank.run();
  expectDone(blank);
  EXPECT_EQ(bodyOf(nextMail().message), "  \r\n\r\n");
}

TEST_F(MailServiceTest, LogsInWithLoginAndRefusesAWrongPassword) {
  Mail m;
  m.login = 'Y';
  MailCall c(m, port());
  c.run();
  expectDone(c);
  EXPECT_NE(nextMail().facts.find("\"login\": \"qvuser\""), std::string::npos);

  m.password = "wrong";
  MailCall wrong(m, port());
  wrong.run();
  expectOwnFailure(wrong, "Authentication rejected username/password", 1);
}

// The layout is found from how much of the caller's area can be read; a short one never logs in
// and never asks for a receipt, whatever lies beyond its end.
TEST_F(MailServiceTest, ShortLayoutsUseOnlyTheFieldsTheyHold) {
  GuardedArea area(8);
  Mail m;
  m.login = 'Y';
  m.password = "wrong";  // a login would fail: a mail that arrives was sent without one
  for (const std::size_t layout : {std::size_t{21254}, std::size_t{21355}}) {
    auto* bytes = area.place(layout);
    fill(*reinterpret_cast<MailRecord*>(bytes), m, port(), layout);
    ServiceCallAreas c(services::kFunctionSendMail);
    c.useArea(0, bytes);
    c.run();
    if (layout == 21254) {
      expectDone(c);
      EXPECT_NE(nextMail().facts.find("\"login\": \"\""), std::string::npos);
    } else {
      expectOwnFailure(c, "Authentication rejected username/password", 1);
    }
  }
  ServiceCallAreas tooShort(services::kFunctionSendMail);
  tooShort.useArea(0, area.place(21253));
  tooShort.run();
  expectOwnFailure(tooShort, "Called with invalid data area or obsolete copybook", 1);
}

TEST_F(MailServiceTest, ASenderWithoutDomainGreetsWithTheComputerName) {
  Mail m;
  m.senderAddress = "ada";
  MailCall c(m, port());
  c.run();
  expectDone(c);
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = sizeof name;
  ASSERT_TRUE(GetComputerNameA(name, &size));
  EXPECT_NE(nextMail().facts.find("\"hello\": \"" + std::string(name) + "\""), std::string::npos);
}

// No text that reaches a command or a header line may carry a line end or another control
// character: the call is refused before anything is sent.
TEST_F(MailServiceTest, ControlCharactersInEnvelopeAndHeadersAreRefused) {
  const std::pair<std::string Mail::*, const char*> cases[] = {
      {&Mail::recipientAddress, "recipient address"},
      {&Mail::senderAddress, "sender address"},
      {&Mail::senderName, "sender name"},
      {&Mail::recipientName, "recipient name"},
      {&Mail::subject, "subject"},
  };
  ScriptedSmtpPeer peer({"220 scripted"});
  for (const auto& [field, name] : cases) {
    Mail m;
    m.*field = "x@example.test>\r\nRCPT TO:<eve@example.test";
    MailCall c(m, peer.port());
    c.run();
    expectOwnFailure(c, std::string("Control character in the ") + name + "; mail not sent", 1);
  }
  Mail tab;
  tab.subject = "a\tb";
  MailCall c(tab, peer.port());
  c.run();
  expectOwnFailure(c, "Control character in the subject; mail not sent", 1);
}

// A port of four zeros names no server, and a port that is not four digits is no number; each is
// refused with what is wrong before a connect.
TEST(MailServiceFaults, APortOfZeroOrOfOtherThanDigitsIsRefused) {
  const struct {
    const char* port;
    const char* message;
  } cases[] = {
      {"0000", "Mail server port 0000 is port 0, which no server listens on"},
      {"00x5", "Mail server port is not a number of four digits: 00x5"},
      {"25  ", "Mail server port is not a number of four digits: 25"},
  };
  for (const auto& k : cases) {
    MailCall c(Mail{}, unusedPort());
    std::memcpy(c.as<MailRecord>(0).PORT, k.port, 4);
    c.run();
    expectOwnFailure(c, k.message, 1);
  }
}

TEST_F(MailServiceTest, NothingListeningGivesTheSocketLayersMessage) {
  MailCall c(Mail{}, unusedPort());
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, 1);
  EXPECT_FALSE(c.message().empty());
}

// The Date line carries the local time and its offset from UTC. The zone entries of the test list
// run this case with TZ set for Wine and the offset it must give.
TEST_F(MailServiceTest, TheDateLineCarriesTheLocalOffsetFromUtc) {
  const char* expected = std::getenv("QV_EXPECTED_OFFSET");
  if (expected == nullptr) GTEST_SKIP() << "run by the zone entries, with TZ and QV_EXPECTED_OFFSET";
  MailCall c(Mail{}, port());
  c.run();
  expectDone(c);
  SYSTEMTIME utc;
  GetSystemTime(&utc);
  const std::string message = nextMail().message;
  std::smatch date;
  ASSERT_TRUE(std::regex_search(message, date, kDateLine)) << message;
  const std::string line = date.str(0);
  const std::string offset = line.substr(line.size() - 7, 5);
  EXPECT_EQ(offset, expected) << line;
  // The time less the offset is the time in UTC, give or take the minute that may have begun.
  const int local = std::stoi(line.substr(18, 2)) * 60 + std::stoi(line.substr(21, 2));
  const int sign = offset[0] == '-' ? -1 : 1;
  const int shift = sign * (std::stoi(offset.substr(1, 2)) * 60 + std::stoi(offset.substr(3, 2)));
  const int difference = ((local - shift - (utc.wHour * 60 + utc.wMinute)) % 1440 + 1440) % 1440;
  EXPECT_TRUE(difference <= 1 || difference == 1439) << line;
}

// The rows a real server will not play: each reply where it ends the dialogue, and its message.
TEST(MailServiceFaults, EachRefusalEndsTheDialogueWithItsMessage) {
  struct Row {
    std::vector<std::string> replies;
    char login;
    std::string message;
  };
  const Row rows[] = {
      {{"421 busy"}, 'N', "Unexpected response 001 421 when connecting to 127.0.0.1"},
      {{"220 hi", "501 who are you"}, 'N', "501-127.0.0.1 Refuses connect from us 002 501 who are you"},
      {{"220 hi", "250-hi\r\n250 AUTH LOGIN", "334 VXNlcm5hbWU6", "334 UGFzc3dvcmQ6", "535 no"}, 'Y',
       "Authentication rejected username/password"},
      {{"220 hi", "250-hi\r\n250 AUTH LOGIN", "334 VXNlciBOYW1lAA=="}, 'Y', "Authentication sequence error 1"},
      {{"220 hi", "250-hi\r\n250 AUTH PLAIN", "504 no"}, 'Y', "Authentication sequence error 3"},
      {{"220 hi", "250 hi", "550 not you"}, 'N', "550-127.0.0.1 Declines mail from us 003 550 not you"},
      {{"220 hi", "250 hi", "250 ok", "550 no such user"}, 'N', "550-Unacceptable recipient 004 550 no such user"},
      {{"220 hi", "250 hi", "250 ok", "250 ok", "554 no data"}, 'N', "554-SMTP data not accepted 005 554 no data"},
      {{"220 hi", "250 hi", "250 ok", "250 ok", "354 go", "554 spam"}, 'N', "SMTP data not accepted 006"},
  };
  for (const Row& row : rows) {
    ScriptedSmtpPeer peer(row.replies);
    Mail m;
    m.login = row.login;
    MailCall c(m, peer.port());
    c.run();
    expectOwnFailure(c, row.message, 1);
    // Nothing follows the refused step.
    EXPECT_EQ(peer.received().size(), row.replies.size() - 1) << row.message;
  }
}

TEST(MailServiceFaults, AServerThatClosesAfterItsGreetingIsATransportFailure) {
  ScriptedSmtpPeer peer({"220 hi", "<close>"});
  MailCall c(Mail{}, peer.port());
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_NE(c.message().find("Host connection was lost"), std::string::npos) << c.message();
}

// A mail with a login asked for, sent to a peer that accepts it: what the client sent.
std::vector<std::string> sentWithLogin(std::vector<std::string> replies, std::string body = Mail{}.body) {
  ScriptedSmtpPeer peer(std::move(replies));
  Mail m;
  m.login = 'Y';
  m.body = std::move(body);
  MailCall c(m, peer.port());
  c.run();
  expectDone(c);
  return peer.received();
}

TEST(MailServiceFaults, AnAuthListWithoutLoginOrPlainSendsTheMailWithoutLogin) {
  const auto sent = sentWithLogin(
      {"220 hi", "250-hi\r\n250 AUTH CRAM-MD5 DIGEST-MD5", "250 ok", "250 ok", "354 go", "250 queued", "221 bye"});
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent[1], "MAIL FROM:<ada@example.test> ");
}

// The EHLO reply comes in two segments, the AUTH line cut in its middle: it is read whole, so
// the login goes on in step, and LOGIN wins over a PLAIN listed before it.
TEST(MailServiceFaults, AnEhloReplySplitOverTwoSegmentsIsReadWhole) {
  const auto sent = sentWithLogin({"220 hi", "250-hi\r\n250-AU|TH PLAIN LOGIN\r\n250 OK", "334 VXNlcm5hbWU6",
                                   "334 UGFzc3dvcmQ6", "235 welcome", "250 ok", "250 ok", "354 go", "250 queued",
                                   "221 bye"},
                                  "line");
  ASSERT_EQ(sent.size(), 9u);
  EXPECT_EQ(sent[0], "EHLO example.test");
  EXPECT_EQ(sent[1], "AUTH LOGIN");
  EXPECT_EQ(sent[2], "cXZ1c2Vy");          // qvuser
  EXPECT_EQ(sent[3], "czNjcmV0IHB3");      // s3cret pw
  EXPECT_EQ(sent[4], "MAIL FROM:<ada@example.test> ");
  EXPECT_EQ(sent[5], "RCPT TO:<grace@example.test>");
  EXPECT_EQ(sent[6], "DATA");
  EXPECT_TRUE(std::regex_search(sent[7], kDateLine));
  EXPECT_EQ(sent[7].substr(sent[7].find("\r\nTo:")),
            "\r\nTo: \"Grace Hopper\" <grace@example.test>\r\nFrom: Ada Lovelace <ada@example.test>\r\n"
            "Subject: Quarterly figures\r\nUser-Agent: GUI-Quorvel SMTP API Agent V 2.0 \r\n\r\nline \r\n\r\n.\r\n");
  EXPECT_EQ(sent[8], "QUIT");
}

TEST(MailServiceFaults, PlainLoginSendsUserUserPassword) {
  const auto sent = sentWithLogin(
      {"220 hi", "250-hi\r\n250 AUTH PLAIN", "334 ", "235 ok", "250 ok", "250 ok", "354 go", "250 queued", "221 bye"});
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[2], "cXZ1c2VyAHF2dXNlcgBzM2NyZXQgcHc=");  // qvuser\0qvuser\0s3cret pw
}

// A traced mail with both logins: the password, its Base64 form and the PLAIN credential reach
// no line of the event log, whatever the socket layer and the wrappers write.
QV_CHILD_CASE(traced_login_mail) {
  int failures = 0;
  for (const char* method : {"LOGIN", "PLAIN"}) {
    const bool login = std::string(method) == "LOGIN";
    std::vector<std::string> replies = {"220 hi", std::string("250-hi\r\n250 AUTH ") + method};
    if (login) replies.insert(replies.end(), {"334 VXNlcm5hbWU6", "334 UGFzc3dvcmQ6", "235 ok"});
    else replies.insert(replies.end(), {"334 ", "235 ok"});
    replies.insert(replies.end(), {"250 ok", "250 ok", "354 go", "250 queued", "221 bye"});
    ScriptedSmtpPeer peer(replies);
    Mail m;
    m.login = 'Y';
    MailCall c(m, peer.port());
    c.run();
    failures += c.record.STATUS == 1 ? 0 : 1;
  }
  return failures;
}

TEST(MailServiceTracing, NoLoginTextReachesTheEventLog) {
  const TracedRun run = runTraced("traced_login_mail");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  ASSERT_FALSE(run.lines.empty());
  for (const LogLine& line : run.lines) {
    for (const char* secret : {"s3cret", "czNjcmV0IHB3", "cXZ1c2VyAHF2dXNlcgBzM2NyZXQgcHc="}) {
      EXPECT_EQ(line.raw.find(secret), std::string::npos) << line.raw;
    }
  }
}

}  // namespace
}  // namespace qv::test
