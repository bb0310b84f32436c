// The align tool's passes over one small layout per case: alignment with rows, columns and
// partners, spacing from either side, the kind filter, locks, sizes fitted to their text, margins,
// undo, and a spacing that would push controls out of their group box with each answer to it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/align_layout.h"
#include "editor/model/control_types.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/support/copybook_proof.h"

namespace qv::test {
namespace {

using dialogs::AlignChoices;
using dialogs::AlignLayout;
using dialogs::TextSize;
using dialogs::ViolationAnswer;

// Small layouts of controls are run through the align passes and compared with places worked out
// by hand. Layout plays both sides: it owns the control table that AlignLayout changes and is the
// surface that gives it labels and text sizes and receives its reports and warnings. The cases in
// kCases share one parameterised test; the tests after it cover what needs more than one call or a
// look at marks and warnings. passes() makes a new AlignLayout each time, so a test that goes on
// to undo or resolve keeps the object that did the apply.
constexpr int kCheck = 2, kRadio = 4, kEdit = model::kTypeEdit, kStatic = model::kTypeStaticText,
              kButton = model::kTypePushButton, kGroup = 10, kLine = 18;

// Coordinates are signed because a pass may put a control left of 0. The defaulted comparison is
// what EXPECT_EQ uses.
struct Place {
  std::int32_t x, y, w, h;
  bool operator==(const Place&) const = default;
};
// Lets a failed EXPECT_EQ print the four numbers; GoogleTest finds it because it stands in the
// same namespace as Place.
std::ostream& operator<<(std::ostream& o, const Place& p) {
  return o << "{" << p.x << ", " << p.y << ", " << p.w << ", " << p.h << "}";
}

// A panel's controls and the design window the passes tell: labels measured 4 units a character,
// 8 high; the controls told of, in order; the last warning.
class Layout : public dialogs::AlignSurface {
 public:
  Layout() : table_(std::make_unique<model::ControlTable>()) {}

  // Returns the control's number, counted from 1: the first record goes to index 0, then count_ is
  // 1, and the label is stored under 1. A type's own fields beyond these, such as style or lock,
  // are set by the caller through control().
  int add(int type, Place p, bool selected = true, std::string label = {}) {
    model::ControlRecord& c = table_->CONTROLS[count_++];
    c.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(type);
    c.P2_C_X = static_cast<std::uint32_t>(p.x);
    c.P2_C_Y = static_cast<std::uint32_t>(p.y);
    c.P2_C_CXDLGUNITS = p.w;
    c.P2_C_CYDLGUNITS = p.h;
    c.CTL_SELECTED = selected ? 'Y' : '\0';
    labels_[count_] = std::move(label);
    return count_;
  }
  model::ControlRecord& control(int n) { return table_->CONTROLS[n - 1]; }
  // The record holds X and Y unsigned, so the casts bring a negative place back: -15 is stored as
  // 4294967281 and read as -15 again.
  Place place(int n) {
    const model::ControlRecord& c = control(n);
    return {static_cast<std::int32_t>(c.P2_C_X), static_cast<std::int32_t>(c.P2_C_Y), c.P2_C_CXDLGUNITS,
            c.P2_C_CYDLGUNITS};
  }
  // Call it once the controls are added, since it passes the present count. The result works on
  // this Layout's table and reports to it, so it must not outlive the Layout.
  AlignLayout passes() { return AlignLayout(*table_, count_, *this); }

  std::string label(int n) override { return labels_[n]; }
  // A fixed measure keeps the expected sizes independent of fonts: "Name" is 16 by 8.
  std::optional<TextSize> measure(int, const std::string& text) override {
    return TextSize{static_cast<std::int32_t>(4 * text.size()), 8};
  }
  void changed(int n) override { told.push_back(n); }
  void warn(std::string_view text) override { warning = text; }

  std::vector<int> told;
  std::string warning;

