// QVE-PROF-READ: the profile's defaults, overlaid by every setting of its file. The file is outside
// input: lines are cut at 300 characters, a section header is a line whose first non-blank
// character is "[", and every value is bounded before it reaches the record.
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "editor/base/profile_keys.h"
#include "editor/base/profile_messages.h"
#include "editor/base/profile_path.h"
#include "editor/base/profile_values.h"
#include "runtime/entries.h"

namespace qv::profile {
namespace {

constexpr std::size_t kLineLimit = 300;

// One line, LF or CR LF ended; the part of a longer line beyond the limit is dropped, so that it
// can never be taken for a line of its own. False at the end of the file or on a read error.
bool nextLine(std::streambuf& file, std::string& line) {
  line.clear();
  int c = file.sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  for (; c != std::char_traits<char>::eof() && c != '\n'; c = file.sbumpc()) {
    if (line.size() < kLineLimit) line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void toUpper(std::string& text) {
  const auto count = static_cast<std::int32_t>(text.size());
  std::int32_t result = 0;
  QK_CHARUPPERBUFF(text.data(), &count, &result);
}

std::string asciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::optional<Section> sectionNamed(std::string_view name) {
  for (int s = 0; s < kSectionCount; ++s) {
    if (name == sectionName(static_cast<Section>(s))) return static_cast<Section>(s);
  }
  return std::nullopt;
}

class SettingsReader {
 public:
  explicit SettingsReader(ApplicationProfile& profile) : profile_(profile) {
    for (const ProfileKey& key : profileKeys()) upperNames_.push_back(asciiUpper(key.name));
  }

  void take(std::string& line) {
    if (line.empty() || line[0] == ';' || line[0] == '#' || isBlank(line)) return;
    toUpper(line);
    const std::string_view text = line;
    if (text[text.find_first_not_of(' ')] == '[') return takeHeader(text.substr(text.find('[') + 1));
    takeSetting(text);
  }

 private:
  // An unknown name leaves the current section as it was.
  void takeHeader(std::string_view afterBracket) {
    const std::string_view name = trimmed(afterBracket.substr(0, afterBracket.find_first_of("[]=")));
    if (const auto section = sectionNamed(name)) current_ = section;
  }

  // The key before the first "=", the value up to a second one; leading spaces belong to the key.
  void takeSetting(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || !current_) return;
    const std::string_view key = text.substr(0, std::min(equals, kValueWidth));
    std::string_view value = text.substr(equals + 1);
    value = value.substr(0, std::min(value.find('='), kValueWidth));
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    if (isBlank(key) || value.empty()) return;
    const std::string_view name = trimmed(key);
    const std::vector<ProfileKey>& keys = profileKeys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (keys[k].section == *current_ && upperNames_[k] == name) storeValue(keys[k], value, profile_);
    }
  }

  ApplicationProfile& profile_;
  std::vector<std::string> upperNames_;
  std::optional<Section> current_;  // none before the first known header
};

void readSettings(std::streambuf& file, ApplicationProfile& profile) {
  SettingsReader reader(profile);
  std::string line;
  while (nextLine(file, line)) reader.take(line);
}

}  // namespace
}  // namespace qv::profile

extern "C" void QVE_PROF_READ(char* pathItem, qv::ApplicationProfile* profile) {
  using namespace qv::profile;
  QVE_PROF_INIT(profile);
  try {
    const ProfilePath path = resolveProfilePath(pathItem);
    if (path.given.empty()) return;
    if (!path.fits) return reportProfileFault(ProfileFault::ReadPathTooLong, path.given);
    std::ifstream file(path.full, std::ios::binary);
    if (!file) return;  // no file: the defaults stand
    keepFullPath(pathItem, path);
    readSettings(*file.rdbuf(), *profile);
  } catch (...) {
    // Out of memory while reading: the record keeps what was stored so far.
  }
}
