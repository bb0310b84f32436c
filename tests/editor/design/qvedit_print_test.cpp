// Print and Print Setup of a design window on the real QVEDIT.exe: the window's picture as one page
// of the test command's PDF queue, the printer chosen in the print dialog at the first Print and
// kept for the next one, chosen again by Print Setup.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/runtime/winapi/services/test_printers.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

constexpr std::int16_t kPrint = 423, kPrintSetup = 424;
constexpr const char* kJob = "GUI Quorvel Screen Print";

// The prints the controller traced since the cursor.
std::size_t printsTraced(const EventLogCursor& cursor) {
  return withLabel(cursor.newLines(), "Print window (Done/Code)").size();
}

TEST(DesignWindowPrint, PrintChoosesThePrinterOnceAndPrintSetupChoosesAgain) {
  QV_NEED_PDF_QUEUE();
  ScratchDirectory scratch("qvedit_print");
  const std::string folder = scratch.path() + "\\";
  useSessionProfile(folder);
  writePanel(folder, "PPRINT");
  EditorRun editor(folder + "PPRINT.COB", {{"QV", "9F"}});
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";

  FILETIME since = timeNow();
  {
    DialogDriver dialog({}, IDOK, editor.processId());
    ASSERT_TRUE(editor.choose(kPrint, [&] { return dialog.handled(); }))
        << "no print dialog at the first Print";
  }
  auto pdf = waitForPdf(kJob, since);
  ASSERT_TRUE(pdf) << "no PDF of the window";
  EXPECT_EQ(pdf->pages, 1);

  // The printer chosen stays: the second Print asks nothing.
  since = timeNow();
  {
    const EventLogCursor cursor;
    DialogDriver dialog({}, IDCANCEL, editor.processId());
    ASSERT_TRUE(editor.choose(kPrint, [&] { return printsTraced(cursor) > 0; })) << "no second print";
    EXPECT_FALSE(dialog.handled()) << "the second Print asked for the printer again";
  }
  pdf = waitForPdf(kJob, since);
  ASSERT_TRUE(pdf) << "no PDF of the second Print";
  EXPECT_EQ(pdf->pages, 1);

  // Print Setup asks again; its Cancel prints nothing and says nothing.
  {
    DialogDriver dialog({}, IDCANCEL, editor.processId());
    ASSERT_TRUE(editor.choose(kPrintSetup, [&] { return dialog.handled(); }))
        << "no print dialog at Print Setup";
    ASSERT_TRUE(dialog.waitClosed());
  }
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  since = timeNow();
  {
    DialogDriver dialog({}, IDOK, editor.processId());
    ASSERT_TRUE(editor.choose(kPrintSetup, [&] { return dialog.handled(); }))
        << "no print dialog at Print Setup";
  }
  pdf = waitForPdf(kJob, since);
  ASSERT_TRUE(pdf) << "no PDF after Print Setup";
  EXPECT_EQ(pdf->pages, 1);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
