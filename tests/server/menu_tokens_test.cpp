// The server's token table and a login over it, in this process through the server's own parts:
// tokens are added up to the capacity and never beyond, a purge takes the first run of one
// sequence only, sequence numbers skip 0, and a login that finds the table full is refused with
// "0100" rather than overwrite the live tokens of other logins; a file operation of a login that
// fails is traced by the server with its status.
#include <gtest/gtest.h>

#include <memory>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "server/console.h"
#include "server/login.h"
#include "server/login_reply.h"
#include "server/menu_tokens.h"
#include "server/server_state.h"
#include "server/server_trace.h"
#include "server/settings.h"
#include "tests/server/files/cio_fixture.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

using namespace qv::server;

// Every program of this test traces from its start, into the event log without its boxes.
const bool serverTraced = SetEnvironmentVariableA("QV", "9F") != FALSE;

int itemOf(ServerTables& t, int k) { return std::stoi(std::string(t.token(k).TOKEN_ITEM, 4)); }

TEST(MenuTokens, AreAddedUpToTheCapacityAndPurgedRunByRun) {
  ServerTables t;
  ASSERT_TRUE(t.allocate(1));
  EXPECT_EQ(t.capacity().t, 30);
  for (int k = 1; k <= 10; ++k) ASSERT_TRUE(addToken(t, 7, zeroPadded(k, 4)).has_value());
  for (int k = 11; k <= 20; ++k) ASSERT_TRUE(addToken(t, 8, zeroPadded(k, 4)).has_value());
  for (int k = 21; k <= 30; ++k) ASSERT_TRUE(addToken(t, 7, zeroPadded(k, 4)).has_value());
  EXPECT_FALSE(addToken(t, 9, "0031").has_value()) << "a full table takes no more";
  EXPECT_EQ(tokensInUse(t), 30);
  MenuToken key{};
  putBig32(key.TOKEN_SEQUENCE, 8);
  std::memcpy(key.TOKEN_ITEM, "0015", 4);
  EXPECT_EQ(findToken(t, key), std::optional<std::string>("0015"));
  purgeSequence(t, 7);
  EXPECT_EQ(tokensInUse(t), 20) << "only the first run of a sequence goes";
  EXPECT_EQ(itemOf(t, 1), 11);
  EXPECT_EQ(itemOf(t, 11), 21);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&t.token(21)), 8), std::string(8, '\0'));
  purgeSequence(t, 4);
  EXPECT_EQ(tokensInUse(t), 20) << "a sequence without tokens changes nothing";
  putBig32(t.tokenHeader().TKN_LAST, 0xFFFFFFFF);
  EXPECT_EQ(allocateSequence(t), 1u) << "the number after the last wraps to 1, never 0";
  EXPECT_EQ(sequenceInProgress(t), 1u);
  t.free();
}

// The server's files in the folder: the settings with no default password, one application on
// the default menu, no users and no addresses.
void writeFiles(CioFolder& folder) {
  Settings settings{};
  settings.r1 = newSettingsRecord();
  std::memset(settings.r1.CFG_DEFAULT_PASSWORD, ' ', 10);
  folder.cfg("02", 1, settings);
  folder.cfg("10", 1, settings);
  ApplicationArea a = application("0001", "ORDERS");
  setText(a.APP_RECORD.APP_EXECUTABLE, "C:\\APPS\\ORDERS.EXE");
  a.APP_RECORD.APP_AVAILABILITY = 'D';
  folder.io("02", a);
  folder.io("10", a);
  UserRecord u{};
  SubnetRecord n{};
  folder.io("02", u);
  folder.sub("02", n);
  folder.cfg("04", 1, settings);
  folder.io("04", a);
  folder.io("04", u);
  folder.sub("04", n);
}

// The server in this process on the folder's files, its settings loaded, with one seat and the
// place of one client connection from 127.0.0.5 on socket 4242.
struct InProcessServer {
  explicit InProcessServer(CioFolder& folder) : s(std::make_unique<Server>()) {
    s->files.block = folder.block;
    s->log = std::make_unique<files::ServerLog>(s->files.block, list, refresh);
    startConsole(*s);
    openFiles(*s);
    loadSettings(*s);
    s->install.maximumClients = 1;
    allocated = s->tables.allocate(1);
  }
  ~InProcessServer() {
    closeFiles(*s);
    s->tables.free();
  }
  ClientPlace client() {
    s->tables.setSocketCount(2);  // the two listeners' places
    const int place = s->tables.addSocket(4242);
    ConnectionEntry& e = s->tables.connection(place);
    setText(e.CON_ADDRESS, "127.0.0.5");
    e.CON_KIND = ConnectionKind::kClient;
    s->clients = 1;
    return {place, 4242};
  }

  files::ConsoleLogList list{};
  char refresh = 0;
  std::unique_ptr<Server> s;
  bool allocated = false;
};

TEST(MenuTokens, ALoginThatFindsTheTableFullIsRefusedAsAFullServer) {
  CioFolder folder("qv_server_tokens");
  writeFiles(folder);
  InProcessServer server(folder);
  Server& s = *server.s;
  ASSERT_TRUE(server.allocated);
  // Another login's thirty live tokens fill the table of one seat.
  for (int k = 1; k <= 30; ++k) ASSERT_TRUE(addToken(s.tables, 99, "0001").has_value());
  login(s, server.client(), clientRequest(RequestCode::kLogin, "", "          "));
  EXPECT_EQ(std::string(s.reply.REPLY_STATUS, 4), "0100");
  EXPECT_EQ(tokensInUse(s.tables), 30) << "the other login's tokens stay";
  EXPECT_EQ(s.reply.REPLY_NAMES[0][0], '\0') << "no entry placed";
}

// A file operation of the login that fails is traced once by the server, with its entry, its
// operation and its status; the login goes on as before. Here the user's stored record has another
// length than the program's: its read answers "39" and the user counts as unknown.
TEST(MenuTokens, AFailedFileOperationOfALoginIsTracedWithItsStatus) {
  ASSERT_TRUE(serverTraced);
  serverTrace().registerOnce();  // as the server's start registers it
  CioFolder folder("qv_server_traced_login");
  writeFiles(folder);
  const std::string shortRecord = bytesOf(user("BADLEN")).substr(0, 1000);
  {
    RawDatabase raw(folder.database());
    raw.put("SUSERS", shortRecord.substr(0, 20), shortRecord);
  }
  InProcessServer server(folder);
  Server& s = *server.s;
  ASSERT_TRUE(server.allocated);
  EventLogCursor cursor;
  login(s, server.client(), clientRequest(RequestCode::kLogin, "BADLEN", "          "));
  EXPECT_EQ(std::string(s.reply.REPLY_STATUS, 4), "0000") << "an unknown user, who gets the default menu";
  std::vector<std::string> failures;
  for (const LogLine& l : withLabel(cursor.newLines(), "File operation failed (Entry/Op/St)"))
    if (trimmed(l.routine) == "QVServer")
      failures.push_back(std::string(trimmed(l.value(1))) + " " + std::string(trimmed(l.value(2))) + " " +
                         std::string(trimmed(l.value(3))));
  EXPECT_EQ(failures, std::vector<std::string>{"USR-IO 06 39"}) << lastLines(cursor.newLines(), 20);
}

}  // namespace
}  // namespace qv::test
