// Font objects shared by identical descriptions and deleted with their last user, and text
// extents in dialog units from what Windows measures, in the reference font and in a larger one.
#include <windows.h>

#include <cstring>
#include <string>

#include "editor/model/font_handles.h"
#include "editor/model/text_extents.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

// Starts from zeros and copies at most one character less than the face field holds, so the name
// always ends in a NUL and equal arguments give equal entries.
FontEntry fontOf(const char* face, int height, std::uint8_t switches = 0) {
  FontEntry f{};
  f.FNT_HEIGHT = static_cast<std::int16_t>(height);
  f.FNT_WEIGHT = 700;
  f.FNT_BIT_SWITCHES = switches;
  std::strncpy(f.FNT_FACENAME, face, sizeof f.FNT_FACENAME - 1);
  return f;
}

// The entries keep handles in 32 bits, which are widened with their sign to make a Windows handle
// again. For a deleted object the type no longer comes back as a font, which is how the tests see
// that it is gone.
bool isFont(std::int32_t handle) {
  return handle != 0 && GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(handle))) == OBJ_FONT;
}

class FontHandleTest : public ModelTest {
 protected:
  FontHandleTest() {
    QVE_GTFN_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
  }
  // Returns the entry inside the control record, not a copy. Tests hold such references while they
  // add more controls, so the records must stay where they are.
  FontEntry& fontOfControl(int n) { return control(m.controls, n).FONT_ENTRY; }
  int controlWithFont(const FontEntry& f) {
    const int n = addControl(kTypeEdit);
    fontOfControl(n) = f;
    return n;
  }
};

TEST_F(FontHandleTest, TheObjectIsMadeFromTheDescription) {
  // The two switches together must turn on italic and strikeout and leave underline off.
  FontEntry& f = fontOfControl(controlWithFont(fontOf("Arial", -20, 0x80 | 0x20)));
  QVE_GET_FONT_HANDLE(f);
  ASSERT_TRUE(isFont(f.FNT_HFONT));
  LOGFONTA made{};
  ASSERT_EQ(GetObjectA(reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(f.FNT_HFONT)), sizeof made, &made),
            static_cast<int>(sizeof made));
  EXPECT_EQ(made.lfHeight, -20);
  EXPECT_EQ(made.lfWeight, 700);
  EXPECT_EQ(made.lfItalic, 1);
  EXPECT_EQ(made.lfUnderline, 0);
  EXPECT_EQ(made.lfStrikeOut, 1);
  EXPECT_STREQ(made.lfFaceName, "Arial");
  QVE_DEL_FONT_HANDLE(f);
}

// The entries a and b agree in everything, while c differs by 1 in height, which is enough for an
// object of its own.
TEST_F(FontHandleTest, IdenticalDescriptionsShareOneObjectUntilTheLastLetsGo) {
  FontEntry& a = fontOfControl(controlWithFont(fontOf("Arial", -13)));
  FontEntry& b = fontOfControl(controlWithFont(fontOf("Arial", -13)));
  FontEntry& c = fontOfControl(controlWithFont(fontOf("Arial", -14)));
  QVE_GET_FONT_HANDLE(a);
  QVE_GET_FONT_HANDLE(b);
  QVE_GET_FONT_HANDLE(c);
  ASSERT_TRUE(isFont(a.FNT_HFONT));
  EXPECT_EQ(b.FNT_HFONT, a.FNT_HFONT);
  EXPECT_NE(c.FNT_HFONT, a.FNT_HFONT);
  // Kept apart because letting go sets the handle in the entry to 0, and the object must still be
  // checked after that.
  const std::int32_t shared = a.FNT_HFONT;
  QVE_DEL_FONT_HANDLE(a);
  EXPECT_EQ(a.FNT_HFONT, 0);
  EXPECT_EQ(a.FNT_HEIGHT, -13) << "the description stays";
  EXPECT_TRUE(isFont(shared)) << "b still holds it";
  // Unlike the call used for a, this one clears the whole entry, description included. It is the
  // last user, so the object goes too.
  QVE_DEL_FONT_DATA(b);
  EXPECT_FALSE(isFont(shared));
  EXPECT_EQ(bytesOf(&b, sizeof b), std::vector<std::uint8_t>(sizeof b, 0));
  QVE_DEL_FONT_HANDLE(c);
}

TEST_F(FontHandleTest, AnEmptyDescriptionHoldsNoObject) {
  FontEntry& a = fontOfControl(controlWithFont(fontOf("Arial", -15)));
  FontEntry& b = fontOfControl(controlWithFont(fontOf("Arial", -15)));
  QVE_GET_FONT_HANDLE(a);
  QVE_GET_FONT_HANDLE(b);
  const std::int32_t shared = a.FNT_HFONT;
  // Clears the description but leaves the handle in place. The next request must notice this, let
  // go of the object and set the handle to 0; the object itself lasts until b does the same.
  std::memset(&a, 0, kFontDescriptionLength);
  QVE_GET_FONT_HANDLE(a);
  EXPECT_EQ(a.FNT_HFONT, 0);
  EXPECT_TRUE(isFont(shared)) << "b still holds it";
  std::memset(&b, 0, kFontDescriptionLength);
  QVE_GET_FONT_HANDLE(b);
  EXPECT_FALSE(isFont(shared));
}

