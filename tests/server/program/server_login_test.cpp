// Logins against the real QVSERVER.exe from raw clients on loopback, one server for the table of
// cases: users known, unknown, wrong and blocked; the default password as spaces, never set, set
// and given; the registered users and addresses (exact, by prefix, bound to a user); one
// connection per address; client versions compared as text; the run mode; a full server; a login
// without a session key; the seats taken by logins only, and the pool of connections that have
// not logged in. The settings of each case reach the running server as the configuration
// tool's do: written to the file, then picked up at the next minute of the server's clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

using server::LoginReply;

// Checks which status code and menu a login gets as accounts, settings and open connections vary.
// SetUpTestSuite fills the files and starts the server once; login makes a connection, sends one
// login over it and hands back the reply, and runCases compares such replies with a table of rows.
// The tests share the server, its clock and its records, so a test that changes a setting with
// apply puts it back at its end. Address records stay, and a later test counts on those of an
// earlier one.
constexpr char kNoPassword[] = "          ";
// Built with a length, because a literal of zero bytes would read as empty text. It is a different
// value from ten blanks, and the server treats the two in opposite ways as a default password.
const std::string kNeverSet(10, '\0');

// Works on a copy of the record and returns it. Each row of items is the application's number, the
// command tail and the run limit, and the order of the rows is the order of the user's menu. The
// caller keeps the number of rows within USR_MENU_ITEM.
UserRecord withItems(UserRecord u, std::string_view password, char includeDefault,
                     std::vector<std::array<std::string_view, 3>> items) {
  setText(u.USR_FIRST_NAME, "Anne");
  setText(u.USR_PASSWORD, password);
  u.USR_DEFAULT_MENU = includeDefault;
  u.USR_BLOCKED = '0';
  // The whole table is blanked first, so the slots behind the last row hold blanks and not what
  // the record came with.
  std::memset(u.USR_MENU_ITEM, ' ', sizeof u.USR_MENU_ITEM);
  for (std::size_t i = 0; i < items.size(); ++i) {
    setText(u.USR_MENU_ITEM[i].USR_ITEM, items[i][0]);
    setText(u.USR_MENU_ITEM[i].USR_ITEM_TAIL, items[i][1]);
    setText(u.USR_MENU_ITEM[i].USR_ITEM_RUN_LIMIT, items[i][2]);
  }
  return u;
}

// The name also gives the executable and the command tail, so a reply that shows "/PAYROLL" took
// the application's own tail. Availability 'D' puts the application on the default menu, 'A' only
// on the menu of a user who has it as an item. With 'N' it cannot be launched: 'G' then shows it
// greyed and 'H' leaves it out.
ApplicationArea app(std::string_view item, std::string_view name, char availability, char unavailable = 'H') {
  ApplicationArea a = application(item, name);
  setText(a.APP_RECORD.APP_EXECUTABLE, "C:\\APPS\\" + std::string(name) + ".EXE");
  setText(a.APP_RECORD.APP_COMMAND_TAIL, "/" + std::string(name));
  setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
  a.APP_RECORD.APP_AVAILABILITY = availability;
  a.APP_RECORD.APP_WHEN_UNAVAILABLE = unavailable;
  return a;
}

// Reads names up to the first that starts with X'00' and keeps their order and duplicates, so
// comparing the result also checks the order of the menu. A reply without a menu gives an empty
// list, which is what the refused rows expect.
std::vector<std::string> menuNames(const LoginReply& r) {
  std::vector<std::string> names;
  for (const auto& n : r.REPLY_NAMES) {
    if (n[0] == '\0') break;
    names.emplace_back(trimmed(std::string_view(n, 40)));
  }
  return names;
}

