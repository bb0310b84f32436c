// The picture that window printing takes: which window's area, its device context, and a copy of
// its pixels in a bitmap, with the screen's resolution and, on a palette screen, its palette.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "runtime/records/services/printer_records.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {

// One of a device context's capabilities, through the wrapper.
std::int32_t deviceCaps(const DebugBlock* block, std::int32_t dc, std::int32_t index);

// The area to print, as the record's area and window choice pick it, with the device context it
// was obtained by; released with the window it came from.
struct WindowSource {
  std::int32_t window = 0;
  std::int32_t deviceContext = 0;
  std::int32_t width = 0, height = 0;
};
WindowSource windowSource(ServiceCall& call, const WindowPrintRecord& r);
void releaseWindowSource(ServiceCall& call, const WindowSource& source);

// The screen as the window's device context describes it, and the copy of the pixels: no bitmap
// when no memory context could be made, and then the printing stretches from the window itself.
struct ScreenPicture {
  std::int32_t bitmap = 0;
  std::int32_t dpiX = 0, dpiY = 0;
  bool palette = false;                     // a palette device of 256 entries
  std::vector<PALETTEENTRY> systemColours;  // the system palette entries obtained
};
ScreenPicture capturePicture(ServiceCall& call, const WindowSource& source);

}  // namespace qv::services
