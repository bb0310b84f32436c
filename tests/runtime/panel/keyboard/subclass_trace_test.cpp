// The trace lines of the control subclass while tracing is on: the accelerator found in a control,
// the event it posts, and the nesting count in the procedure's name.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/runtime/panel/keyboard/keyboard_panels.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

// Runs in a process of its own, started by name from the test below. Its return value becomes the
// exit code: 0 only if the control asked for the key.
QV_CHILD_CASE(accelerator_in_edit) {
  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PTRMAIN");
  main.call(DO::kDisplayAndReturn);
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PTRACED");
  b.title({"Panel traced"}).size(160, 90).style(WS_POPUP | WS_CAPTION);
  b.control(qv::ControlType::kEdit).at(5, 5, 80, 12).field(10, 'A');
  b.menu({.type = '9', .id = 300, .accelerator = 60, .text = {"Plain"}});
  TestPanel popup(b.build());
  popup.call(DO::kDisplayAndReturn);
  const HWND dialog = popup.window();
  const HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 5, 5, 80, 14, dialog,
                                    reinterpret_cast<HMENU>(101), GetModuleHandleA(nullptr), nullptr);
  static qv::ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
  // The context from enterWindow serves the subclassing and is handed back with leaveWindow before
  // the key is tried.
  qv::WindowContext c = qv::enterWindow(trace, dialog, WM_NULL, 0, 0);
  qv::ControlSite site;
  site.number = 1;
  // The entry is taken from the panel-2 image the window's cell points to, not from the builder's
  // copy.
  site.entry =
      qv::MutableDefinitionView::ofImage(reinterpret_cast<std::uint8_t*>(qv::test::cellOf(dialog).WC_PANEL_2))
          .control(1);
  qv::subclassControl(trace, c, edit, site);
  qv::leaveWindow(trace, c);
  // WM_GETDLGCODE carries the pending key message in its LPARAM, so the subclass can see which key
  // is meant.
  MSG m{edit, WM_KEYDOWN, VK_F5, 1, 0, {0, 0}};
  const LRESULT code = SendMessageA(edit, WM_GETDLGCODE, VK_F5, reinterpret_cast<LPARAM>(&m));
  popup.call(DO::kClose);
  main.call(DO::kClose);
  return code == DLGC_WANTMESSAGE ? 0 : 1;
}

TEST(SubclassTrace, NamesTheAcceleratorAndTheEventOfAControl) {
  const qv::test::TracedRun traced = qv::test::runTraced("accelerator_in_edit");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  const auto found = qv::test::withLabel(lines, "Found menu event...      (EventId)");
  ASSERT_EQ(found.size(), 1u);
  // Eleven characters are the sign and ten digits, so menu id 300 reads +0000000300.
  EXPECT_EQ(found[0].value(1).substr(0, 11), "+0000000300");
  EXPECT_NE(found[0].raw.find("QV_20S01"), std::string::npos) << found[0].raw;
  const auto posted = qv::test::withLabel(lines, "Global msg:  (hWnd/Cell/Set/Event)");
  // Stops here when nothing was posted, since back() needs an element. The last line counts, and
  // its fourth value is the event, as the label lists them.
  ASSERT_FALSE(posted.empty());
  EXPECT_EQ(posted.back().value(4).substr(0, 11), "+0000000300");
}

}  // namespace
