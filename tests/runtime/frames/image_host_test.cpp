// The image host window QV_04P: the scroll bars a picture larger than its host gets, scrolling by
// line, page and thumb within the ranges, the reset for a new picture, the messages it leaves to
// default processing, the internal-error box for a host that names no control, its class, its
// trace, the tool tip of its picture, and clicks on the picture it holds.
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/records/private_messages.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/picture_window.h"
#include "tests/support/trace_values.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::MessageRecorder;
using qv::test::PictureWindow;

// SS_NOTIFY makes a static control take mouse hits. Without it the control is transparent to the
// mouse, and the click test would find the window behind it.
constexpr std::uint32_t kPictureStyle = WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_NOTIFY;
// The last two members are sizes, not edges: the host reaches from x = 150 to 350 and from y = 10
// to 110.
constexpr RECT kHostSite{150, 10, 200, 100};  // x, y, width, height

// Control 1 is a picture in a host, control 2 a static text, control 3 a stretched picture.
qv::builder::BuiltPanel hostPanel() {
  // The order of the controls fixes their identifiers, which the tests use as numbers: 101 for the
  // hosted picture, 102 for the text. SS_REALSIZEIMAGE is the style that sets the hosted picture
  // apart from the stretched one.
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PHOST");
  b.control(qv::ControlType::kStaticImage)
      .at(80, 5, 100, 50)
      .style(kPictureStyle | SS_REALSIZEIMAGE)
      .field(120);
  b.control(qv::ControlType::kStaticText).at(5, 70, 40, 10);
  b.control(qv::ControlType::kStaticImage).at(5, 5, 50, 25).style(kPictureStyle).field(120);
  return b.build();
}

void loadRuntimeResources() {
  // Loaded once for the process and kept, since the handle is static. ASSERT_NE needs a function
  // that returns void and leaves just this one, so a failure here does not stop the caller.
  static const HMODULE dll = LoadLibraryA("QV32.dll");
  ASSERT_NE(dll, nullptr);
}

std::string picture(int width, int height) {
  // The size is part of the file name, so pictures of different sizes do not overwrite one
  // another.
  return qv::test::bitmapFile("qv_host_" + std::to_string(width) + "x" + std::to_string(height) + ".bmp",
                              width, height, RGB(0, 128, 0));
}

struct Hosted {
  HWND host = nullptr;
  HWND picture = nullptr;
};

// Shows control 1 with the named file. The field must hold the name before createImage runs. That
// call returns the picture's window, while the host's handle is read back from the control's image
// record.
Hosted showHosted(PictureWindow& w, const std::string& name) {
  loadRuntimeResources();
  w.setField(1, name);
  qv::WindowContext c = w.context();
  Hosted h;
  h.picture = qv::createImage(w.trace, c, w.site(1, kHostSite));
  h.host = reinterpret_cast<HWND>(static_cast<std::intptr_t>(w.imageRecord(1).IMAGE_HOST_HWND));
  return h;
}

// Goes through fillImage, not createImage, so the windows of the earlier showHosted call stay in
// use and its handles can still be checked afterwards.
void newPicture(PictureWindow& w, const std::string& name) {
  w.keepPanel4Copy();
  w.setField(1, name);
  qv::WindowContext c = w.context();
  // An update needs only the control's entry and record.
  qv::ControlSite site = w.site(1, RECT{});
  site.style = site.exStyle = 0;
  qv::fillImage(w.trace, c, site, nullptr);
}

struct BarState {
  // No valid bar reads -1 here, so a value that was not filled in stands out in a comparison.
  int minimum = -1, maximum = -1, position = -1;
};

BarState bar(HWND host, int which) {
  BarState b;
  GetScrollRange(host, which, &b.minimum, &b.maximum);
  b.position = GetScrollPos(host, which);
  return b;
}

// Where the picture stands in its host: minus the scroll positions.
POINT pictureAt(HWND picture) {
  const RECT r = qv::test::placeInParent(picture);
  return {r.left, r.top};
}

