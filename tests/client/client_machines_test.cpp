// Two machines on one display: the real QVSERVER.exe and the client tests' job program in this Wine
// prefix, the real QVCLIENT.exe in a prefix of its own (its own registry, drive C:, atoms and
// wineserver), whose windows the driver of the tests works there as its user does. The road: the
// connect dialog filled in and Connect clicked, the menu with its items and load line, a selector
// that starts the job, the job's panel on the client, the job's registry put landing in the
// client's registry and a file picked on the client served to the job, the user's input going back
// and the job's end bringing the menu back after a new login. And the job killed while its panel
// shows: the client's box, its end, its mark deleted. And the README's order-entry sample as a job,
// as its user works it: two orders saved, each numbered from the INI file beside the order file.
// Its breaks: the job killed, the client killed and the server stopped during a save, and what each
// leaves on disk for the next session. And the administrator's road: QVCONFIG on the server's
// machine adds a user while the server runs, and that user logs in through the client's connect
// dialog and reaches the menu.
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/session_atom.h"
#include "common/display_number.h"
#include "tests/client/client_machine.h"
#include "tests/client/job_results.h"
#include "tests/client/menu_server.h"
#include "tests/config/config_tool.h"
#include "config/panels/PBRAPPS.h"
#include "config/panels/PSUADDUP.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/host_command.h"
#include "tests/support/picture_file.h"
#include "tests/support/program_windows.h"
#include "tests/support/remote_controls.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

constexpr char kPrefix[] = QV_SECOND_PREFIX;
constexpr char kShots[] = QV_ARTEFACT_FOLDER;
constexpr char kWalkShots[] = QV_WALK_FOLDER;
constexpr char kJobWindow[] = "Client job";
constexpr char kConnectTitle[] = "Connect to Server:";
constexpr char kJobKey[] = "Software\\QvClientJob\\Job\\Road";
constexpr char kJobKeys[] = "Software\\QvClientJob";
// What the client keeps of the servers it used: pinned keys from earlier runs (whose servers had
// other keys) would stop the connect.
constexpr char kClientKey[] = "Software\\Brevlund\\GUI Quorvel Network Client";
constexpr char kPicked[] = "picked on the client's machine";
constexpr DWORD kShown = 60000;  // a window of the second prefix's programs, under load
// The connect dialog's fields, by their control identifiers.
constexpr char kServerField[] = "102", kPortField[] = "104", kUserField[] = "106", kPasswordField[] = "109";
constexpr char kConnectTo[] = "4";  // the menu's item

bool hasPrefix() {
  return GetFileAttributesA(windowsPathOf(std::string(kPrefix) + "/system.reg").c_str()) != INVALID_FILE_ATTRIBUTES;
}

