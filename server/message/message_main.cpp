// QVSRVMSG: the server starts it as a job in place of an application it will not start, with the
// reason code as its command tail. It shows its main window, tells the user why in a message and
// ends when the user has read it; closing the main window ends the job as any application's end.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "floor/qv_stub.h"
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

std::int16_t call(unsigned char* const (&areas)[4], std::int16_t option) {
  auto& p1 = *reinterpret_cast<qv::Panel1Fixed*>(areas[0]);
  p1.DISPLAY_OPTION = option;
  QV(areas[0], areas[1], areas[2], areas[3]);
  return p1.EVENT_ID;
}

void putField(const qv::copybook::Item& item, std::string_view text) {
  char* at = reinterpret_cast<char*>(QVSMPOP::at(item));
  std::memset(at, ' ', item.length);
  std::memcpy(at, text.data(), std::min<std::size_t>(text.size(), item.length));
}

}  // namespace

int main() {
  char line[1024] = {};
  qv::win::getCommandLine(trace().block(), line);
  const std::string reason = qv::message::reasonOf(qv::untilNul(line, sizeof line));
  trace().line("Reason", qv::TraceValue::text(reason));
  const qv::message::MessageLines lines = qv::message::linesFor(reason);
  putField(QVSMPOP::MESSAGE_LINE_1, lines.first);
  putField(QVSMPOP::MESSAGE_LINE_2, lines.second);
  putField(QVSMPOP::MESSAGE_REASON, reason);

  call(QVSMMAIN::kAreas, qv::DisplayOption::kDisplayAndReturn);
  // Any answer ends the message: OK, its close box, the main window closed or the session's end.
  call(QVSMPOP::kAreas, qv::DisplayOption::kDisplay);
  call(QVSMPOP::kAreas, qv::DisplayOption::kClose);
  call(QVSMMAIN::kAreas, qv::DisplayOption::kClose);
  return 0;
}
