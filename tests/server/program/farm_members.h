// What the farm's tests give the servers they start: farm table entries as the configuration tool
// writes them, settings that let anyone log in, an application on the menu, the console's member
// states, a member's join, and logins and the connections that hold seats.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/farm_records.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/raw_client.h"

namespace qv::test {

// The console's farm fields, after "Exit NOW": the caption, then members 1 to 10.
inline constexpr int kFarmCaption = 153;
constexpr int memberField(int n) { return kFarmCaption + n; }

inline FarmMember farmMember(std::string_view ip, std::uint16_t port, std::string_view identity,
                             std::string_view reserve = "0000", char removed = '0') {
  FarmMember m{};
  setText(m.FARM_PUBLIC_IP, ip);
  std::memcpy(m.FARM_PUBLIC_PORT, portField(port).data(), 4);
  setText(m.FARM_IDENTITY, identity);
  std::memcpy(m.FARM_RESERVE, reserve.data(), 4);
  m.FARM_DISABLED = removed;
  m.FARM_LISTEN_PUBLIC = '1';
  return m;
}

// No password asked, several clients from one address, the farm on with the strategy given.
inline void openFarmToAll(TestServer& s, char strategy, char mode = '2') {
  Settings& c = s.settings();
  setText(c.r1.CFG_DEFAULT_PASSWORD, "          ");
  c.r1.CFG_SEVERAL_PER_IP = '1';
  c.r1.CFG_FARM_MODE = mode;
  c.r1.CFG_FARM_REMEMBER = '1';
  c.r1.CFG_FARM_STRATEGY = strategy;
}

inline void addOrders(TestServer& s) {
  ApplicationArea a = application("0001", "ORDERS");
  setText(a.APP_RECORD.APP_EXECUTABLE, "C:\\APPS\\ORDERS.EXE");
  setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
  a.APP_RECORD.APP_AVAILABILITY = 'D';
  s.addApplication(a);
}

inline std::string trimmedField(const TestServer& s, int id) { return std::string(trimmed(s.controlText(id))); }

// "00000007" as the member of the entry sends it on the link it made.
inline server::JoinRequest joinNaming(const FarmMember& m) {
  server::JoinRequest j{};
  std::memcpy(j.JOIN_CODE, server::RequestCode::kFarmJoin, 8);
  std::memcpy(j.JOIN_VERSION, "00233", 5);
  std::memcpy(j.JOIN_PUBLIC_IP, m.FARM_PUBLIC_IP, 15);
  std::memcpy(j.JOIN_PUBLIC_PORT, m.FARM_PUBLIC_PORT, 4);
  std::memcpy(j.JOIN_IDENTITY, m.FARM_IDENTITY, 5);
  std::memcpy(j.JOIN_RESERVE, m.FARM_RESERVE, 4);
  j.JOIN_DISABLED = m.FARM_DISABLED;
  return j;
}

inline std::optional<server::LoginReply> secureLogin(std::uint16_t port,
                                                     std::string_view code = server::RequestCode::kLogin) {
  RawClient c(port);
  if (!c.secure()) return std::nullopt;
  if (!c.send(clientRequest(code, "BOB"))) return std::nullopt;
  return c.reply();
}

// Logins that hold a seat each until their connections go; sent here as by a member, so that
// none of them is sent on.
inline std::vector<std::unique_ptr<RawClient>> seats(std::uint16_t port, int n) {
  std::vector<std::unique_ptr<RawClient>> held;
  for (int i = 0; i < n; ++i) {
    held.push_back(std::make_unique<RawClient>(port));
    RawClient& c = *held.back();
    const bool seated = c.secure() && c.send(clientRequest(server::RequestCode::kRedirectedLogin, "BOB")) &&
                        c.reply().has_value();
    EXPECT_TRUE(seated) << "seat " << i + 1;
  }
  return held;
}

inline bool idleUsersAre(const TestServer& s, int n) {
  return waitUntil([&] { return s.controlText(ConsoleControl::kIdleUsers) == zeroPadded(n, 4); }, 10000);
}

}  // namespace qv::test
