// Where the daily update check looks: the version page's host (a ":port" after it names another
// port than 80), the page's path and the news page opened when the user wants to see a newer
// release. Each is a value below the editor's key, subkey "Check For Updates", with a default.
#pragma once

#include <cstdint>
#include <string>

namespace qv::shell {

inline constexpr const char* kUpdateSubkey = "Check For Updates";

struct UpdateSettings {
  std::string host;          // the host name or address alone, as the request names it
  std::uint16_t port = 80;
  std::string path;          // of the version page
  std::string newsAddress;   // an http address
};

UpdateSettings updateSettings();

}  // namespace qv::shell
