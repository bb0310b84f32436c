// The string store and the extra-string store through their entries: cells kept in class order in
// every language, growth, languages added and deleted, swaps, get-nth, and every refusal.
#include <map>
#include <tuple>

#include "common/fixed_text.h"
#include "editor/model/extra_strings.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

using StringStore = ModelTest;

// Tests how a panel keeps its strings, each addressed by class, number and language. Cells stand
// in class order within a language, and every language has the same number of cells, so adding or
// deleting a number in one language changes them all. The texts lie apart in a pool, to which the
// cells point by offset and length. The tests put strings, change the layout by growth, deletion
// or swap, and read the texts back through their keys. Where a call must be refused, a snapshot
// taken before it shows that nothing was written.
TEST_F(StringStore, ANewPanelHasOneLanguageATitleAndNothingElse) {
  EXPECT_EQ(m.header.P2_LANGUAGE_COUNT, 1);
  EXPECT_EQ(trimmed(m.header.LANGUAGE_NAMES[0]), "DEFAULT");
  EXPECT_EQ(get(kClassTitle, 1), "UnNamed");
  EXPECT_EQ(m.header.P2_CONTROL_COUNT + m.header.P2_MENU_ITEM_COUNT + m.header.P2_EXTRA_STRING_COUNT, 0);
  EXPECT_EQ(m.header.P2_STRING_COUNT, 1);
  EXPECT_EQ(m.colors.COUNT, 50);
}

TEST(ModelRecords, FontsAndNamedColoursArePresentOnlyWithTheirValues) {
  // Starts with all members zero, so each check below depends on the one member set just before
  // it.
  FontEntry font{};
  font.FNT_HFONT = 1234;
  EXPECT_FALSE(hasOwnFont(font)) << "a handle alone is no font description";
  font.FNT_FACENAME[0] = 'A';
  EXPECT_TRUE(hasOwnFont(font));
  NamedColorEntry color{};
  setText(color.NAME, "");
  color.FOREGROUND_VALUE = 3;
  EXPECT_FALSE(definedColor(color)) << "a free slot";
  setText(color.NAME, "WARNING-RED");
  EXPECT_TRUE(definedColor(color));
  // The background value is still 0 from the start, so with this line neither colour has a value
  // and the name alone does not count.
  color.FOREGROUND_VALUE = 0;
  EXPECT_FALSE(definedColor(color)) << "no colour value above 0";
}

TEST_F(StringStore, AShorterTextReusesItsPlaceALongerOneIsAppended) {
  ASSERT_EQ(put(kClassMenuText, 1, "ABCDE"), kDone);
  // Cell 0 is the title, so the first menu text is cell 1. The cell is copied, because the puts
  // below change the original.
  const StringCell first = m.strings.CELLS[1];
  const int used = m.header.STRING_POOL_USED;
  ASSERT_EQ(put(kClassMenuText, 1, "XYZ"), kDone);
  EXPECT_EQ(m.strings.CELLS[1].OFFSET, first.OFFSET);
  EXPECT_EQ(m.header.STRING_POOL_USED, used);
  ASSERT_EQ(put(kClassMenuText, 1, "A LONGER TEXT"), kDone);
  // Offsets count from 1: with the bytes up to used taken, an appended text starts at used + 1.
  // The place of the old text is not given back.
  EXPECT_EQ(m.strings.CELLS[1].OFFSET, used + 1);
  EXPECT_EQ(get(kClassMenuText, 1), "A LONGER TEXT");
  ASSERT_EQ(put(kClassMenuText, 1, ""), kDone);
  EXPECT_EQ(m.strings.CELLS[1].OFFSET, used + 1) << "an empty text keeps the offset";
  EXPECT_EQ(m.strings.CELLS[1].LENGTH, 0);

  char area[8];
  // The filler shows which bytes the call writes: for an empty text just the closing zero.
  std::memset(area, '#', sizeof area);
  StringKey key = stringKey(kClassMenuText, 1);
  EXPECT_EQ(QVE_STRING_GET(m.header, m.strings, m.pool, key, area), kDone);
  EXPECT_EQ(area[0], '\0');
  EXPECT_EQ(area[1], '#') << "the rest of the area is left as it was";
  ASSERT_EQ(put(kClassMenuText, 1, "TOO LONG FOR EIGHT"), kDone);
  EXPECT_EQ(QVE_STRING_GET(m.header, m.strings, m.pool, key, area), kDone);
  EXPECT_EQ(std::string(area), "TOO LON") << "cut to the caller's area with its X'00'";
}

