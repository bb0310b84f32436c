// The exported graphics wrappers through the DLL, as applications call them: fonts and text
// measurement, pens and brushes, device contexts, drawing, colours, cursors, icons and images.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "runtime/entries.h"
#include "tests/runtime/winapi/graphics/graphics_cases.h"
#include "tests/support/canvas.h"
#include "tests/support/child_process.h"
#include "tests/support/kept_error.h"

namespace {

using namespace qv::test::graphics;

// Must be no live window: "GetDC no window" and the seeding post in the last test expect
// ERROR_INVALID_WINDOW_HANDLE from it. Zero would not do, because GetDC takes a window of 0 as the
// whole screen.
constexpr std::int32_t kNoWindow = 0x7FFF0000;
// A named constant because the entries take their items by address. With static storage the case
// lambdas can use it without a capture.
constexpr std::int32_t kNoDc = 0;
// A COLORREF holds red in its lowest byte, so kRed is 0x000000FF and kBlue is 0x00FF0000. The
// golden lines show these numbers through hexOf.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// Fields not set here stay zero from the initializer, and fontFieldLines expects exactly those
// zeros, so a change here needs the same change there. The negative height asks for a character
// height of 12 units, not a cell height.
LOGFONTA boldItalicFont(const char* face) {
  LOGFONTA lf{};
  lf.lfHeight = -12;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  // VARIABLE_PITCH is 2 and FF_SWISS is 0x20, together 34, which fontFieldLines expects as
  // "000000034".
  lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  // strncpy fills the rest of the 32-byte field with NULs, but would leave no terminator for a
  // name of 32 characters. The case that wants such a name passes "" here and fills the field
  // itself.
  std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName);
  return lf;
}

// The canvas with the test font selected.
struct FontCanvas {
  // Member order matters: the font is created from lf, and selecting it needs both the canvas and
  // the font, so each is declared after what it uses.
  Canvas canvas{32, 32};
  LOGFONTA lf = boldItalicFont("DejaVu Sans");
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ previous = SelectObject(canvas.dc(), font);
  ~FontCanvas() {
    // The old font goes back first, since GDI does not delete a font properly while a device
    // context holds it. The canvas member is destroyed only after this body, so its device context
    // is still there.
    SelectObject(canvas.dc(), previous);
    DeleteObject(font);
  }
};

// The lines of the font trace before the call, one per LOGFONT field.
std::vector<GoldenLine> fontFieldLines(const std::string& face) {
  // Only the first field line carries a label; the others expect 35 blanks there. The second value
  // field is 15 characters wide, so the caller must pass a face of at most 15 characters, already
  // cut as the trace shows it.
  return {line("CreateFontIndirect"),
          line("Font selected", {"Height", dec(-12)}),
          line("", {"Width", dec(0)}),
          line("", {"Escapement", dec(0)}),
          line("", {"Orientation", dec(0)}),
          line("", {"Weight", dec(700)}),
          line("", {"Italics", "000000001"}),
          line("", {"Underline", "000000000"}),
          line("", {"Strikeout", "000000000"}),
          line("", {"Charset", "000000000"}),
          line("", {"Out Precision", "000000000"}),
          line("", {"Clip Precision", "000000000"}),
          line("", {"Quality", "000000000"}),
          line("", {"PitchandFamily", "000000034"}),
          line("", {"Facename", face})};
}