class ServerLogin : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<TestServer>("qv_server_login");
    // Three seats are few enough for a test to fill the server with connections of its own. They
    // also limit every other test: no more than three logins may be open at once.
    server->writeIni("[Server]\r\nMaximumClients=3\r\nServerIdentity=00042\r\n");
    ServerConfigRecord& c = server->settings().r1;
    setText(c.CFG_DEFAULT_PASSWORD, kNoPassword);
    server->createFiles();
    // LEDGER has 'A' and is no user's item, so it would show up in a menu only if the server
    // listed applications nobody was given.
    for (const ApplicationArea& a :
         {app("0001", "ORDERS", 'D'), app("0002", "PAYROLL", 'A'), app("0003", "ARCHIVE", 'N', 'G'),
          app("0004", "OLD", 'N', 'H'), app("0005", "CALC", 'D'), app("0006", "LEDGER", 'A')})
      server->addApplication(a);
    // The items cover one rule each: 0002 with a tail of its own, 0003 greyed, 0001 that is also
    // on the default menu, 0002 again with a blank tail, and 0004 hidden. With the default menu
    // added this gives PAYROLL, ARCHIVE, ORDERS, PAYROLL, CALC: OLD is left out and ORDERS is not
    // listed twice.
    server->addUser(withItems(user("ANNE", "SMITH"), "SECRET", '1',
                              {{"0002", "/ANNE", "005"}, {"0003", "", "999"}, {"0001", "/MINE", "001"},
                               {"0002", "", "999"}, {"0004", "", "999"}}));
    server->addUser(withItems(user("BOB", "JONES"), "BOBPASS", '0', {{"0002", "", "999"}}));
    UserRecord carl = withItems(user("CARL", "WHITE"), "CARLPASS", '1', {{"0002", "", "999"}});
    // Carl's password is right in the test, so the block alone keeps PAYROLL off the menu he gets.
    carl.USR_BLOCKED = '1';
    server->addUser(carl);
    ASSERT_TRUE(server->start());
  }
  static void TearDownTestSuite() { server.reset(); }

  // The settings reach the server at the next minute of its clock, which the next request sees.
  static void apply(const std::function<void(ServerConfigRecord&)>& change) {
    change(server->settings().r1);
    server->saveSettings();
    // The minute is never set back between tests, so each call moves the clock forward: the first
    // sends 01, the next 02. The two digits allow 59 calls in one run of the suite.
    ++minute;
    server->setClock("2026030210" + zeroPadded(minute, 2));
    RawClient tick(server->port());
    ASSERT_TRUE(tick.askKey().has_value()) << "the server answers the round trip after the settings";
  }

  // Empty when the connection could not be secured or no reply came. The connection lives only as
  // long as the call, so a test that needs a seat or an address to stay taken holds a RawClient of
  // its own instead.
  static std::optional<LoginReply> login(std::string_view source, std::string_view user, std::string_view password,
                                         std::string_view version = "00233") {
    RawClient c(server->port(), source);
    if (!c.secure()) return std::nullopt;
    return c.login(user, password, version);
  }

  static std::unique_ptr<TestServer> server;
  static int minute;
};

std::unique_ptr<TestServer> ServerLogin::server;
int ServerLogin::minute = 0;

struct LoginCase {
  const char* name;
  const char* source;
  const char* user;
  // A std::string and not a pointer like its neighbours, so that a password of X'00' bytes keeps
  // its length of ten.
  std::string password;
  const char* status;
  std::vector<std::string> menu;
  const char* version = "00233";
};

// The login function is passed in because it is a protected member of the fixture, which this free
// function cannot call. A std::function carries no default arguments, so the version always comes
// from the row.
void runCases(ServerLogin& suite, const std::vector<LoginCase>& cases,
              const std::function<std::optional<LoginReply>(std::string_view, std::string_view, std::string_view,
                                                            std::string_view)>& login) {
  (void)suite;
  for (const LoginCase& c : cases) {
    const std::optional<LoginReply> r = login(c.source, c.user, c.password, c.version);
    // Stops the table here, since the next lines read the reply. A wrong status or menu only marks
    // the row as failed, and the rows behind it still run.
    ASSERT_TRUE(r.has_value()) << c.name << ": no reply";
    EXPECT_EQ(statusOf(*r), c.status) << c.name;
    EXPECT_EQ(menuNames(*r), c.menu) << c.name;
  }
}

