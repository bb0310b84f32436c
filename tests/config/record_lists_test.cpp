// The tool's answers to a list's requests over real files, row by row in the list's panel-3 block:
// START-AT at 0 and at 100000000 (filled upwards, the last record in the last row), GET-NEXT to the
// end and GET-PRIOR to the start with the first and last records' positions, files of 0, 3 and 100
// records, the users' derived columns and a row refreshed after a rewrite; only the first and the
// last record carry 0 and 100000000 when other keys share their first eight bytes.
#include <gtest/gtest.h>

#include <cstring>

#include "config/list_sources.h"
#include "config/panels/PSRCONF.h"
#include "config/server_files.h"
#include "config/tool_trace.h"
#include "tests/config/config_tool.h"

namespace qv::test {
namespace {

using config::ListBlock;
using config::RecordList;

constexpr std::int32_t kLast = 100000000;

std::string number4(int n) {
  char d[8];
  std::snprintf(d, sizeof d, "%04d", n);
  return d;
}

// A list's block as a test reads it after a fill: the key and position of a row, blank when the
// fill did not reach it.
struct Rows {
  ListBlock& block;
  std::string key(int n) {
    std::string k(reinterpret_cast<const char*>(block.row(n)) + ListBlock::kRowHead, block.keyLength());
    return k.find_first_not_of('\0') == std::string::npos ? "" : k;
  }
  std::int32_t position(int n) {
    std::int32_t p;
    std::memcpy(&p, block.row(n) + 6, 4);
    return p;
  }
  std::string columns(int n) {
    const std::span<char> c = block.columns(n);
    return std::string(c.data(), c.size());
  }
  void clear() {
    for (int n = 1; n <= block.rows(); ++n) std::memset(block.row(n), 0, block.columns(n).size() + ListBlock::kRowHead + block.keyLength());
  }
};

class RecordLists : public ::testing::Test {
 protected:
  void SetUp() override {
    makeServerFiles(folder, defaultSettings());
    files.setFolder(folder.dir.path() + "\\");
    files::ApplicationArea a{};
    files::UserRecord u{};
    files::SubnetRecord s{};
    ASSERT_EQ(files.applications(files::Operation::kOpenUpdate, a), config::FileStatus::kOk);
    ASSERT_EQ(files.users(files::Operation::kOpenUpdate, u), config::FileStatus::kOk);
    ASSERT_EQ(files.addresses(files::Operation::kOpenUpdate, s), config::FileStatus::kOk);
  }
  void TearDown() override { files.closeAll(); }

  void addApplications(int count) {
    for (int k = 1; k <= count; ++k) {
      ApplicationArea a = application(number4(k), "APPLICATION " + number4(k));
      ASSERT_EQ(files.applications(files::Operation::kWrite, a), config::FileStatus::kOk);
    }
  }

