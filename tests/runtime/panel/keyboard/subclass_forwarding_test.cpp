// The subclasses always pass messages on: a control whose panel records cannot be read still
// reaches its own procedure, with one warning for the whole process, and WM_DESTROY and
// WM_NCDESTROY reach it whatever the panel window's state.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "tests/runtime/panel/keyboard/subclass_fixture.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::builder::PanelBuilder;

// A function-local static gives the window procedure and the tests one shared list. It keeps
// growing until a test clears it, so each check has to clear first or older messages would satisfy
// it.
std::vector<UINT>& received() {
  static std::vector<UINT> r;
  return r;
}

// Notes the message before default handling, so even the last one, WM_NCDESTROY, is on record.
// DefWindowProcA then stores window text, which lets WM_GETTEXT read back what WM_SETTEXT set.
LRESULT CALLBACK recorder(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  received().push_back(m);
  return DefWindowProcA(w, m, wp, lp);
}

// The static initialiser registers the class once per process, since a second RegisterClassA under
// the same name would fail. The name is returned even if registration failed; window creation
// would then give null.
const char* recorderClass() {
  static const bool registered = [] {
    WNDCLASSA c{};
    c.lpfnWndProc = recorder;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "QVTESTRECORDER";
    return RegisterClassA(&c) != 0;
  }();
  (void)registered;
  return "QVTESTRECORDER";
}

bool got(UINT message) {
  return std::find(received().begin(), received().end(), message) != received().end();
}

// Passes a default-constructed WindowContext, and a null entry where the caller has none, so the
// control is subclassed without any panel behind it.
void subclass(HWND w, qv::ControlOffsetEntry* entry, int number) {
  static qv::ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
  qv::WindowContext none;
  qv::ControlSite site;
  site.number = number;
  site.entry = entry;
  qv::subclassControl(trace, none, w, site);
}

TEST(SubclassForwarding, AControlWithoutReadableRecordsStillReachesItsProcedure) {
  qv::test::BoxWatcher boxes(0, IDOK);
  const HWND parent = CreateWindowExA(0, "STATIC", "no cell", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
  const HWND control = CreateWindowExA(0, recorderClass(), "", WS_CHILD, 0, 0, 50, 20, parent,
                                       reinterpret_cast<HMENU>(101), GetModuleHandleA(nullptr), nullptr);
  subclass(control, nullptr, 1);
  // Proves that the subclass is installed; otherwise the messages below would reach the recorder
  // directly and the test would pass without testing anything.
  EXPECT_EQ(GetWindowLongPtrA(control, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&QV_20S));
  received().clear();
  for (int i = 0; i < 20; ++i) SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("kept"));
  char text[16] = {};
  // The text comes back only if both messages went through to the recorder's default handling with
  // their parameters intact.
  SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "kept");
  EXPECT_TRUE(got(WM_SETTEXT));
  ASSERT_TRUE(boxes.waitFor(1));
  // The wait for a second box has to run out: twenty messages were sent, and only the first box
  // may appear.
  EXPECT_FALSE(boxes.waitFor(2, 300)) << "one warning, not one per message";
  const auto seen = boxes.seen();
  ASSERT_EQ(seen.size(), 1u) << "one warning, not one per message";
  EXPECT_EQ(seen[0].title, "GUI Quorvel:  QV_20S (Warning!)");
  EXPECT_NE(seen[0].text.find("Window extra storage is invalid!"), std::string::npos);

  received().clear();
  // Destroying the parent also destroys its child, which sends the control both destruction
  // messages.
  DestroyWindow(parent);
  EXPECT_TRUE(got(WM_DESTROY));
  EXPECT_TRUE(got(WM_NCDESTROY));
  EXPECT_EQ(boxes.seen().size(), 1u);
}

class ClosingPanel : public qv::test::SubclassedPanel {};

TEST_F(ClosingPanel, ForwardsTheDestructionOfAControlWhateverThePanelsState) {
  boxes.reset();
  PanelBuilder b(qv::PanelType::kPopup, "PCLOSING");
  b.control(qv::ControlType::kEdit).at(5, 5, 80, 12).field(10, 'A');
  b.control(qv::ControlType::kEdit).at(5, 20, 80, 12).field(10, 'A');
  show(b);
  const HWND first = make(1, recorderClass()), second = make(2, recorderClass());
  // The entry keeps the replaced procedure's address in a 32-bit field, so the expected address is
  // narrowed the same way.
  EXPECT_EQ(entry(1)->P2_C_SUBCLASS_WNDPROC,
            static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&recorder)));
  received().clear();
  // The state is changed only around the first control's destruction and set to 'H' again before
  // the second control is tried.
  cell().WC_STATE = 'C';
  DestroyWindow(first);
  EXPECT_TRUE(got(WM_DESTROY));
  EXPECT_TRUE(got(WM_NCDESTROY));
  cell().WC_STATE = 'H';

  received().clear();
  // The flag is saved, cleared while the second control gets its text and is destroyed, and put
  // back before the fixture uses the cell again.
  const char allocated = cell().WC_DEFINITION_ALLOCATED;
  cell().WC_DEFINITION_ALLOCATED = '\0';
  SendMessageA(second, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
  DestroyWindow(second);
  cell().WC_DEFINITION_ALLOCATED = allocated;
  EXPECT_TRUE(got(WM_SETTEXT));
  EXPECT_TRUE(got(WM_DESTROY));
  EXPECT_TRUE(got(WM_NCDESTROY));
}

TEST(SubclassForwarding, ALabelEditorWithoutReadableRecordsStillReachesItsProcedure) {
  qv::test::BoxWatcher boxes(0, IDOK);
  const HWND top = CreateWindowExA(0, "STATIC", "no cell", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
  const HWND view = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 80, 80, top, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  const HWND edit = CreateWindowExA(0, recorderClass(), "", WS_CHILD, 0, 0, 50, 20, view, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  static qv::ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
  qv::WindowContext none;
  qv::subclassLabelEdit(trace, none, edit);
  EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&QV_20T));
  received().clear();
  for (int i = 0; i < 10; ++i) SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("label"));
  EXPECT_TRUE(got(WM_SETTEXT));
  // DefWindowProcA would answer 0 here, so this value comes from QV_20T itself and not from the
  // recorder.
  EXPECT_EQ(SendMessageA(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS);
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_FALSE(boxes.waitFor(2, 300)) << "one warning, not one per message";
  const auto seen = boxes.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "GUI Quorvel:  QV_20T (Warning!)");
  received().clear();
  // Destruction travels two levels down, from the top window through the view to the editor.
  DestroyWindow(top);
  EXPECT_TRUE(got(WM_NCDESTROY));
}

}  // namespace
