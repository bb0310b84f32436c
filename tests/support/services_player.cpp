// The network client's part in a job's session, played for the tests on a machine of its own (a
// second Wine prefix): it connects to the job's port on loopback, hooks its runtime to the link as
// the network client does, answers the job's "KP" with "KS" and encrypts from then on, answers each
// panel call ("P0", "P2", "P1", "P3", "P4") with "P1", "P3", "P4" and the event of its command
// line, and for each "W0" with its "WP" and "WA".."WF" runs the service through the services call
// of its own process and sends back "WP" and "WA".."WF". Before anything it shows a main panel, as
// the job's first panel call does in the client.
// Usage: services_player <port> [event]. Exit code 0 when the job ended the link after whole calls.
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/session_kinds.h"
#include "runtime/records/session_records.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/display_panels.h"

namespace {

constexpr std::uint32_t kLargestLength = 524288;  // the payload room of one record
constexpr std::size_t kFrameHeader = 8;
constexpr std::size_t kKind = 2;
constexpr int kBuffers = 6;
constexpr const char* kBufferKinds[kBuffers] = {qv::kind::kServiceBufferA, qv::kind::kServiceBufferB,
                                                qv::kind::kServiceBufferC, qv::kind::kServiceBufferD,
                                                qv::kind::kServiceBufferE, qv::kind::kServiceBufferF};

constexpr DWORD kConnectTime = 60000;  // the job may still be starting its listener
constexpr std::int32_t kLargestKeyBlob = 250;

enum Exit : int {
  kEnded = 0,
  kUsage = 1,
  kNoLink = 2,
  kOutOfStep = 3,
  kLengthRefused = 4,
  kSendFailed = 5,
  kNoKey = 6,
};

class Link {
 public:
  explicit Link(std::uint16_t port) {
    qv::test::waitUntil([&] { return connect(port); }, kConnectTime);
  }
  ~Link() { link_.end(); }

  bool up() const { return link_.done(); }
  NioConnectionRecord& record() { return link_.record(); }
  // From now on every record of the link is encrypted with the session key of `crypt`.
  void encrypt(CryptControlRecord& crypt) { link_.encrypt(crypt); }

  // One attempt; a refused connect leaves the link down and its socket closed.
  bool connect(std::uint16_t port) {
    link_ = qv::NioLink();
    if (link_.connect("127.0.0.1", port, qv::NioCode::ConnectFramed)) return true;
    link_.end();
    link_.record().NIO_RETURN_CODE = qv::kNioFailed;
    return false;
  }

  // The next record: its kind and where its payload lies, false when the link ended. The area is
  // cleared first, so that the zeros a sender trims come back as zeros whatever the length asked.
  bool take(std::string& kind, const char*& payload) {
    std::fill(area_.begin(), area_.end(), '\0');
    const std::int32_t length = link_.receiveRecord(area_.data(), static_cast<std::int32_t>(area_.size()));
    if (length < static_cast<std::int32_t>(kFrameHeader + kKind)) return false;
    kind.assign(area_.data(), kKind);
    payload = area_.data() + kKind;
    return true;
  }

  bool send(const char* kind, const char* bytes, std::uint32_t length) {
    std::vector<char> out(kKind + length);
    std::memcpy(out.data(), kind, kKind);
    std::memcpy(out.data() + kKind, bytes, length);
    return link_.sendRecord(out.data(), static_cast<std::int32_t>(out.size()));
  }

