// Common-dialog wrappers: dialogs closed by the test's box watcher, the dialog error and its
// sentence that a failure keeps (the open dialog always, the others only while tracing).
#include <windows.h>
// The headers below need the types of windows.h.
#include <cderr.h>
#include <commdlg.h>
#include <gtest/gtest.h>

#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::test::BoxWatcher;

// Opens real common dialogs and has a watcher press a button in them, because each call blocks
// until its dialog closes. Small structs prepare the records, and runDialog passes one to an entry
// and returns the result. Before most calls a known error is planted, which shows whether the
// entry kept a dialog error: the open dialog does so untraced, the others just under the tracing
// caller. The final test checks the exact text of the failure lines written by a child process.
const DebugBlock kCaller = qv::test::programBlock("DLGTEST");
const DebugBlock kTracingCaller = qv::test::programBlock("DLGTEST", '9');

constexpr std::string_view kCancelled =
    "CDERR-GENERALCODES: User selected Cancel or other unclassified error.";
constexpr std::string_view kTooSmall = "OPEN-SAVE-FILESPEC is too small.";

// The dialog records in the forms the callers fill.
struct FileDialog {
  OPENFILENAMEA record{};
  char file[300] = {};
  // The record points into this object's own buffer, so the object must stay where it is while in
  // use. `room` is the size the dialog is told, which may be less than the real 300. The name must
  // be shorter than the array, whose zero fill ends the string.
  explicit FileDialog(std::string_view initialName = {}, DWORD room = 300) {
    // The size of the older record, without the members added at its end later.
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    std::memcpy(file, initialName.data(), initialName.size());
    record.lpstrFile = file;
    record.nMaxFile = room;
    record.lpstrInitialDir = "C:\\windows\\temp";
    record.Flags = OFN_EXPLORER;
  }
};

struct ColourDialog {
  CHOOSECOLORA record{};
  // The colour dialog expects room for exactly 16 custom colours, even when none are set.
  COLORREF custom[16] = {};
  ColourDialog() {
    record.lStructSize = sizeof record;
    record.lpCustColors = custom;
  }
};

struct FontDialog {
  CHOOSEFONTA record{};
  LOGFONTA font{};
  FontDialog() {
    record.lStructSize = sizeof record;
    record.lpLogFont = &font;
    // Says which fonts to list; the dialog needs such a choice to have anything to offer.
    record.Flags = CF_SCREENFONTS;
  }
};

struct PrintDialog {
  PRINTDLGA record{};
  PrintDialog() { record.lStructSize = sizeof record; }
};

using DialogEntry = void (*)(const DebugBlock*, void*, std::int32_t*);

// Shows the dialog and lets the watcher press `button` in it.
std::int32_t runDialog(const DebugBlock& caller, DialogEntry entry, void* record, int button = IDCANCEL) {
  // Must exist before the call: the dialog is modal, so nothing after the entry runs until a
  // button is pressed.
  BoxWatcher watcher(0, button);
  std::int32_t result = -1;
  entry(&caller, record, &result);
  // Without this, a 0 from a dialog that never appeared would pass for a cancelled one.
  EXPECT_TRUE(watcher.waitFor(1, 1000)) << "the dialog was shown and closed";
  return result;
}

TEST(CommonDialogWrappers, ACancelledOpenDialogKeepsCodeZeroWithItsSentence) {
  qv::test::keepInvalidHandle(kCaller);
  FileDialog dialog;
  EXPECT_EQ(runDialog(kCaller, QX_GETOPENFILENAME, &dialog.record), 0);
  EXPECT_EQ(qv::test::keptError().code, 0);
  EXPECT_EQ(qv::test::keptError().text, kCancelled);
  // Dialog errors come from CommDlgExtendedError, not GetLastError, and a cancel is reported there
  // as 0.
  EXPECT_EQ(qv::test::lastErrorCode(kCaller), ERROR_INVALID_HANDLE)
      << "the last Windows error is not touched";
}

TEST(CommonDialogWrappers, AFileNameTooLongForTheBufferGivesItsOwnSentence) {
  // The bare name fits in 16 characters, but the dialog returns the full path:
  // C:\windows\temp\x.txt has 21 characters and needs 22 with its end, so confirming fails.
  FileDialog dialog("x.txt", 16);
  EXPECT_EQ(runDialog(kCaller, QX_GETOPENFILENAME, &dialog.record, IDOK), 0);
  EXPECT_EQ(qv::test::keptError().code, FNERR_BUFFERTOOSMALL);
  EXPECT_EQ(qv::test::keptError().text, kTooSmall);
}

