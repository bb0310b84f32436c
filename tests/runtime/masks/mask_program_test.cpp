// The mask program's common steps: sign tables kept until QV_MASK_INIT, lengths outside 1 to 5000,
// the invalid-definition box, and the work mask copied from a stored mask.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/masks/mask_call.h"
#include "runtime/masks/stored_mask.h"
#include "runtime/records/winapi_record.h"
#include "tests/runtime/masks/mask_test_support.h"

namespace {

using qv::LocaleInfo;
using qv::test::alternateSigns;
using qv::test::Mask;
using qv::test::numericMask;
using qv::test::patternMask;
using qv::test::pinnedLocale;
using qv::test::TextItem;
namespace type = qv::mask::type;

// Calls the entry directly, because runMask starts with QV_MASK_INIT and would hide whether the
// sign tables are kept.
std::string formatWithoutInit(std::string_view value, std::int16_t length, const LocaleInfo& locale) {
  TextItem t(value);
  const char type = 0;
  const Mask mask = numericMask(qv::mask::numeric::kShowPlus);
  QV_MASK(t.data(), &type, &length, &locale, &mask.bytes);
  return t.data();
}

// Under the alternate signs '}' is a negative 0, so "0012}" is -120. Under the pinned signs ')' is
// a negative 9, so "00012)" is -129. A last character that the tables in force do not know makes
// the whole value show as 0, which tells the two tables apart.
TEST(SignTables, StayUntilMaskInitAndFollowTheNextLocaleAfterIt) {
  QV_MASK_INIT();
  EXPECT_EQ(formatWithoutInit("0012}", 5, alternateSigns()), "-120");
  // A changed locale block alone changes nothing: the tables were taken at the first call.
  EXPECT_EQ(formatWithoutInit("0012}", 5, pinnedLocale()), "-120");
  EXPECT_EQ(formatWithoutInit("00012)", 6, pinnedLocale()), "0");
  QV_MASK_INIT();
  EXPECT_EQ(formatWithoutInit("00012)", 6, pinnedLocale()), "-129");
  // The alternate block is passed again, but the call before has already taken the pinned tables.
  EXPECT_EQ(formatWithoutInit("0012}", 5, alternateSigns()), "0") << "'}' is no sign character any more";
}

TEST(MaskLength, ZeroOrNegativeDoesNothing) {
  // -32768 is the lowest value the length can hold, and turning its sign round would not fit in 16
  // bits.
  for (std::int16_t length : {0, -1, -32768}) {
    for (bool format : {true, false}) {
      const auto r = qv::test::runMask(format, "1234", 2, length, pinnedLocale(), {});
      EXPECT_EQ(r.rc, format ? 0 : qv::mask::kNoLength);
      EXPECT_EQ(r.after, r.before);
    }
  }
}

TEST(MaskLength, TheWholeTextItemIsTheLongestField) {
  // 5000 data characters fill TEXT: no X'00' goes beyond it.
  const std::string full(qv::mask::kTextSize, 'A');
  for (std::int16_t length : {5000, 6000}) {
    // Called directly and not through parsed, which would add an X'00' as byte 5001 and so
    // overwrite the guard.
    const auto r = qv::test::runMask(false, full, type::kAnyCharacters, length, pinnedLocale(), {});
    EXPECT_EQ(std::string(r.after.data(), qv::mask::kTextSize), full);
    const auto s = qv::test::runMask(false, std::string("12\0", 3), type::kSymbolic, length, pinnedLocale(),
                                     patternMask(0, '9', "99"));
    // A short entry stands at the right end with zeros before it: "12" fills the last two of 5000
    // bytes. A length of 6000 must give the same place, as it is cut to 5000.
    EXPECT_EQ(s.after[qv::mask::kTextSize - 1], '2');
    EXPECT_EQ(s.after[qv::mask::kTextSize - 3], '0');
    const auto n = qv::test::runMask(false, std::string("12\0", 3), 0, length, pinnedLocale(), {});
    EXPECT_EQ(std::string(n.after.data() + qv::mask::kTextSize - 3, 3), "012");
  }
  // The longest shown text is 4999 characters and its X'00'.
  const auto shown =
      qv::test::runMask(true, full, type::kAnyCharacters, 5000, pinnedLocale(), patternMask(0, 'X', "-X"));
  // The pattern's '-' and 5000 data characters would need 5001 places, so the end of the data is
  // cut to leave room for the X'00'.
  EXPECT_EQ(shown.text.size(), 4999u);
  EXPECT_EQ(shown.text.substr(0, 3), "-AA");
}

struct SeenService {
  int calls = 0;
  std::int16_t function = 0;
  std::vector<char> bufferA;
};
// Global because the replacement service is a plain function with no state of its own. Set it back
// to {} before each use, or the calls add up.
SeenService seen;

void recordingServices(void* record, void* a, void*, void*, void*, void*, void*) {
  ++seen.calls;
  seen.function = static_cast<qv::WinapiRecord*>(record)->FUNCTION_CODE;
  const char* bytes = static_cast<const char*>(a);
  // The bytes are copied so that they can be checked after the service has returned. The copy
  // covers the highest offset read below, 1008, with its two bytes.
  seen.bufferA.assign(bytes, bytes + 1014);
}

std::string field(const std::vector<char>& b, std::size_t at, std::size_t n) {
  return std::string(b.data() + at, n);
}
std::int16_t number(const std::vector<char>& b, std::size_t at) {
  std::int16_t v;
  // Copied byte by byte, since the vector promises no alignment for a 16-bit number at this
  // offset.
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

TEST(InvalidDefinition, MoreDecimalsThanCharactersShowTheBoxAndParseWithTheLength) {
  // The service is shared by the whole process. It is put back before the checks, so a failed
  // ASSERT cannot leave the recording one in place for later tests.
  qv::mask::ServicesCall saved = qv::mask::masksServicesCall();
  qv::mask::masksServicesCall() = recordingServices;
  seen = {};
  const auto r = qv::test::parsed(".25", 5, 3, {});
  qv::mask::masksServicesCall() = saved;

  EXPECT_MASK_TEXT(r, "250");
  ASSERT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.function, 80);
  // The text must not be longer than 200 characters, or the unsigned subtraction wraps round to a
  // huge count.
  const auto pad = [](std::string s) { return s.append(200 - s.size(), ' '); };
  EXPECT_EQ(field(seen.bufferA, 2, 200), pad("GUI Quorvel (QV_MASK) version 254"));
  EXPECT_EQ(field(seen.bufferA, 202, 200), pad("The definition for the current field is invalid; please"));
  EXPECT_EQ(field(seen.bufferA, 402, 200), pad(" examine it in the panel editor.  Data in this"));
  EXPECT_EQ(field(seen.bufferA, 602, 200), pad("field may be incorrect or invalid!"));
  // The text fields lie 200 bytes apart from offset 2. The unused one holds X'00' and not blanks,
  // unlike the padding of the others.
  EXPECT_EQ(field(seen.bufferA, 802, 200), std::string(200, '\0')) << "the fourth line is empty";
  EXPECT_EQ(number(seen.bufferA, 1002), 0) << "an OK button";
  EXPECT_EQ(number(seen.bufferA, 1004), 1) << "the warning icon";
  EXPECT_EQ(number(seen.bufferA, 1006), 0);
  EXPECT_EQ(number(seen.bufferA, 1008), 0);

  // Formatting takes the length as the decimal places without a word.
  seen = {};
  qv::mask::masksServicesCall() = recordingServices;
  // Three digits with three decimal places leave no whole part, so a 0 is put before the point.
  EXPECT_MASK_TEXT(qv::test::formatted("125", 5, 3), "0.125");
  qv::mask::masksServicesCall() = saved;
  EXPECT_EQ(seen.calls, 0);
}

// The work mask after a stored mask: the bytes copied, the rest of the work area and the bytes after
// it as they were.
struct WorkArea {
  qv::mask::FieldMask mask;
  // Lies directly behind the mask, as both hold only bytes, so a copy that runs too far shows up
  // here.
  char guard[8];
};

TEST(StoredMask, IsCopiedOverTheStartOfTheWorkMask) {
  std::vector<char> image(64, 'i');
  image[9] = 'A';
  image[10] = 'B';
  image[11] = 'C';
  WorkArea w;
  std::memset(&w, 'w', sizeof w);
  // Positions count from 1: position 10 is image[9], the 'A'. The two 'w' after the three copied
  // bytes show that the rest of the work mask is not cleared.
  EXPECT_EQ(qv::mask::copyStoredMask(image, 10, 3, w.mask), 3);
  EXPECT_EQ(qv::test::hexBytes(reinterpret_cast<char*>(w.mask.BYTES), 5), "41 42 43 77 77");
}

TEST(StoredMask, LongerThanTheWorkMaskIsCut) {
  std::vector<char> image(4000, 'i');
  WorkArea w;
  std::memset(&w, 'w', sizeof w);
  // The result is the number of bytes copied, not the 2000 asked for.
  EXPECT_EQ(qv::mask::copyStoredMask(image, 1, 2000, w.mask), 1024);
  EXPECT_EQ(w.mask.BYTES[1023], 'i');
  EXPECT_EQ(qv::test::hexBytes(w.guard, sizeof w.guard), "77 77 77 77 77 77 77 77");
}

TEST(StoredMask, OutsideTheImageCopiesOnlyWhatLiesInIt) {
  std::vector<char> image(100, 'i');
  WorkArea w;
  std::memset(&w, 'w', sizeof w);
  // Positions 95 to 100 are the last six bytes of the image, so six of the 20 are copied.
  EXPECT_EQ(qv::mask::copyStoredMask(image, 95, 20, w.mask), 6);
  EXPECT_EQ(w.mask.BYTES[5], 'i');
  EXPECT_EQ(w.mask.BYTES[6], 'w');
  // Position 0 lies before the image and 101 just behind it. These and a negative length copy
  // nothing.
  EXPECT_EQ(qv::mask::copyStoredMask(image, 0, 20, w.mask), 0);
  EXPECT_EQ(qv::mask::copyStoredMask(image, 101, 20, w.mask), 0);
  EXPECT_EQ(qv::mask::copyStoredMask(image, 1, -5, w.mask), 0);
  qv::mask::clearMask(w.mask);
  // Reads the last four bytes of the mask and the first four of the guard: clearing must reach the
  // end of the mask and stop there.
  EXPECT_EQ(qv::test::hexBytes(reinterpret_cast<char*>(w.mask.BYTES) + 1020, 8), "00 00 00 00 77 77 77 77");
}

}  // namespace
