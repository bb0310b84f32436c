// The validation data dialog on PQVEVAL1: the values read from the caller's block into the list of
// panel-3, added, updated and deleted there, and saved back by "Done" within the block's size.
#include "editor/dialogs/validation_dialog.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/panels/PQVEVAL1.h"
#include "editor/model/control_types.h"
#include "floor/compiled_panel.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEVAL1;
using copybook::Item;

// Compile-time checks of the panel layout: the 100-byte value at offset 1 ends where VAL1_VALUES
// starts, at 101, and the 150 selection marks at offset 2 end where the entries start, at 152.
static_assert(P::VAL1_MUST_VALIDATE.offset == 0 && P::VAL1_SELECTED.offset == 1 && P::VAL1_SELECTED.length == 100 &&
              P::VAL1_VALUES.offset == 101 && P::VAL1_FIELD_HELP.offset == 105 &&
              P::VAL1_SPACES_LEGAL.offset == 106 && P::VAL1_RANGE.offset == 107);
static_assert(P::PQVEVAL1_UPDATE == 1 && P::PQVEVAL1_ADD == 2 && P::PQVEVAL1_DONE == 3 && P::PQVEVAL1_DELETE == 4);
static_assert(P::VAL1_VALUES_MAX.offset == 0 && P::VAL1_VALUES_SEL.offset == 2 && P::VAL1_VALUES_SEL.count == 150 &&
              P::VAL1_VALUES_ITM.offset == 152 && P::VAL1_VALUES_ITM.length == 100 &&
              P::VAL1_VALUES_ITM.count == 150);

constexpr std::int16_t kSelection = -4003, kCloseWindow = 8003, kCloseAndStop = 8010;
constexpr int kListField = 3;
// Ends each value in the caller's block, so a value cannot itself contain this byte.
constexpr unsigned char kEnd = 0xFF;
constexpr char kDefaultRange = ':';

ProgramTrace& valiTrace() {
  static ProgramTrace trace = editorTrace("QVE-VALI");
  return registered(trace);
}

// True for an empty string too. The unsigned comparison keeps bytes from 0x80 up from counting as
// blank.
bool blankValue(const std::string& v) {
  return std::all_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}
// A free entry is all nulls, whereas a blank value is spaces. Mixing up the two tests would lose
// stored blanks or fill the list with empty rows.
bool freeEntry(const std::string& v) {
  return std::all_of(v.begin(), v.end(), [](char c) { return c == '\0'; });
}

// The panel's entries are themselves the working list: start() fills them, handle() edits them in
// place and save() collects them. The record, text and data belong to the caller and must outlive
// run().
class ValidationDialog {
 public:
  ValidationDialog(model::ControlRecord& r, char* text, char* state, unsigned char* data, std::int32_t size)
      : r_(r), text_(text), state_(state), data_(data), size_(size), d_(P::kAreas) {}

  void run() {
    valiTrace();
    start();
    for (;;) {
      const std::int16_t event = d_.show(DisplayOption::kDisplay);
      valiTrace().line("Back from pqveval1 with", TraceValue::number(event));
      // "Done" is the one way out; the close box and close-and-stop leave through it.
      if (event == P::PQVEVAL1_DONE || event == kCloseWindow || event == kCloseAndStop) break;
      handle(event);
    }
    save();
    d_.show(DisplayOption::kClose);
  }

 private:
  std::string entry(int k) const { return d_.bytes(P::VAL1_VALUES_ITM, static_cast<std::uint32_t>(k)); }
  // An empty string makes the entry free, all nulls; "AB" becomes AB and 98 spaces.
  void setEntry(int k, const std::string& v) const {
    d_.put(P::VAL1_VALUES_ITM, v, static_cast<std::uint32_t>(k), v.empty() ? '\0' : ' ');
  }
  bool on(const Item& check) const { return d_.flag(check) == '1'; }
  unsigned char* attributes(int field) const { return d_.attributes(P::PQVEVAL1_ATTRIBUTE_TABLE, field); }
  void refreshList() const { attributes(kListField)[4] = 'R'; }
  // Set by add, update and delete only. Without them the caller's state stays as it came, although
  // save() still rewrites the block.
  void changed() const { *state_ = list_state::kChanged; }
  // The value may go into the list: not blank, or blank with spaces legal.
  bool valueTaken() const { return !d_.text(P::VAL1_SELECTED).empty() || on(P::VAL1_SPACES_LEGAL); }
  // Dropping the selection makes a further update or delete wait for a new one; otherwise a second
  // delete would take the entry that had just moved up.
  void doneWithValue() {
    d_.fill(P::VAL1_SELECTED, ' ');
    selected_ = 0;
  }

