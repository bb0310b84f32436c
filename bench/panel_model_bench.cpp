// The panel model at its limits: time per string put, delete and swap over 10 languages, per
// control put, delete and exchange, and per menu add, delete and branch move, each at half the
// limit (n) and at the limit (2n) with the growth ratio; then a full panel built from empty.
// Every sample is one operation timed with QueryPerformanceCounter; the median is printed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/list_records.h"
#include "editor/model/menu_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace {

using namespace qv::model;

constexpr int kRuns = 5;
constexpr int kSamples = 400;

double ticksPerMicrosecond() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return static_cast<double>(f.QuadPart) / 1e6;
}

void check(std::int16_t rc, const char* what) {
  if (rc == kDone) return;
  std::printf("%s failed with %d\n", what, rc);
  std::exit(1);
}

// Median microseconds of one `op`: each sample times `batch` operations in a row, then `undo`
// (not timed) puts the model back as it was before them.
double medianOp(int batch, const std::function<void(int)>& op, const std::function<void()>& undo) {
  std::vector<double> samples;
  const double perUs = ticksPerMicrosecond();
  for (int run = 0; run < kRuns; ++run)
    for (int i = 0; i < kSamples; ++i) {
      LARGE_INTEGER a, b;
      QueryPerformanceCounter(&a);
      for (int k = 0; k < batch; ++k) op(k);
      QueryPerformanceCounter(&b);
      undo();
      samples.push_back(static_cast<double>(b.QuadPart - a.QuadPart) / perUs / batch);
    }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

template <class Work>
double medianMs(Work work) {
  std::vector<double> times;
  const double perUs = ticksPerMicrosecond();
  for (int run = 0; run < kRuns; ++run) {
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    work();
    QueryPerformanceCounter(&b);
    times.push_back(static_cast<double>(b.QuadPart - a.QuadPart) / perUs / 1000.0);
  }
  std::sort(times.begin(), times.end());
  return times[kRuns / 2];
}

struct Model {
  std::unique_ptr<PanelModel> owner = newPanelModel();
  PanelModel& m = *owner;
  Model() { initialiseEmptyPanel(m); }

  void put(char cls, int number, const std::string& text, int language) {
    StringKey key = stringKey(cls, number, language);
    check(QVE_STRING_PUT(m.header, m.strings, m.pool, key, text), "string put");
  }
  void del(char cls, int number) {
    StringKey key = stringKey(cls, number);
    check(QVE_STRING_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, key), "string delete");
  }
  void swap(char cls, int a, int b) {
    StringKey key{static_cast<std::uint16_t>(b), cls, static_cast<std::uint16_t>(a), 0};
    check(QVE_STRING_SWAP(m.header, m.strings, m.pool, key), "string swap");
  }
  int addControl(int type, std::vector<std::uint8_t> block = {}) {
    block.resize(kDefinitionBufferSize, 0);
    ControlRecord r{};
    r.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(type);
    std::memset(r.CTL_DATA_NAME, ' ', sizeof r.CTL_DATA_NAME + sizeof r.CTL_PICTURE + sizeof r.CTL_VALUE);
    std::int16_t n = 0;
    check(
        QVE_CONTROL_PUT(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.menus, r, n, block),
        "control put");
    return n;
  }
  void deleteControl(int n) {
    ControlRecord r;
    std::vector<std::uint8_t> buffer(kDefinitionBufferSize);
    check(QVE_CONTROL_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.menus, r,
                          static_cast<std::int16_t>(n), buffer),
          "control delete");
  }
  int addMenu(const std::string& text, const std::string& tooltip) {
    MenuElement e{};
    e.P2_ME_TYPE = kMenuBar;
    e.P2_ME_LEVEL = '1';
    std::int16_t n = 0;
    check(QVE_MENU_ADD(m.header, m.strings, m.pool, m.controls, m.menus, n, e, text, tooltip), "menu add");
    return n;
  }
  void deleteMenu(int n) {
    check(QVE_MENU_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus,
                       static_cast<std::int16_t>(n)),
          "menu delete");
  }
  void moveMenu(int n, int p) {
    std::int16_t from = static_cast<std::int16_t>(n);
    check(QVE_MENU_MOVE_BELOW(m.header, m.strings, m.pool, m.controls, m.menus, from,
                              static_cast<std::int16_t>(p)),
          "menu move");
  }
};