// Takes the first list by value so that it can be extended and returned while the caller's list
// stays as it was. The added lines come after the field lines, as the closing hFont line must.
std::vector<GoldenLine> plus(std::vector<GoldenLine> lines, const std::vector<GoldenLine>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// Succeeds only if GDI itself knows the returned item as a font; a nonzero number is not enough.
// The type is asked before the deletion, because afterwards the handle would no longer name an
// object.
bool createsFont(const DebugBlock& c, const LOGFONTA& lf) {
  std::int32_t font = 0;
  QX_CREATEFONTINDIRECT(&c, &lf, &font);
  const bool ok = font != 0 && GetObjectType(reinterpret_cast<HGDIOBJ>(font)) == OBJ_FONT;
  DeleteObject(reinterpret_cast<HGDIOBJ>(font));
  return ok;
}

// The reference sizes come from direct GDI calls on the same font and kind of canvas that the
// cases use, so they fit whatever font the machine supplies. Lambdas capture them by value,
// because these locals are gone when the cases run.
std::vector<WrapperCase> fontAndTextCases() {
  FontCanvas measured;
  SIZE hello{};
  // Measures the five letters of "Hello", while the case passes "Hello world" with a count of 5.
  // The two agree only if the wrapper honours the count instead of measuring up to the NUL.
  GetTextExtentPoint32A(measured.canvas.dc(), "Hello", 5, &hello);
  TEXTMETRICA metrics{};
  GetTextMetricsA(measured.canvas.dc(), &metrics);
  std::int32_t guardWord;
  // Four bytes of 0xAB read as a signed number give -1414812757. That is what the trace of a
  // failed GetTextMetrics must show for fields of an area prefilled with 0xAB.
  std::memset(&guardWord, 0xAB, sizeof guardWord);

  return {
      {"CreateFontIndirect",
       [](const DebugBlock& c) { return createsFont(c, boldItalicFont("DejaVu Sans")); },
       plus(fontFieldLines("DejaVu Sans"), {line("CreateFontIndirect         (hFont)", {anyHex()})})},
      {"CreateFontIndirect face 32",
       [](const DebugBlock& c) {
         LOGFONTA lf = boldItalicFont("");
         // All 32 bytes of lfFaceName are used and no NUL follows, so a wrapper that reads up to a
         // terminator would run past the record. The trace is expected to show the first 15
         // letters, A to O.
         std::memcpy(lf.lfFaceName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);
         return createsFont(c, lf);
       },
       plus(fontFieldLines("ABCDEFGHIJKLMNO"), {line("CreateFontIndirect         (hFont)", {anyHex()})})},
      {"CreateFontIndirect no record",
       [](const DebugBlock& c) {
         // Cases that expect a 0 start their item at another value, here -1, so that the check
         // proves the entry stored the 0. Cases that expect a handle start at 0 for the same
         // reason.
         std::int32_t font = -1;
         QX_CREATEFONTINDIRECT(&c, nullptr, &font);
         return font == 0;
       },
       {line("CreateFontIndirect"), errorLine(">CreateFontIndirect", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"GetTextExtentPoint32",
       [hello](const DebugBlock& c) {
         FontCanvas fc;
         const std::int32_t dc = fc.canvas.dcItem(), count = 5;
         SIZE extent{-1, -1};
         std::int32_t result = 0;
         QX_GETTEXTEXTENTPOINT32(&c, &dc, "Hello world", &count, &extent, &result);
         return result != 0 && extent.cx == hello.cx && extent.cy == hello.cy;
       },
       {preCall("GetTextExtentPoint32"),
        line("GetTextExtentPoint32       (cx/cy)", {dec(hello.cx), dec(hello.cy)})}},
      {"GetTextExtentPoint32 count 0",
       [](const DebugBlock& c) {
         // A count of 0 is a success with width 0, not a failure. The height is left open: the
         // case does not test it, and the golden line accepts any eleven characters there.
         FontCanvas fc;
         const std::int32_t dc = fc.canvas.dcItem(), count = 0;
         SIZE extent{-1, -1};
         std::int32_t result = 0;
         QX_GETTEXTEXTENTPOINT32(&c, &dc, "Hello", &count, &extent, &result);
         return result != 0 && extent.cx == 0;
       },
       {preCall("GetTextExtentPoint32"), line("GetTextExtentPoint32       (cx/cy)", {dec(0), anyText(11)})}},
      {"GetTextMetrics",
       [metrics](const DebugBlock& c) {
         FontCanvas fc;
         const std::int32_t dc = fc.canvas.dcItem();
         // The record written is 53 bytes: eleven 4-byte numbers and nine single bytes. The
         // compiler's TEXTMETRICA is padded to 56, so bytes 53 to 63 must keep their 0xAB, which
         // catches a wrapper that copies the padding too.
         unsigned char area[64];
         std::memset(area, 0xAB, sizeof area);
         std::int32_t result = 0;
         QX_GETTEXTMETRICS(&c, &dc, area, &result);
         bool guardKept = true;
         for (std::size_t i = 53; i < sizeof area; ++i) guardKept = guardKept && area[i] == 0xAB;
         return result != 0 && guardKept && std::memcmp(area, &metrics, 53) == 0;
       },
       {preCall("GetTextMetrics"),
        line("GetTextMetrics    (y/xMax/xAve/RC)",
             {dec(metrics.tmHeight), dec(metrics.tmMaxCharWidth), dec(metrics.tmAveCharWidth), dec(1)})}},
      {"GetTextMetrics no DC",
       [](const DebugBlock& c) {
         // The failed call must leave all 53 bytes as they were, and only the result item changes,
         // from -1 to 0.
         unsigned char area[53];
         std::memset(area, 0xAB, sizeof area);
         std::int32_t result = -1;
         QX_GETTEXTMETRICS(&c, &kNoDc, area, &result);
         bool untouched = true;
         for (unsigned char b : area) untouched = untouched && b == 0xAB;
         return result == 0 && untouched;
       },
       // The values show the caller's item as the failed call left it.
       {preCall("GetTextMetrics"), line("GetTextMetrics    (y/xMax/xAve/RC)",
                                        {dec(guardWord), dec(guardWord), dec(guardWord), dec(0)})}},
  };
}

std::vector<WrapperCase> objectCases() {
  // Stock handles are fetched where the table is built. The untraced test and the traced child
  // each build their own table, so a handle is compared only within the process that obtained it.
  const auto stockFont = item(GetStockObject(SYSTEM_FONT));
  const auto whiteBrush = item(GetStockObject(WHITE_BRUSH));
  return {
      {"CreatePen",
       [](const DebugBlock& c) {
         // A style of 3, so that style and width (1) cannot change places unseen.
         const std::int32_t style = PS_DASHDOT, width = 1;
         const std::uint32_t colour = kRed;
         std::int32_t pen = 0;
         QX_CREATEPEN(&c, &style, &width, &colour, &pen);
         // The pen is read back from GDI and compared field by field. GetObjectA returns the
         // number of bytes it stored, so a result equal to sizeof lp also confirms that the record
         // was filled as a pen.
         LOGPEN lp{};
         const bool ok = pen != 0 &&
                         GetObjectA(reinterpret_cast<HGDIOBJ>(pen), sizeof lp, &lp) == sizeof lp &&
                         lp.lopnStyle == PS_DASHDOT && lp.lopnWidth.x == 1 && lp.lopnColor == kRed;
         DeleteObject(reinterpret_cast<HGDIOBJ>(pen));
         return ok;
       },
       {preCall("CreatePen"),
        line("CreatePen       (Style/Width/hPen)", {hexOf(PS_DASHDOT), dec(1), anyHex()})}},
      {"CreateSolidBrush",
       [](const DebugBlock& c) {
         // Three different bytes, red 0x99, green 0x66 and blue 0x33, so that an exchange of red
         // and blue would show in both the brush and the trace.
         const std::uint32_t colour = 0x00336699;
         std::int32_t brush = 0;
         QX_CREATESOLIDBRUSH(&c, &colour, &brush);
         LOGBRUSH lb{};
         const bool ok = brush != 0 &&
                         GetObjectA(reinterpret_cast<HGDIOBJ>(brush), sizeof lb, &lb) == sizeof lb &&
                         lb.lbColor == 0x00336699;
         DeleteObject(reinterpret_cast<HGDIOBJ>(brush));
         return ok;
       },
       {preCall("CreateSolidBrush"),
        line("CreateSolidBrush    (Color/hBrush)", {hexOf(0x336699), anyHex()})}},
      {"DeleteObject",
       [](const DebugBlock& c) {
         const std::int32_t brush = item(CreateSolidBrush(kBlue));
         std::int32_t result = 0;
         QX_DELETEOBJECT(&c, &brush, &result);
         // The object type is 0 for a handle that names no object, so this confirms that the brush
         // is gone and not only that the call reported success.
         return result != 0 && GetObjectType(reinterpret_cast<HGDIOBJ>(brush)) == 0;
       },
       {preCall("DeleteObject"), line("DeleteObject           (hObj/BOOL)", {anyHex(), hexOf(1)})}},
      {"DeleteObject one item",
       [](const DebugBlock& c) {
         // The same item for handle and result: the line still shows the handle.
         std::int32_t both = item(CreateSolidBrush(kBlue));
         QX_DELETEOBJECT(&c, &both, &both);
         return both == 1;
       },
       {preCall("DeleteObject"), line("DeleteObject           (hObj/BOOL)", {anyHex(), hexOf(1)})}},
      {"DeleteObject zero",
       [](const DebugBlock& c) {
         const std::int32_t none = 0;
         // The failure carries code 0. While tracing, that 0 replaces the seeded 1400 in both kept
         // codes, hence Kept::both(0); untraced, Kept::nothing() means that 1400 stays.
         std::int32_t result = -1;
         QX_DELETEOBJECT(&c, &none, &result);
         return result == 0;
       },
       {preCall("DeleteObject"), line(">DeleteObject          (hObj/BOOL)", {hexOf(0), hexOf(0)}),
        errorLine(">DeleteObject          (hObj/BOOL)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"GetObject stock font",
       [stockFont](const DebugBlock& c) {
         // 60 is the size of LOGFONTA: five 4-byte numbers, eight single bytes and 32 bytes of
         // face name. The buffer is longer, and byte 60 must still hold '#', which shows that the
         // copy stopped at the count.
         const std::int32_t count = 60;
         char buffer[100];
         std::memset(buffer, '#', sizeof buffer);
         std::int32_t result = 0;
         QX_GETOBJECT(&c, &stockFont, &count, buffer, &result);
         LOGFONTA expected;
         // The same '#' filler as in buffer makes the bytes after the name's NUL equal on both
         // sides, so that all 60 bytes can be compared.
         std::memset(&expected, '#', sizeof expected);  // Windows writes the face name up to its NUL only
         GetObjectA(reinterpret_cast<HGDIOBJ>(stockFont), sizeof expected, &expected);
         return result == 60 && std::memcmp(buffer, &expected, 60) == 0 && buffer[60] == '#';
       },
       {preCall("GetObject"), line("GetObject")}},
      {"GetObject zero",
       [](const DebugBlock& c) {
         const std::int32_t none = 0, count = 60;
         char buffer[60];
         std::int32_t result = -1;
         QX_GETOBJECT(&c, &none, &count, buffer, &result);
         return result == 0;
       },
       {preCall("GetObject"), line("GetObject"), errorLine(">GetObject", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"GetStockObject",
       [stockFont](const DebugBlock& c) {
         const std::int32_t index = SYSTEM_FONT;
         std::int32_t result = 0;
         QX_GETSTOCKOBJECT(&c, &index, &result);
         return result == stockFont;
       },
       {preCall("GetStockObject"),
        line("GetStockObject         (nObj/hGDI)", {dec(SYSTEM_FONT), hexOf(stockFont)})}},
      {"GetStockObject unknown",
       [](const DebugBlock& c) {
         const std::int32_t index = 99;
         std::int32_t result = -1;
         QX_GETSTOCKOBJECT(&c, &index, &result);
         return result == 0;
       },
       {preCall("GetStockObject"), line(">GetStockObject          (nObject)", {dec(99)}),
        errorLine(">GetStockObject          (nObject)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"SelectObject",
       [whiteBrush](const DebugBlock& c) {
         Canvas canvas(8, 8);
         HBRUSH brush = CreateSolidBrush(kRed);
         const std::int32_t dc = canvas.dcItem(), object = item(brush);
         std::int32_t previous = 0;
         QX_SELECTOBJECT(&c, &dc, &object, &previous);
         // A fresh canvas holds the stock white brush, so that handle must come back as the
         // previous one, while GDI must report the new brush as current. Both halves are needed to
         // see that the selection really took place.
         const bool ok = previous == whiteBrush && GetCurrentObject(canvas.dc(), OBJ_BRUSH) == brush;
         // The white brush is selected again before the deletion, because a brush still held by a
         // device context must not be deleted.
         SelectObject(canvas.dc(), reinterpret_cast<HGDIOBJ>(previous));
         DeleteObject(brush);
         return ok;
       },
       {preCall("SelectObject"),
        line("SelectObject   (hDC/hGDIobj/hPrev)", {anyHex(), anyHex(), hexOf(whiteBrush)})}},
      {"SelectObject no DC",
       [whiteBrush](const DebugBlock& c) {
         // The brush passed is a valid one, so the expected ERROR_INVALID_HANDLE can only come
         // from the device context of 0.
         std::int32_t previous = -1;
         QX_SELECTOBJECT(&c, &kNoDc, &whiteBrush, &previous);
         return previous == 0;
       },
       {preCall("SelectObject"),
        line(">SelectObject  (hDC/hGDIobj/hPrev)", {hexOf(0), hexOf(whiteBrush), hexOf(0)}),
        errorLine(">SelectObject  (hDC/hGDIobj/hPrev)", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
  };
}

// Device contexts, drawing and colours; a device context of 0 makes the calls fail with
// ERROR_INVALID_HANDLE.
std::vector<WrapperCase> drawingAndColourCases() {
  // Read at run time because the window colour is a setting of the machine; a fixed number would
  // fail under another colour scheme.
  const COLORREF windowColour = GetSysColor(COLOR_WINDOW);
  return {
      {"GetDC screen",
       [](const DebugBlock& c) {
         const std::int32_t screen = 0;
         std::int32_t dc = 0;
         QX_GETDC(&c, &screen, &dc);
         // ReleaseDC serves as a check and as cleanup: it returns 1 only when it released a device
         // context. The test for 0 comes first, so that a failed call is not followed by a
         // release.
         return dc != 0 && ReleaseDC(nullptr, reinterpret_cast<HDC>(dc)) == 1;
       },
       {preCall("GetDC"), line("GetDC                        (hDC)", {anyHex()})}},
      {"GetDC no window",
       [](const DebugBlock& c) {
         std::int32_t dc = -1;
         QX_GETDC(&c, &kNoWindow, &dc);
         return dc == 0;
       },
       {preCall("GetDC"), errorLine(">GetDC", ERROR_INVALID_WINDOW_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_WINDOW_HANDLE)},
      {"ReleaseDC",
       [](const DebugBlock& c) {
         const std::int32_t screen = 0, dc = item(GetDC(nullptr));
         std::int32_t result = 0;
         QX_RELEASEDC(&c, &screen, &dc, &result);
         return result == 1;
       },
       {preCall("ReleaseDC")}},
      {"FillRect",
       [](const DebugBlock& c) {
         Canvas canvas(4, 4);
         HBRUSH brush = CreateSolidBrush(kRed);
         const std::int32_t dc = canvas.dcItem(), brushItem = item(brush);
         // The right and bottom edges are not painted: 1 to 3 covers pixels 1 and 2 in each
         // direction. That is why (2,2) must be red while (3,3) stays white.
         const RECT r{1, 1, 3, 3};
         std::int32_t result = 0;
         QX_FILLRECT(&c, &dc, &r, &brushItem, &result);
         DeleteObject(brush);
         return result != 0 && canvas.pixel(1, 1) == kRed && canvas.pixel(2, 2) == kRed &&
                canvas.pixel(0, 0) == kWhite && canvas.pixel(3, 3) == kWhite;
       },
       {preCall("FillRect"), line("FillRect                     (hDC)", {anyHex()})}},
      {"Rectangle",
       [](const DebugBlock& c) {
         Canvas canvas(8, 8);
         // Rectangle also leaves out its right and bottom edge, so with 6 and 7 the last framed
         // pixel is (5,6). Four different numbers make exchanged coordinates visible in the pixels
         // and in the trace.
         const std::int32_t dc = canvas.dcItem(), left = 1, top = 2, right = 6, bottom = 7;
         std::int32_t result = 0;
         QX_RECTANGLE(&c, &dc, &left, &top, &right, &bottom, &result);
         // The default black pen frames it, the default white brush fills it.
         return result != 0 && canvas.pixel(1, 2) == RGB(0, 0, 0) && canvas.pixel(5, 6) == RGB(0, 0, 0) &&
                canvas.pixel(3, 4) == kWhite && canvas.pixel(0, 0) == kWhite;
       },
       {preCall("Rectangle"), line("Rectangle                (x,y,X,Y)", {dec(1), dec(2), dec(6), dec(7)})}},
      {"Rectangle no DC",
       [](const DebugBlock& c) {
         // The negative left edge checks that the trace shows the sign of a coordinate.
         const std::int32_t left = -1, top = 2, right = 6, bottom = 7;
         std::int32_t result = -1;
         QX_RECTANGLE(&c, &kNoDc, &left, &top, &right, &bottom, &result);
         return result == 0;
       },
       {preCall("Rectangle"), line("Rectangle                (x,y,X,Y)", {dec(-1), dec(2), dec(6), dec(7)}),
        errorLine(">Rectangle", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"SetBkColor",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem();
         const std::uint32_t red = kRed;
         std::uint32_t previous = 0;
         QX_SETBKCOLOR(&c, &dc, &red, &previous);
         return previous == kWhite && GetBkColor(canvas.dc()) == kRed;
       },
       {preCall("SetBkColor"), line("SetBkColor               (New/Old)", {hexOf(kRed), hexOf(kWhite)})}},
      {"SetBkColor no DC",
       [](const DebugBlock& c) {
         const std::uint32_t red = kRed;
         // This call reports failure with CLR_INVALID, 0xFFFFFFFF, and not with 0, because 0 is
         // the colour black. Starting from 0 shows that the entry stored the failure value.
         std::uint32_t previous = 0;
         QX_SETBKCOLOR(&c, &kNoDc, &red, &previous);
         return previous == CLR_INVALID;
       },
       {preCall("SetBkColor"), errorLine(">SetBkColor", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"SetBkMode",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem(), mode = TRANSPARENT;
         std::int32_t previous = 0;
         QX_SETBKMODE(&c, &dc, &mode, &previous);
         return previous == OPAQUE && GetBkMode(canvas.dc()) == TRANSPARENT;
       },
       {preCall("SetBkMode")}},
      {"SetBkMode no DC",
       [](const DebugBlock& c) {
         const std::int32_t mode = TRANSPARENT;
         std::int32_t previous = -1;
         QX_SETBKMODE(&c, &kNoDc, &mode, &previous);
         return previous == 0;
       },
       {preCall("SetBkMode"), errorLine(">SetBkMode", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"SetROP2",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem(), mode = R2_NOT;
         std::int32_t previous = 0;
         QX_SETROP2(&c, &dc, &mode, &previous);
         return previous == R2_COPYPEN && GetROP2(canvas.dc()) == R2_NOT;
       },
       {preCall("SetROP2")}},
      {"SetROP2 no DC",
       [](const DebugBlock& c) {
         const std::int32_t mode = R2_NOT;
         // Unlike SetBkMode, this failure returns 0 but is expected to write no error line and to
         // leave both kept codes alone. The case therefore lists only the Pre-Call line and relies
         // on the defaults of WrapperCase.
         std::int32_t previous = -1;
         QX_SETROP2(&c, &kNoDc, &mode, &previous);
         return previous == 0;
       },
       {preCall("SetROP2")}},
      {"SetTextColor",
       [](const DebugBlock& c) {
         Canvas canvas(2, 2);
         const std::int32_t dc = canvas.dcItem();
         const std::uint32_t blue = kBlue;
         // Starts at 1 because the expected previous colour is 0; from 0, an entry that stored
         // nothing would pass.
         std::uint32_t previous = 1;
         QX_SETTEXTCOLOR(&c, &dc, &blue, &previous);
         // Black, the previous colour, is 0 and no failure.
         return previous == 0 && GetTextColor(canvas.dc()) == kBlue;
       },
       {preCall("SetTextColor"), line("SetTextColor             (New/Old)", {hexOf(kBlue), hexOf(0)})}},
      {"SetTextColor no DC",
       [](const DebugBlock& c) {
         const std::uint32_t blue = kBlue;
         std::uint32_t previous = 0;
         QX_SETTEXTCOLOR(&c, &kNoDc, &blue, &previous);
         return previous == CLR_INVALID;
       },
       {preCall("SetTextColor"), errorLine(">SetTextColor", ERROR_INVALID_HANDLE)},
       Kept::nothing(),
       Kept::both(ERROR_INVALID_HANDLE)},
      {"GetSysColor",
       [windowColour](const DebugBlock& c) {
         const std::int32_t index = COLOR_WINDOW;
         std::uint32_t colour = 0;
         QX_GETSYSCOLOR(&c, &index, &colour);
         return colour == windowColour;
       },
       {preCall("GetSysColor"),
        line("GetSysColor       (nIndex/crCOLOR)", {dec(COLOR_WINDOW), hexOf(windowColour)})}},
  };
}

// The image file that the image cases load: two rows of two pixels.
const std::string& imageFile() {
  // The static makes the file once per process, on first use, and later calls return the same
  // path. The traced child is a process of its own and writes the file for itself.
  static const std::string path = [] {
    const std::string p = tempFile("qv_graphics_image.bmp");
    writeBitmapFile(p, 2, 2, {kRed, kBlue, kWhite, RGB(0, 255, 0)});
    return p;
  }();
  return path;
}

// The folder is missing too, which is why the cases expect ERROR_PATH_NOT_FOUND and not the code
// for a missing file. The name has 19 characters and so fits whole into the first value field of
// 20.
const char kMissingImage[] = "C:\\nowhere\\none.bmp";

// Loaded twice as high as the file's 2 x 2 and for the program's own instance, which a file load
// does not use, so that the items are values of their own.
std::int32_t loadImage(const DebugBlock& c, const char* name) {
  const std::int32_t instance = item(GetModuleHandleA(nullptr)), type = IMAGE_BITMAP, width = 2, height = 4,
                     flags = LR_LOADFROMFILE;
  std::int32_t image = -1;
  QX_LOADIMAGE(&c, &instance, name, &type, &width, &height, &flags, &image);
  return image;
}

std::vector<WrapperCase> cursorIconImageCases() {
  // The first value field is 20 characters wide, so a longer path is expected cut to its first 20
  // characters.
  const std::string shownName = imageFile().substr(0, 20);
  const std::int32_t instance = item(GetModuleHandleA(nullptr));
  return {
      {"LoadCursor arrow",
       [](const DebugBlock& c) {
         const std::int32_t instance = 0, name = 32512;  // IDC_ARROW
         std::int32_t cursor = 0;
         QX_LOADCURSOR(&c, &instance, &name, &cursor);
         // System cursors are shared: loading the arrow again yields the same handle, so the two
         // can be compared directly and neither is destroyed.
         return cursor == item(LoadCursorA(nullptr, IDC_ARROW));
       },
       {preCall("LoadCursor"), line("LoadCursor        (hInst/hCursor)", {hexOf(0), anyHex()})}},
      {"LoadCursor unknown",
       [](const DebugBlock& c) {
         const std::int32_t instance = 0, name = 1;
         std::int32_t cursor = -1;
         QX_LOADCURSOR(&c, &instance, &name, &cursor);
         return cursor == 0;
       },
       {preCall("LoadCursor"), line(">LoadCursor        (hInst/hCursor)", {hexOf(0), hexOf(0)}),
        errorLine(">LoadCursor        (hInst/hCursor)", ERROR_RESOURCE_TYPE_NOT_FOUND)},
       Kept::nothing(),
       Kept::both(ERROR_RESOURCE_TYPE_NOT_FOUND)},
      {"LoadIcon application",
       [](const DebugBlock& c) {
         const std::int32_t instance = 0, name = 32512;  // IDI_APPLICATION
         std::int32_t icon = 0;
         QX_LOADICON(&c, &instance, &name, &icon);
         return icon == item(LoadIconA(nullptr, IDI_APPLICATION));
       },
       {preCall("LoadIcon"), line("LoadIcon             (hInst/hIcon)", {hexOf(0), anyHex()})}},
      {"LoadIcon unknown",
       [](const DebugBlock& c) {
         const std::int32_t instance = 0, name = 2;
         std::int32_t icon = -1;
         QX_LOADICON(&c, &instance, &name, &icon);
         return icon == 0;
       },
       {preCall("LoadIcon"), line(">LoadIcon                  (hInst)", {hexOf(0)}),
        errorLine(">LoadIcon                  (hInst)", ERROR_RESOURCE_TYPE_NOT_FOUND)},
       Kept::nothing(),
       Kept::both(ERROR_RESOURCE_TYPE_NOT_FOUND)},
      {"LoadImage file",
       [](const DebugBlock& c) {
         const std::int32_t image = loadImage(c, imageFile().c_str());
         if (image == 0) return false;
         HBITMAP bitmap = reinterpret_cast<HBITMAP>(image);
         BITMAP shape{};
         GetObjectA(bitmap, sizeof shape, &shape);
         HDC dc = CreateCompatibleDC(nullptr);
         BITMAPINFO info = topDownInfo(2, 4);
         // Eight 32-bit pixels, two columns by four rows. The top-down layout puts the top row
         // first, so colourAt with row 0 reads the top and row 3 the bottom.
         std::vector<std::uint32_t> bits(8);
         // The bitmap is not selected into dc, as GetDIBits requires; the device context only
         // accompanies the call. Pixels and shape are copied out before the deletions, so the
         // checks need no live object.
         GetDIBits(dc, bitmap, 0, 4, bits.data(), &info, DIB_RGB_COLORS);
         DeleteDC(dc);
         DeleteObject(bitmap);
         // Stretched: the top and bottom rows keep the file's colours, the rows between blend them.
         return shape.bmWidth == 2 && shape.bmHeight == 4 && colourAt(bits, 2, 0, 0) == kRed &&
                colourAt(bits, 2, 1, 0) == kBlue && colourAt(bits, 2, 0, 3) == kWhite &&
                colourAt(bits, 2, 1, 3) == RGB(0, 255, 0);
       },
       {preCall("LoadImage"),
        line("LoadImage      (Name/hInst/hImage)", {shownName, hexOf(instance), anyHex()})}},
      {"LoadImage missing file",
       [](const DebugBlock& c) { return loadImage(c, kMissingImage) == 0; },
       {preCall("LoadImage"),
        line(">LoadImage     (Name/hInst/hImage)", {kMissingImage, hexOf(instance), hexOf(0)}),
        errorLine(">LoadImage     (Name/hInst/hImage)", ERROR_PATH_NOT_FOUND)},
       // Untraced, only the code for QK_GET_RC_INFO changes.
       Kept{ERROR_PATH_NOT_FOUND, std::nullopt},
       Kept::both(ERROR_PATH_NOT_FOUND)},
  };
}

// Each group runs one table twice: here in this untraced process, and in a child process that
// traces. The table is built anew in each, because its handles, colours and measured sizes belong
// to the process that reads them.
TEST(GraphicsExports, FontAndTextUntraced) {
  runUntraced(fontAndTextCases());
}
QV_CHILD_CASE(traced_font_text) {
  return runTracedChild(fontAndTextCases());
}
TEST(GraphicsExports, FontAndTextTraced) {
  // The name must be the one given to QV_CHILD_CASE above, since it selects the case that the
  // child process runs. The same holds for the other three groups.
  checkTraced("traced_font_text");
}

TEST(GraphicsExports, ObjectsUntraced) {
  runUntraced(objectCases());
}
QV_CHILD_CASE(traced_objects) {
  return runTracedChild(objectCases());
}
TEST(GraphicsExports, ObjectsTraced) {
  checkTraced("traced_objects");
}

TEST(GraphicsExports, DrawingAndColoursUntraced) {
  runUntraced(drawingAndColourCases());
}
QV_CHILD_CASE(traced_drawing_colours) {
  return runTracedChild(drawingAndColourCases());
}
TEST(GraphicsExports, DrawingAndColoursTraced) {
  checkTraced("traced_drawing_colours");
}

TEST(GraphicsExports, CursorsIconsImagesUntraced) {
  runUntraced(cursorIconImageCases());
}
QV_CHILD_CASE(traced_cursors_icons_images) {
  return runTracedChild(cursorIconImageCases());
}
TEST(GraphicsExports, CursorsIconsImagesTraced) {
  checkTraced("traced_cursors_icons_images");
}

// A brush made and a rectangle filled through the DLL give the brush's colour in those pixels only.
TEST(GraphicsExports, FillRectPaintsTheBrushColour) {
  const DebugBlock& c = tracingCaller();
  Canvas canvas(6, 5);
  const std::uint32_t green = RGB(0, 200, 0);
  std::int32_t brush = 0, result = 0;
  QX_CREATESOLIDBRUSH(&c, &green, &brush);
  ASSERT_NE(brush, 0);
  const std::int32_t dc = canvas.dcItem();
  // Covers columns 2 to 4 and rows 1 to 3, nine of the 30 pixels. The loop visits the whole
  // canvas, so paint outside the rectangle is found as well.
  const RECT r{2, 1, 5, 4};
  QX_FILLRECT(&c, &dc, &r, &brush, &result);
  EXPECT_NE(result, 0);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 4;
      EXPECT_EQ(canvas.pixel(x, y), inside ? green : kWhite) << x << "," << y;
    }
  }
  QX_DELETEOBJECT(&c, &brush, &result);
  EXPECT_NE(result, 0);
}

// A font made, selected, measured and deleted through the DLL.
TEST(GraphicsExports, FontIsMadeSelectedMeasuredAndDeleted) {
  const DebugBlock& c = tracingCaller();
  Canvas canvas(32, 32);
  const LOGFONTA lf = boldItalicFont("DejaVu Sans");
  std::int32_t font = 0, previous = 0, result = 0;
  QX_CREATEFONTINDIRECT(&c, &lf, &font);
  ASSERT_NE(font, 0);
  const std::int32_t dc = canvas.dcItem();
  QX_SELECTOBJECT(&c, &dc, &font, &previous);
  ASSERT_NE(previous, 0);

  // Eight guard bytes follow the 53 of the record. They must still hold 0x5A afterwards, which
  // shows that the call did not write beyond it.
  unsigned char metrics[53 + 8];
  std::memset(metrics, 0x5A, sizeof metrics);
  QX_GETTEXTMETRICS(&c, &dc, metrics, &result);
  EXPECT_NE(result, 0);
  TEXTMETRICA tm;
  // Only 53 bytes are copied, so the padding at the end of tm stays unset; no check reads it.
  std::memcpy(&tm, metrics, 53);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_NE(tm.tmItalic, 0);
  EXPECT_GT(tm.tmHeight, 0);
  for (std::size_t i = 53; i < sizeof metrics; ++i) EXPECT_EQ(metrics[i], 0x5A) << "byte " << i;

  // The same string is measured with counts 1 and 2. Two equal letters must be twice as wide as
  // one, so a wrapper that ignored the count would give equal widths and fail.
  const std::int32_t one = 1, two = 2;
  SIZE narrow{}, wide{};
  QX_GETTEXTEXTENTPOINT32(&c, &dc, "WW", &one, &narrow, &result);
  QX_GETTEXTEXTENTPOINT32(&c, &dc, "WW", &two, &wide, &result);
  EXPECT_GT(narrow.cx, 0);
  EXPECT_EQ(wide.cx, 2 * narrow.cx);
  EXPECT_EQ(wide.cy, tm.tmHeight);

  std::int32_t selectedFont = 0;
  // Putting the old font back does two things: it returns the font in use, which must be the one
  // made above, and it frees that font so that the deletion can succeed.
  QX_SELECTOBJECT(&c, &dc, &previous, &selectedFont);
  EXPECT_EQ(selectedFont, font);
  QX_DELETEOBJECT(&c, &font, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(font)), 0u);
}

// Without tracing, a failed image load keeps its code for QK_GET_RC_INFO with an empty text, and
// leaves the code of QX_GETLASTERROR alone.
TEST(GraphicsExports, LoadImageKeepsItsCodeWithoutTracing) {
  const std::int32_t noWindow = kNoWindow, message = WM_USER, zero = 0;
  std::int32_t result = 0;
  // The post to a window that does not exist fails and sets the kept error to kSeedError, 1400.
  // The last check can then tell a code that was left alone from one that the image load replaced
  // with its own.
  QX_POSTMESSAGE(&tracingCaller(), &noWindow, &message, &zero, &zero, &result);
  EXPECT_EQ(loadImage(tracingCaller(), kMissingImage), 0);
  const qv::test::KeptError kept = qv::test::keptError();
  EXPECT_EQ(kept.code, ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(kept.wholeText, std::string(255, ' '));
  EXPECT_EQ(qv::test::lastErrorCode(tracingCaller()), kSeedError);
}

}  // namespace
