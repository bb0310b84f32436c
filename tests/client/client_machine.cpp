// The orders to the driver on the client's machine, and its answers, through files.
#include "tests/client/client_machine.h"

#include "tests/support/bounded_wait.h"
#include "tests/support/started_program.h"
#include "tests/support/whole_file.h"

namespace qv::test {
namespace {

// Runs the driver as a host command on a thread of its own and trades numbered files with it: ask
// writes an order, waits for the answer of the same number and splits it into lines. The
// destructor sends the last order and joins the thread.
constexpr DWORD kDriverLifeMs = 900000;  // the longest group of cases one driver serves

// A folder both machines reach by the same name, as two machines reach a shared drive.
std::string sharedFolder() { return windowsPathOf("/tmp/"); }

}  // namespace

ClientMachine::ClientMachine(const std::string& prefix)
    : prefix_(prefix), orders_(sharedFolder(), "qv_client_machine_" + std::to_string(GetCurrentProcessId())) {
  // The timeout command takes seconds, so 900000 ms becomes 900.
  const std::string command = "export WINEPREFIX=" + shellQuoted(prefix) + "; timeout " +
                              std::to_string(kDriverLifeMs / 1000) + " wine " +
                              shellQuoted(hostPathOf(besideTest("qv_client_driver.exe"))) + " " +
                              shellQuoted(orders_.path());
  // The host's wait is 30 seconds longer, so the timeout command ends a stuck driver first. The
  // thread writes run_, so the object must stay in place until the join.
  running_ = std::thread([this, command] { run_ = runHostCommand(command, kDriverLifeMs + 30000); });
}

ClientMachine::~ClientMachine() {
  ask({"end"}, 60000);
  // Joined before the members go, since the thread still writes run_ and the driver still uses the
  // orders' folder.
  running_.join();
}

DriverAnswer ClientMachine::ask(const std::vector<std::string>& fields, DWORD timeoutMs) {
  // The driver counts from 1 in the same steps. A late answer keeps its own number and is not
  // taken for the next order's.
  const int n = ++next_;
  std::string line;
  // Tabs part the fields, so a field must hold neither a tab nor a line break.
  for (const std::string& f : fields) line += (line.empty() ? "" : "\t") + f;
  const std::string order = driverFile(orders_.path(), n, "order"), answer = driverFile(orders_.path(), n, "answer");
  DriverAnswer a;
  if (!writeWhole(order, line + "\n")) {
    a.lines.push_back("order not written: " + order);
    return a;
  }
  if (!waitUntil([&] { return GetFileAttributesA(answer.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeoutMs)) {
    a.lines.push_back("no answer to \"" + line + "\" within " + std::to_string(timeoutMs) + " ms");
    return a;
  }
  const std::string text = ScratchDirectory::read(answer);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    a.lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  // The first line is the verdict and is taken off: "ok", "123" leaves "123" for first().
  a.ok = !a.lines.empty() && a.lines.front() == "ok";
  if (!a.lines.empty()) a.lines.erase(a.lines.begin());
  return a;
}

std::string ClientMachine::writeFile(const std::string& name, const std::string& text) const {
  const std::string folder = prefix_ + "/drive_c/qv_client_machine";
  // A folder left by an earlier call makes this fail harmlessly.
  CreateDirectoryA(windowsPathOf(folder).c_str(), nullptr);
  writeWhole(windowsPathOf(folder + "/" + name), text);
  return "C:\\qv_client_machine\\" + name;
}

}  // namespace qv::test
