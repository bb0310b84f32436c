// QVSRVMSG: the server starts it as a job in place of an application it will not start, with the
// reason code as its command tail. It shows its main window, tells the user why in a message and
// ends when the user has read it; closing the main window ends the job as any application's end.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "floor/compiled_panel.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/trace_line.h"
#include "server/message/message_texts.h"
#include "server/message/panels/QVSMMAIN.h"
#include "server/message/panels/QVSMPOP.h"

namespace {

qv::ProgramTrace& trace() {
  static qv::ProgramTrace t("QVSrvMsg", "186", QV_BUILD_STAMP);
  return t;
}

}  // namespace

int main() {
  char line[1024] = {};
  qv::win::getCommandLine(trace().block(), line);
  const std::string reason = qv::message::reasonOf(qv::untilNul(line, sizeof line));
  trace().line("Reason", qv::TraceValue::text(reason));
  const qv::message::MessageLines lines = qv::message::linesFor(reason);
  const qv::CompiledPanel main(QVSMMAIN::kAreas), popup(QVSMPOP::kAreas);
  popup.put(QVSMPOP::MESSAGE_LINE_1, lines.first);
  popup.put(QVSMPOP::MESSAGE_LINE_2, lines.second);
  popup.put(QVSMPOP::MESSAGE_REASON, reason);

  main.show(qv::DisplayOption::kDisplayAndReturn);
  // Any answer ends the message: OK, its close box, the main window closed or the session's end.
  popup.show(qv::DisplayOption::kDisplay);
  popup.show(qv::DisplayOption::kClose);
  main.show(qv::DisplayOption::kClose);
  return 0;
}
