// QK_PACK and QK_UNPACK through the DLL: the packer's output byte for byte on hand-checked bodies,
// round trips on built and random images, clean refusals of corrupted packed images, and calls from
// a thread whose stack is not 16-byte aligned.
#include "runtime/records/definition_packing.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/panel_definition.h"
#include "tests/support/image_dump.h"
#include "tests/support/panel_areas.h"
#include "tools/panelforge/panel_builder.h"

// Calls body(argument) with the stack pointer `offset` bytes past a 16-byte boundary at the call,
// as a caller bound only to the 4-byte alignment of 32-bit Windows may do.
extern "C" void callWithStackAt(unsigned offset, void (*body)(void*), void* argument);
__asm__(
    ".text\n"
    ".globl _callWithStackAt\n"
    "_callWithStackAt:\n"
    "  pushl %ebp\n"
    "  movl %esp, %ebp\n"
    "  movl 8(%ebp), %ecx\n"
    "  movl 12(%ebp), %eax\n"
    "  movl 16(%ebp), %edx\n"
    "  andl $-16, %esp\n"
    "  subl $32, %esp\n"
    "  addl %ecx, %esp\n"
    "  movl %edx, (%esp)\n"
    "  call *%eax\n"
    "  movl %ebp, %esp\n"
    "  popl %ebp\n"
    "  ret\n");

namespace {

using Bytes = std::vector<std::uint8_t>;
using qv::builder::PanelBuilder;
namespace ControlType = qv::ControlType;

constexpr std::uint8_t a = 0x41, b = 0x42, c = 0x43;

std::uint32_t word32(const Bytes& image, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, image.data() + at, 4);
  return v;
}

void setWord32(Bytes& image, std::size_t at, std::uint32_t v) {
  std::memcpy(image.data() + at, &v, 4);
}

std::size_t copiedHeader(std::int16_t type) {
  return type <= -8 ? 24 : 12;
}