class ClientMachines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!hasPrefix()) return;
    dir = std::make_unique<ScratchDirectory>("qv_client_machines_files");
    CreateDirectoryA((dir->path() + "\\job").c_str(), nullptr);
    server = startJobServer("qv_client_machines", {{"ROAD", "/PMRODTWC"}, {"KILLED", "/PMW"}, {"ORDERS", "", "ORDERS.exe"}},
                            {{"CLIENT_JOB_RESULTS", results()}, {"CLIENT_JOB_FOLDER", dir->path() + "\\job"}});
    ASSERT_NE(server, nullptr);
    port = portDigits(server->port());
    machine = std::make_unique<ClientMachine>(kPrefix);
    for (const char* key : {kClientKey, kJobKeys}) ASSERT_TRUE(machine->ask({"forget", key}).ok);
  }
  static void TearDownTestSuite() {
    if (machine)
      for (const char* key : {kClientKey, kJobKeys}) machine->ask({"forget", key});
    machine.reset();
    server.reset();
    RegDeleteTreeA(HKEY_CURRENT_USER, kJobKeys);
    dir.reset();
  }
  void SetUp() override {
    if (!hasPrefix()) GTEST_SKIP() << "no second prefix at " << kPrefix << " (scripts/common.sh: prepare_second_prefix)";
    ASSERT_NE(machine, nullptr);
    DeleteFileA(results().c_str());
  }

  static std::string results() { return dir->path() + "\\results.txt"; }
  // The lines the job left, once its last one begins with `last`.
  static std::vector<std::string> jobLines(const std::string& last, DWORD timeoutMs = 60000) {
    return jobLinesUntil([] { return ScratchDirectory::read(results()); },
                         [&](const std::string& l) { return l.rfind(last, 0) == 0; }, timeoutMs);
  }
  static bool jobWrote(const std::string& line) {
    for (const std::string& l : jobLines(line, 0))
      if (l.rfind(line, 0) == 0) return true;
    return false;
  }
  // An order that must hold; its first line.
  static std::string must(const std::vector<std::string>& order) {
    const DriverAnswer a = machine->ask(order);
    EXPECT_TRUE(a.ok) << testing::PrintToString(order) << ": " << a.first();
    return a.ok ? a.first() : std::string();
  }
  // The close box of the job's main window in the client, given again until the job has the
  // event: one that came while the panel call was still on its way in is not taken.
  static bool closeJobWindow() {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const DriverAnswer job = machine->ask({"window", kJobWindow, "20000", "exact"});
      if (!job.ok) return jobWrote("W ");
      machine->ask({"close", job.first()});
      if (waitUntil([] { return jobWrote("W "); }, 3000)) return true;
    }
    return false;
  }
  // What the client, its machine and the server show, for a case that failed.
  static std::string explained() {
    std::string text = "job:\n" + ScratchDirectory::read(results()) + "client's windows:\n";
    for (const std::string& l : machine->ask({"windows"}).lines) text += l + "\n";
    text += "boxes:\n";
    for (const std::string& l : machine->ask({"boxes", "0", "0"}).lines) text += l + "\n";
    text += "client's trace:\n";
    for (const std::string& l : machine->ask({"trace", "40"}).lines) text += l + "\n";
    return text + "server log:\n" + ScratchDirectory::read(server->logFile());
  }
  static std::string shot(const std::string& name) { return must({"shot", kShots, name}); }
  // The button clicked until the window of the title shows: a click that came while the job's
  // panel call was still on its way in is not taken. The window, or empty.
  static std::string clickForWindow(const std::string& window, const char* button, const char* title) {
    for (int attempt = 0; attempt < 10; ++attempt) {
      if (!machine->ask({"click", window, button}).ok) return {};
      const DriverAnswer shown = machine->ask({"window", title, "5000", "exact"});
      if (shown.ok) return shown.first();
    }
    return {};
  }
  // The sample's INI file and order file are in the job's working folder on the server's machine.
  static std::string orderFolder() { return server->folder() + "\\bin\\"; }
  static std::string nextOrder() {
    char next[16] = {};
    GetPrivateProfileStringA("Orders", "NextOrder", "", next, sizeof next, (orderFolder() + "ORDERS.INI").c_str());
    return next;
  }
  static std::string atomName() { return client::sessionAtomName(1, port, "127.0.0.1"); }
  static std::string orders() { return ScratchDirectory::read(orderFolder() + "ORDERS.DAT"); }
  // The order-entry job's process on the server's machine, or 0.
  static DWORD ordersJob() {
    DWORD pid = 0;
    HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 p{};
    p.dwSize = sizeof p;
    for (BOOL more = Process32First(all, &p); more && pid == 0; more = Process32Next(all, &p))
      if (lstrcmpiA(p.szExeFile, "ORDERS.exe") == 0) pid = p.th32ProcessID;
    CloseHandle(all);
    return pid;
  }
  // The client started with the user's shortcut tail, ORDERS chosen on its menu: its main window.
  static std::string ordersStarted() {
    if (!machine->ask({"start", "127.0.0.1 " + port + " anne SECRET 00 0 0"}).ok) return {};
    const std::string menu = must({"menu"});
    if (menu.empty() || !machine->ask({"select", menu, "ORDERS", "30000"}).ok) return {};
    return must({"window", "Order Entry", "60000", "exact"});
  }
  // The order form opened from the main window, showing `number`, filled in: the form, or empty.
  static std::string orderTyped(const std::string& main, const std::string& number, const std::string& customer) {
    if (!machine->ask({"shows", main, "Button", "New order...", "30000"}).ok) return {};
    const std::string form = clickForWindow(main, "New order...", "New order");
    if (form.empty()) return {};
    EXPECT_TRUE(machine->ask({"shows", form, "Edit", number, "10000"}).ok) << "the form's number " << number << "\n" << explained();
    must({"type", form, "104", customer});
    must({"type", form, "106", "PAP-A4"});
    must({"type", form, "108", "5"});
    return form;
  }
  // The connect dialog opened from the menu, filled in for this server as the user types, and
  // Connect clicked: the dialog, or empty when it did not show.
  static std::string connectedAs(const std::string& menu, const std::string& user, const std::string& password) {
    must({"command", menu, kConnectTo});
    const std::string connect = must({"window", kConnectTitle, "30000"});
    if (connect.empty()) return {};
    must({"type", connect, kServerField, "127.0.0.1"});
    must({"type", connect, kPortField, port});
    must({"type", connect, kUserField, user});
    must({"type", connect, kPasswordField, password});
    must({"click", connect, "Connect"});
    return connect;
  }
  // A new session of the user's, its first order form filled in; both windows, or empty ones.
  struct Typed {
    std::string main, form;
  };
  static Typed orderTypedAnew(const std::string& number, const std::string& customer) {
    Typed t{ordersStarted(), {}};
    if (!t.main.empty()) t.form = orderTyped(t.main, number, customer);
    return t;
  }
  static void forgetOrders() {
    DeleteFileA((orderFolder() + "ORDERS.INI").c_str());
    DeleteFileA((orderFolder() + "ORDERS.DAT").c_str());
  }
  // A killed job: the client's box (after the `before` of this run) at the user's next input, then
  // its end.
  static void clientEndsWithItsBox(std::size_t before) {
    DriverAnswer boxes;
    for (int attempt = 0; attempt < 20 && !boxes.ok; ++attempt) {
      const DriverAnswer job = machine->ask({"window", "Order Entry", "1000", "exact"});
      if (job.ok) machine->ask({"close", job.first()});
      boxes = machine->ask({"boxes", std::to_string(before + 1), "3000"});
    }
    // The client's error box, whichever of its reads or sends found the link gone.
    ASSERT_TRUE(boxes.ok) << testing::PrintToString(boxes.lines);
    EXPECT_EQ(boxes.lines.back().rfind("GUI Quorvel Network Client Error: \t", 0), 0u) << boxes.lines.back();
    EXPECT_EQ(must({"exit", "20000"}), "0") << "the client ends";
  }

  static std::unique_ptr<ScratchDirectory> dir;
  static std::unique_ptr<TestServer> server;
  static std::unique_ptr<ClientMachine> machine;
  static std::string port;
};

