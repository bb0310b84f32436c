// The colour dialog's table edits as a user makes them: a name typed in lower case as two words,
// names refused by the word rule, a freed entry filled by the next new colour, and OK storing the
// table without gaps and without colours left at both Windows colours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/named_colors.h"

namespace qv::dialogs {
namespace {

using model::NamedColorTable;

NamedColorTable tableOf(std::initializer_list<const char*> names) {
  NamedColorTable t;
  std::memset(&t, 0, sizeof t);
  int k = 0;
  for (const char* n : names) {
    setText(t.ENTRIES[k].NAME, n);
    t.ENTRIES[k].BACKGROUND_RGB[2] = static_cast<std::uint8_t>(10 + k);
    ++k;
  }
  return t;
}

TEST(NamedColors, ANameIsTakenAsItsFirstWordInUpperCaseOrRefused) {
  NamedColorTable t = tableOf({"FIRST"});
  EXPECT_EQ(renameColor(t, 0, "credit warning"), "");
  EXPECT_EQ(trimmed(t.ENTRIES[0].NAME), "CREDIT");
  struct Case {
    const char* typed;
    const char* reason;
  } refused[] = {
      {"1ST-COLOR", "does not begin with a letter"},
      {"BAD.NAME", "other than A to Z"},
      {"ENDS-", "hyphen"},
      {"ABCDEFGHIJKLMNOPQRSTUV", "longer than 21"},
      {"   ", "blank"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.typed);
    const std::string message = renameColor(t, 0, c.typed);
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_EQ(trimmed(t.ENTRIES[0].NAME), "CREDIT") << "a refused name changes nothing";
  }
  EXPECT_EQ(renameColor(t, 0, "ABCDEFGHIJKLMNOPQRSTU"), "") << "21 characters fit";
}

TEST(NamedColors, ADeletedEntryIsFilledByTheNextNewColour) {
  NamedColorTable caller = tableOf({"ONE", "TWO", "THREE"});
  caller.COUNT = 3;
  std::memset(caller.ENTRIES[7].NAME, 0, sizeof caller.ENTRIES[7].NAME);
  caller.ENTRIES[7].FOREGROUND_RGB[0] = 9;  // no name: a free entry, cleared in the copy
  NamedColorTable t = colorsForDialog(caller);
  EXPECT_EQ(caller.COUNT, 50);
  EXPECT_EQ(t.ENTRIES[7].FOREGROUND_RGB[0], 0);
  deleteColor(t, 1);
  EXPECT_EQ(addColor(t), 1);
  EXPECT_EQ(trimmed(t.ENTRIES[1].NAME), "UN-NAMED");
  EXPECT_EQ(t.ENTRIES[1].BACKGROUND_RGB[2], 0) << "a new colour has the Windows colours";
  EXPECT_EQ(trimmed(t.ENTRIES[2].NAME), "THREE");
  for (int k = 3; k < 50; ++k) EXPECT_EQ(addColor(t), k);
  EXPECT_EQ(addColor(t), -1) << "all 50 in use";
  deleteAllColors(t);
  EXPECT_EQ(addColor(t), 0);
}

TEST(NamedColors, OKStoresTheColoursWithoutGaps) {
  NamedColorTable edited = tableOf({"ONE", "GONE", "  PADDED TAIL", "WINDOWS-ONLY", "LAST"});
  deleteColor(edited, 1);
  std::memset(edited.ENTRIES[3].BACKGROUND_RGB, 0, 3);  // both colours the Windows ones: dropped
  edited.ENTRIES[4].FOREGROUND_VALUE = 12;  // an existing colour's values go with it
  NamedColorTable caller = tableOf({"OLD-A", "OLD-B", "OLD-C", "OLD-D", "OLD-E", "OLD-F"});
  storeColors(edited, caller);
  EXPECT_EQ(caller.COUNT, 50);
  EXPECT_EQ(trimmed(caller.ENTRIES[0].NAME), "ONE");
  EXPECT_EQ(trimmed(caller.ENTRIES[1].NAME), "PADDED");
  EXPECT_EQ(trimmed(caller.ENTRIES[2].NAME), "LAST");
  EXPECT_EQ(caller.ENTRIES[2].FOREGROUND_VALUE, 12);
  EXPECT_EQ(caller.ENTRIES[2].BACKGROUND_RGB[2], 14);
  for (int k = 3; k < 50; ++k) {
    const auto& e = caller.ENTRIES[k];
    EXPECT_EQ(std::memcmp(&e, std::string(sizeof e, '\0').data(), sizeof e), 0) << "entry " << k + 1 << " zeros";
  }
}

}  // namespace
}  // namespace qv::dialogs