  void start() {
    std::memset(P::kAreas[0] + P::PQVEVAL1_ATTRIBUTE_TABLE.offset, 0, P::PQVEVAL1_ATTRIBUTE_TABLE.length);
    d_.fill(P::VAL1_SELECTED, ' ');
    // For other control types definition_ keeps its initial values and the text area is not read.
    if (r_.P2_C_CONTROL_TYPE == model::kTypeValidatedEdit || r_.P2_C_CONTROL_TYPE == model::kTypeEdit)
      std::memcpy(&definition_, text_, sizeof definition_);
    if (static_cast<unsigned char>(definition_.LIST_RANGE_SEP) <= ' ') definition_.LIST_RANGE_SEP = kDefaultRange;
    d_.put(P::VAL1_RANGE, std::string(1, definition_.LIST_RANGE_SEP));
    d_.setNumber(P::VAL1_VALUES_MAX, kValidationLimit);
    // The panel's areas outlast one dialog, so entries left from an earlier run would otherwise be
    // saved with this control's values.
    for (int k = 1; k <= kValidationLimit; ++k) {
      d_.setFlag(P::VAL1_VALUES_SEL, '\0', static_cast<std::uint32_t>(k));
      setEntry(k, {});
    }
    d_.setFlag(P::VAL1_SPACES_LEGAL, '0');
    const auto values = readValidationValues(data_, size_, definition_.HEAD.LIST_MAX_ITEMS);
    for (std::size_t k = 0; k < values.size(); ++k) {
      setEntry(static_cast<int>(k) + 1, values[k]);
      // A stored blank implies that spaces are legal; with the box left off, save() would drop
      // that value.
      if (blankValue(values[k])) d_.setFlag(P::VAL1_SPACES_LEGAL, '1');
    }
    selected_ = 0;
  }

  void handle(std::int16_t event) {
    const std::string value = d_.bytes(P::VAL1_SELECTED);
    if (event == P::PQVEVAL1_ADD && valueTaken()) {
      // Takes the first free entry. With all of them in use nothing changes, and the typed value
      // stays in its field.
      for (int k = 1; k <= kValidationLimit; ++k) {
        if (!freeEntry(entry(k))) continue;
        setEntry(k, value);
        refreshList();
        changed();
        doneWithValue();
        attributes(2)[0] = 'C';
        break;
      }
    } else if (event == P::PQVEVAL1_UPDATE && selected_ != 0 && valueTaken()) {
      setEntry(selected_, value);
      refreshList();
      doneWithValue();
      changed();
    } else if (event == P::PQVEVAL1_DELETE && selected_ != 0 && valueTaken()) {
      // Closes the gap by moving later entries up: deleting 3 of 5 puts 4 into 3 and 5 into 4, and
      // the free entry 6 empties 5. The last entry has no successor and is cleared separately.
      for (int k = selected_; k < kValidationLimit; ++k) setEntry(k, entry(k + 1));
      setEntry(kValidationLimit, {});
      refreshList();
      doneWithValue();
      changed();
    } else if (event == kSelection) {
      selected_ = 0;
      // The first marked row wins if several are marked.
      for (int k = 1; k <= kValidationLimit && selected_ == 0; ++k)
        if (d_.flag(P::VAL1_VALUES_SEL, static_cast<std::uint32_t>(k)) == 'S') selected_ = k;
      if (selected_ != 0) {
        d_.put(P::VAL1_SELECTED, entry(selected_));
        attributes(2)[0] = 'C';
      } else {
        d_.fill(P::VAL1_SELECTED, ' ');
      }
    }
  }

