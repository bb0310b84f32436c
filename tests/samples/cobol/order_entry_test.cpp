// The COBOL order-entry sample as its user runs it, one start for the whole suite, case after case:
// the list view pages through the day's 1000 order lines, the order form refuses an incomplete
// order in a box, a "No" in the question box keeps the form, and a "Yes" puts the typed order into
// the order file byte for byte and the next number into the INI file. Screenshots go to the
// build's artefact folder.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "samples/cobol/panels/ORDFORM.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/loop_mark.h"
#include "tests/support/remote_controls.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

// The order record is the form's panel-4, as the program moves it field by field.
static_assert(ORDFORM::ORD_NUMBER.offset == 0 && ORDFORM::ORD_CUSTOMER.offset == 6 &&
              ORDFORM::ORD_ITEM.offset == 36);
static_assert(ORDFORM::ORD_QUANTITY.offset == 46 && ORDFORM::ORD_PRICE.offset == 51 &&
              ORDFORM::ORD_DATE.offset == 58);
static_assert(ORDFORM::ORDFORM_4.length == 66);

// The form's edits by their dialog ids: controls are numbered from 101 in the order the panel
// describes them, each edit after its label.
constexpr int kCustomer = 104, kItem = 106, kQuantity = 108, kPrice = 110, kDate = 112;

constexpr DWORD kWait = 20000;
struct ChildSearch {
  const char* cls;
  const char* caption;
  HWND found = nullptr;
};

BOOL CALLBACK visitChild(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<ChildSearch*>(p);
  char name[64] = {}, text[64] = {};
  GetClassNameA(w, name, sizeof name);
  GetWindowTextA(w, text, sizeof text);
  if (std::string(name) == s.cls && (s.caption == nullptr || std::string(text) == s.caption)) s.found = w;
  return s.found == nullptr;
}

// The window of class `cls` (and caption, when given) somewhere inside `parent`.
HWND inside(HWND parent, const char* cls, const char* caption = nullptr) {
  ChildSearch search{cls, caption};
  EnumChildWindows(parent, visitChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A key pressed on the list view.
void key(HWND list, WPARAM vk) {
  PostMessageA(list, WM_KEYDOWN, vk, 1);
  PostMessageA(list, WM_KEYUP, vk, 0xC0000001);
}

// Typed into an edit as the user types, over what it shows: the field takes the focus first, as a
// tab into it gives it, so that leaving it moves its text into panel-4.
void type(HWND dialog, int id, const std::string& text) {
  const HWND edit = GetDlgItem(dialog, id);
  ASSERT_NE(edit, nullptr) << id;
  PostMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
  PostMessageA(edit, EM_SETSEL, 0, -1);
  for (char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  ASSERT_TRUE(untilLoopWaits(dialog, kWait));
}

// A control's text, which the control of another process answers itself.
std::string windowText(HWND w) {
  char text[256] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutA(w, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &length);
  return text;
}

// 31 December 2026 as the user's locale orders a date in numbers.
std::string typedDate() {
  char order[4] = {}, separator[4] = {};
  GetLocaleInfoA(GetUserDefaultLCID(), LOCALE_IDATE, order, sizeof order);
  GetLocaleInfoA(GetUserDefaultLCID(), LOCALE_SDATE, separator, sizeof separator);
  const std::string s = separator[0] ? std::string(1, separator[0]) : "/";
  if (order[0] == '1') return "31" + s + "12" + s + "2026";
  if (order[0] == '2') return "2026" + s + "12" + s + "31";
  return "12" + s + "31" + s + "2026";
}

class OrderEntry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = std::make_unique<ScratchDirectory>("qv_order_entry");
    folder->write("ORDERS.INI", "[Orders]\r\nFile=" + folder->file("ORDERS.DAT") + "\r\nNextOrder=41\r\n");
    program = std::make_unique<StartedProgram>("ORDERS.exe", "\"" + folder->file("ORDERS.INI") + "\"");
  }
  static void TearDownTestSuite() {
    program.reset();
    folder.reset();
  }

  // The base panel's window inside the main window: the one that holds the "Exit" button.
  static HWND listWindow() {
    const HWND main = windowTitled("Order Entry");
    const HWND exit = main == nullptr ? nullptr : inside(main, "Button", "Exit");
    return exit == nullptr ? nullptr : GetParent(exit);
  }

  static std::unique_ptr<ScratchDirectory> folder;
  static std::unique_ptr<StartedProgram> program;
};

std::unique_ptr<ScratchDirectory> OrderEntry::folder;
std::unique_ptr<StartedProgram> OrderEntry::program;

HWND orderForm() {
  HWND form = nullptr;
  waitUntil([&] { return (form = windowTitled("New order")) != nullptr; }, kWait);
  return form;
}

TEST_F(OrderEntry, TheListViewPagesThroughTheThousandLinesOfTheDay) {
  ASSERT_TRUE(program->ok());
  HWND list = nullptr;
  ASSERT_TRUE(
      waitUntil([&] { return listWindow() && (list = inside(listWindow(), "SysListView32")); }, kWait))
      << "no list view in the main window";
  ASSERT_TRUE(untilLoopWaits(list, kWait));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "ORDLIST"));
  EXPECT_EQ(cellText(list, 0, 0), "1");
  EXPECT_EQ(cellText(list, 0, 1), "PEN-BLUE");
  EXPECT_EQ(cellText(list, 0, 4), "7.60") << "the amount through its numeric mask";
  // End asks for the last lines; the list then knows the whole file.
  key(list, VK_END);
  EXPECT_TRUE(waitUntil([&] { return itemCount(list) == 1000 && cellText(list, 999, 0) == "1000"; }, kWait))
      << "items " << itemCount(list) << ", the last " << cellText(list, itemCount(list) - 1, 0);
  EXPECT_EQ(cellText(list, 999, 4), "84.83");
  key(list, VK_PRIOR);
  key(list, VK_HOME);
  EXPECT_TRUE(waitUntil([&] { return cellText(list, 0, 0) == "1"; }, kWait)) << "back at the first line";
}

