// QVSHOT: saves the whole screen as a PNG file, so that a run on a display nobody watches can
// still be looked at afterwards. With --refuse-blank a screen of one colour, where a program's
// windows should stand, is saved all the same but ends with exit code 3.
#include <windows.h>
#include <gdiplus.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// True when every pixel of the bitmap has one colour: nothing of any program shows.
bool blank(HDC screen, HBITMAP bitmap, int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
  if (GetDIBits(screen, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS) != height) return false;
  for (DWORD p : pixels)
    if ((p & 0xFFFFFF) != (pixels.front() & 0xFFFFFF)) return false;
  return true;
}

bool pngEncoder(CLSID& clsid) {
  UINT count = 0;
  UINT size = 0;
  Gdiplus::GetImageEncodersSize(&count, &size);
  if (size == 0) return false;
  std::string buffer(size, '\0');
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  Gdiplus::GetImageEncoders(count, size, encoders);
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring(encoders[i].MimeType) == L"image/png") {
      clsid = encoders[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: QVSHOT file.png [--refuse-blank]\n");
    return 2;
  }
  const bool refuseBlank = argc > 2 && std::strcmp(argv[2], "--refuse-blank") == 0;
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);

  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  const bool empty = refuseBlank && blank(screen, bitmap, width, height);

  int rc = 1;
  CLSID clsid;
  if (pngEncoder(clsid)) {
    Gdiplus::Bitmap image(bitmap, nullptr);
    // Saved under a temporary name and renamed, so that whoever looks at the picture never finds a part.
    const std::wstring path(argv[1], argv[1] + std::strlen(argv[1]));
    const std::wstring part = path + L".part";
    if (image.Save(part.c_str(), &clsid, nullptr) == Gdiplus::Ok &&
        MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
      rc = 0;
    else
      DeleteFileW(part.c_str());
  }
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  Gdiplus::GdiplusShutdown(token);
  if (rc == 0 && empty) {
    std::fprintf(stderr, "QVSHOT: the screen is blank, nothing of any program shows\n");
    return 3;
  }
  return rc;
}
