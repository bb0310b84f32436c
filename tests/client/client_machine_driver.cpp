// The tests' hands on the client's machine: a program started in the client's own Wine prefix (whose
// windows the tests' prefix cannot see) that takes its orders from files and answers in files.
//
// Order N is <folder>\NNNN.order, one line of fields split by tabs; its answer is <folder>\NNNN.answer,
// "ok" or "failed" on the first line and what the order found on the lines after it. Both are written
// whole (a temporary name, then a rename). Windows are named by their handles as numbers. The orders:
//   start <tail>                  QVCLIENT.exe beside this program, with its boxes watched (OK)
//   menu                          the client's menu window
//   window <title> <ms> [exact]   the client's visible top-level window whose title begins so (or is
//                                 the title, with "exact"), once its thread takes messages again
//   gone <hwnd> <ms>              waits until the window is gone or hidden
//   controls <hwnd>               its controls: class, identifier and text, one a line
//   command <hwnd> <event>        the menu bar's item of the event, as a click on it gives it
//   close <hwnd>                  the window's close box
//   type <hwnd> <id> <text>       the text typed into the edit (or the combo box's edit) of the id
//   click <hwnd> <caption>        a click on the button with the caption
//   selector <hwnd> <name> <ms>   waits until the menu shows the application's selector
//   select <hwnd> <name> <ms>     a click on it
//   shows <hwnd> <class> <text> <ms>   waits until a control of the class shows the text
//   bar <hwnd> <part> <text> <ms> waits until the part of the window's status bar shows the text
//   barplace <hwnd> <part> <ms>   waits until the part of the window's status bar shows with a size:
//                                 its screen rectangle as "left top right bottom"
//   boxes <count> <ms>            the boxes answered so far (title, tab, texts joined by '|')
//   open <path>                   the next common dialog gets the path in its file name and OK
//   opened <ms>                   whether that dialog was answered
//   registry <key> <value>        a text value of HKEY_CURRENT_USER
//   forget <key>                  the key of HKEY_CURRENT_USER deleted with all below it
//   atom <name>                   whether the global atom exists
//   shot <folder> <name>          a screenshot of the display
//   windows                       the client's visible top-level windows: handle, class and title
//   trace <count>                 the client's last lines of this machine's EVENT.LOG since its start
//   exit <ms>                     the client's exit code
//   kill                          the client ended at once, as the task manager ends it
//   end                           the client ended if it still runs, and this program
#include <windows.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/records/menu_commands.h"
#include "tests/client/client_machine.h"
#include "tests/client/client_windows.h"
#include "tests/editor/dialogs/mouse_input.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/loop_mark.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"
#include "tests/support/whole_file.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

constexpr int kFileNameBox = 0x47c;  // of the open dialog
constexpr DWORD kIdleLimitMs = 300000;  // no order this long: the test is gone

struct Answer {
  bool ok = true;
  std::vector<std::string> lines;
};

Answer failed(const std::string& why) { return {false, {why}}; }
Answer okIf(bool ok, const std::string& why) { return ok ? Answer{} : failed(why); }

std::string handleText(HWND w) { return std::to_string(reinterpret_cast<std::uintptr_t>(w)); }
HWND handleOf(const std::string& text) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull("0" + text)));
}
DWORD msOf(const std::string& text) { return static_cast<DWORD>(std::stoul("0" + text)); }

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', at);
    fields.push_back(line.substr(at, tab - at));
    if (tab == std::string::npos) return fields;
    at = tab + 1;
  }
}

class Driver {
 public:
  // The answer to one order; `running` false after "end".
  Answer obey(const std::vector<std::string>& f);
  bool running = true;

 private:
  Answer start(const std::string& tail);
  HWND control(HWND window, const std::string& id) const { return dialogControl(window, std::stoi("0" + id), "Edit"); }
  bool has(const std::vector<std::string>& f, std::size_t n) const { return f.size() >= n; }

  std::unique_ptr<StartedProgram> client_;
  std::unique_ptr<BoxWatcher> boxes_;
  std::unique_ptr<DialogDriver> dialog_;
  std::unique_ptr<EventLogCursor> trace_;
};

