// The print dialog of the services call, shown for real and driven by the dialog driver: the page
// fields corrected before the dialog and the user's choice after it, the printer the dialog starts
// on, the device context always asked for without turning the dialog into the setup dialog, and
// mode "2" releasing exactly what mode "1" handed out.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/records/services/printer_records.h"
#include "runtime/records/services/service_list.h"
#include "runtime/winapi/services/printer_steps.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/runtime/winapi/services/test_printers.h"
#include "tests/support/dialog_driver.h"

namespace {

using namespace qv::services;
using qv::test::DialogDriver;
using qv::test::nulBytes;
using qv::test::ServiceCallAreas;

// Controls of the print dialog.
constexpr int kFromBox = 0x480;
// The two page boxes of the page range. The tests read them to see what the dialog was given and
// type into the second to make a choice.
constexpr int kToBox = 0x481;
constexpr int kCopiesBox = 0x482;
constexpr int kPrinterList = 0x473;

// The page fields as the record holds them. Each value must have four characters, because
// dialogCall copies four bytes from every string whatever its length.
struct Pages {
  std::string copies, lowest, highest, first, last;
};

// Prepares a print dialog call but does not run it, so a test can still add a printer name or fill
// the settings area. The owner defaults to no window, which suits the calls that show no dialog.
ServiceCallAreas dialogCall(char mode, std::int32_t flags, const Pages& p, HWND owner = nullptr) {
  ServiceCallAreas c(kFunctionPrintDialog);
  auto& r = c.as<PrintDialogRecord>(0);
  r.MODE = mode;
  r.OWNER = qv::winapi::resultItem(owner);
  r.FLAGS = flags;
  // One memset clears three fields, so the device, driver and output names must stay next to each
  // other and in this order in the record.
  std::memset(r.DEVICE_NAME, 0, sizeof r.DEVICE_NAME + sizeof r.DRIVER_NAME + sizeof r.OUTPUT_NAME);
  std::memcpy(r.COPIES, p.copies.data(), 4);
  std::memcpy(r.MIN_PAGE, p.lowest.data(), 4);
  std::memcpy(r.MAX_PAGE, p.highest.data(), 4);
  std::memcpy(r.FROM_PAGE, p.first.data(), 4);
  std::memcpy(r.TO_PAGE, p.last.data(), 4);
  return c;
}

// Takes four bytes per field by length, since the page fields carry no terminating NUL.
Pages pagesOf(const PrintDialogRecord& r) {
  return {std::string(r.COPIES, 4), std::string(r.MIN_PAGE, 4), std::string(r.MAX_PAGE, 4),
          std::string(r.FROM_PAGE, 4), std::string(r.TO_PAGE, 4)};
}

// Joins the fields into one text so that a failed comparison prints them together: copies 2,
// limits 1 to 9 and range 3 to 5 become "0002 0001-0009 0003-0005".
std::string shown(const Pages& p) {
  return p.copies + " " + p.lowest + "-" + p.highest + " " + p.first + "-" + p.last;
}

// Values that need no correction, for tests that are about something other than the page fields.
const Pages kOnePage{"0001", "0001", "0001", "0001", "0001"};

// A visible window that owns the dialog for the length of a test. It destroys its window at the
// end of the scope, also when an ASSERT leaves the test early; copying is barred because two
// objects would then destroy the same handle.
class OwnerWindow {
 public:
  OwnerWindow()
      : window_(CreateWindowA("STATIC", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                              nullptr, nullptr, nullptr)) {}
  ~OwnerWindow() { DestroyWindow(window_); }
  OwnerWindow(const OwnerWindow&) = delete;
  OwnerWindow& operator=(const OwnerWindow&) = delete;
  HWND hwnd() const { return window_; }

