// One of the tool's compiled panels, reached through its four areas as the copybook lays them
// out: the panel call, its event, the fields of panel-4, the attribute bytes of panel-1 and the
// message the next display shows.
//   Panel dialog(PSNADDUP::kAreas);
//   dialog.setText(PSNADDUP::ADDR_IP, "10.10.0.*");
//   if (dialog.show() == PSNADDUP::PSNADDUP_OK) ...
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/copybook_item.h"

namespace qv::config {

// MESSAGE-DESTINATION as the tool uses it: the message bar with a beep, or a box whose two digit
// characters give its icon and buttons.
enum class MessageKind { kBarWithBeep, kExclamationOk, kQuestionOkCancel };

class Panel {
 public:
  explicit Panel(unsigned char* const (&areas)[4]) : areas_(areas) {}

  // A panel call with the display option; the event it returned.
  std::int16_t call(std::int16_t displayOption);
  std::int16_t show() { return call(0); }
  void showAndReturn() { call(1); }
  void close() { call(2); }

  std::int16_t event() const;
  void setEvent(std::int16_t event);
  // The panel's window, as the runtime wrote it at the last call.
  std::int32_t window() const;
  // The text shown at the next display in the message bar or a box.
  void message(std::string_view text, MessageKind kind);

  std::span<char> bytes(const copybook::Item& item);
  std::string text(const copybook::Item& item) const;
  void setText(const copybook::Item& item, std::string_view text);
  // The first byte of a one-byte field: a check box's or radio button's '1' or '0'.
  char flag(const copybook::Item& item) const;
  void setFlag(const copybook::Item& item, char value);
  bool isSet(const copybook::Item& item) const { return flag(item) == '1'; }

 private:
  unsigned char* at(const copybook::Item& item) const { return areas_[item.area - 1] + item.offset; }
  unsigned char* const (&areas_)[4];
};

// Occurrence k (from 0) of an item of a table, one of whose occurrences `table` is.
constexpr copybook::Item occurrence(const copybook::Item& item, const copybook::Item& table, int k) {
  return {item.area, item.offset + static_cast<std::uint32_t>(k) * table.length, item.length, 1};
}

// The option byte of a field's attribute entry: 'P' protected, 'I' invisible, X'00' normal; and
// its first byte: 'C' the active field, 'E' shown in error, X'00' normal.
constexpr char kProtected = 'P';
constexpr char kInvisible = 'I';
constexpr char kActiveField = 'C';
constexpr char kInError = 'E';
constexpr char kNormal = '\0';

}  // namespace qv::config
