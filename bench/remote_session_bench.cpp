// Round trips of a remote session over loopback: a display-and-return panel call of a window the
// client already shows, and a forwarded services call of a service's usual lengths, each against a
// plain request and response of the same byte counts on a raw socket in the same run, and the floor
// the records set: the same frames as the session sends them (the job's of one call in one send,
// the client's of one answer in one send), read as the stream brings them. The job is this
// program started again as a direct listener ("QV_PORT:"), on a plain link. The three are timed in
// turn over seven rounds; medians in round trips per second, with the ratio to the raw socket.
#include "bench/nio_bench_support.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_watchdog.h"
#include "common/byte_order.h"
#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/session_kinds.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/port_claim.h"
#include "tools/panelforge/panel_builder.h"
#include "tests/support/session_peer.h"

namespace {

constexpr int kRoundTrips = 200, kRounds = 7;
constexpr std::int16_t kNextPanel = 1, kNextForwarded = 2, kStop = 9999;
constexpr std::uint32_t kLengths[7] = {265, 1, 1, 1, 1, 1, 1};

// The job: panel calls of one main panel; the reply's event says what comes next.
int runJob() {
  qv::builder::PanelBuilder b(qv::PanelType::kMain, "BENCHJOB");
  b.title({"Bench"}).size(300, 200);
  b.control(qv::ControlType::kEdit).at(10, 10, 80, 12).field(40, 'A');
  const qv::builder::BuiltPanel built = b.build();
  std::vector<char> p1 = built.panel1, p3 = built.panel3(), p4 = built.panel4();
  p1.resize(std::max<std::size_t>(p1.size(), 400));
  std::vector<std::uint8_t> p2 = built.packed();
  std::uint8_t lengths[28];
  for (int i = 0; i < 7; ++i) qv::putBig32(lengths + 4 * i, kLengths[i]);
  char record[265], buffers[6][1];
  auto& fixed = *reinterpret_cast<qv::Panel1Fixed*>(p1.data());
  for (;;) {
    fixed.DISPLAY_OPTION = qv::DisplayOption::kDisplayAndReturn;
    QV32(p1.data(), p2.data(), p3.data(), p4.data());
    if (fixed.EVENT_ID == kNextForwarded) {
      for (int i = 0; i < kRoundTrips; ++i) {
        QV32_API(lengths, record, buffers[0], buffers[1], buffers[2], buffers[3], buffers[4], buffers[5]);
      }
    } else if (fixed.EVENT_ID != kNextPanel) {
      return 0;
    }
  }
}

// The sizes of the frames of one round trip each way, and of the client's sends.
struct Counts {
  std::vector<std::size_t> request, response, sends;
};

std::size_t total(const std::vector<std::size_t>& frames) {
  std::size_t n = 0;
  for (const std::size_t f : frames) n += f;
  return n;
}

// The client: takes the job's records of one round trip and answers them.
class Client {
 public:
  explicit Client(SOCKET s) : end_(s) {}
  qv::test::SessionRecord take(Counts& c) {
    auto r = end_.receive();
    if (!r) {
      std::printf("the job stopped answering\n");
      ExitProcess(1);
    }
    c.request.push_back(8 + 2 + r->payload.size());
    return *r;
  }
  void send(Counts& c, std::string_view type, const std::string& payload) {
    c.response.push_back(8 + 2 + payload.size());
    if (holding_)
      c.sends.back() += c.response.back();
    else
      c.sends.push_back(c.response.back());
    end_.send(type, payload);
  }
  void hold(Counts& c) {
    holding_ = true;
    c.sends.push_back(0);
    end_.hold();
  }
  void sendHeld() {
    holding_ = false;
    end_.sendHeld();
  }
  // One panel call: "P0" to "P4" in, "P1", "P3", "P4" out in one send with the next event, as the
  // network client answers it.
  Counts panelCall(std::int16_t next) {
    Counts c;
    take(c);
    take(c);
    std::string p1 = take(c).payload, p3 = take(c).payload, p4 = take(c).payload;
    reinterpret_cast<qv::Panel1Fixed*>(p1.data())->EVENT_ID = next;
    reinterpret_cast<qv::Panel1Fixed*>(p1.data())->HWND = 0x4242;
    hold(c);
    send(c, qv::kind::kPanel1, p1);
    send(c, qv::kind::kPanel3, p3);
    send(c, qv::kind::kPanel4, p4);
    sendHeld();
    return c;
  }
  // One forwarded call: "W0" to "WF" in, "WP" to "WF" out in one send, as the network client
  // answers it.
  Counts forwarded() {
    Counts c;
    take(c);
    const std::string record = take(c).payload;
    std::string buffers[6];
    for (auto& b : buffers) b = take(c).payload;
    hold(c);
    send(c, qv::kind::kServiceRecord, record);
    const char* const kinds[6] = {qv::kind::kServiceBufferA, qv::kind::kServiceBufferB, qv::kind::kServiceBufferC,
                                  qv::kind::kServiceBufferD, qv::kind::kServiceBufferE, qv::kind::kServiceBufferF};
    for (int i = 0; i < 6; ++i) send(c, kinds[i], buffers[i]);
    sendHeld();
    return c;
  }

