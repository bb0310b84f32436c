// Creating the fonts of a panel's font table.
#include "runtime/panel/appearance/panel_fonts.h"

#include <algorithm>
#include <cstring>

#include "runtime/entries/win.h"
#include "runtime/records/definition_view.h"

namespace qv {
namespace {

// The font entries of the window's copy, which receive the handles of the fonts made from them.
std::span<FontEntry> fontEntries(const WindowContext& c) {
  return MutableDefinitionView::ofImage(const_cast<std::uint8_t*>(c.image)).fonts();
}

}  // namespace

LOGFONTA logFontOf(const FontEntry& e, const PanelDefinitionHeader& h, const RuntimeGlobalData& g) {
  TEXTMETRICA metrics{};
  // Copies only as many bytes as the global field holds; the rest of TEXTMETRICA stays zero.
  std::memcpy(&metrics, g.RUNTIME_FONT_METRICS, sizeof g.RUNTIME_FONT_METRICS);
  LOGFONTA f{};
  // Multiplying before dividing keeps the precision: a height of 20 designed on 16-pixel
  // characters, with a runtime tmHeight of 24, gives 20 * 24 / 16 = 30. The test keeps a recorded
  // size of 0 from becoming the divisor.
  f.lfHeight =
      h.P2_EDIT_PIXLS_HEIGHT > 0 ? e.FNT_HEIGHT * metrics.tmHeight / h.P2_EDIT_PIXLS_HEIGHT : e.FNT_HEIGHT;
  // A width of 0 stays 0 when scaled, which leaves the width to the font mapper.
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
  // The copy fills the whole array, so a name without a NUL is cut to 31 characters here.
  f.lfFaceName[sizeof f.lfFaceName - 1] = '\0';
  return f;
}

void createPanelFonts(ProgramTrace& trace, WindowContext& c) {
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  for (FontEntry& e : fontEntries(c)) {
    const LOGFONTA f = logFontOf(e, h, *c.globals);
    // Overwrites the slot without deleting an earlier font, so the slots should be empty on entry;
    // a 0 stays uncounted and reads as not made in fontsMade.
    e.FNT_HFONT = static_cast<std::uint32_t>(win::item(win::createFontIndirect(trace.block(), &f)));
    if (e.FNT_HFONT != 0) ++c.globals->FONT_COUNT;
  }
}

}  // namespace qv
