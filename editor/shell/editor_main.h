// QVEDIT's main program: it starts the editor in its order (the main window, the design windows'
// class, the profile, the splash, a panel named on the command line, the daily update check),
// runs the main window's commands and, when the user leaves, saves the profile in use.
#pragma once

#include <string>

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"
#include "editor/shell/update_check.h"
#include "floor/compiled_panel.h"

namespace qv::shell {

class EditorMain {
 public:
  // The program's command name and its tail, as the command line gave them.
  EditorMain(std::string programName, std::string tail);
  // Runs the editor to its end; the exit code of the program.
  int run();

 private:
  bool startUp();
  void readTail();
  void selectProfile();
  void buildTitle();
  void applyTitle();
  void refreshRecent();
  void callEditingController(std::int16_t operation);
  void openRecent(int n);
  void createProfile();
  bool saveProfileAs();
  void showBox(std::string_view title, std::string_view text);
  void onEvent(std::int16_t event);
  void exit();

  std::string programName_;
  std::string tail_;
  CompiledPanel main_;
  CompiledPanel splash_;
  EditorSessionBlock session_{};
  ApplicationProfile profile_{};
  UpdateCheck updates_;
};

}  // namespace qv::shell
