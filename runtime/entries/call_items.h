// How a C++ caller hands values to the entries, which take every item by reference: the one
// conversion between handles and 4-byte items, and the call that makes the by-reference items of
// an entry from values and returns its result item. A typed call of an exported entry calls
// result or perform; one of an entry QV32 keeps to itself calls their internal forms.
#pragma once

#include <concepts>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/entries.h"
#include "runtime/entry_info.h"

namespace qv::win {

// A pointer to a struct or to void: a window, menu, GDI object or memory handle (HWND, HMENU,
// HANDLE). A pointer to characters or numbers is a text or an area, never a handle.
template <class P>
concept HandlePointer = std::is_pointer_v<P> &&
    (std::is_class_v<std::remove_cv_t<std::remove_pointer_t<P>>> || std::is_void_v<std::remove_pointer_t<P>>);

// A handle as the 4-byte item an entry takes, and back.
template <HandlePointer H>
constexpr std::int32_t item(H handle) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle));
}
template <HandlePointer H>
H handle(std::int32_t item) {
  return reinterpret_cast<H>(static_cast<std::intptr_t>(static_cast<std::uint32_t>(item)));
}

// A 4-byte item given as a handle or as a number of any width (a cell's unsigned handle, a
// message's WPARAM): each becomes the item's signed 32-bit value.
class Item {
 public:
  template <std::integral I>
  constexpr Item(I value) : value_(static_cast<std::int32_t>(value)) {}
  template <class E>
  requires std::is_enum_v<E>
  constexpr Item(E value) : value_(static_cast<std::int32_t>(value)) {}
  template <HandlePointer H>
  Item(H h) : value_(item(h)) {}
  constexpr Item(std::nullptr_t) : value_(0) {}

  constexpr std::int32_t value() const { return value_; }

 private:
  std::int32_t value_;
};

namespace detail {

// The entry of an entry's function, from the entry list.
template <auto F>
inline constexpr Entry kEntryOf = Entry{};
#define QV_ENTRY(name, ...) \
  template <>               \
  inline constexpr Entry kEntryOf<&::name> = Entry::name;
#define QV_CALL QV_ENTRY
#define QV_SOCKET_CALL QV_ENTRY
#include "runtime/entry_list.inc"
#undef QV_SOCKET_CALL
#undef QV_CALL
#undef QV_ENTRY

template <auto F>
constexpr bool exported() {
  return entryInfo(kEntryOf<F>).reach == Reach::Exported;
}

template <class F>
struct EntryType;
template <class... P>
struct EntryType<void (*)(P...)> {
  using Parameters = std::tuple<P...>;
};

// The storage of one item for the duration of the call: an address the caller gives passes as it
// stands; a value gets a temporary of the entry's item type.
template <class P, class A>
struct Holder {
  using Target = std::remove_cv_t<std::remove_pointer_t<P>>;
  static constexpr bool kPassed = std::is_convertible_v<A, P>;
  std::conditional_t<kPassed, P, Target> held;

  explicit Holder(A a) : held(make(std::forward<A>(a))) {}
  P pass() {
    if constexpr (kPassed) {
      return held;
    } else {
      return &held;
    }
  }

 private:
  static auto make(A a) {
    if constexpr (kPassed) {
      return static_cast<P>(a);
    } else {
      static_assert(std::is_arithmetic_v<Target>, "a value goes to a number item");
      return static_cast<Target>(Item(a).value());
    }
  }
};

// Calls Entry with `lead` (the DEBUG-BLOCK of a QX_ entry, nothing for a QK_ form), an item for
// each value or address, and, when WithResult, a result item of its own, whose value it returns.
template <auto Entry, bool WithResult, class... Lead, class... A, std::size_t... I>
auto call(std::tuple<Lead...> lead, std::index_sequence<I...>, A&&... a) {
  using Params = typename EntryType<decltype(Entry)>::Parameters;
  constexpr std::size_t first = sizeof...(Lead);
  std::tuple<Holder<std::tuple_element_t<first + I, Params>, A&&>...> holders(std::forward<A>(a)...);
  if constexpr (WithResult) {
    using ResultItem = std::remove_pointer_t<std::tuple_element_t<first + sizeof...(A), Params>>;
    static_assert(std::tuple_size_v<Params> == first + sizeof...(A) + 1, "one value per item");
    ResultItem result{};
    std::apply([&](Lead... l) { Entry(l..., std::get<I>(holders).pass()..., &result); }, lead);
    return result;
  } else {
    static_assert(std::tuple_size_v<Params> == first + sizeof...(A), "one value per item");
    std::apply([&](Lead... l) { Entry(l..., std::get<I>(holders).pass()...); }, lead);
  }
}

}  // namespace detail

// Calls a QX_ entry whose last item receives its result: the caller's DEBUG-BLOCK, then one value
// or address per item before the result; the result item's value comes back.
template <auto Entry, class... A>
auto result(const DebugBlock& b, A&&... a) {
  static_assert(detail::exported<Entry>(), "QV32 does not export this entry: its typed call is internal");
  return detail::call<Entry, true>(std::tuple<const DebugBlock*>(&b), std::index_sequence_for<A...>{},
                                   std::forward<A>(a)...);
}

// Calls a QX_ entry that has no result item.
template <auto Entry, class... A>
void perform(const DebugBlock& b, A&&... a) {
  static_assert(detail::exported<Entry>(), "QV32 does not export this entry: its typed call is internal");
  detail::call<Entry, false>(std::tuple<const DebugBlock*>(&b), std::index_sequence_for<A...>{},
                             std::forward<A>(a)...);
}

// The same for a QK_ form, which takes no DEBUG-BLOCK.
template <auto Entry, class... A>
auto resultWithoutBlock(A&&... a) {
  static_assert(detail::exported<Entry>(), "QV32 does not export this entry: its typed call is internal");
  return detail::call<Entry, true>(std::tuple<>(), std::index_sequence_for<A...>{}, std::forward<A>(a)...);
}

// The internal forms, for the typed calls of runtime/entries/internal/, which only QV32 and its
// white-box tests link.
template <auto Entry, class... A>
auto internalResult(const DebugBlock& b, A&&... a) {
  static_assert(!detail::exported<Entry>(), "QV32 exports this entry: its typed call goes beside the exported ones");
  return detail::call<Entry, true>(std::tuple<const DebugBlock*>(&b), std::index_sequence_for<A...>{},
                                   std::forward<A>(a)...);
}

template <auto Entry, class... A>
void internalPerform(const DebugBlock& b, A&&... a) {
  static_assert(!detail::exported<Entry>(), "QV32 exports this entry: its typed call goes beside the exported ones");
  detail::call<Entry, false>(std::tuple<const DebugBlock*>(&b), std::index_sequence_for<A...>{},
                             std::forward<A>(a)...);
}

template <auto Entry, class... A>
auto internalResultWithoutBlock(A&&... a) {
  static_assert(!detail::exported<Entry>(), "QV32 exports this entry: its typed call goes beside the exported ones");
  return detail::call<Entry, true>(std::tuple<>(), std::index_sequence_for<A...>{}, std::forward<A>(a)...);
}

}  // namespace qv::win
