// Trials of the entries that take texts, masks and locale blocks: QV_MASK and QV_DEMASK with
// values, typed texts, masks of every kind and locale blocks, mostly near what panels hold and
// now and then anything; QK_GETSTRINGEXTENT with texts of any bytes.
#include <algorithm>
#include <cstring>

#include "runtime/records/locale_info.h"
#include "runtime/entries.h"
#include "runtime/masks/field_mask.h"
#include "tests/runtime/hostile_inputs/trial.h"
#include "tests/runtime/masks/mask_test_support.h"

namespace qv::hostile {
namespace {

namespace type = qv::mask::type;
using qv::mask::kMaskSize;
using qv::mask::kTextSize;

constexpr std::uint8_t kUnwritten = 0xEE;

struct MaskInput {
  Bytes text = Bytes(kTextSize, 0);
  char dataType = 0;
  std::int16_t length = 0;
  Bytes locale = Bytes(sizeof(LocaleInfo), 0);
  Bytes mask = Bytes(kMaskSize, 0);
};

bool numericType(char dataType) {
  return static_cast<std::uint8_t>(dataType) <= qv::mask::kMaxDecimals;
}

char anyDataType(Random& r) {
  const int k = static_cast<int>(r.below(100));
  if (k < 35) return static_cast<char>(r.below(qv::mask::kMaxDecimals + 1));
  if (k < 50) return static_cast<char>(r.pick<std::uint8_t>({type::kDate, type::kPickerDate}));
  if (k < 60) return static_cast<char>(type::kTime);
  if (k < 65) return static_cast<char>(r.pick<std::uint8_t>({type::kPickerTime, type::kHexadecimal}));
  if (k < 80)
    return static_cast<char>(
        r.pick<std::uint8_t>({type::kAnyCharacters, type::kAlphabetic, type::kAlphanumeric, type::kDigits}));
  if (k < 90) return static_cast<char>(type::kSymbolic);
  return static_cast<char>(r.byte());
}

std::int16_t anyLength(Random& r, char dataType) {
  const int k = static_cast<int>(r.below(100));
  if (k < 15 && !numericType(dataType)) return r.pick<std::int16_t>({4, 6, 8});
  if (k < 75) return static_cast<std::int16_t>(r.between(1, 20));
  if (k < 85) return static_cast<std::int16_t>(r.between(21, 100));
  if (k < 90) return static_cast<std::int16_t>(r.between(101, kTextSize));
  if (k < 95) return static_cast<std::int16_t>(r.between(kTextSize + 1, 32767));
  return static_cast<std::int16_t>(-static_cast<int>(r.below(32769)));
}

// Characters a typed text or a value is made of: mostly digits and the symbols around numbers.
char anyCharacter(Random& r) {
  const int k = static_cast<int>(r.below(100));
  if (k < 55) return static_cast<char>('0' + r.below(10));
  if (k < 80)
    return r.pick<char>({'.', ',', '-', '+', '(', ')', ' ', '/', ':', '$', '*', 'C', 'R', ')', '}', '{'});
  if (k < 90) return static_cast<char>(r.between('A', 'z'));
  return static_cast<char>(r.byte());
}

// TEXT: a value or typed text, ended by X'00' (now and then not at all), then any bytes.
Bytes anyText(Random& r) {
  Bytes t(kTextSize, 0);
  const std::size_t n = r.percent(90) ? r.below(30) : r.below(kTextSize + 1);
  for (std::size_t i = 0; i < n; ++i) t[i] = static_cast<std::uint8_t>(anyCharacter(r));
  if (n < t.size()) t[n] = 0;
  const bool noEnd = r.percent(5);
  for (std::size_t i = n + 1; i < t.size(); ++i) {
    t[i] = r.percent(3) ? r.byte() : static_cast<std::uint8_t>(anyCharacter(r));
    if (noEnd && t[i] == 0) t[i] = '7';
  }
  if (noEnd && n < t.size()) t[n] = '9';
  return t;
}

// The DLL takes its sign tables from the locale block of its first mask call and keeps them: that
// call is made once, with the system's own sign characters, before any input is given, so that
// each input gives the same results alone as in a run.
void setSignTables() {
  static const bool set = [] {
    const LocaleInfo locale = test::pinnedLocale();
    char text[kTextSize] = "1";
    const char dataType = 0;
    const std::int16_t length = 1;
    const Bytes mask(kMaskSize, 0);
    QV_MASK(text, &dataType, &length, &locale, mask.data());
    return true;
  }();
  (void)set;
}

Bytes anyLocale(Random& r) {
  LocaleInfo l = test::pinnedLocale();
  auto* b = reinterpret_cast<std::uint8_t*>(&l);
  const int changes = r.percent(30) ? 0 : static_cast<int>(r.between(1, 6));
  for (int k = 0; k < changes; ++k) {
    switch (r.below(4)) {
      case 0:  // a separator or order: a digit, X'00' or anything
        b[r.below(6)] = r.percent(50) ? static_cast<std::uint8_t>('0' + r.below(10))
                                      : r.pick<std::uint8_t>({0, r.byte()});
        break;
      case 1: {  // a sign or currency text of any length, up to one without X'00'
        char* text = r.pick<char*>({l.NEGATIVE_SIGN, l.POSITIVE_SIGN, l.CURRENCY_SYMBOL});
        const std::size_t n = r.below(17);
        std::memset(text, 0, 16);
        for (std::size_t i = 0; i < n; ++i) text[i] = anyCharacter(r);
        break;
      }
      case 2:  // the sign characters, which the DLL reads no more
        b[54 + r.below(6)] = r.byte();
        break;
      default:
        b[r.below(sizeof l)] = r.byte();
        break;
    }
  }
  return Bytes(b, b + sizeof l);
}

// A mask of the data type's kind, now and then of another kind, with a few bytes changed.
Bytes anyMask(Random& r, char dataType) {
  Bytes m(kMaskSize, 0);
  const char kind = r.percent(80) ? dataType : anyDataType(r);
  m[0] = r.byte();
  if (numericType(kind)) {
    m[1] = r.byte();
    m[2] = r.percent(60) ? 0 : static_cast<std::uint8_t>(anyCharacter(r));
    m[3] = r.pick<std::uint8_t>(
        {0, 1, static_cast<std::uint8_t>(anyCharacter(r)), static_cast<std::uint8_t>('0' + r.below(10))});
    m[4] = r.pick<std::uint8_t>({0, 1, 2, static_cast<std::uint8_t>(anyCharacter(r))});
    for (int slot = 5; slot <= 7; ++slot)
      m[slot] = r.percent(50) ? 0 : r.percent(60) ? static_cast<std::uint8_t>(r.between(1, 22)) : r.byte();
    for (std::size_t i = 8; i < 8 + r.below(60); ++i) m[i] = static_cast<std::uint8_t>(anyCharacter(r));
  } else if (kind == 'N' || kind == 'D' || kind == 'U') {
    m[2] = r.percent(50) ? 0 : static_cast<std::uint8_t>(anyCharacter(r));
  } else {
    const char indicator = r.pick<char>({'9', 'X', '#', anyCharacter(r)});
    m[1] = static_cast<std::uint8_t>(indicator);
    // A pattern of any length; one that fills the mask has no X'00' after it.
    const std::size_t n = r.percent(90) ? r.below(40) : r.below(kMaskSize - 1);
    for (std::size_t i = 0; i < n; ++i)
      m[2 + i] = static_cast<std::uint8_t>(
          r.percent(50) ? indicator : r.pick<char>({'-', '(', ')', ' ', '/', anyCharacter(r)}));
    if (r.percent(5)) {
      for (std::size_t i = 2; i < m.size(); ++i) m[i] = m[i] ? m[i] : static_cast<std::uint8_t>(indicator);
    }
  }
  const int changes = r.percent(70) ? 0 : static_cast<int>(r.between(1, 8));
  for (int k = 0; k < changes; ++k) m[r.percent(80) ? r.below(16) : r.below(m.size())] = r.byte();
  if (r.percent(2)) std::generate(m.begin(), m.end(), [&] { return r.byte(); });
  return m;
}

MaskInput anyMaskInput(Random& r, bool parse) {
  MaskInput in;
  in.dataType = anyDataType(r);
  in.length = anyLength(r, in.dataType);
  // A numeric parse whose decimals exceed LENGTH shows a box to the user: not here.
  if (parse && numericType(in.dataType) && in.length > 0 && in.dataType > in.length)
    in.dataType = static_cast<char>(r.below(static_cast<std::uint64_t>(in.length) + 1));
  in.text = anyText(r);
  in.locale = anyLocale(r);
  in.mask = anyMask(r, in.dataType);
  return in;
}

Bytes bytesOf(const void* p, std::size_t n) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  return Bytes(b, b + n);
}

void maskCall(Trial& t, bool parse) {
  setSignTables();
  const MaskInput in = anyMaskInput(t.random, parse);
  const Bytes dataType = bytesOf(&in.dataType, 1), length = bytesOf(&in.length, 2);
  t.input("text", in.text);
  t.input("data type", dataType);
  t.input("length", length);
  t.input("locale", in.locale);
  t.input("mask", in.mask);
  const Outcome o = t.twice([&](std::uint8_t pattern) {
    std::uint8_t* text = t.place(0, in.text);
    const std::uint8_t* d = t.place(1, dataType);
    const std::uint8_t* l = t.place(2, length);
    const std::uint8_t* locale = t.place(3, in.locale);
    const std::uint8_t* mask = t.place(4, in.mask);
    const auto* c = reinterpret_cast<const char*>(d);
    const auto* n = reinterpret_cast<const std::int16_t*>(l);
    const auto* li = reinterpret_cast<const LocaleInfo*>(locale);
    fillStack(pattern);
    Outcome out;
    out.status = parse ? QV_DEMASK(reinterpret_cast<char*>(text), c, n, li, mask)
                       : QV_MASK(reinterpret_cast<char*>(text), c, n, li, mask);
    t.expectUnchanged(d, dataType, "the data type");
    t.expectUnchanged(l, length, "the length");
    t.expectUnchanged(locale, in.locale, "the locale block");
    t.expectUnchanged(mask, in.mask, "the mask");
    out.bytes.assign(text, text + kTextSize);
    return out;
  });
  if (!parse) {
    t.expect(o.status == 0, "QV_MASK returned " + std::to_string(o.status));
  } else {
    t.expect(o.status == 0 || o.status == 1 || o.status == 4 || o.status == 8 || o.status == 16,
             "QV_DEMASK returned " + std::to_string(o.status));
  }
  if (in.length <= 0) t.expect(o.bytes == in.text, "a call without length changed TEXT");
}

}  // namespace

