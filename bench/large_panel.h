// The copybook benchmarks' panel and timing: the largest panel of labels and fields in three
// languages that the runtime still takes, made in the model, and the median of repeated runs.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "common/fixed_text.h"
#include "editor/generator/panel_preparation.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/control_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace qv::bench {

constexpr int kRuns = 15;
constexpr int kLanguages = 3;

inline void check(std::int16_t rc, const char* what) {
  if (rc == model::kDone) return;
  std::printf("%s failed with %d\n", what, rc);
  std::exit(1);
}

// Where control `i` of the panel lies, in dialog units.
struct ControlPlace {
  int x, y, width, height;
};
using Placement = ControlPlace (*)(int i);

// A label and its field on each line.
inline ControlPlace inPairs(int i) {
  const bool field = i % 2 == 1;
  return {field ? 60 : 10, 10 + 14 * (i / 2), field ? 100 : 45, 12};
}

// Labels and fields in turn, each with a text in every language, saved into `folder` as PBENCH.
inline std::unique_ptr<model::PanelModel> largePanel(int controls, int languages, const std::string& folder,
                                                     Placement place = inPairs) {
  using namespace qv::model;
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
    const ControlPlace at = place(i);
    r.P2_C_X = static_cast<std::uint32_t>(at.x);
    r.P2_C_Y = static_cast<std::uint32_t>(at.y);
    r.P2_C_CXDLGUNITS = at.width;
    r.P2_C_CYDLGUNITS = at.height;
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
  m.file.PFB_SAVE_MODE = generator::kModeSave;
  return owner;
}

// The most controls of the pairs above whose image, areas and strings the runtime still takes.
inline int largestControls(const std::string& folder, int languages = kLanguages) {
  int low = 2, high = 2000;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    auto m = largePanel(mid, languages, folder);
    generator::SaveRecords r = generator::SaveRecords::of(*m);
    (generator::preparePanel(r).status == generator::kSaveDone ? low : high) = mid;
  }
  return low;
}

template <class Work>
double medianMs(Work work) {
  return 1000.0 * medianSeconds(kRuns, work);
}

}  // namespace qv::bench
