// The two name rules and the devices they keep out, and a folder as the start of a path.
#include "converter/legacy/file_names.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qv::legacy {
namespace {

// Decides whether a name may become a file name, and readies a folder for having one appended.
// Both name rules list the characters they accept, which leaves out "\", ":" and ".", and then ask
// isDeviceName(), because a device's name is made of accepted letters and digits.
bool upperLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool isDeviceName(std::string_view name) {
  std::string upper(name);
  // std::toupper is undefined for negative values, hence the unsigned char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* device : {"CON", "PRN", "AUX", "NUL"})
    if (upper == device) return true;
  // "COM0" and "COM10" are no devices here: one digit from 1 to 9 must follow.
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
         upper[3] <= '9';
}

bool isPanelFileName(std::string_view name) {
  if (name.empty() || name.size() > 8 || !upperLetter(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return upperLetter(c) || digit(c) || c == '-'; }) &&
         !isDeviceName(name);
}

bool isProgramFileName(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return upperLetter(c) || digit(c) || c == '-' || c == '_'; }) &&
         !isDeviceName(name);
}

std::string withBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != ':') folder += '\\';
  return folder;
}

}  // namespace qv::legacy
