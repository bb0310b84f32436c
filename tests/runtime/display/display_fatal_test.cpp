// The conditions the display manager cannot continue from: each case runs in a child process,
// whose box a watcher answers; the box names the fault and the process ends with code 16.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/panel_areas.h"

namespace {

using qv::test::childPanel;
using qv::test::mainPanel;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace PT = qv::PanelType;

// Provokes one unrecoverable condition per child case and checks how the process goes down. A
// child case damages a panel or calls it out of turn, and returns kNotEnded if the runtime hands
// control back; cases about a later panel use afterMain, so that the refusal cannot come from the
// rule that the first panel must be a main one. A single parameterised test starts the child of
// each FatalCase, has its box answered and compares exit code, title and text. A new condition
// needs both a child case and a table row, joined by the child's name.
constexpr DWORD kFatalExitCode = 16;
constexpr int kNotEnded = 50;  // the child came back from a call that should have ended it

// Overwrites the first two bytes of a definition image, where its type number stands, so the image
// must hold at least two. All that follows stays as built, which leaves the type as the only cause
// of a refusal.
void setStructureType(std::vector<std::uint8_t>& image, std::int16_t type) {
  std::memcpy(image.data(), &type, 2);
}

// A second panel after the main panel, which must end the process.
int afterMain(TestPanel later, std::int16_t option = DO::kDisplayAndReturn) {
  TestPanel main = mainPanel("PFMAIN");
  main.call(DO::kDisplayAndReturn);
  later.call(option);
  return kNotEnded;
}

QV_CHILD_CASE(blank_definition) {
  TestPanel main = mainPanel("PBLANK");
  // Two of these blanks fall on the type number, which then reads 0x2020, or 8224.
  std::memset(main.panel2.data(), ' ', 24);
  main.call(DO::kDisplayAndReturn);
  return kNotEnded;
}

QV_CHILD_CASE(damaged_definition_later) {
  TestPanel popup = childPanel(PT::kPopup, "PDAMAGE", 2);
  const std::uint32_t length = 100;  // shorter than any image
  std::memcpy(popup.panel2.data() + 2, &length, sizeof length);
  return afterMain(std::move(popup));
}

QV_CHILD_CASE(second_main) {
  return afterMain(mainPanel("PSECOND"));
}

QV_CHILD_CASE(main_in_another_set) {
  TestPanel main = mainPanel("PSET");
  main.call(DO::kDisplayAndReturn);
  // The same panel areas again, but the set goes from 0 to 1: the expected box is the one that a
  // second main panel gets.
  main.p1().WORKING_SET = 1;
  main.call(DO::kDisplayAndReturn);
  return kNotEnded;
}

QV_CHILD_CASE(newer_format_unpacked) {
  qv::builder::PanelBuilder b(PT::kMain, "PNEWER");
  TestPanel main(b.build(), false);
  setStructureType(main.panel2, -10);
  main.call(DO::kDisplayAndReturn);
  return kNotEnded;
}

QV_CHILD_CASE(newer_format_packed) {
  TestPanel popup = childPanel(PT::kPopup, "PNEWPOP", 2);
  setStructureType(popup.panel2, -10);  // the packed image carries the header's first bytes
  return afterMain(std::move(popup));
}

QV_CHILD_CASE(popup_first) {
  TestPanel popup = childPanel(PT::kPopup, "PPOPFIRST", 2);
  popup.call(DO::kDisplayAndReturn);
  return kNotEnded;
}

// A popup that waits for the user's event, as a program's first message or login would.
QV_CHILD_CASE(waiting_popup_first) {
  TestPanel popup = childPanel(PT::kPopup, "PPOPWAIT", 1);
  // Where popup_first uses the returning option, this one would wait for an event. Both expect the
  // same box, so the refusal has to come before the wait, or the child would run into its time
  // limit.
  popup.call(DO::kDisplay);
  return kNotEnded;
}

QV_CHILD_CASE(modal_popup_first) {
  qv::builder::PanelBuilder b(PT::kPopup, "PPOPMODAL");
  b.title({"Sign on"}).size(160, 90).style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  b.adjust([](qv::PanelDefinitionHeader& h) { h.P2_MODAL_SWITCH = 'A'; });
  TestPanel popup(b.build());
  popup.p1().WORKING_SET = 1;
  popup.call(DO::kDisplay);
  return kNotEnded;
}

QV_CHILD_CASE(design_panel) {
  return afterMain(childPanel(PT::kDesign, "PDESIGN", 2));
}

// The main panel's panel-4 area ends before its 388 bytes of global items.
QV_CHILD_CASE(short_main_panel4) {
  TestPanel main = mainPanel("PSHORT4");
  qv::test::GuardedPage page;
  // The copy takes the last 100 bytes of the page, so reading all 388 bytes would run 288 past its
  // end.
  char* panel4 = page.data() + qv::test::GuardedPage::kSize - 100;
  std::memcpy(panel4, main.panel4.data(), 100);
  main.p1().DISPLAY_OPTION = DO::kDisplayAndReturn;
  QV32(main.panel1.data(), main.panel2.data(), main.panel3.data(), panel4);
  return kNotEnded;
}

// Every cell of the open-window table is taken by the main window and 199 popups.
QV_CHILD_CASE(full_table) {
  TestPanel main = mainPanel("PFULL");
  main.call(DO::kDisplayAndReturn);
  std::vector<TestPanel> popups;
  // Room for all 200 at once, so that no push_back moves a panel whose window is already open.
  popups.reserve(200);
  for (int i = 0; i < 200; ++i) {
    popups.push_back(childPanel(PT::kPopup, "PF" + std::to_string(i), static_cast<std::int16_t>(i + 2)));
    popups.back().call(DO::kDisplayAndReturn);
    // A popup that fails too early gets a code from 60 to 89: i = 31 gives 61. The last one, i =
    // 199, is left out because its call should not come back; if it does, the case ends with
    // kNotEnded.
    if (i < 199 && popups.back().window() == nullptr) return 60 + (i % 30);
  }
  return kNotEnded;
}

// One row of the table. The title must match exactly. The child's name also becomes the last part
// of the test's name, so it must be unique and consist of letters, digits and underscores.
struct FatalCase {
  const char* child;
  const char* title;
  std::vector<std::string> lines;  // the box's lines after the panel details
};

class FatalError : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalError, ShowsItsBoxAndEndsTheProcess) {
  const FatalCase& c = GetParam();
  qv::test::ChildOptions options;
  options.timeoutMs = 60000;
  qv::test::ChildProcess child(c.child, options);
  ASSERT_TRUE(child.started());
  // The watcher needs the child's process id, so it can start only now, and it must be at work
  // before wait(), because the child stays in its box until somebody answers it.
  qv::test::BoxWatcher watcher(child.processId(), IDOK);
  const auto r = child.wait();
  ASSERT_TRUE(r.finished) << c.child << ": the process did not end (a box stayed open?)";
  EXPECT_EQ(r.exitCode, kFatalExitCode) << c.child;
  const std::vector<qv::test::SeenBox> seen = watcher.seen();
  const qv::test::SeenBox* box = nullptr;
  for (const auto& s : seen) {
    // Without a break, the last of several boxes with this title counts. The pointer leads into
    // `seen`, which has to outlive it.
    if (s.title == c.title) box = &s;
  }
  ASSERT_NE(box, nullptr) << c.child << ": no box titled " << c.title;
  std::string expected;
  // A carriage return goes before each line, so the lines must stand in the box in this order with
  // nothing else between them.
  for (const std::string& line : c.lines) expected += "\r" + line;
  EXPECT_NE(box->text.find(expected), std::string::npos) << c.child << ": " << box->text;
  EXPECT_EQ(box->text.rfind("Runtime:\tQV32.DLL V2.5.520\t(Supports level 0009)", 0), 0u) << box->text;
}

