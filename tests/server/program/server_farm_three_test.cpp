// Three real QVSERVER.exe as one farm sharing one set of files in one prefix (01SERVER.LOG to
// 03SERVER.LOG): each links to both others and is linked from them, its console listing one link
// to and one from each, and a login at the busiest member goes to the freest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "tests/server/program/farm_members.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

constexpr int kThree = 3;

bool portsApart(const std::vector<std::unique_ptr<TestServer>>& servers, std::uint16_t port) {
  for (const auto& s : servers)
    if (std::abs(s->port() - port) < 2) return false;
  return true;
}

int labelled(const std::vector<std::string>& items, const std::string& label) {
  int count = 0;
  for (const std::string& item : items)
    if (item.find(label) != std::string::npos) ++count;
  return count;
}

class ThreeMembers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int n = 1; n <= kThree; ++n) {
      std::unique_ptr<TestServer> s;
      do {
        s.reset();  // its folder goes before the next one is made under the same name
        s = std::make_unique<TestServer>("qv_farm_three_" + std::to_string(n));
      } while (!portsApart(members, s->port()));
      members.push_back(std::move(s));
    }
    TestServer& owner = *members[0];
    owner.setLocation(owner.filesFolder() + "\\SCONFIG.CFG");
    owner.logAsMember(1);
    for (int n = 2; n <= kThree; ++n) members[n - 1]->shareFilesOf(owner, n);
    // Ten seats each but the third, which has twenty.
    for (int n = 1; n <= kThree; ++n)
      members[n - 1]->writeIni("[Server]\r\nMaximumClients=" + std::to_string(n == 3 ? 20 : 10) +
                               "\r\nServerIdentity=0060" + std::to_string(n) + "\r\n");
    openFarmToAll(owner, 'B');
    for (int n = 1; n <= kThree; ++n)
      owner.settings().r2.FARM_MEMBER[n - 1] = farmMember("127.0.0.1", members[n - 1]->port(), "0060" + std::to_string(n));
    owner.createFiles();
    owner.saveFarm();
    addOrders(owner);
    for (const auto& s : members) ASSERT_TRUE(s->start());
  }
  static void TearDownTestSuite() { members.clear(); }

  static std::string state(int at, int of) { return trimmedField(*members[at - 1], memberField(of)); }

  static std::vector<std::unique_ptr<TestServer>> members;
};

std::vector<std::unique_ptr<TestServer>> ThreeMembers::members;

TEST_F(ThreeMembers, EachLinksToBothOthersAndShowsTheirLoad) {
  for (int at = 1; at <= kThree; ++at)
    for (int of = 1; of <= kThree; ++of) {
      if (of == at) continue;
      EXPECT_TRUE(waitUntil([&] { return state(at, of) == "100"; }, 30000))
          << "member " << at << " shows member " << of << " as " << state(at, of);
    }
  for (int at = 1; at <= kThree; ++at) {
    const std::vector<std::string> sockets = members[at - 1]->listItems(ConsoleControl::kSocketList);
    for (int of = 1; of <= kThree; ++of) {
      if (of == at) continue;
      EXPECT_EQ(labelled(sockets, "To Farm " + zeroPadded(of, 2)), 1) << "member " << at;
      EXPECT_EQ(labelled(sockets, "From Farm " + zeroPadded(of, 2)), 1) << "member " << at;
    }
    EXPECT_EQ(state(at, 4), "Down");
    EXPECT_FALSE(members[at - 1]->logFile().empty()) << "no log of member " << at;
  }
}

TEST_F(ThreeMembers, ALoginAtTheBusiestGoesToTheFreest) {
  // First: 4 held and the login, 50 % free; second 80 %; third, 20 seats, 95 %.
  auto first = seats(members[0]->port(), 4);
  auto second = seats(members[1]->port(), 2);
  auto third = seats(members[2]->port(), 1);
  ASSERT_TRUE(idleUsersAre(*members[0], 4));
  ASSERT_TRUE(idleUsersAre(*members[1], 2));
  ASSERT_TRUE(idleUsersAre(*members[2], 1));
  // Each member's minute: its broadcast tells the others its load.
  for (const auto& s : members) s->setClock("202603021001");
  ASSERT_TRUE(waitUntil([] { return state(1, 2) == "80" && state(1, 3) == "95"; }, 15000))
      << state(1, 2) << " " << state(1, 3);
  const std::optional<server::LoginReply> followed = loginFollowingRedirect(members[0]->port(), "BOB");
  ASSERT_TRUE(followed.has_value());
  EXPECT_EQ(statusOf(*followed), "0000");
  EXPECT_EQ(std::string(followed->REPLY_IDENTITY, 5), "00603");
  EXPECT_TRUE(members[0]->waitForLog("Redirecting BOB (127.0.0.1) To Server 03"));
}

}  // namespace
}  // namespace qv::test
