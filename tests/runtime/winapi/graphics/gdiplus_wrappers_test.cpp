// The GDI+ wrappers: start-up and shut-down, a PNG and a JPEG made by the test loaded, measured and
// turned into a bitmap and an icon handle, thumbnails, properties, disposal. GDI+ reports statuses,
// so no case keeps a Windows error, a failing one neither.
#include <windows.h>

// objidl.h and gdiplus.h need the types that windows.h declares, and gdiplus.h the min and max
// that NOMINMAX keeps out of windows.h.
#include <objidl.h>

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/entries.h"
#include "tests/runtime/winapi/graphics/graphics_cases.h"
#include "tests/support/canvas.h"
#include "tests/support/child_process.h"

namespace {

using namespace qv::test::graphics;
namespace gp = Gdiplus::DllExports;

// The wrappers hand GDI+ statuses back through std::int32_t, so these are plain integers with the
// values of Gdiplus::Ok and Gdiplus::InvalidParameter.
constexpr std::int32_t kOk = 0, kInvalidParameter = 2;
// A COLORREF holds its bytes as 0x00BBGGRR, while GDI+ pixels are 0xAARRGGBB. Red is therefore
// 0x000000FF here but 0xFFFF0000 where makeImage writes it.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
// The height has to stay even for the two halves to be equal, and large enough that row 1 and row
// kHeight - 2 keep clear of the colour edge, since the JPEG check reads those two rows.
constexpr int kWidth = 16, kHeight = 8;

// GDI+ started by the test itself, for the files it makes and the objects the cases work on.
void ensureGdiplus() {
  // The static initialiser runs once per process, however often this is called. The token is never
  // given to GdiplusShutdown, so cases that start and stop GDI+ with tokens of their own do not
  // end it for the objects the test holds.
  static const ULONG_PTR token = [] {
    // The default constructor asks for version 1 and leaves the background thread on, which is why
    // the call below may pass null for the output structure.
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR t = 0;
    Gdiplus::GdiplusStartup(&t, &input, nullptr);
    return t;
  }();
  (void)token;
}

// A 16 x 8 image, red on its four top rows and blue below, saved in the given format. JPEG
// averages colours over 2 x 2 pixels, so the rows inside each half keep their colour.
std::wstring makeImage(const std::string& name, const CLSID& encoder) {
  // Flat GDI+ calls fail with a status until the library is started, so this has to come before
  // the bitmap is created.
  ensureGdiplus();
  const std::string path = tempFile(name);
  const std::wstring wide(path.begin(), path.end());
  Gdiplus::GpBitmap* bitmap = nullptr;
  // A stride of 0 with null pixel data makes GDI+ allocate the pixels itself, so no buffer of the
  // test has to outlive the bitmap.
  gp::GdipCreateBitmapFromScan0(kWidth, kHeight, 0, PixelFormat32bppARGB, nullptr, &bitmap);
  // With a height of 8, rows 0 to 3 get 0xFFFF0000 and rows 4 to 7 get 0xFF0000FF. The alpha byte
  // is 0xFF throughout, so a background colour given in a later conversion cannot show through.
  for (INT y = 0; y < kHeight; ++y) {
    for (INT x = 0; x < kWidth; ++x)
      gp::GdipBitmapSetPixel(bitmap, x, y, y < kHeight / 2 ? 0xFFFF0000 : 0xFF0000FF);
  }
  // Null encoder parameters leave the encoder at its defaults, including the JPEG quality, which
  // is one reason the colour check on that file allows a tolerance.
  gp::GdipSaveImageToFile(bitmap, wide.c_str(), &encoder, nullptr);
  gp::GdipDisposeImage(bitmap);
  return wide;
}

// The file is made on the first call in a process. The reference stays valid until the process
// ends, which lets the cases capture it by reference although gdiplusCases has long returned when
// they run.
const std::wstring& pngFile() {
  static const std::wstring path = makeImage(
      "qv_gdiplus.png", {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}});
  return path;
}

const std::wstring& jpegFile() {
  // This encoder identifier differs from the PNG one in its first field alone, 0x557cf401 against
  // 0x557cf406.
  static const std::wstring path = makeImage(
      "qv_gdiplus.jpg", {0x557cf401, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}});
  return path;
}

