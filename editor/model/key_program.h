// The state of the key-equivalent program between its calls: its debug registration, through
// which it asks Windows how characters are classed and cased, and the dialog's Alt check box.
#pragma once

#include <string>
#include <string_view>

namespace qv::model {

class KeyCharacters {
 public:
  // Whether Windows classes the character as a letter or digit.
  bool alphanumeric(char c);
  char upper(char c);
  std::string upper(std::string_view text);
};

KeyCharacters& keyCharacters();

struct KeyDialogState {
  // The Alt check box as the last check or dialog left it: a dialog for a key outside the table
  // starts with it.
  char showAltKeys = '0';
};

KeyDialogState& keyDialogState();

}  // namespace qv::model
