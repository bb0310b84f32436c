// The reading order: pages, decorative controls, group keys and the group style of run starts,
// captions and menu links that follow the controls, and the result of repeated neighbour
// exchanges on random panels, compared with a plain exchange sort done through QVE-CONTROL-SWAP.
#include "editor/model/reading_order.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "common/fixed_text.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

// Checks QVE_SORT in two ways. Small panels are built from rows of values, sorted, and read back
// as a line of captions to compare with an order written by hand. Random panels are sorted once by
// QVE_SORT and once by a slow reference that exchanges neighbours, and the two results must agree
// byte for byte. In both, controls are ordered by page, then by prepared key, then by distance
// from the corner, after which the keys are replaced by running numbers.
constexpr std::int32_t kGroupStyle = 0x20000;

class ReadingOrderTest : public ModelTest {
 protected:
  // The members stand in the order of the rows below: {7, "&raw", 0, 2, 0, 0, 0, 0x80} is type 7
  // on page 0 with key 2, no group, position 0/0 and style 0x80.
  struct Spec {
    int type;
    const char* tag;  // the caption, which names the control in the checks
    int page = 0;
    int key = 0;
    int group = 0;
    int x = 0;
    int y = 0;
    std::int32_t style = 0;
    // Four characters are copied from here without regard to the closing zero, so a shorter code
    // must be filled up with blanks.
    const char* subclass = "    ";
  };

  // Fills the controls from number 1 up. The control count is not set here: putting a caption
  // raises it, so each control needs its caption put, even an empty one.
  void build(const std::vector<Spec>& specs) {
    int n = 0;
    for (const Spec& s : specs) {
      ControlRecord& c = control(m.controls, ++n);
      // The whole record is reset first, so nothing of a control that stood in this slot before
      // survives.
      c = blankControl(s.type);
      c.P2_C_PSPAGEID = static_cast<std::uint16_t>(s.page);
      c.CTL_ORDER_KEY = static_cast<std::int16_t>(s.key);
      c.CTL_GROUP_NUMBER = static_cast<std::int16_t>(s.group);
      c.P2_C_X = static_cast<std::uint32_t>(s.x);
      c.P2_C_Y = static_cast<std::uint32_t>(s.y);
      c.P2_C_STYLE = s.style;
      std::memcpy(c.CTL_SUBCLASS_CODE, s.subclass, 4);
      ASSERT_EQ(put(kClassLabel, n, s.tag), kDone);
    }
  }
  void sort() {
    QVE_SORT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
  }
  // Reads the captions in their new places, so a caption that did not move with its control shows
  // as a wrong order.
  std::string order() {
    std::string out;
    for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) out += (n > 1 ? " " : "") + get(kClassLabel, n);
    return out;
  }
};

