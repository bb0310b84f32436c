// Creating the fonts of a panel's font table.
#include "runtime/panel/appearance/panel_fonts.h"

#include <algorithm>
#include <cstring>

#include "runtime/entries.h"

namespace qv {
namespace {

// The font entries of the window's copy, bounded by the image's length.
FontEntry* fontEntries(const WindowContext& c, int& count) {
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  count = 0;
  if (h.OFFSET_2_FONT_TABLE <= 0 || h.P2_FONT_COUNT <= 0) return nullptr;
  const auto at = static_cast<std::uint32_t>(h.OFFSET_2_FONT_TABLE);
  if (at >= h.P2_LENGTH) return nullptr;
  const std::uint32_t room = (h.P2_LENGTH - at) / sizeof(FontEntry);
  count = static_cast<int>(std::min<std::uint32_t>(room, static_cast<std::uint32_t>(h.P2_FONT_COUNT)));
  return reinterpret_cast<FontEntry*>(const_cast<std::uint8_t*>(c.image) + at);
}

}  // namespace

LOGFONTA logFontOf(const FontEntry& e, const PanelDefinitionHeader& h, const RuntimeGlobalData& g) {
  TEXTMETRICA metrics{};
  std::memcpy(&metrics, g.RUNTIME_FONT_METRICS, sizeof g.RUNTIME_FONT_METRICS);
  LOGFONTA f{};
  f.lfHeight =
      h.P2_EDIT_PIXLS_HEIGHT > 0 ? e.FNT_HEIGHT * metrics.tmHeight / h.P2_EDIT_PIXLS_HEIGHT : e.FNT_HEIGHT;
  f.lfWidth =
      h.P2_EDIT_PIXLS_WIDTH > 0 ? e.FNT_WIDTH * metrics.tmAveCharWidth / h.P2_EDIT_PIXLS_WIDTH : e.FNT_WIDTH;
  f.lfEscapement = e.FNT_ESCAPEMENT;
  f.lfOrientation = e.FNT_ORIENTATION;
  f.lfWeight = e.FNT_WEIGHT;
  f.lfItalic = (e.FNT_BIT_SWITCHES & 0x80) != 0 ? 1 : 0;
  f.lfUnderline = (e.FNT_BIT_SWITCHES & 0x40) != 0 ? 1 : 0;
  f.lfStrikeOut = (e.FNT_BIT_SWITCHES & 0x20) != 0 ? 1 : 0;
  f.lfCharSet = e.FNT_CHARSET;
  f.lfOutPrecision = e.FNT_OUTPRECISION;
  f.lfClipPrecision = e.FNT_CLIPPRECISION;
  f.lfQuality = e.FNT_QUALITY;
  f.lfPitchAndFamily = e.FNT_PITCHANDFAMILY;
  std::memcpy(f.lfFaceName, e.FNT_FACENAME, sizeof f.lfFaceName);
  f.lfFaceName[sizeof f.lfFaceName - 1] = '\0';
  return f;
}

void createPanelFonts(ProgramTrace& trace, WindowContext& c) {
  int count = 0;
  FontEntry* entries = fontEntries(c, count);
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  for (int i = 0; i < count; ++i) {
    FontEntry& e = entries[i];
    const LOGFONTA f = logFontOf(e, h, *c.globals);
    std::int32_t font = 0;
    QX_CREATEFONTINDIRECT(&trace.block(), &f, &font);
    e.FNT_HFONT = static_cast<std::uint32_t>(font);
    if (font != 0) ++c.globals->FONT_COUNT;
  }
}

}  // namespace qv
