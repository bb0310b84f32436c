// The editor's three boxes through the real services call: title, the caller's lines without the
// blank ones, the box's closing line, and "OK" as the answer.
#include "floor/message_boxes.h"

#include <gtest/gtest.h>

#include "tests/support/box_watcher.h"

namespace qv::test {
namespace {

TEST(EditorBoxes, EachShowsItsTitleTheCallersLinesAndItsClosingLine) {
  struct Case {
    bool (*box)(const MessageRequestBlock&);
    const char* title;
    const char* closing;
  } cases[] = {
      {QVE_WMSG, "INFORMATION...", "Program will continue normally..."},
      {QVE_EMSG, "QVEDIT INTERNAL ERROR",
       "Record above and check documentation before reporting reporting error to BREVLUND."},
      {QVE_XMSG, "QVEDIT CANNOT COMPLY", "Operation not possible..."},
  };
  for (const Case& k : cases) {
    BoxWatcher watcher;
    EXPECT_TRUE(k.box(messageLines("QVE-TEST-1", "", "third line"))) << k.title;
    EXPECT_TRUE(k.box(messageLines("only line"))) << k.title;
    const auto seen = watcher.seen();
    ASSERT_EQ(seen.size(), 2u) << k.title;
    EXPECT_EQ(seen[0].title, k.title);
    EXPECT_EQ(seen[0].text, std::string("QVE-TEST-1 \rthird line\r") + k.closing);
    EXPECT_EQ(seen[1].title, k.title);
    EXPECT_EQ(seen[1].text, std::string("only line  \r") + k.closing) << "no line of the earlier box remains";
  }
}

}  // namespace
}  // namespace qv::test