TEST_F(ReadingOrderTest, ControlsComeInReadingOrder) {
  struct Case {
    const char* what;
    std::vector<Spec> specs;
    const char* expected;
  };
  // In the group case, keys 12, 3 and 7 all become 3, ahead of the 5 of e5, and distances 1, 7 and
  // 12 give r3 r7 r12. In the last case the prepared keys are -7000 for line, 3 - 6000 = -5997 for
  // pic, 1 - 2000 = -1999 for plain and 2 - 2000 = -1998 for &raw; e, &Label and anim keep -100, 0
  // and 4.
  const Case cases[] = {
      {"pages first, page 0 before page 1",
       {{1, "p2", 2, -9000}, {1, "p1", 1, 5}, {1, "p0", 0, 30000}},
       "p0 p1 p2"},
      {"an unlabelled group box goes ahead of every key above -8000; a labelled one keeps its key",
       {{1, "e", 0, -7999}, {10, "&Box", 0, 3}, {1, "f", 0, 2}, {10, "Frame", 0, 9}},
       "Frame e f &Box"},
      {"equal keys by distance from the corner, equal distances keep their order",
       {{1, "far", 0, 1, 0, 30, 40}, {1, "near", 0, 1, 0, 3, 4}, {1, "same", 0, 1, 0, 4, 3}},
       "near same far"},
      {"a group takes its smallest key and sorts together by distance",
       {{4, "r12", 0, 12, 5, 9, 9}, {1, "e5", 0, 5}, {4, "r3", 0, 3, 5, 1, 1}, {4, "r7", 0, 7, 5, 5, 5}},
       "r3 r7 r12 e5"},
      {"lines, images and texts without a mnemonic go ahead of the others",
       {{1, "e", 0, -100},
        {7, "&Label", 0, 0},
        {7, "plain", 0, 1},
        {7, "&raw", 0, 2, 0, 0, 0, 0x80},
        {9, "pic", 0, 3},
        {9, "anim", 0, 4, 0, 0, 0, 0, "A   "},
        {18, "line", 0, 5}},
       "line pic plain &raw e &Label anim"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one panel; without this, the controls of a longer case would still be
    // counted in a shorter one.
    initialiseEmptyPanel(m);
    build(c.specs);
    sort();
    EXPECT_EQ(order(), c.expected);
    // The prepared keys do not outlast the sort: each control ends with its own position as key.
    for (int k = 1; k <= m.header.P2_CONTROL_COUNT; ++k) EXPECT_EQ(control(m.controls, k).CTL_ORDER_KEY, k);
  }
}

TEST_F(ReadingOrderTest, TheFirstControlOfEveryRunOfAGroupCarriesTheGroupStyle) {
  // Rows start with the style both rightly and wrongly set, so the sort has to add it to x and b1
  // and take it from a2, y and b2. Group 0 forms a run like any other: x starts it and y continues
  // it.
  build({{4, "a1", 0, 1, 5, 0, 0, kGroupStyle},
         {4, "a2", 0, 2, 5, 0, 0, kGroupStyle},
         {1, "x", 0, 3, 0},
         {1, "y", 0, 4, 0, 0, 0, kGroupStyle},
         {4, "b1", 0, 5, 6},
         {4, "b2", 0, 6, 6, 0, 0, kGroupStyle | 0x1}});
  sort();
  ASSERT_EQ(order(), "a1 a2 x y b1 b2");
  const bool expected[] = {true, false, true, false, true, false};
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ((control(m.controls, n).P2_C_STYLE & kGroupStyle) != 0, expected[n - 1]) << get(kClassLabel, n);
  // Other style bits must survive when the group style is taken away; b2 came in with both.
  EXPECT_EQ(control(m.controls, 6).P2_C_STYLE & 0x1, 0x1);
}

TEST_F(ReadingOrderTest, CaptionsInEveryLanguageAndMenuLinksFollowTheControls) {
  build({{8, "second", 0, 2}, {1, "first", 0, 1}, {8, "third", 0, 3}});
  // Putting these texts also creates language 2. Each is made from its first-language caption, so
  // a pair that was split by the sort can be recognised.
  for (int n = 1; n <= 3; ++n) put(kClassLabel, n, get(kClassLabel, n) + " (fr)", 2);
  put(kClassMenuText, 2, "menu");
  // A menu link is held at both ends, in the control and in the menu element, and both ends have
  // to agree before the sort.
  control(m.controls, 1).P2_C_MENU_ELEMENT = 1;
  element(m.menus, 1).OWNER_CONTROL = 1;
  control(m.controls, 3).P2_C_MENU_ELEMENT = 2;
  element(m.menus, 2).OWNER_CONTROL = 3;
  sort();
  EXPECT_EQ(order(), "first second third");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(get(kClassLabel, n, 2), get(kClassLabel, n, 1) + " (fr)");
  // The control named second moved from place 1 to place 2, so the owner in its menu element moves
  // too; the third control stayed where it was.
  EXPECT_EQ(element(m.menus, 1).OWNER_CONTROL, 2);
  EXPECT_EQ(element(m.menus, 2).OWNER_CONTROL, 3);
}

TEST_F(ReadingOrderTest, AnEmptyPanelOrOneControlIsOnlyNumbered) {
  sort();
  EXPECT_EQ(m.header.P2_CONTROL_COUNT, 0);
  // A text without a mnemonic loses its group 3 even when it stands alone, and its key 40 ends as
  // 1. As the first control it starts a run and gets the group style.
  build({{7, "plain", 0, 40, 3}});
  sort();
  const ControlRecord& c = control(m.controls, 1);
  EXPECT_EQ(c.CTL_ORDER_KEY, 1);
  EXPECT_EQ(c.CTL_GROUP_NUMBER, 0);
  EXPECT_NE(c.P2_C_STYLE & kGroupStyle, 0);
}

// The steps as they stand: prepare keys control by control, rescanning for every group met anew;
// exchange neighbours through QVE-CONTROL-SWAP until a pass exchanges nothing; number the keys.
void referenceSort(PanelModel& m) {
  const int n = m.header.P2_CONTROL_COUNT;
  // A start value that stands for no group met yet. It has to differ from 0 as well, because the
  // numbering step below uses it to make the first control start a run even when that control has
  // no group.
  std::int16_t remembered = 31001;
  for (int k = 1; k <= n; ++k) {
    ControlRecord& c = control(m.controls, k);
    const std::string caption = stringText(m.header, m.strings, m.pool, kClassLabel, k);
    // Each "&" is counted, doubled ones too, so "A&&B" gives 2 and passes as a caption with a
    // mnemonic.
    const int mnemonics = static_cast<int>(std::count(caption.begin(), caption.end(), '&'));
    // The sum is formed as an int and held at -32768: a key of -30000 lowered by 6000 would be
    // -36000, which would wrap to a large positive key in 16 bits.
    const auto lowered = [](std::int16_t key, int by) {
      return static_cast<std::int16_t>(std::max(-32768, key + by));
    };
    if (c.P2_C_CONTROL_TYPE == 10 && mnemonics == 0) {
      c.CTL_ORDER_KEY = -8000, c.CTL_GROUP_NUMBER = 0;
    } else if (c.P2_C_CONTROL_TYPE == 18 || c.P2_C_CONTROL_TYPE == 19) {
      c.CTL_ORDER_KEY = -7000, c.CTL_GROUP_NUMBER = 0;
    } else if (c.P2_C_CONTROL_TYPE == 9 && c.CTL_SUBCLASS_CODE[0] != 'A' && c.CTL_SUBCLASS_CODE[0] != 'R') {
      c.CTL_ORDER_KEY = lowered(c.CTL_ORDER_KEY, -6000), c.CTL_GROUP_NUMBER = 0;
    } else if (c.P2_C_CONTROL_TYPE == 7 && ((c.P2_C_STYLE & 0x80) != 0 || mnemonics == 0)) {
      c.CTL_ORDER_KEY = lowered(c.CTL_ORDER_KEY, -2000), c.CTL_GROUP_NUMBER = 0;
    }
    // Read after the branches above, so a decorative control that has just lost its group does not
    // start a scan.
    const std::int16_t group = c.CTL_GROUP_NUMBER;
    if (group > 0 && group != remembered) {
      remembered = group;
      std::int16_t smallest = 32000;
      // The scan runs from the current control on, and later decorative members still belong to
      // the group with their keys not yet lowered. If a button with key 10 is followed by a plain
      // text with key 2 in the same group, both get 2; the text is then lowered to -1998 at its
      // own turn and leaves the group.
      for (int j = k; j <= n; ++j)
        if (control(m.controls, j).CTL_GROUP_NUMBER == group)
          smallest = std::min(smallest, control(m.controls, j).CTL_ORDER_KEY);
      for (int j = k; j <= n; ++j)
        if (control(m.controls, j).CTL_GROUP_NUMBER == group) control(m.controls, j).CTL_ORDER_KEY = smallest;
    }
  }
  // Multiplying as doubles avoids overflow of the 32-bit coordinates. The root is cut to a whole
  // number, so 3/4 and 4/3 both give 5, and near misses such as 9/0 and 9/4 tie at 9.
  const auto distance = [](const ControlRecord& c) {
    return static_cast<std::int64_t>(std::sqrt(double(c.P2_C_X) * c.P2_C_X + double(c.P2_C_Y) * c.P2_C_Y));
  };
  // Exchanges happen on a strict "before" alone. Equal controls therefore keep their order, and
  // the loop comes to an end.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (int k = 1; k < n; ++k) {
      const ControlRecord& a = control(m.controls, k);
      const ControlRecord& b = control(m.controls, k + 1);
      const bool before = b.P2_C_PSPAGEID < a.P2_C_PSPAGEID ||
                          (b.P2_C_PSPAGEID == a.P2_C_PSPAGEID &&
                           (b.CTL_ORDER_KEY < a.CTL_ORDER_KEY ||
                            (b.CTL_ORDER_KEY == a.CTL_ORDER_KEY && distance(b) < distance(a))));
      if (!before) continue;
      // The swap moves captions, definitions and menu links along with the records. The references
      // a and b name slots, so after it they show the exchanged controls.
      QVE_CONTROL_SWAP(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus,
                       static_cast<std::int16_t>(k), static_cast<std::int16_t>(k + 1));
      exchanged = true;
    }
  }
  remembered = 31001;
  for (int k = 1; k <= n; ++k) {
    ControlRecord& c = control(m.controls, k);
    c.CTL_ORDER_KEY = static_cast<std::int16_t>(k);
    // A run is a stretch of neighbours with the same group number. A group interrupted by another
    // one starts a second run and gets the style again.
    if (c.CTL_GROUP_NUMBER != remembered) {
      remembered = c.CTL_GROUP_NUMBER;
      c.P2_C_STYLE |= kGroupStyle;
    } else {
      c.P2_C_STYLE &= ~kGroupStyle;
    }
  }
}

