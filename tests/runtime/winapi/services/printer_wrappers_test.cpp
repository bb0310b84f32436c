// Printer and print-job wrappers on what the machine has: the printer list (possibly empty), the
// default printer, a missing printer, and print-job calls that fail cleanly on handles that are none.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <winspool.h>

#include "tests/runtime/winapi/services/services_test_support.h"

namespace {

using qv::test::TextItem;

// The two callers differ in one argument only: calls made through this block run untraced, those
// through the next one write trace lines.
const DebugBlock kCaller = qv::test::programBlock("PRNTEST");
const DebugBlock kTracingCaller = qv::test::programBlock("PRNTEST", '9');
// A number passed wherever a printer handle is expected. It has static storage, so its address can
// be handed to an entry as the handle item.
constexpr std::int32_t kNoPrinter = 0x1234;

// Opening a printer that does not exist keeps ERROR_INVALID_PRINTER_NAME, which none of the
// print-job calls reports.
void keepMissingPrinter(const DebugBlock& caller) {
  // The result of the call is not looked at. The callers want the error it leaves behind as a
  // marker: if a later call stores its own error, the kept code changes and the difference shows.
  TextItem<500> name("No such printer of the QV tests");
  std::int32_t printer = 0, result = -1;
  QX_OPENPRINTER(&caller, name, &printer, nullptr, &result);
}

// Gives EnumPrinters a reason to fail other than a buffer that is too small.
constexpr std::int32_t kNoSuchLevel = 99;

// The three outputs of the last EnumPrinters call that was made, so after a second attempt the
// values of the first are gone.
struct Listing {
  std::int32_t result, needed, returned;
};

// The services' way: ask with the buffer offered, and again with the size Windows asked for.
// Flags and level are values of their own, so that the two items cannot change places unseen.
constexpr std::int32_t kListFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;

// Fills the caller's vector, enlarging it when needed, and returns the outputs of the last call.
// With 4 bytes offered and, say, 3000 needed, the first call fails, the vector grows to 3000 and
// the second call fills it. With no printers the first call already succeeds and there is no
// second one. The strings of the entries lie in the same vector, so it must stay unchanged while
// they are read.
Listing listPrinters(const DebugBlock& caller, std::vector<char>& buffer) {
  const std::int32_t flags = kListFlags, level = 2;
  TextItem<8> name;
  Listing l{-1, 0, 0};
  std::int32_t size = static_cast<std::int32_t>(buffer.size());
  QX_ENUMPRINTERS(&caller, &flags, name, &level, buffer.data(), &size, &l.needed, &l.returned, &l.result);
  // Both conditions are needed: a failure that asks for no more room than was offered would only
  // repeat itself, so its result is returned as it is.
  if (l.result == 0 && l.needed > size) {
    // Resizing can move the storage, so the second call takes buffer.data() afresh.
    buffer.resize(l.needed);
    size = l.needed;
    QX_ENUMPRINTERS(&caller, &flags, name, &level, buffer.data(), &size, &l.needed, &l.returned, &l.result);
  }
  return l;
}

TEST(PrinterWrappers, TheListNamesThePrintersTheSpoolerKnows) {
  // Four bytes cannot hold even one entry, so on a machine with printers this goes through the
  // enlarging path.
  std::vector<char> buffer(4);
  const Listing l = listPrinters(kCaller, buffer);
  // Without a successful listing the buffer holds no entries, and the loop below would read
  // whatever is there.
  ASSERT_NE(l.result, 0);
  DWORD needed = 0, returned = 0;
  // The first direct call passes no buffer and only learns the size; the second one fills the
  // list.
  EnumPrintersA(kListFlags, nullptr, 2, nullptr, 0, &needed, &returned);
  // At least one byte, so that data() points to real storage even when nothing is needed.
  std::vector<BYTE> direct(needed ? needed : 1);
  EnumPrintersA(kListFlags, nullptr, 2, direct.data(), needed, &needed, &returned);
  EXPECT_EQ(l.returned, static_cast<std::int32_t>(returned));
  const auto* entries = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  const auto* expected = reinterpret_cast<const PRINTER_INFO_2A*>(direct.data());
  // Entries are compared by position, which relies on the spooler giving the same order to both
  // listings. The counts are compared before.
  for (std::int32_t i = 0; i < l.returned; ++i)
    EXPECT_STREQ(entries[i].pPrinterName, expected[i].pPrinterName);
}

TEST(PrinterWrappers, TheDefaultPrinterIsThereOnlyWhenAPrinterIs) {
  std::vector<char> buffer(4);
  const Listing l = listPrinters(kCaller, buffer);
  TextItem<500> name;
  std::int32_t size = 500, result = -1;
  // Puts a known error in place first, so that the check below can tell whether the failing call
  // replaced it.
  qv::test::keepInvalidHandle(kCaller);
  QX_GETDEFAULTPRINTER(&kCaller, name, &size, &result);
  // Printers may exist with none of them the default. The result is then 0 although the list is
  // not empty, and neither branch checks anything.
  if (l.returned == 0) {
    EXPECT_EQ(result, 0) << "no printer, no default printer";
    EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_HANDLE) << "kept only while tracing";
  } else if (result != 0) {
    // The size item goes in as the room offered, 500, and comes back as the length used: a name of
    // 7 characters gives 8.
    EXPECT_EQ(size, static_cast<std::int32_t>(name.text().size()) + 1) << "the length with its X'00'";
  }
}

