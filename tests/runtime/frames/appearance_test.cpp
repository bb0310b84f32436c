// The colours, fonts and saved placement of panel windows: the palette and the classic colours,
// the colour choice of each kind of control, the fonts scaled from the design surface, and the
// placement restored from and written to "Saved State".
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "runtime/display/drawing_objects.h"
#include "runtime/panel/appearance/colours.h"
#include "runtime/panel/appearance/panel_fonts.h"
#include "runtime/panel/appearance/window_state.h"
#include "tests/runtime/frames/appearance_support.h"
#include "tests/runtime/frames/frame_support.h"

namespace {

using qv::test::HandMadeWindow;
namespace CT = qv::ControlType;

// One trace object serves all tests here. It is built on the first call, and each call asks for
// registration again, so no test depends on another having run first.
qv::ProgramTrace& trace() {
  static qv::ProgramTrace t("QV_20P", "101", QV_BUILD_STAMP);
  t.registerOnce();
  return t;
}

TEST(Colours, ClassicMapAndPaletteAgreeForAllSixteen) {
  // Written as red, green, blue from the high byte down, whereas a COLORREF keeps red in its low
  // byte. The loop therefore takes the bytes apart: entry 4, 0x800000, becomes RGB(128, 0, 0),
  // which is 0x000080.
  const std::uint32_t rgb[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                 0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t want = RGB((rgb[i] >> 16) & 0xFF, (rgb[i] >> 8) & 0xFF, rgb[i] & 0xFF);
    EXPECT_EQ(qv::paletteNumberColour(qv::classicToPalette(i)), want) << "classic " << i;
  }
  // Numbers out of range do not fail: classic 16 maps to palette number 0, and the palette numbers
  // 0 and 217, just outside 1 to 216, give black.
  EXPECT_EQ(qv::classicToPalette(16), 0);
  EXPECT_EQ(qv::paletteNumberColour(0), 0u);
  EXPECT_EQ(qv::paletteNumberColour(217), 0u);
}

// One edit field; with a table: colours 1 to 3 and background offset 1.
HandMadeWindow colourPanel(bool table, unsigned char first, unsigned char second,
                           std::uint16_t type = CT::kEdit) {
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PCOLOUR");
  b.title({"Colours"}).size(200, 100);
  b.control(type).at(10, 10, 80, 12).field(10).color(first, second);
  if (table) {
    b.color(10, 20, 30);
    b.color(40, 50, 60);
    b.color(70, 80, 90);
    b.backgroundOffset(1);
  }
  HandMadeWindow w(b.build());
  if (table) {
    // The panel window's brushes for the three entries, as it makes them at creation.
    auto& h = w.header();
    for (int n = 0; n < 3; ++n) {
      const std::int32_t brush = 2000 + n;
      // Entry n + 1 of the table gets brush 2000 + n, so an expected brush of 2001 means entry 2.
      // The bytes are copied because the position in the image need not be aligned for a 32-bit
      // write.
      std::memcpy(w.image.data() + h.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE + 2 + 9 + n * 4, &brush, 4);
    }
  }
  return w;
}

TEST(Colours, FindColoursByPairClassicAndTableFieldColours) {
  struct Case {
    const char* name;
    bool table;
    unsigned char first, second;  // the control's pair
    unsigned char byte2, byte3;   // the field's colour
    bool markF, markB;
    std::uint32_t fg, bg;
    std::int32_t brush;
  };
  // The fallback background when neither the control nor its field names a colour.
  const std::uint32_t window = GetSysColor(COLOR_WINDOW);
  // In a classic byte the low half is the text and the high half the background: 0x1E gives text
  // 14, yellow, on 1, navy, whose brush 1003 belongs to palette number 4. A palette pair names the
  // text first, but with a table the first number is the background: 1 plus offset 1 picks entry
  // 2, and 3 picks entry 3 for the text. The last two rows lead to no table entry and expect 0,
  // not the window colour.
  const Case cases[] = {
      {"no pair, no field colour", false, 0, 0, 0, 0, false, false, 0, window, 0},
      {"palette pair", false, 61, 96, 0, 0, true, true, RGB(255, 0, 0), RGB(255, 255, 255), 1095},
      {"classic 1E: navy on yellow", false, 0, 0, 0x1E, 0, true, true, RGB(255, 255, 0), RGB(0, 0, 128),
       1003},
      {"classic beats the pair", false, 61, 96, 0x70, 0, true, true, RGB(0, 0, 0), RGB(192, 192, 192), 1178},
      {"table pair with the offset", true, 1, 3, 0, 0, true, true, RGB(70, 80, 90), RGB(40, 50, 60), 2001},
      {"table field colour", true, 0, 0, 1, 3, true, true, RGB(70, 80, 90), RGB(40, 50, 60), 2001},
      {"table number outside the table", true, 5, 9, 0, 0, false, false, 0, 0, 0},
      {"table field colour without a table", false, 0, 0, 1, 3, false, false, 0, 0, 0},
  };
  for (const Case& k : cases) {
    HandMadeWindow w = colourPanel(k.table, k.first, k.second);
    // The same two bytes serve both kinds of field colour: a classic colour uses the first alone,
    // a table colour uses both.
    w.attributes(1)[1] = k.byte2;
    w.attributes(1)[2] = k.byte3;
    // No window is needed, since the choice is made from the records alone.
    const qv::WindowContext c = w.context(nullptr);
    qv::ControlOffsetEntry entry;
    // The panel has a single control, so the first entry of the offset table is its own.
    std::memcpy(&entry, w.image.data() + w.header().PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE,
                sizeof entry);
    const qv::ColourChoice r = qv::findColours(trace(), c, entry, w.attributes(1), COLOR_WINDOW);
    EXPECT_EQ(r.markF, k.markF) << k.name;
    EXPECT_EQ(r.markB, k.markB) << k.name;
    // The text colour is compared only when it is marked as set; the 0 in the unmarked rows is a
    // filler. Background and brush are compared in every row.
    if (k.markF) {
      EXPECT_EQ(r.foreground, k.fg) << k.name;
    }
    EXPECT_EQ(r.background, k.bg) << k.name;
    EXPECT_EQ(r.brush, k.brush) << k.name;
  }
}

// A real control with identifier 101 in a real window, and its device context.
struct ColourWindow {
  // Members are initialised in the order they are declared, which matters here: the control needs
  // the parent, and the context needs the control.
  HWND parent =
      CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  HWND control = CreateWindowExA(0, "STATIC", "x", WS_CHILD, 0, 0, 50, 20, parent,
                                 reinterpret_cast<HMENU>(101), nullptr, nullptr);
  HDC dc = GetDC(control);
  ~ColourWindow() {
    // The context goes back while its control still exists; destroying the parent then takes the
    // control with it.
    ReleaseDC(control, dc);
    DestroyWindow(parent);
  }
};

TEST(Colours, ControlColoursSetTheContextAndChooseTheBrush) {
  const auto nullBrush = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
  // Only a recognisable number, never used for drawing. It must come back as the answer for a push
  // button with a text colour.
  const std::int32_t faceBrush = 777;
  struct Case {
    const char* name;
    std::uint16_t type;
    unsigned char pairFirst;
    unsigned char byte2;
    bool outputOnly;
    bool toDefault;
    LRESULT brush;
    int mode;
    std::uint32_t bk, text;  // checked when not 0xFFFFFFFF
  };
  // Marks a colour that is not checked. It cannot clash with a real one, because the top byte of
  // an RGB value is 0.
  const std::uint32_t any = 0xFFFFFFFF;
  // Brush, background mode and colours are expected separately, as they do not follow from each
  // other: a group box and a check box with the same text colour both get the hollow brush, yet
  // only the check box becomes transparent. Brush 555 is the window brush planted in the hand-made
  // globals, and 1003 is the brush of classic navy.
  const Case cases[] = {
      {"plain static: hollow and transparent", CT::kStaticText, 0, 0, false, false, nullBrush, TRANSPARENT,
       any, any},
      {"plain edit: the dialog's default", CT::kEdit, 0, 0, false, true, 0, OPAQUE, any, any},
      {"group box with a text colour, no base colour", CT::kGroupBox, 61, 0, false, false, nullBrush, OPAQUE,
       GetSysColor(COLOR_BTNFACE), RGB(255, 0, 0)},
      {"check box with a text colour", CT::kCheckBox, 61, 0, false, false, nullBrush, TRANSPARENT, any,
       RGB(255, 0, 0)},
      {"push button with a text colour", CT::kPushButton, 61, 0, false, false, faceBrush, TRANSPARENT,
       GetSysColor(COLOR_BTNFACE), RGB(255, 0, 0)},
      // Field colours come with a field: a static text has none, a check box has one.
      {"classic colours on a field that is no edit", CT::kCheckBox, 0, 0x1E, false, false, 1003, TRANSPARENT,
       RGB(0, 0, 128), RGB(255, 255, 0)},
      {"classic colours on an edit stay opaque", CT::kEdit, 0, 0x1E, false, false, 1003, OPAQUE,
       RGB(0, 0, 128), RGB(255, 255, 0)},
      {"output-only field looks like an edit", CT::kEdit, 0, 0, true, false, 555, OPAQUE,
       GetSysColor(COLOR_WINDOW), any},
  };
  for (const Case& k : cases) {
    qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PCOLOUR");
    b.title({"Colours"}).size(200, 100);
    auto& spec = b.control(k.type).at(10, 10, 80, 12).field(10).color(k.pairFirst, 0);
    // Flag 13 is what makes the field output only. It has to be set before `build` is called.
    if (k.outputOnly) spec.flags({13});
    HandMadeWindow w(b.build());
    w.attributes(1)[1] = k.byte2;
    ColourWindow win;
    // The context starts with colours that no row expects, so a match proves that the call set
    // them. OPAQUE is the starting mode, so for the mode only the rows with TRANSPARENT prove a
    // change.
    SetBkMode(win.dc, OPAQUE);
    SetBkColor(win.dc, RGB(1, 2, 3));
    SetTextColor(win.dc, RGB(4, 5, 6));
    qv::WindowContext c = w.context(win.parent);
    // The device context and the control travel as wParam and lParam, just as Windows sends them
    // with its control colour messages.
    const qv::MessageAnswer a =
        qv::controlColours(trace(), c, reinterpret_cast<WPARAM>(win.dc),
                           reinterpret_cast<LPARAM>(win.control), faceBrush, COLOR_BTNFACE);
    EXPECT_EQ(a.toDefault, k.toDefault) << k.name;
    // A default answer leaves the brush to the dialog, so the result is not compared then.
    if (!k.toDefault) {
      EXPECT_EQ(a.result, k.brush) << k.name;
    }
    EXPECT_EQ(GetBkMode(win.dc), k.mode) << k.name;
    if (k.bk != any) {
      EXPECT_EQ(GetBkColor(win.dc), k.bk) << k.name;
    }
    if (k.text != any) {
      EXPECT_EQ(GetTextColor(win.dc), k.text) << k.name;
    }
  }
}

TEST(Colours, AControlOutsideThePanelGetsTheDefault) {
  HandMadeWindow w = colourPanel(false, 61, 96);
  ColourWindow win;
  // The panel's only control has identifier 101, so 150 belongs to no control of the panel. The
  // palette pair would give it colours if the identifier were ignored.
  SetWindowLongA(win.control, GWL_ID, 150);
  qv::WindowContext c = w.context(win.parent);
  EXPECT_TRUE(qv::controlColours(trace(), c, reinterpret_cast<WPARAM>(win.dc),
                                 reinterpret_cast<LPARAM>(win.control), 0, COLOR_WINDOW)
                  .toDefault);
}

TEST(Colours, BaseColourFromThePaletteOrTheTable) {
  HandMadeWindow plain = colourPanel(false, 0, 0);
  plain.header().P2_BASE_COLOR = 96;
  // Palette number 96 uses slot 95 of the brush table, which holds 1000 + 95.
  EXPECT_EQ(qv::dialogColour(plain.context(nullptr)).result, 1095);
  plain.header().P2_BASE_COLOR = 0;
  // Base colour 0 means that the panel has none, and the dialog keeps its default.
  EXPECT_TRUE(qv::dialogColour(plain.context(nullptr)).toDefault);
  HandMadeWindow table = colourPanel(true, 0, 0);
  table.header().P2_BASE_COLOR = 2;  // entry 3 with the offset
  std::uint32_t colour = 0;
  std::int32_t brush = 0;
  // The two outputs are worth checking only after a true result, hence the assertion. Number 2
  // plus the offset 1 picks the third entry, with brush 2002.
  ASSERT_TRUE(qv::baseColour(table.context(nullptr), colour, brush));
  EXPECT_EQ(colour, RGB(70, 80, 90));
  EXPECT_EQ(brush, 2002);
}

// ---- Fonts -------------------------------------------------------------------------------------

qv::FontEntry fontEntry(std::int16_t height, std::int16_t width, std::uint8_t bits) {
  qv::FontEntry e{};
  e.FNT_HEIGHT = height;
  e.FNT_WIDTH = width;
  e.FNT_WEIGHT = FW_BOLD;
  e.FNT_BIT_SWITCHES = bits;
  // Copied without a terminating zero, which comes from the zeroed entry.
  std::memcpy(e.FNT_FACENAME, "Tahoma", 6);
  return e;
}

TEST(Fonts, ScaleFromTheDesignSurfaceToTheRuntimeFont) {
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PFONTS");
  b.title({"Fonts"}).size(100, 50);
  HandMadeWindow w(b.build());
  TEXTMETRICA m{};
  m.tmHeight = 13;
  m.tmAveCharWidth = 6;
  // The length is that of the member in the globals, so that member must not be larger than
  // TEXTMETRICA.
  std::memcpy(w.globals.RUNTIME_FONT_METRICS, &m, sizeof w.globals.RUNTIME_FONT_METRICS);
  struct Case {
    std::int16_t designWidth, designHeight, height, width;
    std::int32_t wantHeight, wantWidth;
  };
  // Sizes scale by the runtime font over the design surface: height 32 becomes 32 * 13 / 16 = 26
  // and width 16 becomes 16 * 6 / 8 = 12. A design size of 0 leaves the font as it is, so 20 by 9
  // stays 20 by 9.
  for (const Case& k : {Case{8, 16, 16, 8, 13, 6}, Case{8, 16, 32, 16, 26, 12}, Case{0, 0, 20, 9, 20, 9}}) {
    w.header().P2_EDIT_PIXLS_WIDTH = k.designWidth;
    w.header().P2_EDIT_PIXLS_HEIGHT = k.designHeight;
    const LOGFONTA f = qv::logFontOf(fontEntry(k.height, k.width, 0), w.header(), w.globals);
    EXPECT_EQ(f.lfHeight, k.wantHeight) << k.height;
    EXPECT_EQ(f.lfWidth, k.wantWidth) << k.width;
  }
  // Bits 0x80 and 0x20 together give italic and strike-out. Underline needs 0x40, which the next
  // test sets by itself.
  const LOGFONTA styled = qv::logFontOf(fontEntry(10, 5, 0x80 | 0x20), w.header(), w.globals);
  EXPECT_EQ(styled.lfItalic, 1);
  EXPECT_EQ(styled.lfUnderline, 0);
  EXPECT_EQ(styled.lfStrikeOut, 1);
  EXPECT_EQ(styled.lfWeight, FW_BOLD);
  EXPECT_STREQ(styled.lfFaceName, "Tahoma");
}

TEST(Fonts, EveryEntryGetsAHandle) {
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PFONTS");
  b.title({"Fonts"}).size(100, 50);
  b.font(fontEntry(16, 8, 0));
  b.font(fontEntry(20, 0, 0x40));
  // A panel's fonts are those its controls use.
  b.control(CT::kStaticText).at(5, 5, 40, 10).font(1);
  b.control(CT::kStaticText).at(5, 20, 40, 10).font(2);
  HandMadeWindow w(b.build());
  qv::WindowContext c = w.context(nullptr);
  qv::createPanelFonts(trace(), c);
  // The handles are written back into the font table of the definition image, so they are read
  // from there after the call.
  auto* fonts =
      reinterpret_cast<qv::FontEntry*>(w.image.data() + w.header().PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE);
  EXPECT_NE(fonts[0].FNT_HFONT, 0u);
  EXPECT_NE(fonts[1].FNT_HFONT, 0u);
  EXPECT_EQ(w.globals.FONT_COUNT, 2);
  LOGFONTA made{};
  // The record keeps a handle as a 32-bit number, which is widened before the cast to a pointer.
  // Reading the font back proves that the handle names a real font with the entry's style.
  GetObjectA(reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(fonts[1].FNT_HFONT)), sizeof made, &made);
  EXPECT_EQ(made.lfUnderline, 1);
  // The fonts stay alive after the call, so the test deletes them itself.
  for (int i = 0; i < 2; ++i)
    DeleteObject(reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(fonts[i].FNT_HFONT)));
}

