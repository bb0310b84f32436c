// Edit-mask throughput: numeric formats alone, and a mix of numeric and date fields each formatted
// and parsed back, through the DLL's QV_MASK and QV_DEMASK. Each workload runs five times; the median
// is printed with its ratio to a baseline (snprintf of the same numbers) measured in the same run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "runtime/entries.h"
#include "runtime/records/locale_info.h"

namespace {

constexpr int kRuns = 5;
constexpr int kNumericFormats = 5'000'000;
constexpr int kMixedFields = 1'000'000;

template <class Work>
double medianSeconds(Work work) {
  return qv::bench::medianSeconds(kRuns, work);
}

qv::LocaleInfo locale() {
  qv::LocaleInfo l;
  std::memset(&l, 0, sizeof l);
  std::memcpy(&l, "/0:0.,", 6);
  l.NEGATIVE_SIGN[0] = '-';
  l.POSITIVE_SIGN[0] = '+';
  l.CURRENCY_SYMBOL[0] = '$';
  std::memcpy(&l.PANEL3_BYTE_1, "1 )109", 6);
  return l;
}

struct Field {
  char value[16];
  char dataType;
  std::int16_t length;
  unsigned char mask[1024];
};

Field numeric(const char* value, std::uint8_t options1, std::uint8_t options2, char zeroHandling) {
  Field f{};
  std::strcpy(f.value, value);
  f.dataType = 2;
  f.length = static_cast<std::int16_t>(std::strlen(value));
  f.mask[0] = options1;
  f.mask[1] = options2;
  f.mask[4] = zeroHandling;
  return f;
}

Field date(const char* value, std::uint8_t options) {
  Field f{};
  std::strcpy(f.value, value);
  f.dataType = 'N';
  f.length = static_cast<std::int16_t>(std::strlen(value));
  f.mask[0] = options;
  return f;
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const qv::LocaleInfo l = locale();
  const std::vector<Field> numbers = {
      numeric("000123456", 0, 0, 0),    numeric("00125 ", 0x08, 0, 0),
      numeric("000000000", 0, 0x10, 0), numeric("123456789012", 0, 0x08, 0),
      numeric("00012)", 0x05, 0, 0),    numeric("00000100", 0, 0, '*'),
      numeric("000001", 0x10, 0x28, 0), numeric("987654321", 0x40, 0x80, 2),
  };
  // Dates as numbers in the locale's order, and through the Windows short date format.
  const std::vector<Field> dates = {date("20241231", 0xA0), date("241231", 0xA0), date("20240105", 0x80),
                                    date("12312024", 0x20)};
  char text[5000];
  unsigned sink = 0;  // keeps the results alive

  const double baseline = medianSeconds([&] {
    for (int i = 0; i < kNumericFormats; ++i) {
      std::snprintf(text, sizeof text, "%.2f", (i % 100000) * 0.37);
      sink += static_cast<unsigned char>(text[0]);
    }
  });

  const double numericOnly = medianSeconds([&] {
    for (int i = 0; i < kNumericFormats; ++i) {
      const Field& f = numbers[i % numbers.size()];
      std::memcpy(text, f.value, 16);
      QV_MASK(text, &f.dataType, &f.length, &l, f.mask);
      sink += static_cast<unsigned char>(text[0]);
    }
  });

  // Every field is shown and then read back, as a panel does on the way out and in.
  const auto mixed = [&](int everyNthDate) {
    return medianSeconds([&] {
      for (int i = 0; i < kMixedFields; ++i) {
        const bool isDate = i % everyNthDate == 0;
        const Field& f = isDate ? dates[(i / everyNthDate) % dates.size()] : numbers[i % numbers.size()];
        std::memcpy(text, f.value, 16);
        QV_MASK(text, &f.dataType, &f.length, &l, f.mask);
        sink += static_cast<unsigned char>(QV_DEMASK(text, &f.dataType, &f.length, &l, f.mask));
      }
    });
  };
  const double mixedHalf = mixed(2);

  std::printf("baseline snprintf(\"%%.2f\"): %10.0f numbers/s\n", kNumericFormats / baseline);
  std::printf("numeric formats:           %10.0f fields/s  (%.2f x baseline time)\n",
              kNumericFormats / numericOnly, numericOnly / baseline);
  std::printf("numeric + date, half each, formatted and parsed: %10.0f fields/s (%d fields in %.3f s)\n",
              kMixedFields / mixedHalf, kMixedFields, mixedHalf);
  if (sink == 0xFFFFFFFF) return 1;
  return watchdog.report();
}
