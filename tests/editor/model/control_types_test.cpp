// The capability table checked type by type against the lists of types that have each capability,
// and the lookup's answer for codes outside the table.
#include "editor/model/control_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace qv::test {
namespace {

using namespace qv::model;

// Reads ten one-character flags as one string, starting at the first. This needs them to lie next
// to each other in the record, and the expected string must be built in the same order.
std::string flags(const ControlTypeCapabilities& c) {
  return std::string(&c.DATA_ITEM, 10);
}

TEST(ControlTypes, EachFlagHoldsForExactlyTheTypesThatHaveIt) {
  const std::set<int> dataItem = {1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23};
  const std::set<int> block = {5, 6, 9, 11, 12, 13, 14, 15, 16, 17, 20, 21};
  const std::set<int> caption = {2, 4, 7, 8, 10};
  const std::set<int> listKind1 = {5, 6, 11, 21}, listKind2 = {15, 16, 17};
  const std::set<int> listData = {5, 6, 11, 15, 16, 17, 20, 21};
  const std::set<int> oneDigit = {2, 4};
  const std::set<int> editMask = {1, 6, 20, 21, 22};
  const std::set<int> contextMenu = {1, 2, 3, 4, 5, 6, 9, 16, 17, 20, 21};
  // Gives Y or N by membership in a set. The fourth flag is a digit instead, and the eighth has a
  // third value, M.
  const auto yn = [](const std::set<int>& s, int t) { return s.count(t) ? 'Y' : 'N'; };
  // Type 5, for example, must give YYN1YNNYYN and type 9 YYN0NNNNYN.
  for (int t = 1; t <= 23; ++t) {
    std::string expected;
    expected += yn(dataItem, t);
    expected += yn(block, t);
    expected += yn(caption, t);
    expected += listKind1.count(t) ? '1' : listKind2.count(t) ? '2' : '0';
    expected += yn(listData, t);
    expected += yn(oneDigit, t);
    expected += yn(editMask, t);
    expected += t == 5 ? 'Y' : t == 16 || t == 17 ? 'M' : 'N';
    expected += yn(contextMenu, t);
    expected += 'N';
    EXPECT_EQ(flags(capabilitiesOf(t)), expected) << "type " << t;
  }
}

// Types 11 to 15 carry the block flag but have length 0 in both forms. For 11 and 15 the list-data
// flag is set too, and still hasListData answers no, so the flag alone does not decide it.
TEST(ControlTypes, OnlySevenTypesHaveBlocks) {
  struct Lengths {
    int type, image, editor;
  } withBlocks[] = {{5, 22, 61},   {6, 20, 20},  {9, 40, 40}, {16, 358, 1282},
                    {17, 37, 115}, {20, 21, 21}, {21, 20, 20}};
  for (int t = 1; t <= 23; ++t) {
    const ControlTypeCapabilities c = capabilitiesOf(t);
    int image = 0, editor = 0;
    for (const Lengths& l : withBlocks)
      if (l.type == t) image = l.image, editor = l.editor;
    EXPECT_EQ(c.IMAGE_BLOCK_LENGTH, image) << "type " << t;
    EXPECT_EQ(c.EDITOR_BLOCK_LENGTH, editor) << "type " << t;
    EXPECT_EQ(hasListData(c), t == 5 || t == 6 || t == 16 || t == 17 || t == 20 || t == 21) << "type " << t;
  }
}

TEST(ControlTypes, CodesOutsideTheTableGiveFourteenZeroBytes) {
  for (std::int16_t t : {0, -1, 24, 32767}) {
    ControlTypeCapabilities c;
    // The fill shows whether the lookup writes every byte for an unknown code. Comparing with 14
    // zero bytes also pins the size of the record.
    std::memset(&c, 'x', sizeof c);
    QVE_CTLS(t, c);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c), sizeof c), std::string(14, '\0')) << t;
  }
}

}  // namespace
}  // namespace qv::test
