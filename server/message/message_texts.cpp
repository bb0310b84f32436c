// The message program's wording and the reason code of its command line.
#include "server/message/message_texts.h"

namespace qv::message {
namespace {

struct Wording {
  std::string_view reason;
  std::string_view first;
  std::string_view second;
};

constexpr Wording kWordings[] = {
    {"R1", "The server is not starting applications at present.", "Please try again later."},
    {"R2", "The server is already running as many applications as it may.",
     "Please try again when one of them has ended."},
    {"R3", "This application is not available at present.", "Please ask your administrator when it will be."},
    {"R9", "This application cannot be found on the server.", "Please tell your administrator."},
};

// The leading blank belongs to the keyword: it marks where the reason ends, so the cut leaves no
// trailing blank from the separator.
constexpr std::string_view kKeyword = " QV_SOCK:";

}  // namespace

// The code must match exactly. An unknown or empty one falls through to the general wording, whose
// second line points the user to the reason shown beneath it.
MessageLines linesFor(std::string_view reason) {
  for (const Wording& w : kWordings)
    if (w.reason == reason) return {std::string(w.first), std::string(w.second)};
  return {"The server did not start this application.", "Please tell your administrator the reason below."};
}

// For "C:\a b\m.exe" R2 QV_SOCK:7 with the program in quotes, the tail after the closing quote is
// cut to " R2" and the result is "R2".
std::string reasonOf(std::string_view line) {
  std::size_t at = 0;
  if (!line.empty() && line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    // Without a closing quote the whole line counts as the program, so the reason comes out empty.
    at = close == std::string_view::npos ? line.size() : close + 1;
  } else {
    at = line.find(' ');
    if (at == std::string_view::npos) at = line.size();
  }
  std::string_view tail = line.substr(at);
  // Cutting comes before the search for a word; otherwise a line without a reason would return the
  // keyword itself as one. When the keyword is absent, find gives npos and the whole tail stays.
  tail = tail.substr(0, tail.find(kKeyword));
  const std::size_t first = tail.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  tail = tail.substr(first);
  return std::string(tail.substr(0, tail.find(' ')));
}

}  // namespace qv::message