const char* const kInvalidTitle = "GUI Quorvel (QV32) FATAL error!";
const std::vector<std::string> kInvalidLines = {
    "The second (-2) argument in this panel contains invalid data.  This is usually caused by",
    "accidentally modifying this data area or by using an invalid argument in this call to GUI Quorvel.",
    "Cannot continue..."};
const char* const kStartupTitle = "GUI Quorvel (QV32) startup error!";
const std::vector<std::string> kNotMainLines = {"Your first panel is not a MAIN (container) ABORTING!",
                                                "Cannot continue..."};
const std::vector<std::string> kNewerLines = {
    "This application requires a newer version of QV32.DLL.",
    "You can obtain the latest version from https://quorvel.example/download"};

INSTANTIATE_TEST_SUITE_P(
    Conditions, FatalError,
    testing::Values(
        FatalCase{"blank_definition", kInvalidTitle, kInvalidLines},
        FatalCase{"damaged_definition_later", kInvalidTitle, kInvalidLines},
        FatalCase{
            "second_main",
            kInvalidTitle,
            {"You tried to open a second MAIN or a MAIN with an invalid WORKING-SET.", "Cannot continue..."}},
        FatalCase{
            "main_in_another_set",
            kInvalidTitle,
            {"You tried to open a second MAIN or a MAIN with an invalid WORKING-SET.", "Cannot continue..."}},
        FatalCase{"newer_format_unpacked", "GUI Quorvel (QV32): You need a newer version!", kNewerLines},
        FatalCase{"newer_format_packed", "GUI Quorvel (QV32): You need a newer version!", kNewerLines},
        FatalCase{"popup_first", kStartupTitle, kNotMainLines},
        FatalCase{"waiting_popup_first", kStartupTitle, kNotMainLines},
        FatalCase{"modal_popup_first", kStartupTitle, kNotMainLines},
        FatalCase{"design_panel",
                  "GUI Quorvel (QV32) Internal Error!",
                  {"GetWinProcPtr failed on RegisterClass!", "Cannot continue..."}},
        FatalCase{"short_main_panel4",
                  kInvalidTitle,
                  {"The fourth (-4) argument of this MAIN panel cannot hold its 388 bytes of global items.",
                   "Cannot continue..."}},
        FatalCase{"full_table",
                  "GUI Quorvel (QV32) Internal Error!",
                  {"The window table is full: 200 windows are open.", "Cannot continue..."}}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.child); });

}  // namespace
