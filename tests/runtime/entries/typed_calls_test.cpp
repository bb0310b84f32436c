// Every typed call of qv::win, exported and internal, over the recording stand-in of QV32: each is
// called with a value of its own per argument and must hand each to its entry's item in its place,
// the caller's block first, and give back what the entry put into its result item.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/entries/internal/win.h"
#include "runtime/records/debug_records.h"
#include "tests/support/recording/recording_runtime.h"

namespace {

using qv::test::RecordedCall;

// The argument values: a number of its own per place for a value, an area of its own per place
// for an address. The numbers fit every item width and lie apart from the planted results.
constexpr std::int32_t kFirstValue = 0x3101;
constexpr std::int32_t kPlantedResults[] = {0x5A, 0};
alignas(8) std::int64_t areas[16][4];

const DebugBlock& block() {
  static const DebugBlock b{};
  return b;
}

template <class T>
T argumentAt(std::size_t place) {
  if constexpr (std::is_same_v<T, qv::win::Item>) {
    return qv::win::Item(kFirstValue + static_cast<std::int32_t>(place));
  } else if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<T>(&areas[place]);
  } else {
    static_assert(std::is_integral_v<T>, "an argument of a kind the table cannot make");
    return static_cast<T>(0x41 + place);
  }
}

// The entry a typed call is named after: QX_ and its name in capitals, save where the entry's
// name is a short form of its own.
std::string entryOf(std::string_view call) {
  if (call == "andTest") return "QX_ANDT";
  if (call == "bitOr") return "QX_OR";
  std::string name = "QX_";
  for (char c : call) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string unseparated(std::string_view name) {
  std::string s;
  for (char c : name)
    if (c != '_') s += c;
  return s;
}

template <class R>
std::int64_t asNumber(R value) {
  if constexpr (std::is_pointer_v<R>) {
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(value));
  } else {
    return static_cast<std::int64_t>(value);
  }
}

// What the call must give back for a planted result: true for any other than 0, else the value as
// its type holds it.
template <class R>
std::int64_t expectedResult(std::int32_t planted) {
  if constexpr (std::is_same_v<R, bool>) {
    return planted != 0;
  } else if constexpr (std::is_pointer_v<R>) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(planted));
  } else {
    return static_cast<std::int64_t>(static_cast<R>(planted));
  }
}

template <class T>
void expectArrived(const qv::test::RecordedItem& item, T argument, std::string_view call, std::size_t place) {
  if constexpr (std::is_pointer_v<T>) {
    EXPECT_EQ(item.address, static_cast<const void*>(argument)) << call << ": argument " << place + 1;
  } else {
    std::int64_t value = 0;
    if constexpr (std::is_same_v<T, qv::win::Item>) {
      value = argument.value();
    } else {
      value = static_cast<std::int64_t>(argument);
    }
    EXPECT_TRUE(item.holdsNumber) << call << ": argument " << place + 1 << " is no number";
    EXPECT_EQ(item.number, value) << call << ": argument " << place + 1;
  }
}

template <class R, class... A, std::size_t... I>
void checkCall(R (*call)(const DebugBlock&, A...), std::string_view name, std::index_sequence<I...>) {
  for (const std::int32_t planted : kPlantedResults) {
    qv::test::clearRecordedCalls();
    qv::test::plantedResult() = planted;
    const std::tuple<A...> arguments{argumentAt<A>(I)...};
    std::int64_t given = 0;
    if constexpr (std::is_void_v<R>) {
      call(block(), std::get<I>(arguments)...);
    } else {
      given = asNumber(call(block(), std::get<I>(arguments)...));
    }
    ASSERT_EQ(qv::test::recordedCalls().size(), 1u) << name << " makes one call";
    const RecordedCall& c = qv::test::recordedCalls().front();
    EXPECT_EQ(unseparated(qv::entryInfo(c.entry).name), unseparated(entryOf(name))) << name;
    const std::size_t items = 1 + sizeof...(A) + (std::is_void_v<R> ? 0 : 1);
    ASSERT_EQ(c.items.size(), items) << name << ": the caller's block, the arguments and the result";
    EXPECT_EQ(c.items[0].address, &block()) << name << ": the caller's block";
    (expectArrived(c.items[1 + I], std::get<I>(arguments), name, I), ...);
    if constexpr (!std::is_void_v<R>) {
      EXPECT_EQ(given, expectedResult<R>(planted)) << name << ": the result for " << planted;
    }
  }
}

template <class R, class... A>
void checkTypedCall(R (*call)(const DebugBlock&, A...), std::string_view name) {
  checkCall(call, name, std::index_sequence_for<A...>{});
}

struct TypedCall {
  const char* name;
  void (*check)();
};

// One row per typed call, made from the headers; a call planted with a swap is checked on its own.
constexpr TypedCall kTypedCalls[] = {
#define QV_TYPED_CALL(name) {#name, [] { checkTypedCall(&qv::win::name, #name); }},
#include "typed_call_names.inc"
#undef QV_TYPED_CALL
};

#ifdef QV_PLANTED_SWAP
constexpr std::string_view kPlanted = QV_PLANTED_SWAP;
#else
constexpr std::string_view kPlanted;
#endif

TEST(TypedCalls, EachHandsItsArgumentsToItsEntryInTheirPlacesAndGivesBackItsResult) {
  EXPECT_GT(std::size(kTypedCalls), 200u);
  for (const TypedCall& call : kTypedCalls) {
    if (call.name != kPlanted) call.check();
  }
}

#ifdef QV_PLANTED_SWAP
void checkPlanted() {
  for (const TypedCall& call : kTypedCalls) {
    if (call.name == kPlanted) call.check();
  }
}

TEST(TypedCalls, APlantedSwapFailsTheTable) {
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    checkPlanted();
  }
  bool seen = false;
  for (int i = 0; i < failures.size(); ++i) {
    seen = seen || std::string(failures.GetTestPartResult(i).message()).find(QV_PLANTED_SWAP ": argument 3") !=
                       std::string::npos;
  }
  EXPECT_TRUE(seen) << "the swap planted in " QV_PLANTED_SWAP " went unseen";
}
#endif

}  // namespace
