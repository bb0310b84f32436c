// The printer list and the spooler job by steps on the machine's print server: the PDF queue is
// listed and marked as the default printer, a job of two pages arrives as a PDF with its texts,
// the settings that opening a printer returns carry the caller's changes, and more printers than
// the list holds are cut to 25 with the real count traced.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <memory>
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

namespace {

using namespace qv::services;
using qv::test::nulBytes;
using qv::test::ServiceCallAreas;

constexpr std::size_t kListSize = sizeof(PrinterListEntry) * kListedPrinters;

// Reads a record field by its width, since the fields are padded and need not end in a NUL. The
// result is a copy and does not depend on the call areas.
std::string trimmedText(const char* field, std::size_t width) {
  return std::string(qv::trimmed(std::string_view(field, width)));
}

// Prepares a list call without running it. Area 0 takes the server field, area 1 the level; after
// the run area 1 holds the level used, area 2 the number of entries and area 3 the entries. The
// server text is copied by its own length, so callers pass it at the full width of 80.
ServiceCallAreas listCall(const std::string& server, std::int32_t level) {
  ServiceCallAreas c(kFunctionPrinterList);
  std::memcpy(c.buffer(0), server.data(), server.size());
  c.as<std::int32_t>(1) = level;
  return c;
}

// The pointer leads into the call's own area, so it is valid only as long as the call areas live.
const PrinterListEntry* entries(ServiceCallAreas& c) {
  return &c.as<PrinterListEntry>(3);
}

// The listed entry of a printer, or nullptr.
const PrinterListEntry* entryOf(ServiceCallAreas& c, const std::string& name) {
  // The bound is the count that the service stored, so the call must have run before. Entries
  // beyond the count are not looked at, because they keep whatever the caller had there.
  for (std::int32_t i = 0; i < c.as<std::int32_t>(2); ++i) {
    if (trimmedText(entries(c)[i].PRINTER_NAME, 100) == name) return &entries(c)[i];
  }
  return nullptr;
}

// True when the flags are written as the characters '0' and '1'. A flag that the service left out
// would still show the filler '#' and fail.
bool onlyBits(const char* flags, std::size_t n) {
  return std::all_of(flags, flags + n, [](char f) { return f == '0' || f == '1'; });
}

TEST(PrinterList, ThePdfQueueIsListedAsTheDefaultPrinter) {
  QV_NEED_PDF_QUEUE();
  ServiceCallAreas c = listCall(nulBytes(kPrinterServerWidth), 2);
  c.run();
  qv::test::expectDone(c);
  const std::int32_t count = c.as<std::int32_t>(2);
  ASSERT_GE(count, 1);
  const PrinterListEntry* pdf = entryOf(c, qv::test::defaultPrinter());
  ASSERT_NE(pdf, nullptr) << "the default printer " << qv::test::defaultPrinter();
  EXPECT_EQ(pdf->ATTRIBUTE_FLAGS[kDefaultPrinterFlag], '1');
  EXPECT_TRUE(onlyBits(pdf->ATTRIBUTE_FLAGS, 15));
  EXPECT_TRUE(onlyBits(pdf->STATUS_FLAGS, 25));
  EXPECT_EQ(trimmedText(pdf->PORT_NAME, 100), "CUPS:" + qv::test::defaultPrinter());
  EXPECT_FALSE(trimmedText(pdf->DRIVER_NAME, 100).empty());
  EXPECT_EQ(trimmedText(pdf->DEVICE_NAME, 40), qv::test::defaultPrinter());
  EXPECT_EQ(pdf->JOBS, 0);
  // Counting over the whole list shows that the mark is on the default printer and on no second
  // entry.
  int marked = 0;
  for (std::int32_t i = 0; i < count; ++i)
    marked += entries(c)[i].ATTRIBUTE_FLAGS[kDefaultPrinterFlag] == '1';
  EXPECT_EQ(marked, 1);
  // Reads one entry's width from the offset right behind the last listed entry: with 3 printers,
  // the fourth entry. The areas start out filled with '#', so a service that cleared or overran
  // the list would show here.
  EXPECT_EQ(c.bytes(3, sizeof(PrinterListEntry), sizeof(PrinterListEntry) * count),
            std::string(sizeof(PrinterListEntry), '#'))
      << "the entry after the last one listed stays as the caller had it";
}

// How the server field chooses the enumeration, and what it holds afterwards.
TEST(PrinterList, TheServerFieldChoosesTheEnumeration) {
  QV_NEED_PDF_QUEUE();
  // Three ways to name no particular server. Each must find the default printer, and each leaves
  // the field as 80 NUL bytes, including the two that came in with text or blanks.
  const struct {
    const char* name;
    std::string server;
    std::string after;
  } cases[] = {
      {"DEFAULT", qv::test::padded("DEFAULT", 80), nulBytes(80)},
      {"X'00'", nulBytes(80), nulBytes(80)},
      {"blanks: by an empty name", std::string(80, ' '), nulBytes(80)},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ServiceCallAreas c = listCall(k.server, 2);
    c.run();
    qv::test::expectDone(c);
    EXPECT_EQ(c.bytes(0, 80), k.after);
    EXPECT_NE(entryOf(c, qv::test::defaultPrinter()), nullptr);
  }
}

// Level 2 is taken for any level the list does not lay out; 4 stays 4 on this NT platform. A field
// the level does not give keeps the caller's bytes, and so does one the spooler has no text for
// (a local printer names no server).
TEST(PrinterList, TheLevelDecidesTheFieldsFilled) {
  QV_NEED_PDF_QUEUE();
  // The level asked for, the level written back, and whether the port, server and driver fields
  // are expected to be filled. Level 9 comes back as 2 with port and driver, while 5 stays 5 and
  // gives the port without the driver.
  const struct {
    std::int32_t asked, used;
    bool port, server, driver;
  } cases[] = {{1, 2, true, false, true},
               {2, 2, true, false, true},
               {4, 4, false, false, false},
               {5, 5, true, false, false},
               {9, 2, true, false, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE("level " + std::to_string(k.asked));
    ServiceCallAreas c = listCall(nulBytes(80), k.asked);
    c.run();
    qv::test::expectDone(c);
    EXPECT_EQ(c.as<std::int32_t>(1), k.used);
    const PrinterListEntry* pdf = entryOf(c, qv::test::defaultPrinter());
    ASSERT_NE(pdf, nullptr);
    // A field still full of the filler was not written. The checks compare "differs from the
    // filler" with the expected flag, so they catch a field written too much as well as one left
    // out.
    const std::string untouched(100, '#');
    EXPECT_EQ(std::string(pdf->PORT_NAME, 100) != untouched, k.port);
    EXPECT_EQ(std::string(pdf->SERVER_NAME, 100) != untouched, k.server);
    EXPECT_EQ(std::string(pdf->DRIVER_NAME, 100) != untouched, k.driver);
    EXPECT_EQ(pdf->ATTRIBUTE_FLAGS[kDefaultPrinterFlag], '1') << "marked at every level";
  }
}

// Exit code: the entries listed. Traced, the list's line shows how many the spooler had.
QV_CHILD_CASE(list_many_printers) {
  ServiceCallAreas c = listCall(nulBytes(80), 2);
  c.run();
  // The exit code is the one number that reaches the parent. A failed call gives -1, which cannot
  // be mistaken for a number of entries.
  return c.record.STATUS == 1 ? c.as<std::int32_t>(2) : -1;
}

// The test adds the printers, counts them itself through the spooler, and then has a child process
// make the list call with tracing on. The child's exit code gives the entries kept and its trace
// the number found.
TEST(PrinterList, MoreThan25PrintersAreCutWithTheRealCountTraced) {
  QV_NEED_PDF_QUEUE();
  // Holding the printers by pointer lets the vector grow without moving them, and keeps them in
  // place until the child has finished.
  std::vector<std::unique_ptr<qv::test::CapturePrinter>> added;
  // One more than the list holds, 26, so the limit is passed even on a machine that had no printer
  // before.
  for (int i = 0; i < kListedPrinters + 1; ++i) {
    added.push_back(std::make_unique<qv::test::CapturePrinter>("QV listed " + std::to_string(i)));
    ASSERT_TRUE(added.back()->ready());
  }
  DWORD needed = 0, present = 0;
  // The first call has no buffer and fails on purpose; it only fills in the size needed. The
  // second call then gets the data and the number of printers.
  EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &needed, &present);
  std::vector<BYTE> all(needed);
  ASSERT_TRUE(EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, all.data(), needed,
                            &needed, &present));
  ASSERT_GT(present, static_cast<DWORD>(kListedPrinters));

