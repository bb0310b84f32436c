// A stand-in for QV32 that records its calls: every entry is defined from its row and keeps what
// arrived (the entry, each item's address and, for a number, its value), puts a planted value in
// its last item when that is a number or an address the entry writes, and lets a test answer a
// call in place.
// A test links qv_recording_runtime instead of QV32.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "runtime/entry_info.h"

namespace qv::test {

struct RecordedItem {
  const void* address = nullptr;
  bool holdsNumber = false;  // the item points at a number, whose value arrived as `number`
  std::int64_t number = 0;
};

struct RecordedCall {
  Entry entry;
  std::vector<RecordedItem> items;
};

// The calls since the last clear, in their order.
std::vector<RecordedCall>& recordedCalls();
void clearRecordedCalls();

// The value each call puts into its last item when that is a number the entry writes.
std::int32_t& plantedResult();

// Called during each call with the entry and its items, so that a test can read what the items
// hold and answer as the entry would; none by default.
using CallAnswer = std::function<void(Entry entry, std::span<void* const> items)>;
CallAnswer& callAnswer();

namespace detail {

template <class P>
RecordedItem recordedItem(P item) {
  RecordedItem r;
  if constexpr (std::is_arithmetic_v<P>) {
    r.holdsNumber = true;
    r.number = static_cast<std::int64_t>(item);
  } else if constexpr (std::is_pointer_v<P>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<P>>;
    r.address = static_cast<const void*>(item);
    if constexpr (std::is_arithmetic_v<Target>) {
      if (item != nullptr) {
        r.holdsNumber = true;
        r.number = static_cast<std::int64_t>(*item);
      }
    }
  }
  return r;
}

template <class P>
void plantIn(P item) {
  if constexpr (std::is_pointer_v<P>) {
    using Target = std::remove_pointer_t<P>;
    if constexpr (std::is_arithmetic_v<Target> && !std::is_const_v<Target>) {
      if (item != nullptr) *item = static_cast<Target>(plantedResult());
    } else if constexpr (std::is_pointer_v<Target> && !std::is_const_v<Target>) {
      // An address the entry hands out, such as a locked block's.
      if (item != nullptr) *item = reinterpret_cast<Target>(static_cast<std::uintptr_t>(plantedResult()));
    }
  }
}

template <class... P>
void plantInLast(P... items) {
  if constexpr (sizeof...(P) > 0) {
    // Each item in turn; only the last one's assignment remains.
    int at = 0;
    ((++at == static_cast<int>(sizeof...(P)) ? plantIn(items) : void()), ...);
  }
}

template <class P>
void* addressOf(P item) {
  if constexpr (std::is_pointer_v<P>) {
    return const_cast<void*>(static_cast<const void*>(item));
  } else {
    return nullptr;
  }
}

}  // namespace detail

// The body of every recording entry.
template <class R, class... P>
R recordEntry(Entry entry, P... items) {
  recordedCalls().push_back(RecordedCall{entry, {detail::recordedItem(items)...}});
  detail::plantInLast(items...);
  if (const CallAnswer& answer = callAnswer()) {
    void* const addresses[] = {detail::addressOf(items)..., nullptr};
    answer(entry, std::span<void* const>(addresses, sizeof...(P)));
  }
  if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace qv::test
