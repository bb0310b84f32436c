// The extra strings of a freshly read panel: a second reference to a number gets a copy of the
// string in every language; the first reference, title numbers 0 and panels without extra
// strings stay as they were.
#include "editor/model/string_undup.h"

#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

// Tests QVE_STRING_UNDUP, which gives shared extra strings a copy of their own. The fixture adds
// list views to the panel and reads or sets the string number of a column directly in the panel's
// definition bytes, with columns counted from 1. Each extra string is put in two languages, so a
// copy made in one language alone would be noticed. The tests set up the references, run the call,
// and check the numbers and texts or compare the whole panel.
class StringUndupTest : public ModelTest {
 protected:
  // A list view whose column titles refer to the given extra strings.
  int listView(std::vector<std::int16_t> titles) {
    ListViewDefinition v{};
    v.HEAD.LIST_MAX_ITEMS = 2;
    v.LVEW_KEY_LNGTH = 4;
    // One pass sets the length of a column and raises the column count; the count must match the
    // titles written afterwards.
    for (std::size_t k = 0; k < titles.size(); ++k) v.LVEW_COLUMN[v.LVEW_COLUMNS++].LVEW_COL_LNGTH = 4;
    const int n = addControl(kTypeListView, bytesOf(&v, sizeof v));
    for (std::size_t k = 0; k < titles.size(); ++k) setColumn(n, static_cast<int>(k) + 1, titles[k]);
    return n;
  }
  // The address is worked out from the control's offset at each call, so it stays right if the
  // definition is moved. Column 1 is the first entry, hence k - 1.
  std::uint8_t* title(int n, int k) {
    return m.definitions.BYTES + control(m.controls, n).P2_C_CTRL_OFFSET +
           offsetof(ListViewDefinition, LVEW_COLUMN) + sizeof(ListViewColumn) * (k - 1) +
           offsetof(ListViewColumn, LVEW_COL_STRNG);
  }
  std::int16_t column(int n, int k) {
    std::int16_t v;
    // Copied bytewise, because the place in the byte area need not be aligned for a 16-bit number.
    std::memcpy(&v, title(n, k), sizeof v);
    return v;
  }
  void setColumn(int n, int k, std::int16_t v) { std::memcpy(title(n, k), &v, sizeof v); }
  void extra(int number, std::string_view text) {
    put(kClassExtra, number, text, 1);
    put(kClassExtra, number, std::string(text) + " (de)", 2);
  }
  void undup() { QVE_STRING_UNDUP(m.header, m.strings, m.pool, m.controls, m.definitions); }
};

TEST_F(StringUndupTest, ASecondReferenceGetsItsOwnCopyInEveryLanguage) {
  const int a = listView({0});
  const int b = listView({0, 0});
  for (int k = 1; k <= 5; ++k) extra(k, "title " + std::to_string(k));
  // Both lists name string 3. The list with the lower control number keeps it, and the other gets
  // the copy, appended behind the five strings as number 6.
  setColumn(a, 1, 3);
  setColumn(b, 1, 3);
  setColumn(b, 2, 0);
  undup();
  EXPECT_EQ(column(a, 1), 3);
  EXPECT_EQ(column(b, 1), 6);
  EXPECT_EQ(column(b, 2), 0);
  EXPECT_EQ(m.header.P2_EXTRA_STRING_COUNT, 6);
  EXPECT_EQ(get(kClassExtra, 6, 1), "title 3");
  EXPECT_EQ(get(kClassExtra, 6, 2), "title 3 (de)");
}

TEST_F(StringUndupTest, AColumnThatSharesTheMessageBoxTextGetsTheCopy) {
  const int a = listView({0});
  extra(1, "column");
  extra(2, "Really delete?");
  // The message box counts as the first reference, so a single column naming the same string is
  // already the second one.
  m.header.P2_MSGBOX_EXTRA_STRNG = 2;
  setColumn(a, 1, 2);
  undup();
  EXPECT_EQ(m.header.P2_MSGBOX_EXTRA_STRNG, 2);
  EXPECT_EQ(column(a, 1), 3);
  EXPECT_EQ(get(kClassExtra, 3, 2), "Really delete? (de)");
}

TEST_F(StringUndupTest, APanelWithoutSharedOrAnyExtraStringsStaysAsItWas) {
  listView({0});
  for (int k = 1; k <= m.header.P2_EXTRA_STRING_COUNT; ++k) {
    StringKey key = stringKey(kClassExtra, 1);
    QVE_STRING_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, key);
  }
  m.header.P2_EXTRA_STRING_COUNT = 0;
  std::vector<std::uint8_t> before = snapshot();
  undup();
  EXPECT_EQ(snapshot(), before);

  initialiseEmptyPanel(m);
  const int a = listView({0, 0});
  // Putting number 3 also makes 1 and 2, which are empty. The columns name one each, so there are
  // references but none is shared, and not a byte may change.
  extra(3, "three");
  setColumn(a, 1, 1);
  setColumn(a, 2, 2);
  before = snapshot();
  undup();
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace qv::test