TEST(ImageHost, HoldsThePictureAtItsOwnSize) {
  PictureWindow w(hostPanel());
  const Hosted h = showHosted(w, picture(300, 100));
  ASSERT_NE(h.host, nullptr);
  ASSERT_NE(h.picture, nullptr);
  char name[32] = {};
  GetClassNameA(h.host, name, sizeof name);
  EXPECT_STREQ(name, "QV_04P");
  EXPECT_EQ(GetParent(h.host), w.window());
  EXPECT_EQ(GetParent(h.picture), h.host) << "the picture is the host's only child";
  EXPECT_EQ(GetDlgCtrlID(h.host), 101);
  EXPECT_EQ(GetDlgCtrlID(h.picture), 101);
  // The low 16 bits of a style belong to the window class, here the SS_ values, and the high ones
  // are the general WS_ styles. The host must have none of the former, and the picture below must
  // keep its own.
  EXPECT_EQ(GetWindowLongA(h.host, GWL_STYLE) & 0xFFFF, 0) << "the host takes the window styles only";
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(h.picture, GWL_STYLE)) & 0xFFFF,
            (kPictureStyle | SS_REALSIZEIMAGE) & 0xFFFF);
  const RECT hostPlace = qv::test::placeInParent(h.host);
  EXPECT_EQ(hostPlace.left, 150);
  EXPECT_EQ(hostPlace.right - hostPlace.left, 200);
  EXPECT_EQ(hostPlace.bottom - hostPlace.top, 100);
  const RECT picturePlace = qv::test::placeInParent(h.picture);
  // The picture's window keeps its full 300 pixels inside a host 200 wide. The host clips it, and
  // scrolling moves the whole window.
  EXPECT_EQ(picturePlace.right - picturePlace.left, 300);
  EXPECT_EQ(picturePlace.bottom - picturePlace.top, 100);
}

struct BarCase {
  int width, height;
  int vertical, horizontal;  // the ranges; 0 bar off
};

TEST(ImageHost, GivesAPictureLargerThanTheHostScrollBars) {
  const int vWidth = GetSystemMetrics(SM_CXVSCROLL), hHeight = GetSystemMetrics(SM_CYHSCROLL);
  // The host is 200 by 100. A 300 by 300 picture overflows by 200 down and 100 across, and as both
  // bars show, each range grows by the thickness of the other bar: with bars of 17 pixels, 217 and
  // 117. When one direction fits exactly, as in 300 by 100 or 200 by 150, the bar of the other
  // direction does not bring on a second one.
  const BarCase cases[] = {
      {50, 50, 0, 0},    {200, 100, 0, 0},  {300, 100, 0, 100}, {300, 300, 200 + hHeight, 100 + vWidth},
      {150, 125, 25, 0}, {200, 150, 50, 0}, {250, 60, 0, 50},
  };
  for (const BarCase& b : cases) {
    const std::string what = std::to_string(b.width) + " x " + std::to_string(b.height);
    // A new window for each size, so no range or position carries over from the case before.
    PictureWindow w(hostPanel());
    const Hosted h = showHosted(w, picture(b.width, b.height));
    const qv::ImageRuntimeRecord& r = w.imageRecord(1);
    EXPECT_EQ(r.IMAGE_VSCROLL_RANGE, b.vertical) << what;
    EXPECT_EQ(r.IMAGE_HSCROLL_RANGE, b.horizontal) << what;
    EXPECT_EQ(r.IMAGE_VSCROLL_POS, 0) << what;
    EXPECT_EQ(r.IMAGE_HSCROLL_POS, 0) << what;
    EXPECT_EQ(bar(h.host, SB_VERT).maximum, b.vertical) << what;
    EXPECT_EQ(bar(h.host, SB_HORZ).maximum, b.horizontal) << what;
    EXPECT_EQ((GetWindowLongA(h.host, GWL_STYLE) & WS_VSCROLL) != 0, b.vertical != 0) << what;
    EXPECT_EQ((GetWindowLongA(h.host, GWL_STYLE) & WS_HSCROLL) != 0, b.horizontal != 0) << what;
    EXPECT_EQ(pictureAt(h.picture).x, 0) << what;
    EXPECT_EQ(pictureAt(h.picture).y, 0) << what;
  }
}

