// The registry list of known profiles, read and written through the services call's registry
// functions below the editor's key.
#include "editor/dialogs/known_profiles.h"

#include <algorithm>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/base/date_routines.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"

namespace qv::dialogs {
namespace {

constexpr std::string_view kSubkey = "ProfileSettings";
constexpr std::string_view kShowValue = "ProfileShow";

// The number is padded to two digits: 1 gives "ProfileName01" and 50 gives "ProfileName50".
std::string valueName(int n) {
  return "ProfileName" + zeroPadded(n, 2);
}

// The data is cut at the first X'00' before trimming, so a value reads the same with or without a
// terminator.
std::string textOfValue(const wapi::RegistryValue& value) {
  return std::string(trimmed(untilNul(value.data.data(), value.data.size())));
}

std::string upperCase(const DebugBlock& block, std::string text) {
  if (!text.empty()) win::charUpperBuff(block, text.data(), static_cast<std::int32_t>(text.size()));
  return text;
}

// KDR_DATE fills eight characters without a terminator, so the length is passed explicitly.
std::string today() {
  char date[8];
  KDR_DATE(date);
  return std::string(date, sizeof date);
}

}  // namespace

std::vector<std::string> loadKnownProfiles(const DebugBlock& block) {
  std::vector<std::string> known;
  for (int n = 1; n <= kKnownProfiles; ++n) {
    const wapi::RegistryRead read = wapi::registryGet(wapi::RegistryRoot::Application, kSubkey, valueName(n));
    // A missing number does not end the search: with only values 01 and 03 present, the list has
    // two entries.
    if (!read) continue;
    const std::string path = upperCase(block, textOfValue(read.value));
    if (path.empty() || path.size() > kLongestProfilePath) continue;
    // Paths are already in upper case here, so spelling in another case counts as a repeat. The
    // first one stays because lower numbers are the more recently used.
    if (std::find(known.begin(), known.end(), path) != known.end()) {
      wapi::registryDelete(wapi::RegistryRoot::Application, kSubkey, valueName(n));
      continue;
    }
    known.push_back(path);
  }
  return known;
}

char storedMode() {
  const wapi::RegistryRead read = wapi::registryGet(wapi::RegistryRoot::Application, kSubkey, kShowValue);
  if (!read || read.value.data.empty()) return kShowList;
  return read.value.data[0];
}

// The chosen path is compared exactly, so it must be in upper case to match loaded entries.
// Choosing C from A, B, C gives C, A, B.
void storeKnownProfiles(std::vector<std::string>& known, const std::string& chosen, char mode) {
  const auto found = std::find(known.begin(), known.end(), chosen);
  if (found != known.end()) known.erase(found);
  known.insert(known.begin(), chosen);
  if (known.size() > static_cast<std::size_t>(kKnownProfiles)) known.resize(kKnownProfiles);
  // Values numbered past the end of the list are left in the registry; if one repeats a path
  // written here, the next load deletes it.
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (!holdsText(known[i])) continue;
    wapi::registryPut(wapi::RegistryRoot::Application, kSubkey, valueName(static_cast<int>(i + 1)),
                      {'\0', known[i]});
  }
  // The mode letter must come first, because storedMode() reads only the first character and
  // ignores the date.
  wapi::registryPut(wapi::RegistryRoot::Application, kSubkey, kShowValue, {'\0', std::string(1, mode) + today()});
}

}  // namespace qv::dialogs