TEST_F(ServerLogin, WithoutADefaultPasswordEveryLoginGetsTheDefaultMenu) {
  const std::vector<std::string> defaults = {"ORDERS", "CALC"};
  runCases(*this,
           {{"blank user", "127.0.0.1", "", kNoPassword, "0000", defaults},
            {"unknown user", "127.0.0.1", "NOBODY", "X", "0000", defaults},
            {"wrong password", "127.0.0.1", "ANNE", "WRONG", "0000", defaults},
            {"blocked user", "127.0.0.1", "CARL", "CARLPASS", "0000", defaults},
            {"registered user", "127.0.0.1", "ANNE", "SECRET", "0000",
             {"PAYROLL", "ARCHIVE", "ORDERS", "PAYROLL", "CALC"}}},
           login);
  // Five logins have used the open menu by now, and the line still stands in the log once: it is
  // not written for each login.
  EXPECT_EQ(server->countInLog("No default password: the default menu is open to every login"), 1)
      << "a public default menu is a choice the log names";
}

TEST_F(ServerLogin, TheReplyOfARegisteredUserByteForByte) {
  const std::optional<LoginReply> r = login("127.0.0.2", "ANNE", "SECRET");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(std::string(r->REPLY_MIN_VERSION, 5), "00233");
  EXPECT_EQ(std::string(trimmed(r->REPLY_TITLE)), "Test Server");
  EXPECT_EQ(std::string(trimmed(r->REPLY_DESCRIPTION)), "The server of the tests");
  EXPECT_EQ(std::string(trimmed(r->REPLY_CONTACT)), "Operations, extension 42");
  EXPECT_EQ(std::string(r->REPLY_ADDRESS, 15), "127.0.0.1      ");
  // The reply's port field is five wide and the settings' four, hence the zero in front: 1875 is
  // sent as 01875.
  EXPECT_EQ(std::string(r->REPLY_PORT, 5), "0" + portField(server->port()));
  EXPECT_EQ(std::string(r->REPLY_FILLER_1, 86), std::string(86, ' '));
  EXPECT_EQ(r->REPLY_CONNECTIONS, '0') << "X'00' in a new file reads as 0";
  EXPECT_EQ(r->REPLY_IDLE_TIME, '6') << "X'00' in a new file reads as 6";
  EXPECT_EQ(std::string(r->REPLY_USER_NAME, 64), "Anne SMITH" + std::string(54, ' '));
  EXPECT_EQ(r->REPLY_WRAPPED, ' ');
  EXPECT_EQ(std::string(r->REPLY_CLIENT_ADDRESS, 15), "127.0.0.2      ");
  // The login being answered is already counted, so a user alone on the server reads 1 and not 0.
  EXPECT_EQ(std::string(r->REPLY_CLIENTS, 4), "0001");
  EXPECT_EQ(std::string(r->REPLY_JOBS, 4), "0000");
  EXPECT_EQ(std::string(r->REPLY_IDENTITY, 5), "00042");
  // Own items in their order: the tail and limit of the item, a greyed entry without a token, an
  // own item of a default application once, as the item; then the default menu's others.
  const auto& e = r->REPLY_ENTRIES;
  // A token is eight bytes: the login's sequence as a big-endian number, then the four digits of
  // the item. For sequence 7 and item 0002 that is X'00000007' followed by the text 0002.
  const std::uint32_t sequence = big32(e[0].ENTRY_TOKEN.TOKEN_SEQUENCE);
  EXPECT_NE(sequence, 0u);
  EXPECT_EQ(std::string(e[0].ENTRY_TOKEN.TOKEN_ITEM, 4), "0002");
  EXPECT_EQ(std::string(trimmed(e[0].ENTRY_TAIL)), "/ANNE");
  EXPECT_EQ(std::string(e[0].ENTRY_RUN_LIMIT, 3), "005");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&e[1].ENTRY_TOKEN), 8), std::string(8, '\0')) << "greyed";
  EXPECT_EQ(std::string(trimmed(e[2].ENTRY_TAIL)), "/MINE");
  EXPECT_EQ(std::string(e[2].ENTRY_RUN_LIMIT, 3), "001");
  EXPECT_EQ(std::string(trimmed(e[3].ENTRY_TAIL)), "/PAYROLL") << "a blank item tail takes the application's";
  EXPECT_EQ(std::string(e[4].ENTRY_TOKEN.TOKEN_ITEM, 4), "0005");
  EXPECT_EQ(big32(e[4].ENTRY_TOKEN.TOKEN_SEQUENCE), sequence) << "one login, one sequence";
  EXPECT_EQ(std::string(e[4].ENTRY_RUN_LIMIT, 3), "999");
  // Five entries are in use, 0 to 4, so the 25 checked here are 5 to 29. The length is given
  // explicitly because the bytes are zeros.
  const auto* rest = reinterpret_cast<const char*>(&e[5]);
  EXPECT_EQ(std::string(rest, sizeof e[0] * 25), std::string(sizeof e[0] * 25, '\0')) << "zeros after the last";
  EXPECT_EQ(std::string(r->REPLY_NAMES[5], 40), std::string(40, '\0'));
  // No other login may come between this one and the first, or the sequence would have moved on by
  // more than one.
  const std::optional<LoginReply> next = login("127.0.0.2", "ANNE", "SECRET");
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(big32(next->REPLY_ENTRIES[0].ENTRY_TOKEN.TOKEN_SEQUENCE), sequence + 1) << "the next login's sequence";
}