std::unique_ptr<ScratchDirectory> ClientMachines::dir;
std::unique_ptr<TestServer> ClientMachines::server;
std::unique_ptr<ClientMachine> ClientMachines::machine;
std::string ClientMachines::port;

TEST_F(ClientMachines, TheRoadFromTheConnectDialogThroughAJobBackToTheMenu) {
  const std::string picked = machine->writeFile("chosen.txt", kPicked);
  ASSERT_TRUE(machine->ask({"start", ""}).ok) << machine->output();
  const std::string menu = must({"menu"});
  ASSERT_FALSE(menu.empty()) << machine->output();

  // The connect dialog, filled in as the user types, and its Connect clicked.
  must({"command", menu, kConnectTo});
  const std::string connect = must({"window", kConnectTitle, "30000"});
  ASSERT_FALSE(connect.empty()) << "the connect dialog";
  ASSERT_TRUE(machine->ask({"type", connect, kServerField, "127.0.0.1"}).ok)
      << "the connect dialog's controls:\n" << testing::PrintToString(machine->ask({"controls", connect}).lines);
  must({"type", connect, kUserField, "ANNE"});
  must({"type", connect, kPasswordField, "SECRET"});
  // A port that is no number from 1 to 65535 is refused in a box, and the dialog stays.
  must({"type", connect, kPortField, "70000"});
  must({"click", connect, "Connect"});
  const DriverAnswer refused = machine->ask({"boxes", "1", "30000"});
  ASSERT_TRUE(refused.ok) << "no box for the port";
  EXPECT_EQ(refused.first().rfind("Connect to Server:\tThe port \"70000\" cannot be used:", 0), 0u) << refused.first();
  EXPECT_NE(refused.first().find("give a number of 1 to 5 digits, from 1 to 65535."), std::string::npos);
  EXPECT_FALSE(machine->ask({"gone", connect, "1000"}).ok) << "the dialog stays";
  // The port as the user types it, without leading zeros.
  must({"type", connect, kPortField, std::to_string(server->port())});
  shot("PCLCONN");
  must({"click", connect, "Connect"});
  EXPECT_TRUE(machine->ask({"gone", connect, "30000"}).ok) << "the dialog closes on Connect";

  // The menu of the user logged in: the items, the greeting and the load line.
  EXPECT_TRUE(machine->ask({"shows", menu, "Edit", "Menu For: Anne SMITH.", "30000"}).ok)
      << testing::PrintToString(machine->ask({"boxes", "0", "0"}).lines);
  ASSERT_TRUE(machine->ask({"selector", menu, "ROAD", "20000"}).ok) << "the menu's items";
  EXPECT_TRUE(machine->ask({"selector", menu, "KILLED", "1000"}).ok);
  EXPECT_TRUE(machine->ask({"bar", menu, "1", "   1 At menu    0 In jobs", "10000"}).ok) << "the load line";
  EXPECT_TRUE(machine->ask({"bar", menu, "2", "127.0.0.1", "10000"}).ok);
  shot("PCLMENU");

  // The job: its services on the client's machine, its panel there, the user's input back to it.
  must({"open", picked});
  must({"select", menu, "ROAD", "1000"});
  auto lines = jobLines("T");
  ASSERT_GE(lines.size(), 6u) << explained();
  EXPECT_TRUE(machine->ask({"opened", "10000"}).ok) << "the job's open dialog on the client";
  ASSERT_TRUE(machine->ask({"window", kJobWindow, "30000", "exact"}).ok) << "the job's main panel on the client";
  shot("CLIENTJOB");
  EXPECT_TRUE(closeJobWindow()) << "the close box's event to the job";
  lines = jobLines("C");
  ASSERT_GE(lines.size(), 8u) << explained();
  EXPECT_EQ(lines[0].rfind("P ", 0), 0u);
  EXPECT_EQ(lines[1], "M 0");
  EXPECT_EQ(lines[2], "R 1") << "the forwarded registry put";
  EXPECT_EQ(lines[3], "O 1 " + picked) << "the open dialog on the client's machine";
  EXPECT_EQ(lines[4], "D 0");
  EXPECT_EQ(lines[5], std::string("T 1 ") + kPicked) << "the file picked there served to the job";
  EXPECT_EQ(lines[6], "W 8010") << "the user's close of the main window goes back to the job";
  const DriverAnswer value = machine->ask({"registry", kJobKey, "FromTheJob"});
  EXPECT_TRUE(value.ok && value.first() == "put by the job") << value.first();
  char data[64] = {};
  DWORD size = sizeof data;
  EXPECT_NE(RegGetValueA(HKEY_CURRENT_USER, kJobKey, "FromTheJob", RRF_RT_REG_SZ, nullptr, data, &size), ERROR_SUCCESS)
      << "nothing on the server's machine";

  // The job's end: the client logs in again and shows the menu.
  const std::string again = must({"menu"});
  EXPECT_TRUE(machine->ask({"selector", again, "ROAD", "60000"}).ok) << "the menu after the session";
  EXPECT_TRUE(machine->ask({"bar", again, "1", "   1 At menu    0 In jobs", "20000"}).ok);
  must({"close", again});
  EXPECT_EQ(must({"exit", "20000"}), "0");
}

