// The editor variables: process-wide, one thread.
#include "editor/model/editor_variables.h"

namespace qv::model {
namespace {

// Keeps two process-wide numbers in one function-local instance, reached through get and put
// entries that copy by value; a put stores its number unchecked, and later gets return it until
// the next put.
struct EditorVariables {
  std::int16_t language = 0;
  std::int16_t column = 0;
};

EditorVariables& variables() {
  static EditorVariables v;
  return v;
}

}  // namespace

void QVE_VARG_GET_LANGUAGE(std::int16_t& language) {
  language = variables().language;
}
void QVE_VARG_PUT_LANGUAGE(const std::int16_t& language) {
  variables().language = language;
}
void QVE_VARG_GET_COLUMN(std::int16_t& column) {
  column = variables().column;
}
void QVE_VARG_PUT_COLUMN(const std::int16_t& column) {
  variables().column = column;
}

}  // namespace qv::model
