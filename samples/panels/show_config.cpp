// Shows the configuration tool's folder dialog PSCCDIR over its main window QVCCMAIN as the tool
// asks for the server files' folder: OK is switched off while the folder is blank. Prints the event
// and the folder; exits with the event.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "config/panels/PSCCDIR.h"
#include "config/panels/QVCCMAIN.h"
#include "runtime/records/panel_areas.h"
#include "samples/panels/panel_call.h"

namespace {

// The tool reads the folder as the whole of panel-4.
static_assert(PSCCDIR::CONFIG_DIRECTORY.offset == 0 && sizeof PSCCDIR_P4 == 400);

std::int16_t dialog(std::int16_t option) {
  return panelCall(PSCCDIR::kAreas, PSCCDIR::PSCCDIR_DISPLAY_OPTION, PSCCDIR::PSCCDIR_EVENT_ID, option);
}

void mainWindow(std::int16_t option) {
  panelCall(QVCCMAIN::kAreas, QVCCMAIN::QVCCMAIN_DISPLAY_OPTION, QVCCMAIN::QVCCMAIN_EVENT_ID, option);
}

}  // namespace

int main() {
  QVCCMAIN_P4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = QVCCMAIN::QVCCMAIN_MULTIPLE_INSTANCE_YES[0];
  mainWindow(QVCCMAIN::QVCCMAIN_DO_DISPLAY_AND_RETURN);
  const std::string folder(reinterpret_cast<const char*>(PSCCDIR::at(PSCCDIR::CONFIG_DIRECTORY)),
                           PSCCDIR::CONFIG_DIRECTORY.length);
  const bool blank = folder.find_first_not_of(' ') == std::string::npos;
  *PSCCDIR::at(PSCCDIR::PSCCDIR_DIS_OK) = (blank ? PSCCDIR::PSCCDIR_OK_DISABLED : PSCCDIR::PSCCDIR_OK_ENABLED)[0];
  const std::int16_t event = dialog(PSCCDIR::PSCCDIR_DO_DISPLAY);
  std::printf("event %d, folder \"%.60s\"\n", event, reinterpret_cast<const char*>(PSCCDIR::at(PSCCDIR::CONFIG_DIRECTORY)));
  dialog(PSCCDIR::PSCCDIR_DO_CLOSE);
  mainWindow(QVCCMAIN::QVCCMAIN_DO_CLOSE);
  return event;
}
