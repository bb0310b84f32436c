// QK_GETSTRINGEXTENT: the size of a text in dialog units of the default GUI font, with which the
// panel editor lays out the controls it places.
#include <windows.h>

#include <cstring>

#include "runtime/display/utility_program.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/records/utility_records.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// TEXTMETRIC as the wrapper hands it out: its first 53 bytes.
struct Metrics {
  std::int32_t tmHeight;
  std::int32_t tmAscent;
  std::int32_t tmDescent;
  std::int32_t tmInternalLeading;
  std::int32_t tmExternalLeading;
  std::int32_t tmAveCharWidth;
  char rest[53 - 24];
};

}  // namespace

extern "C" void QK_GETSTRINGEXTENT(const std::int32_t* hwnd, const char* text,
                                   qv::TextExtentRecord* record) try {
  const DebugBlock& program = qv::utilityProgram().block();
  const HDC dc = qv::win::getDc(program, *hwnd);
  const HGDIOBJ font = qv::win::getStockObject(program, DEFAULT_GUI_FONT);
  const HGDIOBJ previous = qv::win::selectObject(program, dc, font);

  Metrics metrics{};
  qv::win::getTextMetrics(program, dc, &metrics);
  record->CHAR_HEIGHT = metrics.tmHeight;
  record->AVERAGE_CHAR_WIDTH = metrics.tmAveCharWidth;

  SIZE alphabet{};
  qv::win::getTextExtentPoint32(program, dc, kAlphabet, sizeof kAlphabet - 1, &alphabet);
  const std::int32_t horizontalBase = (alphabet.cx / 26 + 1) / 2;

  SIZE extent{};
  qv::win::getTextExtentPoint32(program, dc, text, std::strlen(text), &extent);
  // A failed device context leaves zero metrics; the units then stay 0 rather than dividing by 0.
  record->TEXT_WIDTH = horizontalBase > 0 ? extent.cx * 4 / horizontalBase : 0;
  record->TEXT_HEIGHT = metrics.tmHeight > 0 ? extent.cy * 8 / metrics.tmHeight : 0;

  qv::win::selectObject(program, dc, previous);
  qv::win::releaseDc(program, *hwnd, dc);
} catch (...) {
}
