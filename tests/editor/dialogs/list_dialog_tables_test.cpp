// The list-type control dialogs' own rules as tables of cases, without windows: the value list read
// from and written to a list data area (also one that ends at a no-access page), its add, update
// and delete, the digits a numeric list shows, and the list view's columns put into a new order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/dialogs/column_reorder.h"
#include "editor/dialogs/element_record.h"
#include "editor/dialogs/value_list.h"
#include "tests/support/guarded_area.h"

namespace qv::test {
namespace {

using dialogs::ValueList;

// Values each followed by X'FF', as the controller passes them.
std::vector<std::uint8_t> area(std::initializer_list<std::string> values, std::size_t size = 32767) {
  // The area starts as zeros, so whatever follows the last value reads as NULs, not blanks.
  // Copying is unchecked: size must cover every value plus one end byte each. RED, GREEN and BLUE
  // take 4 + 6 + 5 = 15 bytes.
  std::vector<std::uint8_t> a(size, 0);
  std::size_t at = 0;
  for (const std::string& v : values) {
    std::memcpy(a.data() + at, v.data(), v.size());
    at += v.size();
    a[at++] = 0xFF;
  }
  return a;
}

// Cuts the entry to the list's item size, so expected texts must be blank-padded to exactly that
// length.
std::string entryText(const ValueList& list, int k) { return list.entry(k).substr(0, list.itemSize()); }

TEST(ValueList, LoadsTheCountedValuesAndWritesEveryEntryAtTheItemSize) {
  const auto in = area({"RED", "GREEN", "BLUE"});
  ValueList list(10);
  list.load(in.data(), static_cast<std::int32_t>(in.size()), 3);
  EXPECT_EQ(entryText(list, 0), "RED       ");
  EXPECT_EQ(entryText(list, 2), "BLUE      ");
  EXPECT_TRUE(list.isFree(3));
  // Filled with X'55', which save writes nowhere here, so an untouched byte differs from a NUL
  // written for a free entry.
  std::vector<std::uint8_t> out(32767, 0x55);
  const ValueList::Saved saved = list.save(out.data(), static_cast<std::int32_t>(out.size()));
  EXPECT_EQ(saved.values, 3);
  EXPECT_EQ(saved.lost, 0);
  // Saved entries lie 11 bytes apart, item size 10 plus X'FF', whatever the lengths were on
  // loading: entry 0 is at 0, entry 2 at 22 and entry 3 at 33. Entry 3 is free and is saved as ten
  // NULs, still followed by its X'FF'.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.data()), 11), std::string("RED       \xFF"));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.data()) + 22, 11), std::string("BLUE      \xFF"));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.data()) + 33, 11), std::string(10, '\0') + "\xFF");
  EXPECT_EQ(out[1649], 0xFF) << "150 entries of 10 bytes and X'FF' make 1650 bytes";
  EXPECT_EQ(out[1650], 0x55) << "nothing is written after them";
}

TEST(ValueList, ReadsOnlyWhatTheCountAndTheAreaHold) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> in;
    int count;
    std::vector<std::string> entries;
    bool spacesLegal;
  } cases[] = {
      {"count 2 of three values", area({"RED", "GREEN", "BLUE"}), 2, {"RED  ", "GREEN"}, false},
      {"two X'FF' in a row: a blank entry", area({"A", "", "B"}), 3, {"A    ", "     ", "B    "}, true},
      {"a value longer than the item is cut", area({"ABCDEFGH"}), 1, {"ABCDE"}, false},
      {"no X'FF': the rest of the area", std::vector<std::uint8_t>{'X', 'Y'}, 1, {"XY   "}, false},
  };
  for (const Case& c : cases) {
    ValueList list(5);
    list.load(c.in.data(), static_cast<std::int32_t>(c.in.size()), c.count);
    for (std::size_t k = 0; k < c.entries.size(); ++k) EXPECT_EQ(entryText(list, static_cast<int>(k)), c.entries[k]) << c.what;
    // The entry after the expected ones must be free. In the first case this shows that the count
    // ends the reading, since BLUE is still in the area.
    EXPECT_TRUE(list.isFree(static_cast<int>(c.entries.size()))) << c.what;
    // Nothing sets the flag here: loading a blank entry is what makes spaces legal.
    EXPECT_EQ(list.spacesLegal(), c.spacesLegal) << c.what;
  }
}

