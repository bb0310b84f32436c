// The socket layer in processes of its own: the automatic start-up and clean-up of a fresh
// process, the four attempts at a host that never resolves and the lines that show no bytes, and
// a connection handed to a child process (code 400) that goes on after the parent closed its copy.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/display_number.h"
#include "tests/runtime/net/nio_test_support.h"
#include "tests/support/records.h"
#include "tests/support/trace_values.h"
#include "tests/support/child_process.h"
#include "tests/support/port_claim.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/traced_run.h"
#include "tests/support/whole_file.h"

namespace {

using qv::kNoFrameBuffer;
using qv::NioCode;
using qv::test::connectTo;
using qv::test::messageOf;
using qv::test::newConnection;
using qv::test::nio;
using qv::test::OwnStartUp;
using qv::test::PlainListener;

// A record that has not started Windows Sockets starts it; the close that ends its last socket
// cleans up, and the next connect starts again.
QV_CHILD_CASE(automatic_start_up) {
  OwnStartUp own;
  PlainListener listener;
  NioConnectionRecord c = newConnection(false);
  qv::test::setHost(c, "127.0.0.1");
  c.NIO_PORT = listener.port;
  nio(c, NioCode::Connect);
  if (c.NIO_RETURN_CODE != 0 || c.NIO_WINSOCK_STATE != 'S') return 1;
  // A close of a record without a socket is no close of the last one: the clean-up waits for c.
  NioConnectionRecord idle = newConnection();
  nio(idle, NioCode::End);
  nio(c, NioCode::End);
  if (c.NIO_WINSOCK_STATE != 'C') return 2;
  c.NIO_PORT = listener.port;
  nio(c, NioCode::Connect);
  if (c.NIO_RETURN_CODE != 0 || c.NIO_WINSOCK_STATE != 'S') return 3;
  nio(c, NioCode::End);
  if (c.NIO_WINSOCK_STATE != 'C') return 4;
  // Code 90 starts explicitly: the last close then leaves Windows Sockets started.
  nio(c, NioCode::StartUp);
  c.NIO_PORT = listener.port;
  nio(c, NioCode::Connect);
  nio(c, NioCode::End);
  if (c.NIO_WINSOCK_STATE != 'S') return 5;
  nio(c, NioCode::CleanUp);
  return c.NIO_WINSOCK_STATE == 'C' ? 0 : 6;
}

TEST(NioProcess, AutomaticStartUpAndCleanUp) {
  const auto r = qv::test::runChild("automatic_start_up");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

// A listener of its own start-up (code 2 starts Windows Sockets) that accepts and closes 1000
// clients: each accepted socket counts while it is open, so that closing it never ends Windows
// Sockets under the listener. The listener's port comes in QV_TEST_PORT; the child answers every
// client with one byte before it closes it, and the 1001st with the count of clients it closed.
constexpr int kAcceptedClients = 1000;

QV_CHILD_CASE(accepts_and_closes_clients) {
  char text[16] = {};
  if (GetEnvironmentVariableA("QV_TEST_PORT", text, sizeof text) == 0) return 1;
  NioConnectionRecord listener = newConnection(false);
  listener.NIO_PORT = static_cast<std::uint16_t>(std::atoi(text));
  nio(listener, NioCode::Listen);
  if (listener.NIO_RETURN_CODE != 0 || listener.NIO_WINSOCK_STATE != 'S') return 2;
  for (int n = 0; n <= kAcceptedClients; ++n) {
    NioConnectionRecord client = listener;
    nio(client, NioCode::Accept);
    if (client.NIO_RETURN_CODE != 0) return 3;
    char answer = n < kAcceptedClients ? 'A' : '1';
    client.NIO_LENGTH = 1;
    nio(client, NioCode::Send, &answer);
    if (client.NIO_RETURN_CODE != 0) return 4;
    nio(client, NioCode::Close);
    if (client.NIO_WINSOCK_STATE == 'C') return 5;  // the close of an accepted socket cleaned up
  }
  nio(listener, NioCode::Close);
  return listener.NIO_WINSOCK_STATE == 'C' ? 0 : 6;  // the listener's close is the last one
}

TEST(NioProcess, AListenerOfItsOwnStartUpAcceptsAndClosesAThousandClients) {
  OwnStartUp own;
  const std::uint16_t port = qv::test::claimedPorts();  // for the child to listen on
  qv::test::ChildProcess child("accepts_and_closes_clients",
                               qv::test::withEnvironment({{"QV_TEST_PORT", std::to_string(port)}}));
  ASSERT_TRUE(child.started());
  const auto connected = [port] {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      closesocket(s);
      return INVALID_SOCKET;
    }
    return s;
  };
  std::string answers;
  for (int n = 0; n <= kAcceptedClients; ++n) {
    SOCKET s = INVALID_SOCKET;
    ASSERT_TRUE(qv::test::waitUntil([&] { return (s = connected()) != INVALID_SOCKET; }, 20000))
        << "client " << n << " found no listener";
    const std::string answer = qv::test::takeBytes(s, 2, 10000);
    closesocket(s);
    ASSERT_EQ(answer.size(), 1u) << "client " << n << " was not served";
    answers += answer;
  }
  EXPECT_EQ(answers.back(), '1') << "the listener still accepts after 1000 closed clients";
  const auto r = child.wait();
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

constexpr char kSecret[] = "PASSWORD-XYZZY";

QV_CHILD_CASE(traced_transport) {
  OwnStartUp own;
  PlainListener listener;
  NioConnectionRecord lost = newConnection();
  qv::test::setHost(lost, "no-such-host.invalid");
  lost.NIO_PORT = listener.port;
  nio(lost, NioCode::Connect);
  if (lost.NIO_RETURN_CODE != -1) return 1;
  NioConnectionRecord c = connectTo(listener.port);
  if (c.NIO_RETURN_CODE != 0) return 2;
  SOCKET peer = accept(listener.s, nullptr, nullptr);
  char secret[sizeof kSecret];
  std::memcpy(secret, kSecret, sizeof secret);
  c.NIO_LENGTH = sizeof secret;
  nio(c, NioCode::Send, secret);
  char echo[64] = {};
  const int n = recv(peer, echo, sizeof echo, 0);
  send(peer, echo, n, 0);
  c.NIO_LENGTH = sizeof echo;
  nio(c, NioCode::Receive, echo);
  closesocket(peer);
  nio(c, NioCode::End);
  return c.NIO_RETURN_CODE == 0 ? 0 : 3;
}

TEST(NioProcess, TracedLinesShowAttemptsAndLengthsButNoBytes) {
  const auto run = qv::test::runTraced("traced_transport");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  using qv::test::labelled;
  const auto started = labelled(run.lines, "Program started");
  EXPECT_TRUE(std::any_of(started.begin(), started.end(),
                          [](const auto& l) { return l.raw.find("QV_NIO") != std::string::npos; }));

  const auto attempts = labelled(run.lines, ">gethostbyname  failed      (Host)");
  ASSERT_EQ(attempts.size(), 4u) << "a host that never resolves is tried four times";
  EXPECT_EQ(attempts[0].caller.substr(0, 6), "QV_NIO");
  EXPECT_EQ(attempts[0].routine.substr(0, 6), "QV_WSA");
  EXPECT_EQ(attempts[0].value(1), "no-such-host.invalid");

  const auto received = labelled(run.lines, "Record:       (Buf)");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].value(1), qv::test::numberShown(sizeof kSecret, 20)) << "the length, not the bytes";
  EXPECT_EQ(labelled(run.lines, "send (Socket/Buf/BufSize/Flags/RC)").size(), 1u);
  EXPECT_EQ(labelled(run.lines, "send")[0].value(1), "Pre-Call            ");
  for (const auto& l : run.lines) EXPECT_EQ(l.raw.find("XYZZY"), std::string::npos) << l.raw;
}