// Opening keeps its error on every failure, traced or not.
TEST(PrinterWrappers, OpeningAMissingPrinterKeepsTheError) {
  TextItem<500> name("No such printer of the QV tests");
  std::int32_t printer = 0, result = -1;
  QX_OPENPRINTER(&kCaller, name, &printer, nullptr, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(printer, 0);
  EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_PRINTER_NAME);
  EXPECT_EQ(qv::test::keptError().text, qv::test::systemText(ERROR_INVALID_PRINTER_NAME));
  EXPECT_EQ(qv::test::lastErrorCode(kCaller), ERROR_INVALID_PRINTER_NAME);
}

// One case per print-job entry, on a printer handle or a device context that is none: the entry,
// the same call made directly, and the entry's failure test.
struct JobCase {
  // Shown by SCOPED_TRACE, so that a failed check names its entry.
  const char* name;
  std::int32_t (*run)(const DebugBlock& caller);
  std::int32_t (*direct)();
  // The calls report failure in different ways, so each case brings its own test: zero, below one
  // or negative.
  bool (*failed)(std::int32_t result);
};

// For the spooler calls that return a BOOL or a job number, where 0 is the failure.
bool zero(std::int32_t r) {
  return r == 0;
}
// For the GDI document calls, which return a value above zero on success; both 0 and SP_ERROR,
// which is -1, count as failures.
bool belowOne(std::int32_t r) {
  return r < 1;
}
// For DocumentProperties, which returns a size or a button number when it works, so that only a
// negative value is an error.
bool negative(std::int32_t r) {
  return r < 0;
}

HANDLE noPrinter() {
  return qv::winapi::handleOf<HANDLE>(kNoPrinter);
}

// The entry is a template argument, so each instantiation is a plain function of the type
// JobCase::run holds. The result starts at -7, so an entry that wrote nothing would not match the
// direct call.
template <void (*Entry)(const DebugBlock*, const std::int32_t*, std::int32_t*)>
std::int32_t onNoPrinter(const DebugBlock& caller) {
  std::int32_t result = -7;
  Entry(&caller, &kNoPrinter, &result);
  return result;
}

// A memory device context is no printer.
class MemoryContext {
 public:
  // CreateCompatibleDC(nullptr) makes a context compatible with the screen. The item is derived
  // from dc_, which must therefore stay declared before item_: members are initialised in the
  // order of their declaration.
  MemoryContext() : dc_(CreateCompatibleDC(nullptr)), item_(qv::winapi::resultItem(dc_)) {}
  ~MemoryContext() { DeleteDC(dc_); }
  HDC dc() const { return dc_; }
  const std::int32_t* item() const { return &item_; }