// What the trace shows of a wide name: its bytes before the first two zero bytes, at most 20.
std::string shownName(const std::wstring& name) {
  // The terminating wide zero is included, two bytes per character, so the search below finds a
  // pair of zero bytes in any name.
  const std::string bytes(reinterpret_cast<const char*>(name.c_str()), (name.size() + 1) * 2);
  // The search goes byte by byte and not by whole characters. For "none.png" the low byte of the
  // last character is at 14 and the zeros start at 15, so 15 bytes remain and the final high byte
  // is dropped. A long ASCII path has no such pair early on and is cut at 20 bytes, ten
  // characters. The length given to std::string matters, because the literal alone would make an
  // empty string that matches at 0.
  return bytes.substr(0, std::min<std::size_t>(bytes.find(std::string("\0\0", 2)), 20));
}

// An image loaded by the test, for the cases that work on one.
struct Loaded {
  // Owned by this object and disposed of in its destructor, so a copy would dispose of the same
  // image twice.
  Gdiplus::GpImage* image = nullptr;
  explicit Loaded(const std::wstring& file) {
    ensureGdiplus();
    gp::GdipLoadImageFromFile(file.c_str(), &image);
  }
  ~Loaded() { gp::GdipDisposeImage(image); }
  // The image wrappers take the address of the variable that holds the image, not the image
  // itself. The result points into this object and is valid no longer than it.
  void* const* item() const { return reinterpret_cast<void* const*>(&image); }
};

// The status starts at -1, which is no GDI+ status, so a wrapper that leaves it unwritten cannot
// pass for a success. The caller owns the loaded image and has to dispose of it.
std::int32_t load(const DebugBlock& c, const std::wstring& file, void*& image) {
  std::int32_t status = -1;
  QX_GDIPLOADIMAGEFROMFILE(&c, file.c_str(), &image, &status);
  return status;
}