// The new height of -30 has no effect while the handle is set. A changed description therefore
// needs the old handle deleted first, and then a new request.
TEST_F(FontHandleTest, AnEntryWithAHandleKeepsItWhateverItsDescriptionSays) {
  FontEntry& a = fontOfControl(controlWithFont(fontOf("Arial", -16)));
  QVE_GET_FONT_HANDLE(a);
  const std::int32_t first = a.FNT_HFONT;
  a.FNT_HEIGHT = -30;
  QVE_GET_FONT_HANDLE(a);
  EXPECT_EQ(a.FNT_HFONT, first);
  QVE_DEL_FONT_HANDLE(a);
  QVE_GET_FONT_HANDLE(a);
  EXPECT_TRUE(isFont(a.FNT_HFONT));
  QVE_DEL_FONT_HANDLE(a);
}

// What Windows measures for a text in a font, in a window's device context.
struct Measured {
  // The extent of the 52 upper and lower case letters, from which the average character width is
  // worked out.
  SIZE letters;
  SIZE text;
  TEXTMETRICA metrics;
};

Measured measure(HWND window, HFONT font, const char* text) {
  Measured r{};
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  GetTextMetricsA(dc, &r.metrics);
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  GetTextExtentPoint32A(dc, letters, 52, &r.letters);
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &r.text);
  // The old font goes back in before the context is released, so the measured font is not left
  // selected and can be deleted later.
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return r;
}

// Gives each test a window that is not shown, since a device context of a window is all that
// measuring needs.
class TextExtentTest : public testing::Test {
 protected:
  TextExtentTest()
      : window(
            CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr)) {}
  ~TextExtentTest() override { DestroyWindow(window); }
  std::int32_t handle() const { return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(window)); }

  HWND window;
};

TEST_F(TextExtentTest, TheReferenceFontGivesTheDialogUnitsOfItsOwnMeasure) {
  const char* text = "Customer &number:";
  const Measured w = measure(window, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), text);
  // The average letter width, rounded: 52 letters of 338 pixels give 13 and then 14 / 2 = 7. A
  // horizontal dialog unit is a quarter of this, so a text of 70 pixels is 40 units wide.
  // Vertically a unit is an eighth of the letter height.
  const int base = (w.letters.cx / 26 + 1) / 2;
  ASSERT_GT(base, 0);
  TextExtents e{};
  QVE_STRING_EXTENTS(handle(), 0, text, e);
  EXPECT_EQ(e.WIDTH, w.text.cx * 4 / base);
  EXPECT_EQ(e.HEIGHT, w.text.cy * 8 / w.letters.cy);
  EXPECT_EQ(e.AVERAGE_CHAR_WIDTH, w.metrics.tmAveCharWidth);
  EXPECT_EQ(e.CHAR_HEIGHT, w.metrics.tmHeight);
  QVE_STRING_EXTENTS(handle(), 0, "", e);
  EXPECT_EQ(e.WIDTH, 0);
}

// The text is measured in the large font but divided by the base of the reference font, so a
// larger font gives more units. One unit of difference is allowed for rounding.
TEST_F(TextExtentTest, ALargerFontMeasuresInTheReferenceFontsUnits) {
  HFONT large = CreateFontA(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  const char* text = "Wide heading";
  const Measured reference = measure(window, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), text);
  const Measured inLarge = measure(window, large, text);
  const int base = (reference.letters.cx / 26 + 1) / 2;
  // Makes sure the fonts differ clearly; otherwise a result measured in the reference font could
  // pass as well.
  ASSERT_GT(inLarge.text.cx, 2 * reference.text.cx) << "the larger font must measure wider";
  TextExtents e{};
  QVE_STRING_EXTENTS(handle(), static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(large)), text, e);
  EXPECT_NEAR(e.WIDTH, inLarge.text.cx * 4 / base, 1);
  EXPECT_NEAR(e.HEIGHT, inLarge.text.cy * 8 / reference.letters.cy, 1);
  EXPECT_EQ(e.CHAR_HEIGHT, reference.metrics.tmHeight) << "the metrics are the reference font's";
  DeleteObject(large);
}

// The number is not meant to name a window, so the letters measure 0 and there is no base to
// divide by. The fields start at 1 to show that the zeros are really written.
TEST_F(TextExtentTest, AContextThatMeasuresNothingGivesNoUnits) {
  TextExtents e{1, 1, 1, 1};
  QVE_STRING_EXTENTS(0x7fff0001, 0, "text", e);
  EXPECT_EQ(e.WIDTH, 0);
  EXPECT_EQ(e.HEIGHT, 0);
}

}  // namespace
}  // namespace qv::test