 private:
  HDC dc_;
  std::int32_t item_;
};

// Like onNoPrinter, but with a real device context, which lives until the entry has returned and
// is deleted on leaving.
template <void (*Entry)(const DebugBlock*, const std::int32_t*, std::int32_t*)>
std::int32_t onMemoryContext(const DebugBlock& caller) {
  MemoryContext memory;
  std::int32_t result = -7;
  Entry(&caller, memory.item(), &result);
  return result;
}

DOCINFOA kDocument{sizeof(DOCINFOA), "QV test document", nullptr, nullptr, 0};
// Writable arrays, because the fields of DOC_INFO_1A are pointers to non-const characters and do
// not take string literals.
char kJobName[] = "QV test job", kJobType[] = "RAW";
DOC_INFO_1A kJob{kJobName, nullptr, kJobType};
const char kRawBytes[] = "raw bytes";
char kNoDevice[101] = "No such printer of the QV tests";

std::int32_t startDoc(const DebugBlock& caller) {
  MemoryContext memory;
  std::int32_t result = -7;
  QX_STARTDOC(&caller, memory.item(), &kDocument, &result);
  return result;
}

std::int32_t startDocPrinter(const DebugBlock& caller) {
  // The level tells the spooler which structure follows: 1 goes with DOC_INFO_1A.
  const std::int32_t level = 1;
  std::int32_t result = -7;
  QX_STARTDOCPRINTER(&caller, &kNoPrinter, &level, &kJob, &result);
  return result;
}

std::int32_t writePrinter(const DebugBlock& caller) {
  // The length of "raw bytes" without its closing X'00', the same count the direct call in the
  // table uses.
  const std::int32_t count = 9;
  std::int32_t written = 0, result = -7;
  QX_WRITEPRINTER(&caller, &kNoPrinter, kRawBytes, &count, &written, &result);
  return result;
}

std::int32_t documentProperties(const DebugBlock& caller) {
  // Mode 0 only asks for the size of the settings, which is why both settings pointers may be
  // null.
  const std::int32_t window = 0, mode = 0;
  std::int32_t result = 0;
  QX_DOCUMENTPROPERTIES(&caller, &window, &kNoPrinter, kNoDevice, nullptr, nullptr, &mode, &result);
  return result;
}

// The lambdas capture nothing and so convert to the plain function pointers of JobCase. Each
// direct call gets the same kind of handle and the same data as its entry, or the two results
// could not be compared.
const JobCase kJobCases[] = {
    {"ClosePrinter", onNoPrinter<QX_CLOSEPRINTER>, [] { return std::int32_t{ClosePrinter(noPrinter())}; },
     zero},
    {"StartDocPrinter", startDocPrinter,
     [] {
       // StartDocPrinterA returns a DWORD, which braces would refuse to narrow, hence the cast
       // here and not in the calls that return an int.
       return static_cast<std::int32_t>(StartDocPrinterA(noPrinter(), 1, reinterpret_cast<BYTE*>(&kJob)));
     },
     zero},
    {"StartPagePrinter", onNoPrinter<QX_STARTPAGEPRINTER>,
     [] { return std::int32_t{StartPagePrinter(noPrinter())}; }, zero},
    {"WritePrinter", writePrinter,
     [] {
       DWORD written = 0;
       return std::int32_t{WritePrinter(noPrinter(), const_cast<char*>(kRawBytes), 9, &written)};
     },
     zero},
    {"EndPagePrinter", onNoPrinter<QX_ENDPAGEPRINTER>,
     [] { return std::int32_t{EndPagePrinter(noPrinter())}; }, zero},
    {"EndDocPrinter", onNoPrinter<QX_ENDDOCPRINTER>, [] { return std::int32_t{EndDocPrinter(noPrinter())}; },
     zero},
    {"DocumentProperties", documentProperties,
     [] { return std::int32_t{DocumentPropertiesA(nullptr, noPrinter(), kNoDevice, nullptr, nullptr, 0)}; },
     negative},
    {"StartDoc", startDoc,
     [] {
       MemoryContext memory;
       return std::int32_t{StartDocA(memory.dc(), &kDocument)};
     },
     belowOne},
    {"StartPage", onMemoryContext<QX_STARTPAGE>,
     [] {
       MemoryContext memory;
       return std::int32_t{StartPage(memory.dc())};
     },
     belowOne},
    {"EndPage", onMemoryContext<QX_ENDPAGE>,
     [] {
       MemoryContext memory;
       return std::int32_t{EndPage(memory.dc())};
     },
     belowOne},
    {"EndDoc", onNoPrinter<QX_ENDDOC>,
     [] { return std::int32_t{EndDoc(qv::winapi::handleOf<HDC>(kNoPrinter))}; }, belowOne},
};

