// The Winsock wrapper program: the socket error names and texts, the socket error kept apart from
// the Windows error, the entries' own result rules, which entries the DLL exports, and the QV_WSA
// lines of a traced run.
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/transport_records.h"
#include "tests/support/child_process.h"
#include "tests/support/records.h"
#include "tests/support/trace_values.h"
#include "tests/support/traced_run.h"

namespace {

const DebugBlock kCaller = qv::test::programBlock("SOCKTEST");
// Used for a single call in the traced child, whose RETURNSOCKETERROR line TracedRun then looks
// for.
const DebugBlock kTracingCaller = qv::test::programBlock("SOCKTEST", '9');

struct Described {
  std::int32_t code;
  std::string text;  // all 100 characters
};

// The '#' fill and the full 100 characters make missing padding visible to the caller. Asking has
// a side effect: the code asked for becomes the kept socket error.
Described textOf(std::int32_t code, const DebugBlock& caller = kCaller) {
  SocketErrorRecord r;
  std::memset(&r, '#', sizeof r);
  r.ERROR_CODE = code;
  QX_RETURNSOCKETERRORTEXT(&caller, &r);
  return {r.ERROR_CODE, std::string(r.ERROR_TEXT, sizeof r.ERROR_TEXT)};
}

// Reads the kept error without clearing it, so tests can call it repeatedly between two entries.
Described lastSocketError(const DebugBlock& caller = kCaller) {
  SocketErrorRecord r;
  std::memset(&r, '#', sizeof r);
  QX_RETURNSOCKETERROR(&caller, &r);
  return {r.ERROR_CODE, std::string(r.ERROR_TEXT, sizeof r.ERROR_TEXT)};
}

std::string trimmedText(const Described& d) { return std::string(qv::trimmed(d.text)); }

// Starts Windows Sockets once for all tests of the suite, since the socket calls need it. The
// result begins at -1, so the 0 expected must come from the entry.
class SocketWrappers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WSADATA d;
    const std::int32_t version = 0x0202;
    std::int32_t result = -1;
    QX_WSASTARTUP(&kCaller, &version, &d, &result);
    ASSERT_EQ(result, 0);
  }
};

TEST_F(SocketWrappers, ErrorTextsOfTheTable) {
  // The cases cover the three shapes a text can have: a name with a sentence behind a slash, a
  // name alone, and the common text for codes without a name, 0 among them.
  const struct {
    std::int32_t code;
    const char* text;
  } cases[] = {
      {10061, "WSAECONNREFUSED/Connection refused."},
      {10047, "WSAEAFNOSUPPORT/Address family not supported by protocol family."},
      {10035, "WSAEWOULDBLOCK/Resource temporarily unavailable."},
      {10048, "WSAEADDRINUSE/Address already in use."},
      {10054, "WSAECONNRESET/Connection reset by peer."},
      {10060, "WSAETIMEDOUT/Connection timed out."},
      {10093, "WSANOTINITIALISED/Successful WSAStartup not yet performed."},
      {11001, "WSAHOST_NOT_FOUND/Host not found."},
      {11005, "WSA-QOS-RECEIVERS"},
      {11024, "WSA-QOS-EUNKOWNPSOBJ"},
      {10108, "WSASERVICE-NOT-FOUND"},
      {-1, "WSA-WAIT-FAILED"},
      {0, "Unknown Windows Sockets error"},
      {1, "Unknown Windows Sockets error"},
      {12345, "Unknown Windows Sockets error"},
  };
  for (const auto& c : cases) {
    const Described d = textOf(c.code);
    EXPECT_EQ(d.code, c.code);
    // Compares the padding as well, so a text that is right but not filled up with blanks fails.
    EXPECT_EQ(d.text, qv::test::padded(c.text, 100)) << c.code;
  }
}

// 98 codes carry a name, 50 of them a sentence as well; every text fits its 100 characters.
TEST_F(SocketWrappers, TheTableHolds98NamesAnd50Sentences) {
  int named = 0, withSentence = 0;
  // The range starts at -1 because that code has a name too. Codes with the common unknown text
  // are passed over, so `named` counts only real entries.
  for (std::int32_t code = -1; code <= 12000; ++code) {
    const std::string text = trimmedText(textOf(code));
    if (text == "Unknown Windows Sockets error") continue;
    ++named;
    // A text that filled the whole area might have been cut off; a shorter one is complete.
    ASSERT_LT(text.size(), 100u) << code;
    const auto slash = text.find('/');
    if (slash == std::string::npos) continue;
    ++withSentence;
    EXPECT_EQ(text.substr(0, 3), "WSA") << code;
    EXPECT_EQ(text.back(), '.') << code;
  }
  EXPECT_EQ(named, 98);
  EXPECT_EQ(withSentence, 50);
}