// Three languages with two strings in each class; growing any class keeps every string where its
// key finds it, in every language.
class StringGrowth : public StringStore, public testing::WithParamInterface<char> {};

TEST_P(StringGrowth, ShiftsTheCellsBehindTheClassInEveryLanguage) {
  std::map<std::tuple<char, int, int>, std::string> texts;
  for (int l = 1; l <= 3; ++l)
    for (char c = kClassMenuText; c <= kClassTooltip; ++c)
      for (int n = 1; n <= 2; ++n) {
        // Each text spells out its own language, class and number, so a string found under a wrong
        // key is seen at once.
        const std::string text = std::string("L") + char('0' + l) + " C" + c + " N" + char('0' + n);
        ASSERT_EQ(put(c, n, text, l), kDone);
        texts[{c, n, l}] = text;
      }
  const int perLanguage = m.header.P2_PER_LANG_SPT_COUNT;
  // One title and two strings in each of six classes make 13 cells per language.
  ASSERT_EQ(perLanguage, 1 + 6 * 2);
  const char grown = GetParam();
  // Number 5 in a class of two adds cells 3, 4 and 5, although a text is given for the last alone.
  // Each language grows from 13 to 16 cells, 48 in all.
  ASSERT_EQ(put(grown, 5, "NEW", 2), kDone);
  EXPECT_EQ(m.header.P2_PER_LANG_SPT_COUNT, perLanguage + 3);
  EXPECT_EQ(m.header.P2_STRING_COUNT, 3 * (perLanguage + 3));
  // The strings of the other classes must still be found by their old keys, although cells behind
  // the grown class have moved.
  for (const auto& [key, text] : texts) {
    const auto [c, n, l] = key;
    EXPECT_EQ(get(c, n, l), text) << c << n << " language " << l;
  }
  for (int l = 1; l <= 3; ++l) {
    EXPECT_EQ(get(grown, 3, l), "");
    EXPECT_EQ(get(grown, 4, l), "");
    EXPECT_EQ(get(grown, 5, l), l == 2 ? "NEW" : "");
    // The title is copied into no new language; it starts empty there.
    EXPECT_EQ(get(kClassTitle, 1, l), l == 1 ? "UnNamed" : "");
  }
}

// The parameter is the class character itself, so each run grows a single class and the failing
// test's name tells which.
INSTANTIATE_TEST_SUITE_P(EveryCountedClass, StringGrowth, testing::Values('2', '3', '4', '5', '6', '7'));

TEST_F(StringStore, APutInLanguageThreeCreatesLanguagesTwoAndThree) {
  ASSERT_EQ(put(kClassLabel, 1, "Name"), kDone);
  // The name is written before language 2 exists, to show that creating the language does not
  // blank its slot.
  std::memcpy(m.header.LANGUAGE_NAMES[1], "KEPT NAME           ", 20);
  ASSERT_EQ(put(kClassLabel, 1, "Nom", 3), kDone);
  EXPECT_EQ(m.header.P2_LANGUAGE_COUNT, 3);
  // Three languages with a title and a label each: 3 * 2 = 6 cells.
  EXPECT_EQ(m.header.P2_STRING_COUNT, 6);
  EXPECT_EQ(get(kClassLabel, 1, 2), "");
  EXPECT_EQ(get(kClassTitle, 1, 3), "");
  EXPECT_EQ(get(kClassLabel, 1, 3), "Nom");
  EXPECT_EQ(trimmed(m.header.LANGUAGE_NAMES[1]), "KEPT NAME") << "the name slots are left as they are";
  EXPECT_TRUE(isBlank(textOf(m.header.LANGUAGE_NAMES[2])));
}