// What each entry hands back is what the spooler or GDI said: on this machine some of them accept
// a handle that is none. Untraced, no failure keeps an error.
TEST(PrinterWrappers, PrintJobCallsGiveWhatWindowsSaysAndKeepNothingUntraced) {
  int failing = 0;
  for (const JobCase& c : kJobCases) {
    SCOPED_TRACE(c.name);
    // Repeated for each case, so that every entry starts from the same kept error.
    keepMissingPrinter(kCaller);
    const std::int32_t result = c.run(kCaller);
    EXPECT_EQ(result, c.direct());
    if (c.failed(result)) ++failing;
    EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_PRINTER_NAME);
  }
  // A lower bound, since it depends on the machine which of the eleven calls are refused. Without
  // it the loop would also pass if nothing failed at all.
  EXPECT_GE(failing, 6) << "the closes, the document starts and ends, the write and the settings fail";
}

// Exit code 0: traced, every failing call replaced the kept error and every other one left it.
QV_CHILD_CASE(traced_print_jobs) {
  int failures = 0;
  for (const JobCase& c : kJobCases) {
    keepMissingPrinter(kTracingCaller);
    const bool failed = c.failed(c.run(kTracingCaller));
    // Counts a mismatch in both directions: a failing call that left the marker error in place,
    // and a successful call that replaced it.
    if (failed != (qv::test::keptError().code != ERROR_INVALID_PRINTER_NAME)) ++failures;
  }
  std::vector<char> buffer(4);
  if (listPrinters(kTracingCaller, buffer).result == 0) ++failures;
  {
    // One call at a level the spooler does not know.
    TextItem<8> none;
    const std::int32_t flags = kListFlags, level = kNoSuchLevel;
    std::int32_t size = static_cast<std::int32_t>(buffer.size()), needed = 0, returned = 0, result = -1;
    // This must stay the last EnumPrinters call of the run, because the parent test takes the last
    // pair of refusal lines for this one.
    QX_ENUMPRINTERS(&kTracingCaller, &flags, none, &level, buffer.data(), &size, &needed, &returned, &result);
    if (result != 0) ++failures;
  }
  TextItem<500> name;
  std::int32_t size = 500, result = -1;
  // Made for its trace line only. The result is not counted, as the machine may have no default
  // printer.
  QX_GETDEFAULTPRINTER(&kTracingCaller, name, &size, &result);
  return failures;
}