struct ScrollStep {
  UINT message;
  WORD request;
  // Read by the thumb requests; the other steps pass 0.
  short thumb;
  int position;  // afterwards; the picture then stands at minus this
};

// Sends the steps in order, each starting from the position the last one left. After a step the
// image record, the scroll bar and the picture's place have to agree. The record is held by
// reference, so the comparisons see its current values.
void runSteps(PictureWindow& w, const Hosted& h, const ScrollStep* steps, std::size_t count) {
  const qv::ImageRuntimeRecord& r = w.imageRecord(1);
  for (std::size_t i = 0; i < count; ++i) {
    const ScrollStep& s = steps[i];
    const bool vertical = s.message == WM_VSCROLL;
    const std::string what = "step " + std::to_string(i + 1);
    EXPECT_EQ(SendMessageA(h.host, s.message, MAKEWPARAM(s.request, static_cast<WORD>(s.thumb)), 0), 0)
        << what;
    EXPECT_EQ(vertical ? r.IMAGE_VSCROLL_POS : r.IMAGE_HSCROLL_POS, s.position) << what;
    EXPECT_EQ(bar(h.host, vertical ? SB_VERT : SB_HORZ).position, s.position) << what;
    const POINT at = pictureAt(h.picture);
    EXPECT_EQ(vertical ? at.y : at.x, -s.position) << what;
    // The direction that was not scrolled must stay where its own position puts it.
    EXPECT_EQ(vertical ? at.x : at.y, vertical ? -r.IMAGE_HSCROLL_POS : -r.IMAGE_VSCROLL_POS) << what;
  }
}

TEST(ImageHost, ScrollsVerticallyWithinItsRange) {
  PictureWindow w(hostPanel());
  const Hosted h = showHosted(w, picture(150, 125));
  // The positions below hold for a range of 25 alone. A page is 25 / 10 = 2 in integers; 1 - 2 is
  // cut to 0, and both 25 + 2 and a thumb at 40 are cut to 25.
  ASSERT_EQ(w.imageRecord(1).IMAGE_VSCROLL_RANGE, 25);
  const ScrollStep steps[] = {
      {WM_VSCROLL, SB_PAGEDOWN, 0, 2},      // a page is a tenth of the range
      {WM_VSCROLL, SB_LINEUP, 0, 1},        //
      {WM_VSCROLL, SB_PAGEUP, 0, 0},        // from 1, a page up ends at 0
      {WM_VSCROLL, SB_LINEUP, 0, 0},        // nothing above the top
      {WM_VSCROLL, SB_THUMBTRACK, 25, 25},  // the end of the bar
      {WM_VSCROLL, SB_LINEDOWN, 0, 25},     // nothing below the end
      {WM_VSCROLL, SB_PAGEDOWN, 0, 25},     //
      {WM_VSCROLL, SB_THUMBPOSITION, 10, 10},
      {WM_VSCROLL, SB_ENDSCROLL, 0, 10},    // other requests do not move
      {WM_VSCROLL, SB_THUMBTRACK, 40, 25},  // beyond the range: the end
  };
  runSteps(w, h, steps, std::size(steps));
}

TEST(ImageHost, ScrollsHorizontallyWithinItsRange) {
  PictureWindow w(hostPanel());
  const Hosted h = showHosted(w, picture(300, 100));
  ASSERT_EQ(w.imageRecord(1).IMAGE_HSCROLL_RANGE, 100);
  // With a range of 100 a page is 10, so the positions run 10, 9, 10, 100, 100, 90. The last step
  // goes to the vertical bar, and runSteps then also checks that the picture still stands at x =
  // -90.
  const ScrollStep steps[] = {
      {WM_HSCROLL, SB_PAGERIGHT, 0, 10},  {WM_HSCROLL, SB_LINELEFT, 0, 9},
      {WM_HSCROLL, SB_LINERIGHT, 0, 10},  {WM_HSCROLL, SB_THUMBTRACK, 100, 100},
      {WM_HSCROLL, SB_LINERIGHT, 0, 100}, {WM_HSCROLL, SB_PAGELEFT, 0, 90},
      {WM_VSCROLL, SB_LINEDOWN, 0, 0},  // the vertical bar is off
  };
  runSteps(w, h, steps, std::size(steps));
}

