// KSERVER: the job's user, address, panel and application shown, the operator's answer acted on.
#include "server/kill_dialog.h"

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"
#include "server/job_list.h"
#include "server/jobs.h"
#include "server/log_texts.h"
#include "server/panels/KSERVER.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

const CompiledPanel dialog(KSERVER::kAreas);

}  // namespace

void killDialog(Server& s) {
  const std::int32_t job = selectedJob();
  const int k = findListedJob(s, job);
  if (k == 0) return;
  const JobEntry& e = s.tables.job(k);
  const std::string panel(textOf(e.JOB_PANEL));
  dialog.put(KSERVER::KILL_USER, textOf(e.JOB_USER_ID));
  dialog.put(KSERVER::KILL_ADDRESS, textOf(e.JOB_CLIENT_IP));
  dialog.put(KSERVER::KILL_PANEL, panel.starts_with("-KA-") ? "TimeOut!" : panel);
  dialog.put(KSERVER::KILL_APPLICATION, std::string(textOf(e.JOB_APP_NAME)) + std::string(20, ' '));
  logText(s, "Waiting for the operator: Kill Running Task Job#" + number9(job));
  const std::int16_t event = dialog.show(DisplayOption::kDisplay);
  dialog.show(DisplayOption::kClose);
  // The table may have changed while the dialog was open.
  const int now = findListedJob(s, job);
  if (now == 0) {
    logText(s, "Job#" + number9(job) + " ended while the operator chose");
    return;
  }
  JobEntry& j = s.tables.job(now);
  const std::uint32_t socket = static_cast<std::uint32_t>(j.JOB_STATUS_SOCKET);
  char order = 0;
  switch (event) {
    case KSERVER::KSERVER_KILL_NOW:
      order = 'K';
      break;
    case KSERVER::KSERVER_KILL_ASK:  // "Ask it to Terminate" stops the job as the key for an orderly stop does
    case KSERVER::KSERVER_KILL_KEY_STOP:
      order = 'S';
      break;
    case KSERVER::KSERVER_KILL_KEY_LOG:
      j.JOB_TRACE_LOG = j.JOB_TRACE_LOG == 'Y' ? '\0' : 'Y';
      order = j.JOB_TRACE_LOG == 'Y' ? 'L' : 'l';
      break;
    default:
      return;  // let it run, or the 15 seconds passed
  }
  logText(s, "Operator's order " + std::string(1, order) + " to Job#" + number9(job));
  sendOrder(s, socket, order);
  refreshJobList(s);
}

}  // namespace qv::server
