// Function 1009: one plain-text mail to one recipient by SMTP over QV_NIO, with an optional login
// (AUTH LOGIN or PLAIN) and read receipt. The texts of the record are checked before anything is
// sent, replies are read whole within bounded waits, and the login texts live only in areas that
// are cleared after use. The mail goes without TLS: a login crosses the network as Base64.
#include <cctype>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/transport_records.h"
#include "runtime/winapi/services/mail_text.h"
#include "runtime/winapi/services/secret_area.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/smtp_reply.h"

namespace qv::services {
namespace {

constexpr std::string_view kUserAgent = "User-Agent: GUI-Quorvel SMTP API Agent V 2.0 ";
constexpr std::string_view kReceiptStamp = "V201305.300";
constexpr std::string_view kUserPrompt = "VXNlcm5hbWU6";
// The waits for a reply (RFC 5321 4.5.3.2): minutes, never the hour of a lost server.
constexpr std::int32_t kCommandWait = slicesOf(300);
constexpr std::int32_t kDataStartWait = slicesOf(120);
constexpr std::int32_t kDataEndWait = slicesOf(600);
constexpr std::int32_t kQuitWait = slicesOf(30);
constexpr std::size_t kLoginTextRoom = 100;
constexpr std::size_t kEncodedRoom = 150;
constexpr std::size_t kMessageReplyRoom = 224;

// The texts of the record as the dialogue uses them.
struct MailFields {
  std::string senderName, senderAddress, server, recipientName, recipientAddress, subject, receipt;
  std::uint16_t port = 0;
  bool login = false;
};

std::int32_t layoutOf(ServiceCall& call) {
  for (const std::int32_t length : {kMailLayoutFull, kMailLayoutWithLogin, kMailLayoutBodyOnly}) {
    std::int32_t bad = 1;
    QX_ISBADREADPTR(&call.trace.block(), call.buffers[0], &length, &bad);
    if (bad == 0) return length;
  }
  return 0;
}

template <std::size_t N>
std::string used(const char (&field)[N], std::size_t spaces) {
  return std::string(usedText(field, N, spaces));
}

// The port's four digits; an empty text when they give a port, else what is wrong with them.
std::string portOf(const char (&digits)[4], std::uint16_t& port) {
  const std::string shown(textOf(digits));
  int value = 0;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return "Mail server port is not a number of four digits: " + shown;
    value = value * 10 + (c - '0');
  }
  if (value == 0) return "Mail server port " + shown + " is port 0, which no server listens on";
  port = static_cast<std::uint16_t>(value);
  return {};
}

// The local time and its offset from UTC, daylight time included when it is in force.
LocalStamp localStamp(ServiceCall& call) {
  SYSTEMTIME now{};
  TIME_ZONE_INFORMATION zone{};
  std::int32_t kind = 0;
  QX_GETLOCALTIME(&call.trace.block(), &now);
  QX_GETTIMEZONEINFORMATION(&call.trace.block(), &zone, &kind);
  long bias = zone.Bias;
  if (kind == TIME_ZONE_ID_DAYLIGHT) bias += zone.DaylightBias;
  if (kind == TIME_ZONE_ID_STANDARD) bias += zone.StandardBias;
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, static_cast<int>(-bias)};
}

// A sender address without a domain still gives EHLO a name: this computer's, or the address
// literal of the loopback interface when even that cannot be read.
std::string helloName(ServiceCall& call, const std::string& senderAddress) {
  std::string domain = sendingDomain(senderAddress);
  if (!domain.empty()) return domain;
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  std::int32_t size = sizeof name, result = 0;
  QX_GETCOMPUTERNAME(&call.trace.block(), name, &size, &result);
  const std::string_view text = untilNul(name, sizeof name);
  return result != 0 && !text.empty() ? std::string(text) : std::string("[127.0.0.1]");
}

class Dialogue {
 public:
  Dialogue(ServiceCall& call, const MailFields& fields) : call_(call), f_(fields) {}

  // False once the call's result holds the failure.
  bool run(const MailRecord& record, std::int32_t layout, const LocalStamp& stamp);