TEST_F(ClientMachines, TheOrderEntrySampleAsAJobSavesTwoOrdersNumberedFromItsIniFile) {
  forgetOrders();
  ASSERT_TRUE(machine->ask({"start", "127.0.0.1 " + port + " anne SECRET 00 0 0"}).ok);
  const std::string menu = must({"menu"});
  ASSERT_FALSE(menu.empty());
  const auto totalJobs = [] { return std::stol("0" + server->controlText(ConsoleControl::kTotalJobs)); };
  const long jobsBefore = totalJobs();
  must({"select", menu, "ORDERS", "30000"});
  const std::string main = must({"window", "Order Entry", "60000", "exact"});
  ASSERT_FALSE(main.empty()) << explained();
  EXPECT_TRUE(waitUntil([&] { return totalJobs() == jobsBefore + 1; }, 10000))
      << "the console's total jobs: " << server->controlText(ConsoleControl::kTotalJobs);
  must({"shot", kWalkShots, "ORDERS-JOB"});
  const struct {
    const char* customer;
    const char* item;
    const char* number;
    const char* next;
  } kOrders[] = {{"Brevlund Office", "PAP-A4", "000001", "000002"}, {"Quorvel Stores", "PEN-BLUE", "000002", "000003"}};
  std::string expected;
  std::size_t boxes = 0;
  for (const auto& o : kOrders) {
    // The list is the main window's base panel, shown by the job's second panel call.
    ASSERT_TRUE(machine->ask({"shows", main, "Button", "New order...", "30000"}).ok) << explained();
    const std::string form = clickForWindow(main, "New order...", "New order");
    ASSERT_FALSE(form.empty()) << explained();
    EXPECT_TRUE(machine->ask({"shows", form, "Edit", o.number, "10000"}).ok) << "the form's number, from the INI file";
    must({"type", form, "104", o.customer});
    must({"type", form, "106", o.item});
    must({"type", form, "108", "5"});
    must({"shot", kWalkShots, std::string("ORDFORM-") + o.number});
    // The question box is answered with its first button, Yes.
    must({"click", form, "Save"});
    const DriverAnswer seen = machine->ask({"boxes", std::to_string(++boxes), "30000"});
    ASSERT_TRUE(seen.ok) << "no question box\n" << explained();
    EXPECT_EQ(seen.lines.back(), std::string("Order Entry\tSave order ") + o.number + " for " + o.customer + "?");
    EXPECT_TRUE(machine->ask({"gone", form, "30000"}).ok) << "the form closes once the order is saved";
    EXPECT_TRUE(waitUntil([&] { return nextOrder() == o.next; }, 30000)) << "NextOrder " << nextOrder() << "\n" << explained();
    ASSERT_TRUE(machine->ask({"window", "Order Entry", "30000", "exact"}).ok) << "the job goes on\n" << explained();
    must({"shot", kWalkShots, std::string("SAVED-") + o.number});
    expected += std::string(o.number) + (std::string(o.customer) + std::string(30, ' ')).substr(0, 30) +
                (std::string(o.item) + std::string(10, ' ')).substr(0, 10) + "00005";
  }
  const std::string orders = ScratchDirectory::read(orderFolder() + "ORDERS.DAT");
  ASSERT_EQ(orders.size(), 2 * 66u) << orders;
  EXPECT_EQ(orders.substr(0, 51), expected.substr(0, 51));
  EXPECT_EQ(orders.substr(66, 51), expected.substr(51));
  char file[MAX_PATH] = {};
  GetPrivateProfileStringA("Orders", "File", "", file, sizeof file, (orderFolder() + "ORDERS.INI").c_str());
  EXPECT_STREQ(file, "ORDERS.DAT") << "the INI file names the order file it counts";
  EXPECT_EQ(server->countInLog("JOB CRASHED"), 0);

  // Exit ends the job; the client logs in again and shows the menu.
  ASSERT_TRUE(machine->ask({"shows", main, "Button", "Exit", "30000"}).ok) << explained();
  must({"click", main, "Exit"});
  const std::string again = must({"menu"});
  EXPECT_TRUE(machine->ask({"selector", again, "ORDERS", "60000"}).ok) << "the menu after the job\n" << explained();
  must({"close", again});
  EXPECT_EQ(must({"exit", "20000"}), "0");
}

