// QK_GETSTRINGEXTENT: the size of a text in dialog units of the default GUI font, with which the
// panel editor lays out the controls it places.
#include <windows.h>

#include <cstring>

#include "runtime/display/utility_program.h"
#include "runtime/entries.h"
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
  std::int32_t dc = 0, font = 0, previous = 0, ok = 0;
  const std::int32_t defaultGuiFont = DEFAULT_GUI_FONT;
  QX_GETDC(&program, hwnd, &dc);
  QX_GETSTOCKOBJECT(&program, &defaultGuiFont, &font);
  QX_SELECTOBJECT(&program, &dc, &font, &previous);

  Metrics metrics{};
  QX_GETTEXTMETRICS(&program, &dc, &metrics, &ok);
  record->CHAR_HEIGHT = metrics.tmHeight;
  record->AVERAGE_CHAR_WIDTH = metrics.tmAveCharWidth;

  SIZE alphabet{};
  const std::int32_t alphabetLength = sizeof kAlphabet - 1;
  QX_GETTEXTEXTENTPOINT32(&program, &dc, kAlphabet, &alphabetLength, &alphabet, &ok);
  const std::int32_t horizontalBase = (alphabet.cx / 26 + 1) / 2;

  SIZE extent{};
  const auto length = static_cast<std::int32_t>(std::strlen(text));
  QX_GETTEXTEXTENTPOINT32(&program, &dc, text, &length, &extent, &ok);
  // A failed device context leaves zero metrics; the units then stay 0 rather than dividing by 0.
  record->TEXT_WIDTH = horizontalBase > 0 ? extent.cx * 4 / horizontalBase : 0;
  record->TEXT_HEIGHT = metrics.tmHeight > 0 ? extent.cy * 8 / metrics.tmHeight : 0;

  std::int32_t restored = 0;
  QX_SELECTOBJECT(&program, &dc, &previous, &restored);
  QX_RELEASEDC(&program, hwnd, &dc, &ok);
} catch (...) {
}
