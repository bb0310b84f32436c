// Registry and INI reads through the services call: a value got with function 1005 below the
// application's key of a main panel, and a value got from an INI file with function 5, each against
// the same Windows calls made directly in the same run. Medians per call, calls per second, ratios.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/services/ini_file_record.h"
#include "runtime/records/services/registry_record.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"
#include "tools/panelforge/panel_builder.h"

namespace {

// Compares the cost of registry and INI reads made through QVWAPI with that of direct Windows
// calls. A main panel is displayed first, carrying the company and application names that also
// form the key path of the direct read, so both sides reach the same value. Each service call is
// checked once before any timing, so that a failing call is not measured. The value, the INI file
// and the panel stay in place until both rounds are over and are then removed.
constexpr int kRuns = 9;
constexpr int kCallsPerRun = 2000;
// The clean-up deletes the whole tree below this name in the user's Software key, so it must not
// be a name that holds other data.
constexpr const char* kCompany = "QvBenchRegistry";
constexpr const char* kApplication = "Bench";
// The length of 100 is repeated in the checks of both services in the main function; change them
// together.
const std::string kValue(100, 'v');

// Microseconds: at a frequency of 10,000,000 ticks per second, a difference of 25 ticks is 2.5.
double now() {
  LARGE_INTEGER c, f;
  QueryPerformanceCounter(&c);
  QueryPerformanceFrequency(&f);
  return static_cast<double>(c.QuadPart) * 1e6 / static_cast<double>(f.QuadPart);
}

// Microseconds per call, the median of the runs.
template <class Work>
double medianPerCall(Work work) {
  // The clock is read around a whole run, so its own cost is spread over 2000 calls: a run of
  // 30,000 microseconds counts as 15 per call. Of the nine sorted averages, index 4 is the middle
  // one.
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const double start = now();
    for (int i = 0; i < kCallsPerRun; ++i) work();
    times.push_back((now() - start) / kCallsPerRun);
  }
  std::sort(times.begin(), times.end());
  return times[kRuns / 2];
}

// The arguments of one service call, kept for reuse by all timed calls. Records are laid over the
// start of a buffer by reference, so the buffers must not be resized after construction.
struct Areas {
  qv::WinapiRecord record{};
  std::vector<char> buffers[6];
  explicit Areas(std::int16_t code) {
    record.FUNCTION_CODE = code;
    for (auto& b : buffers) b.assign(32004, ' ');
  }
  void call() {
    QVWAPI(&record, buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data(), buffers[4].data(),
           buffers[5].data());
  }
};

// Owns the four areas of one panel; the same object must serve the display and the later close.
struct MainPanel {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;
  MainPanel() {
    qv::builder::PanelBuilder b(qv::PanelType::kMain, "BREGINI");
    b.title({"Bench"}).size(300, 200).style(WS_OVERLAPPEDWINDOW);
    const qv::builder::BuiltPanel built = b.build();
    panel1 = built.panel1;
    // Brings the first area to at least 400 bytes, the added ones zero; a longer area keeps its
    // size.
    panel1.resize(std::max<std::size_t>(panel1.size(), 400), '\0');
    panel2 = built.packed();
    panel3 = built.panel3();
    panel4 = built.panel4();
    auto& globals = *reinterpret_cast<qv::MainPanelGlobals*>(panel4.data());
    globals.MULTIPLE_INSTANCE = 'Y';
    // These two names must match those in kKeyPath, or the service would look below another key
    // than the direct read.
    qv::setText(globals.COMPANY_NAME_KEY, kCompany);
    qv::setText(globals.APPLICATION_NAME_KEY, kApplication);
  }
  void call(std::int16_t option) {
    reinterpret_cast<qv::Panel1Fixed*>(panel1.data())->DISPLAY_OPTION = option;
    QV32(panel1.data(), panel2.data(), panel3.data(), panel4.data());
  }
};

const std::string kKeyPath = std::string("Software\\") + kCompany + "\\" + kApplication + "\\Settings";

