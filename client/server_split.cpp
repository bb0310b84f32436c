// The server text's split: pieces at single commas, each a host up to ":" or blanks, then a port
// right-justified to five digits.
#include "client/server_split.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"

namespace qv::client {
namespace {

// Reads a server text into ten pieces by position, then packs the usable ones into the farm
// members. splitServerList cuts at the commas and splitPiece parts each piece into host and port.
// The limits here cut longer input silently.
constexpr std::size_t kTextSize = 1000, kPieceSize = 125, kHostSize = 120;

bool delimiter(char c) { return c == ':' || c == ' '; }

// A port text right-justified with '0' to five characters; a longer text keeps its last five.
std::string fiveDigits(std::string_view text) {
  if (text.size() >= 5) return std::string(text.substr(text.size() - 5));
  return std::string(5 - text.size(), '0') + std::string(text);
}

bool isFiveDigits(std::string_view port) {
  return port.size() == 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

SplitServer splitPiece(std::string_view piece, std::string_view defaultPort) {
  SplitServer s;
  std::size_t at = piece.find_first_not_of(' ');
  if (at == std::string_view::npos) return s;
  piece = piece.substr(at);
  const std::size_t end = std::min(piece.find_first_of(": "), piece.size());
  s.host = std::string(piece.substr(0, std::min(end, kHostSize)));
  // The whole run of colons and blanks is skipped, so "host:80", "host 80" and "host : 80" all
  // give port "00080".
  std::size_t next = end;
  while (next < piece.size() && delimiter(piece[next])) ++next;
  const bool colon = end < piece.size() && piece.substr(end, next - end).find(':') != std::string_view::npos;
  if (next < piece.size()) {
    const std::string_view rest = piece.substr(next);
    s.port = fiveDigits(rest.substr(0, std::min(rest.find_first_of(": "), rest.size())));
  } else if (colon) {
    s.port = "00000";
  } else {
    s.port = std::string(defaultPort);
  }
  return s;
}

}  // namespace

ServerSplit splitServerList(std::string_view text, std::string_view defaultPort) {
  ServerSplit split;
  text = text.substr(0, std::min(text.size(), kTextSize));
  std::size_t at = 0;
  for (int n = 0; n < kServerListSize; ++n) {
    // The last piece sets `at` one past the end, so the remaining pieces are added empty and there
    // are always ten.
    if (at > text.size()) {
      split.servers.emplace_back();
      continue;
    }
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view piece = text.substr(at, std::min(comma - at, kPieceSize));
    split.servers.push_back(splitPiece(piece, defaultPort));
    at = comma + 1;
  }
  // Only the second piece decides: "a,,b" leaves the members zero although its third piece has a
  // host.
  if (split.servers[1].host.empty()) return split;
  int slot = 0;
  for (const SplitServer& s : split.servers) {
    // Members close up over skipped pieces while `servers` keeps its positions. In "a:1,b:x,c:2",
    // b's port becomes "0000x" and fails, so c takes the second member slot.
    if (s.host.empty() || !isFiveDigits(s.port)) continue;
    FarmMember& m = split.members[slot++];
    setText(m.MEMBER_HOST, s.host);
    std::memcpy(m.MEMBER_PORT, s.port.data(), 5);
    std::memcpy(m.MEMBER_IDENTITY, "00000", 5);
  }
  return split;
}

}  // namespace qv::client
