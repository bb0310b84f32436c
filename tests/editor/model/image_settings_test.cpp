// The settings of a control entry and a menu element inside a panel-2 image: found by field and
// by event id, copied out and back byte for byte (the colour bytes swapped in the record), with
// the read-only fields left alone and entries outside the image never looked at.
#include "editor/model/image_settings.h"

#include <cstring>
#include <functional>
#include <vector>

#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

// Offset of the first control entry in the test image; the menu elements follow directly behind
// the three entries.
constexpr std::size_t kHeader = 306;

// Holds a small hand-built image and the data area its entries point into. The image has 306 + 159
// + 60 = 525 bytes, with control entries from 306 and menu elements from 465. The tests call the
// get and put functions on it and compare raw bytes.
class ImageSettingsTest : public testing::Test {
 protected:
  // Three control entries and three menu elements behind a 306-byte header, each filled with
  // bytes that differ from entry to entry.
  ImageSettingsTest() : image(kHeader + 3 * 53 + 3 * 20, 0) {
    // The image describes itself: its size is at offset 2, the starts of the two tables are at 112
    // and 124, and both counts are 3. The tests for bad images change these same places.
    put<std::int32_t>(2, static_cast<std::int32_t>(image.size()));
    put<std::int32_t>(112, kHeader);
    put<std::int32_t>(124, kHeader + 3 * 53);
    put<std::int16_t>(200, 3);
    put<std::int16_t>(206, 3);
    for (int i = 0; i < 3; ++i) {
      std::uint8_t* e = &image[kHeader + 53 * i];
      for (int b = 0; b < 53; ++b) e[b] = static_cast<std::uint8_t>(0x40 + 7 * i + b);
      ControlRecord c;
      std::memcpy(&c, e, 53);
      c.P2_C_CONTROL_TYPE = kTypeEdit;
      c.P2_C_DATA_LENGTH = 10;
      // The position counts from 1, so 21 means data + 20, which is what field() returns.
      c.P2_C_DATA_POINTER = 21;
      c.P2_C_COLOR_DATA[0] = static_cast<std::uint8_t>(0x11 + i);
      c.P2_C_COLOR_DATA[1] = static_cast<std::uint8_t>(0x22 + i);
      std::memcpy(e, &c, 53);
      std::uint8_t* mnu = &image[kHeader + 3 * 53 + 20 * i];
      for (int b = 0; b < 20; ++b) mnu[b] = static_cast<std::uint8_t>(0x90 + 3 * i + b);
      std::memcpy(mnu + 2, &kIds[i], 2);
    }
    // Entry 0 keeps the matching position and is passed over only because of its zero length. With
    // two matches left, the tests can show that the first is used and the second stays untouched.
    ControlRecord first = entry(0);
    first.P2_C_DATA_LENGTH = 0;  // not the field's control; entries 1 and 2 both are, 1 first
    setEntry(0, first);
  }

  template <class T>
  void put(std::size_t at, T v) {
    std::memcpy(&image[at], &v, sizeof v);
  }
  // Entry i as a control record's first 53 bytes; changes are written back by setEntry.
  ControlRecord entry(int i) const {
    // Goes through a copy because the entries are 53 bytes apart and so not aligned for the
    // record's wider fields. Bytes of the record beyond the 53 are zero.
    ControlRecord c{};
    std::memcpy(&c, &image[kHeader + 53 * i], 53);
    return c;
  }
  void setEntry(int i, const ControlRecord& c) { std::memcpy(&image[kHeader + 53 * i], &c, 53); }
  std::vector<std::uint8_t> entryBytes(int i) const {
    return std::vector<std::uint8_t>(&image[kHeader + 53 * i], &image[kHeader + 53 * (i + 1)]);
  }
  const char* field() const { return data + 20; }  // position 21 of the panel-4 area

  // Two elements share 7002, so a lookup must settle on the first of them, element 1.
  static constexpr std::int16_t kIds[3] = {7001, 7002, 7002};
  std::vector<std::uint8_t> image;
  char data[100] = {};
};

