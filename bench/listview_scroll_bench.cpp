// Paging a list view over a keyed file of 100000 records, the application answering every request:
// the first pages, the whole file from the top to the last record, and jumps to the end and back
// (End, Home). Panel calls, wall time and the median time of one page, against the median page of
// a file the cache holds whole, measured before and after each part of the same run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "tests/runtime/panel/listview/keyed_file_app.h"

namespace {

using qv::bench::median;

using namespace qv::test::lv;

constexpr int kRecords = 100000;
constexpr int kCachedRecords = 3000;  // all held by the cache of a preload
constexpr int kFirstPages = 60;
constexpr int kJumps = 5;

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

// The page the list view shows when the application waits again and every line of it has a
// record, from its top item; empty while not. The lines are read from the last up, so that a page
// still waiting for its rows costs one question, not one per line.
struct Page {
  int top = -1;
  std::vector<int> records;
};
Page pageShownWhole(ListApp& app, HWND w) {
  if (!app.inCall) return {};
  Page shown;
  shown.top = static_cast<int>(ask(w, LVM_GETTOPINDEX));
  const int page = static_cast<int>(ask(w, LVM_GETCOUNTPERPAGE));
  const int count = static_cast<int>(ask(w, LVM_GETITEMCOUNT));
  const int end = std::min(shown.top + page, count);
  shown.records.resize(static_cast<std::size_t>(std::max(end - shown.top, 0)));
  for (int i = end - 1; i >= shown.top; --i) {
    const int record = KeyedFile::indexOf(itemText(w, i, 1));
    if (record < 0) return {};
    shown.records[static_cast<std::size_t>(i - shown.top)] = record;
  }
  return shown;
}

// Waits (at most 5 s) until a page is shown whole and meets the condition; its records.
std::vector<int> waitForPage(ListApp& app, HWND w, const std::function<bool(const Page&)>& done) {
  for (int waited = 0; waited < 5000; ++waited) {
    const Page page = pageShownWhole(app, w);
    if (!page.records.empty() && done(page)) return page.records;
    Sleep(1);
  }
  return {};
}

struct Run {
  std::vector<double> pages;
  double wall = 0;
  int calls = 0;
  int last = -1;
};

// Pages down from the top, `pages` times or to the last record (pages < 0).
Run scroll(int records, char behavior, int pages) {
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
        for (int n = 0; n != pages && n < records; ++n) {
          const int top = static_cast<int>(ask(w, LVM_GETTOPINDEX));
          const LARGE_INTEGER t0 = now();
          pageDown(w);
          const std::vector<int> page = waitForPage(app, w, [&](const Page& p) { return p.top != top; });
          run.pages.push_back(ms(t0, now()));
          if (page.empty() || page.back() >= records - 1 || page.back() <= run.last) {
            run.last = page.empty() ? run.last : page.back();
            break;
          }
          run.last = page.back();
        }
      },
      1800000);
  run.wall = ms(start, now());
  run.calls = static_cast<int>(app.log.size()) + 1;
  app.popup.call(qv::DisplayOption::kClose);
  return run;
}

struct Jumps {
  std::vector<double> toEnd, toTop;
  bool reached = true;
};

// End shows the last record, Home the first again, each timed until its page is shown whole.
Jumps jump(int records) {
  ListApp app(ListOptions{}, records, "PBENCH");
  app.showFirst();
  Jumps jumps;
  withUser(
      app,
      [&](HWND w) {
        settledPage(app, w);
        clickFirstLine(w);
        for (int n = 0; n < kJumps; ++n) {
          LARGE_INTEGER t0 = now();
          key(w, VK_END);
          const auto end =
              waitForPage(app, w, [&](const Page& p) { return p.records.back() == records - 1; });
          jumps.toEnd.push_back(ms(t0, now()));
          t0 = now();
          key(w, VK_HOME);
          const auto top = waitForPage(app, w, [&](const Page& p) { return p.records.front() == 0; });
          jumps.toTop.push_back(ms(t0, now()));
          jumps.reached =
              jumps.reached && !end.empty() && end.back() == records - 1 && !top.empty() && top[0] == 0;
        }
      },
      600000);
  app.popup.call(qv::DisplayOption::kClose);
  return jumps;
}

// The median page of the file the cache holds whole. It is measured before and after each part
// and the part is set against the mean of the two: the machine's load moves over a run of minutes.
double cachedPage() {
  return median(scroll(kCachedRecords, 'P', -1).pages);
}

template <class Part>
auto betweenBaselines(Part&& part, double& base) {
  const double before = cachedPage();
  auto result = part();
  base = (before + cachedPage()) / 2;
  return result;
}

void report(const char* what, int records, char behavior, int pages) {
  double base = 0;
  const Run r = betweenBaselines([&] { return scroll(records, behavior, pages); }, base);
  std::printf(
      "%-38s last record %6d, %5zu pages, %6d panel calls, %8.0f ms wall, median page %6.2f ms (x%.2f of "
      "%.2f ms)\n",
      what, r.last, r.pages.size(), r.calls, r.wall, median(r.pages), base > 0 ? median(r.pages) / base : 0.0,
      base);
}

}  // namespace

// The first argument runs one part alone: "first", "whole" or "jumps" (with the baseline).
int main(int argc, char** argv) {
  qv::bench::Watchdog watchdog(3600000);
  const std::string part = argc > 1 ? argv[1] : "all";
  const auto runs = [&](const char* name) { return part == "all" || part == name; };
  Areas main = mainWindow("PBMAIN");
  main.call(qv::DisplayOption::kDisplayAndReturn);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const Run cached = scroll(kCachedRecords, 'P', -1);
  std::printf("cached %d records: %zu pages, median page %.2f ms (the baseline, measured beside each part)\n",
              kCachedRecords, cached.pages.size(), median(cached.pages));
  if (runs("first")) {
    report("normal, first pages", kRecords, 0, kFirstPages);
    report("accumulate, first pages", kRecords, 'A', kFirstPages);
  }
  if (runs("whole")) {
    report("normal, 100000 records end to end", kRecords, 0, -1);
    report("accumulate, 100000 records end to end", kRecords, 'A', -1);
  }
  if (runs("jumps")) {
    double base = 0;
    const Jumps j = betweenBaselines([] { return jump(kRecords); }, base);
    std::printf(
        "End and Home over 100000 records, %d times: median %.2f ms to the end, %.2f ms back to the top "
        "(x%.2f, x%.2f)%s\n",
        kJumps, median(j.toEnd), median(j.toTop), base > 0 ? median(j.toEnd) / base : 0.0,
        base > 0 ? median(j.toTop) / base : 0.0, j.reached ? "" : "; a jump did not arrive");
  }
  main.call(qv::DisplayOption::kClose);
  return watchdog.report();
}
