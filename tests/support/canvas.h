// Fixtures of the graphics wrapper tests: a memory device context with a bitmap of the screen's
// format, whose pixels the tests read back, and small image files made by the tests themselves.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qv::test::graphics {

// A device context or GDI handle as the 4-byte item a caller passes.
template <class H>
std::int32_t item(H handle) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle));
}

// A memory device context of the screen's kind with a bitmap selected into it, filled with white.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  std::int32_t dcItem() const { return item(dc_); }
  std::int32_t bitmapItem() const { return item(bitmap_); }
  // The colour (0x00bbggrr) of a pixel, read with GetDIBits while the bitmap is not selected.
  COLORREF pixel(int x, int y) const;

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

// A top-down 32-bit BITMAPINFO for width x height pixels.
BITMAPINFO topDownInfo(int width, int height);
// The colour of the pixel at x, y of top-down 32-bit bits.
COLORREF colourAt(const std::vector<std::uint32_t>& bits, int width, int x, int y);

// The screen's pixels inside the rectangle, row by row (0x00RRGGBB), for tests that wait until what
// a window shows has changed where no message of another process tells them.
std::vector<std::uint32_t> screenPixels(const RECT& area);

// The path of a file a test makes, in the temporary folder.
std::string tempFile(const std::string& name);
// Writes a 24-bit BMP file whose rows (top row first) hold the given colours.
void writeBitmapFile(const std::string& path, int width, int height, const std::vector<COLORREF>& topDown);

}  // namespace qv::test::graphics
