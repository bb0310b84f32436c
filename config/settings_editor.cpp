// Start-up runs again from its first step after another folder was chosen; the command line's
// switch is read once.
#include "config/settings_editor.h"

#include "config/command_switches.h"
#include "config/field_states.h"
#include "config/panels/PSRCONF2.h"
#include "config/settings_sheet.h"
#include "config/startup.h"
#include "config/tool_run.h"
#include "config/tool_trace.h"
#include "floor/compiled_panel.h"

namespace qv::config {

// Shows the help panel and returns before any server file is opened, or else repeats start-up and
// the settings sheet until a pass ends without a restart; a RunEnds thrown on the way is not
// caught here and skips the closeAll calls.
void QVCSVCON() {
  const CommandSwitch command = commandSwitch(ownCommandTail());
  if (command.run == SwitchRun::kHelp) {
    CompiledPanel help(PSRCONF2::kAreas);
    help.show(DisplayOption::kDisplay);
    help.show(DisplayOption::kClose);
    return;
  }
  ToolRun run;
  for (;;) {
    if (startUp(run) == Next::kRestart) {
      run.files.closeAll();
      continue;
    }
    SettingsSheet sheet(run);
    sheet.load();
    if (command.run == SwitchRun::kRunMode) {
      toolTrace().line("Run mode from the command line     ", TraceValue::text(std::string_view(&command.runMode, 1)));
      sheet.setRunMode(command.runMode);
      // The sheet had to be loaded first, because save() stores the fields of all its pages, not
      // just the run mode.
      sheet.save();
      run.files.closeAll();
      return;
    }
    const Next next = sheet.loop();
    run.files.closeAll();
    if (next == Next::kGoOn) return;
  }
}

}  // namespace qv::config