// An image of a copied header and the body: the header bytes after +11 are non-zero so that a
// copy shows, and an older format's bytes +12..+23 lie in its body.
Bytes imageWithBody(const Bytes& body, std::int16_t type = -9) {
  Bytes image(copiedHeader(type), 0);
  std::memcpy(image.data(), &type, 2);
  setWord32(image, 2, static_cast<std::uint32_t>(image.size() + body.size()));
  image[10] = 2;  // 2-TYPE popup
  for (std::size_t i = 12; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(0xA0 + i);
  image.insert(image.end(), body.begin(), body.end());
  return image;
}

Bytes pack(const Bytes& image) {
  Bytes area(image.size() + 2000, 0xEE);
  QK_PACK(area.data(), image.data());
  area.resize(word32(area, 6));
  return area;
}

Bytes unpack(const Bytes& packed, std::size_t length) {
  Bytes area(length, 0);
  QK_UNPACK(packed.data(), area.data());
  return area;
}

Bytes repeat(std::size_t n, std::uint8_t v) {
  return Bytes(n, v);
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct PackCase {
  const char* name;
  Bytes body;
  Bytes packedBody;
};

class PackerOutput : public testing::TestWithParam<PackCase> {};

TEST_P(PackerOutput, IsTheAlgorithmByteForByte) {
  const PackCase& t = GetParam();
  const Bytes image = imageWithBody(t.body);
  const Bytes packed = pack(image);
  Bytes expected(image.begin(), image.begin() + 24);
  setWord32(expected, 6, static_cast<std::uint32_t>(24 + t.packedBody.size()));
  expected.insert(expected.end(), t.packedBody.begin(), t.packedBody.end());
  EXPECT_EQ(packed, expected) << qv::builder::dumpImage(packed);
  EXPECT_EQ(unpack(packed, image.size()), image);
}

const Bytes kNonZero125 = repeat(125, 0x11);

INSTANTIATE_TEST_SUITE_P(
    Bodies, PackerOutput,
    testing::Values(PackCase{"TwoZerosStayInALiteral", {a, b, 0, 0, c}, {0x85, a, b, 0, 0, c}},
                    PackCase{"ThreeZerosAreARun", {a, 0, 0, 0, b}, {0x81, a, 0x03, 0x81, b}},
                    PackCase{"OnlyZerosAreRunsOf127", repeat(300, 0), {0x7F, 0x7F, 0x2E}},
                    PackCase{"LastThreeZerosAreALiteral", repeat(257, 0), {0x7F, 0x7F, 0x83, 0, 0, 0}},
                    PackCase{"LastZeroIsALiteral", repeat(255, 0), {0x7F, 0x7F, 0x81, 0}},
                    PackCase{"FourZerosAreARun", repeat(4, 0), {0x04}},
                    PackCase{"ThreeBytesAreALiteral", {0, 0, 0}, {0x83, 0, 0, 0}},
                    PackCase{"ShortBodyIsOneLiteral", {a, 0}, {0x82, a, 0}}, PackCase{"EmptyBody", {}, {}},
                    PackCase{"LiteralsAreCutAt127", repeat(200, 0x22),
                             join({{0xFF}, repeat(127, 0x22), {0xC9}, repeat(73, 0x22)})},
                    // A zero run beginning 2 bytes before the window's end stays in the literal.
                    PackCase{"RunTwoBeforeWindowEnd", join({kNonZero125, repeat(6, 0), {c}}),
                             join({{0xFF}, kNonZero125, {0, 0}, {0x04, 0x81, c}})},
                    // ... and one beginning 1 byte before it.
                    PackCase{"RunOneBeforeWindowEnd", join({repeat(126, 0x11), repeat(5, 0), {c}}),
                             join({{0xFF}, repeat(126, 0x11), {0}, {0x04, 0x81, c}})},
                    // Three zeros that fit the window end the literal before them.
                    PackCase{"RunThreeBeforeWindowEnd", join({repeat(124, 0x11), repeat(5, 0), {c}}),
                             join({{0xFC}, repeat(124, 0x11), {0x05, 0x81, c}})},
                    PackCase{"RunAfterFullLiteral", join({repeat(127, 0x33), repeat(5, 0), {a}}),
                             join({{0xFF}, repeat(127, 0x33), {0x05, 0x81, a}})},
                    // The literal stops at three zeros that the last-bytes literal then takes:
                    // one byte more than the body and one code byte for every 127 bytes.
                    PackCase{"LiteralBeforeTheLastThreeZeros", {a, 0, 0, 0}, {0x81, a, 0x83, 0, 0, 0}},
                    PackCase{"RunLongerThanTheRest",
                             join({{a}, repeat(130, 0), {b, c}}),
                             {0x81, a, 0x7F, 0x03, 0x82, b, c}}),
    [](const testing::TestParamInfo<PackCase>& i) { return i.param.name; });

TEST(PackerOutput, AnOlderFormatPacksItsBytes12To23AsBody) {
  const Bytes image = imageWithBody(Bytes(12, 0x55), -7);  // a 12-byte header, then 12 bytes of 0x55
  ASSERT_EQ(image.size(), 24u);
  const Bytes packed = pack(image);
  ASSERT_EQ(packed.size(), 12u + 13u);
  EXPECT_EQ(word32(packed, 6), 25u);
  EXPECT_EQ(packed[12], 0x8C) << "one literal of 12 bytes";
  EXPECT_TRUE(std::equal(image.begin() + 12, image.end(), packed.begin() + 13));
  EXPECT_EQ(unpack(packed, image.size()), image);
}

TEST(PackerOutput, AFormat8ImageKeepsItsBytes12To23InTheHeader) {
  const Bytes image = imageWithBody({a, b, c, a}, -8);
  const Bytes packed = pack(image);
  ASSERT_EQ(packed.size(), 24u + 5u);
  EXPECT_TRUE(std::equal(image.begin() + 12, image.begin() + 24, packed.begin() + 12));
}

// Panels as later tests build them, packed and unpacked again.
std::vector<qv::builder::BuiltPanel> samplePanels() {
  std::vector<qv::builder::BuiltPanel> panels;
  PanelBuilder empty(qv::PanelType::kPopup, "PEMPTY");
  panels.push_back(empty.build());

  PanelBuilder form(qv::PanelType::kMain, "PFORM");
  form.languages(2).title({"Customer", "Klant"}).size(300, 200).style(0x10CF0000);
  form.menu({.id = 0, .text = {"File", "Bestand"}});
  form.menu({.level = 2, .id = 101, .accelerator = 6, .text = {"Open", "Openen"}});
  const int mask = form.mask({0x00, 'X', 'X', 'X', '-', 'X', 'X', 0x00});
  form.control(ControlType::kStaticText).at(5, 5, 40, 10).label({"Name", "Naam"});
  form.control(ControlType::kEdit)
      .at(50, 5, 80, 12)
      .field(20, 'A')
      .mask(static_cast<std::uint8_t>(mask))
      .flags({1, 13});
  form.control(ControlType::kListBox).at(5, 20, 80, 60).field(2).list(10, 20).items('A');
  form.control(ControlType::kTreeView)
      .at(90, 20, 80, 60)
      .field(4)
      .tree({.valueLength = 30, .extraLength = 8}, 50);
  form.control(ControlType::kPushButton).at(5, 90, 40, 14).menuElement(2).label({"OK", "OK"});
  form.statusCell(20, 7);
  form.font({-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, "MS Sans Serif", 0});
  form.color(255, 0, 0);
  form.extraString({"Caption", "Titel"});
  panels.push_back(form.build());
  return panels;
}

TEST(PackingRoundTrip, RestoresBuiltPanelsByteForByte) {
  for (const auto& p : samplePanels()) {
    const Bytes packed = p.packed();
    EXPECT_LT(packed.size(), p.image.size());
    const Bytes back = unpack(packed, p.image.size());
    EXPECT_EQ(back, p.image) << qv::builder::imageDifferences(p.image, back)
                             << qv::builder::dumpImage(packed);
    EXPECT_EQ(word32(back, 6), 0u);
  }
}

// Random bodies of literals and zero runs of every length, in all three header lengths.
TEST(PackingRoundTrip, RestoresRandomImagesWithinThePackedBound) {
  std::mt19937 random(20260421);
  for (int round = 0; round < 300; ++round) {
    Bytes body;
    const std::size_t length = random() % 3000;
    while (body.size() < length) {
      const std::size_t n = 1 + random() % (random() % 4 == 0 ? 300 : 6);
      const bool zeros = random() % 2 == 0;
      for (std::size_t i = 0; i < n; ++i)
        body.push_back(zeros ? 0 : static_cast<std::uint8_t>(1 + random() % 255));
    }
    const std::int16_t type = round % 3 == 0 ? -7 : (round % 3 == 1 ? -8 : -9);
    const Bytes image = imageWithBody(body, type);
    const Bytes packed = pack(image);
    const std::size_t h = copiedHeader(type), bodyLength = image.size() - h;
    ASSERT_LE(packed.size(), h + bodyLength + (bodyLength + 126) / 127) << round;
    ASSERT_EQ(unpack(packed, image.size()), image) << round;
  }
}

// Bodies of k full literals and then a, 0, 0, 0 pack to H + B + ceil(B / 127) + 1 bytes, the most
// any body of B bytes needs: the packer fills an area of exactly that size and writes nothing past it.
TEST(PackedBound, IsReachedAndKept) {
  for (const std::size_t fullLiterals : {0u, 1u, 3u}) {
    const Bytes body = join({repeat(127 * fullLiterals, 0x22), {a, 0, 0, 0}});
    const Bytes image = imageWithBody(body);
    const std::size_t bound = qv::packedLengthBound(image.size(), -9);
    EXPECT_EQ(bound, 24 + 128 * fullLiterals + 6);
    qv::test::GuardedPage page;
    auto* area = reinterpret_cast<std::uint8_t*>(page.data()) + qv::test::GuardedPage::kSize - bound;
    QK_PACK(area, image.data());
    EXPECT_EQ(word32(Bytes(area, area + 12), 6), bound) << fullLiterals;
    EXPECT_EQ(unpack(Bytes(area, area + bound), image.size()), image) << fullLiterals;
  }
}

TEST(Unpacking, AnEmptyPackedBodyGivesTheHeaderAlone) {
  Bytes packed = imageWithBody({});
  setWord32(packed, 2, 400);  // 2-LENGTH claims a body that the packed image leaves as zeros
  setWord32(packed, 6, 24);
  const Bytes out = unpack(packed, 400);
  EXPECT_TRUE(std::equal(packed.begin(), packed.begin() + 6, out.begin()));
  EXPECT_EQ(word32(out, 6), 0u);
  EXPECT_TRUE(std::all_of(out.begin() + 24, out.end(), [](std::uint8_t x) { return x == 0; }));
}

TEST(Unpacking, ReadsCodesThePackerNeverWrites) {
  Bytes packed = imageWithBody({0x80, 0x00, 0x81, a});  // 128 zeros, nothing, one literal
  setWord32(packed, 2, 24 + 129);
  setWord32(packed, 6, static_cast<std::uint32_t>(packed.size()));
  const Bytes out = unpack(packed, 24 + 129);
  EXPECT_EQ(out[24 + 128], a);
  EXPECT_TRUE(std::all_of(out.begin() + 24, out.begin() + 24 + 128, [](std::uint8_t x) { return x == 0; }));
}

// The packed image lies at the very end of a page, the target at the end of another: reading or
// writing one byte outside either faults, and a refused image leaves the target as it was.
struct GuardedUnpack {
  qv::test::GuardedPage source, target;
  std::uint8_t* packed = nullptr;
  std::uint8_t* out = nullptr;
  std::size_t outLength = 0;

  GuardedUnpack(const Bytes& image, std::size_t targetLength) : outLength(targetLength) {
    packed = reinterpret_cast<std::uint8_t*>(source.data()) + qv::test::GuardedPage::kSize - image.size();
    std::copy(image.begin(), image.end(), packed);
    out = reinterpret_cast<std::uint8_t*>(target.data()) + qv::test::GuardedPage::kSize - targetLength;
    std::fill(out, out + targetLength, 0xCC);
  }
  bool targetUntouched() const {
    return std::all_of(out, out + outLength, [](std::uint8_t x) { return x == 0xCC; });
  }
};

struct Corruption {
  const char* name;
  void (*apply)(Bytes& packed);
};

class CorruptedPackedImage : public testing::TestWithParam<Corruption> {};

Bytes packedSample() {
  return samplePanels()[1].packed();
}

// A packed length that ends after the code and first byte of the image's first longer literal.
std::size_t insideALiteral(const Bytes& packed) {
  for (std::size_t at = 24; at < packed.size();) {
    const std::uint8_t code = packed[at];
    if (code >= 0x82) return at + 2;
    at += code > 0x80 ? 1 + (code - 0x80) : 1;
  }
  ADD_FAILURE() << "the sample has no literal of two bytes or more";
  return packed.size();
}

TEST_P(CorruptedPackedImage, IsRefusedWithoutReadingOrWritingOutside) {
  Bytes packed = packedSample();
  const std::uint32_t length = word32(packed, 2);
  GetParam().apply(packed);
  GuardedUnpack g(packed, length);
  QK_UNPACK(g.packed, g.out);
  EXPECT_TRUE(g.targetUntouched()) << qv::builder::dumpImage(packed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptedPackedImage,
    testing::Values(
        // 2-PACKED-LENGTH ends inside a literal: the image was cut short.
        Corruption{"Truncated",
                   [](Bytes& p) { setWord32(p, 6, static_cast<std::uint32_t>(insideALiteral(p))); }},
        // The items produce more than 2-LENGTH bytes.
        Corruption{"BodyClaimsMoreThanItsLength", [](Bytes& p) { setWord32(p, 2, word32(p, 2) - 1); }},
        Corruption{"ZeroRunPastTheEnd",
                   [](Bytes& p) {
                     p.push_back(0x7F);
                     setWord32(p, 6, static_cast<std::uint32_t>(p.size()));
                   }},
        Corruption{"LengthAboveTheLargestImage", [](Bytes& p) { setWord32(p, 2, 40000); }},
        Corruption{"LengthBelowTheHeader", [](Bytes& p) { setWord32(p, 2, 20); }},
        Corruption{"PackedLengthBelowTheHeader", [](Bytes& p) { setWord32(p, 6, 23); }},
        Corruption{"PackedLengthZero", [](Bytes& p) { setWord32(p, 6, 0); }},
        Corruption{"PackedLengthAboveTheBound", [](Bytes& p) { setWord32(p, 6, 0x7FFFFFF0); }},
        Corruption{"PackedLengthHuge", [](Bytes& p) { setWord32(p, 6, 0xFFFFFFFF); }}),
    [](const testing::TestParamInfo<Corruption>& i) { return i.param.name; });

TEST(CorruptedPackedImage, TheIntactSampleUnpacksInTheSameGuard) {
  const Bytes packed = packedSample();
  GuardedUnpack g(packed, word32(packed, 2));
  std::fill(g.out, g.out + g.outLength, 0);
  QK_UNPACK(g.packed, g.out);
  EXPECT_EQ(Bytes(g.out, g.out + g.outLength), samplePanels()[1].image);
}

// A COBOL program calls from threads of its own, whose stacks CreateThread aligns to 4 bytes only:
// the entries and their vector code take any stack as it comes.
struct ThreadCall {
  unsigned offset;
  Bytes image, packed, back;
};

void packAndUnpack(void* p) {
  auto& c = *static_cast<ThreadCall*>(p);
  c.packed = pack(c.image);
  c.back = unpack(c.packed, c.image.size());
}

DWORD WINAPI callOnTheStackAsGiven(void* p) {
  callWithStackAt(static_cast<ThreadCall*>(p)->offset, packAndUnpack, p);
  return 0;
}

TEST(Packing, RunsFromAThreadWhoseStackIsAlignedTo4BytesOnly) {
  for (const unsigned offset : {0u, 4u, 8u, 12u}) {
    ThreadCall call{offset, samplePanels()[1].image, {}, {}};
    const HANDLE thread = CreateThread(nullptr, 0, callOnTheStackAsGiven, &call, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, 30000), WAIT_OBJECT_0) << offset;
    CloseHandle(thread);
    EXPECT_LT(call.packed.size(), call.image.size()) << offset;
    EXPECT_EQ(call.back, call.image) << offset;
  }
}

TEST(Packing, RefusesALengthOutsideTheImageSizes) {
  for (const std::uint32_t length : {0u, 23u, 32307u, 0xFFFFFFFFu}) {
    Bytes image = imageWithBody(Bytes(100, 1));
    setWord32(image, 2, length);
    Bytes area(image.size() + 2000, 0xEE);
    QK_PACK(area.data(), image.data());
    EXPECT_TRUE(std::all_of(area.begin(), area.end(), [](std::uint8_t x) { return x == 0xEE; })) << length;
  }
}

}  // namespace
