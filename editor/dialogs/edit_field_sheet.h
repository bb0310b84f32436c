// The edit field dialog's program state, shared by its two files: the sheet's fields by their
// numbers, the kinds of data, and the steps of the dialog over the record. The pages of the numeric
// format, the mask and the date/time format are edit_field_formats.cpp.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/copybook_item.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/panels/PQVECTL1.h"

namespace qv::dialogs::edit_field {

namespace P = PQVECTL1;

constexpr int kFieldCount = 124;
constexpr int kPageCount = 8;

// The sheet's pages, from 1.
enum Page { kGeneral = 1, kAppearance, kNonNumeric, kNumericFormat, kSigns, kCustomSymbols, kMasking, kDateTime };

// The kinds of data, from the kind radios.
enum class Kind { None, Numeric, Symbolic, NonNumeric, Hexadecimal, DateTime };

// The panel-4 item of each field of the sheet, by field number.
const copybook::Item& field(int n);

ProgramTrace& editTrace();

class EditFieldDialog : public ControlDialog {
 public:
  explicit EditFieldDialog(const ControlCall& call);

 private:
  void start() override;
  void load() override;
  void settle() override;
  void beforeDisplay() override;
  void handle(std::int16_t event) override;

  // The sheet's fields.
  bool on(int n) const { return on(field(n)); }
  bool on(const copybook::Item& item) const { return panel().flag(item) == '1'; }
  void set(int n, bool value) const { panel().setFlag(field(n), value ? '1' : '0'); }
  // Turned off (or cleared) and disabled, or enabled.
  void close(int n) const;
  void closeAll(std::initializer_list<int> fields) const;
  void enableAll(std::initializer_list<int> fields, bool on = true) const;
  void clear(int n) const { panel().fill(field(n), ' '); }
  void zero(int n) const { panel().fill(field(n), '\0'); }
  int digits(int n) const;
  void putDigits(int n, int value) const;
  std::string text(int n) const { return panel().text(field(n)); }
  bool blank(int n) const { return text(n).empty(); }
  // The first button of the list that is on; 0 when none.
  int chosen(std::initializer_list<int> fields) const;
  void choose(int n, std::initializer_list<int> group) const;
  Kind kind() const;

  // General and appearance pages, the kinds' rules and their PICTUREs (edit_field_dialog.cpp).
  void loadValue();
  void loadKind();
  void loadFlags();
  void loadStyles();
  void dataTypeRules();
  void numericChoices(bool open) const;
  void protectionRules();
  void comboRules();
  void valueFieldRule() const;
  void pictureOfKind();
  void numericPicture();
  void symbolicPicture();
  void characterPicture();
  void showPicture();
  void writeBack();
  void writeFlags();
  void writeStyles();
  void confirm();
  void validatedChanged();
  void specifyValues();

  // The numeric format, sign, currency and custom-symbol pages (edit_field_formats.cpp).
  void loadNumeric();
  void loadCustomSymbols();
  void writeNumeric();
  void signRules() const;
  void currencyRules() const;
  void customSymbolRules() const;
  // The mask page and its test.
  void loadMask();
  void writeMask();
  void testMask();
  // The date/time page.
  void loadDateTime();
  void writeDateTime();
  void dateTimePicture();
  void dateTimeRules() const;
};

}  // namespace qv::dialogs::edit_field