// A panel of n controls in several languages with every case of the order at random: pages,
// repeated keys, groups met in turns, decorations, captions with and without "&", coordinates that
// tie, and menu elements owned by some of the controls.
void randomPanel(PanelModel& m, std::mt19937& rng, int n, int languages) {
  initialiseEmptyPanel(m);
  const int types[] = {1, 2, 4, 7, 8, 9, 10, 18, 19};
  const char* captions[] = {"", "plain", "&Name", "A&&B", "&x&y"};
  const char* subclasses[] = {"    ", "A   ", "R   ", "X   "};
  // Draws from 0 to count - 1 straight from the generator, whose sequence is fixed by the C++
  // standard; the library's distributions may differ between platforms.
  const auto pick = [&rng](int count) { return static_cast<int>(rng() % static_cast<unsigned>(count)); };
  int elements = 0;
  for (int k = 1; k <= n; ++k) {
    ControlRecord& c = control(m.controls, k);
    c = blankControl(types[pick(9)]);
    c.P2_C_PSPAGEID = static_cast<std::uint16_t>(pick(3) == 0 ? pick(4) : 0);
    // One key in four is 0, 1 or 2, which forces repeats; the others run from -100 to 99.
    c.CTL_ORDER_KEY = static_cast<std::int16_t>(pick(4) == 0 ? pick(3) : pick(200) - 100);
    c.CTL_GROUP_NUMBER = static_cast<std::int16_t>(pick(2) == 0 ? pick(6) : 0);
    c.P2_C_X = static_cast<std::uint32_t>(pick(4) * 3);
    c.P2_C_Y = static_cast<std::uint32_t>(pick(4) * 4);
    c.P2_C_STYLE = (pick(4) == 0 ? 0x80 : 0) | (pick(2) == 0 ? kGroupStyle : 0);
    std::memcpy(c.CTL_SUBCLASS_CODE, subclasses[pick(4)], 4);
    // The letter added at the end differs by language, "b" for the first, so no caption is empty
    // and a mix-up of languages changes the bytes.
    for (int l = 1; l <= languages; ++l) {
      StringKey key = stringKey(kClassLabel, k, l);
      ASSERT_EQ(
          QVE_STRING_PUT(m.header, m.strings, m.pool, key, std::string(captions[pick(5)]) + char('a' + l)),
          kDone);
    }
    if (pick(5) == 0) {
      StringKey key = stringKey(kClassMenuText, ++elements, 1);
      ASSERT_EQ(QVE_STRING_PUT(m.header, m.strings, m.pool, key, "m"), kDone);
      c.P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(elements);
      // One element in three is left without an owner although its control points to it, so links
      // held at one end are covered as well.
      element(m.menus, elements).OWNER_CONTROL = static_cast<std::int16_t>(pick(3) == 0 ? 0 : k);
    }
  }
}