// What the order-entry job leaves on disk when its run is broken off, and that the next session works
// on. The order file holds whole records only, every saved order once, and a number is never given
// twice. First an order whose number cannot be kept in the INI file (another program holds it): it
// is not written, and the form stays with what the user typed; then it is saved, and the job is
// killed; then the client is killed while the next order is typed in.
TEST_F(ClientMachines, TheOrderEntryJobOrItsClientKilledLosesNoSavedOrderAndNumbersOn) {
  forgetOrders();
  {
    const auto [main, form] = orderTypedAnew("000001", "Killed Job Ltd");
    ASSERT_FALSE(form.empty()) << explained();
    HANDLE held = CreateFileA((orderFolder() + "ORDERS.INI").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    must({"click", form, "Save"});
    const DriverAnswer kept = machine->ask({"boxes", "2", "30000"});
    ASSERT_TRUE(kept.ok) << testing::PrintToString(kept.lines) << explained();
    EXPECT_NE(kept.lines.back().find("The order was not saved: its number could not be kept"), std::string::npos)
        << kept.lines.back();
    CloseHandle(held);
    EXPECT_TRUE(machine->ask({"shows", form, "Edit", "Killed Job Ltd", "10000"}).ok) << "the form keeps the order";
    EXPECT_EQ(orders(), "") << "nothing written without its number";
    // Saved again once the INI file is free.
    // A click that came while the form's call was still on its way in is not taken: given again.
    bool asked = false;
    for (int attempt = 0; attempt < 6 && !asked; ++attempt) {
      must({"click", form, "Save"});
      asked = machine->ask({"boxes", "3", "5000"}).ok;
    }
    ASSERT_TRUE(asked) << explained();
    EXPECT_TRUE(machine->ask({"gone", form, "30000"}).ok);
    EXPECT_TRUE(waitUntil([] { return orders().size() == 66u; }, 30000)) << "the order written\n" << explained();
    EXPECT_EQ(nextOrder(), "000002");
    ASSERT_TRUE(machine->ask({"shows", main, "Button", "New order...", "30000"}).ok) << explained();
    const DWORD pid = ordersJob();
    ASSERT_NE(pid, 0u);
    HANDLE job = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(job, nullptr);
    TerminateProcess(job, 9);
    WaitForSingleObject(job, 10000);
    CloseHandle(job);
    clientEndsWithItsBox(3);
    EXPECT_EQ(orders().substr(0, 20), "000001Killed Job Ltd");
    EXPECT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kRunningJobs) == "0000"; }, 30000));
  }
  // The next session's form numbers on; the client is killed.
  const auto [main, form] = orderTypedAnew("000002", "Killed Client Ltd");
  ASSERT_FALSE(form.empty()) << explained();
  must({"kill"});
  EXPECT_TRUE(waitUntil([] { return ordersJob() == 0; }, 60000)) << "the job ends with its client\n" << explained();
  EXPECT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kRunningJobs) == "0000"; }, 30000));
  EXPECT_EQ(orders().size(), 66u) << "nothing more was saved";
  EXPECT_EQ(nextOrder(), "000002");
}