 private:
  qv::test::ClientEnd end_;
  bool holding_ = false;
};

void noDelay(SOCKET s) {
  const BOOL on = TRUE;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

// A socket pair whose far end plays the job for `trips` round trips: the request's sends go one
// after another, then the response's bytes are taken as the stream brings them; the near end takes
// the request and sends the response's frames one send each. Run times one round.
class Baseline {
 public:
  Baseline(std::vector<std::size_t> request, std::vector<std::size_t> response, int trips)
      : request_(std::move(request)), response_(std::move(response)) {
    // Small frames go at once, as on the session's link.
    noDelay(pair_.ours);
    noDelay(pair_.theirs);
    job_ = std::thread([this, trips] {
      for (int trip = 0; trip < trips; ++trip) {
        for (const std::size_t f : request_) qv::test::sendBytes(pair_.theirs, std::string(f, 'q'));
        if (qv::test::takeBytes(pair_.theirs, total(response_)).size() != total(response_)) return;
      }
    });
  }
  ~Baseline() { job_.join(); }
  void run() {
    for (int i = 0; i < kRoundTrips; ++i) {
      qv::test::takeBytes(pair_.ours, total(request_));
      for (const std::size_t f : response_) qv::test::sendBytes(pair_.ours, std::string(f, 'a'));
    }
  }

 private:
  qv::test::SocketPair pair_;
  std::vector<std::size_t> request_, response_;
  std::thread job_;
};

// The raw socket (the bytes each way as one request and one response), the floor of the records
// (the job's frames in one send, the client's as it sends them) and the session, in turn: their median
// times and ratios.
std::vector<qv::bench::Timing> timeAgainstBaselines(const Counts& c, const std::function<void()>& session) {
  Baseline raw({total(c.request)}, {total(c.response)}, kRounds * kRoundTrips);
  Baseline records({total(c.request)}, c.sends, kRounds * kRoundTrips);
  return qv::bench::interleavedMedians(kRounds, {[&] { raw.run(); }, [&] { records.run(); }, session});
}

void report(const char* what, const Counts& c, const std::vector<qv::bench::Timing>& t) {
  std::printf("%s (%zu frames, %zu bytes out; %zu frames, %zu back):\n", what, c.request.size(),
              total(c.request), c.response.size(), total(c.response));
  std::printf(
      "  raw socket %8.0f/s; records alone %8.0f/s (%.2f x raw); session %8.0f/s (%.2f x raw, %.2f x the "
      "records alone)\n",
      kRoundTrips / t[0].seconds, kRoundTrips / t[1].seconds, 1 / t[1].ratio, kRoundTrips / t[2].seconds,
      1 / t[2].ratio, t[1].ratio / t[2].ratio);
}

std::uint16_t freePort() { return qv::test::claimedPorts(); }

// One attempt to reach the job's listener on loopback; INVALID_SOCKET while nobody listens.
SOCKET connectToJob(std::uint16_t port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
  closesocket(s);
  return INVALID_SOCKET;
}

}  // namespace

int main(int argc, char** argv) {
  qv::bench::Watchdog watchdog;
  if (argc > 1 && std::strcmp(argv[1], "--job") == 0) return runJob();
  qv::test::OwnStartUp sockets;

  const std::uint16_t port = freePort();
  SetEnvironmentVariableA("QV_PLAIN_SESSION", "Y");
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string line = "\"" + std::string(self) + "\" --job QV_PORT:" + std::to_string(port);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    std::printf("the job did not start\n");
    return 1;
  }
  SOCKET s = INVALID_SOCKET;
  // The job may still be starting its listener.
  qv::test::waitUntil([&] { return (s = connectToJob(port)) != INVALID_SOCKET; }, 20000);
  if (s == INVALID_SOCKET) {
    std::printf("no connection to the job\n");
    return 1;
  }
  // The client's records of one answer go out at once, as the network client's do.
  noDelay(s);
  Client client(s);
  client.panelCall(kNextPanel);  // the definition goes once; the calls timed send none
  const Counts panel = client.panelCall(kNextPanel);
  const auto panelTimes = timeAgainstBaselines(panel, [&] {
    for (int i = 0; i < kRoundTrips; ++i) client.panelCall(kNextPanel);
  });
  client.panelCall(kNextForwarded);
  const Counts forward = client.forwarded();
  for (int i = 1; i < kRoundTrips; ++i) client.forwarded();
  const auto forwardTimes = timeAgainstBaselines(forward, [&] {
    client.panelCall(kNextForwarded);
    for (int i = 0; i < kRoundTrips; ++i) client.forwarded();
  });
  client.panelCall(kStop);
  WaitForSingleObject(pi.hProcess, 30000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);

  report("panel call", panel, panelTimes);
  report("forwarded service", forward, forwardTimes);
  closesocket(s);
  return watchdog.report();
}
