// The update check's settings from the registry, or their defaults: the maker's version page and,
// unless an address is set, the page "news.htm" beside it on the same server.
#include "editor/shell/update_settings.h"

#include <cctype>

#include "common/fixed_text.h"
#include "runtime/records/services/service_calls.h"

namespace qv::shell {
namespace {

constexpr const char* kDefaultHost = "www.brevlund.com";
constexpr const char* kDefaultPath = "/updates/VERSIONCHECKPAGE.htm";

std::string setting(const char* name, const char* fallback) {
  const wapi::RegistryRead read = wapi::registryGet(wapi::RegistryRoot::Application, kUpdateSubkey, name);
  if (!read) return fallback;
  const std::string text(trimmed(untilNul(read.value.data.data(), read.value.data.size())));
  return text.empty() ? std::string(fallback) : text;
}

// "host:port" names its port; anything after the colon that is not a port leaves the host whole.
void splitPort(UpdateSettings& s, const std::string& hostSetting) {
  s.host = hostSetting;
  const std::size_t colon = hostSetting.rfind(':');
  if (colon == std::string::npos || colon + 1 >= hostSetting.size() || hostSetting.size() - colon > 6) return;
  unsigned port = 0;
  for (std::size_t i = colon + 1; i < hostSetting.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(hostSetting[i]))) return;
    port = port * 10 + static_cast<unsigned>(hostSetting[i] - '0');
  }
  if (port == 0 || port > 65535) return;
  s.host = hostSetting.substr(0, colon);
  s.port = static_cast<std::uint16_t>(port);
}

}  // namespace

UpdateSettings updateSettings() {
  UpdateSettings s;
  const std::string host = setting("Version Page Host", kDefaultHost);
  splitPort(s, host);
  s.path = setting("Version Page Path", kDefaultPath);
  const std::string folder = s.path.substr(0, s.path.rfind('/') + 1);
  s.newsAddress = setting("News Page Address", ("http://" + host + (folder.empty() ? "/" : folder) + "news.htm").c_str());
  return s;
}

}  // namespace qv::shell
