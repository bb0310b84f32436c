// Window printing: where the picture lands (scale, fit and centring as a table of cases), and real
// windows under Xvfb printed on the PDF queue, whose page shows the chosen window's pixels at the
// place and size the printer's resolution gives; the printer chosen in the dialog, and the
// failures with their own codes.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "runtime/records/services/printer_records.h"
#include "runtime/records/services/service_list.h"
#include "runtime/winapi/services/window_print_placement.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/runtime/winapi/services/test_printers.h"
#include "tests/support/dialog_driver.h"

namespace {

using namespace qv::services;
using qv::test::ServiceCallAreas;

// --- Scale, fit and centre ------------------------------------------------------------------------

struct PlacementCase {
  const char* name;
  PrintPlacementInput in;
  PrintPlacement expected;
};

std::string shown(const PrintPlacement& p) {
  return std::to_string(p.width) + "x" + std::to_string(p.height) + " at " + std::to_string(p.x) + "," +
         std::to_string(p.y);
}

TEST(WindowPrintPlacement, ScaleFitAndCentre) {
  const PlacementCase cases[] = {
      {"96 to 600 dpi, reduced by 0.96", {800, 600, 96, 96, 600, 600, 4800, 6000}, {0, 1200, 4800, 3600}},
      {"fits: scaled only, the half pixel dropped",
       {200, 100, 96, 96, 300, 300, 2400, 3000},
       {888, 1344, 625, 312}},
      {"a coarser printer enlarges too", {100, 100, 120, 120, 60, 60, 1000, 1000}, {400, 400, 200, 200}},
      {"equal resolutions", {300, 200, 96, 96, 96, 96, 1000, 1000}, {350, 400, 300, 200}},
      {"the height decides", {400, 800, 96, 96, 192, 192, 1000, 1000}, {250, 0, 500, 1000}},
      {"each axis its own scale", {100, 100, 96, 96, 600, 300, 5000, 5000}, {2188, 2344, 625, 312}},
      {"the scale keeps six decimals", {960, 10, 96, 96, 100, 100, 2000, 2000}, {501, 995, 999, 10}},
      {"the fit keeps nine decimals", {3000, 30, 96, 96, 96, 96, 1000, 1000}, {1, 496, 999, 9}},
      {"a picture of the page's size", {1000, 500, 100, 100, 100, 100, 1000, 500}, {0, 0, 1000, 500}},
  };
  for (const PlacementCase& k : cases) {
    EXPECT_EQ(shown(placeOnPage(k.in)), shown(k.expected)) << k.name;
  }
}

// --- Real windows on the PDF queue ----------------------------------------------------------------

constexpr COLORREF kRed = RGB(220, 0, 0), kGreen = RGB(0, 200, 0), kBlue = RGB(0, 0, 230);

// A window of one colour, painted by its class's brush.
HWND colouredWindow(COLORREF colour, DWORD style, HWND parent, int x, int y, int w, int h) {
  const std::string className = "QVPrintColour" + std::to_string(colour);
  WNDCLASSA c{};
  c.lpfnWndProc = DefWindowProcA;
  c.hInstance = GetModuleHandleA(nullptr);
  c.hbrBackground = CreateSolidBrush(colour);
  c.lpszClassName = className.c_str();
  RegisterClassA(&c);
  return CreateWindowA(className.c_str(), "Printed", style | WS_VISIBLE, x, y, w, h, parent, nullptr,
                       c.hInstance, nullptr);
}

// A red main window, a green child in it and a blue child in that, all painted.
class WindowFamily {
 public:
  WindowFamily() {
    grandparent_ = colouredWindow(kRed, WS_OVERLAPPEDWINDOW, nullptr, 40, 40, 400, 300);
    parent_ = colouredWindow(kGreen, WS_CHILD, grandparent_, 20, 20, 300, 200);
    window_ = colouredWindow(kBlue, WS_CHILD, parent_, 50, 50, 100, 50);
    UpdateWindow(grandparent_);
    RedrawWindow(grandparent_, nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    GdiFlush();
  }
  ~WindowFamily() { DestroyWindow(grandparent_); }
  WindowFamily(const WindowFamily&) = delete;
  WindowFamily& operator=(const WindowFamily&) = delete;
  HWND grandparent() const { return grandparent_; }
  HWND window() const { return window_; }

 private:
  HWND grandparent_, parent_, window_;
};

ServiceCallAreas windowCall(const std::string& printer, HWND window, char area, char direct, char choice) {
  ServiceCallAreas c(kFunctionPrintWindow);
  auto& r = c.as<WindowPrintRecord>(0);
  qv::setText(r.PRINTER_NAME, printer);
  r.WINDOW = qv::winapi::resultItem(window);
  r.AREA = area;
  r.DIRECT = direct;
  r.WINDOW_CHOICE = choice;
  std::memset(c.buffer(1), 0, sizeof(DevmodeRecord));
  return c;
}

// The rectangle of a page, in pixels of a rendering at kRenderDpi, where the picture of a
// width x height window should land on the default printer.
constexpr int kRenderDpi = 40;

RECT expectedOnPage(int width, int height) {
  HDC screen = GetDC(nullptr);
  const int screenX = GetDeviceCaps(screen, LOGPIXELSX), screenY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const std::string printer = qv::test::defaultPrinter();
  HDC dc = CreateDCA(nullptr, printer.c_str(), nullptr, nullptr);
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  const PrintPlacement p = placeOnPage(
      {width, height, screenX, screenY, dpiX, dpiY, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)});
  const int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX), offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
  DeleteDC(dc);
  const auto at = [](int printerPixels, int dpi) { return printerPixels * kRenderDpi / dpi; };
  return {at(offsetX + p.x, dpiX), at(offsetY + p.y, dpiY), at(offsetX + p.x + p.width, dpiX),
          at(offsetY + p.y + p.height, dpiY)};
}