// ---- Saved window state ----------------------------------------------------------------------

constexpr char kBase[] = "Software\\QvTests\\Frames";

// A panel and a real window whose placement can be saved, with the runtime's switch on and the
// registry path set to the tests' own. The window starts at 40, 40 with 200 by 120 pixels, the
// same size as the cell's maximum, so any change can be seen. It must not be copied: the cell
// holds addresses inside its own `w`, and two destructors would destroy one window.
struct StateWindow {
  HandMadeWindow w;
  HWND window;
  StateWindow(std::int16_t type, char kind, DWORD style, std::int16_t privateStyles)
      : w([&] {
          qv::builder::PanelBuilder b(type, "PSTATE");
          b.title({"State"}).size(100, 50);
          // The styles go into the header before the image is built. Bit 0x20 is the option that
          // asks for the state to be kept.
          b.adjust([privateStyles](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES = privateStyles; });
          return b.build();
        }()),
        window(CreateWindowExA(0, "STATIC", "State", style, 40, 40, 200, 120, nullptr, nullptr, nullptr,
                               nullptr)) {
    w.globals.SAVE_STATE_SWITCH = 'Y';
    // The size of the array includes the terminating zero, so the path is copied complete.
    std::memcpy(w.globals.REGISTRY_BASE_PATH, kBase, sizeof kBase);
    w.cell.WC_WINDOW_KIND = kind;
    w.cell.WC_MAX_WIDTH = 200;
    w.cell.WC_MAX_HEIGHT = 120;
  }
  ~StateWindow() { DestroyWindow(window); }
};