TEST(ReadingOrderReference, TheSortEqualsRepeatedNeighbourExchangesOnRandomPanels) {
  auto mine = newPanelModel();
  auto reference = newPanelModel();
  // The fixed seed makes a failing round repeatable, but a round depends on all the draws of the
  // rounds before it.
  std::mt19937 rng(20240607);
  for (int round = 0; round < 40; ++round) {
    const int n = std::vector<int>{0, 1, 2, 3, 8, 30, 120}[round % 7];
    const int languages = 1 + round % 4;
    randomPanel(*mine, rng, n, languages);
    // The current language may lie beyond the panel's own: round 4 has one language and sets 4.
    // The order must not depend on it in either sort.
    QVE_VARG_PUT_LANGUAGE(static_cast<std::int16_t>(round % 5));
    // Both panels start as the same bytes, padding included; otherwise the comparison of whole
    // models below could fail on bytes neither sort touches.
    std::memcpy(reference.get(), mine.get(), sizeof(PanelModel));
    PanelModel& m = *mine;
    QVE_SORT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
    referenceSort(*reference);
    ASSERT_EQ(bytesOf(mine.get(), sizeof(PanelModel)), bytesOf(reference.get(), sizeof(PanelModel)))
        << "round " << round << " with " << n << " controls in " << languages << " languages";
  }
  // The current language is kept outside the panels, so it is put back for the tests that follow.
  QVE_VARG_PUT_LANGUAGE(0);
}

}  // namespace
}  // namespace qv::test
