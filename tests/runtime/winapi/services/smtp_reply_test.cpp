// Reading SMTP replies whole, through the static runtime: which text ends a reply, a reply put
// together from two segments, a wait that runs out, and a reply that outgrows its bounded area.
#include <gtest/gtest.h>

#include <string>

#include "runtime/records/nio_link.h"
#include "runtime/winapi/services/smtp_reply.h"
#include "tests/runtime/winapi/services/scripted_smtp_peer.h"

namespace qv::test {
namespace {

using services::ReplyRead;

TEST(SmtpReply, AReplyEndsAtItsFirstLineThatIsNotAContinuation) {
  const struct {
    std::string text;
    bool complete;
    std::size_t end;
  } rows[] = {
      {"250 ok\r\n", true, 8},
      {"250\r\n", true, 5},
      {"250-hi\r\n", false, 0},
      {"250-hi\r\n250-AUTH LOGIN\r\n250 OK\r\n", true, 32},
      {"250-hi\r\n250 O", false, 0},
      {"250 ok\r\n221 extra\r\n", true, 8},
      {"no code at all\r\n", true, 16},  // ends the reply, so the checks refuse it at once
  };
  for (const auto& row : rows) {
    std::size_t end = 0;
    EXPECT_EQ(services::finalLineEnd(row.text, end), row.complete) << row.text;
    if (row.complete) {
      EXPECT_EQ(end, row.end) << row.text;
    }
  }
}

struct Connected {
  ScriptedSmtpPeer peer;
  ScopedLink client;
  explicit Connected(std::vector<std::string> replies) : peer(std::move(replies)) {
    EXPECT_TRUE(client.connect("127.0.0.1", peer.port()));
  }
};

TEST(SmtpReply, SegmentsArePutTogetherAndASilentServerRunsOutTheWait) {
  Connected c({"220-first\r\n220-sec|ond\r\n220 third", "250 never sent"});
  std::string reply;
  EXPECT_EQ(services::readReply(c.client, reply, slicesOf(10)), ReplyRead::Complete);
  EXPECT_EQ(reply, "220-first\r\n220-second\r\n220 third\r\n");
  // The peer waits for a command that never comes: two slices of 200 ms, then the time-out.
  EXPECT_EQ(services::readReply(c.client, reply, 2), ReplyRead::TimedOut);
}

TEST(SmtpReply, AReplyLongerThanItsAreaIsRefused) {
  std::string lines;
  while (lines.size() <= services::kReplyRoom) lines += "250-" + std::string(90, 'x') + "\r\n";
  lines.resize(lines.size() - 2);  // the peer adds the last line end
  Connected c({lines});
  std::string reply;
  EXPECT_EQ(services::readReply(c.client, reply, slicesOf(10)), ReplyRead::TooLong);
  EXPECT_EQ(reply.size(), services::kReplyRoom);
}

TEST(SmtpReply, AClosedConnectionFailsTheRead) {
  Connected c({"<close>"});
  std::string reply;
  EXPECT_EQ(services::readReply(c.client, reply, slicesOf(10)), ReplyRead::Failed);
}

}  // namespace
}  // namespace qv::test