TEST_F(ServerLogin, ADefaultPasswordGuardsTheDefaultMenu) {
  apply([](ServerConfigRecord& c) { setText(c.CFG_DEFAULT_PASSWORD, "COMPANY"); });
  // With the menu guarded, a wrong password is refused and no longer falls back to the default
  // menu. Anne gets the default applications by her record's '1' without giving the default
  // password; Bob's '0' leaves him with his own item.
  runCases(*this,
           {{"blank user, the default password", "127.0.0.1", "", "COMPANY", "0000", {"ORDERS", "CALC"}},
            {"blank user, another password", "127.0.0.7", "", "GUESS", "0001", {}},
            {"wrong password with own items", "127.0.0.8", "ANNE", "WRONG", "0001", {}},
            {"including the default menu", "127.0.0.1", "ANNE", "SECRET", "0000",
             {"PAYROLL", "ARCHIVE", "ORDERS", "PAYROLL", "CALC"}},
            {"own items only", "127.0.0.1", "BOB", "BOBPASS", "0000", {"PAYROLL"}}},
           login);
  // Zero bytes keep the default menu closed, even to a login that sends the same ten bytes,
  // whereas ten blanks open it to everyone.
  apply([](ServerConfigRecord& c) { std::memset(c.CFG_DEFAULT_PASSWORD, 0, 10); });
  runCases(*this,
           {{"never set: X'00' matches nothing", "127.0.0.9", "", kNeverSet, "0001", {}},
            {"never set, including the default menu", "127.0.0.1", "ANNE", "SECRET", "0000",
             {"PAYROLL", "ARCHIVE", "ORDERS", "PAYROLL", "CALC"}},
            {"never set, own items only", "127.0.0.1", "BOB", "BOBPASS", "0000", {"PAYROLL"}}},
           login);
  // Later tests need the blanks back: with the menu open to all, Bob gets ORDERS and CALC behind
  // PAYROLL although his record says '0'.
  apply([](ServerConfigRecord& c) { setText(c.CFG_DEFAULT_PASSWORD, kNoPassword); });
}

TEST_F(ServerLogin, RegisteredUsersAndVersions) {
  apply([](ServerConfigRecord& c) { c.CFG_REQUIRE_REGISTERED_USERS = '1'; });
  // The first character that differs decides. "0233 " has '2' where "00233" has '0', so it passes;
  // "0023 " agrees for four characters and then has a blank, which sorts below '3', so it is
  // refused.
  runCases(*this,
           {{"unregistered", "127.0.0.1", "", kNoPassword, "0012", {}},
            {"registered", "127.0.0.1", "BOB", "BOBPASS", "0000", {"PAYROLL", "ORDERS", "CALC"}},
            {"an older client", "127.0.0.1", "BOB", "BOBPASS", "0002", {}, "00232"},
            // Compared as text: "0233 " lies above "00233", "0023 " below it.
            {"four digits and a blank above", "127.0.0.1", "BOB", "BOBPASS", "0000", {"PAYROLL", "ORDERS", "CALC"}, "0233 "},
            {"four digits and a blank below", "127.0.0.1", "BOB", "BOBPASS", "0002", {}, "0023 "}},
           login);
  apply([](ServerConfigRecord& c) { c.CFG_REQUIRE_REGISTERED_USERS = '0'; });
}