// Each entry has a name, a body that returns whether the call behaved, and the trace lines
// expected from it. Those lines are built together with the list, so any status or count they show
// must be known before the return statement. Where a value depends on the system, GDI+ is asked
// directly first and the wrapper is held to the same answer.
std::vector<WrapperCase> gdiplusCases() {
  ensureGdiplus();
  const std::wstring& png = pngFile();
  // The cases capture this by value because it dies when the function returns. At eight characters
  // it is short enough for shownName to keep it whole.
  const std::wstring missing = L"none.png";
  Gdiplus::GpImage* probe = nullptr;
  // The image and bitmap loaders are probed separately, so neither case assumes that both report a
  // missing file with the same status.
  const std::int32_t missingStatus = gp::GdipLoadImageFromFile(missing.c_str(), &probe);
  Gdiplus::GpBitmap* bitmapProbe = nullptr;
  const std::int32_t missingBitmapStatus = gp::GdipCreateBitmapFromFile(missing.c_str(), &bitmapProbe);
  UINT propertyCount = 0, totalSize = 0, propertyNumber = 0;
  std::int32_t countStatus = 0, sizeStatus = 0;
  {
    // The probe image is gone at the end of this block. Just the numbers are kept, and each case
    // that needs an image loads its own.
    Loaded image(png);
    // How many properties a PNG has depends on what the encoder wrote, so the count and size are
    // measured and not fixed. The two statuses also choose between the plain trace line and the
    // one that starts with ">".
    countStatus = gp::GdipGetPropertyCount(image.image, &propertyCount);
    sizeStatus = gp::GdipGetPropertySize(image.image, &totalSize, &propertyNumber);
  }
  return {
      {"GdiplusStartup",
       [](const DebugBlock& c) {
         Gdiplus::GdiplusStartupInput input;
         Gdiplus::GdiplusStartupOutput output{};
         std::uintptr_t token = 0;
         std::int32_t status = -1;
         QX_GDIPLUSSTARTUP(&c, &token, &input, &output, &status);
         // A successful start has to be paired with a shutdown for the same token. It is done
         // directly, so it adds no wrapper line to the trace.
         if (token != 0) Gdiplus::GdiplusShutdown(token);
         return status == kOk && token != 0;
       },
       {preCall("GdiplusStartup"), line("GdiplusStartup                (RC)", {dec(0)})}},
      {"GdiplusStartup bad version",
       [](const DebugBlock& c) {
         Gdiplus::GdiplusStartupInput input;
         // GDI+ does not accept 99 as a version, so the start fails and there is no token to shut
         // down.
         input.GdiplusVersion = 99;
         std::uintptr_t token = 0;
         std::int32_t status = -1;
         QX_GDIPLUSSTARTUP(&c, &token, &input, nullptr, &status);
         return status == Gdiplus::UnsupportedGdiplusVersion;
       },
       {preCall("GdiplusStartup"),
        line(">GdiplusStartup               (RC)", {dec(Gdiplus::UnsupportedGdiplusVersion)})}},
      {"GdiplusShutdown",
       [](const DebugBlock& c) {
         Gdiplus::GdiplusStartupInput input;
         ULONG_PTR started = 0;
         // Started directly, so that the shutdown is the one call in this case that goes through a
         // wrapper.
         Gdiplus::GdiplusStartup(&started, &input, nullptr);
         // The wrapper takes the address of a std::uintptr_t, which on 32-bit Windows is a
         // different type from ULONG_PTR, so the value is copied into a variable of the right
         // type.
         const std::uintptr_t token = started;
         // GdiplusShutdown itself returns nothing, so the 0 expected here is supplied by the
         // wrapper.
         std::int32_t result = -1;
         QX_GDIPLUSSHUTDOWN(&c, &token, &result);
         return result == kOk;
       },
       {preCall("GdiplusShutdown"), line("GdiplusShutdown               (RC)", {dec(0)})}},
      {"GdiplusShutdown no result",
       [](const DebugBlock& c) {
         Gdiplus::GdiplusStartupInput input;
         ULONG_PTR started = 0;
         Gdiplus::GdiplusStartup(&started, &input, nullptr);
         const std::uintptr_t token = started;
         // The result pointer may be null. The body has nothing to compare, so the case rests on
         // the call returning and on the trace line, which still shows 0.
         QX_GDIPLUSSHUTDOWN(&c, &token, nullptr);
         return true;
       },
       {preCall("GdiplusShutdown"), line("GdiplusShutdown               (RC)", {dec(0)})}},
      {"GdipLoadImageFromFile",
       [&png](const DebugBlock& c) {
         void* image = nullptr;
         const std::int32_t status = load(c, png, image);
         gp::GdipDisposeImage(static_cast<Gdiplus::GpImage*>(image));
         return status == kOk && image != nullptr;
       },
       {preCall("GdipLoadImageFromFile"),
        line("GdipLoadImageFromFile   (lpMem/RC)", {shownName(png), anyHex(), dec(0)})}},
      {"GdipLoadImageFromFile missing",
       [missing, missingStatus](const DebugBlock& c) {
         void* image = nullptr;
         // Without the second condition the case would also pass if a file of that name existed,
         // since the probe and the wrapper would then both report 0.
         return load(c, missing, image) == missingStatus && missingStatus != kOk;
       },
       // A name of up to 10 characters shows whole, up to its last character's low byte.
       {preCall("GdipLoadImageFromFile"),
        line(">GdipLoadImageFromFile   (pMem/RC)", {shownName(missing), anyHex(), dec(missingStatus)})}},
      {"GdipCreateBitmapFromFile",
       [](const DebugBlock& c) {
         void* bitmap = nullptr;
         std::int32_t status = -1;
         // The JPEG is used here and the PNG in the load case above, so both formats pass through
         // a loading wrapper. A bitmap is also an image to GDI+, hence the same dispose call.
         QX_GDIPCREATEBITMAPFROMFILE(&c, jpegFile().c_str(), &bitmap, &status);
         gp::GdipDisposeImage(static_cast<Gdiplus::GpImage*>(bitmap));
         return status == kOk && bitmap != nullptr;
       },
       {preCall("GdipCreateBitmapFromFile"),
        line("GdipCreateBitmapFromFile(lpMem/RC)", {shownName(jpegFile()), anyHex(), dec(0)})}},
      {"GdipCreateBitmapFromFile missing",
       [missing, missingBitmapStatus](const DebugBlock& c) {
         void* bitmap = nullptr;
         std::int32_t status = -1;
         QX_GDIPCREATEBITMAPFROMFILE(&c, missing.c_str(), &bitmap, &status);
         return status == missingBitmapStatus && status != kOk;
       },
       {preCall("GdipCreateBitmapFromFile"), line(">GdipCreateBitmapFromFile(pMem/RC)",
                                                  {shownName(missing), anyHex(), dec(missingBitmapStatus)})}},
      {"GdipGetImageWidth",
       [&png](const DebugBlock& c) {
         Loaded image(png);
         std::int32_t width = 0, status = -1;
         QX_GDIPGETIMAGEWIDTH(&c, image.item(), &width, &status);
         return status == kOk && width == kWidth;
       },
       {preCall("GdipGetImageWidth"), line("GdipGetImageWidth       (Width/RC)", {dec(kWidth), dec(0)})}},
      {"GdipGetImageHeight",
       [&png](const DebugBlock& c) {
         Loaded image(png);
         std::int32_t height = 0, status = -1;
         QX_GDIPGETIMAGEHEIGHT(&c, image.item(), &height, &status);
         return status == kOk && height == kHeight;
       },
       {preCall("GdipGetImageHeight"), line("GdipGetImageHeight     (Height/RC)", {dec(kHeight), dec(0)})}},
      {"GdipGetImageWidth and GdipGetImageHeight of no image",
       [](const DebugBlock& c) {
         void* const none = nullptr;
         // 7 and 5 match neither the real size nor zero, so finding them afterwards shows that a
         // failed call leaves the outputs alone. The expected trace lines show the same two
         // numbers.
         std::int32_t width = 7, height = 5, widthStatus = -1, heightStatus = -1;
         QX_GDIPGETIMAGEWIDTH(&c, &none, &width, &widthStatus);
         QX_GDIPGETIMAGEHEIGHT(&c, &none, &height, &heightStatus);
         return widthStatus == kInvalidParameter && width == 7 && heightStatus == kInvalidParameter &&
                height == 5;
       },
       {preCall("GdipGetImageWidth"),
        line(">GdipGetImageWidth      (Width/RC)", {dec(7), dec(kInvalidParameter)}),
        preCall("GdipGetImageHeight"),
        line(">GdipGetImageHeight    (Height/RC)", {dec(5), dec(kInvalidParameter)})}},
      {"GdipCreateHBITMAPFromBitmap",
       [&png](const DebugBlock& c) {
         Loaded image(png);
         std::int32_t handle = 0, status = -1;
         // Opaque white as ARGB, cast because the wrapper reads a signed 32-bit value.
         const std::int32_t background = static_cast<std::int32_t>(0xFFFFFFFF);
         QX_GDIPCREATEHBITMAPFROMBITMAP(&c, image.item(), &handle, &background, &status);
         // The type query shows that the number returned is a live GDI bitmap, which a zero status
         // alone would not prove.
         const bool ok = status == kOk && GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) == OBJ_BITMAP;
         // The GDI bitmap is separate from the GDI+ image, so disposing of the image does not free
         // it and the receiver has to delete it.
         DeleteObject(reinterpret_cast<HGDIOBJ>(handle));
         return ok;
       },
       {preCall("GdipCreateHBITMAPFromBitmap"),
        line("GdipCreateHBITMAPFromBitmap hBp/RC", {anyHex(), dec(0)})}},
      {"GdipCreateHBITMAPFromBitmap no bitmap",
       [](const DebugBlock& c) {
         void* const none = nullptr;
         std::int32_t handle = 0, status = -1;
         const std::int32_t background = 0;
         QX_GDIPCREATEHBITMAPFROMBITMAP(&c, &none, &handle, &background, &status);
         return status == kInvalidParameter;
       },
       {preCall("GdipCreateHBITMAPFromBitmap"),
        line(">GdipCreateHBITMAPFromBitmap  (RC)", {anyHex(), dec(kInvalidParameter)})}},
      {"GdipCreateHICONFromBitmap",
       [&png](const DebugBlock& c) {
         Loaded image(png);
         std::int32_t icon = 0, status = -1;
         QX_GDIPCREATEHICONFROMBITMAP(&c, image.item(), &icon, &status);
         // Zeroed because GetIconInfo is skipped when the status is not 0. The two deletions below
         // then get null handles, which DeleteObject simply refuses.
         ICONINFO info{};
         const bool ok = status == kOk && GetIconInfo(reinterpret_cast<HICON>(icon), &info);
         // GetIconInfo creates copies of the colour and mask bitmaps for its caller. They are not
         // freed by DestroyIcon and must be deleted on their own.
         DeleteObject(info.hbmColor);
         DeleteObject(info.hbmMask);
         DestroyIcon(reinterpret_cast<HICON>(icon));
         return ok;
       },
       {preCall("GdipCreateHICONFromBitmap"),
        line("GdipCreateHICONFromBitmap (hIco/RC", {anyHex(), dec(0)})}},
      {"GdipCreateHICONFromBitmap no bitmap",
       [](const DebugBlock& c) {
         void* const none = nullptr;
         std::int32_t icon = 0, status = -1;
         QX_GDIPCREATEHICONFROMBITMAP(&c, &none, &icon, &status);
         return status == kInvalidParameter;
       },
       {preCall("GdipCreateHICONFromBitmap"),
        line(">GdipCreateHICONFromBitmap(hIc/RC)", {anyHex(), dec(kInvalidParameter)})}},
      {"GdipGetImageThumbnail",
       [&png](const DebugBlock& c) {
         Loaded image(png);
         // 2 by 3 does not follow the 2 to 1 shape of the source, so a thumbnail that kept the
         // proportions or swapped the two sides would fail the check.
         const std::int32_t width = 2, height = 3;
         void* thumbnail = nullptr;
         // No callback is given, but its data pointer is set here and null in the next case, so
         // the wrapper meets both forms.
         char callbackData[16] = {};
         std::int32_t status = -1;
         QX_GDIPGETIMAGETHUMBNAIL(&c, image.item(), &width, &height, &thumbnail, nullptr, callbackData,
                                  &status);
         UINT madeWidth = 0, madeHeight = 0;
         // Measured by GDI+ directly, which keeps the check independent of the size wrappers and
         // out of their trace. If no thumbnail was made, both sizes stay 0 and the case fails.
         gp::GdipGetImageWidth(static_cast<Gdiplus::GpImage*>(thumbnail), &madeWidth);
         gp::GdipGetImageHeight(static_cast<Gdiplus::GpImage*>(thumbnail), &madeHeight);
         gp::GdipDisposeImage(static_cast<Gdiplus::GpImage*>(thumbnail));
         return status == kOk && madeWidth == 2 && madeHeight == 3;
       },
       {preCall("GdipGetImageThumbnail"), line("GdipGetImageThumbnail         (RC)")}},
      {"GdipGetImageThumbnail no image",
       [](const DebugBlock& c) {
         void* const none = nullptr;
         const std::int32_t width = 2, height = 3;
         void* thumbnail = nullptr;
         std::int32_t status = -1;
         QX_GDIPGETIMAGETHUMBNAIL(&c, &none, &width, &height, &thumbnail, nullptr, nullptr, &status);
         return status == kInvalidParameter && thumbnail == nullptr;
       },
       {preCall("GdipGetImageThumbnail"), line(">GdipGetImageThumbnail        (RC)")}},
      {"GdipGetPropertyCount",
       [&png, propertyCount, countStatus](const DebugBlock& c) {
         Loaded image(png);
         // Starts at 99 so that even an expected count of 0 has to be written by the call.
         std::uint32_t count = 99;
         std::int32_t status = -1;
         QX_GDIPGETPROPERTYCOUNT(&c, image.item(), &count, &status);
         return status == countStatus && count == propertyCount;
       },
       {preCall("GdipGetPropertyCount"),
        line(countStatus == kOk ? "GdipGetPropertyCount    (Count/RC)" : ">GdipGetPropertyCount   (Count/RC)",
             {dec(propertyCount), dec(countStatus)})}},
      {"GdipGetPropertySize",
       [&png, totalSize, propertyNumber, sizeStatus](const DebugBlock& c) {
         Loaded image(png);
         std::uint32_t size = 0, number = 0;
         std::int32_t status = -1;
         QX_GDIPGETPROPERTYSIZE(&c, image.item(), &size, &number, &status);
         return status == sizeStatus && size == totalSize && number == propertyNumber;
       },
       {preCall("GdipGetPropertySize"),
        line(sizeStatus == kOk ? "GdipGetPropertySize(Size/Items/RC)" : ">GdipGetPropertySize(Size/Item/RC)",
             {dec(totalSize), dec(propertyNumber), dec(sizeStatus)})}},
      {"GdipDisposeImage",
       [&png](const DebugBlock& c) {
         void* image = nullptr;
         // Loaded without the Loaded type, because the wrapper under test disposes of the image
         // and a destructor would do it a second time.
         gp::GdipLoadImageFromFile(png.c_str(), reinterpret_cast<Gdiplus::GpImage**>(&image));
         std::int32_t status = -1;
         QX_GDIPDISPOSEIMAGE(&c, &image, &status);
         return status == kOk;
       },
       {preCall("GdipDisposeImage"), line("GdipDisposeImage        (lpMem/RC)", {anyHex(), dec(0)})}},
      {"GdipDisposeImage nothing",
       [](const DebugBlock& c) {
         void* const none = nullptr;
         std::int32_t status = -1;
         QX_GDIPDISPOSEIMAGE(&c, &none, &status);
         return status == kInvalidParameter;
       },
       {preCall("GdipDisposeImage"),
        line(">GdipDisposeImage       (lpMem/RC)", {hexOf(0), dec(kInvalidParameter)})}},
      {"GdipDeleteGraphics",
       [](const DebugBlock& c) {
         // Declared before the graphics object so that the canvas is still alive when the graphics
         // made on its device context is deleted.
         Canvas canvas(2, 2);
         Gdiplus::GpGraphics* graphics = nullptr;
         gp::GdipCreateFromHDC(canvas.dc(), &graphics);
         // Unlike the image wrappers, this one takes the handle as a 32-bit integer, so the
         // pointer is converted first.
         const std::int32_t graphicsItem = item(graphics);
         std::int32_t status = -1;
         QX_GDIPDELETEGRAPHICS(&c, &graphicsItem, &status);
         return graphics != nullptr && status == kOk;
       },
       {preCall("GdipDeleteGraphics"), line("GdipDeleteGraphics     (Handle/RC)", {anyHex(), dec(0)})}},
      {"GdipDeleteGraphics nothing",
       [](const DebugBlock& c) {
         const std::int32_t none = 0;
         std::int32_t status = -1;
         QX_GDIPDELETEGRAPHICS(&c, &none, &status);
         return status == kInvalidParameter;
       },
       {preCall("GdipDeleteGraphics"),
        line(">GdipDeleteGraphics    (Handle/RC)", {hexOf(0), dec(kInvalidParameter)})}},
      {"GdipFree",
       [](const DebugBlock& c) {
         // Memory from GdipAlloc has to go back through GdipFree, which is the wrapped call
         // itself, so no further clean-up follows. GdipFree returns nothing, and the 0 checked
         // below comes from the wrapper.
         void* memory = gp::GdipAlloc(64);
         std::int32_t result = -1;
         QX_GDIPFREE(&c, &memory, &result);
         return memory != nullptr && result == kOk;
       },
       {preCall("GdipFree"), line("GdipFree                (hGDI+/RC)", {anyHex(), dec(0)})}},
  };
}