// The hand-over: the parent duplicates an accepted socket for the child and writes the protocol
// information to a file that the child waits for; the child takes the socket over (code 400),
// waits until the parent has closed its copy and then echoes on it what the parent sends.
std::string handOverPath(DWORD childId, const char* what) {
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  return std::string(folder) + "qv_nio_" + what + "_" + std::to_string(childId);
}

bool readWhole(const std::string& path, std::string& bytes, std::size_t size) {
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return bytes.size() == size;
}

void writeWhole(const std::string& path, const void* data, std::size_t size) {
  qv::test::writeWhole(path, std::string_view(static_cast<const char*>(data), size));
}

QV_CHILD_CASE(takes_over_socket) {
  const DWORD self = GetCurrentProcessId();
  std::string info;
  if (!qv::test::waitUntil([&] { return readWhole(handOverPath(self, "info"), info, 512); }, 20000)) return 1;
  NioConnectionRecord r = newConnection(false);  // code 400 starts Windows Sockets itself
  nio(r, NioCode::TakeOverFramed, info.data());
  if (r.NIO_RETURN_CODE != 0) return 2;
  if (std::string(qv::untilNul(r.NIO_ADDRESS, sizeof r.NIO_ADDRESS)) != "127.0.0.1") return 3;
  if (messageOf(r) != "Connection  on socket " + qv::zeroPadded(r.NIO_SOCKET, 9)) return 4;
  if (r.NIO_RECEIVE_BUFFER == kNoFrameBuffer || r.NIO_SEND_BUFFER == kNoFrameBuffer) return 5;
  std::string closed;
  if (!qv::test::waitUntil([&] { return readWhole(handOverPath(self, "closed"), closed, 1); }, 20000)) return 6;
  // Echo what the parent sends, behind a mark of the child's own.
  char text[64] = "ECHO:";
  r.NIO_LENGTH = sizeof text - 5;
  nio(r, NioCode::Receive, text + 5);
  if (r.NIO_RETURN_CODE != 0) return 7;
  r.NIO_LENGTH += 5;
  nio(r, NioCode::Send, text);
  if (r.NIO_RETURN_CODE != 0) return 8;
  nio(r, NioCode::End);
  return 0;
}