TEST_F(ImageSettingsTest, TheFieldsControlIsCopiedOutWithItsColourBytesSwapped) {
  ControlEntrySettings s;
  QVE_MODCTL_GET(field(), s, image.data(), data);
  const ControlRecord c = entry(1);
  EXPECT_EQ(s.DATA_POINTER, 21u);
  EXPECT_EQ(s.DATA_LENGTH, 10);
  EXPECT_EQ(s.ATTRIB_NUMB, c.P2_C_ATTRIB_NUMB);
  // One comparison covers six neighbouring fields, which works because both structures hold them
  // in the same order without gaps.
  EXPECT_EQ(std::memcmp(&s.X, &c.P2_C_X, 24), 0) << "X, Y, width, height, style and extended style";
  // Entry 1 was given 0x11 + 1 and 0x22 + 1 as its colour bytes. The first byte, 0x12, belongs in
  // FIRST_COLOR and the second, 0x23, in SECOND_COLOR, although the settings hold the two in the
  // opposite order.
  EXPECT_EQ(s.SECOND_COLOR, 0x23);
  EXPECT_EQ(s.FIRST_COLOR, 0x12);
  EXPECT_EQ(std::memcmp(&s.FONT_NUMBER, &c.P2_C_FONT_NUMBER, 5), 0) << "font, procedure, data type and mask";
}

// A put straight after a get must restore each byte, so a mistake in swapping the colours or in a
// field's place would show up here.
TEST_F(ImageSettingsTest, GetAndPutWithoutChangesLeaveTheImageAsItWas) {
  const std::vector<std::uint8_t> before = image;
  ControlEntrySettings s;
  QVE_MODCTL_GET(field(), s, image.data(), data);
  QVE_MODCTL_PUT(field(), s, image.data(), data);
  MenuElementSettings ms;
  QVE_MODMNU_GET(7002, ms, image.data());
  QVE_MODMNU_PUT(7002, ms, image.data());
  EXPECT_EQ(image, before);
}

TEST_F(ImageSettingsTest, PutWritesTheChangeableFieldsOnly) {
  ControlEntrySettings s;
  QVE_MODCTL_GET(field(), s, image.data(), data);
  const ControlRecord before = entry(1);
  const std::vector<std::uint8_t> third = entryBytes(2);
  // The position and the attribute number are read-only: they are changed here to show that the
  // put ignores them. The fields set after them must arrive in the image.
  s.DATA_POINTER = 99;
  s.ATTRIB_NUMB = 77;
  s.DATA_LENGTH = 40;
  s.CXDLGUNITS = 123;
  s.DATA_TYPE = 'N';
  s.FIRST_COLOR = 0x05;
  s.SECOND_COLOR = 0x06;
  QVE_MODCTL_PUT(field(), s, image.data(), data);
  const ControlRecord after = entry(1);
  EXPECT_EQ(after.P2_C_DATA_POINTER, before.P2_C_DATA_POINTER);
  EXPECT_EQ(after.P2_C_ATTRIB_NUMB, before.P2_C_ATTRIB_NUMB);
  EXPECT_EQ(after.P2_C_DATA_LENGTH, 40);
  EXPECT_EQ(after.P2_C_CXDLGUNITS, 123);
  EXPECT_EQ(after.P2_C_DATA_TYPE, 'N');
  EXPECT_EQ(after.P2_C_COLOR_DATA[0], 0x05);
  EXPECT_EQ(after.P2_C_COLOR_DATA[1], 0x06);
  EXPECT_EQ(std::memcmp(&after, &before, 4), 0) << "type and page";
  EXPECT_EQ(std::memcmp(&after.P2_C_CTRL_OFFSET, &before.P2_C_CTRL_OFFSET, 4), 0);
  EXPECT_EQ(after.P2_C_MENU_ELEMENT, before.P2_C_MENU_ELEMENT);
  EXPECT_EQ(std::memcmp(after.P2_C_SUBCLASS_WNDPROC, before.P2_C_SUBCLASS_WNDPROC, 4), 0);
  EXPECT_EQ(entryBytes(2), third) << "the second entry with the field";
}