  const auto run = qv::test::runTraced("list_many_printers");
  ASSERT_TRUE(run.result.finished);
  EXPECT_EQ(run.result.exitCode, static_cast<DWORD>(kListedPrinters));
  const auto lines = qv::test::labelled(run.lines, "FUNC-PRINTER-LIST (Level/Found/Kept)");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].value(1), qv::test::numberShown(2, 20));
  // The number found is the spooler's full count, at least 26 here, while the next value is the 25
  // that were kept.
  EXPECT_EQ(lines[0].value(2), qv::test::numberShown(present));
  EXPECT_EQ(lines[0].value(3), qv::test::numberShown(kListedPrinters));
}

// --- The spooler job by steps ------------------------------------------------------------------

// One services call of the job on the printer handle in A.
class Job {
 public:
  // Opens the printer and keeps the status, the handle and the settings. The later steps use the
  // handle, so this comes first unless a test sets the handle itself. Area 2 works both ways: it
  // carries the caller's changes in and the resulting settings out. Without an argument it is all
  // zeros, which asks for no change.
  void open(const std::string& printer, const qv::services::DevmodeRecord& settings = {}) {
    ServiceCallAreas c(kFunctionOpenPrinter);
    c.setField(1, kPrinterNameWidth, printer);
    c.as<PrinterOpenRecord>(1).OWNER = 0;
    c.as<DevmodeRecord>(2) = settings;
    c.run();
    opened = c.record.STATUS;
    handle = c.as<std::int32_t>(0);
    returned = c.as<DevmodeRecord>(2);
  }
  // For the steps that need nothing but the handle: starting and ending a page, ending the
  // document and closing. Each call uses fresh areas, so nothing but the handle passes from one
  // step to the next.
  std::int32_t step(std::int16_t code) {
    ServiceCallAreas c(code);
    c.as<std::int32_t>(0) = handle;
    c.run();
    return c.record.STATUS;
  }
  std::int32_t start(const std::string& document, const std::string& datatype) {
    ServiceCallAreas c(kFunctionStartDocPrinter);
    c.as<std::int32_t>(0) = handle;
    c.setField(1, 50, document);
    // The data type lies in the 10 bytes directly behind the 50 bytes of the document name, in the
    // same area.
    qv::setText(std::span<char>(c.buffer(1) + 50, 10), datatype);
    c.run();
    // Kept after the run, because the service puts its default name into this field when the
    // caller's is blank.
    documentField = c.bytes(1, 50);
    return c.record.STATUS;
  }
  std::int32_t write(const std::string& bytes) {
    ServiceCallAreas c(kFunctionWritePrinter);
    c.as<std::int32_t>(0) = handle;
    // The length goes in with -1 as the written count, so a count that the service does not fill
    // in is not taken for a real one.
    c.as<PrintWriteCounts>(1) = {static_cast<std::int32_t>(bytes.size()), -1};
    c.put(2, bytes);
    c.run();
    written = c.as<PrintWriteCounts>(1).WRITTEN;
    return c.record.STATUS;
  }

