// Scrolling a list view over a keyed file of 100000 records from the top to the bottom page by
// page, the application answering every request: panel calls, wall time and the median time of
// one page, against the median page of a file the cache holds whole (the same run).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "tests/runtime/panel/listview/keyed_file_app.h"

namespace {

using qv::bench::median;

using namespace qv::test::lv;

LARGE_INTEGER now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t;
}

double ms(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(f.QuadPart);
}

// The page is shown whole once the application waits again and every line has a record.
bool shownWhole(ListApp& app, HWND w, int top) {
  if (!app.inCall || static_cast<int>(ask(w, LVM_GETTOPINDEX)) == top) return false;
  const std::vector<int> page = visibleRecords(w);
  return !page.empty() && std::find(page.begin(), page.end(), -1) == page.end();
}

// Each run stops after this long, wherever it is: the report says how far it came. The first
// argument gives the limit in seconds (45 by default; a full scroll of 100000 records needs some
// minutes under Wine).
double kLimitMs = 45000;

struct Run {
  std::vector<double> pages;
  double wall = 0;
  int calls = 0;
  int last = -1;
};

Run scroll(int records, char behavior) {
  ListOptions o;
  o.behavior = behavior;
  ListApp app(o, records, "PBENCH");
  app.showFirst();
  Run run;
  const LARGE_INTEGER start = now();
  withUser(
      app,
      [&](HWND w) {
        settledPage(app, w);
        const LARGE_INTEGER began = now();
        for (int guard = 0; guard < records && ms(began, now()) < kLimitMs; ++guard) {
          const int top = static_cast<int>(ask(w, LVM_GETTOPINDEX));
          const LARGE_INTEGER t0 = now();
          pageDown(w);
          for (int waited = 0; waited < 5000 && !shownWhole(app, w, top); ++waited) Sleep(1);
          run.pages.push_back(ms(t0, now()));
          const std::vector<int> page = visibleRecords(w);
          if (page.empty() || page.back() >= records - 1 || page.back() <= run.last) {
            run.last = page.empty() ? run.last : page.back();
            break;
          }
          run.last = page.back();
        }
      },
      600000);
  run.wall = ms(start, now());
  run.calls = static_cast<int>(app.log.size()) + 1;
  app.popup.call(qv::DisplayOption::kClose);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  qv::bench::Watchdog watchdog;
  if (argc > 1 && std::atoi(argv[1]) > 0) kLimitMs = 1000.0 * std::atoi(argv[1]);
  Areas main = mainWindow("PBMAIN");
  main.call(qv::DisplayOption::kDisplayAndReturn);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const Run cached = scroll(300, 'P');
  std::printf("baseline done: %zu pages\n", cached.pages.size());
  const Run normal = scroll(100000, 0);
  const Run accumulated = scroll(100000, 'A');
  const double base = median(cached.pages);
  std::printf("cached 300 records:   %5zu pages, median page %.2f ms (baseline)\n", cached.pages.size(),
              base);
  for (const auto& [name, r] : {std::pair{"normal", &normal}, std::pair{"accumulate", &accumulated}})
    std::printf(
        "%-10s 100000 records: last record %d, %5zu pages, %6d panel calls, %.0f ms wall, median page "
        "%.2f ms (x%.2f)\n",
        name, r->last, r->pages.size(), r->calls, r->wall, median(r->pages),
        base > 0 ? median(r->pages) / base : 0.0);
  main.call(qv::DisplayOption::kClose);
  return watchdog.report();
}
