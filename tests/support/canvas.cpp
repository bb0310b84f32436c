// The memory canvas and the image files of the graphics wrapper tests.
#include "tests/support/canvas.h"

#include <fstream>

namespace qv::test::graphics {

// Draws into off-screen GDI bitmaps, turns their pixels or the screen's into values a test can
// compare, and writes BMP files from lists of colours. Canvas owns a memory DC and its bitmap for
// its whole life. Canvas::pixel() and screenPixels() both read through GetDIBits with the layout
// from topDownInfo(), so that a pixel sits at index y * width + x, which colourAt() relies on.
Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  // The bitmap is made from the screen DC, because a fresh memory DC holds a 1x1 monochrome bitmap
  // and one compatible with it would be monochrome too.
  bitmap_ = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  previous_ = SelectObject(dc_, bitmap_);
  PatBlt(dc_, 0, 0, width, height, WHITENESS);
}

Canvas::~Canvas() {
  // A bitmap cannot be deleted while it is selected into a DC, so the DC's first one goes back
  // before the clean-up.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF Canvas::pixel(int x, int y) const {
  BITMAPINFO info = topDownInfo(width_, height_);
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(width_) * height_);
  HGDIOBJ selected = SelectObject(dc_, previous_);
  GetDIBits(dc_, bitmap_, 0, height_, bits.data(), &info, DIB_RGB_COLORS);
  SelectObject(dc_, selected);
  return colourAt(bits, width_, x, y);
}

BITMAPINFO topDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes row 0 the top row; with a positive one colourAt() would find the image
  // upside down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

COLORREF colourAt(const std::vector<std::uint32_t>& bits, int width, int x, int y) {
  const std::uint32_t v = bits[static_cast<std::size_t>(y) * width + x];  // 0x00RRGGBB
  // COLORREF keeps red in its low byte, so the value 0x00112233 becomes 0x00332211.
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

std::vector<std::uint32_t> screenPixels(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0));
  // An empty or inverted rectangle ends here, before any GDI object is made.
  if (pixels.empty()) return pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info = topDownInfo(width, height);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

std::string tempFile(const std::string& name) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  return std::string(dir) + name;
}

void writeBitmapFile(const std::string& path, int width, int height, const std::vector<COLORREF>& topDown) {
  // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes, and (15 + 3) & ~3 gives
  // 16.
  const int rowBytes = (width * 3 + 3) & ~3;
  const DWORD imageBytes = static_cast<DWORD>(rowBytes * height);
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + imageBytes;
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;  // bottom-up, as BMP files store their rows
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = imageBytes;
  std::vector<unsigned char> pixels(imageBytes, 0);
  for (int y = 0; y < height; ++y) {
    // The rows are turned over: with height 4, y = 0 lands in file row 3. The padding bytes keep
    // the 0 of the vector's fill.
    unsigned char* row = pixels.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = topDown[static_cast<std::size_t>(y) * width + x];
      row[x * 3 + 0] = GetBValue(c);
      row[x * 3 + 1] = GetGValue(c);
      row[x * 3 + 2] = GetRValue(c);
    }
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
}

}  // namespace qv::test::graphics