TEST(NioProcess, ASocketHandedToAChildGoesOnAfterTheParentClosedItsCopy) {
  NioConnectionRecord start = newConnection(false);
  nio(start, NioCode::StartUp);
  ASSERT_EQ(start.NIO_RETURN_CODE, 0);
  qv::test::Listener listener;
  NioConnectionRecord client = connectTo(listener.port);
  ASSERT_EQ(client.NIO_RETURN_CODE, 0);
  NioConnectionRecord served = listener.accept();
  ASSERT_EQ(served.NIO_RETURN_CODE, 0);

  qv::test::ChildProcess child("takes_over_socket");
  ASSERT_TRUE(child.started());
  const DebugBlock caller = qv::test::programBlock("NIOTEST");
  char info[512] = {};
  const std::int32_t socket = static_cast<std::int32_t>(served.NIO_SOCKET);
  const std::int32_t target = static_cast<std::int32_t>(child.processId());
  std::int32_t result = -1;
  QX_WSADUPLICATESOCKET(&caller, &socket, &target, info, &result);
  ASSERT_EQ(result, 0);
  writeWhole(handOverPath(child.processId(), "info"), info, sizeof info);
  nio(served, NioCode::Close);
  writeWhole(handOverPath(child.processId(), "closed"), "Y", 1);

  char ping[] = "PING FROM THE PARENT";
  client.NIO_LENGTH = sizeof ping;
  nio(client, NioCode::Send, ping);
  EXPECT_EQ(client.NIO_RETURN_CODE, 0) << messageOf(client);
  char text[64] = {};
  client.NIO_LENGTH = sizeof text;
  nio(client, NioCode::Receive, text);
  EXPECT_EQ(client.NIO_RETURN_CODE, 0) << messageOf(client);
  EXPECT_STREQ(text, "ECHO:PING FROM THE PARENT");
  const auto r = child.wait();
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  DeleteFileA(handOverPath(child.processId(), "info").c_str());
  DeleteFileA(handOverPath(child.processId(), "closed").c_str());
  nio(client, NioCode::End);
}

}  // namespace
