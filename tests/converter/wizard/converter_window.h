// QXVERT's main window as a test drives it from outside: the page it shows, found by its title once
// the program waits on it, its buttons pressed and clicked as a user does, its menu items, its
// edits typed into with the focus in them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bounded_wait.h"
#include "tests/support/posted_clicks.h"
#include "tests/support/started_program.h"

namespace qv::test {

constexpr int kMenuCommandBase = 10000;  // a menu item's command is its event plus this

// The Directories page's edits in the order the page makes them.
enum DirectoriesEdit { kProject, kSources, kPattern, kLibrary, kOutput, kScript };
// The Execution page's: the return codes are disabled edits.
enum ExecutionEdit { kScanCode, kPanelPattern, kPanelsCode, kProgramPattern, kProgramsCode };

inline std::string textOf(HWND control) {
  char text[512] = {};
  DWORD_PTR n = 0;
  SendMessageTimeoutA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &n);
  return text;
}

// The converter's main window, with the page it shows inside it.
class Converter {
 public:
  explicit Converter(std::string arguments = {}) : program_("QXVERT.exe", std::move(arguments)) {}

  StartedProgram& program() { return program_; }
  DWORD pid() const { return program_.processId(); }
  HWND main() const { return main_; }

  // Waits until the main window shows the page and the program waits for the user on it.
  bool page(const std::string& title, DWORD timeoutMs = 20000) {
    const bool shown = waitUntil([&] { return (main_ = windowOfProcess(pid(), title)) != nullptr; }, timeoutMs) &&
                       waitUntil([&] { return !controlsOf(main_, "Button").empty(); }) && untilWaiting(main_, 10000);
    EXPECT_TRUE(shown) << "no page \"" << title << "\"";
    return shown;
  }
  // From the start on a project to its Execution page, past the introduction and Directories.
  bool toExecution() {
    if (!page("Basic Info")) return false;
    press("Next...");
    if (!page("Directories")) return false;
    press("Execution Controls");
    return page("Execution");
  }
  HWND button(const std::string& caption) const {
    const std::vector<HWND> b = controlsOf(main_, "Button", caption);
    EXPECT_FALSE(b.empty()) << "no button \"" << caption << "\"";
    return b.empty() ? nullptr : b[0];
  }
  // A push button pressed as a click reports it to its dialog.
  void press(const std::string& caption) const {
    const HWND b = button(caption);
    PostMessageA(GetParent(b), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b), BN_CLICKED), reinterpret_cast<LPARAM>(b));
  }
  // A check box clicked with the mouse, which turns it over itself.
  void click(const std::string& caption) const { postClick(button(caption), MAKELPARAM(4, 4)); }
  bool checked(const std::string& caption) const {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(button(caption), BM_GETCHECK, 0, 0, SMTO_NORMAL, 5000, &state);
    return state == BST_CHECKED;
  }
  bool enabled(const std::string& caption) const { return IsWindowEnabled(button(caption)) != FALSE; }
  void menu(int event) const { PostMessageA(main_, WM_COMMAND, kMenuCommandBase + event, 0); }
  std::vector<HWND> edits() const { return controlsOf(main_, "Edit"); }
  // Whether a text or a button of the page shows `part` in its text.
  bool showsText(const std::string& part) const {
    for (const char* cls : {"Static", "Button"})
      for (const HWND w : controlsOf(main_, cls))
        if (textOf(w).find(part) != std::string::npos) return true;
    return false;
  }
  // The texts that the page shows spelt right.
  void spelt(const std::vector<std::string>& parts) const {
    for (const std::string& part : parts) EXPECT_TRUE(showsText(part)) << "the page does not show \"" << part << "\"";
  }
  HWND focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &info) ? info.hwndFocus : nullptr;
  }
  // Types into an edit as a user does: a click puts the focus into it first, so that the page
  // takes the text when the focus leaves it or an event comes.
  void type(HWND edit, const std::string& text) const {
    postClick(edit, MAKELPARAM(2, 2));
    EXPECT_TRUE(waitUntil([&] { return focus() == edit; })) << "the field did not take the focus";
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }

 private:
  StartedProgram program_;
  HWND main_ = nullptr;
};

}  // namespace qv::test
