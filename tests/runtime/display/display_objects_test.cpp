// What the display manager's start-up leaves in RUNTIME-GLOBAL-DATA for the windows, and what its
// shut-down takes back: brushes, the runtime font and the dialog base units measured with it,
// the system metrics, the locale's sign characters, the help and registry settings, the
// single-instance mutex and atom.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/display/display_state.h"
#include "runtime/display/drawing_objects.h"
#include "runtime/display/single_instance.h"
#include "runtime/records/private_messages.h"
#include "tests/support/display_panels.h"

namespace {

using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

// The runtime data keeps handles as 32-bit integers. Going through intptr_t sign-extends the value
// where pointers are wider, which is how Windows widens a 32-bit handle.
HANDLE handleOf(std::int32_t item) {
  return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(item));
}

// Each test begins with the main window on display and ends with it closed. The runtime state
// outlives the fixture, so a window left open would carry over into the next test.
class StartedRuntime : public testing::Test {
 protected:
  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PDOBJ", true);
  // A reference into the shared state, not a copy: after a close it shows what the shut-down left
  // behind.
  qv::RuntimeGlobalData& g = qv::displayState().globals;

  void SetUp() override {
    // The keys have to be in the panel before the display call below, because start-up derives the
    // registry path and the help settings from them.
    qv::setText(main.globals().COMPANY_NAME_KEY, "Acme");
    qv::setText(main.globals().APPLICATION_NAME_KEY, "Orders");
    qv::setText(main.globals().HELP_SUBSYSTEM_TYPE, "chm");
    qv::setText(main.globals().HELP_ROOT, "C:\\Docs");
    // Six bytes without a terminator. They must be in place before the start, which copies them
    // into the locale data.
    std::memcpy(main.panel3.data(), "}JK{AI", 6);
    // A failed assertion here skips the test body, but TearDown still runs.
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  }
  void TearDown() override {
    // The window may be gone already: one test closes it itself, and a failed start may never have
    // made one.
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

// The count 216 is six blue levels times 36 red-green pairs. The expected colours come from
// paletteColour itself, so this test ties the brushes to that function, while the palette test
// pins the actual values.
TEST_F(StartedRuntime, HoldsThePaletteAndTheSystemColourBrushes) {
  EXPECT_EQ(g.BRUSH_COUNT, 216);
  for (int n = 0; n < qv::kPaletteColours; ++n) {
    LOGBRUSH brush{};
    // GetObjectA returns 0 for a handle that is no GDI object. The assertion then stops the test
    // before the colour of an unfilled structure is compared.
    ASSERT_EQ(GetObjectA(handleOf(g.GDI_OBJECT_TABLE[n]), sizeof brush, &brush),
              static_cast<int>(sizeof brush))
        << n;
    EXPECT_EQ(brush.lbColor, qv::paletteColour(n)) << "brush " << n;
  }
  // The order of this list is the order of the slots in SYSCOLOR_BRUSHES. GetSysColorBrush hands
  // out the system's own cached brush, so equal handles are the right check.
  const int colours[] = {COLOR_BTNFACE, COLOR_BTNHIGHLIGHT, COLOR_APPWORKSPACE, COLOR_BTNTEXT,
                         COLOR_WINDOW,  COLOR_WINDOWTEXT,   COLOR_WINDOWFRAME};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(handleOf(g.SYSCOLOR_BRUSHES[i]), GetSysColorBrush(colours[i])) << i;
  }
}

TEST_F(StartedRuntime, MeasuresTheDialogBaseUnitsWithTheRuntimeFont) {
  ASSERT_NE(g.RUNTIME_FONT, 0);
  EXPECT_EQ(g.FONT_COUNT, 1);
  const HDC dc = GetDC(main.window());
  // The font has to be selected before measuring, or the extent would be that of the window's
  // default font. The old object goes back in before the DC is released.
  const HGDIOBJ old = SelectObject(dc, handleOf(g.RUNTIME_FONT));
  SIZE extent{};
  GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(main.window(), dc);
  // The extent covers 52 letters, so dividing by 26 gives twice the average width, and adding 1
  // before halving rounds it. An extent of 338 gives 13, then 14 / 2 = 7 for an average of 6.5.
  EXPECT_EQ(g.DIALOG_BASE_X, (extent.cx / 26 + 1) / 2);
  EXPECT_EQ(g.DIALOG_BASE_Y, extent.cy);
  // Only as many bytes are compared as the runtime's field holds.
  EXPECT_EQ(std::memcmp(g.RUNTIME_FONT_METRICS, &metrics, sizeof g.RUNTIME_FONT_METRICS), 0);
  EXPECT_EQ(g.SCALE_PERCENT, 100);
}

TEST_F(StartedRuntime, ReadsTheSystemMetricsAndTheLocale) {
  EXPECT_EQ(g.CAPTION_HEIGHT, GetSystemMetrics(SM_CYCAPTION) - 1);
  EXPECT_EQ(g.MENU_BAR_HEIGHT, GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(g.VSCROLL_WIDTH, GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(g.FRAME_HEIGHT, GetSystemMetrics(SM_CYFRAME));
  EXPECT_NE(g.LOCALE_INFO.DECIMAL_SEPARATOR, '\0');
  // Reads six bytes in a row from the first field on, so the fields behind PANEL3_BYTE_1 must stay
  // adjacent and in this order.
  EXPECT_EQ(std::string(&g.LOCALE_INFO.PANEL3_BYTE_1, 6), "}JK{AI") << "the main panel's sign characters";
}

TEST_F(StartedRuntime, KeepsTheHelpAndRegistrySettingsOfTheMainPanel) {
  EXPECT_STREQ(g.REGISTRY_BASE_PATH, "Software\\Acme\\Orders");
  EXPECT_EQ(g.SAVE_STATE_SWITCH, 'K');
  // The counted comparison includes the zero bytes behind the name. A plain string comparison
  // would stop at the first one and miss leftovers.
  EXPECT_EQ(std::string(g.HELP_FILE_NAME, 8), std::string("PDOBJ\0\0\0", 8));
  // The panel said "chm" in small letters; the runtime keeps the type in capitals, three bytes
  // with no terminator.
  EXPECT_EQ(std::string(g.HELP_SETTINGS, 3), "CHM");
  EXPECT_STREQ(g.HELP_FOLDER, "C:\\Docs\\");
  EXPECT_EQ(g.MAIN_DEFERRED, 'A');
  EXPECT_EQ(qv::displayState().cell(1).WC_WINDOW_KIND, '3');
  EXPECT_EQ(handleOf(g.MAIN_HWND), main.window());
  EXPECT_NE(g.ARROW_CURSOR, 0);
  EXPECT_NE(g.WAIT_CURSOR, 0);
}

TEST_F(StartedRuntime, AnswersTheSingleInstanceQuestionForItsOwnAtom) {
  ASSERT_NE(g.INSTANCE_ATOM, 0);
  ASSERT_NE(g.INSTANCE_MUTEX, 0);
  // The query carries an atom in lParam. The window answers with its own handle when the atom is
  // its own and with 0 for another, which the neighbouring value mine + 1 shows.
  const auto mine = static_cast<LPARAM>(g.INSTANCE_ATOM);
  EXPECT_EQ(SendMessageA(main.window(), qv::PrivateMessage::kGetMutexWindow, 0, mine),
            reinterpret_cast<LRESULT>(main.window()));
  EXPECT_EQ(SendMessageA(main.window(), qv::PrivateMessage::kGetMutexWindow, 0, mine + 1), 0);
}

TEST_F(StartedRuntime, KnowsAPopupByTheCellItsDialogKeeps) {
  TestPanel popup = qv::test::childPanel(qv::PanelType::kPopup, "PCELL", 1);
  popup.call(DO::kDisplayAndReturn);
  // The main window holds cell 1, so the popup gets cell 2. The reference stays valid across the
  // close, and the later checks read the same cell after it was released.
  const qv::WindowCell& cell = qv::displayState().cell(2);
  EXPECT_EQ(cell.WC_WINDOW_KIND, '5') << "a modeless dialog";
  EXPECT_EQ(cell.WC_CELL_NUMBER, 2);
  EXPECT_EQ(cell.WC_HWND, popup.p1().HWND);
  EXPECT_EQ(handleOf(static_cast<std::int32_t>(cell.WC_OWNER_HWND)), main.window());
  // Offset 8 is DWL_USER of a 32-bit dialog. The popup keeps the address of its cell there, which
  // leads from a window handle back to its cell.
  EXPECT_EQ(GetWindowLongA(popup.window(), 8), static_cast<LONG>(reinterpret_cast<std::uintptr_t>(&cell)));
  EXPECT_EQ(cell.WC_PANEL_1,
            static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(popup.panel1.data())));
  EXPECT_EQ(cell.WC_STATE, 'H') << "hot events enabled after the display";
  EXPECT_EQ(cell.WC_FOCUS_REQUEST, 'P');
  EXPECT_EQ(cell.WC_FRESH_FLAG, 'C');
  EXPECT_EQ(qv::displayState().cell(1).WC_DISABLED_BY, 2) << "the popup of set 1 disabled the main window";
  EXPECT_EQ(cell.WC_REACTIVATE_CELL, 1) << "the main window was the previous call's panel";
  // One allocation each for the main panel and the popup. Closing the popup brings the count to 1,
  // and closing the main window brings it to 0.
  EXPECT_EQ(g.ALLOCATION_COUNT, 2);
  popup.call(DO::kClose);
  EXPECT_EQ(cell.WC_WINDOW_KIND, 'C');
  EXPECT_EQ(cell.WC_HWND, 0u);
  EXPECT_EQ(qv::displayState().cell(1).WC_DISABLED_BY, 0);
  EXPECT_EQ(g.ALLOCATION_COUNT, 1);
  popup.call(DO::kDisplayAndReturn);
  EXPECT_EQ(popup.p1().HWND, cell.WC_HWND) << "the closed cell is free again at the next call";
  popup.call(DO::kClose);
}

TEST_F(StartedRuntime, GivesEverythingBackWhenTheMainWindowCloses) {
  // The handles are copied before the close, because the close zeroes the table and the deleted
  // objects could no longer be looked up.
  std::int32_t brushes[qv::kPaletteColours];
  std::memcpy(brushes, g.GDI_OBJECT_TABLE, sizeof brushes);
  const std::int32_t font = g.RUNTIME_FONT;
  char exe[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  // Takes the part after the last backslash. Without a backslash, npos + 1 wraps to 0 and the
  // whole text remains.
  const std::string exeName = std::string(exe).substr(std::string(exe).rfind('\\') + 1);
  const std::string atomName = qv::instanceAtomName("PDOBJ", exeName);
  // Finding the atom first proves that the name is built correctly. With a wrong name the check
  // after the close would pass without meaning anything.
  ASSERT_NE(GlobalFindAtomA(atomName.c_str()), 0);

  main.call(DO::kClose);
  EXPECT_EQ(g.BRUSH_COUNT, 0);
  EXPECT_EQ(g.FONT_COUNT, 0);
  EXPECT_EQ(g.ALLOCATION_COUNT, 0);
  for (int n = 0; n < qv::kPaletteColours; ++n) {
    // GetObjectType returns 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(GetObjectType(handleOf(brushes[n])), 0u) << "brush " << n << " deleted";
    EXPECT_EQ(g.GDI_OBJECT_TABLE[n], 0) << "and its handle forgotten";
  }
  EXPECT_EQ(GetObjectType(handleOf(font)), 0u);
  EXPECT_EQ(GlobalFindAtomA(atomName.c_str()), 0) << "the atom is deleted";
  EXPECT_EQ(g.INSTANCE_MUTEX, 0);
  // A named mutex lives as long as some handle to it is open, so failing to open it shows that the
  // last one was closed.
  EXPECT_EQ(OpenMutexA(SYNCHRONIZE, FALSE, "PDOBJ"), nullptr) << "the mutex is closed";
}

}  // namespace

namespace {

// The same image as an older generator wrote it: format 7 lacked the three area lengths at +12.
std::vector<std::uint8_t> format7(std::vector<std::uint8_t> image) {
  constexpr std::size_t kFirst =
      offsetof(qv::PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE);
  constexpr std::size_t kEnd = offsetof(qv::PanelDefinitionHeader, P2_VERSION);
  // These fields are 4-byte offsets into the image. They are read and written with memcpy because
  // the byte buffer promises no alignment for them.
  for (std::size_t f = kFirst; f < kEnd; f += 4) {
    std::int32_t offset;
    std::memcpy(&offset, image.data() + f, 4);
    // Whatever an offset points at moves 12 bytes towards the front, so 200 becomes 188. Zero and
    // negative values stay as they are.
    if (offset > 0) offset -= 12;
    std::memcpy(image.data() + f, &offset, 4);
  }
  std::uint32_t length;
  std::memcpy(&length, image.data() + 2, 4);
  length -= 12;
  std::memcpy(image.data() + 2, &length, 4);
  // The bytes go last: the field positions used above belong to the current layout and would be
  // wrong once the header had shrunk.
  image.erase(image.begin() + 12, image.begin() + 24);
  const std::int16_t type = -7;
  std::memcpy(image.data(), &type, 2);
  return image;
}

TEST(DefinitionLoading, UsesACurrentUnpackedImageInPlaceAndGivesAnyOtherABlockOfItsOwn) {
  qv::test::BoxReporter boxes;
  const qv::RuntimeGlobalData& g = qv::displayState().globals;
  const qv::WindowCell& cell = qv::displayState().cell(1);
  struct Case {
    const char* what;
    bool packed;
    bool older;
    // 'A' means that the cell has a block of its own, 'U' that it uses the caller's image in
    // place.
    char ownership;
  };
  for (const Case& c : {Case{"packed", true, false, 'A'}, Case{"unpacked", false, false, 'U'},
                        Case{"unpacked, format 7", false, true, 'A'}}) {
    TestPanel main = qv::test::mainPanel("POLD");
    if (!c.packed) {
      qv::builder::PanelBuilder b(qv::PanelType::kMain, "POLD");
      b.title({"Main POLD"}).size(500, 400).style(WS_OVERLAPPEDWINDOW);
      const auto built = b.build();
      // Replaces the packed image that mainPanel supplies; the first case keeps it.
      main.panel2 = c.older ? format7(built.image) : built.image;
    }
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0) << c.what;
    EXPECT_EQ(cell.WC_DEFINITION_ALLOCATED, c.ownership) << c.what;
    EXPECT_EQ(g.ALLOCATION_COUNT, c.ownership == 'A' ? 1 : 0) << c.what;
    // With 'U' the cell points straight into panel2, so that buffer must neither move nor be freed
    // while the window is open.
    EXPECT_EQ(
        cell.WC_PANEL_2 == static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(main.panel2.data())),
        c.ownership == 'U')
        << c.what;
    char title[64] = {};
    GetWindowTextA(main.window(), title, sizeof title);
    EXPECT_STREQ(title, "Main POLD") << c.what << ": the title is found through the upgraded image";
    // Closing inside the loop frees cell 1 and returns the count to 0, which the next case relies
    // on.
    main.call(DO::kClose);
    EXPECT_EQ(g.ALLOCATION_COUNT, 0) << c.what;
  }
}

}  // namespace
