// QV_REFMT and QV_REFMT_SIZE through the DLL: format 6 and 7 images of built panels upgrade to the
// very image the panel has in the current layout; current and newer formats are left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/panel_definition.h"
#include "tests/support/byte_fields.h"
#include "tests/support/image_dump.h"
#include "tests/support/older_layout.h"
#include "tests/support/panel_areas.h"
#include "tools/panelforge/panel_builder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using qv::PanelDefinitionHeader;
using qv::builder::BuiltPanel;
using qv::builder::PanelBuilder;
namespace ControlType = qv::ControlType;

using qv::test::at;
using qv::test::put;

const PanelDefinitionHeader& header(const Bytes& b) {
  return *reinterpret_cast<const PanelDefinitionHeader*>(b.data());
}

// The image a generator of an older format wrote for the same panel.
Bytes olderLayout(const Bytes& current, int format, std::int16_t firstWord = 0) {
  std::string problem;
  Bytes old = qv::builder::olderLayout(current, format, firstWord, &problem);
  EXPECT_EQ(problem, "") << "the fixture cannot have an older layout";
  return old;
}

// Upgrades in an area of the size QV_REFMT_SIZE reports.
Bytes upgraded(const Bytes& image, std::int32_t* status = nullptr) {
  std::int32_t size = -1;
  EXPECT_EQ(QV_REFMT_SIZE(image.data(), &size), 0);
  Bytes area(static_cast<std::size_t>(size), 0);
  std::copy(image.begin(), image.end(), area.begin());
  const std::int32_t s = QV_REFMT(area.data());
  if (status) *status = s;
  return area;
}

BuiltPanel fullPanel(std::uint16_t version = 3) {
  PanelBuilder b(qv::PanelType::kPopup, "PFULL");
  b.languages(2).title({"Orders", "Bestellingen"}).size(260, 180).version(version);
  b.menu({.id = 0, .text = {"Edit", "Bewerken"}});
  b.menu({.level = 2, .id = 201, .text = {"Copy", "Kopieren"}});
  const auto m1 = static_cast<std::uint8_t>(b.mask({0x80, '9', '9', '/', '9', '9', 0}));
  const auto m2 = static_cast<std::uint8_t>(b.mask({0x20, 'X', 'X', 'X', 0}));
  b.control(ControlType::kEdit).at(5, 5, 60, 12).field(6, 'N').mask(m1).help({"Date", "Datum"});
  b.control(ControlType::kComboBox).at(5, 20, 60, 40).field(10).mask(m2).list(5, 10);
  b.control(ControlType::kListBox).at(70, 5, 60, 60).field(2).list(8, 12).items('A');
  b.control(ControlType::kValidatedEdit).at(5, 70, 60, 12).field(4).list(3, 9).rangeSeparator(':');
  b.control(ControlType::kTreeView).at(140, 5, 90, 80).field(3).tree({.valueLength = 12}, 20);
  b.control(ControlType::kPushButton).at(5, 90, 40, 14).menuElement(2).label({"Copy", "Kopieren"});
  b.extraString({"Note", "Notitie"});
  b.statusCell(30, 8);
  return b.build();
}

TEST(FormatUpgrade, CurrentFormatsAreLeftByteForByte) {
  for (const std::int16_t type : {std::int16_t{-9}, std::int16_t{-8}}) {
    Bytes image = fullPanel().image;
    put(image, 0, type);
    std::int32_t size = -1;
    EXPECT_EQ(QV_REFMT_SIZE(image.data(), &size), 0);
    EXPECT_EQ(size, static_cast<std::int32_t>(image.size()));
    const Bytes before = image;
    EXPECT_EQ(QV_REFMT(image.data()), 0);
    EXPECT_EQ(image, before) << type;
  }
}

TEST(FormatUpgrade, ANewerFormatIsRefusedUntouched) {
  Bytes image = fullPanel().image;
  put<std::int16_t>(image, 0, -10);
  std::int32_t size = 1234;
  EXPECT_EQ(QV_REFMT_SIZE(image.data(), &size), 20);
  EXPECT_EQ(size, 1234);
  const Bytes before = image;
  EXPECT_EQ(QV_REFMT(image.data()), 20);
  EXPECT_EQ(image, before);
}