TEST(ValueList, StaysWithinAnAreaSmallerThanItsEntriesAndCountsWhatDidNotFit) {
  GuardedArea guard(1);
  constexpr std::int32_t kSize = 40;  // three entries of 10 bytes and X'FF', and 7 bytes
  std::uint8_t* a = guard.place(kSize);
  std::memset(a, 0, kSize);
  // The hex escape ends at G only because G is no hex digit. A value starting with A to F would be
  // drawn into the escape and needs a split literal. The copy below leaves out the literal's
  // closing NUL.
  const char values[] = "RED\xFFGREEN\xFF";
  std::memcpy(a, values, sizeof values - 1);
  ValueList list(10);
  list.load(a, kSize, 150);  // reads to the end of the area, never past it
  // The 30 zero bytes after GREEN must not count as a value. The list then holds RED, GREEN, BLUE
  // and WHITE: three fit into 40 bytes and one is lost.
  ASSERT_TRUE(list.add("BLUE"));
  ASSERT_TRUE(list.add("WHITE"));
  const ValueList::Saved saved = list.save(a, kSize);
  EXPECT_EQ(saved.values, 3);
  EXPECT_EQ(saved.lost, 1) << "WHITE did not fit";
  EXPECT_TRUE(guard.canaryIntact());
}

TEST(ValueList, AddsOnceUpdatesAndDeletes) {
  ValueList list(4);
  for (const char* v : {"ONE", "TWO", "THRE", "FOUR"}) ASSERT_TRUE(list.add(v));
  ASSERT_TRUE(list.add("TWO")) << "a value already there takes its own entry";
  EXPECT_TRUE(list.isFree(4));
  // Removing closes the gap: THRE moves from entry 2 to 1 and FOUR from 3 to 2, which frees entry
  // 3. Indexes held from before a remove are therefore stale.
  list.remove(1);
  EXPECT_EQ(entryText(list, 0), "ONE ");
  EXPECT_EQ(entryText(list, 1), "THRE");
  EXPECT_EQ(entryText(list, 2), "FOUR");
  EXPECT_TRUE(list.isFree(3));
  list.update(2, "FIVE");
  EXPECT_EQ(entryText(list, 2), "FIVE");
  // A blank value counts only while spaces are legal; a blank saved without it is no value.
  EXPECT_FALSE(list.acceptable("    ", 4));
  list.setSpacesLegal(true);
  EXPECT_TRUE(list.acceptable("    ", 4));
  // The blank goes in while spaces are legal and is saved after they no longer are. It keeps its
  // place as NULs but isn't counted, leaving THRE and FIVE as the two values.
  list.update(0, "");
  list.setSpacesLegal(false);
  std::vector<std::uint8_t> out(1000, 0x55);
  EXPECT_EQ(list.save(out.data(), 1000).values, 2);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.data()), 5), std::string(4, '\0') + "\xFF");
  ValueList full(3);
  // Adding 100 to k gives different values of exactly three digits, so none is cut to the item
  // size or taken for a duplicate.
  for (int k = 0; k < dialogs::kValueEntries; ++k) ASSERT_TRUE(full.add(std::to_string(100 + k)));
  EXPECT_FALSE(full.add("999")) << "a full list takes no new value";
  EXPECT_TRUE(full.add("100")) << "one already there still finds its entry";
}

TEST(ValueList, ANumericListShowsItsFirstRunOfDigits) {
  const struct {
    const char* entry;
    int size;
    const char* shown;
  } cases[] = {{"42   ", 5, "00042"}, {"12.50", 5, "00012"}, {"-7   ", 5, "00007"}, {"ABC  ", 5, "00000"},
               {"123456", 3, "123"}};
  // Digits are taken from the first one up to the first other character, then padded with zeros on
  // the left: 12.50 gives 12, shown as 00012. A sign is dropped, no digits give all zeros, and a
  // run that is too long keeps its leading digits.
  for (const auto& c : cases) EXPECT_EQ(dialogs::digitDisplay(c.entry, c.size), c.shown) << c.entry;
  EXPECT_TRUE(dialogs::showsDigits(2) && dialogs::showsDigits('S') && dialogs::showsDigits('9'));
  EXPECT_FALSE(dialogs::showsDigits('A') || dialogs::showsDigits('D'));
}

