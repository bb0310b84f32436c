/*
 * Reduces a PICTURE to its byte length, its kind and its decimals, and words the first difference
 * between two such shapes. A field check runs from the PICTURE text through its shape to a
 * comparison with a shape that carries only a length. Nothing is returned when the two agree.
 */
#include "floor/copybook/picture_shape.h"

#include <cctype>

#include "floor/copybook/copybook_tokens.h"

namespace qv::copybook {
namespace {

using Kind = PictureShape::Kind;

// The decimals of a numeric PICTURE: the digit positions after its V.
int decimalsOf(std::string_view picture) {
  // 9(5)V99 leaves "99" after the V and so gives 2.
  const std::size_t v = picture.find_first_of("Vv");
  if (v == std::string_view::npos) return 0;
  return pictureLength(picture.substr(v + 1));
}

std::string kindName(Kind k) {
  return k == Kind::Number ? "a number" : "characters";
}

}  // namespace

PictureShape shapeOf(std::string_view picture) {
  picture = withoutPeriod(picture);
  PictureShape s;
  s.bytes = pictureLength(picture);
  bool letters = false, other = false;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(picture[i])));
    // The repeat count is skipped so that its digits are not judged as symbols: X(20) is seen as X
    // alone.
    if (c == '(') {
      const std::size_t close = picture.find(')', i);
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == 'X' || c == 'A') {
      letters = true;
    } else if (c != '9' && c != 'S' && c != 'V' && c != 'P') {
      other = true;
    }
  }
  // An edited picture such as ZZ9.99 keeps its byte count but gets no kind, so only its length can
  // disagree.
  if (other || picture.empty()) return s;
  s.kind = letters ? Kind::Characters : Kind::Number;
  if (s.kind == Kind::Number) s.decimals = decimalsOf(picture);
  return s;
}

// Kind and decimals stay at their defaults, as a bare length says nothing about them.
PictureShape definitionShape(int length) {
  PictureShape s;
  s.bytes = length;
  return s;
}

std::optional<std::string> shapeDisagreement(const PictureShape& item, const PictureShape& definition) {
  if (item.bytes != definition.bytes)
    return std::to_string(item.bytes) + " bytes where the definition has " + std::to_string(definition.bytes);
  if (item.kind != Kind::Unknown && definition.kind != Kind::Unknown && item.kind != definition.kind)
    return kindName(item.kind) + " where the definition has " + kindName(definition.kind);
  // A negative count of decimals on either side means not known and skips this comparison.
  if (item.kind == Kind::Number && item.decimals >= 0 && definition.decimals >= 0 &&
      item.decimals != definition.decimals)
    return std::to_string(item.decimals) + " decimals where the definition has " + std::to_string(definition.decimals);
  return std::nullopt;
}

std::optional<std::string> fieldDisagreement(std::string_view picture, int dataLength) {
  const PictureShape item = shapeOf(picture);
  // A picture such as "SV" takes no byte and is reported here, before any lengths are compared.
  if (item.bytes <= 0) return "no PICTURE of bytes where the definition has " + std::to_string(dataLength);
  return shapeDisagreement(item, definitionShape(dataLength));
}

}  // namespace qv::copybook
