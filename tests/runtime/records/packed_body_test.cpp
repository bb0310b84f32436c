// The body loops of the packing, plain and with SSE2, against the packing rules written out byte
// by byte: the same items on random bodies up to the largest image, the same unpacked bytes and
// refusals on intact and corrupted bodies, and the same boundary bitmap from both zero scans.
#include "runtime/records/packed_body.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "runtime/records/item_boundaries.h"
#include "runtime/records/panel_definition.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr qv::Simd kBoth[] = {qv::Simd::None, qv::Simd::Sse2};
constexpr std::size_t kLargestBody = qv::kLargestImage - 12;

bool threeZerosAt(const Bytes& b, std::size_t p) {
  return b[p] == 0 && b[p + 1] == 0 && b[p + 2] == 0;
}

// The packer's rules: a window of up to 127 bytes; a zero run when it begins with three zeros,
// else a literal up to the first three zeros wholly inside it; the last 1 to 3 bytes a literal.
Bytes packedByTheRules(const Bytes& body) {
  Bytes out;
  std::size_t at = 0;
  while (body.size() - at > 3) {
    const std::size_t n = std::min<std::size_t>(body.size() - at, 127);
    std::size_t item = 0;
    if (threeZerosAt(body, at)) {
      while (item < n && body[at + item] == 0) ++item;
      out.push_back(static_cast<std::uint8_t>(item));
    } else {
      item = n;
      for (std::size_t p = 1; p + 3 <= n; ++p) {
        if (threeZerosAt(body, at + p)) {
          item = p;
          break;
        }
      }
      out.push_back(static_cast<std::uint8_t>(128 + item));
      out.insert(out.end(), body.begin() + at, body.begin() + at + item);
    }
    at += item;
  }
  if (at < body.size()) {
    out.push_back(static_cast<std::uint8_t>(128 + body.size() - at));
    out.insert(out.end(), body.begin() + at, body.end());
  }
  return out;
}

// The unpacker's rules: every item must end inside the body and the image; nothing is written
// unless all of them do, and then only the literals' bytes.
std::optional<Bytes> unpackedByTheRules(const Bytes& packed, Bytes image) {
  std::size_t at = 0, out = 0;
  while (at < packed.size()) {
    const std::uint8_t code = packed[at];
    const std::size_t n = code > 128 ? code - 128 : code;
    if (code > 128 && at + 1 + n > packed.size()) return std::nullopt;
    if (out + n > image.size()) return std::nullopt;
    at += code > 128 ? 1 + n : 1;
    out += n;
  }
  for (at = 0, out = 0; at < packed.size();) {
    const std::uint8_t code = packed[at];
    if (code > 128) {
      std::copy(packed.begin() + at + 1, packed.begin() + at + 1 + (code - 128), image.begin() + out);
      at += 1 + (code - 128);
      out += code - 128;
    } else {
      at += 1;
      out += code;
    }
  }
  return image;
}

// Bodies of zero runs and other bytes of every length that matters: runs of three, runs the window
// cuts, lone zeros and pairs inside literals, literals the window cuts, and all of them at the end.
Bytes randomBody(std::mt19937& random, std::size_t length) {
  Bytes body;
  const int style = static_cast<int>(random() % 4);
  while (body.size() < length) {
    const std::size_t n = style == 0   ? 1 + random() % (random() % 4 == 0 ? 300 : 6)
                          : style == 1 ? 1 + random() % 140
                          : style == 2 ? 1 + random() % 20
                                       : 1 + random() % 4;
    const bool zeros = random() % 2 == 0;
    for (std::size_t i = 0; i < n; ++i)
      body.push_back(zeros || random() % 5 == 0 ? 0 : static_cast<std::uint8_t>(1 + random() % 255));
  }
  body.resize(length);
  return body;
}

std::size_t anyLength(std::mt19937& random) {
  return random() % 3 == 0 ? random() % 700 : random() % (kLargestBody + 1);
}