// The smallest rectangle around the page's pixels that are not white.
RECT inkedArea(const qv::test::PageImage& page) {
  RECT r{page.width, page.height, -1, -1};
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const COLORREF c = page.at(x, y);
      if (GetRValue(c) > 240 && GetGValue(c) > 240 && GetBValue(c) > 240) continue;
      r = {std::min<LONG>(r.left, x), std::min<LONG>(r.top, y), std::max<LONG>(r.right, x + 1),
           std::max<LONG>(r.bottom, y + 1)};
    }
  }
  return r;
}

bool similar(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) < 40 && std::abs(GetGValue(a) - GetGValue(b)) < 40 &&
         std::abs(GetBValue(a) - GetBValue(b)) < 40;
}

std::string shown(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// A point of the printed picture, as a fraction of its width and height.
COLORREF pictureAt(const qv::test::PageImage& page, const RECT& picture, double fx, double fy) {
  return page.at(picture.left + static_cast<int>(fx * (picture.right - picture.left)),
                 picture.top + static_cast<int>(fy * (picture.bottom - picture.top)));
}

// The one page of the window printed since `since`, rendered; the PDF is removed.
std::optional<qv::test::PageImage> printedPage(FILETIME since) {
  const auto pdf = qv::test::waitForPdf("GUI Quorvel Screen Print", since, 60000, true);
  if (!pdf) return std::nullopt;
  auto page = qv::test::renderFirstPage(pdf->path, kRenderDpi);
  qv::test::removePdf(*pdf);
  if (pdf->pages != 1) return std::nullopt;
  return page;
}

struct PrintedCase {
  const char* name;
  char area, direct, choice;
  int width, height;  // of the area printed; 0: the main window's whole window
  COLORREF centre;    // the colour at the picture's centre
  COLORREF corner;    // the colour near its top left corner, inside any frame
};

TEST(WindowPrint, TheChosenAreaIsPrintedScaledAndCentred) {
  QV_NEED_PDF_QUEUE();
  WindowFamily family;
  RECT whole;
  GetWindowRect(family.grandparent(), &whole);
  const PrintedCase cases[] = {
      {"a client area: the parent's, since the window has a grandparent", '1', ' ', ' ', 300, 200, kGreen,
       kGreen},
      {"the window's own client area", '1', ' ', 'W', 100, 50, kBlue, kBlue},
      {"stretched straight from the window", '1', '1', 'W', 100, 50, kBlue, kBlue},
      {"the grandparent's whole window", 'X', ' ', ' ', 0, 0, kRed, kRed},
  };
  for (const PrintedCase& k : cases) {
    SCOPED_TRACE(k.name);
    const FILETIME since = qv::test::timeNow();
    ServiceCallAreas c = windowCall(qv::test::defaultPrinter(), family.window(), k.area, k.direct, k.choice);
    c.run();
    qv::test::expectDone(c);
    const auto page = printedPage(since);
    ASSERT_TRUE(page) << "no page of one picture arrived";
    const int width = k.width ? k.width : whole.right - whole.left;
    const int height = k.height ? k.height : whole.bottom - whole.top;
    const RECT expected = expectedOnPage(width, height);
    const RECT inked = inkedArea(*page);
    EXPECT_LE(std::abs(inked.left - expected.left), 2) << shown(inked) << " expected " << shown(expected);
    EXPECT_LE(std::abs(inked.top - expected.top), 2) << shown(inked) << " expected " << shown(expected);
    EXPECT_LE(std::abs(inked.right - expected.right), 2) << shown(inked) << " expected " << shown(expected);
    EXPECT_LE(std::abs(inked.bottom - expected.bottom), 2) << shown(inked) << " expected " << shown(expected);
    EXPECT_TRUE(similar(pictureAt(*page, inked, 0.5, 0.9), k.centre))
        << std::hex << pictureAt(*page, inked, 0.5, 0.9);
    if (k.width == 300) {
      // The blue window lies at 50,50 of the green parent's 300 x 200 client area.
      EXPECT_TRUE(similar(pictureAt(*page, inked, 100.0 / 300, 75.0 / 200), kBlue));
      EXPECT_TRUE(similar(pictureAt(*page, inked, 0.05, 0.1), kGreen));
    }
  }
}

// The screen at eight bits per pixel goes through the copy's colour table.
TEST(WindowPrint, TheScreenAtEightBitsKeepsItsColours) {
  QV_NEED_PDF_QUEUE();
  WindowFamily family;
  const FILETIME since = qv::test::timeNow();
  ServiceCallAreas c = windowCall(qv::test::defaultPrinter(), family.window(), '0', ' ', ' ');
  c.run();
  qv::test::expectDone(c);
  const auto page = printedPage(since);
  ASSERT_TRUE(page) << "no page of one picture arrived";
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const RECT picture = expectedOnPage(screenWidth, screenHeight);
  // The green parent's client area lies at 60,60 plus the main window's frame; its middle is sure.
  POINT middle{170, 120};
  ClientToScreen(family.grandparent(), &middle);
  const COLORREF seen = pictureAt(*page, picture, static_cast<double>(middle.x) / screenWidth,
                                  static_cast<double>(middle.y) / screenHeight);
  EXPECT_TRUE(similar(seen, kGreen)) << std::hex << seen;
}

TEST(WindowPrint, WithoutAPrinterNameTheDialogChoosesIt) {
  QV_NEED_PDF_QUEUE();
  WindowFamily family;
  const FILETIME since = qv::test::timeNow();
  ServiceCallAreas c = windowCall("", family.window(), '1', ' ', 'W');
  {
    qv::test::DialogDriver driver;
    c.run();
    EXPECT_TRUE(driver.handled());
    EXPECT_EQ(driver.owner(), family.grandparent()) << "the window's top-level window owns the dialog";
  }
  qv::test::expectDone(c);
  EXPECT_EQ(std::string(qv::untilNul(c.as<WindowPrintRecord>(0).PRINTER_NAME, 100)),
            qv::test::defaultPrinter());
  EXPECT_STREQ(reinterpret_cast<const char*>(c.buffer(1)), qv::test::defaultPrinter().c_str())
      << "the chosen settings";
  const auto pdf = qv::test::waitForPdf("GUI Quorvel Screen Print", since);
  ASSERT_TRUE(pdf);
  EXPECT_EQ(pdf->pages, 1);
}

TEST(WindowPrint, NoPrinterPrintsNothing) {
  QV_NEED_PDF_QUEUE();
  WindowFamily family;
  {
    ServiceCallAreas c = windowCall("", family.window(), '1', ' ', 'W');
    qv::test::DialogDriver driver({}, IDCANCEL);
    c.run();
    EXPECT_TRUE(driver.handled());
    qv::test::expectOwnFailure(c, "NO PRINTER SELECTED", 1001);
  }
  ServiceCallAreas c = windowCall("No such printer of the QV tests", family.window(), '1', ' ', 'W');
  c.run();
  qv::test::expectOwnFailure(c, "NO PRINTER SELECTED", 1001);
}

}  // namespace