TEST_F(ImageSettingsTest, TheMenuElementOfAnIdIsCopiedOutAndPartlyBack) {
  MenuElementSettings s;
  QVE_MODMNU_GET(7002, s, image.data());
  const std::uint8_t* second = &image[kHeader + 3 * 53 + 20];
  // The settings take over the first 16 of an element's 20 bytes unchanged.
  EXPECT_EQ(std::memcmp(&s, second, 16), 0);
  const std::vector<std::uint8_t> third(second + 20, second + 40);
  s.TYPE = 'x', s.LEVEL = 'y', s.ID = 1, s.FLAGS = 0x7777;
  s.ACCELERATOR = 148, s.BMP = 3, s.BMP_CHKED = 4, s.TOOLBAR = 5;
  // The element is found by the id passed in, not by s.ID, which was set to 1 above and must not
  // reach the image.
  QVE_MODMNU_PUT(7002, s, image.data());
  MenuElementSettings now;
  QVE_MODMNU_GET(7002, now, image.data());
  EXPECT_EQ(now.ID, 7002);
  // Element 1 was filled from 0x90 + 3, so its first byte is still 0x93 and the 'x' was not taken
  // over.
  EXPECT_EQ(now.TYPE, static_cast<char>(0x93));
  EXPECT_EQ(now.ACCELERATOR, 148);
  EXPECT_EQ(now.BMP, 3);
  EXPECT_EQ(now.BMP_CHKED, 4);
  EXPECT_EQ(now.TOOLBAR, 5);
  EXPECT_EQ(std::vector<std::uint8_t>(second + 20, second + 40), third) << "the second element with the id";
}

TEST_F(ImageSettingsTest, NothingFoundGivesZeroBytesAndPutChangesNothing) {
  const std::vector<std::uint8_t> before = image;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a field no entry refers to", [] {}},
      {"entries outside the image",
       [this] { put<std::int32_t>(112, static_cast<std::int32_t>(image.size()) - 60); }},
      {"an image shorter than its header", [this] { put<std::int32_t>(2, 100); }},
      {"a type outside 1 to 23",
       [this] {
         // 24 and 0 lie just outside the valid range on either side. Entry 0 needs no change, as
         // its zero length already rules it out.
         for (int i : {1, 2}) {
           ControlRecord c = entry(i);
           c.P2_C_CONTROL_TYPE = i == 1 ? 24 : 0;
           setEntry(i, c);
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image = before;
    c.change();
    // The put is compared with the image as changed for this case, since the case itself already
    // differs from the original.
    const std::vector<std::uint8_t> changed = image;
    // The first case looks for position 6, which no entry refers to. The others use the field that
    // is normally found, so only the change to the image can make the search fail.
    const char* f = std::string_view(c.what).starts_with("a field") ? data + 5 : field();
    ControlEntrySettings s;
    // Filled with a pattern first, so that zero bytes afterwards prove the get cleared the whole
    // structure. The put later gets a different pattern, which would be visible in the image if it
    // wrote anything.
    std::memset(&s, 0xAA, sizeof s);
    QVE_MODCTL_GET(f, s, image.data(), data);
    EXPECT_EQ(bytesOf(&s, sizeof s), std::vector<std::uint8_t>(sizeof s, 0));
    std::memset(&s, 0x55, sizeof s);
    QVE_MODCTL_PUT(f, s, image.data(), data);
    EXPECT_EQ(image, changed);
  }
  image = before;
  MenuElementSettings ms;
  std::memset(&ms, 0xAA, sizeof ms);
  QVE_MODMNU_GET(7005, ms, image.data());
  EXPECT_EQ(bytesOf(&ms, sizeof ms), std::vector<std::uint8_t>(sizeof ms, 0));
  QVE_MODMNU_PUT(7005, ms, image.data());
  EXPECT_EQ(image, before);
}

}  // namespace
}  // namespace qv::test
