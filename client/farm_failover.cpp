// The walk along the farm's members after failed connects.
#include "client/farm_failover.h"

#include <cctype>

#include "common/fixed_text.h"

namespace qv::client {
namespace {

// Picks the server to try after a failed connect: it finds the last one tried in the member table,
// by address without leading zeros and by port, and takes the entry after it. When that entry is
// unusable or past the end, the walk restarts at the first member, once, as `wrapped` records
// between calls.
bool usable(const FarmMember& m) {
  const std::string_view port(m.MEMBER_PORT, 5);
  for (char c : port)
    if (c < '0' || c > '9') return false;
  return holdsText(m.MEMBER_HOST) && port > "00000";
}

FarmCandidate candidateOf(const FarmMember& m) {
  return {withoutLeadingZeros(std::string(trimmed(m.MEMBER_HOST))), std::string(m.MEMBER_PORT, 5),
          std::string(m.MEMBER_IDENTITY, 5)};
}

}  // namespace

std::string withoutLeadingZeros(const std::string& address) {
  std::string out, group;
  int groups = 0;
  auto flush = [&] {
    // A group of zeros alone keeps one: "000" gives "0".
    const std::size_t first = group.find_first_not_of('0');
    out += first == std::string::npos ? "0" : group.substr(first);
    group.clear();
    ++groups;
  };
  for (char c : address) {
    if (c == '.') {
      if (group.empty()) return address;
      flush();
      out += '.';
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      group += c;
    } else {
      return address;
    }
  }
  if (group.empty()) return address;
  flush();
  return groups == 4 ? out : address;
}

std::optional<FarmCandidate> nextFarmMember(const MemberTable& members, const std::string& lastTried,
                                            const std::string& port, bool& wrapped) {
  int position = 0;  // 1-based; kServerListSize + 1 past the end
  if (!lastTried.empty()) {
    position = kServerListSize + 1;
    for (int n = 1; n <= kServerListSize; ++n) {
      const FarmMember& m = members[n - 1];
      if (withoutLeadingZeros(std::string(trimmed(m.MEMBER_HOST))) == withoutLeadingZeros(lastTried) &&
          std::string_view(m.MEMBER_PORT, 5) == port) {
        position = n;
        break;
      }
    }
  } else {
    position = 1;
  }
  // `position` counts from 1 and the array from 0, so a match at 3 gives members[3], the fourth.
  // An empty `lastTried` gives the second member, the first being taken as the one that failed.
  if (position >= 1 && position < kServerListSize && usable(members[position])) return candidateOf(members[position]);
  if (wrapped || !usable(members[0])) return std::nullopt;
  wrapped = true;
  return candidateOf(members[0]);
}

}  // namespace qv::client
