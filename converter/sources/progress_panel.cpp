// A display costs more than converting a few lines, so that the lines' updates show the panel
// again only after a while: an eye sees no more, and Abort is seen at the next display.
#include "converter/sources/progress_panel.h"

#include <algorithm>

#include "common/display_number.h"
#include "converter/sources/panels/QVEXPNL2.h"

namespace qv::sources {
namespace {

namespace DO = DisplayOption;

static_assert(QVEXPNL2::CONVERT_PROGRAM.area == 4 && QVEXPNL2::CONVERT_PROGRAM.offset == 0 &&
              QVEXPNL2::CONVERT_PROGRAM.length == 20);
static_assert(QVEXPNL2::CONVERT_FILES_PERCENT.offset == 20 && QVEXPNL2::CONVERT_FILES_PERCENT.length == 3);
static_assert(QVEXPNL2::CONVERT_LINES_PERCENT.offset == 23 && QVEXPNL2::CONVERT_LINES_PERCENT.length == 3);
static_assert(sizeof QVEXPNL2_P4 == 26 && QVEXPNL2::QVEXPNL2_ABORT == 1);

constexpr std::int32_t kOffset = 60;
constexpr std::int16_t kStatusBar = 3;  // a persistent text of the status bar
constexpr auto kDisplayInterval = std::chrono::milliseconds(25);

// The position the panel was designed at, as its area held it before any run moved it.
struct DesignedPosition {
  std::int32_t x, y;
};
const DesignedPosition& designed() {
  static const DesignedPosition p{reinterpret_cast<Panel1Fixed*>(QVEXPNL2_P1)->X_POSITION,
                                  reinterpret_cast<Panel1Fixed*>(QVEXPNL2_P1)->Y_POSITION};
  return p;
}

}  // namespace

ProgressPanel::ProgressPanel() : panel_(QVEXPNL2::kAreas) {
  panel_.fixed().X_POSITION = designed().x + kOffset;
  panel_.fixed().Y_POSITION = designed().y + kOffset;
}

bool ProgressPanel::file(std::string_view program, int filesPercent) {
  panel_.put(QVEXPNL2::CONVERT_PROGRAM, program);
  setDigits(panel_.field(QVEXPNL2::CONVERT_FILES_PERCENT), std::clamp(filesPercent, 0, 100));
  setDigits(panel_.field(QVEXPNL2::CONVERT_LINES_PERCENT), 0);
  linesShown_ = false;
  return display(true);
}

bool ProgressPanel::lines(std::string_view message, int linesPercent) {
  if (linesPercent >= 0) setDigits(panel_.field(QVEXPNL2::CONVERT_LINES_PERCENT), std::clamp(linesPercent, 0, 100));
  panel_.message(message, kStatusBar);
  // The first line count of a program is shown at once, later ones after a while.
  const bool first = !linesShown_;
  linesShown_ = true;
  return display(first);
}

void ProgressPanel::close() {
  if (shown_) panel_.show(DO::kClose);
  shown_ = false;
}

bool ProgressPanel::display(bool always) {
  if (stop_) return false;
  const auto now = std::chrono::steady_clock::now();
  if (!always && shown_ && now - lastShown_ < kDisplayInterval) return true;
  shown_ = true;
  lastShown_ = now;
  if (panel_.show(DO::kDisplayAndReturn) == QVEXPNL2::QVEXPNL2_ABORT) stop_ = true;
  return !stop_;
}

}  // namespace qv::sources
