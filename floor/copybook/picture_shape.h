// The shape of a data item as a PICTURE gives it and as a field's definition gives it: its bytes in
// display form, whether it holds a number and its decimals. A PICTURE changed by hand in a copybook
// no longer has the shape of the definition the runtime lays the areas out by, and the program
// built on it reads its fields at other places or in another form; the copybook reader holds the
// items against the definition here.
//
//   if (auto why = fieldDisagreement(item.picture, entry.P2_C_DATA_LENGTH))
//     report(*why);
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::copybook {

struct PictureShape {
  enum class Kind { Unknown, Characters, Number };
  int bytes = 0;
  Kind kind = Kind::Unknown;
  int decimals = -1;  // -1: not known
};

// The shape of a PICTURE: X(20) 20 characters, S9(5)V99 a number of 7 bytes and 2 decimals.
PictureShape shapeOf(std::string_view picture);

// The shape a field's definition gives its data: its data length only. The definition's data-type
// code does not say the PICTURE's kind nor its decimals: a converted panel keeps a numeric field
// under a character mask, a character field under a numeric one, and an integer shown with the
// decimals of its mask.
PictureShape definitionShape(int length);

// What differs between an item's shape and its definition's, for a message; nothing when they agree.
// What either side does not know is not compared, and decimals only where the item is a number.
std::optional<std::string> shapeDisagreement(const PictureShape& item, const PictureShape& definition);

// What differs between the panel-4 item of a field, of that PICTURE, and the item the generator
// writes for the field as the panel image defines it: the field's data length in display bytes.
// Only a field has an item (a push button's or a static text's data length is no item's length),
// and the copybook reader and the build's copybook compiler both hold a field's item to it here.
// A PICTURE that gives no bytes (empty, or not a PICTURE) disagrees with any field.
std::optional<std::string> fieldDisagreement(std::string_view picture, int dataLength);

}  // namespace qv::copybook