// The code a failed call keeps stands until the next calling entry, also when Windows Sockets has
// forgotten it; a text asked for a code makes that code the kept one.
TEST_F(SocketWrappers, TheKeptSocketError) {
  const std::int32_t family = AF_INET, type = SOCK_STREAM, protocol = IPPROTO_TCP;
  std::int32_t s = 0;
  QX_SOCKET(&kCaller, &family, &type, &protocol, &s);
  ASSERT_NE(s, static_cast<std::int32_t>(INVALID_SOCKET));
  sockaddr_in nowhere{};
  nowhere.sin_family = AF_INET;
  nowhere.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  {
    // Binding to port 0 lets the system choose a free port, and getsockname reads it back into
    // `nowhere`. Once the probe is closed nobody listens there, so the connect below is refused.
    const SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    int length = sizeof nowhere;
    bind(probe, reinterpret_cast<sockaddr*>(&nowhere), sizeof nowhere);
    getsockname(probe, reinterpret_cast<sockaddr*>(&nowhere), &length);
    closesocket(probe);
  }
  const std::int32_t length = sizeof nowhere;
  std::int32_t result = 0;
  QX_CONNECT(&kCaller, &s, &nowhere, &length, &result);
  EXPECT_EQ(result, SOCKET_ERROR);
  // Both of the system's own error values are cleared, so the code read next can only come from
  // the copy the wrappers keep.
  SetLastError(0);
  WSASetLastError(0);
  Described d = lastSocketError();
  EXPECT_EQ(d.code, WSAECONNREFUSED);
  EXPECT_EQ(trimmedText(d), "WSAECONNREFUSED/Connection refused.");
  EXPECT_EQ(lastSocketError().code, WSAECONNREFUSED) << "asked twice, the same code";

  // A successful call of any entry clears it.
  const std::int16_t one = 1;
  std::int16_t net = 0;
  QX_HTONS(&kCaller, &one, &net);
  // The bytes of 0x0001 swapped give 0x0100, which is 256.
  EXPECT_EQ(net, 256);
  d = lastSocketError();
  EXPECT_EQ(d.code, 0);
  EXPECT_EQ(trimmedText(d), "Unknown Windows Sockets error");

  EXPECT_EQ(textOf(10060).code, 10060);
  // Cleared again to show that 10060 was kept by the text call and does not come from Windows
  // Sockets.
  WSASetLastError(0);
  EXPECT_EQ(lastSocketError().code, 10060);

  // The general wrappers' error does not see it.
  std::int32_t windowsError = -1;
  QX_GETLASTERROR(&kCaller, &windowsError);
  EXPECT_NE(windowsError, 10060);
  QX_CLOSESOCKET(&kCaller, &s, &result);
  EXPECT_EQ(result, 0);
}

