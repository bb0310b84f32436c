// The COBOL order-entry sample's order form redisplayed 1000 times by a COBOL loop (ORDBENCH, made
// by the 32-bit cobc, its areas COPY'd from the sample's copybook) against the same loop in C++ over
// the copybook compiler's areas of the same copybook, in one run: the form shown, its quantity
// changed and the form redisplayed 1000 times, the form closed. Medians of both and their ratio;
// the goal is at most 1.1.
#include <libcob.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "floor/qv_stub.h"
#include "runtime/records/panel_areas.h"
#include "samples/cobol/panels/ORDFORM.h"
#include "samples/cobol/panels/ORDMAIN.h"

extern "C" int ORDBENCH(void* redisplays);

namespace {

constexpr std::int32_t kRedisplays = 1000;
constexpr int kRuns = 7;

void call(unsigned char* const (&areas)[4], const qv::copybook::Item& option, std::int16_t value) {
  std::memcpy(areas[0] + option.offset, &value, sizeof value);
  QV(areas[0], areas[1], areas[2], areas[3]);
}

// What ORDBENCH does, in C++: MOVE WS-TURN TO ORD-QUANTITY is five display digits.
void cppLoop() {
  call(ORDFORM::kAreas, ORDFORM::ORDFORM_DISPLAY_OPTION, ORDFORM::ORDFORM_DO_DISPLAY_AND_RETURN);
  for (std::int32_t turn = 1; turn <= kRedisplays; ++turn) {
    char digits[6];
    std::snprintf(digits, sizeof digits, "%05d", static_cast<int>(turn % 100000));
    std::memcpy(ORDFORM::at(ORDFORM::ORD_QUANTITY), digits, ORDFORM::ORD_QUANTITY.length);
    call(ORDFORM::kAreas, ORDFORM::ORDFORM_DISPLAY_OPTION, ORDFORM::ORDFORM_DO_DISPLAY_AND_RETURN);
  }
  call(ORDFORM::kAreas, ORDFORM::ORDFORM_DISPLAY_OPTION, ORDFORM::ORDFORM_DO_CLOSE);
}

void cobolLoop() {
  std::int32_t redisplays = kRedisplays;
  ORDBENCH(&redisplays);
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  cob_init(0, nullptr);
  ORDMAIN_P4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = 'Y';
  call(ORDMAIN::kAreas, ORDMAIN::ORDMAIN_DISPLAY_OPTION, ORDMAIN::ORDMAIN_DO_DISPLAY_AND_RETURN);
  // The first showing of a form pays for loading it once; neither side is timed with it.
  cobolLoop();
  cppLoop();
  // Runs taken in turn, so that a slower spell of the machine falls on both sides.
  std::vector<double> cobol, cpp;
  for (int run = 0; run < kRuns; ++run) {
    cobol.push_back(qv::bench::medianSeconds(1, cobolLoop));
    cpp.push_back(qv::bench::medianSeconds(1, cppLoop));
  }
  call(ORDMAIN::kAreas, ORDMAIN::ORDMAIN_DISPLAY_OPTION, ORDMAIN::ORDMAIN_DO_CLOSE);
  const double c = qv::bench::median(cobol), p = qv::bench::median(cpp);
  std::printf("order form, %d redisplays, median of %d runs\n", kRedisplays, kRuns);
  std::printf("  COBOL (ORDBENCH, 32-bit cobc):  %8.2f ms  %6.1f us a redisplay\n", c * 1e3,
              c * 1e6 / kRedisplays);
  std::printf("  C++ over the same copybook:    %8.2f ms  %6.1f us a redisplay\n", p * 1e3,
              p * 1e6 / kRedisplays);
  std::printf("  ratio COBOL / C++: %.3f (goal at most 1.1)\n", c / p);
  return watchdog.report();
}