 private:
  HWND window_;
};

// Tells a live global memory block from a freed one: GlobalFlags answers GMEM_INVALID_HANDLE for a
// handle that no longer names a block. The same check therefore serves before and after the
// release.
bool isBlock(std::int32_t handle) {
  return GlobalFlags(qv::winapi::handleOf<HGLOBAL>(handle)) != GMEM_INVALID_HANDLE;
}

// PD_RETURNDEFAULT makes the print dialog function answer at once with the default printer, so the
// record comes back with the corrected values and no user input. In "last before first" the last
// page 4 lies below the first page 5 and becomes the highest page, 9. In "first no digits, last
// above" the text "  12" gives way to the lowest page, 2, and the last page 10 is cut to 9.
TEST(PrintDialog, ThePageFieldsAreCorrectedBeforeTheDialog) {
  QV_NEED_PDF_QUEUE();
  const struct {
    const char* name;
    Pages given, sent;
  } cases[] = {
      {"all wrong", {"0000", "0003", "0002", "0005", "ab12"}, {"0001", "0003", "0001", "0003", "0001"}},
      {"all right", {"0002", "0001", "0009", "0003", "0005"}, {"0002", "0001", "0009", "0003", "0005"}},
      {"last before first",
       {"0001", "0001", "0009", "0005", "0004"},
       {"0001", "0001", "0009", "0005", "0009"}},
      {"first no digits, last above",
       {"0001", "0002", "0009", "  12", "0010"},
       {"0001", "0002", "0009", "0002", "0009"}},
      {"highest zero, lowest zero",
       {"12ab", "0000", "0000", "0000", "0000"},
       {"0001", "0001", "0001", "0001", "0001"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ServiceCallAreas c = dialogCall(' ', PD_RETURNDEFAULT, k.given);
    c.run();
    qv::test::expectDone(c);
    EXPECT_EQ(shown(pagesOf(c.as<PrintDialogRecord>(0))), shown(k.sent));
  }
}

// The device context is always asked for, and a caller's own request for it stays that request:
// added twice, the bit would ask for an information context instead (which Wine makes alike).
TEST(PrintDialog, TheDeviceContextIsAskedForOnce) {
  // PD_RETURNDC is 0x100 and PD_RETURNIC is 0x200. Adding 0x100 to a request that already has it
  // would give 0x200, while setting the bit leaves 0x100. A caller who asks for the information
  // context gets both bits, 0x300.
  const struct {
    std::int32_t given;
    std::uint32_t sent;
  } cases[] = {{0, PD_RETURNDC},
               {PD_RETURNDC, PD_RETURNDC},
               {PD_RETURNDC | PD_PAGENUMS, PD_RETURNDC | PD_PAGENUMS},
               {PD_RETURNIC, PD_RETURNIC | PD_RETURNDC}};
  for (const auto& k : cases) EXPECT_EQ(printDialogFlags(k.given), k.sent) << k.given;
}

// Runs two calls: the first hands out a device context and two memory blocks, the second gets a
// copy of its record with the mode changed to "2". The first record is not touched by the release,
// so its old handle values can be tested afterwards.
TEST(PrintDialog, ModeTwoReleasesExactlyWhatModeOneHandedOut) {
  QV_NEED_PDF_QUEUE();
  ServiceCallAreas c = dialogCall('1', PD_RETURNDEFAULT, kOnePage);
  // The filler makes the bytes behind the settings distinguishable: if they read as NUL later, the
  // service cleared them.
  std::memset(c.buffer(1), '#', sizeof(DevmodeRecord));
  c.run();
  qv::test::expectDone(c);
  auto& r = c.as<PrintDialogRecord>(0);
  EXPECT_EQ(GetObjectType(qv::winapi::handleOf<HDC>(r.DEVICE_CONTEXT)), static_cast<DWORD>(OBJ_DC));
  EXPECT_TRUE(isBlock(r.DEVMODE));
  EXPECT_TRUE(isBlock(r.DEVNAMES));
  EXPECT_EQ(std::string(r.DEVICE_NAME, 100), qv::test::padded(qv::test::defaultPrinter(), 100));
  const auto* settings = reinterpret_cast<const DEVMODEA*>(c.buffer(1));
  EXPECT_STREQ(reinterpret_cast<const char*>(settings->dmDeviceName), qv::test::defaultPrinter().c_str());
  // Looks at the rest of the 160 bytes, starting where the driver's settings end. With a dmSize of
  // 156 these are the last 4 bytes.
  EXPECT_EQ(c.bytes(1, 160 - settings->dmSize, settings->dmSize), nulBytes(160 - settings->dmSize))
      << "cleared behind the settings";

  // Handles that mode "1" did not hand out stay as they are.
  HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 16);
  // A memory device context reports OBJ_MEMDC, not OBJ_DC, so the later check also shows that it
  // is still the same kind of object.
  HDC otherDc = CreateCompatibleDC(nullptr);
  ServiceCallAreas release(kFunctionPrintDialog);
  std::memcpy(release.buffer(0), c.buffer(0), sizeof(PrintDialogRecord));
  release.as<PrintDialogRecord>(0).MODE = '2';
  release.run();
  qv::test::expectDone(release);
  EXPECT_EQ(GetObjectType(qv::winapi::handleOf<HDC>(r.DEVICE_CONTEXT)), 0u);
  EXPECT_FALSE(isBlock(r.DEVMODE));
  EXPECT_FALSE(isBlock(r.DEVNAMES));
  EXPECT_EQ(release.bytes(1, 16), std::string(16, '#')) << "no settings in mode 2";
  EXPECT_NE(GlobalFlags(other), static_cast<UINT>(GMEM_INVALID_HANDLE));
  EXPECT_EQ(GetObjectType(otherDc), static_cast<DWORD>(OBJ_MEMDC));
  GlobalFree(other);
  DeleteDC(otherDc);
}

// Other modes release everything before the call returns.
TEST(PrintDialog, WithoutModeOneNothingIsHandedOut) {
  QV_NEED_PDF_QUEUE();
  ServiceCallAreas c = dialogCall('0', PD_RETURNDEFAULT, kOnePage);
  // A recognisable value in the field: it survives only if the service leaves the field alone when
  // it keeps nothing for the caller.
  c.as<PrintDialogRecord>(0).DEVICE_CONTEXT = 0x1111;
  c.run();
  qv::test::expectDone(c);
  EXPECT_EQ(c.as<PrintDialogRecord>(0).DEVICE_CONTEXT, 0x1111) << "not written";
}

// The caller's own PD_RETURNDC stays one flag: the print dialog, not the print setup dialog.
TEST(PrintDialog, TheDialogShowsTheCallersPagesAndReturnsTheChoice) {
  QV_NEED_PDF_QUEUE();
  OwnerWindow owner;
  for (std::int32_t flags : {PD_PAGENUMS, PD_PAGENUMS | PD_RETURNDC}) {
    SCOPED_TRACE(flags);
    ServiceCallAreas c = dialogCall('1', flags, {"0001", "0001", "0009", "0002", "0005"}, owner.hwnd());
    std::string from, to;
    {
      // The driver must exist before the call, because run does not return while the dialog is
      // open. The callback reads both page boxes before it types, so from and to hold what the
      // caller sent: "0002" appears as "2". The typed 3 and 4 come back as "0003" copies and last
      // page "0004".
      DialogDriver driver([&](HWND d) {
        from = qv::test::controlText(qv::test::dialogControl(d, kFromBox));
        to = qv::test::controlText(qv::test::dialogControl(d, kToBox));
        qv::test::setControlText(qv::test::dialogControl(d, kCopiesBox), "3");
        qv::test::setControlText(qv::test::dialogControl(d, kToBox), "4");
      });
      c.run();
      ASSERT_TRUE(driver.handled());
      EXPECT_EQ(driver.title(), "Print");
      EXPECT_EQ(driver.owner(), owner.hwnd());
      EXPECT_TRUE(driver.complaints().empty());
    }
    EXPECT_EQ(from, "2");
    EXPECT_EQ(to, "5");
    qv::test::expectDone(c);
    auto& r = c.as<PrintDialogRecord>(0);
    EXPECT_EQ(shown(pagesOf(r)), shown({"0003", "0001", "0009", "0002", "0004"}));
    EXPECT_NE(r.DEVICE_CONTEXT, 0);
    // The record still holds the handles from the first run, so running the same areas again in
    // mode "2" gives them back before the next round.
    c.as<PrintDialogRecord>(0).MODE = '2';
    c.run();
    EXPECT_EQ(GetObjectType(qv::winapi::handleOf<HDC>(r.DEVICE_CONTEXT)), 0u);
  }
}

// The record's names start the dialog on their printer.
TEST(PrintDialog, TheNamedPrinterIsTheOneTheDialogStartsOn) {
  QV_NEED_PDF_QUEUE();
  // A printer of the test's own, apart from the default one. Starting on the default printer would
  // not show that the record's name was used.
  qv::test::CapturePrinter named("QV dialog choice");
  ASSERT_TRUE(named.ready());
  OwnerWindow owner;
  ServiceCallAreas c = dialogCall(' ', 0, kOnePage, owner.hwnd());
  auto& r = c.as<PrintDialogRecord>(0);
  qv::setText(r.DEVICE_NAME, named.name());
  std::string shownPrinter;
  {
    DialogDriver driver(
        [&](HWND d) { shownPrinter = qv::test::controlText(qv::test::dialogControl(d, kPrinterList)); });
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  EXPECT_EQ(shownPrinter, named.name());
  qv::test::expectDone(c);
  EXPECT_EQ(std::string(r.DEVICE_NAME, 100), qv::test::padded(named.name(), 100));
  EXPECT_FALSE(qv::isBlank(std::string(r.DRIVER_NAME, 30))) << "the driver the dialog names";
  const auto* settings = reinterpret_cast<const DEVMODEA*>(c.buffer(1));
  // dmDeviceName has 32 bytes including its NUL, so a longer printer name arrives there cut to 31
  // characters.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(settings->dmDeviceName)), named.name().substr(0, 31));
}

// A cancelled dialog gives status 0; in mode "1" what the dialog still holds is handed out.
TEST(PrintDialog, ACancelledDialogChoosesNothing) {
  QV_NEED_PDF_QUEUE();
  OwnerWindow owner;
  // The zero copies are wrong on purpose. They come back as "0001", which shows that the record
  // holds the corrected values after a cancel and not the caller's own.
  ServiceCallAreas c = dialogCall('1', 0, {"0000", "0001", "0001", "0001", "0001"}, owner.hwnd());
  qv::setText(c.as<PrintDialogRecord>(0).DEVICE_NAME, qv::test::defaultPrinter());
  {
    DialogDriver driver({}, IDCANCEL);
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  auto& r = c.as<PrintDialogRecord>(0);
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(shown(pagesOf(r)), shown(kOnePage)) << "the values sent to the dialog";
  EXPECT_EQ(r.DEVICE_CONTEXT, 0);
  EXPECT_TRUE(isBlock(r.DEVNAMES)) << "the names the dialog was given";
  // The names block was handed out in spite of the cancel, so it needs the mode "2" call as well.
  c.as<PrintDialogRecord>(0).MODE = '2';
  c.run();
  qv::test::expectDone(c);
}

}  // namespace
