// The job side of a remote session against a loopback peer that plays the network server's status
// link and the network client: the records of a panel call, the definition sent once per window,
// file requests, the server's orders, retries, the keep-alive watch with a clock the test moves,
// the direct listener, the refused plain session and the forwarded services call, with the
// lengths a real services call puts on the wire for each function code.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/records/winapi_record.h"
#include "tests/runtime/session/job_program.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/port_claim.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/session_peer.h"

namespace {

using qv::FileTransferRecord;
using qv::HandoffRecord;
using qv::MainPanelGlobals;
using qv::Panel1Fixed;
using qv::PanelDefinitionHeader;
using qv::StatusReport;
using qv::test::ClientEnd;
using qv::test::SessionRecord;
using qv::test::StatusPeer;

constexpr char kTicket[] = "000004711";
constexpr std::size_t kConnectionInfoAt = offsetof(MainPanelGlobals, CLIENT_IP);

std::string field(const char* at, std::size_t n) { return std::string(at, n); }
std::string bytesOf(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

// One panel call as the client receives it.
struct Call {
  std::uint32_t lengths[4] = {};  // panel-1, panel-2, panel-3, panel-4
  std::string p2, p1, p3, p4;
};

// A job program in a process of its own and the peer that serves it.
class JobRun {
 public:
  explicit JobRun(const std::string& name) : dir_("qv_job_" + name) {
    CreateDirectoryA(served().c_str(), nullptr);
  }
  ~JobRun() { client_.reset(); }

  std::string served() const { return dir_.file("served"); }
  const qv::test::ScratchDirectory& dir() const { return dir_; }
  StatusPeer& status() { return status_; }
  ClientEnd& client() { return *client_; }

  std::map<std::string, std::string> environment(const std::string& script) const {
    return {{"JOB_SCRIPT", script}, {"JOB_RESULTS", dir_.file("results.txt")},
            {"JOB_CLOCK_FILE", dir_.file("clock.txt")}, {"QV_FILE_ROOTS", served()}};
  }

  // A server job, its launch played: the handshake, the hand-off and, when asked ('T'), the key.
  // With '-' the test makes the hand-off itself.
  void startServerJob(const std::string& script, std::map<std::string, std::string> extra = {},
                      char encrypt = 'T') {
    auto env = environment(script);
    env.insert(extra.begin(), extra.end());
    job_ = std::make_unique<qv::test::ChildProcess>(
        "job_program",
        qv::test::withEnvironment(env, std::string(" QV_SOCK:") + kTicket + qv::zeroPadded(status_.port(), 5)));
    ASSERT_TRUE(job_->started());
    ASSERT_TRUE(status_.acceptJob());
    const auto hello = status_.take();
    ASSERT_TRUE(hello);
    EXPECT_EQ(field(&hello->SR_CLASS, 2), "0D");
    std::uint32_t pid = 0;
    std::memcpy(&pid, hello->SR_DETAIL, 4);
    EXPECT_EQ(pid, job_->processId());
    EXPECT_EQ(field(hello->SR_TICKET, 9), kTicket);
    if (encrypt == '-') return;  // the test makes the hand-off
    pair_ = std::make_unique<qv::test::SocketPair>();
    ASSERT_TRUE(status_.handOff(job_->processId(), pair_->theirs, encrypt, "USER01"));
    if (encrypt != 'T' && extra.count("QV_PLAIN_SESSION") == 0) return;
    const auto connected = status_.take();
    ASSERT_TRUE(connected);
    EXPECT_EQ(field(&connected->SR_CLASS, 2), "0A");
    EXPECT_EQ(field(connected->SR_DETAIL, 10), std::string("127.0.0.1") + '\0');
    EXPECT_EQ(field(connected->SR_TICKET, 9), kTicket);
    pair_->closeTheirs();
    client_ = std::make_unique<ClientEnd>(pair_->ours);
    if (encrypt == 'T') {
      ASSERT_TRUE(client_->answerKey());
    }
  }

  // A direct listener on a free port of loopback, and the client connected to it.
  void startListener(const std::string& script, std::map<std::string, std::string> extra = {}) {
    const std::uint16_t port = qv::test::claimedPorts();
    auto env = environment(script);
    env.insert(extra.begin(), extra.end());
    job_ = std::make_unique<qv::test::ChildProcess>(
        "job_program", qv::test::withEnvironment(env, "QV_PORT:" + std::to_string(port)));
    ASSERT_TRUE(job_->started());
    SOCKET s = INVALID_SOCKET;
    ASSERT_TRUE(qv::test::waitUntil(
        [&] {
          s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
          sockaddr_in a{};
          a.sin_family = AF_INET;
          a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
          a.sin_port = htons(port);
          if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return true;
          closesocket(s);
          return false;
        },
        20000));
    listenerSocket_ = s;
    port_ = port;
    client_ = std::make_unique<ClientEnd>(s);
  }

  // True when a second client can connect to the listener's port.
  bool connects() const {
    SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port_);
    const bool connected = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    closesocket(s);
    return connected;
  }

  SessionRecord expect(const std::string& type) {
    const auto r = client_->receive();
    if (!r) {
      ADD_FAILURE() << "no record, expected " << type;
      return {};
    }
    EXPECT_EQ(r->type, type);
    return *r;
  }

  Call takeCall() {
    Call c;
    const SessionRecord p0 = expect("P0");
    EXPECT_EQ(p0.payload.size(), 16u);
    for (int i = 0; i < 4 && p0.payload.size() >= 16; ++i) c.lengths[i] = qv::big32(p0.payload.data() + 4 * i);
    c.p2 = expect("P2").payload;
    c.p1 = expect("P1").payload;
    c.p3 = expect("P3").payload;
    c.p4 = expect("P4").payload;
    return c;
  }

  // The client's reply: the call's panel-1 with an event and the window handle, panel-3, panel-4.
  void reply(const Call& c, std::int16_t event, std::uint32_t hwnd = 0x5151) {
    std::string p1 = c.p1;
    auto& fixed = *reinterpret_cast<Panel1Fixed*>(p1.data());
    fixed.EVENT_ID = event;
    fixed.HWND = hwnd;
    client_->send("P1", p1);
    client_->send("P3", c.p3);
    client_->send("P4", c.p4);
  }

  // A file request and its answer: the "FD" blocks' data and the closing record.
  std::string fileRequest(const std::string& name, FileTransferRecord& end, const std::uint8_t* lastWrite = nullptr) {
    FileTransferRecord request;
    std::memset(&request, 0, sizeof request);
    std::memcpy(request.FT_FILE_NAME, name.data(), name.size());
    if (lastWrite != nullptr) std::memcpy(request.FT_LAST_WRITE_TIME, lastWrite, 8);
    client_->send("FI", std::string(reinterpret_cast<const char*>(&request), sizeof request));
    std::string data;
    for (;;) {
      const auto r = client_->receive();
      if (!r) {
        ADD_FAILURE() << "no answer to " << name;
        return data;
      }
      if (r->type == "FD") {
        blocks.push_back(r->payload.size());
        data += r->payload;
        continue;
      }
      EXPECT_EQ(r->type, "FE");
      EXPECT_EQ(r->payload.size(), sizeof end);
      std::memcpy(&end, r->payload.data(), std::min(sizeof end, r->payload.size()));
      return data;
    }
  }

  // Moves the job's clock and waits until the job has taken it.
  void setClock(const std::string& stamp) {
    const std::string file = dir_.file("clock.txt");
    const HANDLE written = qv::test::clockEvent(file, "written");
    const HANDLE taken = qv::test::clockEvent(file, "taken");
    { std::ofstream(file, std::ios::binary) << stamp; }
    SetEvent(written);
    const DWORD waited = WaitForSingleObject(taken, 10000);
    CloseHandle(written);
    CloseHandle(taken);
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "the job did not take the clock";
    EXPECT_EQ(qv::test::ScratchDirectory::read(file + ".ack"), stamp);
  }

  qv::test::ChildResult finish() { return job_->wait(); }
  void closeClient() {
    shutdown(pair_ ? pair_->ours : listenerSocket_, SD_BOTH);
  }

  std::vector<std::string> results() const {
    std::ifstream in(dir_.file("results.txt"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  std::vector<std::size_t> blocks;  // the "FD" sizes of the file answers

 private:
  qv::test::OwnStartUp startUp_;
  qv::test::ScratchDirectory dir_;
  StatusPeer status_;
  std::unique_ptr<qv::test::SocketPair> pair_;
  SOCKET listenerSocket_ = INVALID_SOCKET;
  std::uint16_t port_ = 0;
  std::unique_ptr<ClientEnd> client_;
  std::unique_ptr<qv::test::ChildProcess> job_;
};

void expectReport(StatusPeer& status, char letter, const std::string& name, std::int64_t sent, std::int64_t received) {
  const auto r = status.take();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->SR_CLASS, '1');
  EXPECT_EQ(r->SR_LETTER, letter);
  const auto& report = *reinterpret_cast<const StatusReport*>(r->SR_DETAIL);
  EXPECT_EQ(field(report.SR_PANEL_NAME, 8), (name + "        ").substr(0, 8));
  if (sent >= 0) {
    EXPECT_EQ(field(report.SR_BYTES_SENT, 9), qv::zeroPadded(sent, 9));
  }
  if (received >= 0) {
    EXPECT_EQ(field(report.SR_BYTES_RECEIVED, 9), qv::zeroPadded(received, 9));
  }
}

// The bytes of a call's five records: "P0" of 18, and each area after its type.
std::int64_t recordBytes(const Call& c) {
  return 18 + 4 * 2 + static_cast<std::int64_t>(c.p2.size() + c.p1.size() + c.p3.size() + c.p4.size());
}

TEST(RemoteSession, ACallGoesOutAsItsRecordsAndItsDefinitionOncePerWindow) {
  qv::test::EventLogCursor cursor;
  JobRun run("records");
  run.startServerJob("MMPO", {{"QV", "9F"}});
  qv::test::TestPanel main = qv::test::jobMainPanel();
  qv::test::TestPanel popup = qv::test::jobPopupPanel();
  const auto& header = *reinterpret_cast<const PanelDefinitionHeader*>(popup.panel2.data());

  const Call first = run.takeCall();
  const std::uint32_t packed = qv::headerFieldAt<std::uint32_t>(main.panel2.data(), 6);
  EXPECT_EQ(first.lengths[1], packed);
  EXPECT_EQ(first.p2, bytesOf(main.panel2).substr(0, packed)) << "the packed image as stored";
  EXPECT_EQ(first.p1.size(), first.lengths[0]);
  EXPECT_EQ(reinterpret_cast<const Panel1Fixed*>(first.p1.data())->DISPLAY_OPTION, 1) << "a job's first call";
  const std::string info = first.p4.substr(kConnectionInfoAt, 40);
  EXPECT_EQ(info, "127.0.0.1      " + info.substr(15, 5) + "USER01              ");
  expectReport(run.status(), '\0', "JOBMAIN", recordBytes(first), 0);
  run.reply(first, 0);

  const Call second = run.takeCall();
  EXPECT_EQ(second.lengths[1], 0u) << "the client still shows the window";
  EXPECT_TRUE(second.p2.empty());
  run.reply(second, 0);

  const Call third = run.takeCall();
  EXPECT_EQ(third.lengths[1], header.P2_LENGTH) << "an unpacked image travels whole";
  EXPECT_EQ(third.p2, bytesOf(popup.panel2).substr(0, header.P2_LENGTH));
  EXPECT_EQ(third.lengths[3], header.P4_LENGTH);
  run.reply(third, 77);

  const Call fourth = run.takeCall();
  const qv::test::TestPanel older = qv::test::jobOlderPanel();
  const auto olderLength = qv::headerFieldAt<std::uint32_t>(older.panel2.data(), 2);
  EXPECT_EQ(fourth.lengths[1], olderLength) << "the older image travels as stored";
  EXPECT_EQ(fourth.p2, bytesOf(older.panel2).substr(0, olderLength));
  EXPECT_EQ(fourth.lengths[0], third.lengths[0]) << "the lengths of the upgraded copy";
  EXPECT_EQ(fourth.lengths[3], third.lengths[3]);
  run.reply(fourth, 78);

  const auto r = run.finish();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  EXPECT_EQ(run.results(), (std::vector<std::string>{"M 0", "M 0", "P 77", "O 78"}));
  const auto lines = cursor.newLines();
  EXPECT_FALSE(qv::test::withLabel(lines, "Send:     (RecType/Reclength)").empty());
  for (const auto& l : lines) EXPECT_EQ(l.raw.find("SECRET42"), std::string::npos) << l.raw;
}

struct FileCase {
  const char* name;      // under the scratch folder
  char status;
  const char* message;   // the start of the message
};

TEST(RemoteSession, FileRequestsAreAnsweredOnlyInsideTheAllowedFolders) {
  JobRun run("files");
  const std::string big(600000, 'z');
  run.dir().write("served\\big.dat", big);
  run.dir().write("outside.txt", "not to be read");
  run.startServerJob("M");
  const Call call = run.takeCall();

  FileTransferRecord end{};
  EXPECT_EQ(run.fileRequest(run.served() + "\\big.dat", end), big);
  EXPECT_EQ(run.blocks, (std::vector<std::size_t>{523264, 600000 - 523264}));
  EXPECT_EQ(end.FT_STATUS, '?');
  EXPECT_EQ(field(end.FT_MESSAGE, 23), "End of file encountered");
  std::uint8_t lastWrite[8];
  std::memcpy(lastWrite, end.FT_LAST_WRITE_TIME, 8);
  run.blocks.clear();
  EXPECT_EQ(run.fileRequest(run.served() + "\\big.dat", end, lastWrite), "");
  EXPECT_EQ(end.FT_STATUS, 'S') << "the requester's copy is current";

  const std::string refused = "Open INPUT failed; I/O error: 0000000002";
  for (const std::string& name : {run.served() + "\\..\\..\\" + run.dir().path().substr(run.dir().path().rfind('\\') + 1) +
                                      "\\outside.txt",
                                  run.served() + "\\..\\outside.txt", std::string("C:\\windows\\win.ini"),
                                  run.served() + "\\missing.dat"}) {
    EXPECT_EQ(run.fileRequest(name, end), "") << name;
    EXPECT_EQ(end.FT_STATUS, 'F') << name;
    EXPECT_EQ(field(end.FT_MESSAGE, refused.size()), refused) << name;
  }
  EXPECT_TRUE(run.blocks.empty());
  run.client().send("CS");
  expectReport(run.status(), '\0', "JOBMAIN", -1, -1);
  const auto closed = run.status().take();
  ASSERT_TRUE(closed);
  EXPECT_EQ(field(&closed->SR_CLASS, 2), "2C") << "the client's main panel was closed";
  EXPECT_EQ(field(closed->SR_TICKET, 9), kTicket);
  run.reply(call, 5);
  EXPECT_EQ(run.finish().exitCode, 0u);
  EXPECT_EQ(run.results(), (std::vector<std::string>{"M 5"}));
}

const std::vector<std::string> kShutdownAnswers = {"M 8010", "M 8010", "M 8010", "M 8010", "M -8010"};

class ServerOrder : public testing::TestWithParam<char> {};

TEST_P(ServerOrder, EndsTheJobThroughTheShutdownAnswer) {
  const char letter = GetParam();
  JobRun run(std::string("order_") + (letter == 'S' ? "s" : "k"));
  run.startServerJob("MMMMMMMM");
  run.takeCall();
  expectReport(run.status(), '\0', "JOBMAIN", -1, -1);
  run.status().order(letter);
  if (letter == 'K') {
    const auto answer = run.status().take();
    ASSERT_TRUE(answer);
    EXPECT_EQ(field(&answer->SR_CLASS, 2), "2M");
    EXPECT_EQ(field(answer->SR_TICKET, 9), kTicket);
    EXPECT_TRUE(run.status().closedByJob());
  } else {
    EXPECT_TRUE(run.client().closedByJob());
  }
  const auto r = run.finish();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 111u) << "the sixth call ends the process";
  EXPECT_EQ(run.results(), kShutdownAnswers);
}

INSTANTIATE_TEST_SUITE_P(Letters, ServerOrder, testing::Values('S', 'K'));

TEST(RemoteSession, ElevenRetriesSendTheCallElevenTimesThenShutDown) {
  JobRun run("retries");
  run.startServerJob("MMMMMMMM");
  for (int i = 0; i < 11; ++i) {
    run.takeCall();
    run.client().send("RT");
  }
  const auto r = run.finish();
  EXPECT_EQ(r.exitCode, 111u);
  EXPECT_EQ(run.results(), kShutdownAnswers);
}

TEST(RemoteSession, KeepAliveWatchCountsMinutesAcrossTheHour) {
  JobRun run("keepalive");
  run.startServerJob("MM");
  run.takeCall();
  expectReport(run.status(), '\0', "JOBMAIN", -1, -1);
  FileTransferRecord end{};
  run.setClock("202612271258");
  run.client().send("KA");
  run.fileRequest(run.served() + "\\none", end);  // answered after the "KA" was taken

  run.setClock("202612271305");
  expectReport(run.status(), '\xFF', "-KA-", -1, -1);
  run.client().send("KA");
  expectReport(run.status(), '\0', "JOBMAIN", 0, 3);

  run.setClock("202612271318");
  EXPECT_TRUE(run.client().closedByJob()) << "13 minutes without a keep-alive";
  EXPECT_TRUE(run.status().closedByJob());
  EXPECT_EQ(run.finish().exitCode, 0u);
  EXPECT_EQ(run.results(), (std::vector<std::string>{"M 8010", "M 8010"}));
}

// The server's 'L' and 'l' switch the job's event log on and off while it waits.
TEST(RemoteSession, TheServerSwitchesTheJobsLog) {
  qv::test::EventLogCursor cursor;
  JobRun run("log_orders");
  run.startServerJob("M", {{"QV", "9"}});
  const Call call = run.takeCall();
  const auto logged = [&](const char* label) {
    return qv::test::waitUntil([&] { return !qv::test::withLabel(cursor.newLines(), label).empty(); }, 10000);
  };
  EXPECT_TRUE(qv::test::withLabel(cursor.newLines(), "Begin Wait for Client").empty()) << "the log starts off";
  run.status().order('L');
  EXPECT_TRUE(logged("Log---ON"));
  run.status().order('l');
  EXPECT_TRUE(logged("Log--OFF"));
  run.reply(call, 0);
  EXPECT_EQ(run.finish().exitCode, 0u);
  EXPECT_TRUE(qv::test::withLabel(cursor.newLines(), "Returning from QV32").empty()) << "the log is off again";
}

class DirectListener : public testing::TestWithParam<bool> {};

TEST_P(DirectListener, ServesOneClientOnLoopback) {
  const bool plain = GetParam();
  JobRun run(plain ? "listener_plain" : "listener_key");
  run.startListener("MP", plain ? std::map<std::string, std::string>{{"QV_PLAIN_SESSION", "Y"}}
                                : std::map<std::string, std::string>{});
  if (!plain) {
    ASSERT_TRUE(run.client().answerKey());
  }
  const Call first = run.takeCall();
  EXPECT_EQ(first.p4.substr(kConnectionInfoAt, 15), "127.0.0.1      ");
  EXPECT_FALSE(run.connects()) << "one client only";
  run.reply(first, 3);
  run.reply(run.takeCall(), 4);
  EXPECT_EQ(run.finish().exitCode, 0u);
  EXPECT_EQ(run.results(), (std::vector<std::string>{"M 3", "P 4"}));
}

INSTANTIATE_TEST_SUITE_P(Encryption, DirectListener, testing::Values(false, true));

// A session that does not start: the status link closes, the first call returns at once and
// the next gets the shutdown answer.
void expectRefusedStart(JobRun& run) {
  EXPECT_TRUE(run.status().closedByJob());
  EXPECT_EQ(run.finish().exitCode, 0u);
  EXPECT_EQ(run.results(), (std::vector<std::string>{"M 0", "M 8010"}));
}

TEST(RemoteSession, APlainSessionIsRefusedUnlessConfigured) {
  JobRun run("plain_refused");
  run.startServerJob("MM", {}, ' ');
  expectRefusedStart(run);
}

// Only the hand-off gives the client's socket: a hand-off without one ends the start, whatever
// the ticket's number would name.
TEST(RemoteSession, AHandOffWithoutASocketEndsTheStart) {
  JobRun run("no_socket");
  run.startServerJob("MM", {}, '-');
  HandoffRecord empty;
  std::memset(&empty, 0, sizeof empty);
  empty.HO_ENCRYPT = 'T';
  run.status().send(empty);
  expectRefusedStart(run);
}

TEST(ForwardedCall, RecordsOnTheWireAndTheAnswerCopiedBack) {
  JobRun run("forwarded");
  run.dir().write("served\\note.txt", "note");
  run.startServerJob("MAAAM");
  run.reply(run.takeCall(), 0);
  expectReport(run.status(), '\0', "JOBMAIN", -1, -1);

  const auto expectSent = [&] {
    const SessionRecord w0 = run.expect("W0");
    EXPECT_EQ(w0.payload.size() + 2, 30u);
    for (int i = 0; i < 7 && w0.payload.size() == 28; ++i) {
      EXPECT_EQ(qv::big32(w0.payload.data() + 4 * i), qv::test::kForwardedLengths[i]);
    }
    EXPECT_EQ(run.expect("WP").payload, std::string(265, 'r'));
    for (int i = 0; i < 6; ++i) {
      const std::string type = {'W', static_cast<char>('A' + i)};
      EXPECT_EQ(run.expect(type).payload, std::string(1, static_cast<char>('a' + i)));
    }
  };
  expectSent();
  expectReport(run.status(), '\0', "API", -1, -1);
  FileTransferRecord end{};
  EXPECT_EQ(run.fileRequest(run.served() + "\\note.txt", end), "note") << "a file request first";
  run.client().send("WP", std::string(300, 'X'));
  for (int i = 0; i < 6; ++i) {
    run.client().send(std::string{'W', static_cast<char>('A' + i)}, std::string(3, static_cast<char>('1' + i)));
  }

  // An answer shorter than the job's lengths: the rest of each area is X'00', none of the old bytes.
  expectSent();
  run.client().send("WP", "XX");
  for (int i = 0; i < 6; ++i) run.client().send(std::string{'W', static_cast<char>('A' + i)});

  expectSent();
  run.closeClient();

  const auto r = run.finish();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const std::string shortAnswer = std::string("A XX\0\0|\0r|", 10) + std::string("\0a\0b\0c\0d\0e\0f", 12);
  EXPECT_EQ(run.results(), (std::vector<std::string>{"M 0", "A XXXX|Xr|1a2b3c4d5e6f", shortAnswer,
                                                     "A rrrr|rr|aabbccddeeff", "M 8010"}));
}

// The lengths each call of the job's services table puts on the wire, in the table's order:
// record, A to F; none for a call that runs in the job or is refused there.
using Lengths = std::vector<std::uint32_t>;
const std::vector<Lengths> kWireLengths = {
    {265, 1024, 1024, 4, 1, 1, 1},             // 3
    {265, 80, 4, 4, 23600, 1, 1},              // 8
    {265, 313, 1024, 1024, 1024, 1024, 1024},  // 53, forwarded with the marker too
    {265, 148, 1, 1, 1, 1, 1},                 // 58
    {},                                        // 58 with the marker: in the job
    {265, 1024, 4, 1, 1, 1, 1},                // 124
    {265, 1024, 1, 1, 1, 1, 1},                // 80, forwarded with the marker too
    {265, 4, 8, 10, 1, 1, 1},                  // 133, C as long as the count in B
    {265, 4, 8, 0, 1, 1, 1},                   // 133, a count of 0
    {265, 4, 512, 100, 1, 1, 1},               // 137, C as long as the room in A
    {265, 4, 26, 4, 1, 1, 1},                  // 148, B as long as the room in A
    {265, 20, 50, 1, 1, 1, 1},                 // 1001, B as long as A+12
    {},                                        // 1004: in the job
    {265, 21666, 1, 1, 1, 1, 1},               // 1009
    {265, 1078, 300, 1, 1, 1, 1},              // 1011, B as long as A+70
    {265, 1314, 1024, 1, 1, 1, 1},             // 1104
    {},                                        // 133 with a count beyond its area: refused
};

std::string itemType(int i) { return i == 0 ? std::string("WP") : std::string{'W', static_cast<char>('A' + i - 1)}; }

// Takes one forwarded call and answers it as the client's services call would: a status of 7,
// the code as the error and a message of its own, every area filled with 'c'.
void answerForwarded(JobRun& run, std::int16_t code, const Lengths& expected) {
  const SessionRecord w0 = run.expect("W0");
  ASSERT_EQ(w0.payload.size(), 28u) << code;
  Lengths sent;
  for (int i = 0; i < 7; ++i) sent.push_back(qv::big32(w0.payload.data() + 4 * i));
  EXPECT_EQ(sent, expected) << "WINAPI-LENGTHS of " << code;
  for (int i = 0; i < 7; ++i) {
    const SessionRecord item = run.expect(itemType(i));
    EXPECT_EQ(item.payload.size(), expected[i]) << itemType(i) << " of " << code;
    if (i == 0 && item.payload.size() == 265) {
      EXPECT_EQ(reinterpret_cast<const qv::WinapiRecord*>(item.payload.data())->FUNCTION_CODE, code);
    }
    if (code == 148 && i == 2) {
      EXPECT_EQ(item.payload, std::string(expected[i], '\0')) << "the answer area goes out cleared";
    }
  }
  qv::WinapiRecord answer{};
  answer.STATUS = 7;
  answer.ERROR_CODE = code;
  std::memset(answer.MESSAGE, ' ', sizeof answer.MESSAGE);
  qv::setText(answer.MESSAGE, "client " + std::to_string(code));
  answer.FUNCTION_CODE = code;
  run.client().send("WP", std::string(reinterpret_cast<const char*>(&answer), sizeof answer));
  for (int i = 1; i < 7; ++i) run.client().send(itemType(i), std::string(expected[i], 'c'));
}

TEST(ForwardedCall, EachCodeSendsTheLengthsOfItsTableAndGetsTheClientsResult) {
  ASSERT_EQ(kWireLengths.size(), std::size(qv::test::kWireCases));
  JobRun run("wire");
  const std::string calls(kWireLengths.size(), 'W');
  run.startServerJob("M" + calls + "XM");
  run.reply(run.takeCall(), 0);
  std::vector<std::string> expected = {"M 0"};
  for (std::size_t i = 0; i < kWireLengths.size(); ++i) {
    const std::int16_t code = qv::test::kWireCases[i].code;
    const std::string start = "W " + std::to_string(code) + " ";
    if (kWireLengths[i].empty()) {
      expected.push_back(start + (code == 58 ? "1" : "0"));  // 1004 finds no keys; 133 is refused
      continue;
    }
    answerForwarded(run, code, kWireLengths[i]);
    expected.push_back(start + "7 " + std::to_string(code) + " client " + std::to_string(code) + "|cccc");
  }
  // A command with the run-here marker starts its program in the job and waits for its end.
  expected.push_back("X 124 0 " + std::to_string(qv::test::kStartedInJobExit) +
                     " Task had non-zero return code|");
  // Nothing went for the calls that ran in the job: the next record is the last panel call's.
  run.reply(run.takeCall(), 9);
  expected.push_back("M 9");

  const auto r = run.finish();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = run.results();
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, std::min(lines[i].size(), expected[i].size())), expected[i]) << lines[i];
  }
}

TEST(ForwardedCall, ALostLinkEndsTheServicesCallAsASessionLost) {
  JobRun run("wire_lost");
  run.startServerJob("MWWM");
  run.reply(run.takeCall(), 0);
  run.expect("W0");
  run.closeClient();  // before the answer

  const auto r = run.finish();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  EXPECT_EQ(run.results(), (std::vector<std::string>{"M 0", "W 3 0 1236 session lost|xxxx",
                                                     "W 8 0 1236 session lost|xxxx", "M 8010"}));
}

}  // namespace