  std::int32_t opened = 0, handle = 0, written = 0;
  DevmodeRecord returned{};
  std::string documentField;
};

// Sends one PostScript program in two writes and follows the spooler's order: open, start
// document, then start page, write and end page for both parts, end document, close. The resulting
// PDF is then checked for its page count, title and texts.
TEST(PrintJobServices, AJobOfTwoPagesArrivesAsAPdfWithItsTexts) {
  QV_NEED_PDF_QUEUE();
  const std::string name = qv::test::uniqueJobName("QVSTEPS");
  // Taken before the job begins, so that a PDF from this job cannot be older than it.
  const FILETIME since = qv::test::timeNow();
  Job job;
  job.open(qv::test::defaultPrinter());
  ASSERT_NE(job.opened, 0);
  EXPECT_GT(job.start(name, "RAW"), 0) << "the job number";
  const std::string program = qv::test::postscriptPages({"First page " + name, "Second page " + name});
  // Looks for the first "showpage" and then for the next "72 700" behind it, so the cut falls
  // after the first page has been finished. The two pieces together give the program again, byte
  // for byte.
  const std::size_t half = program.find("72 700", program.find("showpage"));
  EXPECT_NE(job.step(kFunctionStartPagePrinter), 0);
  EXPECT_NE(job.write(program.substr(0, half)), 0);
  EXPECT_EQ(job.written, static_cast<std::int32_t>(half));
  EXPECT_NE(job.step(kFunctionEndPagePrinter), 0);
  EXPECT_NE(job.step(kFunctionStartPagePrinter), 0);
  EXPECT_NE(job.write(program.substr(half)), 0);
  EXPECT_NE(job.step(kFunctionEndPagePrinter), 0);
  EXPECT_NE(job.step(kFunctionEndDocPrinter), 0);
  EXPECT_NE(job.step(kFunctionClosePrinter), 0);

  const auto pdf = qv::test::waitForPdf(name, since);
  ASSERT_TRUE(pdf) << "no PDF of " << name << " in " << qv::test::pdfFolder();
  EXPECT_EQ(pdf->pages, 2);
  EXPECT_EQ(pdf->title, name);
  EXPECT_NE(pdf->text.find("First page " + name), std::string::npos) << pdf->text;
  EXPECT_NE(pdf->text.find("Second page " + name), std::string::npos) << pdf->text;
}