TEST_F(ServerLogin, RegisteredAddressesExactByPrefixAndBound) {
  server->addAddress(address('N', "127.0.0.3"));
  apply([](ServerConfigRecord& c) { c.CFG_REQUIRE_REGISTERED_IP = '1'; });
  const std::vector<std::string> bob = {"PAYROLL", "ORDERS", "CALC"};
  runCases(*this,
           {{"an exact address", "127.0.0.3", "BOB", "BOBPASS", "0000", bob},
            {"an unlisted address", "127.0.0.4", "BOB", "BOBPASS", "0010", {}}},
           login);
  // No apply follows: the server finds a new address record at the next login, and only settings
  // wait for the minute.
  server->addAddress(address('N', "127.*"));
  runCases(*this, {{"a prefix", "127.0.0.4", "BOB", "BOBPASS", "0000", bob}}, login);
  server->addAddress(address('N', "127.0.0.*", "BOB"));
  runCases(*this,
           {{"a nearer prefix bound to another user", "127.0.0.4", "ANNE", "SECRET", "0016", {}},
            {"the bound user", "127.0.0.4", "BOB", "BOBPASS", "0000", bob}},
           login);
  apply([](ServerConfigRecord& c) { c.CFG_REQUIRE_REGISTERED_IP = '0'; });
}

TEST_F(ServerLogin, ARefusedAddressNeverHasItsPasswordChecked) {
  // An older file's plain password is replaced by its verifier at its first check only.
  UserRecord eve = withItems(user("EVE", "BLACK"), "", '0', {{"0002", "", "999"}});
  server->addUser(eve);
  {
    RawDatabase db(server->files().database());
    setText(eve.USR_PASSWORD, "EVEPASS");
    // Writes the record straight into the table, so the password stands there as plain text. The
    // key is the user ID padded to 20 characters, here 3 and 17 blanks.
    db.put("SUSERS", std::string("EVE") + std::string(17, ' '), bytesOf(eve));
  }
  server->addAddress(address('N', "127.0.0.3"));
  apply([](ServerConfigRecord& c) { c.CFG_REQUIRE_REGISTERED_IP = '1'; });
  const std::optional<LoginReply> refused = login("127.0.0.6", "EVE", "EVEPASS");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(statusOf(*refused), "0016");
  EXPECT_EQ(std::string(server->storedUser("EVE").USR_PASSWORD, 10), "EVEPASS   ") << "never checked";
  const std::optional<LoginReply> admitted = login("127.0.0.3", "EVE", "EVEPASS");
  ASSERT_TRUE(admitted.has_value());
  EXPECT_EQ(statusOf(*admitted), "0000");
  // Ten X'FF' bytes take the place of the plain password once it has been checked, so the field
  // itself shows whether a check took place.
  EXPECT_EQ(std::string(server->storedUser("EVE").USR_PASSWORD, 10), std::string(10, '\xFF')) << "checked";
  apply([](ServerConfigRecord& c) { c.CFG_REQUIRE_REGISTERED_IP = '0'; });
}

// An address of this case alone: a connection another case made from its address may still be in
// the server's table, not yet seen closed, and would be taken for a second connection.
TEST_F(ServerLogin, OneConnectionPerAddressSaveLoopback) {
  const char* const kOwnAddress = "127.0.2.2";
  // Stays open to the end of the test, so each later login from this address is a second
  // connection. With local open as well, two of the three seats are taken and the short logins
  // below use the last one.
  RawClient first(server->port(), kOwnAddress);
  ASSERT_TRUE(first.secure());
  ASSERT_EQ(statusOf(*first.login("BOB", "BOBPASS")), "0000");
  EXPECT_EQ(statusOf(*login(kOwnAddress, "BOB", "BOBPASS")), "0014");
  RawClient local(server->port(), "127.0.0.1");
  ASSERT_TRUE(local.secure());
  ASSERT_EQ(statusOf(*local.login("BOB", "BOBPASS")), "0000");
  EXPECT_EQ(statusOf(*login("127.0.0.1", "BOB", "BOBPASS")), "0000") << "127.0.0.1 is exempt";
  apply([](ServerConfigRecord& c) { c.CFG_SEVERAL_PER_IP = '1'; });
  EXPECT_EQ(statusOf(*login(kOwnAddress, "BOB", "BOBPASS")), "0000") << "several allowed";
  apply([](ServerConfigRecord& c) { c.CFG_SEVERAL_PER_IP = '0'; });
}

