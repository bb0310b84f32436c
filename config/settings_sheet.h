// The settings sheet PSRCONF: its five pages' fields over the settings records, its three lists of
// records, and the page loop that dispatches the sheet's events to the pages; loading and saving
// of the settings serve the switch run of the command line too.
#pragma once

#include <cstdint>

#include "config/field_states.h"
#include "config/list_sources.h"
#include "config/panels/PSRCONF.h"
#include "config/tool_run.h"
#include "floor/compiled_panel.h"

namespace qv::config {

class SettingsSheet {
 public:
  explicit SettingsSheet(ToolRun& run);

  // The records into the sheet: the Server page, the farm page, the lists from their start.
  void load();
  // The sheet into the records and the file: all three records rewritten, then the edit lock
  // released. False when a write failed (each failure was reported).
  bool save();
  // Sets the run-mode buttons as a command-line switch asks: only that one set.
  void setRunMode(char runMode);
  // The page loop, until OK, Cancel or a close; kRestart after "Location of configuration file...".
  Next loop();

  ToolRun& run;
  CompiledPanel sheet{PSRCONF::kAreas};
  ApplicationSource applicationSource = applicationRows();
  UserSource userSource = userRows();
  AddressSource addressSource = addressRows();
  RecordList applications;
  RecordList users;
  RecordList addresses;

 private:
  bool saveAndLockAgain();
};

}  // namespace qv::config
