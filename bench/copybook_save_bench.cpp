// The copybook save of a large three-language panel against writing the same copybook's bytes
// with plain file writes in the same run. A 2000-control panel's image exceeds what the runtime
// takes (and three languages of its labels exceed the string store), so its save is refused; the
// timed panel is the largest of labels and fields in three languages that the runtime still
// shows. Prints the median of each and their ratio (goal: at most 20).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/generator/panel_preparation.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/control_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace {

using namespace qv::model;
using qv::copyTerminated;
using qv::setText;

constexpr int kRuns = 15;
constexpr int kLanguages = 3;

void check(std::int16_t rc, const char* what) {
  if (rc == kDone) return;
  std::printf("%s failed with %d\n", what, rc);
  std::exit(1);
}

std::unique_ptr<PanelModel> panel(int controls, int languages, const std::string& folder) {
  auto owner = newPanelModel();
  PanelModel& m = *owner;
  initialiseEmptyPanel(m);
  setText(m.header.PHR_PANEL_NAME, "PBENCH");
  m.header.P2_TYPE = 2;
  m.header.P2_MAX_WIDTH = 600;
  m.header.P2_MAX_HEIGHT = 400;
  const auto put = [&m](char cls, int number, const std::string& text, int language) {
    StringKey key = stringKey(cls, number, language);
    check(QVE_STRING_PUT(m.header, m.strings, m.pool, key, text), "string put");
  };
  for (int l = 1; l <= languages; ++l) put('1', 1, "Benchmark panel " + std::to_string(l), l);
  std::vector<std::uint8_t> block(kDefinitionBufferSize, 0);
  for (int i = 0; i < controls; ++i) {
    ControlRecord r{};
    const bool field = i % 2 == 1;
    r.P2_C_CONTROL_TYPE = field ? 1 : 7;
    std::memset(r.CTL_DATA_NAME, ' ', sizeof r.CTL_DATA_NAME + sizeof r.CTL_PICTURE + sizeof r.CTL_VALUE);
    r.P2_C_X = static_cast<std::uint32_t>(field ? 60 : 10);
    r.P2_C_Y = static_cast<std::uint32_t>(10 + 14 * (i / 2));
    r.P2_C_CXDLGUNITS = field ? 100 : 45;
    r.P2_C_CYDLGUNITS = 12;
    if (field) {
      setText(r.CTL_DATA_NAME, "FIELD-" + std::to_string(i));
      setText(r.CTL_PICTURE, "X(20)");
      setText(r.CTL_VALUE, "SPACE");
      r.P2_C_DATA_LENGTH = 20;
    }
    std::int16_t n = 0;
    check(
        QVE_CONTROL_PUT(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.menus, r, n, block),
        "control put");
    for (int l = 1; l <= languages; ++l)
      put(field ? '4' : '3', field ? m.header.P2_FIELD_COUNT : n,
          "Text " + std::to_string(i) + "/" + std::to_string(l), l);
  }
  copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder);
  setText(m.file.PFB_EXTENSION, "COB");
  m.file.PFB_SOURCE_FORMAT = '1';
  m.file.PFB_SAVE_MODE = qv::generator::kModeSave;
  return owner;
}

bool fits(int controls, const std::string& folder) {
  auto m = panel(controls, kLanguages, folder);
  qv::generator::SaveRecords r = qv::generator::SaveRecords::of(*m);
  return qv::generator::preparePanel(r).status == qv::generator::kSaveDone;
}

template <class Work>
double medianMs(Work work) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    work();
    QueryPerformanceCounter(&b);
    times.push_back(static_cast<double>(b.QuadPart - a.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart));
  }
  std::sort(times.begin(), times.end());
  return times[kRuns / 2];
}

}  // namespace

int main() {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "qv-save-bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);

  {
    // The string store holds 5000 cells, so three languages of 2000 labels do not fit the model:
    // the full panel is shown with one.
    auto full = panel(2000, 1, folder);
    qv::generator::SaveRecords r = qv::generator::SaveRecords::of(*full);
    const qv::generator::PreparedPanel p = qv::generator::preparePanel(r);
    std::printf(
        "2000 controls, 1 language: image of %u bytes: %s\n", p.header.P2_LENGTH,
        p.status == qv::generator::kSaveTooLarge ? "refused, above what the runtime takes" : "accepted");
  }
  int low = 2, high = 2000;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    (fits(mid, folder) ? low : high) = mid;
  }
  auto model = panel(low, kLanguages, folder);
  if (qv::generator::saveModel(*model) != qv::generator::kSaveDone) {
    std::printf("the save failed\n");
    return 1;
  }
  std::ifstream in(folder + "PBENCH.COB", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();

  const double save = medianMs([&] {
    if (qv::generator::saveModel(*model) != qv::generator::kSaveDone) std::exit(1);
  });
  const double plain = medianMs([&] {
    std::ofstream out(folder + "PLAIN.COB", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  });
  std::printf("largest panel the runtime takes: %d controls, %d languages, copybook of %zu bytes\n", low,
              kLanguages, bytes.size());
  std::printf("  save (mode 200)      median %8.3f ms\n", save);
  std::printf("  plain write          median %8.3f ms\n", plain);
  std::printf("  ratio %.2f (goal: at most 20)\n", save / plain);
  return 0;
}
