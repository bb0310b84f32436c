// Text extents through the runtime's device-context and text wrappers: the base units of the
// reference font and of the measuring font come from the 52 letters, the text's extent from Windows.
#include "editor/model/text_extents.h"

#include <cstring>

#include "floor/program_trace.h"
#include "runtime/entries.h"

namespace qv::model {
namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::int32_t kDefaultGuiFont = 17;
constexpr std::size_t kTextLimit = 32000;
constexpr std::int64_t kScale = 1000000;

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-STEX");
  return registered(p);
}

struct Size {
  std::int32_t cx;
  std::int32_t cy;
};

// TEXTMETRIC as Windows lays it out: height first, the average character width at byte 20.
struct TextMetrics {
  std::int32_t height;
  std::int32_t ascent;
  std::int32_t descent;
  std::int32_t internalLeading;
  std::int32_t externalLeading;
  std::int32_t averageCharWidth;
  std::uint8_t rest[36];
};

class DeviceContext {
 public:
  explicit DeviceContext(std::int32_t window) : window_(window) {
    QX_GETDC(&program().block(), &window_, &dc_);
  }
  ~DeviceContext() {
    std::int32_t ok = 0;
    QX_RELEASEDC(&program().block(), &window_, &dc_, &ok);
  }
  std::int32_t select(std::int32_t object) {
    std::int32_t previous = 0;
    QX_SELECTOBJECT(&program().block(), &dc_, &object, &previous);
    return previous;
  }
  TextMetrics metrics() {
    TextMetrics m{};
    std::int32_t ok = 0;
    QX_GETTEXTMETRICS(&program().block(), &dc_, &m, &ok);
    return m;
  }
  Size extent(const char* text, std::size_t length) {
    Size s{};
    const auto count = static_cast<std::int32_t>(length);
    std::int32_t ok = 0;
    QX_GETTEXTEXTENTPOINT32(&program().block(), &dc_, text, &count, &s, &ok);
    return s;
  }
  // Base units of the selected font: the average letter width, rounded, and the letters' height.
  Size baseUnits() {
    const Size letters = extent(kLetters, sizeof kLetters - 1);
    return Size{(letters.cx / 26 + 1) / 2, letters.cy};
  }

 private:
  std::int32_t window_;
  std::int32_t dc_ = 0;
};

// The text's pixels t in dialog units of the reference font (base r), through the measuring
// font's base f: (t x units / f) x (f / r), the fraction dropped at the end.
std::int32_t dialogUnits(std::int32_t t, int units, std::int32_t f, std::int32_t r) {
  if (f <= 0 || r <= 0) return 0;
  const std::int64_t ratio = static_cast<std::int64_t>(f) * kScale / r;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(t) * units * ratio /
                                   (static_cast<std::int64_t>(f) * kScale));
}

}  // namespace

void QVE_STRING_EXTENTS(std::int32_t window, std::int32_t font, const char* text, TextExtents& result) {
  DeviceContext dc(window);
  std::int32_t reference = 0;
  QX_GETSTOCKOBJECT(&program().block(), &kDefaultGuiFont, &reference);
  const std::int32_t kept = dc.select(reference);
  const TextMetrics metrics = dc.metrics();
  result.AVERAGE_CHAR_WIDTH = metrics.averageCharWidth;
  result.CHAR_HEIGHT = metrics.height;
  const Size base = dc.baseUnits();

  dc.select(kept);
  dc.select(font != 0 ? font : reference);
  const Size fontBase = dc.baseUnits();
  const Size t = dc.extent(text, strnlen(text, kTextLimit));
  result.WIDTH = dialogUnits(t.cx, 4, fontBase.cx, base.cx);
  result.HEIGHT = dialogUnits(t.cy, 8, fontBase.cy, base.cy);
  dc.select(kept);
}

}  // namespace qv::model