TEST_F(StringStore, ALanguageOutsideThePanelMeansTheCurrentLanguage) {
  // Creates language 2, so that the current language can later be one other than the first.
  ASSERT_EQ(put(kClassLabel, 1, "one", 2), kDone);
  ASSERT_EQ(put(kClassLabel, 1, "first"), kDone);
  // The current language is 0 before a panel is made current: language 1 then.
  EXPECT_EQ(put(kClassLabel, 1, "via 0", 0), kDone);
  EXPECT_EQ(get(kClassLabel, 1, 1), "via 0");
  QVE_VARG_PUT_LANGUAGE(2);
  // A put in language 3 would add a language, as the test above shows; 11 adds none and goes to
  // the current language 2.
  EXPECT_EQ(put(kClassLabel, 1, "via 11", 11), kDone);
  EXPECT_EQ(get(kClassLabel, 1, 2), "via 11");
  // Reading differs from putting here: 7 is beyond the panel's two languages, so the text comes
  // from the current one.
  EXPECT_EQ(get(kClassLabel, 1, 7), "via 11");
  EXPECT_EQ(m.header.P2_LANGUAGE_COUNT, 2);
  std::int16_t language = 0;
  QVE_VARG_GET_LANGUAGE(language);
  EXPECT_EQ(language, 2);
}

TEST_F(StringStore, DeletingAStringClosesTheGapInEveryLanguageAndKeepsEveryLanguage) {
  ASSERT_EQ(put(kClassMenuText, 1, "File"), kDone);
  ASSERT_EQ(put(kClassMenuText, 2, "Edit"), kDone);
  ASSERT_EQ(put(kClassMenuText, 1, "Fichier", 2), kDone);
  // The label lies behind the menu texts in class order, so it has to move in each language when a
  // menu text goes.
  ASSERT_EQ(put(kClassMenuText, 2, "Edition", 2), kDone);
  ASSERT_EQ(put(kClassLabel, 1, "OK"), kDone);
  ASSERT_EQ(put(kClassLabel, 1, "Nom", 3), kDone);
  std::memcpy(m.header.LANGUAGE_NAMES[2], "ADDED               ", 20);
  // Number 2 becomes number 1 in all languages, also in language 3, where both menu texts were
  // empty.
  ASSERT_EQ(del(kClassMenuText, 1), kDone);
  EXPECT_EQ(m.header.P2_MENU_ITEM_COUNT, 1);
  EXPECT_EQ(get(kClassMenuText, 1, 1), "Edit");
  EXPECT_EQ(get(kClassMenuText, 1, 2), "Edition");
  EXPECT_EQ(get(kClassLabel, 1, 1), "OK");
  EXPECT_EQ(get(kClassLabel, 1, 3), "Nom");
  // A language whose cells were never used stays, with its name, until it is deleted on request.
  ASSERT_EQ(del(kClassMenuText, 1), kDone);
  ASSERT_EQ(del(kClassLabel, 1), kDone);
  EXPECT_EQ(m.header.P2_LANGUAGE_COUNT, 3);
  EXPECT_EQ(trimmed(m.header.LANGUAGE_NAMES[2]), "ADDED");
  // Just the three titles are left, one cell per language.
  EXPECT_EQ(m.header.P2_STRING_COUNT, 3);
  EXPECT_EQ(m.header.P2_PER_LANG_SPT_COUNT, 1);
}

