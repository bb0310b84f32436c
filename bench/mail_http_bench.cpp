// The mail and web services against real servers on loopback: a mail with a 20000-byte body sent
// to the test mail server (aiosmtpd) by function 1009, and a 32000-byte reply that the web server
// writes one byte at a time fetched by function 1011. The baseline of each is the same exchange
// done with plain send and recv in the same run. Each workload runs five times; the median is
// printed per mail or per request with its ratio to the baseline.
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/services/internet_records.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"
#include "tests/support/host_server.h"

namespace {

constexpr int kRuns = 5;
constexpr int kMailsPerRun = 10;
constexpr int kRequestsPerRun = 5;
// Divides evenly by the 80 bytes of a body line, so mailBody() reaches it exactly; 20050 would
// still give 20000 bytes.
constexpr std::size_t kBodyBytes = 20000;
constexpr int kReplyBytes = 32000;

// Adding 10000 keeps the leading zeros once the first digit is cut off: 80 becomes 10080 and then
// "0080". Only ports up to 9999 come through whole.
std::string fourDigits(std::uint16_t port) { return std::to_string(10000 + port).substr(1); }

// 250 lines of 78 characters and CR LF.
std::string mailBody() {
  std::string body;
  while (body.size() + 80 <= kBodyBytes) body += std::string(78, 'm') + "\r\n";
  return body;
}

// Needs at least six buffers, the first holding the request record. Only a STATUS of 1 counts as
// success.
bool serviceCall(qv::WinapiRecord& record, std::vector<std::vector<char>>& buffers) {
  QVWAPI(&record, buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data(), buffers[4].data(),
         buffers[5].data());
  return record.STATUS == 1;
}

// One blocking TCP connection to loopback. A failed connect, send or reply clears ok_, after which
// send() does nothing and returns false, so callers can chain steps with &&. The object owns its
// socket: a copy would close the same handle a second time.
class Plain {
 public:
  explicit Plain(std::uint16_t port) {
    s_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    ok_ = connect(s_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~Plain() { closesocket(s_); }
  bool send(const std::string& bytes) {
    for (std::size_t sent = 0; ok_ && sent < bytes.size();) {
      const int n = ::send(s_, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
      ok_ = n > 0;
      sent += n > 0 ? n : 0;
    }
    return ok_;
  }
  // Reads until the reply's last line (three digits and a blank) has come.
  bool reply() {
    std::string text;
    char piece[4096];
    for (;;) {
      const int n = recv(s_, piece, sizeof piece, 0);
      if (n <= 0) return ok_ = false;
      text.append(piece, n);
      // A read can end in the middle of a line, so nothing is judged until the text ends in CR LF.
      if (text.size() < 6 || text.compare(text.size() - 2, 2, "\r\n") != 0) continue;
      // The search starts before the final CR LF to find the one that ends the line above. For
      // "250-SIZE" and "250 HELP", each with CR LF, it finds position 8, start becomes 10 and
      // text[13] is the blank. After the first line alone, text[3] is a hyphen and reading goes
      // on.
      const std::size_t before = text.rfind("\r\n", text.size() - 3);
      const std::size_t start = before == std::string::npos ? 0 : before + 2;
      if (text[start + 3] == ' ') return true;
    }
  }
  // Stops when the buffer is full, the peer closes or recv fails, and returns the bytes read so
  // far, headers included.
  int readAll(char* into, int room) {
    int got = 0;
    for (int n; got < room && (n = recv(s_, into + got, room - got, 0)) > 0;) got += n;
    return got;
  }

 private:
  SOCKET s_;
  bool ok_ = false;
};

// The first reply() takes the server's greeting, which comes before any command. The body's lines
// hold only the letter m, so none needs a doubled dot ahead of the closing lone dot.
bool plainMail(std::uint16_t port, const std::string& body) {
  Plain p(port);
  return p.reply() && p.send("EHLO example.test\r\n") && p.reply() &&
         p.send("MAIL FROM:<ada@example.test>\r\n") && p.reply() && p.send("RCPT TO:<grace@example.test>\r\n") &&
         p.reply() && p.send("DATA\r\n") && p.reply() &&
         p.send("Subject: Bench\r\n\r\n" + body + "\r\n.\r\n") && p.reply() && p.send("QUIT\r\n") && p.reply();
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  qv::test::HostServer mailServer("mail_server.py"), webServer("http_server.py");
  if (!mailServer.ready() || !webServer.ready()) {
    std::printf("the loopback servers did not start\n");
    return 2;
  }
  std::vector<std::vector<char>> buffers(6, std::vector<char>(32004, ' '));
  qv::WinapiRecord record;
  const std::string body = mailBody();

  auto& mail = *reinterpret_cast<qv::services::MailRecord*>(buffers[0].data());
  qv::setText(mail.SENDER_NAME, "Ada Lovelace");
  qv::setText(mail.SENDER_ADDRESS, "ada@example.test");
  qv::setText(mail.SERVER, "127.0.0.1");
  std::memcpy(mail.PORT, fourDigits(mailServer.port()).data(), 4);
  qv::setText(mail.RECIPIENT_ADDRESS, "grace@example.test");
  qv::setText(mail.SUBJECT, "Bench");
  qv::setText(mail.BODY, body);
  bool allSent = true;
  const double mailBasis = qv::bench::medianSeconds(kRuns, [&] {
    // The call stands left of && so that a mail is still sent, and timed, after an earlier one has
    // failed.
    for (int i = 0; i < kMailsPerRun; ++i) allSent = plainMail(mailServer.port(), body) && allSent;
  });
  const double mailTook = qv::bench::medianSeconds(kRuns, [&] {
    for (int i = 0; i < kMailsPerRun; ++i) {
      record.FUNCTION_CODE = qv::services::kFunctionSendMail;
      allSent = serviceCall(record, buffers) && allSent;
    }
  });
  std::printf("20000-byte mail: plain SMTP %7.2f ms; function 1009 %7.2f ms (%.2f x plain time)%s\n",
              mailBasis * 1000 / kMailsPerRun, mailTook * 1000 / kMailsPerRun, mailTook / mailBasis,
              allSent ? "" : " - a mail was refused");

  const std::string path = "/pieces/" + std::to_string(kReplyBytes) + "/1";
  std::vector<char> reply(kReplyBytes + 1000);
  bool allFetched = true;
  const double webBasis = qv::bench::medianSeconds(kRuns, [&] {
    for (int i = 0; i < kRequestsPerRun; ++i) {
      Plain p(webServer.port());
      // Connection: close makes the server end the connection, which lets readAll() return before
      // the buffer is full. A failed connect shows as a count of 0.
      p.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
      allFetched = p.readAll(reply.data(), static_cast<int>(reply.size())) > kReplyBytes && allFetched;
    }
  });
  // These are the bytes that held the mail record, so the mail runs must be over before this one
  // is filled.
  auto& http = *reinterpret_cast<qv::services::HttpRecord*>(buffers[0].data());
  const double webTook = qv::bench::medianSeconds(kRuns, [&] {
    for (int i = 0; i < kRequestsPerRun; ++i) {
      // The record is rebuilt for each request because ROOM serves both ways: it goes in as 32004,
      // and after the call it must exceed 32000.
      std::memset(&http, ' ', sizeof http);
      qv::setText(http.HOST, "127.0.0.1");
      qv::setText(http.AGENT_VERSION, "bench");
      http.ROOM = 32004;
      std::memcpy(http.PORT, fourDigits(webServer.port()).data(), 4);
      qv::setText(http.PATH, path);
      record.FUNCTION_CODE = qv::services::kFunctionHttpGet;
      allFetched = serviceCall(record, buffers) && http.ROOM > kReplyBytes && allFetched;
    }
  });
  std::printf("32000-byte reply in 1-byte pieces: plain recv %7.2f ms; function 1011 %7.2f ms (%.2f x plain time)%s\n",
              webBasis * 1000 / kRequestsPerRun, webTook * 1000 / kRequestsPerRun, webTook / webBasis,
              allFetched ? "" : " - a request failed");
  return watchdog.report();
}
