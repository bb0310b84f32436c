// The notification-name table of the trace lines: sorted and unique, every family of common
// controls named, the header spelling found by code.
#include "runtime/trace/notification_names.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <richedit.h>

#include <set>
#include <string>

namespace {

TEST(NotificationNames, AreSortedUniqueAndNameEveryFamily) {
  const auto table = qv::notificationNames();
  // A lower bound, so that the table may grow without a change here.
  EXPECT_GE(table.size(), 114u);
  std::set<std::string> names;
  std::set<std::string> families;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i > 0) {
      // Strictly less, not less or equal: two neighbours with the same code would make the name of
      // that code ambiguous.
      EXPECT_LT(table[i - 1].code, table[i].code) << table[i].name << " after " << table[i - 1].name;
    }
    const std::string name = table[i].name;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_LE(name.size(), 26u) << name;
    // The family is the part before the first underscore, LVN for LVN_ITEMCHANGED.
    families.insert(name.substr(0, name.find('_')));
  }
  for (const char* family : {"NM", "LVN", "HDN", "TVN", "PSN", "TTN", "EN", "TBN", "DTN"})
    EXPECT_EQ(families.count(family), 1u) << family;
}

TEST(NotificationNames, FindsTheNameOfACodeAndNothingForAnUnknownOne) {
  struct Case {
    std::int32_t code;
    const char* name;
  };
  // The headers define codes such as LVN_ITEMCHANGED by subtracting from an unsigned zero, so the
  // cast turns that one into -101. TTN_NEEDTEXTA is a second header name for the code of
  // TTN_GETDISPINFOA, and the lookup can return just one of the two.
  const Case cases[] = {
      {static_cast<std::int32_t>(LVN_ITEMCHANGED), "LVN_ITEMCHANGED"},
      {static_cast<std::int32_t>(TVN_SELCHANGEDA), "TVN_SELCHANGEDA"},
      {static_cast<std::int32_t>(TVN_SELCHANGEDW), "TVN_SELCHANGEDW"},
      {static_cast<std::int32_t>(TTN_NEEDTEXTA), "TTN_GETDISPINFOA"},
      {static_cast<std::int32_t>(PSN_QUERYCANCEL), "PSN_QUERYCANCEL"},
      {static_cast<std::int32_t>(NM_OUTOFMEMORY), "NM_OUTOFMEMORY"},
      {static_cast<std::int32_t>(EN_LINK), "EN_LINK"},
  };
  for (const Case& c : cases) {
    const char* found = qv::notificationName(c.code);
    ASSERT_NE(found, nullptr) << c.name;
    EXPECT_STREQ(found, c.name);
  }
  // An unknown code gives a null pointer, which a caller has to test before using the name.
  EXPECT_EQ(qv::notificationName(12345), nullptr);
  EXPECT_EQ(qv::notificationName(0), nullptr);
}

}  // namespace
