// Shows the panel editor's main window QVEMAIN and its splash panel ASPLASH as the editor starts:
// the main window displayed and left, the splash with its bitmap until its three-second time-out,
// then the main window until the user leaves it. Prints each event; exits with the last. The word
// "--no-splash" on the command line leaves the splash out, as a profile that suppresses it does.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "editor/shell/panels/ASPLASH.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "runtime/records/panel_areas.h"
#include "samples/panels/panel_call.h"

namespace {

// The splash's image takes X'FF' and the resource's name.
static_assert(ASPLASH::SPLASH_IMAGE.area == 4 && ASPLASH::SPLASH_IMAGE.length == 9);

std::int16_t editor(std::int16_t option) {
  return panelCall(QVEMAIN::kAreas, QVEMAIN::QVEMAIN_DISPLAY_OPTION, QVEMAIN::QVEMAIN_EVENT_ID, option);
}

std::int16_t splash(std::int16_t option) {
  return panelCall(ASPLASH::kAreas, ASPLASH::ASPLASH_DISPLAY_OPTION, ASPLASH::ASPLASH_EVENT_ID, option);
}

}  // namespace

int main(int argc, char** argv) {
  const bool splashShown = !(argc > 1 && std::string_view(argv[1]) == "--no-splash");
  // X'FF' names a bitmap resource of the program file.
  std::memcpy(ASPLASH::at(ASPLASH::SPLASH_IMAGE), "\xFFqvsplash", 9);
  // Several samples may run at once.
  QVEMAIN_P4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
  editor(QVEMAIN::QVEMAIN_DO_DISPLAY_AND_RETURN);
  if (splashShown) {
    std::printf("splash event %d\n", splash(ASPLASH::ASPLASH_DO_DISPLAY));
    splash(ASPLASH::ASPLASH_DO_CLOSE);
  }
  const std::int16_t event = editor(QVEMAIN::QVEMAIN_DO_DISPLAY);
  std::printf("main window event %d\n", event);
  editor(QVEMAIN::QVEMAIN_DO_CLOSE);
  return event;
}