TEST_F(StringStore, DeletingALanguageMovesTheLaterOnesDown) {
  for (int l = 1; l <= 3; ++l) ASSERT_EQ(put(kClassLabel, 1, "label " + std::to_string(l), l), kDone);
  std::memcpy(m.header.LANGUAGE_NAMES[1], "SECOND              ", 20);
  std::memcpy(m.header.LANGUAGE_NAMES[2], "THIRD               ", 20);
  StringKey key = stringKey(kClassLabel, 1, 4);
  EXPECT_EQ(QVE_STRING_DEL_LANG(m.header, m.strings, m.pool, m.controls, m.definitions, key), kLanguageKept)
      << "a language the panel does not have is no other language";
  key.LANGUAGE = 2;
  // Language 3 becomes language 2 with its texts and its name, and the name slot it leaves is
  // blanked.
  ASSERT_EQ(QVE_STRING_DEL_LANG(m.header, m.strings, m.pool, m.controls, m.definitions, key), kDone);
  EXPECT_EQ(m.header.P2_LANGUAGE_COUNT, 2);
  EXPECT_EQ(get(kClassLabel, 1, 2), "label 3");
  EXPECT_EQ(trimmed(m.header.LANGUAGE_NAMES[1]), "THIRD");
  EXPECT_TRUE(isBlank(textOf(m.header.LANGUAGE_NAMES[2])));
  key.LANGUAGE = 1;
  // Language 1 can be deleted while another remains. The next call then meets the last language
  // and must leave the panel as it is.
  ASSERT_EQ(QVE_STRING_DEL_LANG(m.header, m.strings, m.pool, m.controls, m.definitions, key), kDone);
  const auto before = snapshot();
  EXPECT_EQ(QVE_STRING_DEL_LANG(m.header, m.strings, m.pool, m.controls, m.definitions, key), kLanguageKept);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(StringStore, SwappingExchangesTheCellsInEveryLanguageAndLeavesThePool) {
  for (int n = 1; n <= 5; ++n)
    for (int l = 1; l <= 2; ++l)
      ASSERT_EQ(put(kClassLabel, n, std::to_string(n) + "/" + std::to_string(l), l), kDone);
  const auto pool = bytesOf(&m.pool, sizeof m.pool);
  StringKey key{5, kClassLabel, 2, 0};  // the second number travels in the language field
  ASSERT_EQ(QVE_STRING_SWAP(m.header, m.strings, m.pool, key), kDone);
  // The call changes the key, leaving the second number in it, so the key has to be built anew
  // before the next swap.
  EXPECT_EQ(key.NUMBER, 2);
  for (int l = 1; l <= 2; ++l) {
    EXPECT_EQ(get(kClassLabel, 2, l), "5/" + std::to_string(l));
    EXPECT_EQ(get(kClassLabel, 5, l), "2/" + std::to_string(l));
    EXPECT_EQ(get(kClassLabel, 3, l), "3/" + std::to_string(l));
  }
  // The cells alone are exchanged; no text is moved or copied, and a swap takes no room in the
  // pool.
  EXPECT_EQ(bytesOf(&m.pool, sizeof m.pool), pool);
  key = StringKey{6, kClassLabel, 2, 0};
  EXPECT_EQ(QVE_STRING_SWAP(m.header, m.strings, m.pool, key), kOutOfRange);
}

TEST_F(StringStore, GetNthFindsTheClassOfAPositionWithinALanguage) {
  ASSERT_EQ(put(kClassLabel, 1, "first label"), kDone);
  // Putting extra string 2 also makes an empty number 1. The positions are then 1 title, 2 label,
  // 3 and 4 extra strings.
  ASSERT_EQ(put(kClassExtra, 2, "extra two"), kDone);
  struct Case {
    std::int32_t position;
    std::int16_t rc;
    char cls;
    int number;
    const char* text;
  } cases[] = {
      {1, kDone, kClassTitle, 1, "UnNamed"},     {0, kDone, kClassTitle, 1, "UnNamed"},
      {2, kDone, kClassLabel, 1, "first label"}, {4, kDone, kClassExtra, 2, "extra two"},
      {5, kOutOfRange, kClassStatusBar, 1, ""},  {65536 + 4, kOutOfRange, kClassStatusBar, 65536 + 4 - 4, ""},
  };
  for (const Case& k : cases) {
    StringKey key = stringKey(kClassTitle, 0, 1);
    // The position travels as four bytes from byte 3 of the key on, over the language. It is
    // copied bytewise, as a 32-bit number cannot be assumed to be aligned there.
    std::memcpy(reinterpret_cast<char*>(&key) + 3, &k.position, 4);
    char text[64] = "untouched";
    EXPECT_EQ(QVE_STRING_GET_NTH(m.header, m.strings, m.pool, key, text), k.rc) << k.position;
    EXPECT_EQ(key.CLASS, k.cls) << k.position;
    // Past the last cell the number counts on from the end: position 5 gives 1. It is held in 16
    // bits, so 65540 - 4 = 65536 comes back as 0.
    EXPECT_EQ(key.NUMBER, static_cast<std::uint16_t>(k.number)) << k.position;
    // A refused position must leave the caller's text area alone.
    EXPECT_EQ(std::string(text), k.rc == kDone ? k.text : "untouched") << k.position;
  }
}

TEST_F(StringStore, DeletingAnExtraStringRenumbersAndClearsItsReferences) {
  for (int n = 1; n <= 5; ++n) ASSERT_EQ(put(kClassExtra, n, "title " + std::to_string(n)), kDone);
  m.header.P2_MSGBOX_EXTRA_STRNG = 5;
  // A list view whose columns name extra strings 2 to 5, its block put into the area by hand.
  ASSERT_EQ(put(kClassLabel, 1, ""), kDone);
  ControlRecord& view = control(m.controls, 1);
  view = blankControl(kTypeListView);
  view.P2_C_CTRL_OFFSET = 40;
  // The used length has to cover the block placed at offset 40 by hand.
  m.header.DEFINITION_AREA_USED = 40 + kListDefinitionLength;
  ListViewDefinition columns{};
  columns.LVEW_COLUMNS = 4;
  // Five columns are filled with 2 to 6 while the list counts four, so the last one shows whether
  // the count is respected.
  for (int k = 0; k < 5; ++k) columns.LVEW_COLUMN[k].LVEW_COL_STRNG = static_cast<std::int16_t>(k + 2);
  std::memcpy(m.definitions.BYTES + 40, &columns, sizeof columns);

  // References to 3 become 0 and higher ones go down by one: columns 2, 3, 4, 5 turn into 2, 0, 3,
  // 4, and the message box goes from 5 to 4.
  ASSERT_EQ(del(kClassExtra, 3), kDone);
  std::memcpy(&columns, m.definitions.BYTES + 40, sizeof columns);
  EXPECT_EQ(columns.LVEW_COLUMN[0].LVEW_COL_STRNG, 2);
  EXPECT_EQ(columns.LVEW_COLUMN[1].LVEW_COL_STRNG, 0) << "a title of the deleted string names none";
  EXPECT_EQ(columns.LVEW_COLUMN[2].LVEW_COL_STRNG, 3);
  EXPECT_EQ(columns.LVEW_COLUMN[3].LVEW_COL_STRNG, 4);
  EXPECT_EQ(columns.LVEW_COLUMN[4].LVEW_COL_STRNG, 6) << "columns beyond the count are not the list's";
  EXPECT_EQ(m.header.P2_MSGBOX_EXTRA_STRNG, 4);
  EXPECT_EQ(get(kClassExtra, 3), "title 4");
  // The message box now names the deleted string itself, so its reference is cleared and not moved
  // to a neighbour.
  ASSERT_EQ(del(kClassExtra, 4), kDone);
  EXPECT_EQ(m.header.P2_MSGBOX_EXTRA_STRNG, 0);
}

TEST_F(StringStore, EveryLimitIsRefusedWithoutWritingAnything) {
  struct Case {
    const char* what;
    char cls;
    int number;
    int language;
    int textLength;
    std::int16_t rc;
  } cases[] = {
      {"number 0", kClassLabel, 0, 1, 3, kOutOfRange},
      {"number above 9999", kClassLabel, 10000, 1, 3, kOutOfRange},
      {"no such class", '9', 1, 1, 3, kOutOfRange},
      {"5001 cells", kClassLabel, 2500, 2, 0, kNoRoom},
      {"a text beyond the pool", kClassLabel, 1, 1, kStringPoolSize, kNoRoom},
  };
  for (const Case& k : cases) {
    // Taken anew for each case, so a refusal that wrote something is reported with its own case.
    const auto before = snapshot();
    EXPECT_EQ(put(k.cls, k.number, std::string(k.textLength, 'x'), k.language), k.rc) << k.what;
    EXPECT_EQ(snapshot(), before) << k.what;
  }
  // Exactly full is accepted: 5000 cells, and the pool to its last byte.
  ASSERT_EQ(put(kClassLabel, 2499, "", 2), kDone);
  // The title and 2499 labels make 2500 cells in each of two languages.
  EXPECT_EQ(m.header.P2_STRING_COUNT, 5000);
  // The title's text already takes some of the pool, so the largest text that fits is the rest.
  // One byte more is refused first, while the pool is still in the same state.
  const int room = kStringPoolSize - m.header.STRING_POOL_USED;
  EXPECT_EQ(put(kClassLabel, 1, std::string(room + 1, 'y')), kNoRoom);
  ASSERT_EQ(put(kClassLabel, 1, std::string(room, 'y')), kDone);
  EXPECT_EQ(m.header.STRING_POOL_USED, kStringPoolSize);
  EXPECT_EQ(get(kClassLabel, 1), std::string(room, 'y'));
  const auto before = snapshot();
  EXPECT_EQ(del(kClassLabel, 2500), kOutOfRange);
  EXPECT_EQ(del(kClassTitle, 1), kOutOfRange) << "the title is never deleted";
  EXPECT_EQ(snapshot(), before);
}

TEST_F(StringStore, ExtraStringsWorkOnThePanelLastPointedTo) {
  auto other = newPanelModel();
  initialiseEmptyPanel(*other);
  PanelModel& b = *other;
  for (int n = 1; n <= 4; ++n) ASSERT_EQ(put(kClassExtra, n, "A" + std::to_string(n)), kDone);
  // Pointing chooses the panel for the extra-string calls that follow, which are given a request
  // and no panel.
  const auto point = [](PanelModel& p) {
    QVE_ESTG_POINT(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages, p.menus);
  };
  point(m);
  // A request with number 0 appends: after four strings it gets 5, which is handed back in the
  // request.
  ExtraStringRequest r{};
  ASSERT_EQ(QVE_EXTRA_STRING_PUT(r), kDone);
  EXPECT_EQ(r.NUMBER, 5);
  EXPECT_EQ(m.header.P2_EXTRA_STRING_COUNT, 5);
  // A negative number addresses the string of that size: -7 puts number 7 and leaves 6 as an empty
  // string in between.
  r = ExtraStringRequest{-7, 0, "seven"};
  ASSERT_EQ(QVE_EXTRA_STRING_PUT(r), kDone);
  EXPECT_EQ(m.header.P2_EXTRA_STRING_COUNT, 7);
  EXPECT_EQ(get(kClassExtra, 6), "");
  // Reading clears all 500 bytes of the request's text, unlike QVE_STRING_GET, which leaves the
  // rest of the area alone.
  std::memset(&r, '#', sizeof r);
  r.NUMBER = 6;
  r.LANGUAGE = 0;
  ASSERT_EQ(QVE_EXTRA_STRING_GET(r), kDone);
  EXPECT_EQ(bytesOf(r.TEXT, sizeof r.TEXT), std::vector<std::uint8_t>(500, 0));

  point(b);
  r = ExtraStringRequest{1, 0, "B1"};
  ASSERT_EQ(QVE_EXTRA_STRING_PUT(r), kDone);
  // Emptied so that the text checked next must come from the panel and not from the put before.
  r.TEXT[0] = 0;
  ASSERT_EQ(QVE_EXTRA_STRING_GET(r), kDone);
  EXPECT_STREQ(r.TEXT, "B1");
  // The request still says number 1; the change of panel alone turns the answer from B1 into A1.
  point(m);
  ASSERT_EQ(QVE_EXTRA_STRING_GET(r), kDone);
  EXPECT_STREQ(r.TEXT, "A1");
  r.NUMBER = 2;
  ASSERT_EQ(QVE_EXTRA_STRING_DEL(r), kDone);
  EXPECT_EQ(get(kClassExtra, 2), "A3");
  EXPECT_EQ(b.header.P2_EXTRA_STRING_COUNT, 1);
}

}  // namespace
}  // namespace qv::test
