// The accelerator key table and the key names: the groups, the keys of a group, the names and the
// texts that menus show.
#include "runtime/records/accelerator_keys.h"

#include <gtest/gtest.h>

namespace {

using qv::acceleratorKey;
using qv::acceleratorText;
using qv::ModifierOrder;

TEST(AcceleratorKeys, HoldEightGroupsOfTheSameKeys) {
  ASSERT_EQ(qv::acceleratorKeys().size(), 712u);
  // One mask per group, in table order. The group is what tells two entries of the same key apart:
  // entries 20 and 287 are both A, but the second has mask 0x1D and reads Alt+Ctrl+Shift+A.
  const std::uint8_t masks[8] = {0x01, 0x11, 0x19, 0x1D, 0x15, 0x09, 0x0D, 0x05};
  for (int g = 0; g < 8; ++g) {
    for (int k = 0; k < 89; ++k) {
      // Numbers count from 1, so group 7, key 88 gives 7 * 89 + 88 + 1 = 712, the last entry; 0
      // and 713 lie just outside.
      const qv::AcceleratorKey* e = acceleratorKey(g * 89 + k + 1);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->MODIFIERS, masks[g]);
      EXPECT_EQ(e->NAME_NUMBER, 7 + k);
      EXPECT_EQ(e->VIRTUAL_KEY, acceleratorKey(k + 1)->VIRTUAL_KEY);
    }
  }
  EXPECT_EQ(acceleratorKey(0), nullptr);
  EXPECT_EQ(acceleratorKey(713), nullptr);
}

TEST(AcceleratorKeys, ListTheKeysInTheirOrder) {
  struct Case {
    int number;
    std::uint32_t key;
    const char* name;
  };
  // Entry 90 is the first key of the second group and repeats Backspace. Entry 17 has a name but
  // virtual key 0.
  const Case cases[] = {{1, 0x08, "Backspace"}, {2, 0x03, "Break"},     {6, 0x0D, "Enter"},
                        {17, 0x00, "Sys Req"},  {18, 0x09, "Tab"},      {19, 0x26, "Up"},
                        {20, 0x41, "A"},        {45, 0x5A, "Z"},        {46, 0x30, "0"},
                        {56, 0x70, "F1"},       {79, 0x87, "F24"},      {80, 0x60, "NumPad-0"},
                        {89, 0x69, "NumPad-9"}, {90, 0x08, "Backspace"}};
  for (const Case& c : cases) {
    const qv::AcceleratorKey* e = acceleratorKey(c.number);
    ASSERT_NE(e, nullptr) << c.number;
    EXPECT_EQ(e->VIRTUAL_KEY, c.key) << c.number;
    EXPECT_EQ(qv::keyName(e->NAME_NUMBER), c.name) << c.number;
  }
  // Names 1 to 6 come before those of the keys, so key k of a group has name k + 6: key 89 has
  // name 95, and 96 is past the end.
  EXPECT_EQ(qv::keyName(1), "Alt+");
  EXPECT_EQ(qv::keyName(6), "Scroll Lock");
  EXPECT_EQ(qv::keyName(95), "NumPad-9");
  EXPECT_EQ(qv::keyName(96), "");
  EXPECT_EQ(acceleratorKey(1)->KEY_CLASS, '0');
  EXPECT_EQ(acceleratorKey(3 * 89 + 1)->KEY_CLASS, '3');
}

TEST(AcceleratorKeys, NameTheirModifiersInTheMenusOrder) {
  // F5 is key 60 because F1 is key 56, and A is key 20. The numbers come to 594 and 287.
  const int ctrlShiftF5 = 6 * 89 + 60, altCtrlShiftA = 3 * 89 + 20;
  EXPECT_EQ(acceleratorText(6, ModifierOrder::AltCtrlShift), "Enter");
  EXPECT_EQ(acceleratorText(90, ModifierOrder::AltCtrlShift), "Alt+Backspace");
  EXPECT_EQ(acceleratorText(ctrlShiftF5, ModifierOrder::AltCtrlShift), "Ctrl+Shift+F5");
  EXPECT_EQ(acceleratorText(ctrlShiftF5, ModifierOrder::ShiftCtrlAlt), "Shift+Ctrl+F5");
  EXPECT_EQ(acceleratorText(altCtrlShiftA, ModifierOrder::AltCtrlShift), "Alt+Ctrl+Shift+A");
  EXPECT_EQ(acceleratorText(altCtrlShiftA, ModifierOrder::ShiftCtrlAlt), "Shift+Ctrl+Alt+A");
  EXPECT_EQ(acceleratorText(0, ModifierOrder::AltCtrlShift), "");
}

}  // namespace
