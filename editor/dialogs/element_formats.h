// The element dialog's fields by number and the format options an element keeps after its
// data-type code: the numeric options, the edit mask, the date and time layout, each read into
// the dialog's pages and written back from them, with the PICTUREs the kinds give and the mask
// tried on sample data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/model/list_records.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {

constexpr int kFormatBytes = 38;  // FIELD-DESCRIPTION +1 to +38
inline std::uint8_t* formatBytes(model::FieldDescription& d) { return reinterpret_cast<std::uint8_t*>(d.EDIT_OPTIONS); }

// The fields of PQVCTLXX by their numbers: choices hold '1' or '0', numbers display digits.
class ElementFields {
 public:
  explicit ElementFields(const CompiledPanel& d) : d_(d) {}
  bool on(int n) const;
  void set(int n, bool value) const;
  std::string text(int n) const;  // the field's bytes
  void put(int n, std::string_view text) const;
  void fill(int n, char byte) const;
  std::int64_t digits(int n) const;
  void putDigits(int n, std::int64_t value, int width) const;
  // Enabled, or shown disabled; hidden, or shown.
  void enable(int n, bool value) const;
  void hide(int n, bool value) const;
  // A choice turned off and, with `disable`, disabled.
  void clear(int n, bool disable) const;

 private:
  const CompiledPanel& d_;
};

void loadNumeric(const ElementFields& f, const model::FieldDescription& d);
void writeNumeric(const ElementFields& f, model::FieldDescription& d);
// `length` decides the sample test data; symbolic-numeric samples are digits, the others "a".
void loadMask(const ElementFields& f, const model::FieldDescription& d, int length, bool symbolic);
void writeMask(const ElementFields& f, model::FieldDescription& d);
// The element's length stands for the field's: 0 or below becomes a time of six digits.
void loadDateTime(const ElementFields& f, model::FieldDescription& d, std::int16_t& length);
void writeDateTime(const ElementFields& f, model::FieldDescription& d, std::int16_t& length);
// "9(nn)" of the length; the code becomes N or D (date only, D with the picker) or T or U (with a time).
std::string dateTimePicture(const ElementFields& f, model::FieldDescription& d, std::int16_t& length);
// The test data formatted through the element's mask, as the runtime shows it.
std::string tryMask(const model::FieldDescription& d, std::int16_t length, std::string_view testData, bool symbolic);

}  // namespace qv::dialogs