  CioFolder folder{"qv_config_record_lists"};
  config::ServerFiles files{config::toolTrace()};
  ListBlock appBlock{PSRCONF_P3, PSRCONF::APP_LIST_LISTVIEW, PSRCONF::APP_LIST__KEY, PSRCONF::APP_LIST_ROW};
  ListBlock userBlock{PSRCONF_P3, PSRCONF::USER_LIST_LISTVIEW, PSRCONF::USER_LIST__KEY, PSRCONF::USER_LIST_ROW};
  ListBlock addressBlock{PSRCONF_P3, PSRCONF::ADDRESS_LIST_LISTVIEW, PSRCONF::ADDRESS_LIST__KEY,
                         PSRCONF::ADDRESS_LIST_ROW};
  config::ApplicationSource appSource = config::applicationRows();
  config::UserSource userSource = config::userRows();
  config::AddressSource addressSource = config::addressRows();
  RecordList apps{appBlock, appSource, {5001, 5007}};
  RecordList users{userBlock, userSource, {5014, 5020}};
  RecordList addresses{addressBlock, addressSource, {5036, 5033}};
};

TEST_F(RecordLists, AnEmptyFileLoadsNoRow) {
  Rows rows{addresses.block()};
  rows.clear();
  addresses.reset(files);
  EXPECT_EQ(addresses.block().command(), 'R');
  EXPECT_EQ(rows.key(1), "");
}

TEST_F(RecordLists, AFileOfThreeFillsThreeRowsTheLastAtTheEnd) {
  const struct {
    const char* id;
    char defaults;
    int items;
    const char* menu;
  } three[] = {{"ALPHA", '1', 0, "DFL 00"}, {"BRAVO", '0', 2, "CUS 02"}, {"CHARLIE", '1', 20, "Both20"}};
  for (const auto& t : three) {
    UserRecord u = user(t.id, "NAME");
    u.USR_DEFAULT_MENU = t.defaults;
    for (int k = 0; k < 30; ++k) {
      std::memset(&u.USR_MENU_ITEM[k], 0, sizeof u.USR_MENU_ITEM[k]);
      if (k < t.items) setText(u.USR_MENU_ITEM[k].USR_ITEM, number4(k + 1));
    }
    ASSERT_EQ(files.users(files::Operation::kWrite, u), config::FileStatus::kOk);
  }
  Rows rows{users.block()};
  rows.clear();
  users.reset(files);
  EXPECT_EQ(rows.position(1), 0);
  EXPECT_EQ(rows.position(3), kLast) << "the end of the file marks the last row";
  EXPECT_EQ(rows.key(4), "") << "rows the fill did not reach";
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(rows.key(n).substr(0, std::strlen(three[n - 1].id)), three[n - 1].id);
    // Last name 30, first name 15, last connected 8, last IP 15, then the menu's kind and count.
    EXPECT_EQ(rows.columns(n).substr(68, 6), three[n - 1].menu) << three[n - 1].id;
  }
}

TEST_F(RecordLists, AHundredAreFilledABlockAtATimeBothWays) {
  addApplications(100);
  Rows rows{apps.block()};
  // The end: filled upwards, so that the last record stands in the last of the 25 rows.
  rows.clear();
  apps.block().setRequestPosition(kLast);
  apps.startAt(files);
  EXPECT_EQ(rows.key(25), "0100");
  EXPECT_EQ(rows.position(25), kLast);
  EXPECT_EQ(rows.key(1), "0076");
  EXPECT_EQ(rows.columns(1).substr(0, 24), "0076APPLICATION 0076    ");
  // GET-PRIOR up to key 0010: that record in the last row, the first record at position 0.
  rows.clear();
  setText(std::span<char>(reinterpret_cast<char*>(PSRCONF::at(PSRCONF::APP_LIST_GET_FROM_KEY)), 4), "0010");
  apps.answer(files, -5001);
  EXPECT_EQ(rows.key(25), "0010");
  EXPECT_EQ(rows.key(16), "0001");
  EXPECT_EQ(rows.position(16), 0) << "the start of the file";
  EXPECT_EQ(rows.key(15), "");
  // GET-NEXT from key 0099: two rows, the second at the end.
  rows.clear();
  setText(std::span<char>(reinterpret_cast<char*>(PSRCONF::at(PSRCONF::APP_LIST_GET_FROM_KEY)), 4), "0099");
  apps.answer(files, 5001);
  EXPECT_EQ(rows.key(1), "0099");
  EXPECT_EQ(rows.key(2), "0100");
  EXPECT_EQ(rows.position(2), kLast);
  EXPECT_EQ(rows.key(3), "");
  // A rewritten record's row goes where the last fill stopped, with the position of its read.
  rows.clear();
  appSource.record = application("0050", "RENAMED");
  apps.refreshRow(49494949);
  EXPECT_EQ(rows.key(3), "0050");
  EXPECT_EQ(rows.position(3), 49494949);
}

TEST_F(RecordLists, KeysSharingTheEndsFirstEightBytesKeepTheirRows) {
  // MEMBER001 to MEMBER009 share "MEMBER00" with the first key, MEMBER050 to MEMBER058 "MEMBER05"
  // with the last, so the file program gives them the ends' positions.
  const auto id = [](int n) { return "MEMBER" + number4(n).substr(1); };
  for (int n = 1; n <= 59; ++n) {
    UserRecord u = user(id(n), "NAME");
    ASSERT_EQ(files.users(files::Operation::kWrite, u), config::FileStatus::kOk);
  }
  Rows rows{users.block()};
  const auto fromKey = [](const std::string& key) {
    setText(std::span<char>(reinterpret_cast<char*>(PSRCONF::at(PSRCONF::USER_LIST_GET_FROM_KEY)), 20), key);
  };
  const int last = users.block().rows();
  // START-AT at the end: the last record in the last row, not the first of those at 100000000.
  rows.clear();
  users.block().setRequestPosition(kLast);
  users.startAt(files);
  EXPECT_EQ(rows.key(last).substr(0, 9), id(59));
  EXPECT_EQ(rows.position(last), kLast);
  EXPECT_EQ(rows.key(last - 1).substr(0, 9), id(58));
  EXPECT_LT(rows.position(last - 1), kLast) << "not the end of the file";
  // GET-NEXT to the end.
  rows.clear();
  fromKey(id(40));
  users.answer(files, 5014);
  EXPECT_EQ(rows.key(20).substr(0, 9), id(59));
  EXPECT_EQ(rows.position(20), kLast);
  EXPECT_LT(rows.position(19), kLast);
  // GET-PRIOR to the start.
  rows.clear();
  fromKey(id(20));
  users.answer(files, -5014);
  EXPECT_EQ(rows.key(last - 19).substr(0, 9), id(1));
  EXPECT_EQ(rows.position(last - 19), 0);
  EXPECT_GT(rows.position(last - 18), 0) << "not the start of the file";
  // START-AT at 0.
  rows.clear();
  users.reset(files);
  EXPECT_EQ(rows.key(1).substr(0, 9), id(1));
  EXPECT_EQ(rows.position(1), 0);
  EXPECT_GT(rows.position(2), 0);
  EXPECT_LT(rows.position(last), kLast);
}

}  // namespace
}  // namespace qv::test
