// The network client's part in forwarded services, played for the tests on a machine of its own (a
// second Wine prefix): it connects to the job's port on loopback, hooks its runtime to the link as
// the network client does, and for each "W0" with its "WP" and "WA".."WF" runs the service through
// the services call of its own process and sends back "WP" and "WA".."WF". Before the first call it
// shows a main panel, as the job's first panel call does in the client.
// Usage: services_player <port>. Exit code 0 when the job ended the link after whole calls.
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/connection_record.h"
#include "runtime/records/panel_areas.h"
#include "tests/support/display_panels.h"

namespace {

constexpr std::uint32_t kLargestLength = 524288;  // the payload room of one record
constexpr std::size_t kFrameHeader = 8;
constexpr std::size_t kKind = 2;
constexpr int kBuffers = 6;
constexpr char kBufferKinds[kBuffers][3] = {"WA", "WB", "WC", "WD", "WE", "WF"};

enum Exit : int { kEnded = 0, kUsage = 1, kNoLink = 2, kOutOfStep = 3, kLengthRefused = 4, kSendFailed = 5 };

class Link {
 public:
  explicit Link(std::uint16_t port) {
    std::memset(&record_, 0, sizeof record_);
    std::memset(record_.NIO_HOST, ' ', sizeof record_.NIO_HOST);
    std::memcpy(record_.NIO_HOST, "127.0.0.1", 9);
    std::memset(record_.NIO_MESSAGE, ' ', sizeof record_.NIO_MESSAGE);
    std::memset(record_.NIO_ADDRESS, ' ', sizeof record_.NIO_ADDRESS);
    record_.NIO_RECEIVE_BUFFER = qv::kNoFrameBuffer;
    record_.NIO_SEND_BUFFER = qv::kNoFrameBuffer;
    record_.NIO_PORT = port;
    call(200, nullptr);
  }
  ~Link() { call(8, nullptr); }

  bool up() const { return record_.NIO_RETURN_CODE == 0; }
  NioConnectionRecord& record() { return record_; }

  // The next record: its kind and where its payload lies, false when the link ended. The area is
  // cleared first, so that the zeros a sender trims come back as zeros whatever the length asked.
  bool take(std::string& kind, const char*& payload) {
    std::fill(area_.begin(), area_.end(), '\0');
    record_.NIO_LENGTH = static_cast<std::int32_t>(area_.size());
    call(900, area_.data());
    if (!up() || record_.NIO_LENGTH < static_cast<std::int32_t>(kFrameHeader + kKind)) return false;
    kind.assign(area_.data(), kKind);
    payload = area_.data() + kKind;
    return true;
  }

  bool send(const char* kind, const char* bytes, std::uint32_t length) {
    std::vector<char> out(kKind + length);
    std::memcpy(out.data(), kind, kKind);
    std::memcpy(out.data() + kKind, bytes, length);
    record_.NIO_LENGTH = static_cast<std::int32_t>(out.size());
    call(800, out.data());
    return up();
  }

 private:
  void call(std::int16_t code, void* data) {
    record_.NIO_FUNCTION = code;
    QV_NIO(&record_, data);
  }
  NioConnectionRecord record_;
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

// One forwarded call after its "W0": the service record and buffers as the job sent them (the
// rest of each area cleared), the service run here, and the results sent back in the same order.
int serveCall(Link& link, const char* lengthsPayload) {
  std::array<std::uint32_t, 1 + kBuffers> lengths{};
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    lengths[i] = qv::big32(lengthsPayload + 4 * i);
    if (lengths[i] > kLargestLength) return kLengthRefused;
  }
  std::array<std::vector<char>, 1 + kBuffers> areas;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    std::string kind;
    const char* payload = nullptr;
    if (!link.take(kind, payload)) return kOutOfStep;
    if (kind != (i == 0 ? "WP" : kBufferKinds[i - 1])) return kOutOfStep;
    areas[i].assign(kLargestLength, '\0');
    std::memcpy(areas[i].data(), payload, lengths[i]);
  }
  QVWAPI(areas[0].data(), areas[1].data(), areas[2].data(), areas[3].data(), areas[4].data(), areas[5].data(),
         areas[6].data());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (!link.send(i == 0 ? "WP" : kBufferKinds[i - 1], areas[i].data(), lengths[i])) return kSendFailed;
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
  Link link(static_cast<std::uint16_t>(port));
  if (!link.up()) return kNoLink;
  hookRuntime(link);
  const qv::test::TestPanel main = shownMainPanel();
  std::string kind;
  const char* payload = nullptr;
  while (link.take(kind, payload)) {
    if (kind != "W0") continue;  // keep-alives and the like
    const int status = serveCall(link, payload);
    if (status != kEnded) return status;
  }
  return kEnded;
}
