// Escaping and the address check of the help files.
#include "editor/tools/help_writer/html_text.h"

#include <algorithm>
#include <cctype>

namespace qv::help {
namespace {

constexpr std::string_view kSafeSchemes[] = {"http", "https", "file", "mailto"};

}  // namespace

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A scheme is what comes before the first ":" when every character before it may stand in a
// scheme; a colon after a "/", "?" or "#" belongs to a relative address.
bool isSafeAddress(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) return true;
  const std::string_view head = address.substr(0, colon);
  const bool schemeChars = !head.empty() && std::all_of(head.begin(), head.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
  if (!schemeChars) return head.find_first_of("/?#") != std::string_view::npos;
  std::string scheme(head);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::find(std::begin(kSafeSchemes), std::end(kSafeSchemes), scheme) != std::end(kSafeSchemes);
}

}  // namespace qv::help
