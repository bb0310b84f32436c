// The run of hostile inputs: one trial per input and entry, each seeded by its number, with a
// report of faults and hangs that names the input, and the checks that every trial shares.
#include "tests/runtime/hostile_inputs/hostile_inputs.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "tests/runtime/hostile_inputs/trial.h"

namespace qv::hostile {
namespace {

// One row ties an entry to the name used in reports and options and to the function that tries one
// input on it.
struct EntryTrial {
  Entry entry;
  const char* name;
  void (*trial)(Trial&);
};
// Rows must follow the order of Entry, because entryName and reportCurrent use the enum value as
// the index: Entry::Pack is 3 and must be the fourth row.
constexpr EntryTrial kTrials[kEntries] = {
    {Entry::RefmtSize, "QV_REFMT_SIZE", refmtSizeTrial},
    {Entry::Refmt, "QV_REFMT", refmtTrial},
    {Entry::Unpack, "QK_UNPACK", unpackTrial},
    {Entry::Pack, "QK_PACK", packTrial},
    {Entry::GetString, "QV_GETSTRING", getStringTrial},
    {Entry::GetStringExtent, "QK_GETSTRINGEXTENT", getStringExtentTrial},
    {Entry::Mask, "QV_MASK", maskTrial},
    {Entry::Demask, "QV_DEMASK", demaskTrial},
};

constexpr std::size_t kStackFill = 64 * 1024;
constexpr DWORD kLongestTrialMs = 30000;
constexpr std::size_t kLongestInputText = 4000;  // hex characters per area in a finding

// The input being tried, for the report of a fault or a hang.
std::atomic<int> currentEntry{-1};
// The index and the counter are atomic because the thread in run writes them while the watchdog
// thread reads them.
std::atomic<std::uint64_t> currentIndex{0};
std::atomic<std::uint64_t> trialsDone{0};
// This needs no atomic: run sets it before storing an entry, and the watchdog reports only after
// it has loaded an entry of 0 or more.
std::uint32_t currentSeed = 0;

// The printed command repeats one input alone, which works because a trial's seed depends only on
// the run's seed, the entry and the index.
void reportCurrent(const char* what) {
  const int e = currentEntry.load();
  std::fprintf(stderr, "%s in %s, input %llu of seed %u; again with: hostile_inputs_run %u 1 %s %llu\n", what,
               e >= 0 ? kTrials[e].name : "(none)", static_cast<unsigned long long>(currentIndex.load()),
               currentSeed, currentSeed, e >= 0 ? kTrials[e].name : "-",
               static_cast<unsigned long long>(currentIndex.load()));
  // TerminateProcess follows in both callers and does not flush C streams.
  std::fflush(stderr);
}

LONG WINAPI reportFault(EXCEPTION_POINTERS* e) {
  char what[160];
  const EXCEPTION_RECORD& r = *e->ExceptionRecord;
  // For an access violation Windows passes the kind of access first and the address touched
  // second; ExceptionAddress is the instruction instead.
  if (r.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && r.NumberParameters >= 2) {
    std::snprintf(what, sizeof what, "fault %08lX at %p, %s %08lX", r.ExceptionCode, r.ExceptionAddress,
                  r.ExceptionInformation[0] ? "writing" : "reading",
                  static_cast<unsigned long>(r.ExceptionInformation[1]));
  } else {
    std::snprintf(what, sizeof what, "fault %08lX at %p", r.ExceptionCode, r.ExceptionAddress);
  }
  reportCurrent(what);
  // Exit code 3 stands for a fault, 4 for a hang.
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

// A trial that has not ended within its time is a hang.
DWORD WINAPI watchdog(void*) {
  std::uint64_t seen = trialsDone.load();
  DWORD since = GetTickCount();
  for (;;) {
    Sleep(500);
    const std::uint64_t now = trialsDone.load();
    // Progress restarts the clock, and so does the time when no entry is being tried, so pauses
    // between entries never count as a hang.
    if (now != seen || currentEntry.load() < 0) {
      seen = now;
      since = GetTickCount();
    } else if (GetTickCount() - since > kLongestTrialMs) {
      reportCurrent("hang");
      TerminateProcess(GetCurrentProcess(), 4);
    }
  }
}

void installGuards() {
  // The static initializer runs once however often run is called, so there is a single watchdog.
  // Closing its handle does not end the thread.
  static const bool installed = [] {
    SetUnhandledExceptionFilter(reportFault);
    CloseHandle(CreateThread(nullptr, 0, watchdog, nullptr, 0, nullptr));
    return true;
  }();
  (void)installed;
}

// The guarded areas, made once for each slot and size in pages.
test::GuardedArea& guardedArea(int slot, std::size_t n) {
  // The same slot and page count give the same area again, so inputs needed at the same time must
  // use different slots.
  static std::map<std::pair<int, std::size_t>, std::unique_ptr<test::GuardedArea>> areas;
  // Rounds up to whole pages with a minimum of one: 0 bytes take 1 page, kPage + 1 bytes take 2.
  const std::size_t pages =
      std::max<std::size_t>(1, (n + test::GuardedArea::kPage - 1) / test::GuardedArea::kPage);
  auto& a = areas[{slot, pages}];
  if (!a) a = std::make_unique<test::GuardedArea>(pages);
  return *a;
}

std::string hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // Two characters per byte, so at most 2000 bytes are written out and the dots mark the cut.
  const std::size_t n = std::min(bytes.size(), kLongestInputText / 2);
  for (std::size_t i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  if (n < bytes.size()) out += "...";
  return out;
}

std::uint64_t trialSeed(std::uint32_t seed, int entry, std::uint64_t index) {
  // Seed 1, entry 2 and index 5 combine to 0x0200000100000005. No running state enters, so an
  // input can be repeated without those before it.
  Random r((std::uint64_t{seed} << 32) ^ (std::uint64_t(entry) << 56) ^ index);
  return r.next();
}

double secondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

// The pattern stays behind in the released frame, where the next call's frames will lie. Inlining
// would put the area into the caller's own frame.
[[gnu::noinline]] void fillStack(std::uint8_t pattern) {
  std::uint8_t area[kStackFill];
  std::memset(area, pattern, sizeof area);
  // Tells the compiler that the area is read, or it could drop the memset as a dead store.
  asm volatile("" : : "r"(area) : "memory");
}

Trial::Trial(Entry entry, std::uint64_t index, std::uint64_t seed, bool dump, std::vector<Finding>& findings)
    : random(seed), entry_(entry), index_(index), dump_(dump), findings_(findings) {}

void Trial::input(std::string_view name, std::span<const std::uint8_t> bytes) {
  // Keeps a copy, so a finding shows the input as recorded even if the entry overwrites its area.
  inputs_.emplace_back(std::string(name), Bytes(bytes.begin(), bytes.end()));
}

std::string Trial::inputText() const {
  std::string out;
  for (const auto& [name, bytes] : inputs_)
    out += name + " (" + std::to_string(bytes.size()) + "): " + hex(bytes) + "\n";
  return out;
}

std::uint8_t* Trial::place(int slot, std::span<const std::uint8_t> bytes, std::size_t n, std::uint8_t fill) {
  test::GuardedArea& a = guardedArea(slot, n);
  std::uint8_t* area = a.place(n);
  // The area may be shorter or longer than the input: 3 bytes placed with n = 5 are followed by
  // two fill bytes, and with n = 2 the last byte is cut.
  const std::size_t copied = std::min(bytes.size(), n);
  std::copy_n(bytes.begin(), copied, area);
  std::fill(area + copied, area + n, fill);
  placed_.push_back(&a);
  return area;
}

void Trial::checkCanaries() {
  for (const test::GuardedArea* a : placed_) expect(a->canaryIntact(), "a byte before an area was written");
  // The list is emptied after each check, so the callback given to twice must place its areas anew
  // in each call to have them checked.
  placed_.clear();
}

Outcome Trial::twice(const std::function<Outcome(std::uint8_t pattern)>& call) {
  if (dump_) {
    std::printf("%s input %llu\n%s", entryName(entry_), static_cast<unsigned long long>(index_),
                inputText().c_str());
    // Flushed before the first call, so the input is on record even if that call ends the process.
    std::fflush(stdout);
  }
  // The pattern is only handed over here; filling the stack with it is left to the callback.
  const Outcome a = call(kStackPatternA);
  checkCanaries();
  const Outcome b = call(kStackPatternB);
  checkCanaries();
  expect(a.status == b.status && a.bytes == b.bytes, "the result depends on unwritten stack memory");
  return a;
}

void Trial::expect(bool condition, const std::string& what) {
  if (condition) return;
  findings_.push_back({entry_, index_, what, inputText()});
}

void Trial::expectUnchanged(const std::uint8_t* area, std::span<const std::uint8_t> placed,
                            const char* what) {
  // Compares only as many bytes as were placed, so the area must be at least that long and any
  // fill behind them goes unchecked.
  expect(std::equal(placed.begin(), placed.end(), area), std::string("the entry wrote into ") + what);
}

const char* entryName(Entry e) {
  return kTrials[static_cast<int>(e)].name;
}

std::optional<Entry> entryNamed(std::string_view name) {
  for (const EntryTrial& t : kTrials) {
    if (name == t.name) return t.entry;
  }
  return std::nullopt;
}

Report run(const Options& options) {
  installGuards();
  currentSeed = options.seed;
  Report report;
  for (const EntryTrial& e : kTrials) {
    if (options.only && *options.only != e.entry) continue;
    const int n = static_cast<int>(e.entry);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    for (std::uint64_t i = options.first; i < options.first + options.inputsPerEntry; ++i) {
      // The index is stored before the entry, so the watchdog does not see a new entry with the
      // index of the previous one.
      currentIndex = i;
      currentEntry = n;
      Trial t(e.entry, i, trialSeed(options.seed, n, i), options.dump, report.findings);
      e.trial(t);
      ++trialsDone;
    }
    currentEntry = -1;
    // Entries passed over by options.only keep their zero figures.
    report.figures[n] = {options.inputsPerEntry, secondsSince(start)};
  }
  return report;
}

}  // namespace qv::hostile
