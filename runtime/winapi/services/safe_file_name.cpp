// Plain file names: the reserved device names of Windows hold with any extension and any case.
#include "runtime/winapi/services/safe_file_name.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace qv::services {
namespace {

constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};

// Windows ignores what follows the first dot, and trailing blanks and dots, when it looks for a
// device name.
std::string deviceStem(std::string_view name) {
  std::string stem(name.substr(0, name.find('.')));
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.pop_back();
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return stem;
}

bool isDevice(std::string_view name) {
  const std::string stem = deviceStem(name);
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  return stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9' &&
         std::find(kNumberedDevices.begin(), kNumberedDevices.end(), std::string_view(stem).substr(0, 3)) !=
             kNumberedDevices.end();
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  if (name.find_first_of("\\/:<>\"|?*") != std::string_view::npos) return false;
  if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20; })) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return !isDevice(name);
}

}  // namespace qv::services