// Opens and closes the key on every call, so the direct time includes both and not just the query.
bool registryReadDirectly() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kKeyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  char data[1024];
  // `length` goes in as the size of the buffer and comes back as the size of the value.
  DWORD type = 0, length = sizeof data;
  const bool ok = RegQueryValueExA(key, "Profile", nullptr, &type, reinterpret_cast<BYTE*>(data), &length) ==
                  ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

// Both times are in microseconds per call, so 20 is shown as 50,000 per second. A ratio above 1
// means the service is slower.
void report(const char* what, double service, double direct) {
  std::printf("%s through QVWAPI: %8.2f us  (%9.0f per second)\n", what, service, 1e6 / service);
  std::printf("%s directly:       %8.2f us  (%9.0f per second)\n", what, direct, 1e6 / direct);
  std::printf("ratio %s QVWAPI / direct: %6.3f\n", what, service / direct);
}

}  // namespace

int main() {
  MainPanel main;
  // Comes before the registry call, which finds its key through the names of this panel.
  main.call(qv::DisplayOption::kDisplayAndReturn);

  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, kKeyPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  // The size includes the closing null, so 101 bytes are stored, while the service is expected to
  // report 100.
  RegSetValueExA(key, "Profile", 0, REG_SZ, reinterpret_cast<const BYTE*>(kValue.c_str()),
                 static_cast<DWORD>(kValue.size() + 1));
  RegCloseKey(key);

  Areas registry(qv::services::kFunctionRegistryGet);
  auto& reg = *reinterpret_cast<qv::services::RegistryRecord*>(registry.buffers[0].data());
  qv::setText(reg.REGISTRY_SUBKEY, "Settings");
  qv::setText(reg.REGISTRY_VALUENAME, "Profile");
  registry.call();
  if (registry.record.STATUS != 1 || reg.REGISTRY_DATA_BYTES != 100 || !registryReadDirectly()) {
    std::printf("registry get failed: %.60s\n", registry.record.MESSAGE);
    return 1;
  }

  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string file = std::string(temp) + "qv-bench.ini";
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // service reads it. Binary mode keeps the line ends as written.
  std::ofstream(file, std::ios::binary) << "[Before]\r\nA=1\r\n[Orders]\r\nFirst=1\r\nProfile=" << kValue
                                        << "\r\nLast=2\r\n";
  Areas ini(qv::services::kFunctionIniGet);
  auto& record = *reinterpret_cast<qv::services::IniFileRecord*>(ini.buffers[0].data());
  qv::setText(record.INI_FILE_SECTION, "Orders");
  qv::setText(record.INI_FILE_KEY, "Profile");
  // The path is copied without a closing null; the blanks that fill the buffer follow it.
  std::memcpy(ini.buffers[1].data(), file.data(), file.size());
  ini.call();
  if (ini.record.STATUS != 1 || record.INI_FILE_COUNT != 100) {
    std::printf("INI get failed\n");
    return 1;
  }
  char text[1024];

  // The first round warms the caches of both sides; the second is reported.
  double registryService = 0, registryDirect = 0, iniService = 0, iniDirect = 0;
  for (int round = 0; round < 2; ++round) {
    registryService = medianPerCall([&] { registry.call(); });
    registryDirect = medianPerCall([&] { registryReadDirectly(); });
    iniService = medianPerCall([&] { ini.call(); });
    iniDirect = medianPerCall([&] {
      GetPrivateProfileStringA("Orders", "Profile", "", text, sizeof text, file.c_str());
    });
  }
  report("registry get", registryService, registryDirect);
  report("INI get     ", iniService, iniDirect);

  DeleteFileA(file.c_str());
  // Deleting at the company level takes the application and Settings keys with it.
  RegDeleteTreeA(HKEY_CURRENT_USER, (std::string("Software\\") + kCompany).c_str());
  main.call(qv::DisplayOption::kClose);
  return 0;
}
