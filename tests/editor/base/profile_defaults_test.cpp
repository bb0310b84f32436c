// The defaults of a new application profile: the control-type and panel-type tables, the record's
// other fields, the editor options it leaves alone and the QVCOMPILER rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "tests/editor/base/profile_test_support.h"

namespace {

using qv::ApplicationProfile;
using qv::test::defaultProfile;

// The table is indexed by control type minus one, so index 19 is type 20, index 17 is type 18 and
// index 22 is type 23.
TEST(ProfileDefaults, ControlTypesHaveTheirStylesAndSizes) {
  const ApplicationProfile p = defaultProfile();
  const auto& edit = p.CONTROL_TYPE_DEFAULTS[0];
  EXPECT_EQ(edit.STYLE, 0x00010084u);
  EXPECT_EQ(edit.EXTENDED_STYLE, 0x200u);
  EXPECT_EQ(edit.HEIGHT, 12);
  EXPECT_EQ(edit.WIDTH, 0);
  EXPECT_EQ(std::memcmp(&p.CONTROL_TYPE_DEFAULTS[19], &edit, sizeof edit), 0) << "VALIDATED-EDIT is as EDIT";
  const auto& progress = p.CONTROL_TYPE_DEFAULTS[22];
  EXPECT_EQ(progress.STYLE, 0x00800000u);
  EXPECT_EQ(progress.EXTENDED_STYLE, 0x20000u);
  EXPECT_EQ(progress.HEIGHT, 10);
  EXPECT_EQ(progress.WIDTH, 100);
  EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[17].HEIGHT, 2) << "horizontal line";
  EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[17].WIDTH, 10);
  const qv::ControlTypeDefaults zero{};
  // The list holds type numbers counted from 1, hence the minus one below. These entries must be
  // zero in each byte, as must any padding, because memcmp compares the raw storage.
  for (int type : {10, 11, 12, 13, 14, 15, 21, 24, 25, 26, 27, 28, 29, 30}) {
    EXPECT_EQ(std::memcmp(&p.CONTROL_TYPE_DEFAULTS[type - 1], &zero, sizeof zero), 0) << "type " << type;
  }
}

TEST(ProfileDefaults, PanelTypesHaveTheirStylesModesAndSizes) {
  // The order of the members matters, because the rows below are filled by position: three style
  // words, width, height, mode.
  struct Expected {
    std::uint32_t style, extended, behaviour;
    std::int32_t width, height;
    char mode;
  };
  // Row t describes panel type t + 1. The sixth and seventh rows alone have a size of their own,
  // 640 by 480.
  const Expected expected[qv::kPanelTypeCount] = {
      {0x10800000, 0x208, 0x20, 0, 0, 'A'},      {0x10C00000, 0x109, 0x2A0, 0, 0, 'A'},
      {0x10CF0000, 0x20140, 0x20, 0, 0, '\0'},   {0x10000000, 0x8, 0x200, 0, 0, '\0'},
      {0x02000600, 0, 0x20, 0, 0, 'A'},          {0x10CF0801, 0, 0x20, 640, 480, '\0'},
      {0x10CF0801, 0x400, 0x20, 640, 480, '\0'},
  };
  const ApplicationProfile p = defaultProfile();
  for (int t = 0; t < qv::kPanelTypeCount; ++t) {
    const auto& d = p.PANEL_TYPE_DEFAULTS[t];
    const Expected& e = expected[t];
    EXPECT_EQ(d.WINDOW_STYLE, e.style) << "type " << t + 1;
    EXPECT_EQ(d.EXTENDED_STYLE, e.extended) << "type " << t + 1;
    EXPECT_EQ(d.BEHAVIOUR_FLAGS, e.behaviour) << "type " << t + 1;
    EXPECT_EQ(d.WIDTH, e.width) << "type " << t + 1;
    EXPECT_EQ(d.HEIGHT, e.height) << "type " << t + 1;
    EXPECT_EQ(d.MODE_CHARACTER, e.mode) << "type " << t + 1;
    // The text is a fixed field of 20 characters without a NUL, so the length is given and an
    // unused text is spaces, not X'00'.
    EXPECT_EQ(std::string(d.TEXT, 20), std::string(20, ' '));
    for (const auto& cell : d.STATUS_BAR) EXPECT_TRUE(cell.WIDTH == 0 && cell.USAGE == 0);
  }
}

