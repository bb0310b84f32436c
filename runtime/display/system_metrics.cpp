// Locale and system metrics of RUNTIME-GLOBAL-DATA.
#include "runtime/display/system_metrics.h"

#include <windows.h>

#include <string_view>

#include "runtime/entries/internal/win.h"
#include "runtime/records/locale_info.h"
#include "runtime/winapi/locale_read.h"

namespace qv {
namespace {

// Reads the user's locale and then a table of system metrics into the global data. Each table row
// pairs a metric with the member that receives it and a correction, so another metric needs only
// another row.
struct Metric {
  std::int32_t index;
  std::string_view name;
  std::int32_t RuntimeGlobalData::*field;
  std::int32_t adjustment;
};

constexpr Metric kMetrics[] = {
    {SM_CXBORDER, "SM_CXBORDER", &RuntimeGlobalData::BORDER_WIDTH, 0},
    {SM_CXFRAME, "SM_CXFRAME", &RuntimeGlobalData::FRAME_WIDTH, 0},
    {SM_CYBORDER, "SM_CYBORDER", &RuntimeGlobalData::BORDER_HEIGHT, 0},
    {SM_CYFRAME, "SM_CYFRAME", &RuntimeGlobalData::FRAME_HEIGHT, 0},
    {SM_CYCAPTION, "SM_CYCAPTION", &RuntimeGlobalData::CAPTION_HEIGHT, -1},
    {SM_CYMENU, "SM_CYMENU", &RuntimeGlobalData::MENU_BAR_HEIGHT, 0},
    {SM_CXVSCROLL, "SM_CXVSCROLL", &RuntimeGlobalData::VSCROLL_WIDTH, 0},
    {SM_CYHSCROLL, "SM_CYHSCROLL", &RuntimeGlobalData::HSCROLL_HEIGHT, 0},
};

}  // namespace

void readLocaleAndMetrics(DisplayState& s) {
  readLocaleInfo(s.globals.LOCALE_INFO, s.block());
  for (const Metric& m : kMetrics) {
    // The correction is added before storing: a caption height of 23 is kept as 22 because its row
    // carries -1. The trace below shows the stored value, not the one Windows returned.
    s.globals.*m.field = win::getSystemMetrics(s.block(), m.index) + m.adjustment;
    s.trace.line("GetSystemMetrics", TraceValue::text(m.name), TraceValue::number(s.globals.*m.field));
  }
}

}  // namespace qv