Answer Driver::start(const std::string& tail) {
  boxes_.reset();
  trace_ = std::make_unique<EventLogCursor>();
  client_ = std::make_unique<StartedProgram>(ProgramStart{besideTest("QVCLIENT.exe"), tail, {{"QV", "9F"}}});
  if (!client_->ok()) return failed("QVCLIENT.exe did not start");
  boxes_ = std::make_unique<BoxWatcher>(client_->processId());
  return {true, {std::to_string(client_->processId())}};
}

Answer Driver::obey(const std::vector<std::string>& f) {
  const std::string& verb = f[0];
  if (verb == "end") {
    running = false;
    dialog_.reset();
    boxes_.reset();
    client_.reset();
    return {};
  }
  if (verb == "start") return start(has(f, 2) ? f[1] : "");
  if (verb == "shot" && has(f, 3)) return okIf(keepScreenshot(f[1], f[2]), "no screenshot");
  if (verb == "registry" && has(f, 3)) {
    char data[1024] = {};
    DWORD size = sizeof data;
    const LSTATUS got = RegGetValueA(HKEY_CURRENT_USER, f[1].c_str(), f[2].c_str(), RRF_RT_REG_SZ, nullptr, data, &size);
    return got == ERROR_SUCCESS ? Answer{true, {data}} : failed("no value (" + std::to_string(got) + ")");
  }
  if (verb == "forget" && has(f, 2)) {
    const LSTATUS gone = RegDeleteTreeA(HKEY_CURRENT_USER, f[1].c_str());
    return okIf(gone == ERROR_SUCCESS || gone == ERROR_FILE_NOT_FOUND, "not deleted (" + std::to_string(gone) + ")");
  }
  if (verb == "atom" && has(f, 2)) return {true, {GlobalFindAtomA(f[1].c_str()) != 0 ? "1" : "0"}};
  if (!client_) return failed("no client started");

  if (verb == "menu") {
    HWND menu = menuWindow(*client_);
    return menu != nullptr ? Answer{true, {handleText(menu)}} : failed("no menu window");
  }
  if (verb == "window" && has(f, 3)) {
    const bool exact = has(f, 4) && f[3] == "exact";
    HWND w = nullptr;
    waitUntil(
        [&] {
          w = topWindow(client_->processId(), [&](HWND t) { return exact ? windowText(t) == f[1] : windowText(t).rfind(f[1], 0) == 0; });
          return w != nullptr;
        },
        msOf(f[2]));
    if (w != nullptr) untilLoopWaits(w);
    return w != nullptr ? Answer{true, {handleText(w)}} : failed("no window " + f[1]);
  }
  if (verb == "trace" && has(f, 2)) {
    std::vector<LogLine> lines;
    for (LogLine& l : trace_->newLines())
      if (l.caller.rfind("QVCLIENT", 0) == 0 || l.routine.rfind("QVCLIENT", 0) == 0) lines.push_back(std::move(l));
    return {true, {lastLines(lines, std::stoul("0" + f[1]))}};
  }
  if (verb == "windows") {
    Answer a;
    topWindow(client_->processId(), [&](HWND t) {
      a.lines.push_back(handleText(t) + "\t" + className(t) + "\t" + windowText(t));
      return false;
    });
    return a;
  }
  if (verb == "exit" && has(f, 2)) return {true, {std::to_string(client_->exitCode(msOf(f[1])))}};
  if (verb == "kill") {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, client_->processId());
    const bool ended = process != nullptr && TerminateProcess(process, 9) && WaitForSingleObject(process, 20000) == WAIT_OBJECT_0;
    if (process != nullptr) CloseHandle(process);
    return okIf(ended, "not ended");
  }
  if (verb == "boxes" && has(f, 3)) {
    const bool all = boxes_->waitFor(std::stoul("0" + f[1]), msOf(f[2]));
    Answer a{all, {}};
    for (const SeenBox& box : boxes_->seen()) {
      std::string text = box.text;
      for (char& c : text)
        if (c == '\n') c = '|';
      a.lines.push_back(box.title + "\t" + text);
    }
    return a;
  }
  if (verb == "open" && has(f, 2)) {
    const std::string path = f[1];
    dialog_ = std::make_unique<DialogDriver>([path](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), path); },
                                             IDOK, client_->processId());
    return {};
  }
  if (verb == "opened" && has(f, 2)) {
    return okIf(dialog_ && waitUntil([&] { return dialog_->handled(); }, msOf(f[1])), "no dialog answered");
  }

  if (!has(f, 2)) return failed("too few fields");
  HWND w = handleOf(f[1]);
  if (verb == "gone") return okIf(waitUntil([&] { return !IsWindow(w) || !IsWindowVisible(w); }, msOf(has(f, 3) ? f[2] : "20000")), "still shown");
  if (!IsWindow(w)) return failed("no window " + f[1]);
  if (verb == "controls") {
    Answer a;
    for (const char* cls : {"Button", "Edit", "ComboBox", "Static", "msctls_statusbar32"})
      for (HWND c : controlsOf(w, cls)) a.lines.push_back(className(c) + "\t" + std::to_string(GetDlgCtrlID(c)) + "\t" + windowText(c));
    return a;
  }
  if (verb == "close") return okIf(PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0) != 0, "not posted");
  if (verb == "command" && has(f, 3)) {
    return okIf(PostMessageA(w, WM_COMMAND, MAKEWPARAM(menuCommandOf(std::stoi(f[2])), 0), 0) != 0, "not posted");
  }
  if (verb == "type" && has(f, 4)) {
    HWND edit = control(w, f[2]);
    if (edit == nullptr) return failed("no edit " + f[2]);
    const std::string text = f[3];
    return okIf(typeByMouse(edit, text, [&] { return controlText(edit).rfind(text, 0) == 0; }), "not typed: " + controlText(edit));
  }
  if (verb == "click" && has(f, 3)) {
    const auto buttons = controlsOf(w, "Button", f[2]);
    if (buttons.empty()) return failed("no button " + f[2]);
    mouseClick(buttons.front());
    return {};
  }
  if ((verb == "select" || verb == "selector") && has(f, 4)) {
    HWND button = selector(w, f[2], msOf(f[3]));
    if (button == nullptr) return failed("no selector " + f[2]);
    if (verb == "selector") return {};
    untilLoopWaits(button);
    mouseClick(button);
    return {};
  }
  if (verb == "shows" && has(f, 5)) {
    return okIf(waitUntil([&] { return showsText(w, f[2], f[3]); }, msOf(f[4])), "not shown: " + f[3]);
  }
  if (verb == "bar" && has(f, 5)) {
    const int part = std::stoi("0" + f[2]);
    return okIf(waitUntil([&] { return barShows(*client_, w, part, f[3]); }, msOf(f[4])), "not in the bar: " + f[3]);
  }
  if (verb == "barplace" && has(f, 4)) {
    const int part = std::stoi("0" + f[2]);
    RECT r{};
    waitUntil([&] {
      r = shownBarPart(*client_, w, part);
      return r.right > r.left;
    }, msOf(f[3]));
    if (r.right <= r.left) return failed("no status bar shown with a size");
    return {true, {std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
                   std::to_string(r.bottom)}};
  }
  return failed("unknown order " + verb);
}

}  // namespace
}  // namespace qv::test

// The tail is the orders' folder.
int main(int argc, char** argv) {
  using namespace qv::test;
  if (argc < 2) return 2;
  const std::string folder = argv[1];
  Driver driver;
  for (int n = 1; driver.running; ++n) {
    const std::string order = driverFile(folder, n, "order");
    if (!waitUntil([&] { return GetFileAttributesA(order.c_str()) != INVALID_FILE_ATTRIBUTES; }, kIdleLimitMs)) return 3;
    std::string line = ScratchDirectory::read(order);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    Answer a;
    try {
      a = driver.obey(fieldsOf(line));
    } catch (const std::exception& e) {
      a = failed(std::string("bad order: ") + e.what());
    }
    std::ostringstream text;
    text << (a.ok ? "ok" : "failed") << "\n";
    for (const std::string& l : a.lines) text << l << "\n";
    writeWhole(driverFile(folder, n, "answer"), text.str());
  }
  return 0;
}
