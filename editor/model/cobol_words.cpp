// The character checks of names, pictures and values, applied to pasted controls and menu elements.
#include "editor/model/cobol_words.h"

#include <algorithm>
#include <cctype>

#include "common/fixed_text.h"

namespace qv::model {
namespace {

// Judges whether a text may stand as a COBOL name, picture or value, and blanks control fields
// that fail. The public checks trim their input and scan it without changing it. keepCobolFields
// runs them through keepField, which rewrites each field in place, and it goes name, picture,
// value because the value is judged by the picture that remains. Empty text passes all three field
// checks, so a blank field is not counted as cleared.
constexpr std::string_view kPictureSymbols = "ABEGNPSVXZCRDabegnpsvxzcrd0123456789/,.+-*$()";
constexpr std::string_view kFigurativeConstants[] = {
    "ZERO",       "ZEROS",      "ZEROES",      "SPACE", "SPACES", "LOW-VALUE",
    "LOW-VALUES", "HIGH-VALUE", "HIGH-VALUES", "QUOTE", "QUOTES",
};

bool nameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool figurative(std::string_view value) {
  const std::string upper = upperCase(value);
  return std::find(std::begin(kFigurativeConstants), std::end(kFigurativeConstants), upper) !=
         std::end(kFigurativeConstants);
}

// A sign, then digits with at most one decimal point or comma.
bool numericLiteral(std::string_view value) {
  if (!value.empty() && (value[0] == '+' || value[0] == '-')) value.remove_prefix(1);
  int digits = 0, points = 0;
  for (char c : value) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if ((c == '.' || c == ',') && points == 0) {
      ++points;
    } else {
      return false;
    }
  }
  // Turns down a lone sign or point: "-" leaves no digits, while "+12.5" counts three digits and
  // one point and passes.
  return digits > 0;
}

bool printableText(std::string_view value) {
  const bool printable = std::all_of(value.begin(), value.end(), [](char c) {
    // Read as unsigned so that bytes from 0x80 up pass; as negative chars they would fall below
    // 0x20.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7F;
  });
  const bool bothQuotes =
      value.find('\'') != std::string_view::npos && value.find('"') != std::string_view::npos;
  return printable && !bothQuotes;
}

bool numericPicture(std::string_view picture) {
  // Only the first symbol decides: "S9(4)" calls for a number, "Z9" for text.
  return !picture.empty() && std::string_view("SsVv9").find(picture[0]) != std::string_view::npos;
}

// Rewrites a field blank-padded when its text passes, or all blank when it does not.
template <std::size_t N, class Test>
bool keepField(char (&field)[N], Test test) {
  const std::string_view text = trimmed(field);
  const bool kept = test(text);
  // The text is a view into the field itself, so it is copied before setText overwrites that
  // memory.
  setText(field, kept ? std::string(text) : std::string());
  return kept;
}

}  // namespace

bool isCobolName(std::string_view name) {
  name = trimmed(name);
  return std::all_of(name.begin(), name.end(), nameCharacter);
}

bool isPictureString(std::string_view picture) {
  picture = trimmed(picture);
  return picture.find_first_not_of(kPictureSymbols) == std::string_view::npos;
}

bool isValueText(std::string_view value, std::string_view picture) {
  value = trimmed(value);
  picture = trimmed(picture);
  if (value.empty() || figurative(value)) return true;
  return numericPicture(picture) ? numericLiteral(value) : printableText(value);
}

int keepCobolFields(ControlRecord& r) {
  int cleared = 0;
  cleared += !keepField(r.CTL_DATA_NAME, [](std::string_view t) { return isCobolName(t); });
  cleared += !keepField(r.CTL_PICTURE, [](std::string_view t) { return isPictureString(t); });
  // Taken after the picture was settled: a cleared picture is empty here, so the value is then
  // held to printable text.
  const std::string picture(trimmed(r.CTL_PICTURE));
  cleared += !keepField(r.CTL_VALUE, [&picture](std::string_view t) { return isValueText(t, picture); });
  return cleared;
}

bool hasCobolName(const MenuElement& element) {
  return isCobolName(textOf(element.ME_88_NAME));
}

}  // namespace qv::model
