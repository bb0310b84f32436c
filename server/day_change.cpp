// The day change, its banner and the update check.
#include "server/day_change.h"

#include <cstring>
#include <optional>
#include <string>

#include "common/fixed_text.h"
#include "common/update_mark.h"
#include "runtime/records/services/service_calls.h"
#include "server/console_fields.h"
#include "server/log_texts.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

constexpr char kSubkey[] = "Check For Updates";
constexpr char kLastChecked[] = "Last Date Checked";
constexpr char kLastFound[] = "Last Update Found";
constexpr std::string_view kUnknown = "UNKNOWN?";
constexpr std::string_view kMarker = "server-updated: ";
constexpr std::string_view kPage = "/updates/SERVERVERSIONCHECKPAGE.htm";
constexpr std::int32_t kReplyRoom = 4096;
constexpr std::size_t kKeptPending = 120;
constexpr std::int16_t kMinutesPerDay = 1440;

std::optional<std::string> registryText(const char* name) {
  const wapi::RegistryRead read = wapi::registryGet(wapi::RegistryRoot::Application, kSubkey, name);
  if (!read) return std::nullopt;
  return std::string(untilNul(read.value.data.data(), read.value.data.size()));
}

void remember(const char* name, const std::string& value) {
  wapi::registryPut(wapi::RegistryRoot::Application, kSubkey, name, {'\0', value});
}

// Once a calendar day per user: the day counts as checked before the request is made.
void updateCheck(Server& s) {
  if (s.install.updateHost.empty()) return;
  const std::string today = s.clock.date();
  if (const auto checked = registryText(kLastChecked); checked && checked->substr(0, 8) == today) return;
  remember(kLastChecked, today + std::string(1, '\0'));
  std::string lastFound = registryText(kLastFound).value_or(std::string(kUnknown));
  lastFound.resize(8, ' ');
  // The request may hold the loop for as long as the runtime lets it wait (seconds, not minutes).
  logText(s, "Update check: asking " + s.install.updateHost);
  const wapi::HttpReply reply = wapi::httpGet({.host = s.install.updateHost,
                                               .port = static_cast<std::uint16_t>(s.install.updatePort),
                                               .path = kPage,
                                               .room = kReplyRoom});
  if (!reply) return;
  const std::optional<UpdateMark> found = findUpdateMark(reply.bytes, kMarker);
  if (!found) return;
  const std::string mark(found->mark);
  if (mark == lastFound) {
    setStatusMessage("QVSERVER is Up To Date! ", 2);
    return;
  }
  remember(kLastFound, mark + "        ");
  // The first check only records the mark in force.
  if (lastFound == kUnknown) return;
  setStatusLine("Newer Version Available", true);
  const std::string page = "http://" + s.install.updateHost +
                           (s.install.updatePort == 80 ? "" : ":" + std::to_string(s.install.updatePort)) +
                           s.install.updateNotice;
  wapi::launch({.document = page, .verb = "open", .applicationType = "http", .show = 1});
}

void dayChange(Server& s, const std::string& today) {
  auto pending = s.log->pending();
  const std::string kept(pending.data(), kKeptPending);
  s.dayChanged = today;
  logText(s, today + "============  DATE CHANGE  ===============" + std::string(files::kServerVersion));
  setText(pending, kept);
  // The table's minutes of the day follow midnight; ages are counted on the clock's minute count.
  for (int k = 1; s.tables.allocated() && k <= s.tables.jobCount(); ++k) {
    JobEntry& j = s.tables.job(k);
    if (j.JOB_LAST_MINUTE > 0) j.JOB_LAST_MINUTE = static_cast<std::int16_t>(j.JOB_LAST_MINUTE - kMinutesPerDay);
  }
  updateCheck(s);
}

}  // namespace

void startDay(Server& s) { s.dayChanged = s.clock.date(); }

void takeTime(Server& s) {
  s.clock.take();
  const files::LogTime& t = s.clock.now();
  if (t.hour != 0 || t.minute > 1 || s.dayChanged.empty()) return;
  if (const std::string today = s.clock.date(); today != s.dayChanged) dayChange(s, today);
}

}  // namespace qv::server
