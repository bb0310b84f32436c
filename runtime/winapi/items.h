// How a wrapper entry hands the caller's items to a Windows function: each item arrives by
// reference; a number, flag or handle parameter gets the item's value, any other pointer parameter
// gets the item's address. The parameter types of the Windows function decide, so a wrapper names
// only the function and its items.
#pragma once

#include <windows.h>

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace qv::winapi {

// Forces the item's address where the parameter type alone would pass its value (LPVOID buffers).
struct Address {
  const void* item;
};
inline Address address(const void* item) { return {item}; }

template <class P>
concept StrictHandle = std::is_pointer_v<P> && std::is_class_v<std::remove_pointer_t<P>> &&
                       requires(P p) { p->unused; };

// A pointer to a type the headers never define (HIMAGELIST, HTREEITEM) is a handle too.
template <class P>
concept OpaqueHandle = std::is_pointer_v<P> && std::is_class_v<std::remove_pointer_t<P>> &&
                       !requires { sizeof(std::remove_pointer_t<P>); };

// HANDLE, HGDIOBJ and the handle types travel as values; so do numbers and flags.
template <class P>
constexpr bool kPassesValue = std::is_arithmetic_v<P> || std::is_enum_v<P> || std::is_same_v<P, void*> ||
                              StrictHandle<P> || OpaqueHandle<P>;

template <class P>
P argument(Address a) {
  static_assert(std::is_pointer_v<P>, "an address goes to a pointer parameter");
  return reinterpret_cast<P>(const_cast<void*>(a.item));
}

template <class P, class Item>
P argument(Item* item) {
  if constexpr (kPassesValue<P>) {
    static_assert(std::is_arithmetic_v<std::remove_cv_t<Item>>, "a value parameter reads a binary item");
    const auto value = item ? *item : 0;
    if constexpr (std::is_pointer_v<P>) {
      return reinterpret_cast<P>(static_cast<std::intptr_t>(value));
    } else {
      return static_cast<P>(value);
    }
  } else {
    return reinterpret_cast<P>(const_cast<std::remove_cv_t<Item>*>(item));
  }
}

// The Windows function's result as the 4-byte binary the caller's result item holds.
template <class R>
std::int32_t resultItem(R r) {
  if constexpr (std::is_pointer_v<R>) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(r));
  } else {
    return static_cast<std::int32_t>(r);
  }
}

// A handle taken from a 4-byte item.
template <class H>
H handleOf(std::int32_t value) {
  return reinterpret_cast<H>(static_cast<std::intptr_t>(value));
}

template <class F>
struct WindowsFunction;
template <class R, class... P>
struct WindowsFunction<R(__stdcall*)(P...)> {
  using Result = R;
  using Parameters = std::tuple<P...>;
};
template <class R, class... P>
struct WindowsFunction<R (*)(P...)> {
  using Result = R;
  using Parameters = std::tuple<P...>;
};

// Calls Fn with the caller's items (pointers, or Address), each converted by its parameter type.
template <auto Fn, class... Items>
auto invokeWithItems(Items... items) {
  using Params = typename WindowsFunction<decltype(Fn)>::Parameters;
  static_assert(std::tuple_size_v<Params> == sizeof...(Items), "one item per parameter");
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return Fn(argument<std::tuple_element_t<I, Params>>(items)...);
  }(std::index_sequence_for<Items...>{});
}

}  // namespace qv::winapi