void maskTrial(Trial& t) {
  maskCall(t, false);
}

void demaskTrial(Trial& t) {
  maskCall(t, true);
}

void getStringExtentTrial(Trial& t) {
  Random& r = t.random;
  // A text of any bytes but X'00', ended by X'00'.
  Bytes text(r.percent(95) ? r.below(80) : r.below(4000), 0);
  for (std::uint8_t& b : text)
    b = r.percent(80) ? static_cast<std::uint8_t>(r.between(' ', '~'))
                      : static_cast<std::uint8_t>(r.between(1, 255));
  text.push_back(0);
  const std::int32_t window =
      r.percent(80) ? 0 : r.pick<std::int32_t>({-1, 1, 0x10010, static_cast<std::int32_t>(r.next())});
  const Bytes hwnd = bytesOf(&window, 4), unset(16, kUnwritten);
  t.input("window", hwnd);
  t.input("text", text);
  t.twice([&](std::uint8_t pattern) {
    const std::uint8_t* w = t.place(0, hwnd);
    const std::uint8_t* s = t.place(1, text);
    std::uint8_t* record = t.place(2, unset);
    fillStack(pattern);
    QK_GETSTRINGEXTENT(reinterpret_cast<const std::int32_t*>(w), reinterpret_cast<const char*>(s),
                       reinterpret_cast<TextExtentRecord*>(record));
    t.expectUnchanged(w, hwnd, "the window handle");
    t.expectUnchanged(s, text, "the text");
    return Outcome{0, Bytes(record, record + 16)};
  });
}

}  // namespace qv::hostile
