// The server's token table and a login over it, in this process through the server's own parts:
// tokens are added up to the capacity and never beyond, a purge takes the first run of one
// sequence only, sequence numbers skip 0, and a login that finds the table full is refused with
// "0100" rather than overwrite the live tokens of other logins.
#include <gtest/gtest.h>

#include <memory>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "server/console.h"
#include "server/login.h"
#include "server/login_reply.h"
#include "server/menu_tokens.h"
#include "server/server_state.h"
#include "server/settings.h"
#include "tests/server/files/cio_fixture.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

using namespace qv::server;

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

TEST(MenuTokens, ALoginThatFindsTheTableFullIsRefusedAsAFullServer) {
  CioFolder folder("qv_server_tokens");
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

  auto s = std::make_unique<Server>();
  s->files.block = folder.block;
  files::ConsoleLogList list{};
  char refresh = 0;
  s->log = std::make_unique<files::ServerLog>(s->files.block, list, refresh);
  startConsole(*s);
  openFiles(*s);
  loadSettings(*s);
  s->install.maximumClients = 1;
  ASSERT_TRUE(s->tables.allocate(1));
  // Another login's thirty live tokens fill the table of one seat.
  for (int k = 1; k <= 30; ++k) ASSERT_TRUE(addToken(s->tables, 99, "0001").has_value());
  s->tables.setSocketCount(2);  // the two listeners' places
  const int place = s->tables.addSocket(4242);
  ConnectionEntry& e = s->tables.connection(place);
  setText(e.CON_ADDRESS, "127.0.0.5");
  e.CON_KIND = ConnectionKind::kClient;
  s->clients = 1;
  login(*s, 4242, clientRequest(RequestCode::kLogin, "", "          "));
  EXPECT_EQ(std::string(s->reply.REPLY_STATUS, 4), "0100");
  EXPECT_EQ(tokensInUse(s->tables), 30) << "the other login's tokens stay";
  EXPECT_EQ(s->reply.REPLY_NAMES[0][0], '\0') << "no entry placed";
  closeFiles(*s);
  s->tables.free();
}

}  // namespace
}  // namespace qv::test
