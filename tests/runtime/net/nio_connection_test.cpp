// The socket layer over real loopback sockets: echo between two threads, the messages of every
// code, the waits and their time-outs, failures that close their sockets, the non-blocking
// connect, the frame buffers' life, the bounded drain, and select over more than 64 sockets.
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "common/display_number.h"
#include "tests/runtime/net/nio_test_support.h"
#include "tests/support/bounded_wait.h"

namespace {

using qv::kFrameBufferSize;
using qv::kNoFrameBuffer;
using qv::NioCode;
using qv::test::addressOf;
using qv::test::connectTo;
using qv::test::Listener;
using qv::test::messageOf;
using qv::test::newConnection;
using qv::test::nio;

// Windows Sockets started once for the process through code 90, so that no case here starts or
// cleans up on its own.
class Nio : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    NioConnectionRecord r = newConnection(false);
    nio(r, NioCode::StartUp);
    ASSERT_EQ(r.NIO_RETURN_CODE, 0);
    ASSERT_EQ(r.NIO_WINSOCK_STATE, 'S');
    ASSERT_FALSE(messageOf(r).empty());  // the WSADATA description
  }
};

double millisecondsOf(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string digits9(std::int64_t v) { return qv::zeroPadded(v, 9); }

TEST_F(Nio, EchoBetweenTwoThreadsWithTheMessagesOfEachStep) {
  Listener listener;
  NioConnectionRecord served;
  std::thread server([&] {
    served = listener.accept();
    if (served.NIO_RETURN_CODE != 0) return;
    char data[64] = {};
    served.NIO_LENGTH = sizeof data;
    nio(served, NioCode::Receive, data);
    if (served.NIO_RETURN_CODE != 0) return;
    nio(served, NioCode::Send, data);
  });
  NioConnectionRecord client = connectTo(listener.port);
  ASSERT_EQ(client.NIO_RETURN_CODE, 0) << messageOf(client);
  EXPECT_EQ(addressOf(client), "127.0.0.1");
  EXPECT_EQ(client.NIO_PORT, qv::test::localPort(client.NIO_SOCKET));  // the local port after a connect
  EXPECT_EQ(std::string(client.NIO_HOST, sizeof client.NIO_HOST), qv::test::padded("127.0.0.1", 255))
      << "a dotted address stays as given";
  char hello[] = "HELLO";
  client.NIO_LENGTH = 5;
  nio(client, NioCode::Send, hello);
  EXPECT_EQ(client.NIO_RETURN_CODE, 0);
  EXPECT_EQ(messageOf(client), "Sent +000000005 (000000005) bytes on socket " + digits9(client.NIO_SOCKET));
  char back[64] = {};
  client.NIO_LENGTH = sizeof back;
  nio(client, NioCode::Receive, back);
  server.join();
  EXPECT_EQ(client.NIO_RETURN_CODE, 0) << messageOf(client);
  EXPECT_EQ(client.NIO_LENGTH, 5);
  EXPECT_EQ(std::string(back, 5), "HELLO");
  EXPECT_EQ(messageOf(client), "Received +000000005 bytes on socket " + digits9(client.NIO_SOCKET));

  // The accepted record names its peer: the client's address and port.
  EXPECT_EQ(served.NIO_RETURN_CODE, 0);
  EXPECT_NE(served.NIO_SOCKET, listener.record.NIO_SOCKET);
  EXPECT_EQ(addressOf(served), "127.0.0.1");
  EXPECT_EQ(served.NIO_PORT, client.NIO_PORT);
  nio(client, NioCode::End);
  nio(served, NioCode::End);
  EXPECT_EQ(client.NIO_RECEIVE_BUFFER, kNoFrameBuffer);
  EXPECT_EQ(client.NIO_SEND_BUFFER, kNoFrameBuffer);
}

TEST_F(Nio, AcceptOrPeerNameGivesTheConnectionMessage) {
  Listener listener;
  NioConnectionRecord client = connectTo(listener.port);
  NioConnectionRecord served = listener.accept();
  ASSERT_EQ(served.NIO_RETURN_CODE, 0);
  EXPECT_EQ(messageOf(served), "Connection  on socket " + digits9(served.NIO_SOCKET));
  // Code 450 names the peer of the record's socket and gives it frame buffers.
  nio(client, NioCode::PeerNameFramed);
  EXPECT_EQ(client.NIO_RETURN_CODE, 0);
  EXPECT_EQ(client.NIO_PORT, listener.port);
  EXPECT_NE(client.NIO_RECEIVE_BUFFER, kNoFrameBuffer);
  EXPECT_NE(client.NIO_SEND_BUFFER, kNoFrameBuffer);
  nio(client, NioCode::End);
  nio(served, NioCode::End);
}

// A listener with no address configured takes loopback only; a configured one is used as given.
TEST_F(Nio, ListenersBindToLoopbackUnlessAnAddressIsConfigured) {
  Listener blank;
  EXPECT_EQ(qv::test::localAddress(blank.record.NIO_SOCKET), "127.0.0.1");
  NioConnectionRecord any = newConnection();
  qv::setText(any.NIO_ADDRESS, "0.0.0.0");
  nio(any, NioCode::Listen);
  ASSERT_EQ(any.NIO_RETURN_CODE, 0);
  EXPECT_EQ(qv::test::localAddress(any.NIO_SOCKET), "0.0.0.0");
  nio(any, NioCode::Close);
}

// Ports from 32768 up are ports like any other, for listening and for the local port read back.
TEST_F(Nio, PortsAbove32767WorkBothWays) {
  std::uint16_t port = 0;
  for (std::uint16_t p = 50123; p < 50200 && port == 0; ++p) {
    Listener probe(p);
    if (probe.record.NIO_RETURN_CODE == 0) port = p;
  }
  ASSERT_NE(port, 0);
  Listener listener(port);
  ASSERT_EQ(listener.port, port);
  NioConnectionRecord client = connectTo(port);
  EXPECT_EQ(client.NIO_RETURN_CODE, 0) << messageOf(client);
  NioConnectionRecord served = listener.accept();
  EXPECT_EQ(served.NIO_RETURN_CODE, 0);
  EXPECT_EQ(client.NIO_PORT, served.NIO_PORT);
  nio(client, NioCode::End);
  nio(served, NioCode::End);
}

TEST_F(Nio, APeerThatClosesGivesTheLostConnectionMessage) {
  Listener listener;
  NioConnectionRecord client = connectTo(listener.port);
  NioConnectionRecord served = listener.accept();
  nio(served, NioCode::Close);
  char data[16];
  client.NIO_LENGTH = sizeof data;
  nio(client, NioCode::Receive, data);
  EXPECT_EQ(client.NIO_RETURN_CODE, -1);
  const std::string expected = std::string("+000000000:Host connection was lost, cannot continue") + '\0';
  EXPECT_EQ(std::string(client.NIO_MESSAGE, expected.size()), expected);
  nio(client, NioCode::Close);
}

// A refused connect keeps the error and its text, and closes the socket it made.
TEST_F(Nio, ARefusedConnectFailsWithItsErrorAndLeavesNoSocket) {
  std::uint16_t freePort = 0;
  {
    Listener probe;
    freePort = probe.port;
  }
  NioConnectionRecord client = connectTo(freePort);
  EXPECT_EQ(client.NIO_RETURN_CODE, -1);
  EXPECT_EQ(client.NIO_ERROR_CODE, WSAECONNREFUSED);
  EXPECT_EQ(messageOf(client), "WSAECONNREFUSED/Connection refused.");
  EXPECT_EQ(client.NIO_SOCKET, 0u);
}

// A listen set-up that cannot bind fails with the error and closes the socket it made.
TEST_F(Nio, AFailedListenSetUpLeavesNoSocket) {
  Listener first;
  NioConnectionRecord second = newConnection();
  second.NIO_PORT = first.port;
  nio(second, NioCode::Listen);
  EXPECT_EQ(second.NIO_RETURN_CODE, -1);
  EXPECT_EQ(second.NIO_ERROR_CODE, WSAEADDRINUSE);
  EXPECT_EQ(messageOf(second), "WSAEADDRINUSE/Address already in use.");
  EXPECT_EQ(second.NIO_SOCKET, 0u);
}

TEST_F(Nio, WaitsTimeOutAfterTheirTimeAndSeeReadableSockets) {
  Listener listener;
  NioConnectionRecord client = connectTo(listener.port);
  NioConnectionRecord served = listener.accept();
  NioConnectionRecord waiting = served;
  const double wait9 = millisecondsOf([&] { nio(waiting, NioCode::WaitReadable); });
  EXPECT_EQ(waiting.NIO_RETURN_CODE, 2);
  EXPECT_GE(wait9, 180.0);
  EXPECT_LT(wait9, 1000.0);
  const double wait19 = millisecondsOf([&] { nio(waiting, NioCode::PollReadable); });
  EXPECT_EQ(waiting.NIO_RETURN_CODE, 2);
  EXPECT_LT(wait19, 150.0);

  // Code 10 with nothing ready gives 0 ready sockets, not 2.
  waiting.NIO_READ_SET.COUNT = 1;
  waiting.NIO_READ_SET.SOCKETS[0] = served.NIO_SOCKET;
  const double wait10 = millisecondsOf([&] { nio(waiting, NioCode::Select); });
  EXPECT_EQ(waiting.NIO_RETURN_CODE, 0);
  EXPECT_GE(wait10, 180.0);
  EXPECT_LT(wait10, 1000.0);

  char byte = 'x';
  client.NIO_LENGTH = 1;
  nio(client, NioCode::Send, &byte);
  nio(waiting, NioCode::WaitReadable);
  EXPECT_EQ(waiting.NIO_RETURN_CODE, 0);
  waiting.NIO_READ_SET.COUNT = 1;
  waiting.NIO_READ_SET.SOCKETS[0] = served.NIO_SOCKET;
  nio(waiting, NioCode::PollSelect);
  EXPECT_EQ(waiting.NIO_RETURN_CODE, 1);
  nio(client, NioCode::End);
  nio(served, NioCode::Close);
}

// mingw's fd_set holds 64 sockets; the record's sets hold 1500, and select reduces them to the
// ready ones wherever they stand.
TEST_F(Nio, SelectOverMoreThan64Sockets) {
  constexpr int kPairs = 80;
  Listener listener;
  std::vector<NioConnectionRecord> clients, served;
  for (int i = 0; i < kPairs; ++i) {
    clients.push_back(connectTo(listener.port));
    ASSERT_EQ(clients.back().NIO_RETURN_CODE, 0) << i << " " << messageOf(clients.back());
    served.push_back(listener.accept());
    ASSERT_EQ(served.back().NIO_RETURN_CODE, 0);
  }
  char byte = 'x';
  clients[kPairs - 3].NIO_LENGTH = 1;
  nio(clients[kPairs - 3], NioCode::Send, &byte);
  NioConnectionRecord sets = newConnection();
  sets.NIO_READ_SET.COUNT = kPairs;
  for (int i = 0; i < kPairs; ++i) sets.NIO_READ_SET.SOCKETS[i] = served[i].NIO_SOCKET;
  nio(sets, NioCode::Select);
  EXPECT_EQ(sets.NIO_RETURN_CODE, 1);
  EXPECT_EQ(sets.NIO_READ_SET.COUNT, 1u);
  EXPECT_EQ(sets.NIO_READ_SET.SOCKETS[0], served[kPairs - 3].NIO_SOCKET);
  for (auto& c : clients) nio(c, NioCode::Close);
  for (auto& s : served) nio(s, NioCode::Close);
}

// A non-blocking connect that is still being made returns -1 with 10035 and the server's address;
// select on the write set then tells that it connected.
TEST_F(Nio, ANonBlockingConnectInProgressGivesWouldBlock) {
  Listener listener;
  NioConnectionRecord client = connectTo(listener.port, NioCode::ConnectWithoutBlocking);
  ASSERT_EQ(client.NIO_RETURN_CODE, -1);
  EXPECT_TRUE(client.NIO_ERROR_CODE == WSAEWOULDBLOCK || client.NIO_ERROR_CODE == WSAEINPROGRESS)
      << client.NIO_ERROR_CODE;
  EXPECT_EQ(messageOf(client), client.NIO_ERROR_CODE == WSAEWOULDBLOCK
                                   ? "WSAEWOULDBLOCK/Resource temporarily unavailable."
                                   : "WSAEINPROGRESS/Operation now in progress.");
  EXPECT_EQ(addressOf(client), "127.0.0.1");
  ASSERT_NE(client.NIO_SOCKET, 0u);
  NioConnectionRecord sets = client;
  int ready = 0;
  for (int i = 0; i < 25 && ready == 0; ++i) {
    sets.NIO_WRITE_SET.COUNT = 1;
    sets.NIO_WRITE_SET.SOCKETS[0] = client.NIO_SOCKET;
    sets.NIO_READ_SET.COUNT = 0;
    sets.NIO_EXCEPT_SET.COUNT = 0;
    nio(sets, NioCode::Select);
    ready = sets.NIO_RETURN_CODE;
  }
  EXPECT_EQ(ready, 1);
  // Back to blocking, with the message of the switch.
  nio(client, NioCode::Block);
  EXPECT_EQ(client.NIO_RETURN_CODE, 0);
  EXPECT_EQ(messageOf(client), "Set Socket " + digits9(client.NIO_SOCKET) + " Blocking = +000000000");
  nio(client, NioCode::StopBlocking);
  EXPECT_EQ(messageOf(client), "Set Socket " + digits9(client.NIO_SOCKET) + " Blocking = +000000001");
  NioConnectionRecord served = listener.accept();
  nio(client, NioCode::Close);
  nio(served, NioCode::Close);
}

// A send that the socket takes only in part is continued until every byte went.
TEST_F(Nio, PartialSendsAreCompleted) {
  constexpr int kBytes = 4 << 20;
  Listener listener;
  NioConnectionRecord client = connectTo(listener.port);
  NioConnectionRecord served = listener.accept();
  nio(client, NioCode::StopBlocking);  // non-blocking: send takes what fits and leaves the rest
  std::string sent(kBytes, '\0');
  for (int i = 0; i < kBytes; ++i) sent[i] = static_cast<char>(i * 7 + i / 251);
  std::string received;
  std::thread reader([&] {
    std::vector<char> chunk(65536);
    while (received.size() < sent.size()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a slow reader
      served.NIO_LENGTH = static_cast<std::int32_t>(chunk.size());
      nio(served, NioCode::Receive, chunk.data());
      if (served.NIO_RETURN_CODE != 0) return;
      received.append(chunk.data(), served.NIO_LENGTH);
    }
  });
  client.NIO_LENGTH = kBytes;
  nio(client, NioCode::Send, sent.data());
  reader.join();
  EXPECT_EQ(client.NIO_RETURN_CODE, 0) << messageOf(client);
  EXPECT_EQ(messageOf(client), "Sent +004194304 (004194304) bytes on socket " + digits9(client.NIO_SOCKET));
  EXPECT_TRUE(received == sent);
  nio(client, NioCode::Close);
  nio(served, NioCode::Close);
}

// A peer that neither stops sending nor closes cannot hold the end of a connection.
TEST_F(Nio, TheDrainOfCode8IsBounded) {
  Listener listener;
  NioConnectionRecord client = connectTo(listener.port);
  NioConnectionRecord served = listener.accept();
  std::atomic<bool> stop = false;
  std::thread talker([&] {
    std::vector<char> chunk(4096, 'z');
    while (!stop) {
      served.NIO_LENGTH = static_cast<std::int32_t>(chunk.size());
      nio(served, NioCode::Send, chunk.data());
      if (served.NIO_RETURN_CODE != 0) return;
    }
  });
  char first[16];
  client.NIO_LENGTH = sizeof first;
  nio(client, NioCode::Receive, first);
  ASSERT_EQ(client.NIO_RETURN_CODE, 0);
  const double took = millisecondsOf([&] { nio(client, NioCode::End); });
  stop = true;
  talker.join();
  EXPECT_LT(took, 5000.0);
  EXPECT_EQ(client.NIO_RECEIVE_BUFFER, kNoFrameBuffer);
  nio(served, NioCode::Close);
}

// Frame buffers come with the connection, are reused when the record connects again, and go with
// code 8; a record without them frees nothing.
TEST_F(Nio, FrameBuffersAreReusedOnReconnectAndFreedByCode8) {
  Listener listener;
  NioConnectionRecord client = connectTo(listener.port, NioCode::ConnectFramed);
  ASSERT_EQ(client.NIO_RETURN_CODE, 0);
  const std::uint32_t receive = client.NIO_RECEIVE_BUFFER, send = client.NIO_SEND_BUFFER;
  ASSERT_NE(receive, kNoFrameBuffer);
  ASSERT_NE(send, kNoFrameBuffer);
  EXPECT_NE(receive, send);
  EXPECT_GE(GlobalSize(reinterpret_cast<HGLOBAL>(static_cast<std::uintptr_t>(receive))),
            static_cast<SIZE_T>(kFrameBufferSize));
  NioConnectionRecord first = listener.accept();
  nio(client, NioCode::Close);
  client.NIO_PORT = listener.port;
  nio(client, NioCode::ConnectFramed);
  ASSERT_EQ(client.NIO_RETURN_CODE, 0);
  EXPECT_EQ(client.NIO_RECEIVE_BUFFER, receive);
  EXPECT_EQ(client.NIO_SEND_BUFFER, send);
  NioConnectionRecord second = listener.accept();
  nio(client, NioCode::End);
  EXPECT_EQ(client.NIO_RECEIVE_BUFFER, kNoFrameBuffer);
  EXPECT_EQ(client.NIO_SEND_BUFFER, kNoFrameBuffer);
  nio(client, NioCode::End);  // again: nothing left to free
  EXPECT_EQ(client.NIO_RECEIVE_BUFFER, kNoFrameBuffer);
  nio(first, NioCode::Close);
  nio(second, NioCode::Close);
}

// A port that was free a moment ago, for the codes that listen and accept in one call.
std::uint16_t freePort() {
  Listener probe;
  return probe.port;
}

// Connects until the listener of another thread is up, within a bound.
NioConnectionRecord connectWhenListening(std::uint16_t port, NioCode code) {
  NioConnectionRecord c;
  qv::test::waitUntil(
      [&] {
        c = connectTo(port, code);
        return c.NIO_RETURN_CODE == 0;
      },
      2000);
  return c;
}

// The codes that run several steps: listen and accept (1), listen with frame buffers (100), the
// one-shot listen, buffers and accept (300), and the non-blocking connect that gets buffers only
// once connected (711).
TEST_F(Nio, CombinedCodes) {
  for (const NioCode code : {NioCode::ListenAndAccept, NioCode::AcceptOneFramed}) {
    const int number = static_cast<int>(code);
    const std::uint16_t port = freePort();
    NioConnectionRecord served = newConnection();
    std::thread server([&] {
      served.NIO_PORT = port;
      nio(served, code);
    });
    NioConnectionRecord client = connectWhenListening(port, NioCode::ConnectFramed);
    server.join();
    ASSERT_EQ(client.NIO_RETURN_CODE, 0) << number;
    ASSERT_EQ(served.NIO_RETURN_CODE, 0) << number << " " << messageOf(served);
    EXPECT_EQ(served.NIO_PORT, client.NIO_PORT) << number;
    EXPECT_EQ(messageOf(served), "Connection  on socket " + digits9(served.NIO_SOCKET));
    EXPECT_EQ(served.NIO_RECEIVE_BUFFER != kNoFrameBuffer, code == NioCode::AcceptOneFramed) << number;
    nio(client, NioCode::End);
    nio(served, NioCode::End);
  }

  NioConnectionRecord listening = newConnection();
  nio(listening, NioCode::ListenFramed);
  ASSERT_EQ(listening.NIO_RETURN_CODE, 0);
  EXPECT_NE(listening.NIO_RECEIVE_BUFFER, kNoFrameBuffer);
  const std::uint16_t port = qv::test::localPort(listening.NIO_SOCKET);
  NioConnectionRecord nonBlocking = connectTo(port, NioCode::ConnectWithoutBlockingFramed);
  if (nonBlocking.NIO_RETURN_CODE == -1) {
    EXPECT_EQ(nonBlocking.NIO_ERROR_CODE, WSAEWOULDBLOCK);
    EXPECT_EQ(nonBlocking.NIO_RECEIVE_BUFFER, kNoFrameBuffer) << "no buffers before the connection is made";
  } else {
    EXPECT_NE(nonBlocking.NIO_RECEIVE_BUFFER, kNoFrameBuffer);
  }
  NioConnectionRecord served = listening;
  nio(served, NioCode::Accept);
  EXPECT_EQ(served.NIO_RETURN_CODE, 0);
  nio(nonBlocking, NioCode::End);
  nio(served, NioCode::Close);
  nio(listening, NioCode::End);
  EXPECT_EQ(listening.NIO_RECEIVE_BUFFER, kNoFrameBuffer);
}

TEST_F(Nio, CloseUnknownCodesKeepAliveAndTheCryptRecord) {
  // Code 7 on a closed socket records the error and leaves the return code.
  Listener listener;
  NioConnectionRecord client = connectTo(listener.port);
  NioConnectionRecord served = listener.accept();
  nio(client, NioCode::KeepAlive);
  EXPECT_EQ(client.NIO_RETURN_CODE, 0);
  nio(client, NioCode::Close);
  client.NIO_RETURN_CODE = 77;
  nio(client, NioCode::Close);
  EXPECT_EQ(client.NIO_RETURN_CODE, 77);
  EXPECT_EQ(client.NIO_ERROR_CODE, WSAENOTSOCK);
  EXPECT_EQ(messageOf(client), "WSAENOTSOCK/Socket operation on nonsocket.");
  // Keep-alive on no socket: the message of its own, no error code.
  client.NIO_ERROR_CODE = 5;
  nio(client, NioCode::KeepAlive);
  EXPECT_EQ(client.NIO_RETURN_CODE, -1);
  EXPECT_EQ(messageOf(client), "Set keepalive failed...");
  EXPECT_EQ(client.NIO_ERROR_CODE, 5);
  // An unknown code changes nothing but the message.
  client.NIO_RETURN_CODE = 55;
  nio(client, 12);
  EXPECT_EQ(client.NIO_RETURN_CODE, 55);
  EXPECT_EQ(messageOf(client), "");
  char crypt[405] = {};
  nio(client, NioCode::EncryptRecords, crypt);
  EXPECT_EQ(client.NIO_RETURN_CODE, 0);
  nio(served, NioCode::Close);
}

// A host given by name is resolved and replaced by its official name; one that never resolves is
// tried four times, and the call fails without an error code of its own.
TEST_F(Nio, HostNames) {
  Listener listener;
  NioConnectionRecord client = newConnection();
  qv::test::setHost(client, "localhost");
  client.NIO_PORT = listener.port;
  nio(client, NioCode::Connect);
  ASSERT_EQ(client.NIO_RETURN_CODE, 0) << messageOf(client);
  EXPECT_EQ(client.NIO_HOST[sizeof client.NIO_HOST - 1], '\0');
  EXPECT_FALSE(std::string(qv::untilNul(client.NIO_HOST, sizeof client.NIO_HOST)).empty());
  NioConnectionRecord served = listener.accept();
  nio(client, NioCode::Close);
  nio(served, NioCode::Close);

  NioConnectionRecord lost = newConnection();
  qv::test::setHost(lost, "no-such-host.invalid");
  lost.NIO_PORT = listener.port;
  lost.NIO_ERROR_CODE = 3;
  nio(lost, NioCode::Connect);
  EXPECT_EQ(lost.NIO_RETURN_CODE, -1);
  EXPECT_EQ(lost.NIO_ERROR_CODE, 3);
  EXPECT_EQ(lost.NIO_SOCKET, 0u);
}

}  // namespace
