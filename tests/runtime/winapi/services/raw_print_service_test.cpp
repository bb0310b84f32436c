// A file printed unchanged: the bytes that reach a capture printer's port (prefix, file, final form
// feed, trailer) byte for byte, the pieces and pages the job is sent in as the traced run shows
// them, the default printer's PDF, and the failures with their own codes and texts.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/records/services/printer_records.h"
#include "runtime/records/services/service_list.h"
#include "tests/runtime/winapi/services/handed_runtime.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/runtime/winapi/services/test_printers.h"
#include "tests/support/box_watcher.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace qv::services;
using qv::test::nulBytes;
using qv::test::ScratchDirectory;
using qv::test::ServiceCallAreas;

// Kept as a string of its own because a hex escape takes every hex digit that follows: "\x0c"
// written directly before "cdef" in one literal would swallow those letters too.
const std::string kFormFeed = "\x0c";
const std::string kEscape = "\x1b";

// The printer is set up at the first call and then shared by the tests of the process. Each test
// has to take its own job from it, or the next one would find that job.
qv::test::CapturePrinter& capture() {
  static qv::test::CapturePrinter printer("QV raw capture");
  return printer;
}

// A macro and not a function, because GTEST_FAIL returns from the function it stands in, which has
// to be the test itself. The child cases return a value and ask ready() instead.
#define QV_NEED_CAPTURE() \
  QV_NEED_PDF_QUEUE();    \
  if (!capture().ready()) GTEST_FAIL() << "the capture printer could not be added"

// The inputs of one call, with defaults for a plain job: blanks in the one-character options, RAW
// data and a job name of its own for each object.
struct RawFields {
  std::string printer;
  std::string file;
  std::string prefix;
  std::string trailer;
  char pages = ' ';
  char finalFormFeed = ' ';
  char place = ' ';
  std::string document = qv::test::uniqueJobName("QVRAW");
  std::string datatype = "RAW";
};

// Builds the call areas from the fields, with the print record in area 0. A test that needs
// something else, such as an owner window or a prefilled settings area, changes the returned areas
// before run().
ServiceCallAreas rawCall(const RawFields& f) {
  ServiceCallAreas c(kFunctionPrintFileRaw);
  auto& r = c.as<RawPrintRecord>(0);
  qv::setText(r.PRINTER_NAME, f.printer);
  // No owner window means that no printer dialog is shown, even when the printer name is blank.
  r.OWNER = 0;
  qv::setText(r.DOCUMENT_NAME, f.document);
  qv::setText(r.FILE_NAME, f.file);
  r.FILE_PLACE = f.place;
  qv::setText(r.DATATYPE, f.datatype);
  qv::setText(r.PREFIX, f.prefix);
  // Blanks in a trailer are sent: a trailer of none is X'00'.
  std::memset(r.TRAILER, 0, sizeof r.TRAILER);
  // Copied without a length check, so a test's trailer must fit the 200 bytes of the field.
  std::memcpy(r.TRAILER, f.trailer.data(), f.trailer.size());
  r.PAGE_PER_FORM_FEED = f.pages;
  r.FINAL_FORM_FEED = f.finalFormFeed;
  return c;
}

// Makes job bytes readable in a failure message: "a", a form feed and "b" become a<0C>b. Only the
// first 80 bytes are shown, followed by the total length when there are more, as some jobs run to
// 40000 bytes.
std::string shown(const std::string& bytes) {
  std::string text;
  // Taken as unsigned, so that bytes from X'80' on are not negative and print as two hex digits.
  for (unsigned char b : bytes.substr(0, 80)) {
    char hex[8];
    std::snprintf(hex, sizeof hex, b >= 0x20 && b < 0x7f ? "%c" : "<%02X>", b);
    text += hex;
  }
  return text + (bytes.size() > 80 ? "... (" + std::to_string(bytes.size()) + " bytes)" : "");
}

// --- The byte stream ------------------------------------------------------------------------------

struct StreamCase {
  const char* name;
  std::string file;
  std::string prefix, trailer;
  // Put into the record as they are: pages asks for a page per form feed, finalFormFeed for the
  // form feed after the file.
  char pages, finalFormFeed;
  std::string expected;
};

std::string block(char c, std::size_t n) {
  return std::string(n, c);
}

