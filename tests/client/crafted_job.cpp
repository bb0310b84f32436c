// A job program of the client's tests that sends what the job's runtime never does: started by the
// real QVSERVER for a menu item, it takes the client's socket as a job does (status link, hand-off)
// and speaks the real transport through QV32's QV_NIO and QV_CRYPT, but its records are crafted.
// Its command tail is a script, one letter a step, each outcome a line of the file CLIENT_JOB_RESULTS
// names (written whole under a temporary name, then renamed over it):
//   K  the job's own key as "KP", the client's "KS" taken: the link is encrypted from then on
//   N  a key that is not the server's as "KP", the client's answer awaited
//   Z  a record of no known kind, and the client's answer   E  the same with no payload
//   W  a services call of a code that runs in the job, and the client's seven answers
//   U  a unit that cannot be decrypted, the client's answer awaited
//   H  half a unit, then nothing: the client's answer awaited (at most 120 s)
// An awaited answer is "<step> <kind>" or "<step> closed" (the client closed the link).
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/session_kinds.h"
#include "runtime/records/session_records.h"
#include "runtime/records/winapi_record.h"
#include "tests/runtime/net/peer_cipher.h"
#include "tests/support/whole_file.h"

namespace {

constexpr std::int32_t kRoom = qv::kKindLength + 524288;
constexpr std::int32_t kLargestKeyBlob = 250;
constexpr std::int32_t kBlobLengthWord = 4;
constexpr std::size_t kModulusAt = 20;  // of a public key blob: after its two headers

std::vector<std::string> lines;

void result(const std::string& line) {
  lines.push_back(line);
  char file[MAX_PATH] = {};
  if (GetEnvironmentVariableA("CLIENT_JOB_RESULTS", file, MAX_PATH) == 0) return;
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  qv::test::writeWhole(file, all);
}

struct Job {
  qv::NioLink client;
  qv::NioLink status{'S'};
  qv::CryptControlRecord crypt{};
  std::unique_ptr<qv::CryptBuffer> key = std::make_unique<qv::CryptBuffer>();
  std::vector<char> record = std::vector<char>(kRoom);

  qv::StatusRecord statusRecord(char letter, const char* ticket) {
    qv::StatusRecord r;
    std::memset(&r, 0, sizeof r);
    r.SR_CLASS = '0';
    r.SR_LETTER = letter;
    std::memcpy(r.SR_TICKET, ticket, sizeof r.SR_TICKET);
    return r;
  }

  // The launch handshake of the status link and the client's socket from its hand-off.
  bool start(const std::string& commandLine) {
    const std::size_t at = commandLine.find("QV_SOCK:");
    if (at == std::string::npos || commandLine.size() < at + 8 + 14) return false;
    const std::string ticket = commandLine.substr(at + 8, 9);
    const auto port = qv::digitsValue(commandLine.substr(at + 17, 5)).value_or(0);
    if (!client.startSockets() || !status.connect("127.0.0.1", static_cast<std::uint16_t>(port))) return false;
    qv::StatusRecord hello = statusRecord('D', ticket.c_str());
    const std::int32_t processId = static_cast<std::int32_t>(GetCurrentProcessId());
    std::memcpy(hello.SR_DETAIL, &processId, sizeof processId);
    if (!status.send(&hello, sizeof hello)) return false;
    qv::HandoffRecord handoff;
    if (!status.receiveWhole(&handoff, sizeof handoff) || !client.takeOver(handoff.HO_PROTOCOL_INFO)) return false;
    qv::StatusRecord connected = statusRecord('A', ticket.c_str());
    return status.send(&connected, sizeof connected);
  }

  bool send(const char (&type)[3], const void* payload, std::int32_t length) {
    std::memcpy(record.data(), type, qv::kKindLength);
    if (length > 0) std::memcpy(record.data() + qv::kKindLength, payload, static_cast<std::size_t>(length));
    return client.sendRecord(record.data(), qv::kKindLength + length);
  }

  // The client's next record: its kind, "closed" when the link ended, "none" when nothing came.
  std::string answer(std::int32_t seconds = 30) {
    const qv::NioLink::Wait wait = client.waitReadable(qv::slicesOf(seconds));
    if (wait == qv::NioLink::Wait::TimedOut) return "none";
    std::memset(record.data(), 0, record.size());
    if (wait == qv::NioLink::Wait::Failed || client.receiveRecord(record.data(), kRoom) < 0) return "closed";
    return std::string(record.data(), qv::kKindLength);
  }