TEST(GdiplusWrappers, CasesUntraced) {
  runUntraced(gdiplusCases());
}
// The name has to match the string that CasesTraced passes to checkTraced, so a rename must change
// both.
QV_CHILD_CASE(traced_gdiplus) {
  return runTracedChild(gdiplusCases());
}
TEST(GdiplusWrappers, CasesTraced) {
  checkTraced("traced_gdiplus");
}

// The pixels of a bitmap handle of the test image's size.
std::vector<std::uint32_t> bitmapPixels(std::int32_t handle) {
  // GetDIBits needs a device context even though nothing is drawn. The bitmap must not be selected
  // into one at the time, and it is not selected into this one.
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = topDownInfo(kWidth, kHeight);
  // 16 by 8 gives 128 pixels of four bytes, so rows need no padding. If the copy fails the zeros
  // stay, and black matches neither expected colour.
  std::vector<std::uint32_t> bits(kWidth * kHeight, 0);
  GetDIBits(dc, reinterpret_cast<HBITMAP>(handle), 0, kHeight, bits.data(), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  return bits;
}

// Each channel may differ by at most 63: a red of 200 is 55 away from 255 and passes, while 191 is
// 64 away and does not. Red and blue differ by 255 in two channels, so they cannot be taken for
// each other.
bool similar(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) < 64 && std::abs(GetGValue(a) - GetGValue(b)) < 64 &&
         std::abs(GetBValue(a) - GetBValue(b)) < 64;
}