TEST(ImageHost, BringsANewPictureToTheTopLeftCorner) {
  PictureWindow w(hostPanel());
  // Larger than the host both ways, with ranges of at least 200 and 100, so the thumb positions
  // 120 and 60 are reached uncut.
  const Hosted h = showHosted(w, picture(300, 300));
  SendMessageA(h.host, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 120), 0);
  SendMessageA(h.host, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 60), 0);
  ASSERT_EQ(pictureAt(h.picture).y, -120);
  ASSERT_EQ(pictureAt(h.picture).x, -60);

  newPicture(w, picture(50, 50));
  // Still a reference to the same record after the second newPicture below, so it shows the new
  // ranges there too.
  const qv::ImageRuntimeRecord& r = w.imageRecord(1);
  EXPECT_EQ(pictureAt(h.picture).x, 0);
  EXPECT_EQ(pictureAt(h.picture).y, 0);
  EXPECT_EQ(r.IMAGE_VSCROLL_RANGE, 0);
  EXPECT_EQ(r.IMAGE_HSCROLL_RANGE, 0);
  EXPECT_EQ(r.IMAGE_VSCROLL_POS, 0);
  EXPECT_EQ(r.IMAGE_HSCROLL_POS, 0);
  EXPECT_EQ(GetWindowLongA(h.host, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);

  // A larger one again starts at the corner too, with its own bars.
  newPicture(w, picture(300, 100));
  EXPECT_EQ(r.IMAGE_HSCROLL_RANGE, 100);
  EXPECT_EQ(r.IMAGE_HSCROLL_POS, 0);
  EXPECT_EQ(pictureAt(h.picture).x, 0);
}