  // "KP" with the key of the container the job shares with the server, or one byte of its
  // modulus changed; after the client's "KS" the link is encrypted.
  std::string offerKey(bool foreign) {
    std::memset(&crypt, 0, sizeof crypt);
    key->CRYPT_LENGTH = kLargestKeyBlob;
    if (qv::crypt(crypt, *key, qv::CryptCode::ExportKeyPair) != qv::kCryptDone) return "no key";
    if (foreign) key->CRYPT_DATA[kModulusAt] ^= 0x5a;
    if (!send(qv::kind::kPublicKey, key.get(), kBlobLengthWord + key->CRYPT_LENGTH)) return "not sent";
    const std::string kind = answer();
    if (kind != "KS") return kind;
    std::memcpy(key.get(), record.data() + qv::kKindLength, kBlobLengthWord + kLargestKeyBlob);
    if (qv::crypt(crypt, *key, qv::CryptCode::ImportSessionKey) != qv::kCryptDone) return "KS not imported";
    client.encrypt(crypt);
    return "KS";
  }

  // A services call the forwarding rule keeps in the job, shipped all the same: the client's
  // answer is the failed call's status and error.
  std::string refusedCall() {
    qv::WinapiLengths lengths;
    qv::putBig32(lengths.RECORD_LENGTH, sizeof(qv::WinapiRecord));
    for (auto& l : lengths.BUFFER_LENGTH) qv::putBig32(l, 1);
    qv::WinapiRecord call{};
    call.FUNCTION_CODE = qv::services::kFunctionRegistryPut;
    const char one = 'j';
    static constexpr const char (*kBuffers[])[3] = {&qv::kind::kServiceBufferA, &qv::kind::kServiceBufferB,
                                                    &qv::kind::kServiceBufferC, &qv::kind::kServiceBufferD,
                                                    &qv::kind::kServiceBufferE, &qv::kind::kServiceBufferF};
    bool sent = send(qv::kind::kServiceLengths, &lengths, sizeof lengths) &&
                send(qv::kind::kServiceRecord, &call, sizeof call);
    for (const auto* b : kBuffers) sent = sent && send(*b, &one, 1);
    if (!sent) return "not sent";
    std::string kind = answer();
    if (kind != "WP") return kind;
    std::memcpy(&call, record.data() + qv::kKindLength, sizeof call);
    const std::string outcome = std::to_string(call.STATUS) + " " + std::to_string(call.ERROR_CODE);
    for (const auto* b : kBuffers) {
      if ((kind = answer()) != std::string(*b, 2)) return outcome + " then " + kind;
    }
    return outcome;
  }

  // A unit with the link's key and sequence whose last block is cut off: what is left decrypts to
  // plain text without its padding, which the cipher refuses.
  bool undecryptableUnit() {
    qv::test::PeerCipher cipher(crypt.CRYPT_SESSION_KEY, crypt.CRYPT_IV_BASE);
    std::string frame(12, '\0');
    qv::putBig32(frame.data(), 12);
    qv::putBig32(frame.data() + 4, 4);
    std::memcpy(frame.data() + 8, "ZZab", 4);
    const std::uint32_t sequence = crypt.CRYPT_SEQUENCE++;
    const std::string whole = cipher.seal(frame, sequence);  // 4 + 24 cipher + 4
    if (whole.size() != 32) return false;
    std::string unit(4, '\0');
    qv::putLittle32(unit.data(), 16 + 4);
    unit += whole.substr(4, 16) + whole.substr(28, 4);
    return client.send(unit);
  }

  // A unit's length word announcing 64 bytes of cipher text, and 10 of them.
  bool halfUnit() {
    std::string bytes(14, 'h');
    qv::putLittle32(bytes.data(), 64 + 4);
    return client.send(bytes);
  }
};

}  // namespace

int main() {
  const std::string line = GetCommandLineA();
  const std::size_t slash = line.rfind(" /");
  const std::string script = slash == std::string::npos ? "" : line.substr(slash + 2, line.find(' ', slash + 2) - slash - 2);
  Job job;
  if (!job.start(line)) {
    result("started 0");
    return 1;
  }
  result("started 1");
  for (char step : script) {
    const std::string s(1, step);
    switch (step) {
      case 'K':
      case 'N':
        result(s + " " + job.offerKey(step == 'N'));
        break;
      case 'Z':
        result(s + " " + (job.send({'Z', 'Z', '\0'}, "garbage", 7) ? job.answer() : "not sent"));
        break;
      case 'E':
        result(s + " " + (job.send({'Z', 'Z', '\0'}, nullptr, 0) ? job.answer() : "not sent"));
        break;
      case 'W':
        result(s + " " + job.refusedCall());
        break;
      case 'U':
        result(s + " " + (job.undecryptableUnit() ? job.answer() : "not sent"));
        break;
      case 'H': {
        const DWORD from = GetTickCount();
        const std::string kind = job.halfUnit() ? job.answer(120) : "not sent";
        result(s + " " + kind + " " + std::to_string((GetTickCount() - from) / 1000));
        break;
      }
      default:
        break;
    }
  }
  result("end");
  return 0;
}