 private:
  bool failed(std::string_view message) {
    fail(call_, message);
    return false;
  }
  bool transportFailed() {
    const std::string m = client_.message();
    return failed(m.empty() ? "Connection to the mail server " + f_.server + " failed" : m);
  }
  bool send(std::string_view line) {
    std::string text(line);
    text += "\r\n";
    return client_.send(text) || transportFailed();
  }
  bool read(std::string_view what, std::int32_t slices) {
    switch (readReply(client_, reply_, slices)) {
      case ReplyRead::Complete: return true;
      case ReplyRead::Failed: return transportFailed();
      case ReplyRead::TimedOut: return failed("Timeout waiting for reply to " + std::string(what));
      case ReplyRead::TooLong:
        return failed("Reply to " + std::string(what) + " longer than " + std::to_string(kReplyRoom) + " bytes");
    }
    return false;
  }
  bool accepted(char first) const { return reply_.size() > 3 && reply_[0] == first; }
  bool begins(std::string_view code) const { return reply_.compare(0, code.size(), code) == 0; }
  std::string replyHead() const { return reply_.substr(0, 3); }
  // The reply as a message shows it: without the line end of its last line.
  std::string replyText(std::size_t most = std::string::npos) const {
    std::string text = reply_.substr(0, reply_.find_last_not_of("\r\n") + 1);
    return text.substr(0, most);
  }

  bool command(std::string_view line, std::string_view what, std::int32_t slices = kCommandWait) {
    return send(line) && read(what, slices);
  }
  bool login(const MailRecord& record);
  bool loginWith(std::string_view text, std::string_view expected, std::string_view failure);
  std::string mailText(const MailRecord& record, const LocalStamp& stamp, bool receipt) const;

  ServiceCall& call_;
  const MailFields& f_;
  ScopedLink client_;
  std::string reply_;
};

// Sends the Base64 form of a login text and checks the reply's code.
bool Dialogue::loginWith(std::string_view text, std::string_view expected, std::string_view failure) {
  SecretArea<kEncodedRoom + 2> line;
  Base64ControlRecord control{};
  control.INPUT_LENGTH = static_cast<std::int32_t>(text.size());
  control.OUTPUT_SIZE = static_cast<std::int32_t>(kEncodedRoom);
  control.SPARE_1 = ' ';
  Q_BASE64(&control, text.data(), line.data());
  if (control.OUTPUT_COUNT < 0) return failed("Base 64 conversion error");
  line.setSize(static_cast<std::size_t>(control.OUTPUT_COUNT));
  line.append("\r\n");
  if (!client_.send(line.text())) return transportFailed();
  if (!read("AUTH", kCommandWait)) return false;
  return begins(expected) || failed(failure);
}

bool Dialogue::login(const MailRecord& record) {
  const LoginMethod method = offeredLogin(reply_);
  const std::string_view user = usedText(record.USER_NAME, sizeof record.USER_NAME, 1);
  const std::string_view password = usedText(record.PASSWORD, sizeof record.PASSWORD, 2);
  if (method == LoginMethod::Login) {
    if (!command("AUTH LOGIN", "AUTH LOGIN")) return false;
    if (!accepted('3') || !begins("334") || reply_.compare(4, kUserPrompt.size(), kUserPrompt) != 0) {
      return failed("Authentication sequence error 1");
    }
    return loginWith(user, "334", "Authentication sequence error 2") &&
           loginWith(password, "235", "Authentication rejected username/password");
  }
  if (method == LoginMethod::Plain) {
    if (!command("AUTH PLAIN", "AUTH PLAIN")) return false;
    if (!accepted('3') || !begins("334")) return failed("Authentication sequence error 3");
    SecretArea<kLoginTextRoom> credential;
    credential.append(user);
    credential.append(std::string_view("\0", 1));
    credential.append(user);
    credential.append(std::string_view("\0", 1));
    credential.append(password);
    return loginWith(credential.text(), "235", "Authentication failed Plain name/passwd");
  }
  return true;
}

// The mail text as it goes after DATA: the header lines, the empty line, the body's lines and the
// final period after an empty line. It leaves in one send: line by line, each small send would
// wait for the server's delayed acknowledgement of the one before.
std::string Dialogue::mailText(const MailRecord& record, const LocalStamp& stamp, bool receipt) const {
  const std::string to = f_.recipientName.empty() ? "<" + f_.recipientAddress + ">"
                                                  : "\"" + f_.recipientName + "\" <" + f_.recipientAddress + ">";
  std::string text = dateLine(stamp) + "\r\nTo: " + to + "\r\nFrom: " + f_.senderName + " <" + f_.senderAddress +
                     ">\r\nSubject: " + f_.subject + "\r\n" + std::string(kUserAgent) + "\r\n";
  if (receipt) text += "Disposition-Notification-To: " + f_.receipt + "\r\n";
  text += "\r\n";
  for (const std::string& line : bodyLines(record.BODY, sizeof record.BODY)) text += line;
  return text + "\r\n.\r\n";
}