// A definition of five columns, each carrying its number in every byte of its entry and name.
model::ListViewDefinition fiveColumns() {
  model::ListViewDefinition d{};
  d.LVEW_COLUMNS = 5;
  d.LVEW_KEY_LNGTH = 4;
  for (int k = 0; k < 5; ++k) {
    // Each field has its own base, so a mixed-up field or column shows in the number: column 3 (k
    // = 2) has length 12, heading 102, width 42 and event 5003.
    d.LVEW_COLUMN[k].LVEW_COL_LNGTH = static_cast<std::int16_t>(10 + k);
    d.LVEW_COLUMN[k].LVEW_COL_STRNG = static_cast<std::int16_t>(100 + k);
    d.LVEW_COLUMN[k].LVEW_COL_WIDTH = static_cast<std::int16_t>(40 + k);
    d.LVEW_COLUMN[k].LVEW_COL_EVENT = static_cast<std::int16_t>(5001 + k);
    d.LVEW_COLUMN[k].LVEW_COL_FLAGS = static_cast<std::uint8_t>(k);
    std::memset(d.COLUMN_FIELDS[k].DATA_NAME, 'A' + k, sizeof d.COLUMN_FIELDS[k].DATA_NAME);
    d.COLUMN_FIELDS[k].FIELD.DATA_TYPE = static_cast<char>(k);
  }
  return d;
}

// An order lists old column numbers, counted from 1, by new position. {3, 1, 2, 4, 5} puts old
// column 3 first, so position 0 must show heading 102. It is the one case that isn't its own
// inverse, so only it would expose an order applied backwards.
TEST(ColumnOrder, EachColumnMovesWithItsHeadingWidthEventAndDescription) {
  const struct {
    std::vector<int> order;
    std::vector<int> expected;
  } cases[] = {{{1, 3, 2, 4, 5}, {1, 3, 2, 4, 5}}, {{3, 1, 2, 4, 5}, {3, 1, 2, 4, 5}}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
               {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}}};
  for (const auto& c : cases) {
    // The order is applied in place, so each case needs a fresh definition.
    model::ListViewDefinition d = fiveColumns();
    dialogs::applyColumnOrder(d, c.order);
    for (int p = 0; p < 5; ++p) {
      const int k = c.expected[p] - 1;
      EXPECT_EQ(d.LVEW_COLUMN[p].LVEW_COL_STRNG, 100 + k);
      EXPECT_EQ(d.LVEW_COLUMN[p].LVEW_COL_WIDTH, 40 + k);
      EXPECT_EQ(d.LVEW_COLUMN[p].LVEW_COL_EVENT, 5001 + k);
      EXPECT_EQ(d.LVEW_COLUMN[p].LVEW_COL_LNGTH, 10 + k);
      // The field descriptions are a separate array parallel to the columns, and both must be
      // moved by the same order.
      EXPECT_EQ(d.COLUMN_FIELDS[p].DATA_NAME[0], 'A' + k);
      EXPECT_EQ(d.COLUMN_FIELDS[p].FIELD.DATA_TYPE, k);
    }
    EXPECT_EQ(d.LVEW_COLUMNS, 5);
    EXPECT_EQ(d.LVEW_KEY_LNGTH, 4) << "the key never moves";
  }
}

TEST(ElementRecord, TheKindOfEachDataTypeCode) {
  using dialogs::ElementKind;
  // Codes are either small numbers or characters. The numeric ones end between 18 and 19.
  EXPECT_EQ(dialogs::elementKind(0), ElementKind::Numeric);
  EXPECT_EQ(dialogs::elementKind(18), ElementKind::Numeric);
  EXPECT_EQ(dialogs::elementKind(19), ElementKind::Unknown);
  // '9' is non-numeric here although showsDigits accepts it, so the digit display can't be derived
  // from this kind alone.
  for (char c : {'A', 'B', 'C', '9'}) EXPECT_EQ(dialogs::elementKind(c), ElementKind::NonNumeric);
  EXPECT_EQ(dialogs::elementKind('S'), ElementKind::SymbolicNumeric);
  EXPECT_EQ(dialogs::elementKind('H'), ElementKind::Hexadecimal);
  for (char c : {'N', 'D', 'T', 'U'}) EXPECT_EQ(dialogs::elementKind(c), ElementKind::DateTime);
}

}  // namespace
}  // namespace qv::test
