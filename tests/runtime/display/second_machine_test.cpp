// Forwarded services on a second machine: the services player runs in a Wine prefix of its own
// (its own registry and environment), and the test, in the job's place, sends it the records of
// each call and reads the answers: a registry value lands in the player's registry, not here, and
// an environment variable set only on the player's side is read there.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <thread>

#include "common/fixed_text.h"
#include "runtime/winapi/services/registry_services.h"
#include "runtime/winapi/winapi_record.h"
#include "tests/runtime/net/frame_peer.h"
#include "tests/support/host_command.h"

namespace {

using qv::services::RegistryRecord;
using qv::test::hostPathOf;
using qv::test::shellQuoted;

constexpr char kSecondPrefix[] = QV_SECOND_PREFIX;
constexpr char kPlayerOnly[] = "from-the-client";
constexpr std::size_t kBufferRoom = 1400;

// The items of one services call as the job holds them, with the lengths it forwards.
struct ForwardedCall {
  qv::WinapiRecord record{};
  std::array<std::string, 6> buffers;
  std::array<std::uint32_t, 7> lengths{265, 1, 1, 1, 1, 1, 1};

  explicit ForwardedCall(std::int16_t code) {
    std::memset(&record, ' ', sizeof record);
    record.STATUS = 0;
    record.ERROR_CODE = 0;
    record.FUNCTION_CODE = code;
    buffers.fill(std::string(kBufferRoom, ' '));
  }
  std::string message() const {
    return std::string(qv::trimmed(std::string_view(record.MESSAGE, sizeof record.MESSAGE)));
  }
  template <class T>
  T& as(int buffer) {
    return *reinterpret_cast<T*>(buffers[static_cast<std::size_t>(buffer)].data());
  }

  // "W0", "WP" and "WA".."WF" out, then "WP" and the six buffers back, as many bytes as forwarded.
  bool forward(SOCKET s) {
    std::string w0 = "W0";
    for (std::uint32_t n : lengths) w0 += qv::test::big32Bytes(n);
    qv::test::sendRecordOn(s, w0);
    qv::test::sendRecordOn(s, "WP" + std::string(reinterpret_cast<const char*>(&record), lengths[0]));
    for (int i = 0; i < 6; ++i)
      qv::test::sendRecordOn(s, std::string("W") + char('A' + i) + buffers[i].substr(0, lengths[i + 1]));
    const std::string answer = qv::test::takeRecordFrom(s, 30000);
    if (answer.compare(0, 2, "WP") != 0 || answer.size() < 2 + lengths[0]) return false;
    std::memcpy(&record, answer.data() + 2, lengths[0]);
    for (int i = 0; i < 6; ++i) {
      const std::string b = qv::test::takeRecordFrom(s, 30000);
      if (b.size() < 2 + lengths[i + 1] || b[0] != 'W' || b[1] != char('A' + i)) return false;
      std::memcpy(buffers[i].data(), b.data() + 2, lengths[i + 1]);
    }
    return true;
  }
};

std::string subkey() {
  return "Software\\QvSecondMachine" + std::to_string(GetCurrentProcessId());
}

// A registry call below HKEY_CURRENT_USER of the machine that runs it.
ForwardedCall registryCall(std::int16_t code, const std::string& data = "") {
  ForwardedCall c(code);
  RegistryRecord& r = c.as<RegistryRecord>(0);
  qv::setText(r.REGISTRY_SUBKEY, subkey());
  qv::setText(r.REGISTRY_VALUENAME, code == qv::services::kFunctionExRegistryDeleteKey ? "" : "Value");
  qv::setText(r.REGISTRY_DATA, data);
  r.REGISTRY_DATA_FORMAT = '\0';
  r.REGISTRY_DATA_BYTES = 0;
  c.buffers[1][0] = '1';
  c.lengths[1] = sizeof(RegistryRecord);
  return c;
}

std::string playerPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  folder.resize(folder.rfind('\\'));
  return hostPathOf(folder + "\\services_player.exe");
}

TEST(SecondMachine, RunsForwardedServicesInItsOwnRegistryAndEnvironment) {
  const std::string prefix = kSecondPrefix;
  if (GetFileAttributesA(qv::test::windowsPathOf(prefix + "/system.reg").c_str()) == INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "no second prefix at " << prefix << " (scripts/common.sh: prepare_second_prefix)";
  qv::test::OwnStartUp own;
  qv::test::PlainListener listener;
  qv::test::HostRun run;
  std::thread player([&] {
    run = qv::test::runHostCommand("WINEPREFIX=" + shellQuoted(prefix) + " QV_PLAYER_ONLY=" + kPlayerOnly +
                                       " wine " + shellQuoted(playerPath()) + " " +
                                       std::to_string(listener.port),
                                   120000);
  });
  ASSERT_TRUE(qv::test::readableWithin(listener.s, 90000)) << "the player did not connect";
  const SOCKET client = ::accept(listener.s, nullptr, nullptr);

  ForwardedCall put = registryCall(qv::services::kFunctionExRegistryPut, kPlayerOnly);
  ASSERT_TRUE(put.forward(client));
  EXPECT_NE(put.record.STATUS, 0) << put.message();
  ForwardedCall get = registryCall(qv::services::kFunctionExRegistryGet);
  ASSERT_TRUE(get.forward(client));
  EXPECT_NE(get.record.STATUS, 0) << get.message();
  EXPECT_EQ(std::string(get.as<RegistryRecord>(0).REGISTRY_DATA, sizeof kPlayerOnly - 1), kPlayerOnly);
  HKEY here = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, subkey().c_str(), 0, KEY_READ, &here), ERROR_SUCCESS)
      << "the value is in the other machine's registry only";
  ForwardedCall drop = registryCall(qv::services::kFunctionExRegistryDeleteKey);
  ASSERT_TRUE(drop.forward(client));
  EXPECT_NE(drop.record.STATUS, 0) << drop.message();

  // 137 with the room in A, the name in B and the value into C.
  ForwardedCall variable(137);
  variable.as<std::int32_t>(0) = 100;
  qv::setText(std::span<char>(variable.buffers[1].data(), 512), "QV_PLAYER_ONLY");
  variable.lengths = {265, 4, 512, 100, 1, 1, 1};
  ASSERT_TRUE(variable.forward(client));
  EXPECT_EQ(variable.record.STATUS, static_cast<std::int32_t>(sizeof kPlayerOnly - 1));
  EXPECT_EQ(std::string(variable.buffers[2].data(), sizeof kPlayerOnly - 1), kPlayerOnly);
  EXPECT_EQ(GetEnvironmentVariableA("QV_PLAYER_ONLY", nullptr, 0), 0u) << "set on the other machine only";

  closesocket(client);
  player.join();
  ASSERT_TRUE(run.finished) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
