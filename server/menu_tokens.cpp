// The token table's counters (big-endian, like the tokens), its allocation, search and purge.
#include "server/menu_tokens.h"

#include <cstring>

#include "common/byte_order.h"

namespace qv::server {
namespace {

std::uint32_t get(const std::uint8_t (&field)[4]) { return big32(field); }
void put(std::uint8_t (&field)[4], std::uint32_t v) { putBig32(field, v); }

// The stored count is held between 0 and the table's capacity before it is used as a bound, so a
// damaged count cannot lead a search or a move outside the block.
int inUse(ServerTables& t) {
  const auto n = static_cast<int>(get(t.tokenHeader().TKN_COUNT));
  return n < 0 ? 0 : std::min(n, t.capacity().t);
}

}  // namespace

std::uint32_t sequenceOf(const MenuToken& token) { return big32(token.TOKEN_SEQUENCE); }
std::uint32_t sequenceOf(const std::uint8_t (&bytes)[4]) { return big32(bytes); }

std::uint32_t allocateSequence(ServerTables& t) {
  MenuTokenHeader& h = t.tokenHeader();
  std::uint32_t next = get(h.TKN_LAST) + 1;
  // 0 is kept free because it means no login in progress and purgeSequence ignores it. After
  // 0xFFFFFFFF the addition wraps to 0 and the next login gets 1.
  if (next == 0) next = 1;
  put(h.TKN_LAST, next);
  put(h.TKN_CURRENT, next);
  return next;
}

std::uint32_t sequenceInProgress(ServerTables& t) { return get(t.tokenHeader().TKN_CURRENT); }
void endLoginInProgress(ServerTables& t) { put(t.tokenHeader().TKN_CURRENT, 0); }

std::optional<MenuToken> addToken(ServerTables& t, std::uint32_t sequence, std::string_view item) {
  // Slots count from 1 and a new token goes behind the last one: with 5 in use it takes slot 6.
  const int n = inUse(t) + 1;
  if (n > t.capacity().t) return std::nullopt;
  MenuToken& token = t.token(n);
  putBig32(token.TOKEN_SEQUENCE, sequence);
  // The field is filled with '0' first, so an item shorter than four characters is padded on the
  // right and leaves no bytes of an earlier token.
  std::memset(token.TOKEN_ITEM, '0', sizeof token.TOKEN_ITEM);
  std::memcpy(token.TOKEN_ITEM, item.data(), std::min(item.size(), sizeof token.TOKEN_ITEM));
  put(t.tokenHeader().TKN_COUNT, static_cast<std::uint32_t>(n));
  return token;
}

// All bytes of the token must match, sequence and item alike, so an item number under another
// login's sequence is not found.
std::optional<std::string> findToken(ServerTables& t, const MenuToken& key) {
  const int n = inUse(t);
  for (int k = 1; k <= n; ++k)
    if (std::memcmp(&t.token(k), &key, sizeof key) == 0)
      return std::string(t.token(k).TOKEN_ITEM, sizeof key.TOKEN_ITEM);
  return std::nullopt;
}

void purgeSequence(ServerTables& t, std::uint32_t sequence) {
  if (sequence == 0) return;
  const int n = inUse(t);
  int first = 0;
  for (int k = 1; k <= n && first == 0; ++k)
    if (sequenceOf(t.token(k)) == sequence) first = k;
  if (first == 0) return;
  // The run ends at the first entry of another sequence. With 10 in use and a run at 4 to 6, first
  // is 4 and after is 7: entries 7 to 10 move to 4 to 7, slots 8 to 10 are zeroed and the count
  // becomes 7.
  int after = first;
  while (after <= n && sequenceOf(t.token(after)) == sequence) ++after;
  MenuTokenHeader& h = t.tokenHeader();
  put(h.TKN_PURGE_FIRST, static_cast<std::uint32_t>(first));
  put(h.TKN_PURGE_AFTER, static_cast<std::uint32_t>(after));
  const int moved = n - after + 1;
  // Source and target can overlap, hence memmove. A run at the table's end leaves nothing to move.
  if (moved > 0) std::memmove(&t.token(first), &t.token(after), static_cast<std::size_t>(moved) * sizeof(MenuToken));
  const int removed = after - first;
  std::memset(&t.token(n - removed + 1), 0, static_cast<std::size_t>(removed) * sizeof(MenuToken));
  put(h.TKN_COUNT, static_cast<std::uint32_t>(n - removed));
}

int tokensInUse(ServerTables& t) { return inUse(t); }

// TKN_LAST stays as it is, so later logins go on with new sequence numbers and do not repeat those
// of the voided tokens.
void emptyTokens(ServerTables& t) {
  put(t.tokenHeader().TKN_COUNT, 0);
  std::memset(&t.token(1), 0, static_cast<std::size_t>(t.capacity().t) * sizeof(MenuToken));
}

}  // namespace qv::server
