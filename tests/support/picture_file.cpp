/*
 * Decodes a picture file with GDI+, copies out the colours of one rectangle and counts the dark
 * ones among them. GDI+ is started and shut down within each read, so callers need no set-up.
 */
#include "tests/support/picture_file.h"

// GDI+ needs the COM types, which a lean windows.h leaves out.
#include <objidl.h>
#include <gdiplus.h>

namespace qv::test {

std::vector<COLORREF> pictureArea(const std::string& path, const RECT& area) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return {};
  std::vector<COLORREF> colours;
  {
    const std::wstring wide(path.begin(), path.end());
    // Lives in a block of its own so that it is destroyed before GdiplusShutdown.
    Gdiplus::Bitmap picture(wide.c_str());
    const int width = static_cast<int>(picture.GetWidth()), height = static_cast<int>(picture.GetHeight());
    // Right and bottom are exclusive: in a picture 100 wide, right may be 100, and the last column
    // read is 99.
    const bool inside = picture.GetLastStatus() == Gdiplus::Ok && area.left >= 0 && area.top >= 0 &&
                        area.right <= width && area.bottom <= height && area.left < area.right && area.top < area.bottom;
    for (int y = area.top; inside && y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        Gdiplus::Color c;
        picture.GetPixel(x, y, &c);
        colours.push_back(RGB(c.GetR(), c.GetG(), c.GetB()));
      }
  }
  Gdiplus::GdiplusShutdown(token);
  return colours;
}

int darkPixels(const std::vector<COLORREF>& colours) {
  int dark = 0;
  for (COLORREF c : colours)
    if (GetRValue(c) < 96 && GetGValue(c) < 96 && GetBValue(c) < 96) ++dark;
  return dark;
}

}  // namespace qv::test
