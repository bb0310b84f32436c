// The internal graphics wrappers: device contexts and their settings, regions and palettes, block
// transfers and shapes, bitmaps and icons, text faces and image lists. Drawing is judged by the
// pixels that GetDIBits reads back.
#include <windows.h>

// The common controls header needs the types that windows.h declares.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/entries.h"
#include "tests/runtime/winapi/graphics/graphics_cases.h"
#include "tests/support/canvas.h"
#include "tests/support/child_process.h"
#include "tests/support/kept_error.h"

namespace {

using namespace qv::test::graphics;
using qv::test::windowsErrorOf;

// Passed where a handle is wanted but must not be valid: as a window to QX_GETWINDOWDC and as a
// device context to QX_CREATECOMPATIBLEDC. Both cases expect 0 back.
constexpr std::int32_t kNoWindow = 0x7FFF0000;
// A named zero, because the entries take their arguments by address and a literal has none. It
// serves as a null handle, an index, a position or a size, depending on the argument.
constexpr std::int32_t kNone = 0;
// COLORREF keeps red in the low byte, so kRed is 0x000000FF. The 32-bit pixels written directly in
// the cases below have blue there, so the same number means blue in them.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// The default area is larger than the canvases used here, and GDI clips the fill to the bitmap. As
// with FillRect in general, the right and bottom edges of a given area are not painted.
void fill(const Canvas& canvas, COLORREF colour, const RECT& area = {0, 0, 1000, 1000}) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(canvas.dc(), &area, brush);
  DeleteObject(brush);
}

// The smallest rectangle that holds every pixel of the canvas that is not white.
RECT inkBox(const Canvas& canvas, int width, int height) {
  // Starts inside out, so the first inked pixel sets all four edges. Right and bottom end up one
  // past the last inked pixel: ink in columns 1 to 3 and rows 2 to 5 gives {1, 2, 4, 6}. A canvas
  // without ink returns the starting value {width, height, 0, 0}, which matches none of the
  // expected boxes.
  RECT box{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (canvas.pixel(x, y) == kWhite) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
             std::max<LONG>(box.bottom, y + 1)};
    }
  }
  return box;
}

// RECT is a plain C structure without a comparison operator.
bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The caller owns the font and has to select the former one back into its device context before
// deleting it. GDI may substitute another face if this one is not installed, so the cases do not
// take the name for granted.
HFONT testFont() {
  LOGFONTA lf{};
  // A negative height asks for the height of the characters themselves, a positive one would ask
  // for the height of the cell with its internal leading.
  lf.lfHeight = -16;
  std::strcpy(lf.lfFaceName, "DejaVu Sans");
  return CreateFontIndirectA(&lf);
}