// The server stopped while an order is saved (the order is on its way into the order file): the job,
// told to stop, ends its save before it ends; the server started
// again on the same files, the next session numbers on from the order file and saves.
TEST_F(ClientMachines, TheServerStoppedDuringASaveLeavesWholeOrdersAndTheNextSessionNumbersOn) {
  forgetOrders();
  {
    const auto [main, form] = orderTypedAnew("000001", "Stopped Server Ltd");
    ASSERT_FALSE(form.empty()) << explained();
    BoxWatcher sure(server->processId(), IDYES);
    must({"click", form, "Save"});
    ASSERT_TRUE(waitUntil([] { return !orders().empty(); }, 30000)) << "the save begun\n" << explained();
    EXPECT_EQ(server->stop(30000), 0);
    EXPECT_EQ(ordersJob(), 0u) << "the job ended with its server";
    machine->ask({"exit", "30000"});
    EXPECT_EQ(orders().size(), 66u) << "the order whole";
    EXPECT_EQ(nextOrder(), "000002") << "the save ended before the job did";
    ASSERT_TRUE(server->start()) << "the server again, on the same files";
  }
  const std::string saved = orders();
  const std::string next = zeroPadded(static_cast<std::int64_t>(saved.size() / 66 + 1), 6);
  const auto [main, form] = orderTypedAnew(next, "Next Session Ltd");
  ASSERT_FALSE(form.empty()) << explained();
  must({"click", form, "Save"});
  EXPECT_TRUE(waitUntil([&] { return orders().size() == saved.size() + 66; }, 30000)) << explained();
  EXPECT_TRUE(waitUntil([&] { return nextOrder() == zeroPadded(std::stoll(next) + 1, 6); }, 30000)) << nextOrder();
  const std::string all = orders();
  for (std::size_t k = 0; k < all.size() / 66; ++k)
    EXPECT_EQ(all.substr(k * 66, 6), zeroPadded(static_cast<std::int64_t>(k + 1), 6)) << "each number once, in turn";
  ASSERT_TRUE(machine->ask({"shows", main, "Button", "Exit", "30000"}).ok) << explained();
  must({"click", main, "Exit"});
  const std::string again = must({"menu"});
  must({"close", again});
  EXPECT_EQ(must({"exit", "20000"}), "0");
}

