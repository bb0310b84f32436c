// A panel of a program as its generated header gives it: the four areas in the program's storage,
// the panel call with a display option, and the items read and written by their places.
//
//   ProgramPanel dialog(QVEINDEX::kAreas);
//   dialog.put(QVEINDEX::IX_PANEL_COUNT, "000000012");
//   const std::int16_t event = dialog.call(DisplayOption::kDisplay);
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "common/copybook_item.h"
#include "common/fixed_text.h"
#include "floor/qv_stub.h"
#include "runtime/records/panel_areas.h"

namespace qv {

class ProgramPanel {
 public:
  explicit ProgramPanel(unsigned char* const (&areas)[4]) : areas_(areas) {}

  // Shows, updates or closes the panel; the event of the call.
  std::int16_t call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV(areas_[0], areas_[1], areas_[2], areas_[3]);
    return p1().EVENT_ID;
  }
  Panel1Fixed& p1() { return *reinterpret_cast<Panel1Fixed*>(areas_[0]); }

  unsigned char* at(const copybook::Item& item, int occurrence = 0) {
    return areas_[item.area - 1] + item.offset + static_cast<std::size_t>(occurrence) * item.length;
  }
  std::span<char> field(const copybook::Item& item, int occurrence = 0) {
    return {reinterpret_cast<char*>(at(item, occurrence)), item.length};
  }
  std::string text(const copybook::Item& item, int occurrence = 0) {
    const std::span<char> f = field(item, occurrence);
    return std::string(f.data(), f.size());
  }
  // Blank-padded and cut at the item's length.
  void put(const copybook::Item& item, std::string_view text, int occurrence = 0) {
    setText(field(item, occurrence), text);
  }
  void fill(const copybook::Item& item, char c) { std::memset(at(item), c, item.length); }
  // The message shown at the next display; `destination` 1 on the status bar with a beep, 10 a box.
  void message(std::string_view text, std::int16_t destination) {
    setText(p1().MESSAGE_TEXT, text);
    p1().MESSAGE_DESTINATION = destination;
  }

 private:
  unsigned char* const (&areas_)[4];
};

}  // namespace qv