TEST(ProfileDefaults, OtherFieldsStartEmptyOrAtTheirDefault) {
  const ApplicationProfile p = defaultProfile();
  // One read covers four directory fields, which works as long as they lie one behind the other in
  // the record, each kPathWidth long.
  EXPECT_EQ(std::string(p.PANEL_SOURCE_DIRECTORY, 4 * qv::kPathWidth), std::string(4 * qv::kPathWidth, '\0'));
  EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 10), "COB       ");
  EXPECT_EQ(p.SOURCE_FORMAT, '1');
  EXPECT_EQ(p.DEFAULT_PANEL_TYPE, 1);
  EXPECT_EQ(p.HISTORIES, '1');
  EXPECT_EQ(p.DEFAULT_CLIENT_WIDTH, 300);
  EXPECT_EQ(p.DEFAULT_CLIENT_HEIGHT, 240);
  EXPECT_EQ(p.DEFAULT_STATUS_BAR[0].WIDTH, 100);
  EXPECT_EQ(p.DEFAULT_STATUS_BAR[0].USAGE, 8);
  for (int c = 1; c < qv::kStatusBarCells; ++c) EXPECT_TRUE(p.DEFAULT_STATUS_BAR[c].WIDTH == 0);
  // The names are compared as one block of 200 characters: 7 for DEFAULT and 193 spaces. The
  // unused names must therefore be spaces, unlike the paths, which are X'00'.
  EXPECT_EQ(std::string(&p.LANGUAGE_NAMES[0][0], 200), "DEFAULT" + std::string(193, ' '));
  EXPECT_EQ(std::string(&p.RECENT_FILES[0][0], sizeof p.RECENT_FILES),
            std::string(sizeof p.RECENT_FILES, '\0'));
  // Eight one-character fields are read starting at SUPPRESS_SPLASH, so moving one of them in the
  // record breaks this check.
  EXPECT_EQ(std::string(&p.SUPPRESS_SPLASH, 8), "00000000") << "splash, spare option, six auto-launch flags";
  EXPECT_EQ(std::string(&p.ADDIN_PROGRAMS[0][0], sizeof p.ADDIN_PROGRAMS),
            std::string(sizeof p.ADDIN_PROGRAMS, '\0'));
  const std::string items(reinterpret_cast<const char*>(p.DEFAULT_MENU_ITEMS), sizeof p.DEFAULT_MENU_ITEMS);
  EXPECT_EQ(items, std::string(sizeof p.DEFAULT_MENU_ITEMS, '\0'));
}

// Whatever the record held before, the defaults are the same, except the editor options that the
// caller keeps.
TEST(ProfileDefaults, EveryFieldIsSetButTheEditorOptionsTheCallerKeeps) {
  // The fill value 0xA7 is no default of any field, so a field that QVE_PROF_INIT forgets shows up
  // as a difference from the fresh record.
  ApplicationProfile used;
  std::memset(&used, 0xA7, sizeof used);
  used.SNAP = 'C';
  QVE_PROF_INIT(&used);
  ApplicationProfile fresh = defaultProfile();
  EXPECT_EQ(used.SNAP, 'C');
  EXPECT_EQ(std::string(&used.AUTO_GROUP, 7), std::string(7, '\xA7'));
  // The eight option bytes, SNAP and the seven behind it, are the ones the caller keeps. They are
  // made equal here so that the comparison below judges the remaining fields.
  std::memcpy(&fresh.SNAP, &used.SNAP, 8);
  EXPECT_TRUE(qv::test::sameRecord(used, fresh)) << qv::test::firstDifference(used, fresh);
}

// Holds QVCOMPILER at a value for one scope. An empty value removes the variable in the Windows C
// library, and the destructor uses that so the next case does not inherit it.
class CompilerVariable {
 public:
  explicit CompilerVariable(const char* value) { _putenv_s("QVCOMPILER", value); }
  ~CompilerVariable() { _putenv_s("QVCOMPILER", ""); }
};

// The cases fit a case-sensitive match of the first four characters with ACUC: "ACU" is too short,
// and a leading space or lower case does not match.
TEST(ProfileDefaults, OnlyAnAcucobolCompilerAsksForTheOldContinuation) {
  const struct {
    const char* value;  // "" removes the variable
    char continuation;
  } cases[] = {{"ACUCOBOL", '1'}, {"ACUC", '1'},      {"acucobol", '0'},
               {"ACU", '0'},      {" ACUCOBOL", '0'}, {"", '0'}};
  for (const auto& c : cases) {
    // The object has to be alive while the default profile is built, so it is a named variable and
    // not a temporary.
    CompilerVariable compiler(c.value);
    const ApplicationProfile p = defaultProfile();
    EXPECT_EQ(p.OLD_CONTINUATION, c.continuation) << "QVCOMPILER=" << c.value;
    EXPECT_EQ(p.SOURCE_FORMAT, '1') << "QVCOMPILER=" << c.value;
  }
}

}  // namespace