// The administrator adds a user in QVCONFIG, on the server's machine, while QVSERVER runs: the user's
// own menu gets an application from the tool's pick list. With the sheet still open, that user logs
// in through the connect dialog of the client on the other machine and reaches the menu.
TEST_F(ClientMachines, AUserAddedInTheToolWhileTheServerRunsLogsInThroughTheClient) {
  RunningTool tool;
  ASSERT_TRUE(tool.ok());
  ASSERT_NE(tool.sheet(), nullptr) << shownWindows(tool.processId());
  tool.showPage(2);  // "Registered users"
  clickButton(tool.sheetButton("Add ..."));
  const HWND dialog = tool.window("Registered User Add/Update");
  ASSERT_NE(dialog, nullptr) << shownWindows(tool.processId());
  const auto field = [&](int n) { return dialogField(dialog, PSUADDUP_P2, n); };
  typeInto(field(1), "walker");
  typeInto(field(2), "WALKER");
  typeInto(field(3), "Walt");
  typeInto(field(4), "Wa1k1ng");
  clickButton(descendantOfClass(dialog, "Button", "Add Menu Item"));
  const HWND pick = tool.window("Registered Applications");
  ASSERT_NE(pick, nullptr) << shownWindows(tool.processId());
  const HWND apps = dialogField(pick, PBRAPPS_P2, 1);
  int row = -1;
  ASSERT_TRUE(waitUntil(
      [&] {
        for (int k = 0; k < itemCount(apps); ++k)
          if (cellText(apps, k, 0).rfind("ROAD", 0) == 0) row = k;
        return row >= 0;
      },
      kToolWait))
      << "the pick list's applications";
  doubleClickRow(apps, row);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(pick); }, kToolWait));
  ASSERT_TRUE(waitUntil([&] { return itemCount(field(9)) == 1; }, kToolWait)) << "the user's menu item";
  keepScreenshot(kWalkShots, "CONFIG-ADDUSER");
  focusOn(field(1));  // the field is left, as the mouse on OK leaves it
  clickButton(descendantOfClass(dialog, "Button", "OK"));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, kToolWait));
  ASSERT_TRUE(waitUntil([] { return server->storedUser("WALKER").USR_MENU_ITEM[0].USR_ITEM[3] == '1'; }, kToolWait))
      << "the user is written with the item";

  // The user, on the client's machine, through the connect dialog.
  ASSERT_TRUE(machine->ask({"start", ""}).ok) << machine->output();
  const std::string menu = must({"menu"});
  ASSERT_FALSE(menu.empty()) << machine->output();
  const std::string connect = connectedAs(menu, "WALKER", "Wa1k1ng");
  ASSERT_FALSE(connect.empty()) << "the connect dialog";
  EXPECT_TRUE(machine->ask({"gone", connect, "30000"}).ok);
  EXPECT_TRUE(machine->ask({"shows", menu, "Edit", "Menu For: Walt WALKER.", "30000"}).ok) << explained();
  EXPECT_TRUE(machine->ask({"selector", menu, "ROAD", "20000"}).ok) << "the item the administrator gave\n" << explained();
  EXPECT_FALSE(machine->ask({"selector", menu, "KILLED", "1000"}).ok) << "only that item";
  must({"shot", kWalkShots, "ADDED-USER-MENU"});
  must({"close", menu});
  EXPECT_EQ(must({"exit", "20000"}), "0");

  // The sheet closed without a change (the client's windows came up over it): the user stays.
  EXPECT_TRUE(tool.endSheet(IDCANCEL)) << shownWindows(tool.processId());
  EXPECT_EQ(std::string(server->storedUser("WALKER").USR_LAST_NAME, 6), "WALKER");
}

