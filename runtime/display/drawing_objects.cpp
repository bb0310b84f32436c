// Creation and deletion of the shared brushes and of the runtime font.
#include "runtime/display/drawing_objects.h"

#include <windows.h>

#include <array>
#include <cstring>

#include "runtime/entries/internal/win.h"

namespace qv {
namespace {

// In SYSCOLOR-BRUSHES order.
constexpr std::array<std::int32_t, 7> kSystemColours = {
    COLOR_BTNFACE, COLOR_BTNHIGHLIGHT, COLOR_APPWORKSPACE, COLOR_BTNTEXT,
    COLOR_WINDOW,  COLOR_WINDOWTEXT,   COLOR_WINDOWFRAME};

// The 52 letters, measured as one string, give measureRuntimeFont the width from which it takes
// the average letter width. Another text length would need another divisor there.
constexpr char kMeasureText[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// BRUSH_COUNT grows only for handles that are not zero, so it matches what deleteSharedObjects
// later takes off. The system-colour brushes belong to the system: they are neither counted here
// nor deleted at shut-down.
void createBrushes(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  for (int n = 0; n < kPaletteColours; ++n) {
    const std::uint32_t colour = paletteColour(n);
    const std::int32_t brush = win::item(win::createSolidBrush(s.block(), colour));
    g.GDI_OBJECT_TABLE[n] = brush;
    if (brush != 0) ++g.BRUSH_COUNT;
  }
  for (std::size_t i = 0; i < kSystemColours.size(); ++i) {
    g.SYSCOLOR_BRUSHES[i] = win::item(win::getSysColorBrush(s.block(), kSystemColours[i]));
  }
}

// Multiplies before dividing, so that percentages under 100 do not collapse to zero. The division
// drops the fraction towards zero and keeps the sign: -13 at 125 percent gives -1625 / 100 = -16.
std::int32_t scaled(std::int32_t value, std::int16_t percent) {
  return value * percent / 100;
}

// Newer systems: the default GUI font at the system font's size; older ones: the stock font itself.
void createRuntimeFont(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  win::getVersionEx(s.block(), &version);
  const std::int32_t guiFont = win::item(win::getStockObject(s.block(), DEFAULT_GUI_FONT));
  // The structure starts zeroed, so a version query that fills nothing in also ends here. The
  // stock font is not added to FONT_COUNT.
  if (version.dwMajorVersion <= 4) {
    g.RUNTIME_FONT = guiFont;
    return;
  }
  const std::int32_t systemFont = win::item(win::getStockObject(s.block(), SYSTEM_FONT));
  LOGFONTA system{}, gui{};
  win::getObject(s.block(), systemFont, sizeof(LOGFONTA), &system);
  win::getObject(s.block(), guiFont, sizeof(LOGFONTA), &gui);
  // Only height and width are replaced; face, weight and character set stay those of the GUI font.
  gui.lfHeight = scaled(system.lfHeight, g.SCALE_PERCENT);
  gui.lfWidth = scaled(system.lfWidth, g.SCALE_PERCENT);
  const std::int32_t font = win::item(win::createFontIndirect(s.block(), &gui));
  if (font != 0) ++g.FONT_COUNT;
  g.RUNTIME_FONT = font;
}

// Needs MAIN_HWND and RUNTIME_FONT to be set already. The previous font goes back into the device
// context before its release, so the runtime font does not stay selected there.
void measureRuntimeFont(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  const HDC dc = win::getDc(s.block(), g.MAIN_HWND);
  const HGDIOBJ old = win::selectObject(s.block(), dc, g.RUNTIME_FONT);
  win::getTextMetrics(s.block(), dc, g.RUNTIME_FONT_METRICS);
  SIZE extent{};
  win::getTextExtentPoint32(s.block(), dc, kMeasureText, sizeof kMeasureText - 1, &extent);
  win::selectObject(s.block(), dc, old);
  win::releaseDc(s.block(), g.MAIN_HWND, dc);

  // An extent of 364 pixels gives 364 / 26 = 14 for an upper and a lower case letter together,
  // then (14 + 1) / 2 = 7 for one, rounded to nearest. The remainder by 10000 keeps the value to
  // four digits before it is scaled.
  g.DIALOG_BASE_X = static_cast<std::int16_t>(scaled((extent.cx / 26 + 1) / 2 % 10000, g.SCALE_PERCENT));
  g.DIALOG_BASE_Y = static_cast<std::int16_t>(scaled(extent.cy % 10000, g.SCALE_PERCENT));
  s.trace.line("Dialog Box Units in Pixels   (x,y)", TraceValue::number(g.DIALOG_BASE_X),
               TraceValue::number(g.DIALOG_BASE_Y));
}

}  // namespace

// The font must exist before it is measured; the brushes depend on neither step.
void createSharedObjects(DisplayState& s) {
  createBrushes(s);
  createRuntimeFont(s);
  measureRuntimeFont(s);
}

void deleteSharedObjects(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  for (std::int32_t& brush : g.GDI_OBJECT_TABLE) {
    // An entry whose deletion fails, such as one that is zero because its creation failed, keeps
    // its value and leaves the count alone.
    if (!win::deleteObject(s.block(), brush)) continue;
    --g.BRUSH_COUNT;
    brush = 0;
  }
  if (win::deleteObject(s.block(), g.RUNTIME_FONT)) {
    --g.FONT_COUNT;
    g.RUNTIME_FONT = 0;
  }
}

}  // namespace qv