  void save() {
    std::vector<std::string> values;
    for (int k = 1; k <= kValidationLimit; ++k)
      if (!freeEntry(entry(k))) values.push_back(entry(k));
    // Must precede the copy to the text area, because it puts the count and longest length into
    // definition_. The control type changes only if at least one value was written.
    if (writeValidationValues(values, on(P::VAL1_SPACES_LEGAL), data_, size_, definition_) > 0)
      r_.P2_C_CONTROL_TYPE = model::kTypeValidatedEdit;
    const char range = d_.flag(P::VAL1_RANGE);
    definition_.LIST_RANGE_SEP = static_cast<unsigned char>(range) <= ' ' ? kDefaultRange : range;
    std::memcpy(text_, &definition_, sizeof definition_);
  }

  model::ControlRecord& r_;
  char* text_;
  char* state_;
  unsigned char* data_;
  std::int32_t size_;
  CompiledPanel d_;
  model::ValidatedEditDefinition definition_{};
  int selected_ = 0;  // the entry shown in "Selected Value", 0 none
};

}  // namespace

// Splits the block at its end bytes: A B FF C FF with count 2 gives "AB" and "C", each padded with
// spaces to kValidationValueLength. A null block or a size of 0 or less gives an empty list, and a
// last value without its end byte runs to the limit.
std::vector<std::string> readValidationValues(const unsigned char* data, std::int32_t size, int count) {
  std::vector<std::string> values;
  if (data == nullptr) return values;
  const std::int32_t limit = std::min(size, kValidationAreaLimit);
  std::int32_t at = 0;
  while (static_cast<int>(values.size()) < std::min(count, kValidationLimit) && at < limit) {
    std::int32_t end = at;
    while (end < limit && data[end] != kEnd) ++end;
    std::string v(reinterpret_cast<const char*>(data + at),
                  static_cast<std::size_t>(std::min<std::int32_t>(end - at, kValidationValueLength)));
    v.resize(kValidationValueLength, ' ');
    values.push_back(v);
    // Steps past the whole stored value even when it was cut to the maximum length, so the next
    // one starts in the right place.
    at = end + 1;
  }
  return values;
}

// The reverse of readValidationValues(): "AB" and "C" take 3 + 2 = 5 bytes and set count 2 and
// longest length 2. A null block counts as having no room, so both become 0.
int writeValidationValues(const std::vector<std::string>& values, bool spacesLegal, unsigned char* data,
                          std::int32_t size, model::ValidatedEditDefinition& definition) {
  const std::int32_t limit = data == nullptr ? 0 : std::min(size, kValidationAreaLimit);
  std::int32_t at = 0;
  int count = 0, longest = 0;
  bool blankStored = false;
  for (const std::string& v : values) {
    if (count >= kValidationLimit || at >= limit) break;
    const std::string value = v.substr(0, kValidationValueLength);
    if (blankValue(value)) {
      // At most one blank value is kept, and only if spaces are legal.
      if (!spacesLegal || blankStored) continue;
      blankStored = true;
    }
    int n = static_cast<int>(value.size());
    while (n > 0 && static_cast<unsigned char>(value[static_cast<std::size_t>(n - 1)]) <= ' ') --n;
    // A blank value trims to nothing; keeping one byte of it lets it be stored and read back as a
    // blank.
    n = std::max(n, 1);
    // The value and its end byte must fit whole; one that does not is not saved.
    if (at + n + 1 > limit) continue;
    std::memcpy(data + at, value.data(), static_cast<std::size_t>(n));
    data[at + n] = kEnd;
    at += n + 1;
    ++count;
    longest = std::max(longest, n);
  }
  definition.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(count);
  definition.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(longest);
  return count;
}

}  // namespace qv::dialogs

// The size is passed on by value, so the caller's listSize is not altered. An exception ends the
// dialog silently, and one raised before save() leaves the block and text area untouched.
extern "C" void QVE_VALIDATEION_EDIT(qv::model::ControlRecord* record, char* textArea, char* listState,
                                     unsigned char* listData, std::int32_t* listSize) try {
  qv::dialogs::ValidationDialog(*record, textArea, listState, listData, *listSize).run();
} catch (...) {
}

extern "C" void QVE_VALI() {}