TEST(ImageHost, LeavesScrollingToDefaultWorkWhileThePanelCloses) {
  PictureWindow w(hostPanel());
  const Hosted h = showHosted(w, picture(150, 125));
  // In either state the scroll request must change neither the record nor the picture's place.
  for (const char state : {'C', 'I'}) {
    w.cell.WC_STATE = state;
    SendMessageA(h.host, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(w.imageRecord(1).IMAGE_VSCROLL_POS, 0) << state;
    EXPECT_EQ(pictureAt(h.picture).y, 0) << state;
  }
  // The counter-check: with the state blank, the same message moves by 25 / 10 = 2, so it was the
  // state that held the picture still.
  w.cell.WC_STATE = ' ';
  SendMessageA(h.host, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  EXPECT_EQ(w.imageRecord(1).IMAGE_VSCROLL_POS, 2);
}

TEST(ImageHost, WithoutAPanelWindowDoesDefaultWorkOnly) {
  // A popup without a parent has no panel behind it, so the procedure has nothing to look up; both
  // messages must still come back with 0.
  const HWND host = CreateWindowExA(0, "QV_04P", "", WS_POPUP | WS_VSCROLL, 0, 0, 50, 50, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(SendMessageA(host, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0), 0);
  EXPECT_EQ(SendMessageA(host, qv::PrivateMessage::kSize, 0, 0), 0);
  DestroyWindow(host);
}

TEST(ImageHost, ReportsAHostThatNamesNoControlOfThePanel) {
  // Has to exist before the message is sent: the box is modal, so SendMessageA does not return
  // until the box has been answered.
  qv::test::BoxWatcher boxes(0, IDOK);
  PictureWindow w(hostPanel());
  // The panel's controls have the identifiers 101 to 103, so 199 matches none of them.
  const HWND stray = CreateWindowExA(0, "QV_04P", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, w.window(),
                                     reinterpret_cast<HMENU>(199), GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(stray, nullptr);
  // A recognisable value that is no real window, to be found again in the queued message. The flag
  // starts blank so that the 'C' expected later must have been written by the error path.
  w.cell.WC_REFOCUS_CONTROL = 0x1234;
  w.cell.WC_FRESH_FLAG = ' ';
  EXPECT_EQ(SendMessageA(stray, qv::PrivateMessage::kSize, 0, 0), 0);
  ASSERT_TRUE(boxes.waitFor(1));
  const qv::test::SeenBox box = boxes.seen()[0];
  EXPECT_EQ(box.title, "GUI Quorvel detected an internal error while processing panel PHOST");
  EXPECT_NE(box.text.find(
                "Please notify Brevlund:  QV_20P attempted to set field offset using an invalid control ID."),
            std::string::npos)
      << box.text;
  EXPECT_EQ(w.cell.WC_FRESH_FLAG, 'C');
  MSG m{};
  // Taken from the queue and not dispatched, so the made-up handle is not used. For WM_NEXTDLGCTL
  // an lParam of TRUE means that wParam is a window handle and not a direction.
  ASSERT_TRUE(PeekMessageA(&m, w.window(), WM_NEXTDLGCTL, WM_NEXTDLGCTL, PM_REMOVE))
      << "a modeless dialog gets its focus control back";
  EXPECT_EQ(m.wParam, 0x1234u);
  EXPECT_EQ(m.lParam, TRUE);

  // A host whose identifier names a control that is no picture changes nothing.
  const HWND other = CreateWindowExA(0, "QV_04P", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, w.window(),
                                     reinterpret_cast<HMENU>(102), GetModuleHandleA(nullptr), nullptr);
  EXPECT_EQ(SendMessageA(other, qv::PrivateMessage::kSize, 0, 0), 0);
  // Still the one box from the stray host: the text control's identifier raised no second one.
  EXPECT_EQ(boxes.seen().size(), 1u);
}

// A mouse click on the picture, in either presentation, reaches the picture control, which the
// control set-up subclasses to report it.
TEST(ImageHost, PassesAClickOnThePictureToThePictureControl) {
  PictureWindow w(hostPanel());
  const Hosted h = showHosted(w, picture(300, 300));
  w.setField(3, picture(50, 50));
  qv::WindowContext c = w.context();
  // The stretched picture covers x = 10 to 110 and the host starts at 150, so neither covers the
  // other's click point.
  const HWND stretched = qv::createImage(w.trace, c, w.site(3, RECT{10, 10, 100, 50}));
  ASSERT_NE(stretched, nullptr);
  SetForegroundWindow(w.window());
  for (const HWND target : {h.picture, stretched}) {
    RECT r{};
    GetWindowRect(target, &r);
    // Measured from the corner, not the middle: the hosted picture is 300 by 300 in a host 100
    // high, so its middle at 150 down is clipped away, while 20 by 20 is visible in both.
    const POINT centre{r.left + 20, r.top + 20};
    // If another window covers the point, the click would go there, and this check tells that
    // apart from a picture that ignores clicks.
    EXPECT_EQ(WindowFromPoint(centre), target);
    MessageRecorder recorder(target);
    SetCursorPos(centre.x, centre.y);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
    // SendInput puts the click into the system's input, and the messages arrive later. The loop
    // dispatches this thread's messages until the button press is recorded or three seconds have
    // passed.
    const DWORD until = GetTickCount() + 3000;
    while (recorder.between(WM_LBUTTONDOWN, WM_LBUTTONDOWN).empty() && GetTickCount() < until) {
      MSG m{};
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
      Sleep(10);
    }
    EXPECT_EQ(recorder.between(WM_LBUTTONDOWN, WM_LBUTTONDOWN).size(), 1u) << "no click reached the picture";
  }
}

// The display manager registers the host class with the host's procedure at its start.
QV_CHILD_CASE(hostClassOfTheRuntime) {
  qv::test::BoxReporter boxes;
  qv::test::TestPanel main = qv::test::mainPanel("PHMAIN");
  if (main.call(qv::DisplayOption::kDisplayAndReturn) != 0) return 2;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  // Looked up while the main window is open; the result is kept so that the window is closed
  // before either failure is returned.
  const bool found = GetClassInfoExA(GetModuleHandleA(nullptr), "QV_04P", &wc) != FALSE;
  main.call(qv::DisplayOption::kClose);
  if (!found) return 3;
  return wc.lpfnWndProc == QV_04P ? 0 : 4;
}

TEST(ImageHost, IsTheClassTheRuntimeRegisters) {
  const qv::test::ChildResult r = qv::test::runChild("hostClassOfTheRuntime");
  // Checked first, because the exit code of a child that did not finish says nothing.
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

// The picture overflows its host in width alone, so the trace has one bar switched off and one in
// use.
QV_CHILD_CASE(tracedHost) {
  PictureWindow w(hostPanel());
  const Hosted h = showHosted(w, picture(300, 100));
  return h.host != nullptr ? 0 : 1;
}

TEST(ImageHost, TracesTheBarsItComputes) {
  const qv::test::TracedRun traced = qv::test::runTraced("tracedHost");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  ASSERT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  const auto reset = qv::test::withLabel(lines, "Reset IMAGE scroll state");
  ASSERT_EQ(reset.size(), 1u);
  EXPECT_EQ(reset[0].routine.substr(0, 6), "QV_04P");
  const auto sizes = qv::test::withLabel(lines, "Scrollbar (V)    (cX/cY/maxX/maxY)");
  ASSERT_EQ(sizes.size(), 1u);
  // The four values are the host's width and height, then the picture's: 200 and 100, 300 and 100.
  // 100 against 100 leaves the vertical bar off, and 300 against 200 keeps the horizontal one,
  // hence one "off" line and not two.
  EXPECT_EQ(sizes[0].value(1), qv::test::numberShown(200, 20));
  EXPECT_EQ(sizes[0].value(2), qv::test::numberShown(100));
  EXPECT_EQ(sizes[0].value(3), qv::test::numberShown(300));
  EXPECT_EQ(sizes[0].value(4), qv::test::numberShown(100));
  EXPECT_EQ(qv::test::withLabel(lines, "Vertical Scrollbar off").size(), 1u);
  EXPECT_TRUE(qv::test::withLabel(lines, "Horizontal Scrollbar off").empty());
}

// A picture in a host and a progress bar register their field's tool tip; a stretched picture
// registers none.
TEST(ImageHost, RegistersThePicturesToolTip) {
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PTIPS");
  b.control(qv::ControlType::kStaticImage)
      .at(80, 5, 100, 50)
      .style(kPictureStyle | SS_REALSIZEIMAGE)
      .field(120)
      .help({"The hosted picture"});
  b.control(qv::ControlType::kProgress)
      .at(5, 70, 60, 10)
      .style(WS_CHILD | WS_VISIBLE)
      .field(3)
      .help({"Done"});
  b.control(qv::ControlType::kStaticImage)
      .at(5, 5, 50, 25)
      .style(kPictureStyle)
      .field(120)
      .help({"Not shown"});
  PictureWindow w(b.build());
  const HWND tips = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                    w.window(), nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(tips, nullptr);
  // The handle must be in the globals before the controls are made, because they register their
  // tips during creation.
  w.globals.TOOLTIP_HWND = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(tips));
  loadRuntimeResources();
  w.setField(2, "050");
  qv::WindowContext c = w.context();
  const HWND hosted = qv::createImage(w.trace, c, w.site(1, kHostSite));
  const HWND bar = qv::createProgressBar(w.trace, c, w.site(2, RECT{10, 150, 120, 20}));
  qv::createImage(w.trace, c, w.site(3, RECT{10, 10, 100, 50}));
  // Three controls have a help text, but the stretched picture must not add a tool.
  ASSERT_EQ(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 2);
  for (int i = 0; i < 2; ++i) {
    TTTOOLINFOA info{};
    info.cbSize = 44;
    ASSERT_TRUE(SendMessageA(tips, TTM_ENUMTOOLSA, i, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.hwnd, w.window());
    EXPECT_EQ(info.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS));
    // With TTF_IDISHWND the tool's uId is a window handle. The tools come back in the order of
    // creation: index 0 is the picture window that createImage returned, not its host, and index 1
    // is the progress bar.
    EXPECT_EQ(reinterpret_cast<HWND>(info.uId), i == 0 ? hosted : bar);
  }
  DestroyWindow(tips);
}

}  // namespace