TEST_F(ServerLogin, APausedServerAndAFullOne) {
  apply([](ServerConfigRecord& c) { c.CFG_RUN_MODE = '2'; });
  EXPECT_EQ(statusOf(*login("127.0.0.1", "BOB", "BOBPASS")), "0102");
  // The console is polled because its controls may change a little after the reply has gone out.
  EXPECT_TRUE(waitUntil([] { return server->checked(ConsoleControl::kModeDeny); }, 5000));
  apply([](ServerConfigRecord& c) { c.CFG_RUN_MODE = '3'; });
  EXPECT_EQ(statusOf(*login("127.0.0.1", "BOB", "BOBPASS")), "0000");
  // MaximumClients=3: with three logins at the menu a fourth finds the server full.
  RawClient a(server->port()), b(server->port()), c(server->port());
  ASSERT_TRUE(a.secure() && b.secure() && c.secure());
  RawClient waiting(server->port());
  ASSERT_TRUE(waiting.secure());
  EXPECT_EQ(statusOf(*waiting.login("BOB", "BOBPASS")), "0000") << "connections that are not logged in take no seat";
  EXPECT_EQ(statusOf(*a.login("BOB", "BOBPASS")), "0000");
  EXPECT_EQ(statusOf(*b.login("BOB", "BOBPASS")), "0000");
  EXPECT_EQ(statusOf(*c.login("BOB", "BOBPASS")), "0100");
  EXPECT_EQ(statusOf(*a.login("BOB", "BOBPASS")), "0000") << "a login again keeps its own seat";
}

// Fifty connections that never send a request fill the pool of those not logged in, not the
// seats: a user who comes then takes the place of the one that waited longest, and logs in.
TEST_F(ServerLogin, ConnectionsThatNeverLogInTakeNoSeatAndTheLongestSilentMakesRoom) {
  // Connections left by earlier tests must be gone first, or the pool would fill before the
  // fiftieth silent one and the wrong connection would be let go.
  ASSERT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kIdleUsers) == "0000"; }, 20000))
      << server->controlText(ConsoleControl::kIdleUsers);
  std::vector<std::unique_ptr<RawClient>> silent;
  for (int n = 0; n < 50; ++n) {
    silent.push_back(std::make_unique<RawClient>(server->port(), "127.0.4." + std::to_string(n + 2)));
    ASSERT_TRUE(silent.back()->connected()) << "connection " << n + 1;
  }
  // All fifty must be in the pool before the user comes; with a place still free, nobody would
  // have to leave.
  ASSERT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kIdleUsers) == "0050"; }, 20000))
      << server->controlText(ConsoleControl::kIdleUsers);
  const std::optional<LoginReply> r = login("127.0.0.5", "BOB", "BOBPASS");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(statusOf(*r), "0000");
  EXPECT_TRUE(silent.front()->closedByServer()) << "the longest silent connection made room";
  EXPECT_TRUE(server->waitForLog("Login pool full: let go a silent connection from 127.0.4.2"));
  EXPECT_FALSE(silent.back()->closedByServer(500)) << "the others keep their places";
}

TEST_F(ServerLogin, ALoginWithoutASessionKeyIsRefusedAndTheConnectionKept) {
  RawClient c(server->port());
  ASSERT_TRUE(c.connected());
  // Sent before secure has agreed a key, so the request goes out in plain form. The same
  // connection then gets its key and logs in, which shows that the refusal left it usable.
  const std::optional<LoginReply> plain = c.login("BOB", "BOBPASS");
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(statusOf(*plain), "0004");
  EXPECT_EQ(std::string(trimmed(plain->REPLY_TITLE)), "Test Server") << "with the server's data";
  ASSERT_TRUE(c.secure()) << "the connection stays open";
  EXPECT_EQ(statusOf(*c.login("BOB", "BOBPASS")), "0000");
  EXPECT_TRUE(server->waitForLog("Rejecting login 127.0.0.1 Insecure Connection"));
}

}  // namespace
}  // namespace qv::test