TEST(PrinterWrappers, TracedCallsWriteTheirLines) {
  const auto run = qv::test::runTraced("traced_print_jobs");
  ASSERT_TRUE(run.result.finished);
  // An exit code other than 0 is the number of mismatches counted in the child.
  ASSERT_EQ(run.result.exitCode, 0u);
  using qv::test::labelled;

  // Each entry's failure label, or its result label when Windows accepted the call.
  const std::pair<const char*, const char*> labels[] = {{">ClosePrinter", "ClosePrinter"},
                                                        {">StartPagePrinter", "StartPagePrinter"},
                                                        {">EndPagePrinter", "EndPagePrinter"},
                                                        {">EndDocPrinter", "EndDocPrinter"},
                                                        {">DocumentPropertiesA", nullptr},
                                                        {">StartPage", "StartPage"},
                                                        {">EndPage", "EndtPage"},
                                                        {">EndDoc", "EndtDoc"}};
  for (const auto& [failure, success] : labels) {
    SCOPED_TRACE(failure);
    const auto lines = labelled(run.lines, failure);
    // Where the success label is null, an accepted call is not allowed for: missing failure lines
    // then reach the size check below and fail it.
    if (lines.empty() && success) {
      EXPECT_FALSE(labelled(run.lines, success).empty()) << "the result line";
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << "no values of its own: only the system text line";
    // The first eleven characters hold the error number, which is left unchecked here because it
    // depends on what Windows reported.
    EXPECT_EQ(lines[0].value(5).substr(11), "(Rc)");
  }
  const auto started = labelled(run.lines, ">StartDocPrinter   (Jobnum)");
  // A failure with values of its own writes two lines, first the values and then the system text.
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].value(1), qv::test::numberShown(0, 20));
  const auto document = labelled(run.lines, ">StartDoc   (Jobnum)");
  ASSERT_EQ(document.size(), 2u);
  // The exact number is left open, as GDI may answer 0 or a negative value. Text that is no number
  // becomes 1 and fails the check.
  EXPECT_LT(qv::signedDisplayValue(document[0].value(1).substr(0, 11)).value_or(1), 1);

  const auto written = labelled(run.lines, ">WritePrinter(hPrt/Bufsize/BytesOut");
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].value(1), qv::test::hexShown(kNoPrinter, 20));
  EXPECT_EQ(written[0].value(2), qv::test::numberShown(9));
  EXPECT_EQ(written[1].values.substr(0, 65), qv::test::padded(qv::test::shownText(ERROR_INVALID_HANDLE), 65));

  const auto properties = labelled(run.lines, "DocumentPropertiesA (Hwnd/flags)");
  ASSERT_EQ(properties.size(), 1u) << "written before the call";
  EXPECT_EQ(properties[0].value(1), qv::test::hexShown(0, 20));

  const auto listed = labelled(run.lines, "EnumPrinters (Srvr,Bytes,Count)");
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.back().value(1), std::string(8, '\0') + std::string(12, ' ')) << "the name item's 8 bytes";
  DWORD needed = 0, returned = 0;
  // Asks Windows directly for the error of the unknown level instead of fixing a number here. The
  // code is read at once, before another call can change it.
  SetLastError(0);
  EnumPrintersA(kListFlags, nullptr, kNoSuchLevel, nullptr, 0, &needed, &returned);
  const auto refusal = static_cast<std::int32_t>(GetLastError());
  // A spooler that lists printers also refuses the first, too small offer of the list: each
  // failure is its values line, then its system text line.
  const auto refused = labelled(run.lines, ">EnumPrinters  (Err,Need,Count)");
  ASSERT_EQ(refused.size() % 2, 0u);
  ASSERT_GE(refused.size(), 2u);
  // The last two lines belong to the call at the unknown level: its values line here, its system
  // text line at the back.
  const auto& level = refused[refused.size() - 2];
  EXPECT_EQ(level.value(1), qv::test::numberShown(refusal, 20)) << "the error where the name would be";
  EXPECT_EQ(refused.back().value(5), qv::test::numberShown(refusal, 11) + "(Rc)");
  // Four lines mean two refusals, the first being the 4-byte offer. On a machine without printers
  // that offer succeeds and only two lines are there.
  if (refused.size() == 4) {
    EXPECT_EQ(refused[0].value(1), qv::test::numberShown(ERROR_INSUFFICIENT_BUFFER, 20))
        << "the too small offer";
  }
  EXPECT_EQ(labelled(run.lines, "GetDEefaultPrinter").size(), 1u)
      << "the pre-call label as the system has it";
}

}  // namespace
