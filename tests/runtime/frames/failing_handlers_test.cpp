// A handler of each window kind that fails: the message is answered by the kind's default
// procedure, as one the procedure does not handle, and the process goes on.
#include <gtest/gtest.h>
#include <windows.h>

#include <new>
#include <string>

#include "runtime/entries/internal/window_procedure.h"
#include "tests/runtime/panel/keyboard/subclass_fixture.h"

namespace {

using qv::builder::PanelBuilder;
namespace CT = qv::ControlType;

// failOn receives the message alone, so the message to fail on and the count live at file level;
// FailingHandlers sets both.
UINT failingMessage = 0;
int failures = 0;

// Counts before it throws, so the count also proves that a handler was reached. Other messages
// return and are handled as usual.
void failOn(UINT message) {
  if (message != failingMessage) return;
  ++failures;
  throw std::bad_alloc();
}

// While it lives, every handler that would run for `message` fails first.
struct FailingHandlers {
  explicit FailingHandlers(UINT message) {
    failingMessage = message;
    failures = 0;
    qv::procedure::handlerFault() = failOn;
  }
  // Clears the hook instead of restoring an earlier one, so two of these objects must not overlap.
  ~FailingHandlers() { qv::procedure::handlerFault() = nullptr; }
};

class FailingHandler : public qv::test::SubclassedPanel {
 protected:
  void SetUp() override {
    SubclassedPanel::SetUp();
    PanelBuilder b(qv::PanelType::kPopup, "PFAULT");
    b.control(CT::kEdit).at(5, 5, 80, 12).field(20, '\x02');
    show(b);
  }

  HWND child(const char* windowClass, int id) {
    return CreateWindowExA(0, windowClass, "", WS_CHILD, 0, 0, 40, 20, dialog,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                           nullptr);
  }

  // What an edit control answers WM_GETDLGCODE with on its own.
  LRESULT editsOwnDialogCode() {
    // A fresh edit without the subclass gives the reference answer, so no code has to be written
    // into the test.
    const HWND plain = child("EDIT", 700);
    const LRESULT code = SendMessageA(plain, WM_GETDLGCODE, 0, 0);
    DestroyWindow(plain);
    return code;
  }
};

TEST_F(FailingHandler, TheControlSubclassLeavesTheMessageToTheControl) {
  const HWND edit = make(1, "EDIT");
  qv::test::type(edit, "x");
  // The same letter is refused first, so its arrival below can come only from the edit control's
  // own handling.
  ASSERT_EQ(qv::test::windowText(edit), "") << "the subclass keeps letters out of a number";
  FailingHandlers failing(WM_CHAR);
  qv::test::type(edit, "x");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(qv::test::windowText(edit), "x") << "the edit control took the character itself";
}

TEST_F(FailingHandler, TheLabelEditSubclassLeavesTheMessageToTheEditor) {
  const HWND editor = child("EDIT", 701);
  static qv::ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
  qv::WindowContext c = qv::enterWindow(trace, dialog, WM_NULL, 0, 0);
  qv::subclassLabelEdit(trace, c, editor);
  qv::leaveWindow(trace, c);
  // Measured while no fault is installed. The next check shows the subclass at work with
  // DLGC_WANTALLKEYS; under the fault the same message has to give the plain edit's answer.
  const LRESULT own = editsOwnDialogCode();
  ASSERT_EQ(SendMessageA(editor, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS);
  FailingHandlers failing(WM_GETDLGCODE);
  EXPECT_EQ(SendMessageA(editor, WM_GETDLGCODE, 0, 0), own);
  EXPECT_EQ(failures, 1);
  DestroyWindow(editor);
}

TEST_F(FailingHandler, ThePanelWindowAnswersAsItsDialog) {
  // Called directly, the dialog procedure gives the expected value without passing through the
  // panel's own procedure.
  const LRESULT byDialog = DefDlgProcA(dialog, DM_GETDEFID, 0, 0);
  FailingHandlers failing(DM_GETDEFID);
  EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), byDialog);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(IsWindow(dialog));
}

TEST_F(FailingHandler, ThePictureHostAnswersAsAPlainWindow) {
  const HWND host = child("QV_04P", 702);
  ASSERT_NE(host, nullptr);
  FailingHandlers failing(WM_VSCROLL);
  EXPECT_EQ(SendMessageA(host, WM_VSCROLL, SB_LINEDOWN, 0), 0);
  // A handled scroll could answer 0 too; the count shows that the handler was entered and failed.
  EXPECT_EQ(failures, 1);
  DestroyWindow(host);
}

// A window made with a failing WM_CREATE handler is made all the same: the default answer is 0.
struct CreatedKind {
  const char* name;
  WNDPROC procedure;
  // True for a kind made as a child of the dialog, false for a top-level window.
  bool child;
};

class FailingCreation : public FailingHandler, public testing::WithParamInterface<CreatedKind> {};

TEST_P(FailingCreation, TheWindowIsMadeAsByTheDefaultProcedure) {
  const CreatedKind kind = GetParam();
  WNDCLASSA wc{};
  wc.lpfnWndProc = kind.procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.cbWndExtra = 12;
  wc.lpszClassName = kind.name;
  RegisterClassA(&wc);
  // WM_CREATE is sent inside CreateWindowExA, so the fault must be in place before that call. An
  // answer of -1 would make it return null; 0 lets the window be made.
  FailingHandlers failing(WM_CREATE);
  const HWND w = kind.child ? child(kind.name, 703)
                            : CreateWindowExA(0, kind.name, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr,
                                              nullptr, wc.hInstance, nullptr);
  EXPECT_NE(w, nullptr);
  EXPECT_EQ(failures, 1);
  if (w != nullptr) DestroyWindow(w);
}

// The class names also become the test name suffixes, where googletest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(FrameKinds, FailingCreation,
                         testing::Values(CreatedKind{"FaultMdiFrame", &QV_01P, false},
                                         CreatedKind{"FaultMainWindow", &QV_02P, false},
                                         CreatedKind{"FaultScrollingClient", &QV_03P, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailingHandler, TheSheetFrameAnswersAsItsDialog) {
  const HWND frame = CreateWindowExA(0, "#32770", "", WS_POPUP, 0, 0, 100, 80, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(frame, nullptr);
  // Asked while the frame still has the system's dialog procedure. The next line puts QV_20M in
  // its place, after which the answer would no longer be an independent reference.
  const LRESULT byDialog = SendMessageA(frame, DM_GETDEFID, 0, 0);
  SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QV_20M));
  FailingHandlers failing(DM_GETDEFID);
  EXPECT_EQ(SendMessageA(frame, DM_GETDEFID, 0, 0), byDialog);
  EXPECT_EQ(failures, 1);
  DestroyWindow(frame);
}

}  // namespace