TEST(RawPrint, TheBytesSentAreThePrefixTheFileTheFormFeedAndTheTrailer) {
  QV_NEED_CAPTURE();
  const std::string trailer = kEscape + "E  ";  // trailing blanks belong to a trailer
  // The form feed cases turn on the last five bytes of the file. In "ab", form feed, "cdef" it is
  // the fifth from the end and C adds none; with "cdefg" behind it, it is the sixth and C adds
  // one. The 20000-byte cases put those five bytes across a block boundary: with "b" ending the
  // first block and "cdef" in the second, the last block alone is too short to decide. A prefix
  // loses its trailing blanks, a trailer keeps them.
  const StreamCase cases[] = {
      {"file alone", "abc", "", "", ' ', ' ', "abc"},
      {"prefix, trailer with its blanks", "abc", kEscape + "(s3B   ", trailer + "\x07\x01", ' ', ' ',
       kEscape + "(s3B" + "abc" + trailer},
      {"prefix with inner blanks", "x", "A B\x01 C", "", ' ', ' ', "A B\x01 C" + std::string("x")},
      {"C adds a form feed", "abc", "", "", ' ', 'C', "abc" + kFormFeed},
      {"C adds none after a last form feed", "abc" + kFormFeed, "", "", ' ', 'C', "abc" + kFormFeed},
      {"C adds none when a form feed is among the last five", "ab" + kFormFeed + "cdef", "", "", ' ', 'C',
       "ab" + kFormFeed + "cdef"},
      {"C adds one when the form feed is sixth from the end", "ab" + kFormFeed + "cdefg", "", "", ' ', 'C',
       "ab" + kFormFeed + "cdefg" + kFormFeed},
      {"F always adds one", "abc" + kFormFeed, "", "", ' ', 'F', "abc" + kFormFeed + kFormFeed},
      {"Y sends the same bytes", "ab" + kFormFeed + "c" + kFormFeed, "P", "T", 'Y', 'C',
       "Pab" + kFormFeed + "c" + kFormFeed + "T"},
      {"two full blocks and the end", block('a', 20000) + block('b', 20000), "", "", ' ', 'C',
       block('a', 20000) + block('b', 20000) + kFormFeed},
      {"the last five bytes span two blocks", block('a', 19998) + kFormFeed + "b" + "cdef", "", "", 'Y', 'C',
       block('a', 19998) + kFormFeed + "bcdef" + kFormFeed},
      {"a form feed in the second block's last five", block('a', 20000) + "b" + kFormFeed, "", "", ' ', 'C',
       block('a', 20000) + "b" + kFormFeed},
      {"an empty file", "", "<", ">", ' ', 'C', "<" + kFormFeed + ">"},
  };
  ScratchDirectory dir("qv-raw-bytes");
  for (const StreamCase& k : cases) {
    SCOPED_TRACE(k.name);
    // The same file is overwritten for each case, so a case must have finished with it before the
    // next begins.
    dir.write("job.prn", k.file);
    RawFields f;
    f.printer = capture().name();
    f.file = dir.file("job.prn");
    f.prefix = k.prefix;
    f.trailer = k.trailer;
    f.pages = k.pages;
    f.finalFormFeed = k.finalFormFeed;
    ServiceCallAreas c = rawCall(f);
    c.run();
    qv::test::expectDone(c);
    // Takes the job away from the capture printer, so that the next case sees only its own bytes.
    const auto sent = capture().takeJob();
    ASSERT_TRUE(sent) << "nothing reached the port";
    EXPECT_EQ(*sent, k.expected) << "sent " << shown(*sent) << "\nexpected " << shown(k.expected);
    EXPECT_EQ(ScratchDirectory::read(dir.file("job.prn")), k.file) << "the file is left as it was";
  }
}