TEST(PackedBody, PacksByTheRulesOnBothPaths) {
  std::mt19937 random(20260422);
  for (int round = 0; round < 400; ++round) {
    const Bytes body = randomBody(random, anyLength(random));
    const Bytes expected = packedByTheRules(body);
    for (const qv::Simd simd : kBoth) {
      // The area of the packer's bound, then canaries that must stay.
      Bytes out(body.size() + body.size() / 127 + 2 + 64, 0xEE);
      const std::size_t written = qv::packBody(body.data(), body.size(), out.data(), simd);
      ASSERT_EQ(written, expected.size()) << "round " << round << " simd " << int(simd);
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), out.begin())) << "round " << round;
      ASSERT_TRUE(std::all_of(out.begin() + written, out.end(), [](std::uint8_t b) { return b == 0xEE; }))
          << "bytes past the items were written, round " << round << " simd " << int(simd);
    }
  }
}

TEST(PackedBody, UnpacksAndRefusesByTheRulesOnBothPaths) {
  std::mt19937 random(20260423);
  for (int round = 0; round < 600; ++round) {
    const Bytes body = randomBody(random, anyLength(random));
    Bytes packed = packedByTheRules(body);
    std::size_t room = body.size();
    // Intact, a byte changed, the body cut short, or an image too short for the items.
    switch (round % 4) {
      case 1:
        if (!packed.empty()) packed[random() % packed.size()] = static_cast<std::uint8_t>(random());
        break;
      case 2:
        packed.resize(random() % (packed.size() + 1));
        break;
      case 3:
        room = random() % (body.size() + 1);
        break;
    }
    // The image holds other bytes where the runs go: they must stay.
    Bytes image(room);
    for (std::uint8_t& b : image) b = random() % 3 == 0 ? static_cast<std::uint8_t>(random()) : 0;
    const std::optional<Bytes> expected = unpackedByTheRules(packed, image);
    for (const qv::Simd simd : kBoth) {
      Bytes out = image;
      out.resize(room + 64, 0xEE);
      const qv::PackingOutcome outcome = qv::unpackBody(packed.data(), packed.size(), out.data(), room, simd);
      ASSERT_EQ(outcome == qv::PackingOutcome::Done, expected.has_value())
          << "round " << round << " simd " << int(simd);
      const Bytes& want = expected ? *expected : image;
      ASSERT_TRUE(std::equal(want.begin(), want.end(), out.begin()))
          << (expected ? "unpacked bytes differ" : "a refused body changed the image") << ", round " << round;
      ASSERT_TRUE(std::all_of(out.begin() + room, out.end(), [](std::uint8_t b) { return b == 0xEE; }))
          << "bytes past the image were written, round " << round << " simd " << int(simd);
    }
  }
}

TEST(ItemBoundaries, BothZeroScansMarkTheRunsOfThreeZeros) {
  std::mt19937 random(20260424);
  constexpr std::size_t kWords = 40;
  for (int round = 0; round < 300; ++round) {
    const Bytes in = randomBody(random, 32 * kWords + 32);
    for (const qv::Simd simd : kBoth) {
      std::uint32_t bits[kWords + 3];
      qv::markItemBoundaries(in.data(), kWords, bits, simd);
      for (std::size_t i = 0; i < 32 * kWords; ++i) {
        const auto zero = [&](std::ptrdiff_t p) { return p >= 0 && in[static_cast<std::size_t>(p)] == 0; };
        const auto three = [&](std::ptrdiff_t p) { return zero(p) && zero(p + 1) && zero(p + 2); };
        const std::ptrdiff_t p = static_cast<std::ptrdiff_t>(i);
        const bool boundary = (three(p) && !zero(p - 1)) || (!zero(p) && three(p - 3));
        ASSERT_EQ((bits[i / 32] >> (i % 32)) & 1, boundary ? 1u : 0u)
            << "position " << i << " round " << round << " simd " << int(simd);
      }
    }
  }
}

}  // namespace