bool Dialogue::run(const MailRecord& record, std::int32_t layout, const LocalStamp& stamp) {
  if (!client_.connect(f_.server, f_.port)) return transportFailed();
  if (!read("the greeting", kCommandWait)) return false;
  if (!accepted('2')) {
    return failed("Unexpected response 001 " + replyHead() + " when connecting to " + f_.server);
  }
  if (!command("EHLO " + helloName(call_, f_.senderAddress), "EHLO")) return false;
  if (!accepted('2')) {
    return failed(replyCode(reply_) + "-" + f_.server + " Refuses connect from us 002 " + replyText());
  }
  if (f_.login && !login(record)) return false;
  if (!command("MAIL FROM:<" + f_.senderAddress + "> ", "MAIL FROM")) return false;
  if (!accepted('2')) {
    return failed(replyCode(reply_) + "-" + f_.server + " Declines mail from us 003 " + replyText());
  }
  if (!command("RCPT TO:<" + f_.recipientAddress + ">", "RCPT TO")) return false;
  if (!accepted('2')) {
    return failed(replyHead() + "-Unacceptable recipient 004 " + replyText(kMessageReplyRoom));
  }
  if (!command("DATA", "DATA", kDataStartWait)) return false;
  if (!accepted('3')) {
    return failed(replyHead() + "-SMTP data not accepted 005 " + replyText(kMessageReplyRoom));
  }
  if (!client_.send(mailText(record, stamp, !f_.receipt.empty() && layout == kMailLayoutFull))) {
    return transportFailed();
  }
  if (!read("the mail text", kDataEndWait)) return false;
  if (!accepted('2')) return failed("SMTP data not accepted 006");
  if (!send("QUIT")) return false;
  readReply(client_, reply_, kQuitWait);
  return true;
}

// Fields that reach a command or a header line may hold no control character.
bool refusedField(ServiceCall& call, const MailFields& f) {
  const std::pair<const std::string*, const char*> checked[] = {
      {&f.senderName, "sender name"},       {&f.senderAddress, "sender address"},
      {&f.server, "server name"},           {&f.recipientName, "recipient name"},
      {&f.recipientAddress, "recipient address"}, {&f.subject, "subject"},
      {&f.receipt, "read-receipt address"},
  };
  for (const auto& [text, name] : checked) {
    if (holdsControl(*text)) {
      fail(call, std::string("Control character in the ") + name + "; mail not sent");
      return true;
    }
  }
  return false;
}

}  // namespace

Outcome sendMailService(ServiceCall& call) {
  call.record.ERROR_CODE = 1;
  const std::int32_t layout = layoutOf(call);
  if (layout == 0) return fail(call, "Called with invalid data area or obsolete copybook");
  const auto& record = call.buffer<MailRecord>(0);
  MailFields f;
  f.senderName = used(record.SENDER_NAME, 2);
  f.senderAddress = used(record.SENDER_ADDRESS, 1);
  f.server = used(record.SERVER, 1);
  f.recipientName = used(record.RECIPIENT_NAME, 2);
  f.recipientAddress = used(record.RECIPIENT_ADDRESS, 1);
  f.subject = used(record.SUBJECT, 4);
  if (layout >= kMailLayoutWithLogin) {
    f.login = record.LOGIN == 'Y' && !isBlank(textOf(record.USER_NAME)) && !isBlank(textOf(record.PASSWORD));
  }
  if (layout == kMailLayoutFull && textOf(record.LAYOUT_STAMP) == kReceiptStamp) {
    f.receipt = used(record.RECEIPT_ADDRESS, 1);
  }
  if (refusedField(call, f)) return Outcome::OwnResult;
  if (const std::string wrongPort = portOf(record.PORT, f.port); !wrongPort.empty())
    return fail(call, wrongPort);
  const LocalStamp stamp = localStamp(call);
  Dialogue dialogue(call, f);
  return dialogue.run(record, layout, stamp) ? Outcome::Done : Outcome::OwnResult;
}

}  // namespace qv::services
