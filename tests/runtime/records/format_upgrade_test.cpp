// QV_REFMT and QV_REFMT_SIZE through the DLL: format 6 and 7 images of built panels upgrade to the
// very image the panel has in the current layout; current and newer formats are left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/panel_definition.h"
#include "tests/support/image_dump.h"
#include "tests/support/panel_builder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using qv::PanelDefinitionHeader;
using qv::builder::BuiltPanel;
using qv::builder::PanelBuilder;
namespace ControlType = qv::ControlType;

template <class T>
T at(const Bytes& b, std::size_t offset) {
  T v;
  std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

template <class T>
void put(Bytes& b, std::size_t offset, T v) {
  std::memcpy(b.data() + offset, &v, sizeof v);
}

const PanelDefinitionHeader& header(const Bytes& b) {
  return *reinterpret_cast<const PanelDefinitionHeader*>(b.data());
}

constexpr std::size_t kOffsets2 = offsetof(PanelDefinitionHeader, OFFSET_2_MASK_POINTER_TABLE);
constexpr std::size_t kOffsets2End = offsetof(PanelDefinitionHeader, P2_VERSION);

// The image a generator of an older format wrote for the same panel: the header without the
// fields that format lacked, and every offset into the body and mask pointer that much lower.
// The fields it lacked must be zero in the current image (the lengths at +12 excepted).
Bytes olderLayout(const Bytes& current, int format, std::int16_t firstWord = 0) {
  struct Cut {
    std::size_t from, to;
  };
  const std::vector<Cut> cuts =
      format == 7 ? std::vector<Cut>{{12, 24}} : std::vector<Cut>{{264, 306}, {144, 188}, {52, 76}, {12, 24}};
  const std::uint32_t g = format == 7 ? 12 : 122;
  Bytes old = current;
  for (std::size_t f = kOffsets2; f < kOffsets2End; f += 4) {
    if (at<std::int32_t>(old, f) > 0)
      put<std::int32_t>(old, f, at<std::int32_t>(old, f) - static_cast<std::int32_t>(g));
  }
  const auto& h = header(current);
  for (int k = 0; k < h.P2_MASK_COUNT; ++k) {
    const std::size_t field = h.OFFSET_2_MASK_POINTER_TABLE + std::size_t(k) * 6;
    put<std::int32_t>(old, field, at<std::int32_t>(old, field) - static_cast<std::int32_t>(g));
  }
  put<std::uint32_t>(old, 2, h.P2_LENGTH - g);
  for (const Cut& c : cuts) {
    if (c.from != 12) {
      EXPECT_TRUE(
          std::all_of(old.begin() + c.from, old.begin() + c.to, [](std::uint8_t x) { return x == 0; }))
          << "the fixture uses +" << c.from << "..+" << c.to;
    }
    old.erase(old.begin() + c.from, old.begin() + c.to);
  }
  put<std::int16_t>(old, 0, format == 7 ? std::int16_t{-7} : firstWord);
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
  const BuiltPanel p = fullPanel();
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
  ASSERT_GT(p.header().OFFSET_1_TIMEOUTS, 0);
  for (const int format : {6, 7}) {
    const Bytes now = upgraded(olderLayout(p.image, format, 520));
    EXPECT_EQ(header(now).P1_LENGTH, static_cast<std::uint32_t>(p.header().OFFSET_1_TIMEOUTS + 6)) << format;
    EXPECT_EQ(header(now).OFFSET_1_TIMEOUTS, p.header().OFFSET_1_TIMEOUTS);
  }
}

// A format-6 image older than level 6 has no time-out offset: what lies there is cleared.
TEST(FormatUpgrade, AnOldFormat6ImageLosesItsTimeOutOffset) {
  PanelBuilder b(qv::PanelType::kPopup, "PTIME");
  b.title({"Waiting"}).version(5).timeout('2', 30);
  const BuiltPanel p = b.build();
  const Bytes now = upgraded(olderLayout(p.image, 6, 300));
  EXPECT_EQ(header(now).OFFSET_1_TIMEOUTS, 0);
  EXPECT_EQ(header(now).P1_LENGTH, static_cast<std::uint32_t>(p.header().OFFSET_1_STRINGS + 7))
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
  EXPECT_EQ(h.OFFSET_2_MASK_POINTER_TABLE, 306);
  EXPECT_EQ(h.OFFSET_2_CONTROL_OFFSET_TABLE, 316);
  EXPECT_EQ(h.OFFSET_2_MASK_DEFINITIONS, 312);
  EXPECT_EQ(h.OFFSET_2_MENU_DEFINITIONS, -5);
  EXPECT_EQ(h.OFFSET_2_SPT_TITLE, 0);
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
        BadImage{"StringPointersOutsideTheImage", [](Bytes& b) { put<std::int32_t>(b, 218 - 12, 100000); }},
        BadImage{"TypeRecordOutsideTheImage", [](Bytes& b) { put<std::int32_t>(b, 120 - 12, 0x10000); }}),
    [](const testing::TestParamInfo<BadImage>& i) { return i.param.name; });

TEST(FormatUpgrade, SizeRefusesLengthsNoOlderImageCanHave) {
  for (const std::uint32_t length : {0u, 183u, 32185u, 0xFFFFFFF0u}) {
    Bytes image(6, 0);
    put<std::int16_t>(image, 0, 400);  // format 6
    put(image, 2, length);
    std::int32_t size = 77;
    EXPECT_EQ(QV_REFMT_SIZE(image.data(), &size), 20) << length;
    EXPECT_EQ(size, 77);
  }
}

}  // namespace
