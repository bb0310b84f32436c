// The colour a program gives a field through its attribute bytes, painted by the real QV32.dll:
// a read-only field whose colour is an entry of the panel's colour table, on a popup and on each
// page of a property sheet, the entry written by the program before the panel is shown.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <prsht.h>

#include <string>

#include "runtime/records/definition_view.h"
#include "tests/runtime/frames/frame_support.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/display_panels.h"

namespace {

using qv::test::mainPanel;
using qv::test::pump;
using qv::test::TestPanel;
namespace CT = qv::ControlType;
namespace DO = qv::DisplayOption;

constexpr DWORD kReadOnly = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY;
constexpr int kEntry = 3;  // of the table of six white colours
constexpr COLORREF kChosen = RGB(200, 30, 40);

// A panel of two read-only fields (a sheet: one on each of two pages) and a table of six white
// colours, kept plain so that the program can write into its table.
struct ColourPanel {
  qv::builder::BuiltPanel built;
  TestPanel p;

  explicit ColourPanel(std::int16_t type) : built(make(type)), p(built, false) {
    p.p1().WORKING_SET = 1;
    p.p1().X_POSITION = 30;
    p.p1().Y_POSITION = 30;
  }
  static qv::builder::BuiltPanel make(std::int16_t type) {
    qv::builder::PanelBuilder b(type, "PFCOLR");
    b.title({"Field colours"}).size(180, 100);
    if (type == qv::PanelType::kPropertySheet) {
      b.page({"First"});
      b.page({"Second"});
    }
    for (std::uint16_t n = 1; n <= 2; ++n) {
      qv::builder::ControlSpec& c = b.control(CT::kEdit).at(10, 10 + 20 * n, 60, 12).style(kReadOnly).field(6);
      if (type == qv::PanelType::kPropertySheet) c.page(n);
    }
    for (int k = 0; k < 6; ++k) b.color(255, 255, 255);
    return b.build();
  }
  unsigned char* attributes(int field) {
    return reinterpret_cast<unsigned char*>(p.panel1.data()) +
           built.header().PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES + (field - 1) * 5;
  }
  // As the program does: the entry takes the colour and the field shows the entry.
  void colourField(int field) {
    qv::MutableDefinitionView image(std::span<std::uint8_t>(p.panel2.data(), p.panel2.size()));
    image.colors()[kEntry - 1] = {GetRValue(kChosen), GetGValue(kChosen), GetBValue(kChosen)};
    const int lead = image.colorTableHead()->BG_OFFSET;
    attributes(field)[1] = static_cast<unsigned char>(kEntry - lead);
    attributes(field)[2] = static_cast<unsigned char>(kEntry);
  }
};

// The colour inside the field's border, once the field has painted.
COLORREF inside(HWND field) {
  COLORREF seen = CLR_INVALID;
  qv::test::pumpUntil(
      [&] {
        RedrawWindow(field, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_FRAME);
        RECT r{};
        GetClientRect(field, &r);
        HDC dc = GetDC(field);
        seen = GetPixel(dc, r.right - 3, r.bottom / 2);
        ReleaseDC(field, dc);
        return seen == kChosen;
      },
      3000);
  return seen;
}

class FieldColours : public testing::Test {
 protected:
  TestPanel main = mainPanel("PFCMAIN");
  void SetUp() override { ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0); }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

TEST_F(FieldColours, AReadOnlyFieldPaintsInItsTableEntryOnAPopupAndOnEachPageOfASheet) {
  {
    ColourPanel popup(qv::PanelType::kPopup);
    popup.colourField(2);
    ASSERT_EQ(popup.p.call(DO::kDisplayAndReturn), 0);
    pump(50);
    const HWND field = GetDlgItem(popup.p.window(), 102);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(inside(field), kChosen) << "popup";
    EXPECT_NE(inside(GetDlgItem(popup.p.window(), 101)), kChosen) << "the other field keeps its colour";
    popup.p.call(DO::kClose);
  }
  for (int field = 1; field <= 2; ++field) {
    ColourPanel sheet(qv::PanelType::kPropertySheet);
    sheet.colourField(field);
    // The sheet opens on the page of the field with the cursor, so that page may be the only one made.
    sheet.attributes(field)[0] = 'C';
    ASSERT_EQ(sheet.p.call(DO::kDisplayAndReturn), 0);
    pump(50);
    const HWND s = sheet.p.window();
    SendMessageA(s, PSM_SETCURSEL, field - 1, 0);
    pump(50);
    const HWND page = reinterpret_cast<HWND>(SendMessageA(s, PSM_GETCURRENTPAGEHWND, 0, 0));
    const HWND edit = GetDlgItem(page, 100 + field);
    ASSERT_NE(edit, nullptr) << "page " << field;
    EXPECT_EQ(inside(edit), kChosen) << "page " << field;
    sheet.p.call(DO::kClose);
  }
}

}  // namespace