// The key lies below the base path given to the globals. Each panel's placement is a value there,
// named after the panel.
std::string key() {
  return std::string(kBase) + "\\GUI Quorvel\\Saved State";
}

void storePlacement(const RECT& r) {
  WINDOWPLACEMENT p{};
  // Windows rejects a placement whose length is not set, so the stored bytes must carry it.
  p.length = sizeof p;
  p.showCmd = SW_SHOWNORMAL;
  p.rcNormalPosition = r;
  qv::test::setRegistryValue(key(), "PSTATE", &p, sizeof p);
}

TEST(WindowState, RestoresAndWritesOnlyAfterAMove) {
  // Stored before the restore, at a place other than the 40, 40 where the window is created.
  storePlacement(RECT{120, 90, 320, 210});
  StateWindow s(qv::PanelType::kPopup, qv::WindowKind::kModelessDialog, WS_POPUP | WS_THICKFRAME, 0x20);
  qv::WindowContext c = s.w.context(s.window);
  qv::restoreWindowState(trace(), c, false);
  EXPECT_EQ(s.w.cell.WC_POSITION_SAVED, 'Y');
  RECT r{};
  GetWindowRect(s.window, &r);
  EXPECT_EQ(r.left, 120);
  EXPECT_EQ(r.top, 90);
  EXPECT_TRUE(IsWindowVisible(s.window)) << "a popup is shown restored";

  // With the value gone, any write by the next call would show up in the registry.
  qv::test::deleteRegistryValue(key(), "PSTATE");
  EXPECT_FALSE(qv::saveWindowState(trace(), c)) << "not moved since it was restored";
  EXPECT_TRUE(qv::test::registryValue(key(), "PSTATE").empty());

  // Nothing in the records is told about the move; the call must learn of it from the window
  // itself.
  SetWindowPos(s.window, nullptr, 150, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_TRUE(qv::saveWindowState(trace(), c));
  EXPECT_FALSE(qv::saveWindowState(trace(), c)) << "written once per move";
  const auto saved = qv::test::registryValue(key(), "PSTATE");
  // The size is asserted first, because the copy below reads a whole WINDOWPLACEMENT.
  ASSERT_EQ(saved.size(), sizeof(WINDOWPLACEMENT));
  WINDOWPLACEMENT p{};
  std::memcpy(&p, saved.data(), sizeof p);
  EXPECT_EQ(p.rcNormalPosition.left, 150);
  EXPECT_EQ(p.rcNormalPosition.top, 100);
}

TEST(WindowState, AFixedFrameDialogKeepsItsDesignedSize) {
  // The stored rectangle is 600 by 500, while the window has no sizing frame. Its position must be
  // taken over, but its size must stay 200 by 120.
  storePlacement(RECT{60, 50, 660, 550});
  StateWindow s(qv::PanelType::kPopup, qv::WindowKind::kModelessDialog, WS_POPUP, 0x20);
  qv::WindowContext c = s.w.context(s.window);
  qv::restoreWindowState(trace(), c, true);
  RECT r{};
  GetWindowRect(s.window, &r);
  EXPECT_EQ(r.left, 60);
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(r.bottom - r.top, 120);
}

TEST(WindowState, NothingIsKeptWhereThePanelOrTheRuntimeDoesNotAsk) {
  struct Case {
    const char* name;
    std::int16_t type;
    char kind;
    std::int16_t styles;
    char switchValue;
  };
  // Each row breaks one condition of the saving test above and keeps the others: the option bit,
  // the runtime's switch, the panel type or the window kind. The sheet page differs in both type
  // and kind.
  const Case cases[] = {
      {"no option bit", qv::PanelType::kPopup, qv::WindowKind::kModelessDialog, 0, 'Y'},
      {"runtime saves no state", qv::PanelType::kPopup, qv::WindowKind::kModelessDialog, 0x20, 'K'},
      {"a base panel", qv::PanelType::kBase, qv::WindowKind::kModelessDialog, 0x20, 'Y'},
      {"a sheet page", qv::PanelType::kPropertySheet, qv::WindowKind::kSheetPage, 0x20, 'Y'},
  };
  for (const Case& k : cases) {
    storePlacement(RECT{300, 250, 500, 370});
    StateWindow s(k.type, k.kind, WS_POPUP | WS_THICKFRAME, k.styles);
    // Replaces the 'Y' from the constructor, and must do so before the restore reads it.
    s.w.globals.SAVE_STATE_SWITCH = k.switchValue;
    qv::WindowContext c = s.w.context(s.window);
    qv::restoreWindowState(trace(), c, false);
    EXPECT_EQ(s.w.cell.WC_POSITION_SAVED, '\0') << k.name;
    EXPECT_EQ(s.w.cell.WC_SAVED_SHOW_CMD, SW_SHOWNORMAL) << k.name;
    RECT r{};
    GetWindowRect(s.window, &r);
    // Still where it was created, not at the stored 300.
    EXPECT_EQ(r.left, 40) << k.name;
    // A real move, so that the refusal to save comes from the row's condition and not from an
    // unmoved window.
    SetWindowPos(s.window, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_FALSE(qv::saveWindowState(trace(), c)) << k.name;
  }
}

}  // namespace