 private:
  std::unique_ptr<model::ControlTable> table_;
  int count_ = 0;
  std::map<int, std::string> labels_;
};

// build is a plain function pointer, so the lambdas in the table can't capture anything.
struct Case {
  const char* name;
  void (*build)(Layout&);
  AlignChoices choices;
  std::vector<Place> after;  // every control's place after one Apply
};

// Starts from the default choices and lets the case change only what it is about.
AlignChoices with(void (*set)(AlignChoices&)) {
  AlignChoices c;
  set(c);
  return c;
}

const Case kCases[] = {
    {"the bottom edges of a pair meet the lower one",
     [](Layout& l) {
       // The bottoms are 10 + 12 = 22 and 8 + 20 = 28, so the edit moves down to 28 - 12 = 16.
       l.add(kEdit, {10, 10, 40, 12});
       l.add(kButton, {60, 8, 40, 20});
     },
     with([](AlignChoices& c) { c.alignBottom = true; }), {{10, 16, 40, 12}, {60, 8, 40, 20}}},
    {"the top edges meet the higher one",
     [](Layout& l) {
       l.add(kEdit, {10, 10, 40, 12});
       l.add(kButton, {60, 8, 40, 20});
     },
     with([](AlignChoices& c) { c.alignTop = true; }), {{10, 8, 40, 12}, {60, 8, 40, 20}}},
    {"a field with a label left of it keeps its place; the wide control below spans both",
     [](Layout& l) {
       // The first edit covers 12 to 112 and so lies under both the label and the field. The label
       // goes from 14 to 12, while the field stays at 50 instead of landing on its label.
       l.add(kEdit, {12, 40, 100, 12});
       l.add(kStatic, {14, 10, 30, 10});
       l.add(kEdit, {50, 10, 40, 12});
     },
     with([](AlignChoices& c) { c.alignLeft = true; }), {{12, 40, 100, 12}, {12, 10, 30, 10}, {50, 10, 40, 12}}},
    {"right edges, a check box's text then left of its box",
     [](Layout& l) {
       // The right edges are 70 and 100, so the box moves to 100 - 60 = 40.
       l.add(kCheck, {10, 10, 60, 10});
       l.add(kEdit, {20, 24, 80, 12});
     },
     with([](AlignChoices& c) { c.alignRight = true; }), {{40, 10, 60, 10}, {20, 24, 80, 12}}},
    {"gaps of 05 from the left; the first of the row stays",
     [](Layout& l) {
       // The second goes to 10 + 30 + 5 = 45 and the third to 45 + 30 + 5 = 80. The third starts 2
       // units lower but still counts as part of the row, and keeps its Y.
       l.add(kEdit, {10, 10, 30, 10});
       l.add(kEdit, {50, 10, 30, 10});
       l.add(kEdit, {100, 12, 30, 10});
     },
     with([](AlignChoices& c) {
       c.spaceFromLeft = true;
       c.horizontalGap = 5;
     }),
     {{10, 10, 30, 10}, {45, 10, 30, 10}, {80, 12, 30, 10}}},
    {"gaps of 05 from the right, one place left of the panel's corner",
     [](Layout& l) {
       // Here the last control stays, and the first goes to 20 - 5 - 30 = -15; the result is not
       // held at 0.
       l.add(kEdit, {2, 10, 30, 10});
       l.add(kEdit, {20, 10, 30, 10});
     },
     with([](AlignChoices& c) {
       c.spaceFromRight = true;
       c.horizontalGap = 5;
     }),
     {{-15, 10, 30, 10}, {20, 10, 30, 10}}},
    {"only these with Lines: the lines are matched, the edit is not",
     [](Layout& l) {
       l.add(kLine, {10, 10, 50, 2});
       l.add(kLine, {10, 20, 80, 2});
       l.add(kEdit, {10, 30, 120, 12});
     },
     with([](AlignChoices& c) {
       c.onlyThese = true;
       // The other kinds have to be switched off for the filter to leave only lines; otherwise the
       // edit's 120 could become the widest width.
       c.bigControls = c.groupBoxes = false;
       c.lines = true;
       c.matchWidest = true;
     }),
     {{10, 10, 80, 2}, {10, 20, 80, 2}, {10, 30, 120, 12}}},
    {"a locked control stays but counts for Match Widest",
     [](Layout& l) {
       l.add(kEdit, {10, 10, 40, 12});
       // 'Y' in the first subclass code marks the lock. The locked width of 90 is still the one
       // the free edit takes.
       l.control(l.add(kEdit, {10, 30, 90, 12})).CTL_SUBCLASS_CODE[0] = 'Y';
     },
     with([](AlignChoices& c) { c.matchWidest = c.alignLeft = true; }), {{10, 10, 90, 12}, {10, 30, 90, 12}}},
    {"the lock overridden, the locked control moves",
     [](Layout& l) {
       l.add(kEdit, {10, 10, 40, 12});
       // Without the override this edit would stay at Y 14; with it, it rises to 10 and keeps its
       // X of 12.
       l.control(l.add(kEdit, {12, 14, 90, 12})).CTL_SUBCLASS_CODE[0] = 'Y';
     },
     with([](AlignChoices& c) { c.alignTop = c.overrideLocks = true; }), {{10, 10, 40, 12}, {12, 10, 90, 12}}},
    {"sizes to the measured text: buttons +14 +6, radios +14 +2, one-line texts +1; several lines and "
     "BS_MULTILINE kept",
     [](Layout& l) {
       // "OK" measures 8 by 8, giving 22 by 14; "Yes" gives 12 + 14 = 26 by 10, and "Name" 16 by
       // 9. The check box with an empty label keeps its size.
       l.add(kButton, {10, 10, 50, 20}, true, "OK");
       l.control(l.add(kButton, {10, 40, 50, 20}, true, "Two\r\nlines")).P2_C_STYLE = 0x2000;
       l.add(kRadio, {10, 70, 50, 20}, true, "Yes");
       l.add(kStatic, {10, 100, 50, 20}, true, "Name");
       l.add(kStatic, {10, 130, 50, 20}, true, "A\r\nB");
       l.add(kCheck, {10, 160, 50, 20}, true, "");
     },
     with([](AlignChoices& c) { c.fitButtons = c.fitRadios = c.fitChecks = c.fitText = true; }),
     {{10, 10, 22, 14}, {10, 40, 50, 20}, {10, 70, 26, 10}, {10, 100, 16, 9}, {10, 130, 50, 20}, {10, 160, 50, 20}}},
    {"margins 05 and 08 keep the left edge inside the group box",
     [](Layout& l) {
       // The group box is not selected but still sets the limit. The leftmost edge, 2, is inside
       // the margin, so both edits go to 0 + 5 = 5; their Y values already lie beyond 8 and don't
       // change.
       l.add(kGroup, {0, 0, 200, 100}, false);
       l.add(kEdit, {2, 30, 40, 12});
       l.add(kEdit, {20, 50, 40, 12});
     },
     with([](AlignChoices& c) {
       c.alignLeft = true;
       c.marginX = 5;
       c.marginY = 8;
     }),
     {{0, 0, 200, 100}, {5, 30, 40, 12}, {5, 50, 40, 12}}},
};

class AlignCase : public testing::TestWithParam<Case> {};

TEST_P(AlignCase, OneApplyPlacesEveryControl) {
  const Case& c = GetParam();
  Layout l;
  c.build(l);
  // apply returns the group boxes whose contents would be pushed out; these cases have none.
  EXPECT_TRUE(l.passes().apply(c.choices).empty());
  for (std::size_t n = 1; n <= c.after.size(); ++n) EXPECT_EQ(l.place(static_cast<int>(n)), c.after[n - 1]) << n;
  // Passes may put other marks in CTL_SELECTED, such as 'E' for offending, and none may remain
  // after a plain apply, or later code would find a control neither selected nor unselected.
  for (std::size_t n = 1; n <= c.after.size(); ++n) {
    const char mark = l.control(static_cast<int>(n)).CTL_SELECTED;
    EXPECT_TRUE(mark == 'Y' || mark == '\0') << "control " << n << " left marked " << mark;
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so the index is used and
// not the case's sentence.
INSTANTIATE_TEST_SUITE_P(Passes, AlignCase, testing::ValuesIn(kCases), [](const auto& info) {
  return "Case" + std::to_string(info.index);
});

// The second apply starts from the first one's result, so it shows the 0x20 style bit being taken
// away again as well as set.
TEST(AlignLayout, ACheckBoxAlignedRightHasItsTextLeftAndBackAgain) {
  Layout l;
  const int box = l.add(kCheck, {10, 10, 60, 10});
  l.add(kEdit, {20, 24, 80, 12});
  AlignChoices right;
  right.alignRight = true;
  l.passes().apply(right);
  EXPECT_EQ(l.control(box).P2_C_STYLE & 0x20, 0x20);
  AlignChoices left;
  left.alignLeft = true;
  l.passes().apply(left);
  EXPECT_EQ(l.control(box).P2_C_STYLE & 0x20, 0);
}

TEST(AlignLayout, UndoPutsEverySelectedControlBackAndTellsTheWindow) {
  Layout l;
  l.add(kEdit, {10, 10, 40, 12});
  l.add(kButton, {60, 8, 40, 20});
  AlignChoices c;
  c.alignBottom = c.matchWidest = true;
  AlignLayout passes = l.passes();
  passes.apply(c);
  ASSERT_EQ(l.place(1), (Place{10, 16, 40, 12}));
  // Forgets what the apply reported, so that the list below holds only the undo's calls.
  l.told.clear();
  passes.undo();
  EXPECT_EQ(l.place(1), (Place{10, 10, 40, 12}));
  EXPECT_EQ(l.place(2), (Place{60, 8, 40, 20}));
  // The button never moved, yet it is reported too: undo tells of the whole selection.
  EXPECT_EQ(l.told, (std::vector<int>{1, 2}));
}

// The stacked edits span 10 to 50 and 20 to 60 and share 20 to 50; those in the row span 10 to 50
// and 60 to 100 and share nothing. The question is put without an apply.
TEST(AlignLayout, ControlsStackedInAColumnOverlapAcross) {
  Layout l;
  l.add(kEdit, {10, 10, 40, 12});
  l.add(kEdit, {20, 30, 40, 12});
  EXPECT_TRUE(l.passes().columnOverlap());
  Layout row;
  row.add(kEdit, {10, 10, 40, 12});
  row.add(kEdit, {60, 10, 40, 12});
  EXPECT_FALSE(row.passes().columnOverlap());
  EXPECT_EQ(row.passes().selected(), 2);
}

TEST(AlignLayout, OverlappingControlsAreWarnedOf) {
  Layout l;
  l.add(kEdit, {10, 10, 40, 12});
  l.add(kEdit, {30, 12, 40, 12});
  AlignChoices c;
  // Aligned at Y 10, the two cover 10 to 50 and 30 to 70, so they overlap and the warning comes.
  c.alignTop = true;
  l.passes().apply(c);
  EXPECT_EQ(l.warning, "Warning, Overlapping controls !!");
}

// Spacing pushes B past its group box's right edge: nothing inside the box moves, its contents are
// marked offending, and each answer of the violation dialog gives its selection.
TEST(AlignLayout, ASpacingThatEscapesItsGroupBoxMovesNothingInside) {
  struct Answer {
    ViolationAnswer answer;
    std::vector<char> marks;  // box, A, B, D (inside, not selected), E (outside)
  };
  // The box itself ends unselected under each answer. Dropping leaves only E, selecting the
  // offenders takes A, B and D without E, and leaving the selection still adds D, which was not
  // selected before.
  const Answer answers[] = {{ViolationAnswer::DropOffending, {'\0', '\0', '\0', '\0', 'Y'}},
                            {ViolationAnswer::SelectOnlyOffending, {'\0', 'Y', 'Y', 'Y', '\0'}},
                            {ViolationAnswer::LeaveSelection, {'\0', 'Y', 'Y', 'Y', 'Y'}}};
  for (const Answer& a : answers) {
    Layout l;
    const int box = l.add(kGroup, {0, 0, 100, 50}, false);
    l.add(kEdit, {10, 10, 30, 10});
    l.add(kEdit, {50, 10, 30, 10});
    l.add(kEdit, {60, 30, 10, 10}, false);
    l.add(kEdit, {150, 10, 30, 10});
    AlignChoices c;
    c.spaceFromLeft = true;
    // A ends at 40, so B would start at 80 and end at 110, past the box's edge at 100.
    c.horizontalGap = 40;
    AlignLayout passes = l.passes();
    EXPECT_EQ(passes.apply(c), std::vector<int>{box});
    EXPECT_EQ(l.place(2), (Place{10, 10, 30, 10}));
    EXPECT_EQ(l.place(3), (Place{50, 10, 30, 10}));
    // Measured from B's unmoved right edge, 80, the gap would have pulled E to 120.
    EXPECT_EQ(l.place(5), (Place{150, 10, 30, 10})) << "its neighbours are offending, not selected";
    // D is marked as well although it was never selected, because the mark goes to the box's
    // contents.
    for (int n : {2, 3, 4}) EXPECT_EQ(l.control(n).CTL_SELECTED, 'E') << n;
    passes.resolve(a.answer);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(l.control(n).CTL_SELECTED, a.marks[n - 1]) << n;
  }
}

// The passes may place a control left of the panel's corner: such a panel saves, compiles and reads
// back with its place.
TEST(AlignLayout, APlaceLeftOfThePanelsCornerSavesAndCompiles) {
  static const CopybookProof proof("align_layout");
  // Spacing needs no labels or text sizes, so this surface gives none and ignores the reports.
  struct Plain : dialogs::AlignSurface {
    std::string label(int) override { return {}; }
    std::optional<TextSize> measure(int, const std::string&) override { return std::nullopt; }
    void changed(int) override {}
    void warn(std::string_view) override {}
  } surface;
  writePanel(proof.folder(), "PLEFT", PanelType::kPopup, [&](PanelMaker& p) {
    // The edit (10, 10, 80, 12) spaced 5 units left of a second edit at 20: its X is -65.
    const int second = p.edit({20, 10, 40, 12}, "CUST-CODE", 6);
    // Only the first and the newly added edit are selected, so controls between them can't take
    // part in the spacing.
    for (int n = 1; n <= second; ++n) model::control(p.m.controls, n).CTL_SELECTED = n == 1 || n == second ? 'Y' : '\0';
    AlignChoices c;
    c.spaceFromRight = true;
    c.horizontalGap = 5;
    AlignLayout(p.m.controls, p.m.header.P2_CONTROL_COUNT, surface).apply(c);
    // 20 - 5 - 80 = -65. The check comes before the save, so a wrong place here is not mistaken
    // for a fault in writing or reading.
    ASSERT_EQ(static_cast<std::int32_t>(model::control(p.m.controls, 1).P2_C_X), -65);
    // Clears the selection marks again before the panel is written.
    for (int n = 1; n <= second; ++n) model::control(p.m.controls, n).CTL_SELECTED = '\0';
  });
  proof.compiles("PLEFT.COB");
  // Reads the copybook back from the folder, so the sign must have survived the save and the load.
  EXPECT_EQ(static_cast<std::int32_t>(model::control(savedPanel(proof.folder(), "PLEFT")->controls, 1).P2_C_X), -65);
}

}  // namespace
}  // namespace qv::test