 private:
  qv::NioLink link_;
  std::vector<char> area_ = std::vector<char>(kLargestLength + kKind + kFrameHeader);
};

// Request 40: the runtime runs inside the network client from now on, on the link's record.
void hookRuntime(Link& link) {
  std::array<char, 400> panel1{}, hook{}, panel4{};
  auto& p1 = *reinterpret_cast<qv::Panel1Fixed*>(panel1.data());
  std::memset(p1.PANEL_NAME, ' ', sizeof p1.PANEL_NAME);
  p1.DISPLAY_OPTION = qv::DisplayOption::kClientHook;
  QV32(panel1.data(), hook.data(), &link.record(), panel4.data());
}

// The next record, which must be of `kind`: `length` bytes of its payload into `into`, the rest of
// the area cleared. 0 when it came, else the exit code.
int takeItem(Link& link, const char* kind, std::uint32_t length, std::vector<char>& into) {
  if (length > kLargestLength) return kLengthRefused;
  std::string taken;
  const char* payload = nullptr;
  if (!link.take(taken, payload) || taken != kind) return kOutOfStep;
  into.assign(kLargestLength, '\0');
  std::memcpy(into.data(), payload, length);
  return kEnded;
}

// "KP" brings the job's public key: a fresh session key goes back under it as "KS", and the link
// is encrypted with it from then on.
int answerKey(Link& link, const char* payload, CryptControlRecord& crypt) {
  std::int32_t blob = 0;
  std::memcpy(&blob, payload, sizeof blob);
  if (blob <= 0 || blob > kLargestKeyBlob) return kNoKey;
  auto buffer = std::make_unique<CryptBuffer>();
  std::memset(buffer.get(), 0, sizeof *buffer);
  std::memcpy(buffer.get(), payload, sizeof blob + static_cast<std::size_t>(blob));
  std::memset(&crypt, 0, sizeof crypt);
  if (qv::crypt(crypt, *buffer, qv::CryptCode::ImportPeerKey) != qv::kCryptDone) return kNoKey;
  buffer->CRYPT_LENGTH = 500;  // the room for the wrapped key
  if (qv::crypt(crypt, *buffer, qv::CryptCode::MakeSessionKey) != qv::kCryptDone) return kNoKey;
  if (!link.send(qv::kind::kSessionKey, reinterpret_cast<const char*>(buffer.get()), sizeof blob + buffer->CRYPT_LENGTH)) {
    return kSendFailed;
  }
  link.encrypt(crypt);
  return kEnded;
}

// One panel call of the job after its "P0" (the lengths of panel-1 to panel-4): its areas taken,
// and panel-1 sent back with `event` and the client's window, with panel-3 and panel-4.
int answerPanelCall(Link& link, const char* lengthsPayload, std::uint32_t window, std::int16_t event) {
  const auto& call = *reinterpret_cast<const qv::PanelCallLengths*>(lengthsPayload);
  const std::uint32_t lengths[4] = {qv::big32(call.P1_LENGTH), qv::big32(call.P2_LENGTH), qv::big32(call.P3_LENGTH),
                                    qv::big32(call.P4_LENGTH)};
  if (lengths[0] < sizeof(qv::Panel1Fixed)) return kLengthRefused;
  std::vector<char> p1, p2, p3, p4;
  const char* const kinds[4] = {qv::kind::kPanelDefinition, qv::kind::kPanel1, qv::kind::kPanel3, qv::kind::kPanel4};
  std::vector<char>* const areas[4] = {&p2, &p1, &p3, &p4};
  const std::uint32_t sizes[4] = {lengths[1], lengths[0], lengths[2], lengths[3]};
  for (int i = 0; i < 4; ++i) {
    const int status = takeItem(link, kinds[i], sizes[i], *areas[i]);
    if (status != kEnded) return status;
  }
  auto& fixed = *reinterpret_cast<qv::Panel1Fixed*>(p1.data());
  fixed.EVENT_ID = event;
  fixed.HWND = window;
  if (!link.send(qv::kind::kPanel1, p1.data(), lengths[0]) || !link.send(qv::kind::kPanel3, p3.data(), lengths[2]) ||
      !link.send(qv::kind::kPanel4, p4.data(), lengths[3])) {
    return kSendFailed;
  }
  return kEnded;
}

// One forwarded call after its "W0": the service record and buffers as the job sent them, the
// service run here, and the results sent back in the same order.
int serveCall(Link& link, const char* lengthsPayload) {
  const auto& call = *reinterpret_cast<const qv::WinapiLengths*>(lengthsPayload);
  std::array<std::uint32_t, 1 + kBuffers> lengths{qv::big32(call.RECORD_LENGTH)};
  for (int i = 0; i < kBuffers; ++i) lengths[1 + i] = qv::big32(call.BUFFER_LENGTH[i]);
  std::array<std::vector<char>, 1 + kBuffers> areas;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const int status = takeItem(link, i == 0 ? qv::kind::kServiceRecord : kBufferKinds[i - 1], lengths[i], areas[i]);
    if (status != kEnded) return status;
  }
  QVWAPI(areas[0].data(), areas[1].data(), areas[2].data(), areas[3].data(), areas[4].data(), areas[5].data(),
         areas[6].data());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (!link.send(i == 0 ? qv::kind::kServiceRecord : kBufferKinds[i - 1], areas[i].data(), lengths[i])) return kSendFailed;
  }
  return kEnded;
}

// The main panel the job's first call shows inside the network client, with the registry keys
// of the application, which the registry services work below. Its areas stay for the run.
qv::test::TestPanel shownMainPanel() {
  qv::test::TestPanel main = qv::test::mainPanel("PPLAYER");
  qv::setText(main.globals().COMPANY_NAME_KEY, "QvServicesPlayer");
  qv::setText(main.globals().APPLICATION_NAME_KEY, "Player");
  main.call(qv::DisplayOption::kDisplayAndReturn);
  return main;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return kUsage;
  const long port = std::strtol(argv[1], nullptr, 10);
  if (port <= 0 || port > 65535) return kUsage;
  const auto event = static_cast<std::int16_t>(argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0);
  Link link(static_cast<std::uint16_t>(port));
  if (!link.up()) return kNoLink;
  hookRuntime(link);
  qv::test::TestPanel main = shownMainPanel();
  CryptControlRecord crypt{};  // the link's key, which the transport keeps using
  std::string kind;
  const char* payload = nullptr;
  while (link.take(kind, payload)) {
    int status = kEnded;
    if (kind == qv::kind::kPublicKey) {
      status = answerKey(link, payload, crypt);
    } else if (kind == qv::kind::kPanelCallLengths) {
      status = answerPanelCall(link, payload, main.p1().HWND, event);
    } else if (kind == qv::kind::kServiceLengths) {
      status = serveCall(link, payload);
    }  // keep-alives and the like need no answer
    if (status != kEnded) return status;
  }
  return kEnded;
}