TEST(PrintJobServices, ABlankDocumentNameStartsTheDefaultDocument) {
  QV_NEED_PDF_QUEUE();
  // Here the title is a fixed default that other jobs may share, so a unique text on the page has
  // to show that the PDF comes from this job.
  const std::string token = qv::test::uniqueJobName("QVNONAME");
  const FILETIME since = qv::test::timeNow();
  Job job;
  job.open(qv::test::defaultPrinter());
  ASSERT_NE(job.opened, 0);
  EXPECT_GT(job.start("", "RAW"), 0);
  // The default name has 20 characters, and 30 NUL bytes fill the rest of the 50-byte field.
  EXPECT_EQ(job.documentField, "GUI Quorvel Document" + nulBytes(30));
  job.step(kFunctionStartPagePrinter);
  job.write(qv::test::postscriptPages({token}));
  job.step(kFunctionEndPagePrinter);
  job.step(kFunctionEndDocPrinter);
  job.step(kFunctionClosePrinter);
  const auto pdf = qv::test::waitForPdf("GUI Quorvel Document", since);
  ASSERT_TRUE(pdf);
  EXPECT_EQ(pdf->title, "GUI Quorvel Document");
  EXPECT_NE(pdf->text.find(token), std::string::npos);
}

TEST(PrintJobServices, ACountBeyondTheBufferIsRefused) {
  // Values on both sides of the permitted range: one below zero, one above the limit of 32004, and
  // the largest number the field can hold.
  for (std::int32_t count : {-1, 32005, INT32_MAX}) {
    SCOPED_TRACE(count);
    ServiceCallAreas c(kFunctionWritePrinter);
    // Not an opened printer. The expected failure is the service's own message about the length,
    // so the test needs no print queue.
    c.as<std::int32_t>(0) = 0x1234;
    c.as<PrintWriteCounts>(1) = {count, 77};
    c.run();
    qv::test::expectOwnFailure(c, "Length not allowed: " + std::to_string(count) + " (0 to 32004)", 0);
    // The count keeps the caller's 77, so a refused write does not look like one that wrote 0
    // bytes.
    EXPECT_EQ(c.as<PrintWriteCounts>(1).WRITTEN, 77);
  }
}

TEST(PrintJobServices, AMissingPrinterFailsWithTheSpoolersError) {
  Job job;
  DevmodeRecord settings;
  // Filled with a pattern so that the comparison after the failed opening shows whether the
  // settings area was written. It must come back unchanged.
  std::memset(settings.BYTES, '#', sizeof settings.BYTES);
  job.open("No such printer of the QV tests", settings);
  EXPECT_EQ(job.opened, 0);
  EXPECT_EQ(std::memcmp(job.returned.BYTES, settings.BYTES, sizeof settings.BYTES), 0) << "no settings step";
}