// The trimmed texts are written back into the caller's record, and a blank datatype becomes RAW.
TEST(RawPrint, TheRecordsTextsAreTrimmedInPlace) {
  QV_NEED_CAPTURE();
  ScratchDirectory dir("qv-raw-record");
  dir.write("job.prn", "x");
  RawFields f;
  f.printer = capture().name();
  f.file = dir.file("job.prn");
  f.prefix = "P";
  f.trailer = "T  ";
  // Handed over blank, to be filled in by the call.
  f.datatype = "";
  ServiceCallAreas c = rawCall(f);
  c.run();
  qv::test::expectDone(c);
  const auto& r = c.as<RawPrintRecord>(0);
  // Whole fields are compared, so the check covers the filling behind the text as well: three
  // letters and seven X'00' make up the ten bytes.
  EXPECT_EQ(std::string(r.DATATYPE, 10), "RAW" + nulBytes(7));
  EXPECT_EQ(std::string(r.PREFIX, 300), "P" + nulBytes(299));
  EXPECT_EQ(std::string(r.TRAILER, 200), "T  " + nulBytes(197));
  EXPECT_EQ(std::string(r.PRINTER_NAME, 100), capture().name() + nulBytes(100 - capture().name().size()));
  // Unlike the texts above, this field keeps its blanks.
  EXPECT_EQ(std::string(r.FILE_NAME, 250), qv::test::padded(f.file, 250))
      << "the file name is closed in a copy";
  const auto sent = capture().takeJob();
  ASSERT_TRUE(sent);
  EXPECT_EQ(*sent, "PxT  ");
  // The settings of the printer the job went to.
  const auto* settings = reinterpret_cast<const DEVMODEA*>(c.buffer(1));
  // dmDeviceName holds 32 characters with the closing X'00', so a longer printer name would be cut
  // after 31.
  EXPECT_STREQ(reinterpret_cast<const char*>(settings->dmDeviceName), capture().name().substr(0, 31).c_str());
}

// --- Pieces and pages -----------------------------------------------------------------------------

// The job of the traced cases: a block of 20000 bytes with a form feed after its first three bytes,
// then a block of 5000 bytes, with prefix, final form feed and trailer.
std::string pieceFile() {
  // 2 + 1 + 19997 bytes fill the first block exactly, so the second one holds nothing but the 5000
  // bytes of "d".
  return "ab" + kFormFeed + block('c', 19997) + block('d', 5000);
}

// Runs in the child and returns its exit code: 0 when the status is 1 and the port got the
// expected bytes, otherwise 1. The parent reads the division into writes and pages from the trace,
// which the bytes alone cannot show.
int printPieces(char pages) {
  ScratchDirectory dir(std::string("qv-raw-pieces-") + pages);
  dir.write("job.prn", pieceFile());
  RawFields f;
  f.printer = capture().name();
  f.file = dir.file("job.prn");
  f.prefix = "PRE";
  f.trailer = "TRAILER";
  f.pages = pages;
  f.finalFormFeed = 'C';
  ServiceCallAreas c = rawCall(f);
  c.run();
  const auto sent = capture().takeJob();
  // The test for a job comes before its contents are read, since takeJob may return nothing.
  return c.record.STATUS == 1 && sent && *sent == "PRE" + pieceFile() + kFormFeed + "TRAILER" ? 0 : 1;
}

QV_CHILD_CASE(raw_pieces_per_form_feed) {
  // Exit code 2 keeps a missing capture printer apart from a job with the wrong bytes, which gives
  // 1.
  return capture().ready() ? printPieces('Y') : 2;
}

QV_CHILD_CASE(raw_pieces_per_block) {
  return capture().ready() ? printPieces('N') : 2;
}

// The spooler calls of a traced run in their order: "Start", "End" (pages), the byte count of
// each write, "Doc" and "Close".
std::vector<std::string> spoolerSteps(const std::vector<qv::test::LogLine>& lines) {
  std::vector<std::string> steps;
  for (const auto& line : lines) {
    // Lines written before a call are left out, so that each call counts once, by the line with
    // its result.
    if (line.routine.substr(0, 6) != "QV_API" || line.value(1).starts_with("Pre-Call")) continue;
    const std::string label = std::string(qv::trimmed(line.label));
    if (label == "StartPagePrinter") steps.push_back("Start");
    if (label == "EndPagePrinter") steps.push_back("End");
    if (label == "EndDocPrinter") steps.push_back("Doc");
    if (label == "ClosePrinter") steps.push_back("Close");
    // The label is compared as the trace writes it, without a closing bracket. The second value is
    // the size of the write; one that is no number becomes -1 and matches no expected step.
    if (label == "WritePrinter (hPrt/Bufsize/BytesOut") {
      steps.push_back(std::to_string(qv::signedDisplayValue(line.value(2).substr(0, 11)).value_or(-1)));
    }
  }
  return steps;
}