TEST_F(ClientMachines, AJobKilledWhileItsPanelShowsEndsTheClientWithItsBox) {
  ASSERT_TRUE(machine->ask({"start", "127.0.0.1 " + port + " anne SECRET 00 0 0"}).ok);
  const std::string menu = must({"menu"});
  ASSERT_FALSE(menu.empty());
  must({"select", menu, "KILLED", "30000"});
  const auto lines = jobLines("M");
  ASSERT_EQ(lines.size(), 2u) << explained();
  ASSERT_TRUE(machine->ask({"window", kJobWindow, "30000", "exact"}).ok);
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, std::stoul(lines.front().substr(2)));
  ASSERT_NE(process, nullptr);
  TerminateProcess(process, 9);
  WaitForSingleObject(process, 10000);
  CloseHandle(process);
  // The user's next input finds the job gone.
  DriverAnswer boxes;
  for (int attempt = 0; attempt < 20 && !boxes.ok; ++attempt) {
    const DriverAnswer job = machine->ask({"window", kJobWindow, "1000", "exact"});
    if (job.ok) machine->ask({"close", job.first()});
    boxes = machine->ask({"boxes", "1", "3000"});
  }
  ASSERT_TRUE(boxes.ok) << "no box";
  ASSERT_FALSE(boxes.lines.empty());
  EXPECT_EQ(boxes.first().substr(0, boxes.first().find('\t')), "GUI Quorvel Network Client Error: ");
  EXPECT_NE(boxes.first().find("Job Terminated, OR Idle Time Limit reached."), std::string::npos) << boxes.first();
  EXPECT_EQ(must({"exit", "20000"}), "0") << "the client ends";
  EXPECT_EQ(must({"atom", atomName()}), "0") << "its mark deleted on its machine";
}

// Refused logins as the user meets them through the connect dialog: each status's wording in the
// menu window's status bar, which shows with its size and draws the wording on the screen, the menu
// empty. Two failures only, so that the address is not held.
TEST_F(ClientMachines, EachRefusedLoginShowsItsWordingOnTheStatusBar) {
  const struct {
    const char* user;
    const char* password;
    const char* wording;
  } kRefused[] = {{"ANNE", "WRONG", "UserID or Password invalid or missing"},
                  {"NOBODY", "SECRET", "UserID or Password invalid or missing"}};
  ASSERT_TRUE(machine->ask({"start", ""}).ok) << machine->output();
  const std::string menu = must({"menu"});
  ASSERT_FALSE(menu.empty());
  int n = 0;
  for (const auto& c : kRefused) {
    const std::string connect = connectedAs(menu, c.user, c.password);
    ASSERT_FALSE(connect.empty()) << c.user;
    EXPECT_TRUE(machine->ask({"gone", connect, "30000"}).ok) << c.user;
    EXPECT_TRUE(machine->ask({"bar", menu, "0", c.wording, "30000"}).ok) << c.user << "\n" << explained();
    EXPECT_FALSE(machine->ask({"selector", menu, "ROAD", "1000"}).ok) << "no menu for " << c.user;
    // What the user sees: the bar shown with a size, and the wording drawn in it on the screen.
    const DriverAnswer place = machine->ask({"barplace", menu, "0", "30000"});
    EXPECT_TRUE(place.ok) << c.user << ": " << place.first();
    const std::string name = "REFUSED-" + std::to_string(++n);
    must({"shot", kWalkShots, name});
    if (!place.ok) continue;
    RECT part{};
    std::istringstream(place.first()) >> part.left >> part.top >> part.right >> part.bottom;
    InflateRect(&part, -2, -2);  // inside the bar's frame lines
    const auto colours = pictureArea(std::string(kWalkShots) + "\\" + name + ".png", part);
    EXPECT_FALSE(colours.empty()) << name << " does not hold the bar at " << place.first();
    EXPECT_GT(darkPixels(colours), 30) << "no wording drawn in the bar of " << name << " at " << place.first();
  }
  must({"close", menu});
  EXPECT_EQ(must({"exit", "20000"}), "0");
}

}  // namespace
}  // namespace qv::test
