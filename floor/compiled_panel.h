// A program's own panel as its compiled copybook gives it: the four areas, the items by the places
// the copybook's header names, moved to and from as a COBOL program MOVEs to its items, the
// message of the next display, and the panel call on the four areas through the calling stub.
// Every program shows its panels through this one object; occurrences count from 1, as COBOL
// counts them.
//   CompiledPanel dialog(QVEPROFS::kAreas);
//   dialog.put(QVEPROFS::PROFS_PROFILE, path);
//   if (dialog.show(DisplayOption::kDisplay) == QVEPROFS::QVEPROFS_OK) ...
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/copybook_item.h"
#include "runtime/records/panel_areas.h"

namespace qv {

// MESSAGE-DESTINATION 1: the message bar, with a beep.
constexpr std::int16_t kMessageBarBeep = 1;

class CompiledPanel {
 public:
  explicit CompiledPanel(unsigned char* const (&areas)[4]) : areas_(areas), panel4_(areas[3]) {}
  // A panel whose panel-4 lies elsewhere than its copybook's: the design window's, which the
  // panel model keeps.
  CompiledPanel(unsigned char* const (&areas)[4], void* panel4)
      : areas_(areas), panel4_(static_cast<unsigned char*>(panel4)) {}

  // The bytes of occurrence `k` (from 1) of an item that occurs, or of the item itself.
  unsigned char* at(const copybook::Item& item, std::uint32_t k = 1) const;
  // A field of row `k` of a table whose rows are `row` (a list view's row table).
  unsigned char* inRow(const copybook::Item& field, const copybook::Item& row, std::uint32_t k) const;
  // The item's bytes as they stand, and the same bytes to write in place.
  std::string bytes(const copybook::Item& item, std::uint32_t k = 1) const;
  std::span<char> field(const copybook::Item& item, std::uint32_t k = 1) const;
  // The text up to the first X'00', its trailing blanks dropped.
  std::string text(const copybook::Item& item, std::uint32_t k = 1) const;
  // The text, cut to the item and filled with `pad` after it.
  void put(const copybook::Item& item, std::string_view text, std::uint32_t k = 1, char pad = ' ') const;
  void fill(const copybook::Item& item, char byte, std::uint32_t k = 1) const;
  // A character item's first byte.
  char flag(const copybook::Item& item, std::uint32_t k = 1) const { return static_cast<char>(*at(item, k)); }
  void setFlag(const copybook::Item& item, char c, std::uint32_t k = 1) const { *at(item, k) = static_cast<unsigned char>(c); }
  // A check box's or radio button's '1'.
  bool isSet(const copybook::Item& item, std::uint32_t k = 1) const { return flag(item, k) == '1'; }
  // A 2- or 4-byte binary item.
  std::int32_t number(const copybook::Item& item, std::uint32_t k = 1) const;
  void setNumber(const copybook::Item& item, std::int32_t value, std::uint32_t k = 1) const;

  Panel1Fixed& fixed() const { return *reinterpret_cast<Panel1Fixed*>(areas_[0]); }
  // The panel's window as the runtime wrote it at the last call, as the services call's owner.
  std::int32_t window() const { return static_cast<std::int32_t>(fixed().HWND); }
  // The five attribute bytes of field n (status, colour, option, modified) in panel-1.
  unsigned char* attributes(const copybook::Item& attributeTable, int field) const;
  // The message the next display shows: MESSAGE-DESTINATION as a number (1 the message bar with a
  // beep, 10 a box), or a box whose two digit characters give its icon and its buttons.
  void message(std::string_view text, std::int16_t destination) const;
  void messageBox(std::string_view text, char icon, char buttons) const;

  // The panel call with the display option; the event it returned. DISPLAY-OPTION keeps the
  // option, as a COBOL program's item keeps what it MOVEd there.
  std::int16_t show(std::int16_t option) const;
  // The panel call as the areas stand, with the display option they carry: a job's call that the
  // client shows for it.
  std::int16_t call() const;
  // One call with the option, after which DISPLAY-OPTION is back at a plain display: the design
  // window's updates and show-and-returns, whose next call waits.
  std::int16_t showOnce(std::int16_t option) const;

 private:
  unsigned char* area(int n) const { return n == 4 ? panel4_ : areas_[n - 1]; }

  unsigned char* const (&areas_)[4];
  unsigned char* panel4_;
};

// Field `field` of row k (from 1, held to the table's rows) of a table whose rows are `row`, as an
// item of its own.
constexpr copybook::Item rowItem(const copybook::Item& field, const copybook::Item& row, std::uint32_t k) {
  const std::uint32_t n = std::clamp<std::uint32_t>(k, 1, std::max<std::uint32_t>(row.count, 1));
  return {field.area, field.offset + (n - 1) * row.length, field.length, 1};
}

// The places of the attribute bytes of a field that a program sets.
namespace attribute {
constexpr int kStatus = 0;  // 'C' puts the cursor into the field
constexpr int kOption = 3;  // 'P' protected, 'I' invisible, 'R' read only, X'00' as defined
}  // namespace attribute

}  // namespace qv