TEST_F(OrderEntry, AnOrderWithoutItsCustomerIsRefusedInABoxAndTheFormStays) {
  ASSERT_TRUE(pressButton(listWindow(), "New order..."));
  const HWND form = orderForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(untilLoopWaits(form, kWait));
  EXPECT_EQ(windowText(GetDlgItem(form, 102)), "000041") << "the number from the INI file";
  BoxWatcher boxes(program->processId(), IDOK);
  ASSERT_TRUE(pressButton(form, "Save"));
  ASSERT_TRUE(boxes.waitFor(1, kWait));
  EXPECT_EQ(boxes.seen()[0].title, "Order Entry");
  EXPECT_NE(boxes.seen()[0].text.find("An order needs a customer"), std::string::npos)
      << boxes.seen()[0].text;
  EXPECT_TRUE(untilLoopWaits(form, kWait));
  EXPECT_TRUE(IsWindow(form));
}

TEST_F(OrderEntry, NoInTheQuestionBoxKeepsTheFormAndWritesNothing) {
  const HWND form = orderForm();
  ASSERT_NE(form, nullptr);
  type(form, kCustomer, "Brevlund Office");
  type(form, kItem, "pap-a4");
  type(form, kQuantity, "1250");
  type(form, kPrice, "12.50");
  type(form, kDate, typedDate());
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "ORDFORM"));
  BoxWatcher boxes(program->processId(), IDNO);
  ASSERT_TRUE(pressButton(form, "Save"));
  ASSERT_TRUE(boxes.waitFor(1, kWait));
  EXPECT_EQ(boxes.seen()[0].text, "Save order 000041 for Brevlund Office?");
  EXPECT_TRUE(untilLoopWaits(form, kWait));
  EXPECT_TRUE(IsWindowVisible(form)) << "No leaves the order on the form";
  EXPECT_FALSE(ScratchDirectory::exists(folder->file("ORDERS.DAT")));
}

TEST_F(OrderEntry, YesPutsTheTypedOrderIntoTheOrderFileByteForByte) {
  const HWND form = orderForm();
  ASSERT_NE(form, nullptr);
  BoxWatcher boxes(program->processId(), IDYES);
  ASSERT_TRUE(pressButton(form, "Save"));
  ASSERT_TRUE(boxes.waitFor(1, kWait));
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(form); }, kWait)) << "the form closes once the order is saved";
  const std::string expected = std::string("000041") + "Brevlund Office               " + "PAP-A4    " +
                               "01250" + "0001250" + "20261231";
  ASSERT_EQ(expected.size(), 66u);
  EXPECT_EQ(ScratchDirectory::read(folder->file("ORDERS.DAT")), expected);
  char next[16] = {};
  GetPrivateProfileStringA("Orders", "NextOrder", "", next, sizeof next, folder->file("ORDERS.INI").c_str());
  EXPECT_STREQ(next, "000042");
}

TEST_F(OrderEntry, ExitEndsTheProgram) {
  ASSERT_TRUE(untilLoopWaits(listWindow(), kWait));
  ASSERT_TRUE(pressButton(listWindow(), "Exit"));
  EXPECT_EQ(program->exitCode(kWait), 0);
}

}  // namespace
}  // namespace qv::test
