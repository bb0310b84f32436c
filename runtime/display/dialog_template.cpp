// Building the dialog template of a panel window.
#include "runtime/display/dialog_template.h"

#include <windows.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"

namespace qv {
namespace {

// Measures the runtime font on the main window and lays out a dialog template as 16-bit words: a
// fixed header, the frame, then the title and the font as variable-length data. The DialogFont
// from runtimeDialogFont goes in at the end of dialogTemplate. The order of the pushes is the
// layout, so a word added, dropped or moved shifts all that follows.
constexpr std::int32_t kLongestTitle = 512;
constexpr std::int32_t kLongestFace = 255;

// Low word first: 0x12345678 is pushed as 0x5678, 0x1234.
void appendDword(std::vector<std::uint16_t>& t, std::uint32_t v) {
  t.push_back(static_cast<std::uint16_t>(v & 0xFFFF));
  t.push_back(static_cast<std::uint16_t>(v >> 16));
}

// The text in UTF-16 (code page 0, the system's), ended by a zero word.
void appendWide(DisplayState& s, std::vector<std::uint16_t>& t, const std::string& text,
                std::int32_t longest) {
  std::vector<wchar_t> wide(static_cast<std::size_t>(longest) + 1, L'\0');
  const std::int32_t bytes = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), longest));
  std::int32_t converted = 0;
  // An empty text skips the conversion, which fails on a length of 0, and becomes just the closing
  // zero word.
  if (bytes > 0)
    converted = win::multiByteToWideChar(s.block(), CP_ACP, 0, text.data(), bytes, wide.data(), longest);
  for (std::int32_t i = 0; i < converted; ++i)
    t.push_back(static_cast<std::uint16_t>(wide[static_cast<std::size_t>(i)]));
  t.push_back(0);
}

}  // namespace

DialogFont runtimeDialogFont(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  DialogFont font;
  const HDC dc = win::getDc(s.block(), g.MAIN_HWND);
  const HGDIOBJ old = win::selectObject(s.block(), dc, g.RUNTIME_FONT);
  // 53 bytes are the fields of TEXTMETRICA without its tail padding; copying the item's size stays
  // inside both buffers.
  unsigned char metricsItem[53] = {};
  win::getTextMetrics(s.block(), dc, metricsItem);
  TEXTMETRICA metrics{};
  std::memcpy(&metrics, metricsItem, sizeof metricsItem);
  char face[kLongestFace + 1] = {};
  win::getTextFace(s.block(), dc, kLongestFace, face);
  const std::int32_t resolution = win::getDeviceCaps(s.block(), dc, LOGPIXELSY);
  win::selectObject(s.block(), dc, old);
  win::releaseDc(s.block(), g.MAIN_HWND, dc);

  // Integer division cuts the result: height 16, internal leading 3 at 96 dpi gives 13 * 72 / 96 =
  // 9 points. A resolution of 0 leaves the size at 0.
  if (resolution > 0) {
    font.pointSize =
        static_cast<std::uint16_t>((metrics.tmHeight - metrics.tmInternalLeading) * 72 / resolution);
  }
  font.weight = static_cast<std::uint16_t>(metrics.tmWeight);
  font.face = std::string(untilNul(face, sizeof face));
  s.trace.line("Font select     (Name/Points/vRes)", TraceValue::text(font.face),
               TraceValue::number(font.pointSize), TraceValue::number(resolution));
  return font;
}

std::vector<std::uint16_t> dialogTemplate(DisplayState& s, const DialogFrame& frame, const std::string& title,
                                          const DialogFont& font) {
  std::vector<std::uint16_t> t;
  t.push_back(1);       // dlgVer
  t.push_back(0xFFFF);  // signature
  appendDword(t, 0);    // helpID
  appendDword(t, 0);    // exStyle
  appendDword(t, frame.style);
  t.push_back(0);  // cDlgItems
  for (std::int16_t v : {frame.x, frame.y, frame.cx, frame.cy}) t.push_back(static_cast<std::uint16_t>(v));
  t.push_back(0);  // no menu
  t.push_back(0);  // the dialog class
  appendWide(s, t, title, kLongestTitle);
  // Windows reads the words from here on only when frame.style contains DS_SETFONT.
  t.push_back(font.pointSize);
  t.push_back(font.weight);
  t.push_back(0);  // italic 0, charset 0
  appendWide(s, t, font.face, kLongestFace);
  return t;
}

}  // namespace qv