TEST(RawPrint, PagePerFormFeedStartsAPageAfterEveryPieceAndBlock) {
  QV_NEED_CAPTURE();
  // With Y the prefix shares the first page with the 3-byte piece that ends in the form feed; then
  // the remaining 19997 bytes, the second block and the final form feed each get a page. With N
  // all of these go on one page, the file in whole blocks. The trailer has a page of its own both
  // times, and both lists add up to 25011 bytes.
  const struct {
    const char* childCase;
    std::vector<std::string> steps;
  } cases[] = {
      {"raw_pieces_per_form_feed",
       {"Start", "3", "3", "End", "Start", "19997", "End", "Start", "5000", "End", "Start", "1", "End",
        "Start", "7", "End", "Doc", "Close"}},
      {"raw_pieces_per_block",
       {"Start", "3", "20000", "5000", "1", "End", "Start", "7", "End", "Doc", "Close"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.childCase);
    const auto run = qv::test::runTraced(k.childCase);
    ASSERT_TRUE(run.result.finished);
    // Checked before the steps, since a job with wrong bytes would make their comparison
    // meaningless.
    ASSERT_EQ(run.result.exitCode, 0u) << "the job's bytes";
    EXPECT_EQ(spoolerSteps(run.lines), k.steps);
  }
}

// --- The default printer --------------------------------------------------------------------------

TEST(RawPrint, WithoutAPrinterNameTheDefaultPrinterPrintsTheFile) {
  QV_NEED_PDF_QUEUE();
  // Set up before the call, so that a dialog opened during it would be noticed.
  qv::test::BoxReporter boxes;
  const std::string token = qv::test::uniqueJobName("QVDEFAULT");
  ScratchDirectory dir("qv-raw-default");
  dir.write("job.ps", qv::test::postscriptPages({"One " + token, "Two " + token, "Three " + token}));
  RawFields f;
  f.file = dir.file("job.ps");
  f.document = "";
  f.datatype = "";
  // Taken before the call. The job gets a fixed document name here, so the time is what sets this
  // PDF apart from one of an earlier run.
  const FILETIME since = qv::test::timeNow();
  ServiceCallAreas c = rawCall(f);
  // Cleared, so that a device name found there afterwards was written by this call.
  std::memset(c.buffer(1), 0, sizeof(DevmodeRecord));
  c.run();
  qv::test::expectDone(c);
  const auto& r = c.as<RawPrintRecord>(0);
  EXPECT_EQ(std::string(qv::untilNul(r.PRINTER_NAME, 100)), qv::test::defaultPrinter());
  // Twenty characters and the X'00' behind them.
  EXPECT_EQ(std::string(r.DOCUMENT_NAME, 21), "GUI Quorvel Document" + nulBytes(1));
  // The settings begin with the device name, so the area can be read as a string.
  EXPECT_STREQ(reinterpret_cast<const char*>(c.buffer(1)), qv::test::defaultPrinter().c_str())
      << "the default printer's settings";
  const auto pdf = qv::test::waitForPdf("GUI Quorvel Document", since);
  ASSERT_TRUE(pdf);
  EXPECT_EQ(pdf->pages, 3);
  EXPECT_EQ(pdf->title, "GUI Quorvel Document");
  // The text of the third page shows that the file was printed to its end.
  EXPECT_NE(pdf->text.find("Three " + token), std::string::npos) << pdf->text;
  EXPECT_TRUE(boxes.seen().empty()) << "no dialog without an owner";
}

// --- Failures -------------------------------------------------------------------------------------

TEST(RawPrint, AMissingFileFailsWithItsOwnMessage) {
  QV_NEED_CAPTURE();
  RawFields f;
  f.printer = capture().name();
  // The folder itself is missing, which Windows reports as error 3. Further down the folder exists
  // and only the file is missing, which gives error 2. Both the message and the error code carry
  // the number.
  f.file = "C:\\qv-no-such-folder\\none.prn";
  ServiceCallAreas c = rawCall(f);
  c.run();
  qv::test::expectOwnFailure(c, "Open INPUT failed; I/O error: +000000003", ERROR_PATH_NOT_FOUND);
  ScratchDirectory dir("qv-raw-missing");
  f.file = dir.file("none.prn");
  ServiceCallAreas d = rawCall(f);
  d.run();
  qv::test::expectOwnFailure(d, "Open INPUT failed; I/O error: +000000002", ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(capture().takeJob(200)) << "nothing was printed";
}

TEST(RawPrint, AMissingPrinterReportsTheSpoolersErrorAndClosesTheFile) {
  ScratchDirectory dir("qv-raw-no-printer");
  dir.write("job.prn", "x");
  RawFields f;
  f.printer = "No such printer of the QV tests";
  f.file = dir.file("job.prn");
  ServiceCallAreas c = rawCall(f);
  // A pattern the call would have to overwrite if it stored any settings, so that an untouched
  // area can be recognised.
  std::memset(c.buffer(1), '#', sizeof(DevmodeRecord));
  c.run();
  EXPECT_EQ(c.record.STATUS, 0);
  // This failure passes on the spooler's code and the system's text, unlike the missing file,
  // which has a message of its own.
  EXPECT_EQ(c.record.ERROR_CODE, ERROR_INVALID_PRINTER_NAME);
  EXPECT_EQ(c.message(), qv::test::systemText(ERROR_INVALID_PRINTER_NAME));
  EXPECT_EQ(c.bytes(1, sizeof(DevmodeRecord)), std::string(sizeof(DevmodeRecord), '#')) << "no settings";
  // Deleting would fail with a sharing violation if the file were still open without shared
  // deletion.
  EXPECT_TRUE(DeleteFileA(dir.file("job.prn").c_str())) << "the file was closed";
}

TEST(RawPrint, ACancelledDialogSelectsNoPrinter) {
  QV_NEED_PDF_QUEUE();
  ScratchDirectory dir("qv-raw-cancel");
  dir.write("job.prn", "x");
  // The dialog needs a real owner window: its handle in OWNER, together with a blank printer name,
  // is what makes the call ask for a printer.
  HWND owner = CreateWindowA("STATIC", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
  RawFields f;
  f.file = dir.file("job.prn");
  ServiceCallAreas c = rawCall(f);
  c.as<RawPrintRecord>(0).OWNER = qv::winapi::resultItem(owner);
  {
    // The driver has to be in place before run(), which does not return while the dialog is open.
    // The block ends it before the owner window is destroyed.
    qv::test::DialogDriver driver({}, IDCANCEL);
    c.run();
    // Makes sure that the failure below comes from a cancelled dialog and not from a call that
    // never showed one.
    EXPECT_TRUE(driver.handled());
  }
  DestroyWindow(owner);
  qv::test::expectOwnFailure(c, "No printer selected: +000000999", 999);
}

// --- Remote sessions ------------------------------------------------------------------------------

// A file of the session's other machine cannot be fetched while no session runs; a file of this
// machine is printed and, not having been fetched, is never deleted. A server job runs the call
// itself when asked to.
TEST(RawPrint, OnlyAFetchedCopyIsDeleted) {
  QV_NEED_CAPTURE();
  ScratchDirectory dir("qv-raw-remote");
  // In mode C only the place C means this machine, so a blank or X'00' has to be fetched. In mode
  // S it is the other way round: blank and X'00' are local, and C and X are fetched. In mode L the
  // file is local even with place C.
  const struct {
    char mode, place;
    bool fetched;
  } cases[] = {{'C', ' ', true}, {'C', '\0', true}, {'C', 'C', false},  {'S', 'C', true},
               {'S', 'X', true}, {'S', ' ', false}, {'S', '\0', false}, {'L', 'C', false}};
  for (const auto& k : cases) {
    // The place is shown as a number because X'00' would not be visible: a blank appears as 32.
    SCOPED_TRACE(std::string("mode ") + k.mode + ", place " + std::to_string(k.place));
    // Lives for one turn of the loop, so each case runs under its own mode.
    qv::test::HandedRuntime mode(k.mode);
    dir.write("job.prn", "local");
    RawFields f;
    f.printer = capture().name();
    f.file = dir.file("job.prn");
    f.place = k.place;
    ServiceCallAreas c = rawCall(f);
    // A server job prints itself only when the caller asks for the job.
    if (k.mode == 'S') c.record.STATUS = qv::kRunHereMarker;
    c.run();
    if (k.fetched) {
      qv::test::expectOwnFailure(c, "no remote session", 0);
      EXPECT_FALSE(capture().takeJob(200));
    } else {
      qv::test::expectDone(c);
      // A job that never came turns into "none", which fails the comparison with a readable text.
      EXPECT_EQ(capture().takeJob().value_or("none"), "local");
    }
    // Checked for the failed fetches too: a local file of the same name must survive them as well.
    EXPECT_EQ(ScratchDirectory::read(dir.file("job.prn")), "local");
  }
}

}  // namespace
