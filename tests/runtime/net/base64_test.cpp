// The Base64 encoder: the RFC 4648 test vectors, the output-room rule that writes nothing when the
// text would not fit, and inputs far beyond the encoder's 3000-byte views against CryptoAPI's own.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <wincrypt.h>

#include <string>

#include "runtime/entries.h"
#include "runtime/records/transport_records.h"

namespace {

// Runs the Base64 encoder through one helper, which lends it a marked output area and returns the
// count together with that whole area. The tests can thus check the text and also what was left
// untouched: first with fixed vectors, then at the limits of the output room, then against the
// system's encoder.
struct Encoded {
  std::int32_t count;
  std::string output;  // the whole output area
};

Encoded encode(const std::string& input, std::int32_t room, char fill = '#') {
  Base64ControlRecord r{};
  r.INPUT_LENGTH = static_cast<std::int32_t>(input.size());
  r.OUTPUT_SIZE = room;
  // A count that no test expects, so a call that leaves OUTPUT_COUNT unset is noticed.
  r.OUTPUT_COUNT = 12345;
  // Eight bytes more than the encoder is told about reveal a write past the room. '#' is not in
  // the Base64 alphabet, so it cannot be mistaken for output.
  std::string output(static_cast<std::size_t>(room > 0 ? room : 0) + 8, fill);
  Q_BASE64(&r, input.data(), output.data());
  return {r.OUTPUT_COUNT, output};
}

std::string text(const Encoded& e) { return e.count > 0 ? e.output.substr(0, e.count) : std::string(); }

TEST(Base64, Rfc4648Vectors) {
  const struct {
    const char* input;
    const char* output;
  } cases[] = {{"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},  {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    const Encoded e = encode(c.input, 64);
    EXPECT_EQ(text(e), c.output) << c.input;
    EXPECT_EQ(e.output[e.count], '#') << "the rest of the area stays as it was";
  }
  // Every byte value, through the whole alphabet.
  EXPECT_EQ(text(encode(std::string("\x00\x10\x83\x10\x51\x87\x20\x92\x8b\x30\xd3\x8f\x41\x14\x93\x51"
                                    "\x55\x97\x61\x96\x9b\x71\xd7\x9f\x82\x18\xa3\x92\x59\xa7\xa2\x9a"
                                    "\xab\xb2\xdb\xaf\xc3\x1c\xb3\xd3\x5d\xb7\xe3\x9e\xbb\xf3\xdf\xbf",
                                    48),
                        64)),
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
}

TEST(Base64, NothingIsWrittenWhenThereIsNothingToEncodeOrNoRoom) {
  const Encoded empty = encode("", 16);
  EXPECT_EQ(empty.count, -1);
  EXPECT_EQ(empty.output, std::string(24, '#'));
  EXPECT_EQ(encode("abc", 0).count, -1);

  const std::string hundred(100, 'q');
  // 100 bytes make 34 groups of up to three and so 34 * 4 = 136 characters: 135 is one short,
  // while 136 is enough, with no room needed for a closing X'00'. The 143 below is 135 plus the 8
  // spare bytes.
  const Encoded tooSmall = encode(hundred, 135);
  EXPECT_EQ(tooSmall.count, -1);
  EXPECT_EQ(tooSmall.output, std::string(143, '#'));
  EXPECT_EQ(encode(hundred, 136).count, 136);
  EXPECT_EQ(encode(hundred, 500).count, 136);
}

TEST(Base64, LongInputsMatchTheSystemEncoder) {
  for (const std::size_t size : {2999u, 3000u, 3001u, 4000u, 10007u, 70000u}) {
    std::string input(size, '\0');
    // The i / 7 term keeps the bytes from repeating every 256, so data taken from the wrong place
    // in the input changes the text.
    for (std::size_t i = 0; i < size; ++i) input[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    DWORD length = 0;
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    const auto* bytes = reinterpret_cast<const BYTE*>(input.data());
    // Without a buffer the call reports the size including the closing X'00'; the second call sets
    // the length without it, hence the resize.
    ASSERT_TRUE(CryptBinaryToStringA(bytes, static_cast<DWORD>(size), flags, nullptr, &length));
    std::string expected(length, '\0');
    ASSERT_TRUE(CryptBinaryToStringA(bytes, static_cast<DWORD>(size), flags, expected.data(), &length));
    expected.resize(length);
    const Encoded e = encode(input, static_cast<std::int32_t>((size + 2) / 3 * 4));
    EXPECT_EQ(e.count, static_cast<std::int32_t>((size + 2) / 3 * 4)) << size;
    EXPECT_EQ(text(e), expected) << size;
  }
}

}  // namespace