TEST_F(SocketWrappers, ResultRulesOfTheEntries) {
  // A socket that cannot be made keeps its error.
  const std::int32_t badFamily = 99, type = SOCK_STREAM, protocol = IPPROTO_TCP;
  std::int32_t s = 0;
  QX_SOCKET(&kCaller, &badFamily, &type, &protocol, &s);
  EXPECT_EQ(s, static_cast<std::int32_t>(INVALID_SOCKET));
  EXPECT_NE(lastSocketError().code, 0);

  // Bind always passes 16 and says so in the caller's length.
  const std::int32_t family = AF_INET;
  QX_SOCKET(&kCaller, &family, &type, &protocol, &s);
  sockaddr_in loopback{};
  loopback.sin_family = AF_INET;
  loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The length is deliberately wrong: it goes in as 99 and must come back as 16, the size of a
  // sockaddr_in. The port is 0, so the bind cannot clash with another program.
  std::int32_t length = 99, result = -1;
  QX_BIND(&kCaller, &s, &loopback, &length, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(length, 16);

  // The all-ones address is INADDR_NONE, so it reads as a failure.
  std::int32_t address = 0;
  QX_INET_ADDR(&kCaller, "255.255.255.255", &address);
  // As a signed number INADDR_NONE is -1, so a caller cannot tell this valid address from a text
  // that could not be read.
  EXPECT_EQ(address, static_cast<std::int32_t>(INADDR_NONE));
  QX_INET_ADDR(&kCaller, "127.0.0.1", &address);
  EXPECT_EQ(address, static_cast<std::int32_t>(htonl(INADDR_LOOPBACK)));
  std::int32_t dotted = 0;
  QX_INET_NTOA(&kCaller, &address, &dotted);
  ASSERT_NE(dotted, 0);
  // The entry hands back the address of the text as a 32-bit number, which is widened before it
  // becomes a pointer again.
  EXPECT_STREQ(reinterpret_cast<const char*>(static_cast<std::intptr_t>(dotted)), "127.0.0.1");

  // A select that times out gives 0 and keeps nothing.
  const std::int32_t backlog = 1, count = 1;
  // The socket has to listen for the select and the accept that follow; nobody ever connects to
  // it.
  QX_LISTEN(&kCaller, &s, &backlog, &result);
  // Laid out like an fd_set of 32-bit sockets, a count followed by the handles, but with room for
  // 1500 of them. Only the first is in use.
  struct {
    std::uint32_t count;
    std::uint32_t sockets[1500];
  } readable{1, {static_cast<std::uint32_t>(s)}};
  // No seconds and 1000 microseconds: the select gives up after a millisecond.
  const timeval noWait{0, 1000};
  QX_SELECT(&kCaller, &count, &readable, nullptr, nullptr, &noWait, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(lastSocketError().code, 0);

  // Non-blocking by the argument 1: an accept with nobody waiting returns at once with 10035.
  std::int32_t on = 1;
  QX_IOCTLSOCKET(&kCaller, &s, &on, &result);
  EXPECT_EQ(result, 0);
  sockaddr_in peer{};
  std::int32_t peerLength = sizeof peer, accepted = 0;
  QX_ACCEPT(&kCaller, &s, &peer, &peerLength, &accepted);
  EXPECT_EQ(accepted, static_cast<std::int32_t>(INVALID_SOCKET));
  EXPECT_EQ(lastSocketError().code, WSAEWOULDBLOCK);

  // The byte-order conversions of a socket.
  const std::int32_t hostValue = 0x01020304;
  std::int32_t netValue = 0;
  QX_WSAHTONL(&kCaller, &s, &hostValue, &netValue, &result);
  EXPECT_EQ(result, 0);
  // Network order puts the highest byte first, so on this machine the four bytes come out
  // reversed; the short value below swaps its two bytes in the same way.
  EXPECT_EQ(netValue, 0x04030201);
  const std::int16_t shortValue = 0x0102;
  std::int16_t shortNet = 0;
  QX_WSAHTONS(&kCaller, &s, &shortValue, &shortNet, &result);
  EXPECT_EQ(shortNet, 0x0201);
  std::int32_t back = 0;
  QX_WSANTOHL(&kCaller, &s, &netValue, &back, &result);
  EXPECT_EQ(result, 0);
  // Converting back must give the starting value, which ties the two directions together.
  EXPECT_EQ(back, hostValue);
  QX_CLOSESOCKET(&kCaller, &s, &result);
}

// Every entry that takes a socket fails on one already closed and keeps WSAENOTSOCK, untraced
// too; a name asked of a socket without a peer, and a host name without room, keep codes of their own.
TEST_F(SocketWrappers, EntriesOnAClosedSocketKeepTheirError) {
  const std::int32_t family = AF_INET, type = SOCK_STREAM, protocol = IPPROTO_TCP;
  std::int32_t s = 0, result = -1;
  QX_SOCKET(&kCaller, &family, &type, &protocol, &s);
  ASSERT_NE(s, static_cast<std::int32_t>(INVALID_SOCKET));
  sockaddr_in address{};
  std::int32_t length = sizeof address;
  // This has to run while the socket is still open: it exists but has no peer, hence WSAENOTCONN.
  // After the close the same entry reports WSAENOTSOCK.
  QX_GETPEERNAME(&kCaller, &s, &address, &length, &result);
  EXPECT_EQ(result, SOCKET_ERROR);
  EXPECT_EQ(lastSocketError().code, WSAENOTCONN);
  // From here `s` is a stale handle. No socket may be made before the loop has ended, because a
  // new one could get the same number and the calls would then succeed.
  QX_CLOSESOCKET(&kCaller, &s, &result);
  ASSERT_EQ(result, 0);

  char buffer[16] = "data";
  const std::int32_t size = sizeof buffer, flags = 0, level = SOL_SOCKET, option = SO_RCVBUF,
                     direction = SD_SEND, processId = static_cast<std::int32_t>(GetCurrentProcessId());
  std::int32_t value = 4096, valueLength = sizeof value;
  char info[512] = {};
  // The lambdas capture by reference and share `s`, `result` and the buffers, so each call sees
  // the closed socket and reports through the same variable.
  const std::vector<std::pair<std::string, std::function<void()>>> calls = {
      {"recv", [&] { QX_RECV(&kCaller, &s, buffer, &size, &flags, &result); }},
      {"send", [&] { QX_SEND(&kCaller, &s, buffer, &size, &flags, &result); }},
      {"getsockopt", [&] { QX_GETSOCKOPT(&kCaller, &s, &level, &option, &value, &valueLength, &result); }},
      {"setsockopt", [&] { QX_SETSOCKOPT(&kCaller, &s, &level, &option, &value, &valueLength, &result); }},
      {"shutdown", [&] { QX_SHUTDOWN(&kCaller, &s, &direction, &result); }},
      {"getsockname", [&] { QX_GETSOCKNAME(&kCaller, &s, &address, &length, &result); }},
      {"getpeername", [&] { QX_GETPEERNAME(&kCaller, &s, &address, &length, &result); }},
      {"WSADuplicateSocket", [&] { QX_WSADUPLICATESOCKET(&kCaller, &s, &processId, info, &result); }},
  };
  for (const auto& [name, call] : calls) {
    // Reset each time, so that the failure seen belongs to this entry and not to the one before.
    result = 0;
    call();
    EXPECT_EQ(result, SOCKET_ERROR) << name;
    EXPECT_EQ(lastSocketError().code, WSAENOTSOCK) << name;
    // A call that succeeds clears the kept code for the next one.
    const std::int16_t one = 1;
    std::int16_t net = 0;
    // Without this, an entry that failed but kept no error would pass on the code left by its
    // predecessor.
    QX_HTONS(&kCaller, &one, &net);
  }

  // A host name that does not fit the caller's area.
  char host[2] = {};
  // One byte has room for the closing NUL only, so no real host name fits.
  const std::int32_t tooSmall = 1;
  result = 0;
  QX_GETHOSTNAME(&kCaller, host, &tooSmall, &result);
  EXPECT_EQ(result, SOCKET_ERROR);
  EXPECT_EQ(lastSocketError().code, WSAEFAULT);

  // A socket of an unknown family cannot be made.
  const std::int32_t badFamily = 99, none = 0;
  std::int32_t made = 0;
  QX_WSASOCKET(&kCaller, &badFamily, &type, &protocol, nullptr, &none, &none, &made);
  EXPECT_EQ(made, static_cast<std::int32_t>(INVALID_SOCKET));
  EXPECT_NE(lastSocketError().code, 0);
}

TEST(SocketExports, TheDllExportsTheWrappersThatApplicationsCall) {
  HMODULE dll = LoadLibraryA("QV32.dll");
  ASSERT_NE(dll, nullptr);
  const char* exported[] = {
      "QX_ACCEPT", "QX_BIND", "QX_CLOSESOCKET", "QX_CONNECT", "QX_GETADDRESSBYNAME", "QX_GETHOSTBYADDR",
      "QX_GETHOSTBYNAME", "QX_GETHOSTNAME", "QX_GETPEERNAME", "QX_GETSOCKNAME", "QX_GETSOCKOPT",
      "QX_SETSOCKOPT", "QX_HTONS", "QX_INET_ADDR", "QX_INET_NTOA", "QX_LISTEN", "QX_RECV", "QX_SELECT",
      "QX_SEND", "QX_SHUTDOWN", "QX_SOCKET", "QX_WSASOCKET", "QX_WSADUPLICATESOCKET", "QX_WSACLEANUP",
      "QX_WSAHTONS", "QX_WSASTARTUP", "QX_RETURNSOCKETERROR", "QX_RETURNSOCKETERRORTEXT", "QV_NIO"};
  // Guards the list itself: a name dropped from it by mistake would otherwise go unnoticed.
  EXPECT_EQ(std::size(exported), 29u);
  for (const char* name : exported) EXPECT_NE(GetProcAddress(dll, name), nullptr) << name;
  // These must stay out of the exports. Four of them are called directly by the tests here, so a
  // direct call working says nothing about what the DLL offers.
  for (const char* name : {"QX_IOCTLSOCKET", "QX_WSAHTONL", "QX_WSANTOHL", "QX_WSAT", "Q_BASE64"}) {
    EXPECT_EQ(GetProcAddress(dll, name), nullptr) << name;
  }
}

// The program entry first: it registers QV_WSA and says so; later calls of it do nothing.
QV_CHILD_CASE(traced_wrappers) {
  // Called twice in a row and once more before the close, yet TracedRun expects a single "Program
  // started" line.
  QX_WSAT();
  QX_WSAT();
  WSADATA d;
  const std::int32_t version = 0x0202;
  std::int32_t result = -1;
  QX_WSASTARTUP(&kCaller, &version, &d, &result);
  const std::int16_t one = 1;
  std::int16_t net = 0;
  QX_HTONS(&kCaller, &one, &net);
  const std::int32_t family = AF_INET, type = SOCK_STREAM, protocol = IPPROTO_TCP;
  std::int32_t s = 0;
  QX_SOCKET(&kCaller, &family, &type, &protocol, &s);
  sockaddr_in closed{};
  closed.sin_family = AF_INET;
  // The connect needs a port where nobody listens; port 1 of this machine serves for that, and the
  // exit code shows whether the refusal came.
  closed.sin_port = htons(1);
  closed.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const std::int32_t length = sizeof closed;
  QX_CONNECT(&kCaller, &s, &closed, &length, &result);
  SocketErrorRecord e;
  // Must follow the connect directly, since a successful entry in between would clear the kept
  // code.
  QX_RETURNSOCKETERROR(&kTracingCaller, &e);
  QX_WSAT();
  QX_CLOSESOCKET(&kCaller, &s, &result);
  // The exit code carries the check out of the child process: 0 only if the refusal was kept.
  return e.ERROR_CODE == WSAECONNREFUSED ? 0 : 1;
}

TEST(SocketWrapperLines, TracedRun) {
  const auto run = qv::test::runTraced("traced_wrappers");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  std::vector<qv::test::LogLine> lines;
  for (const auto& l : run.lines) {
    // The log also holds lines of other routines; only those whose routine begins with QV_WSA are
    // looked at.
    if (l.routine.substr(0, 6) == "QV_WSA") lines.push_back(l);
  }
  using qv::test::labelled;
  EXPECT_EQ(labelled(lines, "Program started").size(), 1u);

  const auto startUp = labelled(lines, "WSAStartup (Desc/Status/LVer/HVer)");
  ASSERT_EQ(startUp.size(), 1u);
  EXPECT_EQ(startUp[0].caller.substr(0, 8), "SOCKTEST");
  WSADATA d;
  // The description differs between systems, so the test asks its own Windows Sockets for it and
  // compares the first 20 characters. The cleanup below balances this start.
  WSAStartup(MAKEWORD(2, 2), &d);
  EXPECT_EQ(startUp[0].value(1), qv::test::padded(qv::untilNul(d.szDescription, 20), 20));
  EXPECT_EQ(startUp[0].value(3), " 0202 2020h    ") << "the version in use, two bytes shown in hexadecimal";
  WSACleanup();

  const auto htons = labelled(lines, "htons            (In:host/Out:net)");
  ASSERT_EQ(htons.size(), 1u);
  EXPECT_EQ(htons[0].value(1), qv::test::padded(qv::test::hexShown(1), 20));
  EXPECT_EQ(htons[0].value(2), qv::test::hexShown(256));
  // The call writes two lines, one before and one after. Finding exactly one for "htons" also
  // shows that labels are compared whole, since the longer label begins with the same word.
  const auto htonsPre = labelled(lines, "htons");
  ASSERT_EQ(htonsPre.size(), 1u);
  EXPECT_EQ(htonsPre[0].value(1), "Pre-Call            ");

  const auto socketLine = labelled(lines, "socket  (AdrFam/Type/Proto/socket)");
  ASSERT_EQ(socketLine.size(), 1u);
  EXPECT_EQ(socketLine[0].value(1), qv::test::numberShown(AF_INET, 20));
  EXPECT_EQ(socketLine[0].value(2), qv::test::numberShown(SOCK_STREAM));
  EXPECT_EQ(socketLine[0].value(3), qv::test::numberShown(IPPROTO_TCP));

  const auto refused = labelled(lines, ">connect (Sock/Fam/Port/Addr/Name)");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].value(2), qv::test::hexShown(AF_INET));
  EXPECT_EQ(refused[0].value(3), qv::test::hexShown(1)) << "the port in host order";
  EXPECT_EQ(refused[0].value(4), qv::test::hexShown(0x7F000001));

  const auto described = labelled(lines, "RETURNSOCKETERROR    (DWERRORCODE)");
  ASSERT_EQ(described.size(), 1u);
  // The traced code is the refusal kept from the connect, the same one the child checked for its
  // exit code.
  EXPECT_EQ(described[0].value(1), qv::test::numberShown(WSAECONNREFUSED, 20));
  EXPECT_EQ(labelled(lines, "closesocket            (Socket/RC)").size(), 1u);
}

}  // namespace