// Without a name and without an owner no dialog is shown: the empty name goes to the spooler.
TEST(PrintJobServices, AnEmptyNameWithoutOwnerOpensWhatTheSpoolerGivesForIt) {
  qv::test::BoxReporter boxes;
  HANDLE direct = nullptr;
  // An array and not a literal, because OpenPrinterA takes a pointer to writable text.
  char empty[] = "";
  PRINTER_DEFAULTSA defaults{};
  // What an empty name opens is up to the spooler, so the test asks it directly with the same name
  // and expects the service to succeed or fail alike.
  const BOOL expected = OpenPrinterA(empty, &direct, &defaults);
  if (expected) ClosePrinter(direct);
  Job job;
  job.open("");
  EXPECT_EQ(job.opened != 0, expected != 0);
  if (job.opened) job.step(kFunctionClosePrinter);
  EXPECT_TRUE(boxes.seen().empty());
}

TEST(PrintJobServices, AnEmptyNameWithAnOwnerIsChosenInTheDialog) {
  QV_NEED_PDF_QUEUE();
  HWND owner = CreateWindowA("STATIC", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
  ServiceCallAreas c(kFunctionOpenPrinter);
  auto& r = c.as<PrinterOpenRecord>(1);
  // A name of blanks counts as empty. Together with the owner window this leads to the dialog.
  std::memset(r.PRINTER_NAME, ' ', sizeof r.PRINTER_NAME);
  r.OWNER = qv::winapi::resultItem(owner);
  std::memset(c.buffer(2), 0, sizeof(DevmodeRecord));
  {
    // The driver accepts the dialog without changing anything, so the printer chosen is the one it
    // starts on, the default printer.
    qv::test::DialogDriver driver;
    c.run();
    EXPECT_TRUE(driver.handled());
    EXPECT_EQ(driver.owner(), owner);
  }
  DestroyWindow(owner);
  qv::test::expectDone(c);
  EXPECT_EQ(std::string(qv::untilNul(r.PRINTER_NAME, 100)), qv::test::defaultPrinter());
  EXPECT_EQ(r.OWNER, 0) << "the owner is cleared once the dialog chose";
  EXPECT_EQ(std::string(qv::untilNul(reinterpret_cast<char*>(c.buffer(2)), 32)), qv::test::defaultPrinter());
  // This job did not open the printer itself; it takes over the handle from area 0 just to close
  // it.
  Job job;
  job.handle = c.as<std::int32_t>(0);
  EXPECT_NE(job.step(kFunctionClosePrinter), 0);
}

// A server job that asks to run the call itself shows no dialog on the server's machine; outside a
// server job the marker changes nothing.
TEST(PrintJobServices, TheRunHereMarkerOfAServerJobShowsNoDialog) {
  // Makes the same call in two modes. In 'S' no dialog may appear and the name stays empty; in 'L'
  // the dialog appears and fills in the default printer.
  QV_NEED_PDF_QUEUE();
  HWND owner = CreateWindowA("STATIC", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
  for (char mode : {'S', 'L'}) {
    SCOPED_TRACE(mode);
    // Made anew for each mode and before the call areas, so the call runs under this mode and the
    // runtime outlives the areas.
    qv::test::HandedRuntime runtime(mode);
    ServiceCallAreas c(kFunctionOpenPrinter);
    auto& r = c.as<PrinterOpenRecord>(1);
    std::memset(r.PRINTER_NAME, 0, sizeof r.PRINTER_NAME);
    r.OWNER = qv::winapi::resultItem(owner);
    std::memset(c.buffer(2), 0, sizeof(DevmodeRecord));
    // The status field is an input here: it carries the marker into the call, and afterwards it
    // holds the result.
    c.record.STATUS = qv::kRunHereMarker;
    {
      qv::test::DialogDriver driver;
      c.run();
      EXPECT_EQ(driver.handled(), mode == 'L');
    }
    EXPECT_EQ(std::string(qv::untilNul(r.PRINTER_NAME, 100)), mode == 'L' ? qv::test::defaultPrinter() : "");
    // Without a dialog the empty name may or may not open something, so the handle is closed only
    // after a successful call.
    if (c.record.STATUS != 0) {
      Job job;
      job.handle = c.as<std::int32_t>(0);
      job.step(kFunctionClosePrinter);
    }
  }
  DestroyWindow(owner);
}

// --- The settings returned on opening -----------------------------------------------------------

DEVMODEA driverDefaults(const std::string& printer) {
  // Reads the driver's settings straight from the spooler, as the measure for what the service
  // returns. If the printer cannot be opened the result is all zeros, so callers can recognise
  // that by a dmSize of 0.
  HANDLE h = nullptr;
  DEVMODEA d{};
  if (!OpenPrinterA(const_cast<char*>(printer.c_str()), &h, nullptr)) return d;
  const LONG size = DocumentPropertiesA(nullptr, h, const_cast<char*>(printer.c_str()), nullptr, nullptr, 0);
  // DocumentProperties reports the size including the driver's private data, which may be more
  // than a DEVMODEA. The lower bound covers a negative result: -1 still gives a block of sizeof d,
  // so the copy below stays inside it.
  std::vector<BYTE> block(std::max<LONG>(size, sizeof d));
  DocumentPropertiesA(nullptr, h, const_cast<char*>(printer.c_str()),
                      reinterpret_cast<DEVMODEA*>(block.data()), nullptr, DM_OUT_BUFFER);
  ClosePrinter(h);
  // Copies the public part and drops the private data behind it.
  std::memcpy(&d, block.data(), sizeof d);
  return d;
}

// The bytes behind the DEVMODEA stay zero, so the record carries no private driver data.
DevmodeRecord recordOf(const DEVMODEA& d) {
  DevmodeRecord r{};
  std::memcpy(r.BYTES, &d, sizeof d);
  return r;
}

// A view into the record and not a copy, so the record must outlive the reference.
const DEVMODEA& settingsOf(const DevmodeRecord& r) {
  return *reinterpret_cast<const DEVMODEA*>(r.BYTES);
}

// Each case changes the caller's record; the fields mask names the changes that were applied.
TEST(PrinterSettings, TheCallersChangesAreAppliedAndMarked) {
  QV_NEED_PDF_QUEUE();
  const std::string printer = qv::test::defaultPrinter();
  const DEVMODEA defaults = driverDefaults(printer);
  // A zero size means that the defaults could not be read, and the comparisons below would then
  // have nothing to measure against.
  ASSERT_GT(defaults.dmSize, 0);
  // The orientation and form are picked to differ from the driver's own. A value equal to the
  // default is not marked as a change, as the case with the driver's own orientation shows.
  const short otherOrientation =
      defaults.dmOrientation == DMORIENT_LANDSCAPE ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  const char* otherForm =
      std::string(reinterpret_cast<const char*>(defaults.dmFormName)) == "Letter" ? "A4" : "Letter";
  // The changes are plain function pointers, so the lambdas cannot capture anything and receive
  // the defaults, the orientation and the form as arguments.
  struct Case {
    const char* name;
    void (*change)(DEVMODEA&, const DEVMODEA& defaults, short orientation, const char* form);
    DWORD fields;
  };
  const Case cases[] = {
      {"nothing set", [](DEVMODEA&, const DEVMODEA&, short, const char*) {}, 0},
      {"orientation", [](DEVMODEA& d, const DEVMODEA&, short o, const char*) { d.dmOrientation = o; },
       DM_ORIENTATION},
      {"the driver's own orientation",
       [](DEVMODEA& d, const DEVMODEA& def, short, const char*) { d.dmOrientation = def.dmOrientation; }, 0},
      {"copies and scale",
       [](DEVMODEA& d, const DEVMODEA&, short, const char*) {
         // Two changes in one case show that the marks add up in the mask and that one does not
         // replace the other.
         d.dmCopies = 3;
         d.dmScale = 50;
       },
       DM_COPIES | DM_SCALE},
      {"collate, zero included",
       [](DEVMODEA& d, const DEVMODEA& def, short, const char*) {
         // Flips the driver's value, so on a driver that collates by default the change is to
         // zero. That zero must count as a change, unlike a zero in the other fields.
         d.dmCollate = def.dmCollate == DMCOLLATE_TRUE ? DMCOLLATE_FALSE : DMCOLLATE_TRUE;
       },
       DM_COLLATE},
      {"form name",
       [](DEVMODEA& d, const DEVMODEA&, short, const char* f) {
         std::strcpy(reinterpret_cast<char*>(d.dmFormName), f);
       },
       DM_FORMNAME},
      {"form name of zeros",
       [](DEVMODEA& d, const DEVMODEA&, short, const char*) { std::memset(d.dmFormName, '0', CCHFORMNAME); },
       0},
      {"display fields stay the driver's",
       [](DEVMODEA& d, const DEVMODEA&, short, const char*) {
         // Neither value is among those taken over: the mask stays 0, and both fields must come
         // back with the driver's values.
         d.dmDisplayFrequency = 75;
         d.dmMediaType = 7;
       },
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DEVMODEA wanted{};
    wanted.dmCollate = defaults.dmCollate;  // taken whenever it differs, zero included
    k.change(wanted, defaults, otherOrientation, otherForm);
    Job job;
    job.open(printer, recordOf(wanted));
    ASSERT_NE(job.opened, 0);
    job.step(kFunctionClosePrinter);
    const DEVMODEA& got = settingsOf(job.returned);
    EXPECT_STREQ(reinterpret_cast<const char*>(got.dmDeviceName), printer.c_str());
    EXPECT_EQ(got.dmSize, defaults.dmSize);
    // The mask must match exactly. It names the caller's applied changes alone, not the fields the
    // driver had marked in its defaults.
    EXPECT_EQ(got.dmFields, k.fields);
    // Starts from the driver's defaults and puts in just the changes named by the mask. For
    // "copies and scale" that gives 3 copies at scale 50 and the default orientation, collation
    // and form. The const reference keeps the returned temporary alive to the end of the round.
    const DEVMODEA& expected = [&]() -> DEVMODEA {
      DEVMODEA e = defaults;
      if (k.fields & DM_ORIENTATION) e.dmOrientation = wanted.dmOrientation;
      if (k.fields & DM_COPIES) e.dmCopies = wanted.dmCopies;
      if (k.fields & DM_SCALE) e.dmScale = wanted.dmScale;
      if (k.fields & DM_COLLATE) e.dmCollate = wanted.dmCollate;
      if (k.fields & DM_FORMNAME) std::memcpy(e.dmFormName, wanted.dmFormName, CCHFORMNAME);
      return e;
    }();
    EXPECT_EQ(got.dmOrientation, expected.dmOrientation);
    EXPECT_EQ(got.dmCopies, expected.dmCopies);
    EXPECT_EQ(got.dmScale, expected.dmScale);
    EXPECT_EQ(got.dmCollate, expected.dmCollate);
    EXPECT_EQ(std::memcmp(got.dmFormName, expected.dmFormName, CCHFORMNAME), 0);
    EXPECT_EQ(got.dmDisplayFrequency, defaults.dmDisplayFrequency);
    EXPECT_EQ(got.dmMediaType, defaults.dmMediaType);
  }
  // The printer's stored settings did not change.
  const DEVMODEA after = driverDefaults(printer);
  // Reading the defaults again after the last case shows that the changes applied to the opened
  // handles and not to the printer for later users.
  EXPECT_EQ(std::memcmp(&after, &defaults, sizeof defaults), 0);
}

// Traced, the settings step tells the size the driver needs and the printer's name.
QV_CHILD_CASE(open_traced) {
  // Opens and closes once, so the trace holds a single settings step. The exit code tells the
  // parent whether the printer could be opened at all.
  Job job;
  job.open(qv::test::defaultPrinter());
  if (job.opened) job.step(kFunctionClosePrinter);
  return job.opened != 0 ? 0 : 1;
}

TEST(PrinterSettings, TheSettingsStepTracesTheSizeNeeded) {
  QV_NEED_PDF_QUEUE();
  const auto run = qv::test::runTraced("open_traced");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  const auto lines = qv::test::labelled(run.lines, "DevmodeData DATA Size-needed:");
  ASSERT_EQ(lines.size(), 1u);
  const DEVMODEA defaults = driverDefaults(qv::test::defaultPrinter());
  // The size needed is the public part plus the driver's private data, so the defaults are read
  // here to work it out.
  EXPECT_EQ(lines[0].value(1), qv::test::numberShown(defaults.dmSize + defaults.dmDriverExtra, 20));
  // The trace spreads the printer name over two values; joined, they give the name padded to 30
  // characters.
  EXPECT_EQ(lines[0].value(2) + lines[0].value(3), qv::test::padded(qv::test::defaultPrinter(), 30));
}

}  // namespace
