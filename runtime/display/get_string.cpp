// QV_GETSTRING: fetches one display text of a panel into the caller's buffer, ended by X'00'; a
// request, an entry or a text outside its table or area gives the empty text.
#include <cstring>

#include "runtime/display/utility_program.h"
#include "runtime/entries.h"
#include "runtime/records/string_lookup.h"

extern "C" void QV_GETSTRING(const qv::StringRequest* request, char* buffer, const void* panel1,
                             const void* panel2) try {
  qv::utilityProgram();
  if (!qv::isStringKind(request->STRING_KIND)) return;
  const auto image = qv::DefinitionView::ofImage(static_cast<const std::uint8_t*>(panel2));
  const auto entry = qv::stringPointer(image, request->LANGUAGE, static_cast<qv::StringKind>(request->STRING_KIND),
                                      request->STRING_INDEX);
  const std::string_view text =
      entry ? qv::stringText(image, static_cast<const char*>(panel1), *entry) : std::string_view{};
  if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
  // A text that fills the whole buffer has no room for its terminator.
  if (text.size() < qv::kStringBufferLength) buffer[text.size()] = '\0';
} catch (...) {
}
