// The daily rule, the request, the comparison with "Last Update Found", the notice and its answer.
#include "editor/shell/update_check.h"

#include <cstring>

#include "common/fixed_text.h"
#include "editor/base/date_routines.h"
#include "editor/shell/editor_trace.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "editor/shell/update_settings.h"
#include "runtime/records/services/service_calls.h"

namespace qv::shell {
namespace {

constexpr const char* kLastChecked = "Last Date Checked";
constexpr const char* kLastFound = "Last Update Found";
constexpr std::string_view kUnknown = "UNKNOWN?";
constexpr std::int32_t kReplyRoom = 4096;
constexpr char kCarriageReturn = '\r';

// The date fills all eight bytes and leaves no room for a terminator, so the string is built with
// an explicit length.
std::string today() {
  char date[8];
  KDR_DATE(date);
  return std::string(date, sizeof date);
}

// A failed read gives an empty string, as an empty value does. The callers rely on this: `daily`
// then runs the check, and `now` takes the release as unknown. The text ends at the first X'00',
// so the one stored behind the date is not part of the result.
std::string registryText(const char* name) {
  const wapi::RegistryRead read = wapi::registryGet(wapi::RegistryRoot::Application, kUpdateSubkey, name);
  if (!read) return {};
  return std::string(untilNul(read.value.data.data(), read.value.data.size()));
}

void remember(const char* name, const std::string& value) {
  wapi::registryPut(wapi::RegistryRoot::Application, kUpdateSubkey, name, {'\0', value});
}

}  // namespace

void UpdateCheck::daily(char preventOption) {
  if (preventOption != 'N') return;
  const std::string checked = registryText(kLastChecked);
  // The length is tested first, so a missing or short value counts as not checked today.
  if (checked.size() >= 8 && checked.substr(0, 8) == today()) return;
  now();
}

void UpdateCheck::now() {
  // The day is stored before the request goes out, so a failed fetch also counts and `daily` does
  // not try again until the date changes.
  remember(kLastChecked, today() + std::string(1, '\0'));
  std::string lastFound = registryText(kLastFound);
  // The substitute is exactly eight characters long, so the resize below leaves it whole and the
  // later test for it still matches. A stored "20240105" also passes unchanged, while a longer
  // value is cut to the eight bytes of a release date.
  if (lastFound.empty()) lastFound = std::string(kUnknown);
  lastFound.resize(8, ' ');
  const UpdateSettings settings = updateSettings();
  const wapi::HttpReply reply =
      wapi::httpGet({.host = settings.host, .port = settings.port, .path = settings.path, .room = kReplyRoom});
  // Traced before the reply is tested, so a failed request leaves a line too, with 0 for done.
  editorMainTrace().line("Update check         (Done/Bytes) ", TraceValue::number(reply.done ? 1 : 0),
                    TraceValue::number(static_cast<std::int64_t>(reply.bytes.size())));
  if (!reply) return;
  const std::optional<VersionPage> page = readVersionPage(reply.bytes);
  if (!page) return;
  if (page->date == lastFound) {
    main_.message("GUI Quorvel is Up To Date! ", QVEMAIN::QVEMAIN_MESSAGE_BAR_SILENT);
    return;
  }
  if (lastFound == kUnknown) {
    // The first check on a machine only records the release that is current.
    remember(kLastFound, page->date);
    return;
  }
  notify(*page);
}

void UpdateCheck::notify(const VersionPage& page) {
  // Kept for `accepted`, which runs after the user's answer. The registry is not touched here, so
  // without a Yes the same release is offered again at the next check.
  offered_ = page;
  main_.fill(QVEMAIN::E__EXTRA_STRING_001, '\0');
  main_.put(QVEMAIN::E__EXTRA_STRING_001, "NEWER VERSION AVAILABLE:", 1, '\0');
  const std::string text = std::string("A newer version is available: ") + kCarriageReturn + "It is classified as: " +
                           page.classification + kCarriageReturn + "Do you want to visit the web page" +
                           kCarriageReturn + "at this time ? " + kCarriageReturn;
  // The two digits of the box: icon 2 (a question), buttons 4 (Yes and No).
  main_.messageBox(text, '2', '4');
}

void UpdateCheck::accepted() {
  if (!offered_) return;
  // Stored before the launch: the release counts as known even if the news page fails to open.
  remember(kLastFound, offered_->date);
  const UpdateSettings settings = updateSettings();
  const wapi::Answer opened =
      wapi::launch({.document = settings.newsAddress, .verb = "open", .applicationType = "http", .show = 1});
  editorMainTrace().line("News page opened          (Done)  ", TraceValue::number(opened.done ? 1 : 0));
  // With the offer cleared, a second call does nothing until `notify` sets a new one.
  offered_.reset();
}

}  // namespace qv::shell