TEST(FormatUpgrade, AFormat7ImageBecomesTheCurrentImage) {
  const BuiltPanel p = fullPanel();
  const Bytes old = olderLayout(p.image, 7);
  std::int32_t size = 0;
  EXPECT_EQ(QV_REFMT_SIZE(old.data(), &size), 0);
  EXPECT_EQ(size, static_cast<std::int32_t>(old.size() + 12));
  std::int32_t status = -1;
  const Bytes now = upgraded(old, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(now, p.image) << qv::builder::imageDifferences(p.image, now);
}

TEST(FormatUpgrade, AFormat6ImageGrowsBy122AndKeepsItsLevelAsVersion) {
  // From level 6 on a format-6 image keeps the time-out block's offset that every panel has.
  const BuiltPanel p = fullPanel(6);
  const Bytes old = olderLayout(p.image, 6, 520);
  std::int32_t size = 0;
  EXPECT_EQ(QV_REFMT_SIZE(old.data(), &size), 0);
  EXPECT_EQ(size, static_cast<std::int32_t>(old.size() + 122));
  Bytes expected = p.image;
  put<std::uint16_t>(expected, offsetof(PanelDefinitionHeader, P2_VERSION), 520);
  const Bytes now = upgraded(old);
  EXPECT_EQ(now, expected) << qv::builder::imageDifferences(expected, now);
}

// The packed form of an older image is sized the same, since QV_REFMT_SIZE reads only +0..+5.
TEST(FormatUpgrade, TheSizeComesFromThePackedImageToo) {
  const Bytes old = olderLayout(fullPanel().image, 7);
  Bytes packed(old.size() + 2000, 0);
  QK_PACK(packed.data(), old.data());
  std::int32_t size = 0;
  EXPECT_EQ(QV_REFMT_SIZE(packed.data(), &size), 0);
  EXPECT_EQ(size, static_cast<std::int32_t>(old.size() + 12));
  Bytes area(static_cast<std::size_t>(size), 0);
  QK_UNPACK(packed.data(), area.data());
  EXPECT_EQ(QV_REFMT(area.data()), 0);
  EXPECT_EQ(area, fullPanel().image);
}

TEST(FormatUpgrade, APanelWithoutControlsGetsPanel3And4Lengths1) {
  PanelBuilder b(qv::PanelType::kPopup, "PBARE");
  b.title({"Bare"});
  const Bytes now = upgraded(olderLayout(b.build().image, 7));
  EXPECT_EQ(header(now).P3_LENGTH, 1u);
  EXPECT_EQ(header(now).P4_LENGTH, 1u);
  EXPECT_EQ(header(now).P1_LENGTH, b.build().panel1.size());
}

TEST(FormatUpgrade, ATimeOutBlockEndsPanel1WhateverStringsItHas) {
  PanelBuilder b(qv::PanelType::kPopup, "PTIME");
  b.title({"Waiting"}).version(7).timeout('2', 30);
  b.control(ControlType::kStaticText).label({"a label after the title"});
  const BuiltPanel p = b.build();
  ASSERT_GT(p.header().PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, 0);
  for (const int format : {6, 7}) {
    const Bytes now = upgraded(olderLayout(p.image, format, 520));
    EXPECT_EQ(header(now).P1_LENGTH,
              static_cast<std::uint32_t>(p.header().PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS + 6))
        << format;
    EXPECT_EQ(header(now).PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, p.header().PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS);
  }
}

// A format-6 image older than level 6 has no time-out offset: what lies there is cleared.
TEST(FormatUpgrade, AnOldFormat6ImageLosesItsTimeOutOffset) {
  PanelBuilder b(qv::PanelType::kPopup, "PTIME");
  b.title({"Waiting"}).version(5).timeout('2', 30);
  const BuiltPanel p = b.build();
  const Bytes now = upgraded(olderLayout(p.image, 6, 300));
  EXPECT_EQ(header(now).PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, 0);
  EXPECT_EQ(header(now).P1_LENGTH,
            static_cast<std::uint32_t>(p.header().PANEL_1_OFFSETS.OFFSET_1_STRINGS + 7))
      << "the title ends panel-1";
}

// A hand-made format-7 image: 294-byte header, one mask pointer, one mask and one edit.
TEST(FormatUpgrade, AHandMadeFormat7ImageGetsEveryOffsetShifted) {
  Bytes old(294 + 6 + 4 + 53, 0);
  put<std::int16_t>(old, 0, -7);
  put<std::uint32_t>(old, 2, static_cast<std::uint32_t>(old.size()));
  put<std::int16_t>(old, 10, 2);
  put<std::int32_t>(old, 32 - 12, 174);   // OFFSET-1-VARIABLE
  put<std::int32_t>(old, 76 - 12, 294);   // mask pointer table
  put<std::int32_t>(old, 112 - 12, 304);  // control entries
  put<std::int32_t>(old, 128 - 12, 300);  // masks
  put<std::int32_t>(old, 124 - 12, -5);   // a negative offset is not moved
  put<std::uint16_t>(old, 188 - 12, 77);  // 2-VERSION
  put<std::int16_t>(old, 200 - 12, 1);    // 2-CONTROL-COUNT
  put<std::int16_t>(old, 204 - 12, 1);    // 2-MASK-COUNT
  put<std::int32_t>(old, 294, 301);       // mask 1 at image byte 300
  put<std::int16_t>(old, 298, 4);
  put<std::uint32_t>(old, 304 + 8, 41);  // the edit's value at panel-4 position 41, 9 bytes
  put<std::uint16_t>(old, 304 + 12, 9);
  old[304] = 1;
  const Bytes now = upgraded(old);
  const auto& h = header(now);
  EXPECT_EQ(h.P2_STRUCTURE_TYPE, -9);
  EXPECT_EQ(h.P2_LENGTH, old.size() + 12);
  EXPECT_EQ(h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE, 306);
  EXPECT_EQ(h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE, 316);
  EXPECT_EQ(h.PANEL_2_OFFSETS.OFFSET_2_MASK_DEFINITIONS, 312);
  EXPECT_EQ(h.PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS, -5);
  EXPECT_EQ(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, 0);
  EXPECT_EQ(at<std::int32_t>(now, 306), 313) << "the mask pointer";
  EXPECT_EQ(h.P2_VERSION, 77);
  EXPECT_EQ(h.P4_LENGTH, 49u);
  EXPECT_EQ(h.P3_LENGTH, 1u);
  EXPECT_EQ(h.P1_LENGTH, 0u);
  // Everything else moved up by 12: the panel-1 offsets, the counts and the body.
  EXPECT_TRUE(std::equal(old.begin() + 12, old.begin() + 64, now.begin() + 24));
  EXPECT_TRUE(std::equal(old.begin() + 176, old.begin() + 294, now.begin() + 188));
  EXPECT_TRUE(std::equal(old.begin() + 300, old.end(), now.begin() + 312));
}

struct BadImage {
  const char* name;
  void (*apply)(Bytes& image);
};

class UnfitOlderImage : public testing::TestWithParam<BadImage> {};

// Images that cannot be upgraded are refused with status 20 and left as they are.
TEST_P(UnfitOlderImage, IsRefusedUntouched) {
  Bytes old = olderLayout(fullPanel().image, 7);
  GetParam().apply(old);
  old.resize(old.size() + 200, 0xCC);
  const Bytes before = old;
  EXPECT_EQ(QV_REFMT(old.data()), 20);
  EXPECT_EQ(old, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnfitOlderImage,
    testing::Values(
        BadImage{"ShorterThanItsHeader", [](Bytes& b) { put<std::uint32_t>(b, 2, 293); }},
        BadImage{"GrownBeyondTheLargestImage", [](Bytes& b) { put<std::uint32_t>(b, 2, 32300); }},
        BadImage{"ControlsOutsideTheImage", [](Bytes& b) { put<std::int16_t>(b, 200 - 12, 400); }},
        BadImage{"MaskPointersOutsideTheImage", [](Bytes& b) { put<std::int32_t>(b, 76 - 12, 0x7FFFFF00); }},
        // Without a time-out block panel-1 ends with its last string, which the string pointers give.
        BadImage{"StringPointersOutsideTheImage",
                 [](Bytes& b) {
                   put<std::int32_t>(b, 24 - 12, 0);
                   put<std::int32_t>(b, 218 - 12, 100000);
                 }},
        BadImage{"TypeRecordOutsideTheImage", [](Bytes& b) { put<std::int32_t>(b, 120 - 12, 0x10000); }}),
    [](const testing::TestParamInfo<BadImage>& i) { return i.param.name; });

struct OverlappingTable {
  std::int32_t table;  // OFFSET-2-MASK-POINTER-TABLE as the format-7 image has it
  std::int16_t count;
};

class MaskTableInTheHeader : public testing::TestWithParam<OverlappingTable> {};

// A 294-byte format-7 image, zeros but for its type, its length, a mask pointer table that lies in
// its own header and the mask count. Adjusting the table's entries rewrites the header fields that
// locate the table, so the upgrade takes the table's place and count once, before it adjusts them.
TEST_P(MaskTableInTheHeader, IsUpgradedInsideItsArea) {
  const OverlappingTable t = GetParam();
  qv::test::GuardedPage page;
  constexpr std::size_t kOld = 294, kGrown = 306;
  auto* area = reinterpret_cast<std::uint8_t*>(page.data()) + qv::test::GuardedPage::kSize - kGrown;
  std::fill(area, area + kGrown, std::uint8_t{0});
  const std::int16_t type = -7;
  const std::uint32_t length = kOld;
  std::memcpy(area, &type, 2);
  std::memcpy(area + 2, &length, 4);
  std::memcpy(area + 64, &t.table, 4);
  std::memcpy(area + 192, &t.count, 2);
  std::int32_t size = 0;
  ASSERT_EQ(QV_REFMT_SIZE(area, &size), 0);
  ASSERT_EQ(size, static_cast<std::int32_t>(kGrown));
  EXPECT_EQ(QV_REFMT(area), 0);
  const Bytes now(area, area + kGrown);
  EXPECT_EQ(header(now).P2_STRUCTURE_TYPE, -9);
  // The last entry lies at the table's place after the header grew, past every header field that
  // the entries before it changed; it held zeros.
  const std::size_t last = std::size_t(t.table) + 12 + 6 * std::size_t(t.count - 1);
  EXPECT_EQ(at<std::int32_t>(now, last), 12) << qv::builder::dumpImage(now);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskTableInTheHeader,
                         testing::Values(OverlappingTable{25, 9}, OverlappingTable{25, 10},
                                         OverlappingTable{25, 44}, OverlappingTable{1, 44},
                                         OverlappingTable{13, 10}, OverlappingTable{19, 44}),
                         [](const testing::TestParamInfo<OverlappingTable>& i) {
                           return "At" + std::to_string(i.param.table) + "Count" +
                                  std::to_string(i.param.count);
                         });

struct ImpossibleLength {
  std::int16_t structureType;
  std::uint32_t length;
};

// Lengths shorter than the format's header or, grown, longer than the largest image: the caller
// would size its area by the answer. The image's first 6 bytes are all either entry reads.
TEST(FormatUpgrade, SizeRefusesLengthsNoImageCanHave) {
  const ImpossibleLength cases[] = {
      {400, 0}, {400, 183}, {400, 32185}, {400, 0xFFFFFFF0u}, {-7, 293},         {-7, 32295},
      {-9, 3},  {-9, 305},  {-8, 32307},  {-9, 745591342},    {-9, 0x87089322u},
  };
  for (const ImpossibleLength& c : cases) {
    qv::test::GuardedPage page;
    auto* image = reinterpret_cast<std::uint8_t*>(page.data()) + qv::test::GuardedPage::kSize - 6;
    std::memcpy(image, &c.structureType, 2);
    std::memcpy(image + 2, &c.length, 4);
    std::int32_t size = 77;
    EXPECT_EQ(QV_REFMT_SIZE(image, &size), 20) << c.structureType << " " << c.length;
    EXPECT_EQ(size, 77);
    EXPECT_EQ(QV_REFMT(image), 20) << c.structureType << " " << c.length;
  }
}

}  // namespace
