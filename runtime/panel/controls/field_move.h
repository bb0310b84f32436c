// The data move between a control and its panel-4 field: formatting a value for display through
// the field's mask, reading the control's text back, parsing and storing it, the validation list
// of a validated edit, the field-error warning and the modified mark.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

#include "runtime/panel/controls/control_lookup.h"

namespace qv::controls {

// The form of a value: its data type and mask (the field's, or a list's items').
struct ValueForm {
  char dataType = 'A';
  std::uint8_t maskNumber = 0;
  int length = 0;
};
ValueForm fieldForm(const Control& c);

// The display text of a value.
std::string formatValue(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                        const ValueForm& form, std::span<const std::uint8_t> value);
// The value of a text: up to `form.length` bytes, blank-padded; parseState() tells how it went.
std::string parseText(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
                      const ValueForm& form, const std::string& text);
// The same for the validation list's own items: reports nothing to the window.
std::string parseQuietly(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                         const ValueForm& form, const std::string& text);
// Blank, 'T' (truncated) or 'D' (invalid date) after the last parseText.
char parseState();

// The value without trailing blanks and X'00', keeping blanks up to a pending insertion point.
std::string trimValue(std::span<const std::uint8_t> value);
// The caret position (1-based) whose trailing blanks the next trim keeps; 0 none.
void keepInsertionPoint(int position);

// The text an edit shows for its field.
std::string displayText(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                        const Control& c);
// Stores a value into the field: up to its first X'00', blank-padded to the field length.
void storeValue(const Control& c, const std::string& value);

// A picker's SYSTEMTIME and its value digits in the field's order.
SYSTEMTIME pickerTime(ProgramTrace& trace, const PanelParts& parts, const Control& c);
std::string pickerDigits(ProgramTrace& trace, const PanelParts& parts, const Control& c, const SYSTEMTIME& t);

// Moves the text of an edit, multi-line edit, validated edit or combo box into panel-4.
void getContents(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c);
// A combo box's window text into its field when it changed.
void unloadComboBox(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c);

void markModified(ProgramTrace& trace, WindowContext& context, const Control& c);
void showFieldError(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
                    const std::string& text);

}  // namespace qv::controls
