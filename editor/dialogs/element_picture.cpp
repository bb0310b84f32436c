// The element PICTUREs the list-type control dialogs show: the PICTURE builder over copies of the
// element's length and description, and whether an element has been described at all.
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/element_dialog.h"
#include "editor/model/picture_builder.h"

namespace qv::dialogs {

bool elementDefined(const model::FieldDescription& description, std::int16_t length) {
  // A number's code lies below a space: its length says whether it was described.
  const auto code = static_cast<unsigned char>(description.DATA_TYPE);
  return code > ' ' || (model::numericCode(description.DATA_TYPE) && length > 0);
}

std::string elementPicture(std::int16_t length, const model::FieldDescription& description) {
  std::int16_t n = length;
  model::FieldDescription d = description;
  return std::string(trimmed(model::elementPicture(n, d)));
}

}  // namespace qv::dialogs
