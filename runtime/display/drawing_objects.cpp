// Creation and deletion of the shared brushes and of the runtime font.
#include "runtime/display/drawing_objects.h"

#include <windows.h>

#include <array>
#include <cstring>

#include "runtime/entries.h"

namespace qv {
namespace {

// In SYSCOLOR-BRUSHES order.
constexpr std::array<std::int32_t, 7> kSystemColours = {
    COLOR_BTNFACE, COLOR_BTNHIGHLIGHT, COLOR_APPWORKSPACE, COLOR_BTNTEXT,
    COLOR_WINDOW,  COLOR_WINDOWTEXT,   COLOR_WINDOWFRAME};

constexpr char kMeasureText[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

void createBrushes(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  for (int n = 0; n < kPaletteColours; ++n) {
    const std::uint32_t colour = paletteColour(n);
    std::int32_t brush = 0;
    QX_CREATESOLIDBRUSH(&s.block(), &colour, &brush);
    g.GDI_OBJECT_TABLE[n] = brush;
    if (brush != 0) ++g.BRUSH_COUNT;
  }
  for (std::size_t i = 0; i < kSystemColours.size(); ++i) {
    QX_GETSYSCOLORBRUSH(&s.block(), &kSystemColours[i], &g.SYSCOLOR_BRUSHES[i]);
  }
}

std::int32_t scaled(std::int32_t value, std::int16_t percent) {
  return value * percent / 100;
}

// Newer systems: the default GUI font at the system font's size; older ones: the stock font itself.
void createRuntimeFont(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  std::int32_t ok = 0;
  QX_GETVERSIONEX(&s.block(), &version, &ok);
  const std::int32_t guiFontIndex = DEFAULT_GUI_FONT;
  std::int32_t guiFont = 0;
  QX_GETSTOCKOBJECT(&s.block(), &guiFontIndex, &guiFont);
  if (version.dwMajorVersion <= 4) {
    g.RUNTIME_FONT = guiFont;
    return;
  }
  const std::int32_t systemFontIndex = SYSTEM_FONT;
  std::int32_t systemFont = 0;
  QX_GETSTOCKOBJECT(&s.block(), &systemFontIndex, &systemFont);
  LOGFONTA system{}, gui{};
  const std::int32_t size = sizeof(LOGFONTA);
  std::int32_t read = 0;
  QX_GETOBJECT(&s.block(), &systemFont, &size, &system, &read);
  QX_GETOBJECT(&s.block(), &guiFont, &size, &gui, &read);
  gui.lfHeight = scaled(system.lfHeight, g.SCALE_PERCENT);
  gui.lfWidth = scaled(system.lfWidth, g.SCALE_PERCENT);
  std::int32_t font = 0;
  QX_CREATEFONTINDIRECT(&s.block(), &gui, &font);
  if (font != 0) ++g.FONT_COUNT;
  g.RUNTIME_FONT = font;
}

void measureRuntimeFont(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  std::int32_t dc = 0;
  QX_GETDC(&s.block(), &g.MAIN_HWND, &dc);
  std::int32_t old = 0, result = 0;
  QX_SELECTOBJECT(&s.block(), &dc, &g.RUNTIME_FONT, &old);
  QX_GETTEXTMETRICS(&s.block(), &dc, g.RUNTIME_FONT_METRICS, &result);
  const std::int32_t count = sizeof kMeasureText - 1;
  SIZE extent{};
  QX_GETTEXTEXTENTPOINT32(&s.block(), &dc, kMeasureText, &count, &extent, &result);
  QX_SELECTOBJECT(&s.block(), &dc, &old, &result);
  QX_RELEASEDC(&s.block(), &g.MAIN_HWND, &dc, &result);

  g.DIALOG_BASE_X = static_cast<std::int16_t>(scaled((extent.cx / 26 + 1) / 2 % 10000, g.SCALE_PERCENT));
  g.DIALOG_BASE_Y = static_cast<std::int16_t>(scaled(extent.cy % 10000, g.SCALE_PERCENT));
  s.trace.line("Dialog Box Units in Pixels   (x,y)", TraceValue::number(g.DIALOG_BASE_X),
               TraceValue::number(g.DIALOG_BASE_Y));
}

}  // namespace

void createSharedObjects(DisplayState& s) {
  createBrushes(s);
  createRuntimeFont(s);
  measureRuntimeFont(s);
}

void deleteSharedObjects(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  for (std::int32_t& brush : g.GDI_OBJECT_TABLE) {
    std::int32_t deleted = 0;
    QX_DELETEOBJECT(&s.block(), &brush, &deleted);
    if (deleted == 0) continue;
    --g.BRUSH_COUNT;
    brush = 0;
  }
  std::int32_t deleted = 0;
  QX_DELETEOBJECT(&s.block(), &g.RUNTIME_FONT, &deleted);
  if (deleted != 0) {
    --g.FONT_COUNT;
    g.RUNTIME_FONT = 0;
  }
}

}  // namespace qv