// The whole road through the wrappers alone: start GDI+, load a PNG and a JPEG, measure them, turn
// them into bitmap handles with the right colours, dispose of them and shut GDI+ down.
TEST(GdiplusWrappers, PngAndJpegAreLoadedMeasuredAndConverted) {
  // The files are made before the wrappers start GDI+, under the start-up that ensureGdiplus
  // holds.
  const std::wstring png = pngFile(), jpeg = jpegFile();
  const DebugBlock& c = tracingCaller();
  Gdiplus::GdiplusStartupInput input;
  std::uintptr_t token = 0;
  std::int32_t status = -1;
  QX_GDIPLUSSTARTUP(&c, &token, &input, nullptr, &status);
  // An assertion that ends the test, because nothing below can work without a started library.
  ASSERT_EQ(status, kOk);
  ASSERT_NE(token, 0u);

  // The loop goes over pointers, so the JPEG is recognised by its address and the strings need not
  // be compared.
  for (const std::wstring* file : {&png, &jpeg}) {
    const bool lossy = file == &jpeg;
    void* image = nullptr;
    ASSERT_EQ(load(c, *file, image), kOk);
    ASSERT_NE(image, nullptr);
    std::int32_t width = 0, height = 0;
    QX_GDIPGETIMAGEWIDTH(&c, &image, &width, &status);
    EXPECT_EQ(status, kOk);
    QX_GDIPGETIMAGEHEIGHT(&c, &image, &height, &status);
    EXPECT_EQ(status, kOk);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);

    std::int32_t handle = 0;
    // Transparent black. The test pixels are opaque, so none of it mixes into them and the PNG can
    // be compared exactly.
    const std::int32_t background = 0;
    QX_GDIPCREATEHBITMAPFROMBITMAP(&c, &image, &handle, &background, &status);
    ASSERT_EQ(status, kOk);
    const std::vector<std::uint32_t> bits = bitmapPixels(handle);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const COLORREF expected = y < kHeight / 2 ? kRed : kBlue, got = colourAt(bits, kWidth, x, y);
        // PNG is lossless, so all 128 pixels must match. For the JPEG just rows 1 and 6 are
        // compared, and loosely: rows 3 and 4 meet at the colour edge, where compression may blend
        // red and blue.
        if (!lossy) {
          EXPECT_EQ(got, expected) << x << "," << y;
        } else if (y == 1 || y == kHeight - 2) {
          EXPECT_TRUE(similar(got, expected)) << x << "," << y << ": " << std::hex << got;
        }
      }
    }
    // The bitmap handle is released through the DeleteObject wrapper, which reports success as a
    // value other than zero, unlike the GDI+ wrappers, where success is 0.
    std::int32_t deleted = 0;
    QX_DELETEOBJECT(&c, &handle, &deleted);
    EXPECT_NE(deleted, 0);
    QX_GDIPDISPOSEIMAGE(&c, &image, &status);
    EXPECT_EQ(status, kOk);
  }

  // Both images have been disposed of inside the loop by now, as GDI+ requires before a shutdown.
  // This ends the start-up made by this test, while the one held by ensureGdiplus remains.
  QX_GDIPLUSSHUTDOWN(&c, &token, &status);
  EXPECT_EQ(status, kOk);
}

}  // namespace