// The other dialogs keep their error only while tracing.
TEST(CommonDialogWrappers, OtherCancelledDialogsKeepNothingUntraced) {
  struct Case {
    const char* name;
    DialogEntry entry;
    void* record;
  };
  FileDialog save;
  ColourDialog colour;
  FontDialog font;
  PrintDialog print;
  const Case cases[] = {{"save", QX_GETSAVEFILENAME, &save.record},
                        {"colour", QX_CHOOSECOLOR, &colour.record},
                        {"font", QX_CHOOSEFONT, &font.record},
                        {"print", QX_PRINTDLG, &print.record}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Planted anew for each dialog, so a failure is reported under the right name.
    qv::test::keepInvalidHandle(kCaller);
    EXPECT_EQ(runDialog(kCaller, c.entry, c.record), 0);
    EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_HANDLE);
  }
}

// Exit code 0: every cancelled dialog kept code 0 and its sentence, the too-small buffer its code, and
// the last Windows error stayed.
QV_CHILD_CASE(traced_dialogs) {
  FileDialog open, save, tooSmall("x.txt", 16);
  ColourDialog colour;
  FontDialog font;
  PrintDialog print;
  const struct {
    DialogEntry entry;
    void* record;
    int button;
    std::int32_t code;
  } cases[] = {{QX_GETOPENFILENAME, &open.record, IDCANCEL, 0},
               {QX_GETSAVEFILENAME, &save.record, IDCANCEL, 0},
               {QX_CHOOSECOLOR, &colour.record, IDCANCEL, 0},
               {QX_CHOOSEFONT, &font.record, IDCANCEL, 0},
               {QX_PRINTDLG, &print.record, IDCANCEL, 0},
               {QX_GETOPENFILENAME, &tooSmall.record, IDOK, FNERR_BUFFERTOOSMALL}};
  // The exit code is a count of failed checks, not the number of a step.
  int failures = 0;
  for (const auto& c : cases) {
    qv::test::keepInvalidHandle(kTracingCaller);
    if (runDialog(kTracingCaller, c.entry, c.record, c.button) != 0) ++failures;
    if (qv::test::keptError().code != c.code) ++failures;
    if (qv::test::lastErrorCode(kTracingCaller) != ERROR_INVALID_HANDLE) ++failures;
  }
  // A confirmed open dialog keeps nothing and writes no line after the call.
  FileDialog chosen("x.txt");
  qv::test::keepInvalidHandle(kTracingCaller);
  if (runDialog(kTracingCaller, QX_GETOPENFILENAME, &chosen.record, IDOK) == 0) ++failures;
  if (qv::test::keptError().code != ERROR_INVALID_HANDLE) ++failures;
  return failures;
}

TEST(CommonDialogWrappers, TracedFailuresWriteTheCodeAndTheSentence) {
  const auto run = qv::test::runTraced("traced_dialogs");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  using qv::test::labelled;
  // The values fill 80 columns: 10 digits of code, 13 blanks and 57 characters of text. The
  // sentence has 69 characters, so its last 12 are cut.
  const std::string cancelled = "0000000000" + std::string(13, ' ') + std::string(kCancelled.substr(0, 57));
  for (const char* name : {"GetOpenFileName", "GetSaveFileName", "ChooseColor", "ChooseFont", "PrintDlg"}) {
    SCOPED_TRACE(name);
    // The open dialog is called three times: cancelled, too small and confirmed.
    EXPECT_EQ(labelled(run.lines, name).size(), name == std::string("GetOpenFileName") ? 3u : 1u)
        << "the pre-call lines; no result line, the confirmed open dialog's included";
    const auto failed = labelled(run.lines, std::string(">") + name);
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed[0].values, cancelled);
    EXPECT_EQ(failed[0].caller, "DLGTEST ");
  }
  const auto tooSmall = labelled(run.lines, ">GetOpenFileName");
  ASSERT_EQ(tooSmall.size(), 2u);
  // Index 0 is the cancelled dialog. 12291 is FNERR_BUFFERTOOSMALL in decimal, and this shorter
  // sentence is padded instead of cut.
  EXPECT_EQ(tooSmall[1].values,
            qv::test::padded("0000012291" + std::string(13, ' ') + std::string(kTooSmall), 80));
}

}  // namespace