struct Growth {
  double atN, at2N;
};

void report(const char* what, const Growth& g) {
  std::printf("  %-34s n: %8.2f us   2n: %8.2f us   ratio %.2f\n", what, g.atN, g.at2N, g.at2N / g.atN);
}

// 10 languages of `perLanguage` cells: labels and extra strings with text. A batch of puts grows
// the labels by 40 in every language, up to 4900 cells at 2n.
void stringsAt(int perLanguage, Growth& put, Growth& remove, Growth& swap, bool first) {
  constexpr int kBatch = 40;
  Model model;
  for (int l = 1; l <= 10; ++l) model.put(kClassTitle, 1, "T", l);
  const int labels = (perLanguage - 1) / 2;
  for (int n = 1; n <= labels; ++n) {
    model.put(kClassLabel, n, "L", 1);
    model.put(kClassExtra, n, "E", 1);
  }
  const auto dropAdded = [&] {
    for (int k = 0; k < kBatch; ++k) model.del(kClassLabel, labels + 1);
  };
  const auto putBack = [&] {
    for (int k = kBatch; k > 0; --k) model.put(kClassLabel, labels - k + 1, "", 1);
  };
  (first ? put.atN : put.at2N) = medianOp(
      kBatch, [&](int k) { model.put(kClassLabel, labels + 1 + k, "", 1); }, dropAdded);
  (first ? remove.atN : remove.at2N) = medianOp(
      kBatch, [&](int) { model.del(kClassLabel, 1); }, putBack);
  (first ? swap.atN : swap.at2N) = medianOp(
      kBatch, [&](int) { model.swap(kClassLabel, 1, labels); }, [] {});
}

// `count` controls: edit fields and, every fourth, a static image with a definition block.
void controlsAt(int count, Growth& put, Growth& remove, Growth& swap, bool first) {
  constexpr int kBatch = 40;
  Model model;
  const std::vector<std::uint8_t> image(40, 'i');
  const auto add = [&](int type) {
    return model.addControl(type, type == 9 ? image : std::vector<std::uint8_t>{});
  };
  for (int n = 1; n <= count; ++n) add(n % 4 == 1 ? 9 : kTypeEdit);
  // At 2n the table has room for one control more.
  (first ? put.atN : put.at2N) = medianOp(
      1, [&](int) { add(kTypeStaticText); }, [&] { model.deleteControl(count + 1); });
  // Deleting control 1 moves every record behind it, and for an image every block behind its own.
  std::vector<int> deleted;
  (first ? remove.atN : remove.at2N) = medianOp(
      kBatch,
      [&](int) {
        deleted.push_back(control(model.m.controls, 1).P2_C_CONTROL_TYPE);
        model.deleteControl(1);
      },
      [&] {
        for (int type : deleted) add(type);
        deleted.clear();
      });
  (first ? swap.atN : swap.at2N) = medianOp(
      kBatch,
      [&](int) {
        check(QVE_CONTROL_SWAP(model.m.header, model.m.strings, model.m.pool, model.m.controls,
                               model.m.definitions, model.m.menus, 1, static_cast<std::int16_t>(count)),
              "control swap");
      },
      [] {});
}

