// Building the dialog template of a panel window.
#include "runtime/display/dialog_template.h"

#include <windows.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv {
namespace {

constexpr std::int32_t kLongestTitle = 512;
constexpr std::int32_t kLongestFace = 255;

void appendDword(std::vector<std::uint16_t>& t, std::uint32_t v) {
  t.push_back(static_cast<std::uint16_t>(v & 0xFFFF));
  t.push_back(static_cast<std::uint16_t>(v >> 16));
}

// The text in UTF-16 (code page 0, the system's), ended by a zero word.
void appendWide(DisplayState& s, std::vector<std::uint16_t>& t, const std::string& text,
                std::int32_t longest) {
  std::vector<wchar_t> wide(static_cast<std::size_t>(longest) + 1, L'\0');
  const std::int32_t codePage = CP_ACP, flags = 0;
  const std::int32_t bytes = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), longest));
  std::int32_t converted = 0;
  if (bytes > 0) {
    QX_MULTIBYTETOWIDECHAR(&s.block(), &codePage, &flags, text.data(), &bytes, wide.data(), &longest,
                           &converted);
  }
  for (std::int32_t i = 0; i < converted; ++i)
    t.push_back(static_cast<std::uint16_t>(wide[static_cast<std::size_t>(i)]));
  t.push_back(0);
}

}  // namespace

DialogFont runtimeDialogFont(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  DialogFont font;
  std::int32_t dc = 0, old = 0, result = 0;
  QX_GETDC(&s.block(), &g.MAIN_HWND, &dc);
  QX_SELECTOBJECT(&s.block(), &dc, &g.RUNTIME_FONT, &old);
  unsigned char metricsItem[53] = {};
  QX_GETTEXTMETRICS(&s.block(), &dc, metricsItem, &result);
  TEXTMETRICA metrics{};
  std::memcpy(&metrics, metricsItem, sizeof metricsItem);
  char face[kLongestFace + 1] = {};
  const std::int32_t faceSize = kLongestFace;
  QX_GETTEXTFACE(&s.block(), &dc, &faceSize, face, &result);
  const std::int32_t logPixelsY = LOGPIXELSY;
  std::int32_t resolution = 0;
  QX_GETDEVICECAPS(&s.block(), &dc, &logPixelsY, &resolution);
  QX_SELECTOBJECT(&s.block(), &dc, &old, &result);
  QX_RELEASEDC(&s.block(), &g.MAIN_HWND, &dc, &result);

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
  t.push_back(font.pointSize);
  t.push_back(font.weight);
  t.push_back(0);  // italic 0, charset 0
  appendWide(s, t, font.face, kLongestFace);
  return t;
}

}  // namespace qv
