// PSRCONF2, the configuration tool's help on its command-line switches: what each switch does to
// a running server, and the minute the server may take to notice.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Shows a fixed text between two notes, with one button to leave. DialogLayout hands out the
// places from top to bottom, so the calls must stay in the order of the screen.
PanelForge describePSRCONF2() {
  PanelForge f(PanelType::kPopup, "PSRCONF2", "Command Line Switches");
  const char* lines[] = {"",
                         "QVCONFIG /D  = deny new jobs and connections",
                         "               Server continues to idle.",
                         "               existing jobs continue to run",
                         "",
                         "QVCONFIG /K  = deny new jobs and connections",
                         "               and shut down after last job",
                         "               exits. Current jobs continue.",
                         "",
                         "QVCONFIG /DT = Deny new jobs or connections,",
                         "               terminate existing jobs,",
                         "               Server continues to idle.",
                         "",
                         "QVCONFIG /KT = Terminate running jobs and",
                         "               shutdown server when last job",
                         "               terminates.",
                         "",
                         "QVCONFIG /O    Re-enables connections and",
                         "               jobs on idling server."};
  std::string block;
  for (const char* line : lines) {
    std::string padded(line);
    // Brings each line to 44 characters with blanks. The longest lines, such as the first one for
    // /DT, are exactly 44; resize would cut off the end of anything longer, so a wider line needs
    // a larger number here.
    padded.resize(44, ' ');
    block += (line == lines[0] ? "" : "\r\n") + padded;
  }
  DialogLayout d;
  f.staticText(d.text(60, 2),
               "The following command line switches can be used on pre configured servers to set the server "
               "into certain states.");
  d.nextRow();
  // The 19 is the number of entries in lines and must grow with them; the 60 is the width shared
  // by all three texts.
  f.staticText(d.text(60, 19), block);
  d.nextRow();
  f.staticText(d.text(60, 3),
               "Server may take up to one minute to acknowledge these changes as the Configuration file is only "
               "inspected once a minute.");
  const auto bar = d.buttons(1, 10);
  f.pushButton(bar[0], "Exit", 1, "EXIT", true);
  // The size is read last, once the texts and the button bar have been laid out, so that it takes
  // them all in.
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