// `count` menu elements with texts and tooltips in two languages. Elements added while timing
// have empty strings: the pool only grows until the panel is saved.
void menusAt(int count, Growth& put, Growth& remove, Growth& move, bool first) {
  constexpr int kBatch = 1;  // at 2n the table has room for one element more
  Model model;
  model.put(kClassTitle, 1, "T", 2);
  for (int n = 1; n <= count; ++n) model.addMenu("M" + std::to_string(n), "tip");
  (first ? put.atN : put.at2N) = medianOp(
      kBatch, [&](int) { model.addMenu("", ""); }, [&] { model.deleteMenu(count + 1); });
  (first ? remove.atN : remove.at2N) = medianOp(
      kBatch, [&](int) { model.deleteMenu(1); }, [&] { model.addMenu("", ""); });
  // The first element past every other one to the end, then the last one back to second place.
  bool forth = true;
  (first ? move.atN : move.at2N) = medianOp(
      kBatch,
      [&](int) {
        if (forth)
          model.moveMenu(1, count);
        else
          model.moveMenu(count, 1);
      },
      [&] { forth = !forth; });
}

// A full panel: 1000 menu elements with texts and tooltips, 2000 controls (899 edit fields, 100
// list boxes with 50 entries, 1001 labelled static texts): all 5000 string cells.
void buildFullPanel(Model& model) {
  initialiseEmptyPanel(model.m);
  for (int e = 1; e <= 1000; ++e) model.addMenu("M" + std::to_string(e), "Tip " + std::to_string(e));
  ListBoxDefinition list{};
  list.HEAD.LIST_MAX_ITEMS = 50;
  list.HEAD.LIST_ITEM_SIZE = 20;
  std::vector<std::uint8_t> listBlock(reinterpret_cast<std::uint8_t*>(&list),
                                      reinterpret_cast<std::uint8_t*>(&list) + sizeof list);
  for (int n = 1; n <= 2000; ++n) {
    if (n <= 999) {
      model.addControl(n % 9 == 0 ? kTypeListBox : kTypeEdit,
                       n % 9 == 0 ? listBlock : std::vector<std::uint8_t>{});
    } else {
      model.addControl(kTypeStaticText);
      model.put(kClassLabel, n, "L" + std::to_string(n), 1);
    }
  }
}

}  // namespace

int main() {
  std::printf("Panel model at its limits (median of %d samples per operation)\n", kRuns * kSamples);
  Growth sPut{}, sDel{}, sSwap{};
  stringsAt(225, sPut, sDel, sSwap, true);
  stringsAt(450, sPut, sDel, sSwap, false);
  std::printf("strings, 10 languages, 2250 and 4500 cells:\n");
  report("put (grows the labels)", sPut);
  report("delete (first label)", sDel);
  report("swap (first and last label)", sSwap);

  Growth cPut{}, cDel{}, cSwap{};
  controlsAt(999, cPut, cDel, cSwap, true);
  controlsAt(1999, cPut, cDel, cSwap, false);
  std::printf("controls, 999 and 1999:\n");
  report("put (appended)", cPut);
  report("delete (first, with its block)", cDel);
  report("swap (first and last)", cSwap);

  Growth mPut{}, mDel{}, mMove{};
  menusAt(499, mPut, mDel, mMove, true);
  menusAt(999, mPut, mDel, mMove, false);
  std::printf("menu elements, two languages, 499 and 999:\n");
  report("add (appended)", mPut);
  report("delete (first)", mDel);
  report("move (first past all others)", mMove);

  Model model;
  std::vector<std::uint8_t> copy(sizeof(PanelModel));
  const double baseline = medianMs([&] { std::memcpy(copy.data(), &model.m, sizeof(PanelModel)); });
  const double build = medianMs([&] { buildFullPanel(model); });
  std::printf("full panel from empty (1000 menu elements, 2000 controls, %d cells, heap %d bytes):\n",
              model.m.header.P2_STRING_COUNT, model.m.header.HEAP_USED);
  std::printf("  build %.2f ms (goal under 50 ms), %.1f x copying the whole model once (%.3f ms)\n", build,
              build / baseline, baseline);
  return copy[0] == 0xFF ? 2 : 0;
}
