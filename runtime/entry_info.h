// The list of QV32's entries as data: an id per entry, its name, whether it is exported and its
// error-keeping class. The wrapper frame takes an entry's class from here.
#pragma once

#include <array>
#include <string_view>

namespace qv {

enum class Reach { Exported, Internal };
enum class Keep { Always, WhileTracing, Never, ByEntry };

enum class Entry {
#define QV_ENTRY(name, reach, keep, ...) name,
#define QV_CALL(name, reach, keep, ...) name,
#define QV_SOCKET_CALL(name, reach, keep, ...) name,
#include "runtime/entry_list.inc"
#undef QV_SOCKET_CALL
#undef QV_CALL
#undef QV_ENTRY
};

struct EntryInfo {
  std::string_view name;
  Reach reach;
  Keep keep;
};

inline constexpr std::array kEntries = {
#define QV_ENTRY(name, reach, keep, ...) EntryInfo{#name, Reach::reach, Keep::keep},
#define QV_CALL(name, reach, keep, ...) EntryInfo{#name, Reach::reach, Keep::keep},
#define QV_SOCKET_CALL(name, reach, keep, ...) EntryInfo{#name, Reach::reach, Keep::keep},
#include "runtime/entry_list.inc"
#undef QV_SOCKET_CALL
#undef QV_CALL
#undef QV_ENTRY
};

constexpr const EntryInfo& entryInfo(Entry e) { return kEntries[static_cast<std::size_t>(e)]; }

}  // namespace qv