// The parts of a case stand in a fixed order: its name, the call that returns whether the outcome
// was right, the trace lines expected in sequence and, for some failing calls, two Kept values.
// Handles made at run time differ between runs, so their place in a trace line is filled by
// anyHex.
std::vector<WrapperCase> deviceContextCases() {
  HDC screen = GetDC(nullptr);
  // Measured before the list is built, because the GetDeviceCaps case needs the number in its
  // expected trace line as well as in its check. The lambda captures it by value, since this local
  // is gone by the time the case runs.
  const int bitsPerPixel = GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  // A stock object has one handle for the whole process and is not deleted, so it can be compared
  // with what a fresh canvas has selected.
  const auto whiteBrush = item(GetStockObject(WHITE_BRUSH));
  return {
      {"CreateCompatibleDC",
       [](const DebugBlock& c) {
         // Output variables start with a value that the check rejects: 0 where a handle is
         // expected, -1 where 0 is expected. A wrapper that forgets to store its result therefore
         // fails the case.
         std::int32_t dc = 0;
         QX_CREATECOMPATIBLEDC(&c, &kNone, &dc);
         const bool ok = dc != 0 && GetObjectType(reinterpret_cast<HGDIOBJ>(dc)) == OBJ_MEMDC;
         DeleteDC(reinterpret_cast<HDC>(dc));
         return ok;
       },
       {preCall("CreateCompatibleDC")}},
      {"CreateCompatibleDC no DC",
       [](const DebugBlock& c) {
         std::int32_t dc = -1;
         QX_CREATECOMPATIBLEDC(&c, &kNoWindow, &dc);
         return dc == 0;
       },
       {preCall("CreateCompatibleDC"), errorLine(">CreateCompatibleDC", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"CreateDC display",
       [](const DebugBlock& c) {
         std::int32_t dc = 0;
         // The name ends at the NUL, as the string arguments of the entries do elsewhere in these
         // cases.
         QX_CREATEDC(&c, "DISPLAY\0", nullptr, nullptr, nullptr, &dc);
         const bool ok = dc != 0 && GetDeviceCaps(reinterpret_cast<HDC>(dc), HORZRES) > 0;
         DeleteDC(reinterpret_cast<HDC>(dc));
         return ok;
       },
       {preCall("CreatDC")}},
      {"CreateDC no printer",
       [](const DebugBlock& c) {
         std::int32_t dc = -1;
         // Without a driver name the device name alone has to identify the printer, and no printer
         // has this one.
         QX_CREATEDC(&c, nullptr, "NO SUCH PRINTER\0", nullptr, nullptr, &dc);
         return dc == 0;
       },
       {preCall("CreatDC"), errorLine(">CreateDC", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"DeleteDC",
       [](const DebugBlock& c) {
         // The wrapper itself frees this context, so the case must not delete it again.
         const std::int32_t dc = item(CreateCompatibleDC(nullptr));
         std::int32_t result = 0;
         QX_DELETEDC(&c, &dc, &result);
         return result == 1;
       },
       {preCall("DeleteDC"), line("DeleteDC                (hDC/BOOL)", {anyHex(), hexOf(1)})}},
      {"DeleteDC not a DC",
       [](const DebugBlock& c) {
         // A brush is a valid GDI handle of the wrong kind. The call has to report 0, and the
         // brush still belongs to the case, which deletes it.
         HBRUSH brush = CreateSolidBrush(kRed);
         const std::int32_t notDc = item(brush);
         std::int32_t result = -1;
         QX_DELETEDC(&c, &notDc, &result);
         DeleteObject(brush);
         return result == 0;
       },
       // Never tested: the 0 is traced and nothing is kept.
       {preCall("DeleteDC"), line("DeleteDC                (hDC/BOOL)", {anyHex(), hexOf(0)})}},
      {"DPtoLP",
       // No DEBUG-BLOCK: its line names the caller of the entry before it.
       [](const DebugBlock&) {
         Canvas canvas(4, 4);
         // The default mapping mode would leave the points as they are. MM_LOMETRIC counts in
         // tenths of a millimetre with y pointing up, so a real conversion changes them.
         SetMapMode(canvas.dc(), MM_LOMETRIC);
         // The scale depends on the device, so the expected points come from the system's own
         // DPtoLP and not from constants. The check that x is no longer 100 rules out a conversion
         // that did nothing.
         POINT points[2] = {{0, 0}, {100, 50}}, expected[2] = {{0, 0}, {100, 50}};
         DPtoLP(canvas.dc(), expected, 2);
         const std::int32_t dc = canvas.dcItem(), count = 2;
         std::int32_t result = 0;
         QX_DPTOLP(&dc, points, &count, &result);
         return result != 0 && points[1].x == expected[1].x && points[1].y == expected[1].y &&
                points[1].x != 100;
       },
       {preCall("DPtoLP")}},
      {"GetBkColor",
       [](const DebugBlock& c) {
         // White is the background colour of a new device context, so nothing has to be set first.
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem();
         std::uint32_t colour = 0;
         QX_GETBKCOLOR(&c, &dc, &colour);
         return colour == kWhite;
       },
       {preCall("GetBkColor"), line("GetBkColor               (CRCOLOR)", {hexOf(kWhite)})}},
      {"GetBkColor no DC",
       [](const DebugBlock& c) {
         // CLR_INVALID is the failure value here, not 0, since 0 is the valid colour black. The
         // expected trace shows it on the ordinary line, with no error line after it.
         std::uint32_t colour = 0;
         QX_GETBKCOLOR(&c, &kNone, &colour);
         return colour == CLR_INVALID;
       },
       {preCall("GetBkColor"), line("GetBkColor               (CRCOLOR)", {hexOf(CLR_INVALID)})}},
      {"GetCurrentObject",
       [whiteBrush](const DebugBlock& c) {
         // A new device context has the white stock brush selected, so the handle captured above
         // must come back.
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem(), type = OBJ_BRUSH;
         std::int32_t object = 0;
         QX_GETCURRENTOBJECT(&c, &dc, &type, &object);
         return object == whiteBrush;
       },
       {preCall("GetCurrentObject"),
        line("GetCurrentObject(hDC/Type/hGDIObj)", {anyHex(), hexOf(OBJ_BRUSH), hexOf(whiteBrush)})}},
      {"GetCurrentObject no type",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         // 99 is not an object type. The 0 that results is traced on the same line as a success.
         const std::int32_t dc = canvas.dcItem(), type = 99;
         std::int32_t object = -1;
         QX_GETCURRENTOBJECT(&c, &dc, &type, &object);
         return object == 0;
       },
       {preCall("GetCurrentObject"),
        line("GetCurrentObject(hDC/Type/hGDIObj)", {anyHex(), hexOf(99), hexOf(0)})}},
      {"GetDeviceCaps",
       [bitsPerPixel](const DebugBlock& c) {
         // Borrowed from the system, so it goes back with ReleaseDC and not with DeleteDC.
         const std::int32_t dc = item(GetDC(nullptr)), index = BITSPIXEL;
         std::int32_t value = 0;
         QX_GETDEVICECAPS(&c, &dc, &index, &value);
         ReleaseDC(nullptr, reinterpret_cast<HDC>(dc));
         return value == bitsPerPixel;
       },
       {preCall("GetDeviceCaps"),
        line("GetDeviceCaps        (Index/Value)", {dec(BITSPIXEL), dec(bitsPerPixel)})}},
      {"GetSystemMetrics",
       [](const DebugBlock& c) {
         const std::int32_t index = SM_CXSCREEN;
         std::int32_t value = 0;
         QX_GETSYSTEMMETRICS(&c, &index, &value);
         return value == GetSystemMetrics(SM_CXSCREEN) && value > 0;
       },
       {preCall("GetSystemMetrics")}},
      {"GetWindowDC",
       [](const DebugBlock& c) {
         // Window 0 stands for the whole screen. That ReleaseDC accepts the handle shows that it
         // is a window's context and not a memory one.
         std::int32_t dc = 0;
         QX_GETWINDOWDC(&c, &kNone, &dc);
         return dc != 0 && ReleaseDC(nullptr, reinterpret_cast<HDC>(dc)) == 1;
       },
       {preCall("GetWindowDC"), line("GetDC                        (hDC)", {anyHex()})}},
      {"GetWindowDC no window",
       [](const DebugBlock& c) {
         std::int32_t dc = -1;
         QX_GETWINDOWDC(&c, &kNoWindow, &dc);
         return dc == 0;
       },
       {preCall("GetWindowDC"), errorLine(">GetWindowDC", ERROR_INVALID_WINDOW_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_WINDOW_HANDLE)},
      {"SetStretchBltMode",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem(), mode = HALFTONE;
         // BLACKONWHITE is the mode of a new device context and is not 0, so the check also proves
         // that the former mode was stored. The new mode is read back from the canvas itself.
         std::int32_t previous = 0;
         QX_SETSTRETCHBLEMODE(&c, &dc, &mode, &previous);
         return previous == BLACKONWHITE && GetStretchBltMode(canvas.dc()) == HALFTONE;
       },
       // No "Pre-Call" line: only the line after the call.
       {line("SetStretchBltMode")}},
      {"SetStretchBltMode no DC",
       [](const DebugBlock& c) {
         const std::int32_t mode = HALFTONE;
         std::int32_t previous = -1;
         QX_SETSTRETCHBLEMODE(&c, &kNone, &mode, &previous);
         return previous == 0;
       },
       {errorLine(">SetStretchBltMode", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
  };
}

// Builds a logical palette of 256 grays inside the caller's vector. The returned pointer belongs
// to that vector and becomes invalid when it is resized or destroyed, so the caller has to keep it
// for as long as the record is used.
LOGPALETTE* grayPalette(std::vector<unsigned char>& storage) {
  // LOGPALETTE already contains one entry, so 255 more make 256: 8 + 255 * 4 = 1028 bytes.
  storage.assign(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY), 0);
  auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
  // The version number that Windows requires in a logical palette.
  palette->palVersion = 0x300;
  palette->palNumEntries = 256;
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<BYTE>(i);
    // Entry i is the gray of value i, so the last one is white, which lets the caller check that
    // the record arrived up to its end.
    palette->palPalEntry[i] = {v, v, v, 0};
  }
  return palette;
}

std::vector<WrapperCase> regionAndPaletteCases() {
  // System colour brushes belong to Windows: the handle may be compared but not deleted.
  const auto windowBrush = item(GetSysColorBrush(COLOR_WINDOW));
  return {
      {"CreateRectRgn",
       [](const DebugBlock& c) {
         // Four values of their own: two that changed places would move an edge the points see.
         const std::int32_t left = 1, top = 2, right = 10, bottom = 12;
         std::int32_t region = 0;
         QX_CREATERECTRGN(&c, &left, &top, &right, &bottom, &region);
         // A region leaves out its right and bottom edges, so (10, 5) is outside while (5, 11) is
         // still inside. With left and top exchanged, (1, 2) would fall outside; with right and
         // bottom exchanged, (10, 5) would fall inside.
         const HRGN made = reinterpret_cast<HRGN>(region);
         const bool ok = region != 0 && PtInRegion(made, 1, 2) && PtInRegion(made, 5, 11) &&
                         !PtInRegion(made, 1, 1) && !PtInRegion(made, 10, 5);
         DeleteObject(reinterpret_cast<HGDIOBJ>(region));
         return ok;
       },
       {preCall("CreateRectRgn"), line("CreateRectRgn")}},
      {"CreateRectRgnIndirect",
       [](const DebugBlock& c) {
         // The square covers 2 and 3 in both directions, so (3, 3) is its last point and (1, 1)
         // lies just before it.
         const RECT r{2, 2, 4, 4};
         std::int32_t region = 0;
         QX_CREATERECTRGNINDIRECT(&c, &r, &region);
         const bool ok = region != 0 && PtInRegion(reinterpret_cast<HRGN>(region), 3, 3) &&
                         !PtInRegion(reinterpret_cast<HRGN>(region), 1, 1);
         DeleteObject(reinterpret_cast<HGDIOBJ>(region));
         return ok;
       },
       {preCall("CreateRectRgnIndirect"), line("CreateRectRgnIndirect")}},
      {"GetSysColorBrush",
       [windowBrush](const DebugBlock& c) {
         const std::int32_t index = COLOR_WINDOW;
         std::int32_t brush = 0;
         QX_GETSYSCOLORBRUSH(&c, &index, &brush);
         return brush == windowBrush;
       },
       {preCall("GetSysColorBrush"),
        line("GetSysColorBrush     (nObj/hBrush)", {dec(COLOR_WINDOW), anyHex()})}},
      {"GetSysColorBrush unknown",
       [](const DebugBlock& c) {
         // Not the index of a system colour, so no brush can come back. The index is expected in
         // the trace as a line of its own before the error line.
         const std::int32_t index = 999;
         std::int32_t brush = -1;
         QX_GETSYSCOLORBRUSH(&c, &index, &brush);
         return brush == 0;
       },
       {preCall("GetSysColorBrush"), line(">GetSysColorBrush        (nObject)", {dec(999)}),
        errorLine(">GetSysColorBrush        (nObject)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"InvertRgn",
       [](const DebugBlock& c) {
         // The canvas starts white, so inverting turns the region black. The region ends before
         // column and row 2, which makes (2, 2) the nearest pixel on the diagonal that must stay
         // white.
         Canvas canvas(4, 4);
         HRGN region = CreateRectRgn(0, 0, 2, 2);
         const std::int32_t dc = canvas.dcItem(), regionItem = item(region);
         std::int32_t result = 0;
         QX_INVERTRGN(&c, &dc, &regionItem, &result);
         DeleteObject(region);
         return result != 0 && canvas.pixel(1, 1) == kBlack && canvas.pixel(2, 2) == kWhite;
       },
       {preCall("InvertRgn"), line("InvertRgn         (hWnd/hRgn/Bool)", {anyHex(), anyHex(), hexOf(1)})}},
      {"InvertRgn no DC",
       [](const DebugBlock& c) {
         HRGN region = CreateRectRgn(0, 0, 2, 2);
         const std::int32_t regionItem = item(region);
         std::int32_t result = -1;
         QX_INVERTRGN(&c, &kNone, &regionItem, &result);
         DeleteObject(region);
         return result == 0;
       },
       {preCall("InvertRgn"), line(">InvertRgn        (hWnd/hRgn/Bool)", {hexOf(0), anyHex(), hexOf(0)}),
        errorLine(">InvertRgn        (hWnd/hRgn/Bool)", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"PtInRegion outside",
       [](const DebugBlock& c) {
         // Outside only while x and y keep their places.
         HRGN region = CreateRectRgn(0, 0, 10, 30);
         const std::int32_t regionItem = item(region), x = 20, y = 5;
         // The point (20, 5) lies to the right of the edge at 10. Exchanged, it would be (5, 20),
         // inside the region, and the result would be 1.
         std::int32_t inside = -1;
         QX_PTINREGION(&c, &regionItem, &x, &y, &inside);
         DeleteObject(region);
         return inside == 0;
       },
       {preCall("PtInRegion"), line("PtInRegion")}},
      {"CreateHalftonePalette",
       [](const DebugBlock& c) {
         // The palette is derived from the screen's context but does not depend on it afterwards,
         // so the context is given back before the palette is examined.
         const std::int32_t dc = item(GetDC(nullptr));
         std::int32_t palette = 0;
         QX_CREATEHALFTONEPALETTE(&c, &dc, &palette);
         ReleaseDC(nullptr, reinterpret_cast<HDC>(dc));
         const bool ok = palette != 0 && GetObjectType(reinterpret_cast<HGDIOBJ>(palette)) == OBJ_PAL;
         DeleteObject(reinterpret_cast<HGDIOBJ>(palette));
         return ok;
       },
       {preCall("CreateHalftonePalette")}},
      {"CreatePalette 256",
       [](const DebugBlock& c) {
         // Declared in the case, not in the helper, so that the record outlives the call that
         // reads it.
         std::vector<unsigned char> storage;
         const LOGPALETTE* record = grayPalette(storage);
         std::int32_t palette = 0;
         QX_CREATEPALETTE(&c, record, &palette);
         // The last of the 256 entries arrived: the whole record went through the item's address.
         PALETTEENTRY last{};
         // The entries are asked for from index 255, the last one, where grayPalette stored white.
         const bool ok = palette != 0 &&
                         GetPaletteEntries(reinterpret_cast<HPALETTE>(palette), 255, 1, &last) == 1 &&
                         last.peRed == 255 && last.peBlue == 255;
         DeleteObject(reinterpret_cast<HGDIOBJ>(palette));
         return ok;
       },
       {preCall("CreatePalette")}},
      {"CreatePalette no record",
       [](const DebugBlock& c) {
         // A null record must end in the wrapper's ordinary failure path, with 0 stored over the
         // -1.
         std::int32_t palette = -1;
         QX_CREATEPALETTE(&c, nullptr, &palette);
         return palette == 0;
       },
       {preCall("CreatePalette"), errorLine(">CreatePalette", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"SelectPalette",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         // A palette other than the default, so that selecting it is a real change and the default
         // one is what comes back as previous.
         HPALETTE halftone = CreateHalftonePalette(canvas.dc());
         const std::int32_t dc = canvas.dcItem(), palette = item(halftone), background = 0;
         std::int32_t previous = 0;
         QX_SELECTPALETTE(&c, &dc, &palette, &background, &previous);
         const bool ok = previous == item(GetStockObject(DEFAULT_PALETTE));
         // Puts the default palette back first, because a palette should not be deleted while a
         // device context has it selected.
         SelectPalette(canvas.dc(), reinterpret_cast<HPALETTE>(previous), FALSE);
         DeleteObject(halftone);
         return ok;
       },
       {preCall("SelectPalette"), line("SelectPALETTE")}},
      {"SelectPalette no DC",
       [](const DebugBlock& c) {
         const std::int32_t palette = item(GetStockObject(DEFAULT_PALETTE)), background = 0;
         std::int32_t previous = -1;
         QX_SELECTPALETTE(&c, &kNone, &palette, &background, &previous);
         return previous == 0;
       },
       {preCall("SelectPalette"), errorLine(">SelectPalette", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"RealizePalette",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem();
         // Starts at -1 because 0 is a valid count. GDI_ERROR is -1 too when read as a signed
         // number, so one test excludes both an unwritten result and a failure.
         std::int32_t mapped = -1;
         QX_REALIZEPALETTE(&c, &dc, &mapped);
         return mapped != -1;
       },
       // Entries mapped, 0 included, are a success without a line.
       {preCall("RealizePalette")}},
  };
}

// The position and size arguments have different values wherever a picture is checked. The ink
// then shows the order of the arguments, not just that something was drawn.
std::vector<WrapperCase> drawingCases() {
  return {
      {"BitBlt",
       [](const DebugBlock& c) {
         // The source's red 3 x 4 block at (5, 6) to (1, 2): with every value of its own, two that
         // changed places would move or cut the red.
         Canvas source(10, 12), destination(8, 8);
         // Columns 5 to 7 and rows 6 to 9 are red, the rest of the source stays white and would
         // not count as ink.
         fill(source, kRed, {5, 6, 8, 10});
         const std::int32_t dest = destination.dcItem(), src = source.dcItem(), x = 1, y = 2, width = 3,
                            height = 4, sourceX = 5, sourceY = 6, rop = SRCCOPY;
         std::int32_t result = 0;
         QX_BITBLT(&c, &dest, &x, &y, &width, &height, &src, &sourceX, &sourceY, &rop, &result);
         // The box ends at 1 + 3 = 4 and 2 + 4 = 6, and the two pixels are its opposite corners
         // (1, 2) and (3, 5).
         return result != 0 && sameRect(inkBox(destination, 8, 8), {1, 2, 4, 6}) &&
                destination.pixel(1, 2) == kRed && destination.pixel(3, 5) == kRed;
       },
       {preCall("BitBlt src/dest/", {anyHex()}), line("BitBlt")}},
      {"BitBlt no DC",
       [](const DebugBlock& c) {
         // The source is real, so the missing destination is the one reason for the failure. The
         // trace line before the call already shows the 0.
         Canvas source(2, 2);
         const std::int32_t src = source.dcItem(), size = 2, zero = 0, rop = SRCCOPY;
         std::int32_t result = -1;
         QX_BITBLT(&c, &kNone, &zero, &zero, &size, &size, &src, &zero, &zero, &rop, &result);
         return result == 0;
       },
       {preCall("BitBlt src/dest/", {hexOf(0)}), errorLine(">BitBlt", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"StretchBlt",
       [](const DebugBlock& c) {
         // The source's blue 5 x 6 block at (3, 4) stretched over 9 x 10 at (1, 2), every value its own.
         Canvas source(10, 12), destination(12, 14);
         fill(source, kBlue, {3, 4, 8, 10});
         const std::int32_t dest = destination.dcItem(), src = source.dcItem(), x = 1, y = 2, width = 9,
                            height = 10, sourceX = 3, sourceY = 4, sourceWidth = 5, sourceHeight = 6,
                            rop = SRCCOPY;
         std::int32_t result = 0;
         QX_STRETCHBLT(&c, &dest, &x, &y, &width, &height, &src, &sourceX, &sourceY, &sourceWidth,
                       &sourceHeight, &rop, &result);
         // The block grows from 5 x 6 to 9 x 10, so the box ends at 1 + 9 = 10 and 2 + 10 = 12 and
         // the last blue pixel is (9, 11).
         return result != 0 && sameRect(inkBox(destination, 12, 14), {1, 2, 10, 12}) &&
                destination.pixel(1, 2) == kBlue && destination.pixel(9, 11) == kBlue;
       },
       {preCall("StretchBlt src/dest/", {anyHex()}), line("StretchBlt")}},
      {"StretchBlt no DC",
       [](const DebugBlock& c) {
         Canvas source(1, 1);
         // The smallest possible transfer, 1 x 1 at the origin, so that none of the sizes or
         // positions can be the cause of the failure.
         const std::int32_t src = source.dcItem(), zero = 0, one = 1, rop = SRCCOPY;
         std::int32_t result = -1;
         QX_STRETCHBLT(&c, &kNone, &zero, &zero, &one, &one, &src, &zero, &zero, &one, &one, &rop, &result);
         return result == 0;
       },
       {preCall("StretchBlt src/dest/", {hexOf(0)}), errorLine(">StretchBlt", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"StretchDIBits",
       [](const DebugBlock& c) {
         Canvas destination(10, 10);
         // Of a white 9 x 9 image, the blue and green pixels at the end of its top row stretched over
         // six columns and five rows at (3, 4), every value its own. The source's rows count from the
         // image's bottom.
         std::vector<std::uint32_t> bits(81, 0x00FFFFFF);
         // Pixels are 0x00RRGGBB here, so this one is blue and the next one green. They are
         // columns 7 and 8 of the first row.
         bits[7] = 0x000000FF;
         bits[8] = 0x0000FF00;
         // The first row in memory is the top one. Counted from the bottom it is row 8 of 0 to 8,
         // which is why sourceY is 8.
         const BITMAPINFO info = topDownInfo(9, 9);
         const std::int32_t dc = destination.dcItem(), x = 3, y = 4, width = 6, height = 5, sourceX = 7,
                            sourceY = 8, sourceWidth = 2, sourceHeight = 1, usage = DIB_RGB_COLORS,
                            rop = SRCCOPY;
         std::int32_t lines = 0;
         QX_STRETCHDIBITS(&c, &dc, &x, &y, &width, &height, &sourceX, &sourceY, &sourceWidth, &sourceHeight,
                          bits.data(), &info, &usage, &rop, &lines);
         // Two source columns over six give three columns to each: blue in 3 to 5, green in 6 to
         // 8. With five rows from 4 on, the box ends at 9 in both directions.
         return lines != 0 && sameRect(inkBox(destination, 10, 10), {3, 4, 9, 9}) &&
                destination.pixel(3, 4) == kBlue && destination.pixel(5, 8) == kBlue &&
                destination.pixel(6, 4) == kGreen && destination.pixel(8, 8) == kGreen;
       },
       {preCall("StretchDIBits"), line("StretchDIBits")}},
      {"StretchDIBits no DC",
       [](const DebugBlock& c) {
         // Bits and header are valid, which leaves the null device context as the cause of the
         // failure.
         const std::uint32_t bits[1] = {0};
         const BITMAPINFO info = topDownInfo(1, 1);
         const std::int32_t zero = 0, one = 1, usage = DIB_RGB_COLORS, rop = SRCCOPY;
         std::int32_t lines = -1;
         QX_STRETCHDIBITS(&c, &kNone, &zero, &zero, &one, &one, &zero, &zero, &one, &one, bits, &info, &usage,
                          &rop, &lines);
         return lines == 0;
       },
       {preCall("StretchDIBits"), errorLine(">StretchDIBits", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"DrawFocusRect",
       [](const DebugBlock& c) {
         Canvas canvas(8, 8);
         const std::int32_t dc = canvas.dcItem();
         // Negative edges check that the trace keeps the sign. The last two traced numbers are the
         // right and bottom edges, 5 and 6, not a width and a height, which would be 6 and 8.
         const RECT r{-1, -2, 5, 6};
         std::int32_t result = 0;
         QX_DRAWFOCUSRECT(&c, &dc, &r, &result);
         return result != 0;
       },
       {preCall("DrawFocusRect"),
        line("DrawFocusRect      (hDC/x/y/cx/cy)", {anyHex(), dec(-1), dec(-2), dec(5), dec(6)})}},
      {"DrawText",
       [](const DebugBlock& c) {
         Canvas canvas(40, 24);
         HFONT font = testFont();
         HGDIOBJ previous = SelectObject(canvas.dc(), font);
         // A length of -1 lets DrawText find the end of the text itself, so it stops at the NUL
         // after "Hi".
         const std::int32_t dc = canvas.dcItem(), all = -1, format = DT_LEFT | DT_TOP | DT_SINGLELINE;
         RECT r{0, 0, 40, 24};
         std::int32_t height = 0;
         QX_DRAWTEXT(&c, &dc, "Hi\0 not drawn", &all, &r, &format, &height);
         // The shape of the letters depends on the installed font, so one inked pixel in the first
         // 20 x 20 is enough. The far corner must stay white.
         bool inked = false;
         for (int x = 0; x < 20 && !inked; ++x) {
           for (int y = 0; y < 20 && !inked; ++y) inked = canvas.pixel(x, y) != kWhite;
         }
         // The font has to leave the device context before it is deleted.
         SelectObject(canvas.dc(), previous);
         DeleteObject(font);
         return height > 0 && inked && canvas.pixel(39, 23) == kWhite;
       },
       {preCall("DrawText"), line("DrawText")}},
      {"DrawText no DC",
       [](const DebugBlock& c) {
         const std::int32_t all = -1, format = DT_LEFT;
         RECT r{0, 0, 40, 24};
         std::int32_t height = -1;
         QX_DRAWTEXT(&c, &kNone, "Hi\0", &all, &r, &format, &height);
         return height == 0;
       },
       {preCall("DrawText"), errorLine(">DrawText", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"Ellipse",
       [](const DebugBlock& c) {
         Canvas canvas(12, 12);
         // On a red ground both the black outline and the white filling can be seen. On a white
         // canvas the filling would leave no trace.
         fill(canvas, kRed);
         // One row down, so that no two of the four values are equal.
         const std::int32_t dc = canvas.dcItem(), left = 0, top = 1, right = 10, bottom = 11;
         std::int32_t result = 0;
         // The top of the outline is at row 1, so (5, 1) is black and (5, 0) still red. Were left
         // and top exchanged, the outline would start at row 0 and (5, 0) would turn black.
         QX_ELLIPSE(&c, &dc, &left, &top, &right, &bottom, &result);
         // Framed by the black pen, filled by the white brush; the corners and the row above keep the red.
         return result != 0 && canvas.pixel(5, 6) == kWhite && canvas.pixel(0, 0) == kRed &&
                canvas.pixel(5, 1) == kBlack && canvas.pixel(5, 0) == kRed;
       },
       {preCall("DrawEllipse"),
        line("Ellipse                  (x,y,X,Y)", {dec(0), dec(1), dec(10), dec(11)})}},
      {"Ellipse no DC",
       [](const DebugBlock& c) {
         // The four values are traced before the outcome is known, so a failing call expects the
         // same plain line as a successful one, followed by the error line.
         const std::int32_t left = 0, top = 1, right = 10, bottom = 11;
         std::int32_t result = -1;
         QX_ELLIPSE(&c, &kNone, &left, &top, &right, &bottom, &result);
         return result == 0;
       },
       {preCall("DrawEllipse"),
        line("Ellipse                  (x,y,X,Y)", {dec(0), dec(1), dec(10), dec(11)}),
        errorLine(">Ellipse", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"TextOut",
       [](const DebugBlock& c) {
         Canvas canvas(40, 24);
         HFONT font = testFont();
         HGDIOBJ previous = SelectObject(canvas.dc(), font);
         // Written right of the middle, so that x and y changing places would show: ink only there.
         const std::int32_t dc = canvas.dcItem(), x = 20, y = 3, count = 2;
         std::int32_t result = 0;
         QX_TEXTOUT(&c, &dc, &x, &y, "Hi", &count, &result);
         // The two flags look at opposite halves: ink must appear from column 20 on, and none
         // before it. With x and y exchanged the text would start at (3, 20) and spoil the left
         // half.
         bool inked = false, leftClean = true;
         for (int px = 0; px < 40; ++px) {
           for (int py = 0; py < 24; ++py) {
             if (canvas.pixel(px, py) == kWhite) continue;
             if (px >= 20) {
               inked = true;
             } else {
               leftClean = false;
             }
           }
         }
         SelectObject(canvas.dc(), previous);
         DeleteObject(font);
         return result != 0 && inked && leftClean;
       },
       {preCall("TextOut")}},
      {"TextOut no DC",
       [](const DebugBlock& c) {
         // One zero serves as both x and y, since nothing is drawn without a device context.
         const std::int32_t x = 0, count = 2;
         std::int32_t result = -1;
         QX_TEXTOUT(&c, &kNone, &x, &x, "Hi", &count, &result);
         return result == 0;
       },
       {preCall("TextOut"), errorLine(">TextOut", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
  };
}

// An icon image as it stands in an icon resource: a 16 x 16 header of twice the height, 32-bit
// colour bits, then the AND mask.
std::vector<unsigned char> iconImage(COLORREF colour) {
  // Builds the image in memory: a header of 40 bytes, 16 * 16 * 4 = 1024 bytes of colour and 16 *
  // 4 = 64 bytes of mask, 1128 in total. The caller owns the bytes and has to pass that size along
  // with them.
  constexpr int kSide = 16;
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = kSide;
  // An icon resource counts the colour rows and the mask rows together, so 16 rows are declared as
  // 32.
  header.biHeight = 2 * kSide;
  header.biPlanes = 1;
  header.biBitCount = 32;
  // A mask row needs 16 bits but is padded to 4 bytes. The zeros that fill the vector leave the
  // mask clear, which means opaque.
  std::vector<unsigned char> bits(sizeof header + kSide * kSide * 4 + kSide * 4, 0);
  std::memcpy(bits.data(), &header, sizeof header);
  auto* pixels = reinterpret_cast<std::uint32_t*>(bits.data() + sizeof header);
  for (int i = 0; i < kSide * kSide; ++i) {
    // Puts the parts of the COLORREF into the order of the pixel format with full alpha on top:
    // kRed, 0x000000FF, becomes 0xFFFF0000.
    pixels[i] = 0xFF000000 | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  }
  return bits;
}

std::vector<WrapperCase> bitmapAndIconCases() {
  return {
      {"CreateCompatibleBitmap",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         // Unequal sides, so that an exchanged width and height would show in the bitmap's own
         // description.
         const std::int32_t dc = canvas.dcItem(), width = 5, height = 3;
         std::int32_t bitmap = 0;
         QX_CREATECOMPATIBLEBITMAP(&c, &dc, &width, &height, &bitmap);
         BITMAP b{};
         const bool ok = bitmap != 0 && GetObjectA(reinterpret_cast<HGDIOBJ>(bitmap), sizeof b, &b) != 0 &&
                         b.bmWidth == 5 && b.bmHeight == 3;
         DeleteObject(reinterpret_cast<HGDIOBJ>(bitmap));
         return ok;
       },
       {preCall("CreateCompatibleBitmap")}},
      {"CreateCompatibleBitmap huge",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         // 100000 by 100000 is ten thousand million pixels, more than a bitmap can hold in a
         // 32-bit process.
         const std::int32_t dc = canvas.dcItem(), side = 100000;
         std::int32_t bitmap = -1;
         QX_CREATECOMPATIBLEBITMAP(&c, &dc, &side, &side, &bitmap);
         return bitmap == 0;
       },
       {preCall("CreateCompatibleBitmap"), errorLine(">CreateCompatibleBitmap", ERROR_INVALID_PARAMETER)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_PARAMETER)},
      {"CopyImage",
       [](const DebugBlock& c) {
         const std::uint32_t pixels[4] = {0x0000FF00, 0x0000FF00, 0x0000FF00, 0x0000FF00};
         // The 2 x 2 original is to be copied at 4 x 3. The different size shows that width and
         // height reached the call and in which order.
         HBITMAP original = CreateBitmap(2, 2, 1, 32, pixels);
         // A section for flags, so that the type (0) and the flags cannot change places unseen.
         const std::int32_t image = item(original), type = IMAGE_BITMAP, width = 4, height = 3,
                            flags = LR_CREATEDIBSECTION;
         std::int32_t copy = 0;
         QX_COPYIMAGE(&c, &image, &type, &width, &height, &flags, &copy);
         BITMAP b{};
         // The copy must be a bitmap of its own, with a new handle. Original and copy are
         // therefore deleted separately.
         const bool ok = copy != 0 && copy != image &&
                         GetObjectA(reinterpret_cast<HGDIOBJ>(copy), sizeof b, &b) != 0 && b.bmWidth == 4 &&
                         b.bmHeight == 3;
         DeleteObject(reinterpret_cast<HGDIOBJ>(copy));
         DeleteObject(original);
         return ok;
       },
       {preCall("CopyImage"), line("CopyImage               (hIn/hOut)", {anyHex(), anyHex()})}},
      {"CopyImage nothing",
       [](const DebugBlock& c) {
         // IMAGE_BITMAP is 0, so apart from the block and the output the call gets nothing but
         // zeros. Without an image to copy it has to fail.
         const std::int32_t type = IMAGE_BITMAP, flags = 0;
         std::int32_t copy = -1;
         QX_COPYIMAGE(&c, &kNone, &type, &kNone, &kNone, &flags, &copy);
         return copy == 0;
       },
       {preCall("CopyImage"), line(">CopyImage              (hIn/hOut)", {hexOf(0), hexOf(0)}),
        errorLine(">CopyImage              (hIn/hOut)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"CreateIconFromResourceEx",
       [](const DebugBlock& c) {
         const std::vector<unsigned char> bits = iconImage(kRed);
         // 0x00030000 is the icon format version that Windows documents for this call. The height
         // of 12 differs from the image's 16, so the icon has to be scaled and an exchanged width
         // and height would be noticed.
         const std::int32_t size = static_cast<std::int32_t>(bits.size()), isIcon = 1, version = 0x00030000,
                            width = 16, height = 12, flags = 0;
         std::int32_t icon = 0;
         QX_CREATEICONFROMRESOURCEEX(&c, bits.data(), &size, &isIcon, &version, &width, &height, &flags,
                                     &icon);
         // GetIconInfo creates new bitmaps for colour and mask, and the caller has to delete them
         // in addition to destroying the icon.
         ICONINFO info{};
         BITMAP colour{};
         const bool ok = icon != 0 && GetIconInfo(reinterpret_cast<HICON>(icon), &info) && info.fIcon &&
                         GetObjectA(info.hbmColor, sizeof colour, &colour) != 0 && colour.bmWidth == 16 &&
                         colour.bmHeight == 12;
         DeleteObject(info.hbmColor);
         DeleteObject(info.hbmMask);
         DestroyIcon(reinterpret_cast<HICON>(icon));
         return ok;
       },
       {preCall("CreateIconFromResourceEx")}},
      {"CreateIconFromResourceEx bad",
       [](const DebugBlock& c) {
         // 16 bytes are fewer than the 40 of a bitmap header, so no icon can be made of them.
         const unsigned char junk[16] = {};
         const std::int32_t size = sizeof junk, isIcon = 1, version = 0x00030000, flags = 0;
         std::int32_t icon = -1;
         QX_CREATEICONFROMRESOURCEEX(&c, junk, &size, &isIcon, &version, &kNone, &kNone, &flags, &icon);
         return icon == 0;
       },
       {preCall("CreateIconFromResourceEx"), errorLine(">CreateIconFromResourceEx", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"GetBitmapBits",
       [](const DebugBlock& c) {
         // Created without contents and filled by SetBitmapBits, so the pixels to be read back are
         // known exactly.
         HBITMAP bitmap = CreateBitmap(2, 1, 1, 32, nullptr);
         const std::uint32_t pixels[2] = {0x00112233, 0x00445566};
         SetBitmapBits(bitmap, sizeof pixels, pixels);
         const std::int32_t bitmapItem = item(bitmap), count = 8;
         // The third word is a guard: 8 bytes are two pixels, and a call that copied more would
         // overwrite it.
         std::uint32_t read[3] = {0, 0, 0xDEADBEEF};
         std::int32_t copied = 0;
         QX_GETBITMAPBITS(&c, &bitmapItem, &count, read, &copied);
         DeleteObject(bitmap);
         return copied == 8 && read[0] == pixels[0] && read[1] == pixels[1] && read[2] == 0xDEADBEEF;
       },
       {preCall("GetBitmapBits")}},
      {"GetBitmapBits nothing",
       [](const DebugBlock& c) {
         // The failure value 0 is also the plain count of copied bytes, and this case expects no
         // error line for it.
         const std::int32_t count = 4;
         std::uint32_t read = 0;
         std::int32_t copied = -1;
         QX_GETBITMAPBITS(&c, &kNone, &count, &read, &copied);
         return copied == 0;
       },
       // Neither tested nor kept.
       {preCall("GetBitmapBits")}},
      {"GetDIBits",
       [](const DebugBlock& c) {
         Canvas canvas(3, 2);
         fill(canvas, kRed);
         // Swaps the canvas's bitmap for a 1 x 1 one while the rows are read. The red drawn before
         // stays in the canvas's bitmap, which is passed by its own handle.
         SelectObject(canvas.dc(),
                      CreateCompatibleBitmap(canvas.dc(), 1, 1));  // the bitmap must not be selected
         BITMAPINFO info = topDownInfo(3, 2);
         std::vector<std::uint32_t> bits(6, 0);
         const std::int32_t dc = canvas.dcItem(), bitmap = canvas.bitmapItem(), start = 0, lines = 2,
                            usage = DIB_RGB_COLORS;
         std::int32_t copied = 0;
         QX_GETDIBITS(&c, &dc, &bitmap, &start, &lines, bits.data(), &info, &usage, &copied);
         // SelectObject returns the 1 x 1 bitmap that the canvas's own one replaces, and that is
         // the object deleted here.
         DeleteObject(SelectObject(canvas.dc(), canvas.bitmap()));
         // The count is in rows, not pixels: two for a height of 2. The pixels looked at are the
         // first and the last of the image.
         return copied == 2 && colourAt(bits, 3, 0, 0) == kRed && colourAt(bits, 3, 2, 1) == kRed;
       },
       {preCall("GetDIBits"), line("GetDIBits")}},
      {"GetDIBits header only",
       [](const DebugBlock& c) {
         Canvas canvas(3, 2);
         HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc(), 7, 5);
         BITMAPINFO info{};
         // With null bits and a bit count of 0, GetDIBits fills in the header instead of copying
         // pixels. It needs biSize to know which header it has.
         info.bmiHeader.biSize = sizeof info.bmiHeader;
         const std::int32_t dc = canvas.dcItem(), bitmapItem = item(bitmap), start = 0, lines = 5,
                            usage = DIB_RGB_COLORS;
         std::int32_t result = 0;
         QX_GETDIBITS(&c, &dc, &bitmapItem, &start, &lines, nullptr, &info, &usage, &result);
         DeleteObject(bitmap);
         // In this mode the result does not count copied rows, so it is tested against 0 alone.
         // The 7 x 5 size must come from the bitmap, not from the 3 x 2 canvas.
         return result != 0 && info.bmiHeader.biWidth == 7 && info.bmiHeader.biHeight == 5;
       },
       {preCall("GetDIBits"), line("GetDIBits")}},
      {"GetDIBits no DC",
       [](const DebugBlock& c) {
         HBITMAP bitmap = CreateBitmap(1, 1, 1, 32, nullptr);
         // Bitmap, buffer and header fit each other, so the null device context alone makes the
         // call fail.
         BITMAPINFO info = topDownInfo(1, 1);
         std::uint32_t bits = 0;
         const std::int32_t bitmapItem = item(bitmap), start = 0, lines = 1, usage = DIB_RGB_COLORS;
         std::int32_t copied = -1;
         QX_GETDIBITS(&c, &kNone, &bitmapItem, &start, &lines, &bits, &info, &usage, &copied);
         DeleteObject(bitmap);
         return copied == 0;
       },
       {preCall("GetDIBits"), errorLine(">GetDIBits", ERROR_INVALID_PARAMETER)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_PARAMETER)},
      {"GetIconInfo",
       [](const DebugBlock& c) {
         // An icon of the system is shared and must not be destroyed. The two bitmaps that come
         // back in info are copies and do belong to the case.
         const std::int32_t icon = item(LoadIconA(nullptr, IDI_APPLICATION));
         ICONINFO info{};
         std::int32_t result = 0;
         QX_GETICONINFO(&c, &icon, &info, &result);
         const bool ok = result != 0 && info.fIcon && info.hbmColor != nullptr;
         DeleteObject(info.hbmColor);
         DeleteObject(info.hbmMask);
         return ok;
       },
       {preCall("GetIconInfo"), line("GetIconInfo                (hIcon)", {anyHex()})}},
      {"GetIconInfo nothing",
       [](const DebugBlock& c) {
         // Null is not an icon. The structure stays zeroed, so there are no bitmaps to delete
         // afterwards.
         ICONINFO info{};
         std::int32_t result = -1;
         QX_GETICONINFO(&c, &kNone, &info, &result);
         return result == 0;
       },
       {preCall("GetIconInfo"), errorLine(">GetIconInfo", ERROR_INVALID_CURSOR_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_CURSOR_HANDLE)},
  };
}

// A fresh image list of 8 x 8 colour images, with one red image when asked.
HIMAGELIST imageList(bool withImage) {
  // The caller receives ownership of the list and destroys it, directly or through the wrapper
  // under test.
  HIMAGELIST list = ImageList_Create(8, 8, ILC_COLOR32, 1, 1);
  if (withImage) {
    Canvas red(8, 8);
    fill(red, kRed);
    // A separate bitmap is painted from the canvas, since the canvas's own bitmap is selected in
    // its device context and the image list needs one that is free.
    HBITMAP image = CreateCompatibleBitmap(red.dc(), 8, 8);
    HDC dc = CreateCompatibleDC(red.dc());
    HGDIOBJ previous = SelectObject(dc, image);
    BitBlt(dc, 0, 0, 8, 8, red.dc(), 0, 0, SRCCOPY);
    // Takes the finished bitmap out of the context before ImageList_Add reads it.
    SelectObject(dc, previous);
    DeleteDC(dc);
    ImageList_Add(list, image, nullptr);
    // The list keeps a copy of the picture, so the bitmap can go.
    DeleteObject(image);
  }
  return list;
}

std::vector<WrapperCase> imageListCases() {
  // The last error after a refused list is not written down as a constant but found by making the
  // same call directly, with the same five values as the failing case below. The two must be
  // changed together.
  const std::int32_t createError = windowsErrorOf([] { ImageList_Create(-1, 12, ILC_COLOR32, 2, 3); });
  return {
      {"ImageList_Create",
       [](const DebugBlock& c) {
         // All five values differ, and width and height are read back from the list. The expected
         // trace has the width in hexadecimal and the height in decimal.
         const std::int32_t width = 16, height = 12, flags = ILC_COLOR32, initial = 2, grow = 3;
         std::int32_t list = 0;
         QX_IMAGELIST_CREATE(&c, &width, &height, &flags, &initial, &grow, &list);
         int cx = 0, cy = 0;
         const bool ok = list != 0 && ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(list), &cx, &cy) &&
                         cx == 16 && cy == 12;
         ImageList_Destroy(reinterpret_cast<HIMAGELIST>(list));
         return ok;
       },
       {preCall("ImageList_Create"),
        line("ImageList_Create(cx/cy/fl/hImageL)", {hexOf(16), dec(12), hexOf(ILC_COLOR32), anyHex()})}},
      {"ImageList_Create of a negative width",
       [](const DebugBlock& c) {
         // Apart from the width these are the values of the successful case, so the negative width
         // is what causes the refusal.
         const std::int32_t width = -1, height = 12, flags = ILC_COLOR32, initial = 2, grow = 3;
         std::int32_t list = -1;
         QX_IMAGELIST_CREATE(&c, &width, &height, &flags, &initial, &grow, &list);
         return list == 0;
       },
       {preCall("ImageList_Create"),
        line(">ImageList_Create (cx/cy/fl/hImgL)", {hexOf(-1), dec(12), hexOf(ILC_COLOR32), hexOf(0)}),
        errorLine(">ImageList_Create (cx/cy/fl/hImgL)", createError)},
       Kept::nothing(),
       Kept::both(createError)},
      {"ImageList_Add",
       [](const DebugBlock& c) {
         HIMAGELIST list = imageList(false);
         Canvas image(8, 8);
         const std::int32_t listItem = item(list), bitmap = image.bitmapItem();
         // The bitmap to add is still selected in its canvas, so a 1 x 1 bitmap takes its place
         // there during the call.
         SelectObject(image.dc(), CreateCompatibleBitmap(image.dc(), 1, 1));
         // Starts at -1, the failure value, because 0 is the correct index of the first image.
         std::int32_t index = -1;
         QX_IMAGELIST_ADD(&c, &listItem, &bitmap, &kNone, &index);
         DeleteObject(SelectObject(image.dc(), image.bitmap()));
         const bool ok = index == 0 && ImageList_GetImageCount(list) == 1;
         ImageList_Destroy(list);
         return ok;
       },
       // The first image's index, 0, is a success.
       {preCall("ImageList_Add"),
        line("ImageList_Add (hImageL/hBm/hBmMsk)", {anyHex(), anyText(11), dec(0)})}},
      {"ImageList_Add no list",
       [](const DebugBlock& c) {
         // Here the start value is 0, since failure is reported as -1 and not as 0.
         std::int32_t index = 0;
         QX_IMAGELIST_ADD(&c, &kNone, &kNone, &kNone, &index);
         return index == -1;
       },
       {preCall("ImageList_Add"), line(">ImageList_Add (hImageL/hBm/hBmMs)", {hexOf(0), dec(0), dec(0)}),
        errorLine(">ImageList_Add (hImageL/hBm/hBmMs)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"ImageList_Replace",
       [](const DebugBlock& c) {
         // Replacing needs an existing image at index 0, so the list is made with one. The new
         // bitmap's pixels are left undefined, and just the result is checked.
         HIMAGELIST list = imageList(true);
         HBITMAP image = CreateBitmap(8, 8, 1, 32, nullptr);
         const std::int32_t listItem = item(list), index = 0, bitmap = item(image);
         std::int32_t result = 0;
         QX_IMAGELIST_REPLACE(&c, &listItem, &index, &bitmap, &kNone, &result);
         DeleteObject(image);
         ImageList_Destroy(list);
         return result != 0;
       },
       {preCall("ImageList_Replace"),
        line("ImageList_Replace (hIL/i/hBm/Bool)", {anyHex(), dec(0), anyHex(), hexOf(1)})}},
      {"ImageList_Replace no list",
       [](const DebugBlock& c) {
         std::int32_t result = -1;
         QX_IMAGELIST_REPLACE(&c, &kNone, &kNone, &kNone, &kNone, &result);
         return result == 0;
       },
       {preCall("ImageList_Replace"),
        line(">ImageList_Replace(hIL/i/hBm/Bool)", {hexOf(0), dec(0), hexOf(0), hexOf(0)}),
        errorLine(">ImageList_Replace(hIL/i/hBm/Bool)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"ImageList_Remove all",
       [](const DebugBlock& c) {
         HIMAGELIST list = imageList(true);
         // Index -1 asks for the whole list to be emptied. The list itself lives on and still has
         // to be destroyed.
         const std::int32_t listItem = item(list), all = -1;
         std::int32_t result = 0;
         QX_IMAGELIST_REMOVE(&c, &listItem, &all, &result);
         const bool ok = result != 0 && ImageList_GetImageCount(list) == 0;
         ImageList_Destroy(list);
         return ok;
       },
       {preCall("ImageList_Remove"), line("ImageList_Remove  (hImageLst/Bool)", {anyHex(), dec(-1)})}},
      {"ImageList_Remove no list",
       [](const DebugBlock& c) {
         std::int32_t result = -1;
         QX_IMAGELIST_REMOVE(&c, &kNone, &kNone, &result);
         return result == 0;
       },
       {preCall("ImageList_Remove"), line(">ImageList_Remove (hImageLst/Bool)", {hexOf(0), dec(0)}),
        errorLine(">ImageList_Remove (hImageLst/Bool)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"ImageList_Draw",
       [](const DebugBlock& c) {
         // An 8 x 8 image drawn at (2, 3) covers columns 2 to 9 and rows 3 to 10, which gives the
         // box {2, 3, 10, 11}. The list may be destroyed before the check, because the pixels are
         // already in the canvas.
         HIMAGELIST list = imageList(true);
         Canvas canvas(12, 12);
         const std::int32_t listItem = item(list), index = 0, dc = canvas.dcItem(), x = 2, y = 3,
                            style = ILD_NORMAL;
         std::int32_t result = 0;
         QX_IMAGELIST_DRAW(&c, &listItem, &index, &dc, &x, &y, &style, &result);
         ImageList_Destroy(list);
         return result != 0 && sameRect(inkBox(canvas, 12, 12), {2, 3, 10, 11}) && canvas.pixel(2, 3) == kRed;
       },
       {preCall("ImageList_Draw"), line("ImageList_Draw      (hImageL/Bool)", {anyHex(), hexOf(1)})}},
      {"ImageList_Draw no list",
       [](const DebugBlock& c) {
         // A real target context leaves the missing list as the reason for the failure.
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem(), style = ILD_NORMAL;
         std::int32_t result = -1;
         QX_IMAGELIST_DRAW(&c, &kNone, &kNone, &dc, &kNone, &kNone, &style, &result);
         return result == 0;
       },
       {preCall("ImageList_Draw"), line(">ImageList_Draw     (hImageL/Bool)", {hexOf(0), hexOf(0)}),
        errorLine(">ImageList_Draw     (hImageL/Bool)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"ImageList_Destroy",
       [](const DebugBlock& c) {
         // The wrapper takes the list away, so there is no ImageList_Destroy after it. Only the
         // handle value is kept.
         const std::int32_t list = item(imageList(true));
         std::int32_t result = 0;
         QX_IMAGELIST_DESTROY(&c, &list, &result);
         return result != 0;
       },
       {preCall("ImageList_Destroy"), line("ImageList_Destroy   (hImageL/Bool)", {anyHex(), hexOf(1)})}},
      {"ImageList_Destroy no list",
       [](const DebugBlock& c) {
         std::int32_t result = -1;
         QX_IMAGELIST_DESTROY(&c, &kNone, &result);
         return result == 0;
       },
       {preCall("ImageList_Destroy"), line(">ImageList_Destroy  (hImageL/Bool)", {hexOf(0), hexOf(0)}),
        errorLine(">ImageList_Destroy  (hImageL/Bool)", 0)},
       Kept::nothing(),
       Kept::both(0)},
  };
}

// The name and length of the face are asked from the system first, with the same font that the
// case selects. If the font is substituted, the expectation follows the substitute and the case
// still holds.
std::vector<WrapperCase> textFaceCases() {
  Canvas measured(2, 2);
  HFONT font = testFont();
  HGDIOBJ previous = SelectObject(measured.dc(), font);
  char face[64] = {};
  const int copied = GetTextFaceA(measured.dc(), sizeof face, face);
  SelectObject(measured.dc(), previous);
  DeleteObject(font);
  // Copied into a string that the case captures by value, since the array is gone once the list
  // has been returned.
  const std::string faceName(face);
  return {
      {"GetTextFace",
       [copied, faceName](const DebugBlock& c) {
         Canvas canvas(2, 2);
         HFONT f = testFont();
         HGDIOBJ old = SelectObject(canvas.dc(), f);
         const std::int32_t dc = canvas.dcItem(), size = 64;
         char buffer[64];
         // Filled with blanks and not with zeros, so the comparison with the name holds only if
         // the wrapper also stored the closing NUL.
         std::memset(buffer, ' ', sizeof buffer);
         std::int32_t result = 0;
         QX_GETTEXTFACE(&c, &dc, &size, buffer, &result);
         SelectObject(canvas.dc(), old);
         DeleteObject(f);
         return result == copied && faceName == buffer;
       },
       {preCall("GetTextFace"),
        line("GetTextFace        (Name/hDC/Size)", {faceName, anyHex(), dec(copied)})}},
      {"GetTextFace size 0",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem(), size = 0;
         // A size of 0 leaves no room for even one character, so these letters must still be there
         // when the failure line is traced.
         char buffer[8] = "zzz";
         std::int32_t result = -1;
         QX_GETTEXTFACE(&c, &dc, &size, buffer, &result);
         return result == 0;
       },
       // The values come before the test, so the failure line shows the buffer as it stands.
       {preCall("GetTextFace"), line(">GetTextFace       (Name/hDC/Size)", {"zzz", anyHex(), dec(0)}),
        errorLine(">GetTextFace       (Name/hDC/Size)", 0)},
       Kept::nothing(),
       Kept::both(0)},
  };
}

// The case lists are run in two ways, by runUntraced here and by runTracedChild inside a child
// case. The test functions below repeat this pattern for the other lists.
TEST(DrawingWrappers, DeviceContextsUntraced) {
  runUntraced(deviceContextCases());
}
// checkTraced finds this child by its name, so the string in the test after it has to be changed
// along with the name.
QV_CHILD_CASE(traced_device_contexts) {
  return runTracedChild(deviceContextCases());
}
TEST(DrawingWrappers, DeviceContextsTraced) {
  checkTraced("traced_device_contexts");
}

TEST(DrawingWrappers, RegionsAndPalettesUntraced) {
  runUntraced(regionAndPaletteCases());
}
// The list is built anew in the child, so handles captured while building it, such as the window
// brush, belong to the process that compares them.
QV_CHILD_CASE(traced_regions_palettes) {
  return runTracedChild(regionAndPaletteCases());
}
TEST(DrawingWrappers, RegionsAndPalettesTraced) {
  checkTraced("traced_regions_palettes");
}

TEST(DrawingWrappers, DrawingUntraced) {
  runUntraced(drawingCases());
}
QV_CHILD_CASE(traced_drawing) {
  return runTracedChild(drawingCases());
}
TEST(DrawingWrappers, DrawingTraced) {
  checkTraced("traced_drawing");
}

TEST(DrawingWrappers, BitmapsAndIconsUntraced) {
  runUntraced(bitmapAndIconCases());
}
QV_CHILD_CASE(traced_bitmaps_icons) {
  return runTracedChild(bitmapAndIconCases());
}
TEST(DrawingWrappers, BitmapsAndIconsTraced) {
  checkTraced("traced_bitmaps_icons");
}

TEST(DrawingWrappers, ImageListsUntraced) {
  runUntraced(imageListCases());
}
// Building the list here also repeats the direct call that finds the expected error of a refused
// list.
QV_CHILD_CASE(traced_image_lists) {
  return runTracedChild(imageListCases());
}
TEST(DrawingWrappers, ImageListsTraced) {
  checkTraced("traced_image_lists");
}

TEST(DrawingWrappers, TextFaceUntraced) {
  runUntraced(textFaceCases());
}
// The face name in the expected trace line is therefore the one that this child measured itself.
QV_CHILD_CASE(traced_text_face) {
  return runTracedChild(textFaceCases());
}
TEST(DrawingWrappers, TextFaceTraced) {
  checkTraced("traced_text_face");
}

// Everything through the wrappers: a memory device context and bitmap, a brush and FillRect, a
// block transfer and a stretched one into a second bitmap, and GetDIBits to read the pixels.
TEST(DrawingWrappers, MemoryBitmapGetsTheColoursDrawnIntoIt) {
  // One block is used for the whole sequence. The outputs of one entry are the inputs of the next,
  // so a wrong handle early on shows in the pixels at the end.
  const DebugBlock& c = tracingCaller();
  std::int32_t screen = 0, source = 0, target = 0, sourceBitmap = 0, targetBitmap = 0, brush = 0, result = 0;
  QX_GETDC(&c, &kNone, &screen);
  QX_CREATECOMPATIBLEDC(&c, &screen, &source);
  QX_CREATECOMPATIBLEDC(&c, &screen, &target);
  const std::int32_t four = 4, eight = 8;
  // Made to match the screen and not the new memory contexts: those start with a monochrome
  // bitmap, and one compatible with them would lose the colours.
  QX_CREATECOMPATIBLEBITMAP(&c, &screen, &four, &four, &sourceBitmap);
  QX_CREATECOMPATIBLEBITMAP(&c, &screen, &eight, &eight, &targetBitmap);
  const std::int32_t none = 0;
  // The screen's context was just the model for the others and goes back before the first
  // assertion can end the test.
  QX_RELEASEDC(&c, &none, &screen, &result);
  ASSERT_TRUE(source && target && sourceBitmap && targetBitmap);

  // The bitmaps that the contexts started with. They are put back before the new ones are read or
  // deleted.
  std::int32_t oldSource = 0, oldTarget = 0;
  QX_SELECTOBJECT(&c, &source, &sourceBitmap, &oldSource);
  QX_SELECTOBJECT(&c, &target, &targetBitmap, &oldTarget);
  const std::uint32_t blue = kBlue, red = kRed;
  QX_CREATESOLIDBRUSH(&c, &blue, &brush);
  // The 8 x 8 area is used for the 4 x 4 source as well, where the fill is clipped at the bitmap's
  // edge.
  const RECT all{0, 0, 8, 8}, topLeft{0, 0, 2, 2};
  QX_FILLRECT(&c, &target, &all, &brush, &result);
  // Deleted after each fill, because the same variable receives the next brush and the old handle
  // would be lost.
  QX_DELETEOBJECT(&c, &brush, &result);
  QX_CREATESOLIDBRUSH(&c, &red, &brush);
  QX_FILLRECT(&c, &source, &all, &brush, &result);
  QX_DELETEOBJECT(&c, &brush, &result);
  // Source: red with a white 2 x 2 top-left corner.
  const std::uint32_t white = kWhite;
  // Painted after the red, so it covers columns and rows 0 and 1 and leaves the 2 x 2 block at (2,
  // 2) entirely red.
  QX_CREATESOLIDBRUSH(&c, &white, &brush);
  QX_FILLRECT(&c, &source, &topLeft, &brush, &result);
  QX_DELETEOBJECT(&c, &brush, &result);

  const std::int32_t zero = 0, two = 2, rop = SRCCOPY;
  // The source's white corner copied to (4, 4); its red 2 x 2 at (2, 2) stretched over the target's
  // top-left 4 x 4.
  QX_BITBLT(&c, &target, &four, &four, &two, &two, &source, &zero, &zero, &rop, &result);
  EXPECT_NE(result, 0);
  // Scales by two in both directions into columns and rows 0 to 3. The white copy lies in 4 and 5,
  // so the two transfers do not touch each other.
  QX_STRETCHBLT(&c, &target, &zero, &zero, &four, &four, &source, &two, &two, &two, &two, &rop, &result);
  EXPECT_NE(result, 0);

  std::int32_t selected = 0;
  // GetDIBits requires a bitmap that is not selected in a device context, so the target's one is
  // taken out before it is read.
  QX_SELECTOBJECT(&c, &target, &oldTarget, &selected);
  BITMAPINFO info = topDownInfo(8, 8);
  std::vector<std::uint32_t> bits(64, 0);
  const std::int32_t lines = 8, usage = DIB_RGB_COLORS;
  QX_GETDIBITS(&c, &target, &targetBitmap, &zero, &lines, bits.data(), &info, &usage, &result);
  // Eight rows, the full height of the target.
  EXPECT_EQ(result, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Blue unless one of the two areas applies. Of the 64 pixels 16 are red, 4 are white and 44
      // keep the blue of the first fill.
      COLORREF expected = kBlue;
      if (x < 4 && y < 4) expected = kRed;                        // the stretched red part
      if (x >= 4 && x < 6 && y >= 4 && y < 6) expected = kWhite;  // the copied white corner
      EXPECT_EQ(colourAt(bits, 8, x, y), expected) << x << "," << y;
    }
  }

  // The source's bitmap is still selected and must come out before it can be deleted. The target's
  // one was released before the pixels were read.
  QX_SELECTOBJECT(&c, &source, &oldSource, &selected);
  QX_DELETEOBJECT(&c, &sourceBitmap, &result);
  QX_DELETEOBJECT(&c, &targetBitmap, &result);
  QX_DELETEDC(&c, &source, &result);
  QX_DELETEDC(&c, &target, &result);
}

}  // namespace
