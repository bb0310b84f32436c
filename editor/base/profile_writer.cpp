// QVE-PROF-WRITE: the whole profile file anew from the record, the eight sections in order with
// their comment lines, lines ended by CR LF. A failure is shown and leaves the old file as it was.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "editor/base/profile_keys.h"
#include "editor/base/profile_messages.h"
#include "editor/base/profile_path.h"
#include "editor/base/profile_values.h"
#include "floor/file_replace.h"
#include "runtime/entries.h"

namespace qv::profile {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void blankWhenEmpty(std::span<char> text) {
  if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; })) {
    fillText(text, ' ');
  }
}

// The writer's only changes to the record: language names in upper case, and menu-item names and
// labels that hold no character set to spaces.
void normalise(ApplicationProfile& p) {
  for (auto& name : p.LANGUAGE_NAMES) {
    const std::int32_t count = sizeof name;
    std::int32_t result = 0;
    QK_CHARUPPERBUFF(name, &count, &result);
  }
  for (DefaultMenuItem& item : p.DEFAULT_MENU_ITEMS) {
    blankWhenEmpty(item.EVENT_NAME);
    blankWhenEmpty(item.TEXT_LABEL);
  }
}

std::string profileText(const ApplicationProfile& p) {
  std::string text;
  for (int s = 0; s < kSectionCount; ++s) {
    const auto section = static_cast<Section>(s);
    if (s > 0) text += kLineEnd;
    text += "[" + std::string(sectionName(section)) + "]" + std::string(kLineEnd);
    for (std::string_view comment : sectionComments(section))
      text += std::string(comment) + std::string(kLineEnd);
    for (const ProfileKey& key : profileKeys()) {
      if (key.section != section) continue;
      const std::string value = valueText(key, p);
      if (!isBlank(value)) text += key.name + "=" + value + std::string(kLineEnd);
    }
  }
  return text;
}

ProfileFault faultOf(ReplaceResult result) {
  switch (result) {
    case ReplaceResult::NotCreated:
      return ProfileFault::NotCreated;
    case ReplaceResult::NotReplaced:
      return ProfileFault::NotReplaced;
    default:
      return ProfileFault::NotWritten;
  }
}

}  // namespace
}  // namespace qv::profile

extern "C" void QVE_PROF_WRITE(char* pathItem, qv::ApplicationProfile* profile) {
  using namespace qv::profile;
  try {
    const ProfilePath path = resolveProfilePath(pathItem);
    if (path.given.empty()) return;  // no profile in use: there is nothing to write to
    if (!path.fits) return reportProfileFault(ProfileFault::WritePathTooLong, path.given);
    normalise(*profile);
    const qv::ReplaceResult result = qv::replaceFile(path.full, profileText(*profile));
    if (result != qv::ReplaceResult::Done) return reportProfileFault(faultOf(result), path.full);
    keepFullPath(pathItem, path);
  } catch (...) {
    // Out of memory before anything was written: the old file stands.
  }
}
