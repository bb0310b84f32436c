// QVE-ARRY over QVEARRAY. The controls are worked on in a list sorted by field number; Generate
// pastes the replicates from the block the program made itself (any program may put a block on
// the clipboard meanwhile), checks first that they fit, and puts the model back whole when a
// paste still fails; field numbers are closed up after Generate and Remove, so that they stay
// the 1 to n the attribute table is indexed by.
#include "editor/dialogs/array_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/panel_sheet.h"
#include "editor/dialogs/panels/QVEARRAY.h"
#include "editor/generator/cobol_words.h"
#include "editor/generator/save_request.h"
#include "editor/model/clipboard_entries.h"
#include "editor/model/clipboard_transfer.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/font_handles.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "runtime/entries/win.h"
#include "runtime/records/private_messages.h"

namespace qv::dialogs {
namespace {

namespace P = QVEARRAY;
using model::ControlRecord;

// Array numbers run from 1 to 9 and index arrays_ and names_ as number minus 1; 0 in a control's
// array byte means it belongs to no array.
constexpr int kArrayLimit = 9;
// A replicate's name is its base and "-rr-cc", as the copybook reader names it again: the
// copybook declares only the first occurrence's fields, so no replicate's name becomes a word.
constexpr int kFieldNameBase = 24, kButtonNameBase = 15;
// The design state's places this program uses.
constexpr int kStateDeleteControl = 2, kStateFirstNew = 10, kStateControlArea = 14;
// deleteControl lays a whole ControlRecord over the design state from kStateControlArea on, so the
// state must be long enough to hold one there.
static_assert(kStateControlArea + sizeof(ControlRecord) <= kDesignStateLength);

// The array bytes of a control record (model::lockOf and the others): lock ('Y' locked, 'A'
// array source, 'R' replicate), bind group and array number.

bool isField(const ControlRecord& c) {
  model::ControlTypeCapabilities caps{};
  model::QVE_CTLS(c.P2_C_CONTROL_TYPE, caps);
  return model::hasDataItem(caps);
}
bool isButton(const ControlRecord& c) { return c.P2_C_CONTROL_TYPE == model::kTypePushButton; }

// One control as the dialog works on it. The list is a copy: array, mark and a field's key go back
// to the records in writeBack, while lock does not, so code that changes a lock must write it to
// the record as well.
struct Entry {
  int number;  // control number, 0 once deleted
  int key;     // sort key: the field number of a data field, 0 for other controls
  int array;
  char lock;
  char mark;
  bool field;
  bool button;
};

// Settings of the last array whose replicates were removed, for the next array made from the
// same first field.
struct Remembered {
  // Set once a Remove is confirmed. Assigning a fresh Remembered clears it, which is how choose
  // forgets the settings.
  bool held = false;
  std::string name, firstField;
  char rows = '1', columns = '0', tight = '1', spaced = '0';
  std::string units = "00";
  int outer = 2, inner = 1;
};
// Static, so that what Remove keeps in one call of the dialog is still there when a later call
// makes an array again.
Remembered& remembered() {
  static Remembered r;
  return r;
}

// Cuts at the first NUL, the first blank or `most` characters, whichever comes first; a name that
// starts with a blank gives an empty string.
std::string upToBlank(std::string_view text, std::size_t most) {
  text = untilNul(text.data(), text.size());
  const std::size_t blank = text.find(' ');
  return std::string(text.substr(0, std::min({blank == std::string_view::npos ? text.size() : blank, most})));
}

// Reads at most two leading digits and stops at the first other character: "07" gives 7, "123"
// gives 12, and an empty text or one starting with a blank gives 0.
int twoDigits(const std::string& text) {
  int n = 0, digits = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (++digits == 2) break;
  }
  return n;
}

// The model's nine records as they stood, for a Generate that must be undone whole.
struct Snapshot {
  // The records' raw bytes end to end in the order they were passed. Nothing marks where one ends,
  // so restore must be given the same records in the same order.
  std::vector<std::uint8_t> bytes;
  template <class... R>
  explicit Snapshot(R&... records) {
    (append(records), ...);
  }
  template <class... R>
  void restore(R&... records) const {
    std::size_t at = 0;
    ((std::memcpy(static_cast<void*>(&records), bytes.data() + at, sizeof records), at += sizeof records), ...);
  }

 private:
  template <class R>
  void append(const R& r) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
    bytes.insert(bytes.end(), p, p + sizeof r);
  }
};

class ArrayDialog {
 public:
  ArrayDialog(model::ModelRecords m, std::uint8_t& groupCounter, std::int32_t window, std::uint8_t* state)
      : m_(m), group_(groupCounter), window_(window), state_(state) {}

  // The selection is judged before the panel is shown, so a code other than kArrayDone returns
  // without a display. Until finish or the Remove branch writes back, the array tables and the
  // list are this call's own copies, which is why Cancel can simply leave the loop.
  std::int16_t run() {
    buildList();
    const std::int16_t chosen = choose();
    if (chosen != kArrayDone) return chosen;
    fill();
    bool hot = false;
    for (;;) {
      // After a click on Remove, prepare is skipped for one display. It would set the choice back
      // to Preserve, and the Yes that follows counts only while ARRY_REMOVE is still '1'. Any
      // other answer comes round to prepare, which may then reset the choice.
      if (!hot) prepare();
      hot = false;
      const std::int16_t event = d_.show(DisplayOption::kDisplay);
      if (event == P::ARRY_REMOVE_H) {
        hot = true;
        if (d_.flag(P::ARRY_REMOVE) == '1') ask("Are you Sure?");
        continue;
      }
      if (event == EventId::kMessageBoxYes && d_.flag(P::ARRY_REMOVE) == '1') {
        rememberSettings();
        remove();
        writeBack();
        store();
        break;
      }
      // Only Generate and OK store the name typed, so Remove and Cancel go through whatever the
      // name field holds.
      if ((event == P::QVEARRAY_GENERATE || event == P::QVEARRAY_OK) && !nameHolds()) continue;
      if (event == P::QVEARRAY_GENERATE) {
        takeSettings();
        if (!generate()) continue;
        finish();
        break;
      }
      if (event == P::QVEARRAY_OK) {
        regroup();
        takeSettings();
        finish();
        break;
      }
      if (event == P::QVEARRAY_CANCEL || event == EventId::kCloseWindow || event == EventId::kCloseAndStop) break;
    }
    d_.show(DisplayOption::kClose);
    return kArrayDone;
  }

 private:
  // The header's count is clamped to the table's size, so that no loop over the controls runs past
  // it.
  int controlCount() const { return std::clamp<int>(m_.header.P2_CONTROL_COUNT, 0, model::kControlLimit); }
  ControlRecord& control(int n) { return model::control(m_.controls, n); }
  model::ArrayDefinition& definition() { return arrays_[array_ - 1]; }

  void buildList() {
    const int fields = m_.header.P2_FIELD_COUNT;
    for (int i = 1; i <= controlCount(); ++i) {
      ControlRecord& c = control(i);
      const bool field = isField(c);
      // A field without a number yet is keyed past the field count, in table order: with 5 fields,
      // control 3 unnumbered gets key 8 and so sorts after fields 1 to 5. closeUpFieldNumbers
      // later takes out the gaps.
      const int key = !field ? 0 : c.P2_C_ATTRIB_NUMB > 0 ? c.P2_C_ATTRIB_NUMB : i + fields;
      list_.push_back({i, key, arrayOf(c), lockOf(c), c.CTL_SELECTED, field, isButton(c)});
    }
    // Controls that are not fields all have key 0 and come first; the stable sort keeps them in
    // table order. generate relies on this order to find the lowest selected field number.
    std::stable_sort(list_.begin(), list_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::memcpy(arrays_, m_.header.ARRAYS, sizeof arrays_);
    std::memcpy(names_, m_.header.ARRAY_NAME_TABLE, sizeof names_);
    count_ = std::clamp<int>(m_.header.ARRAY_COUNT, 0, kArrayLimit);
  }

  // The array of the selection: an array a selected control belongs to, or a new one.
  std::int16_t choose() {
    std::string firstName;
    bool any = false;
    for (const Entry& e : list_) {
      // Only fields and buttons can start or pick an array; a selection of other controls alone
      // ends in kArrayNothingSelected.
      if (e.mark != 'Y' || (!e.field && !e.button)) continue;
      if (!any) firstName = upToBlank(control(e.number).CTL_DATA_NAME, sizeof(ControlRecord::CTL_DATA_NAME));
      any = true;
      // The first selected member in list order decides, so a selection across two arrays works on
      // just one of them.
      if (e.array >= 1 && e.array <= kArrayLimit) {
        array_ = e.array;
        break;
      }
    }
    if (!any) return kArrayNothingSelected;
    // Opening an existing array drops the remembered settings, so they serve only a new array made
    // before any existing one is opened.
    if (array_ != 0) {
      remembered() = {};
      return kArrayDone;
    }
    if (count_ >= kArrayLimit) return kArrayTableFull;
    array_ = count_ + 1;
    model::ArrayDefinition& a = definition();
    // The slot may still hold old values, so it is cleared before the defaults of two occurrences,
    // 2 outer by 1 inner, go in.
    a = {};
    a.ROW_COUNT = 1;     // the inner occurrences
    a.COLUMN_COUNT = 2;  // the outer occurrences
    std::string name = "ARRAY-" + std::to_string(array_);
    const Remembered& r = remembered();
    applied_ = r.held && !firstName.empty() && firstName == r.firstField;
    if (applied_) {
      name = r.name;
      a.COLUMN_COUNT = static_cast<std::int16_t>(r.outer);
      a.ROW_COUNT = static_cast<std::int16_t>(r.inner);
    }
    std::memset(&names_[array_ - 1], 0, sizeof names_[array_ - 1]);
    setText(names_[array_ - 1].NAME, name);
    // Counts every selected control, not just fields and buttons: fields in one total, the rest in
    // the other. prepare compares the sum with the members it finds.
    for (const Entry& e : list_) {
      if (e.mark != 'Y') continue;
      (e.field ? a.FIELDS_PER_OCCURRENCE : a.CONTROLS_PER_OCCURRENCE) += 1;
    }
    return kArrayDone;
  }

  void fill() {
    const model::ArrayDefinition& a = definition();
    d_.put(P::ARRY_SUBITEMS, zeroPadded(a.FIELDS_PER_OCCURRENCE, 2));
    d_.put(P::ARRY_NONFIELDS, zeroPadded(a.CONTROLS_PER_OCCURRENCE, 4));
    d_.put(P::ARRY_NAME, trimmed(names_[array_ - 1].NAME));
    d_.put(P::ARRY_OUTER, zeroPadded(std::clamp<int>(a.COLUMN_COUNT, 0, 99), 2));
    d_.put(P::ARRY_INNER, zeroPadded(std::clamp<int>(a.ROW_COUNT, 0, 99), 2));
    const bool columns = a.ARRAY_KIND == 1;
    d_.setFlag(P::ARRY_COLUMNS, columns ? '1' : '0');
    d_.setFlag(P::ARRY_ROWS, columns ? '0' : '1');
    // The spacing is not kept in the array's definition, so an existing array opens as tight with
    // 00 units whatever it was generated with.
    d_.setFlag(P::ARRY_TIGHT, '1');
    d_.setFlag(P::ARRY_SPACED, '0');
    d_.put(P::ARRY_UNITS, "00");
    if (applied_) {
      const Remembered& r = remembered();
      d_.setFlag(P::ARRY_ROWS, r.rows);
      d_.setFlag(P::ARRY_COLUMNS, r.columns);
      d_.setFlag(P::ARRY_TIGHT, r.tight);
      d_.setFlag(P::ARRY_SPACED, r.spaced);
      d_.put(P::ARRY_UNITS, r.units);
    }
  }

  void protect(int field, bool on) {
    d_.attributes(P::QVEARRAY_ATTRIBUTE_TABLE, field)[attribute::kOption] = on ? 'P' : 0;
  }
  void radios(char preserve, char remove, char create) {
    d_.setFlag(P::ARRY_PRESERVE, preserve);
    d_.setFlag(P::ARRY_REMOVE, remove);
    d_.setFlag(P::ARRY_CREATE, create);
  }
  void createMode() {
    radios('0', '0', '1');
    protect(2, true);
    protect(1, true);
    protect(3, false);
  }

  // The action the selection allows, and the fields that go with it.
  void prepare() {
    // Runs before a display to choose the mode from counts. Three controls selected for a new
    // array give recorded 3 and members 3, so Create. With two occurrences made and all six
    // selected, recorded is 3 but members and selected are both 6, so Preserve, with Remove open
    // to the user.
    int selected = 0, members = 0;
    for (const Entry& e : list_) {
      selected += e.mark == 'Y' ? 1 : 0;
      members += e.mark == 'Y' || e.array == array_ ? 1 : 0;
    }
    model::ArrayDefinition& a = definition();
    const int recorded = a.FIELDS_PER_OCCURRENCE + a.CONTROLS_PER_OCCURRENCE;
    if (recorded == 0 || recorded == members) {
      createMode();
    } else if (members == selected) {
      radios('1', '0', '0');
      protect(3, true);
      protect(2, false);
      protect(1, false);
    } else if (a.FIELDS_PER_OCCURRENCE > members) {
      // Fields have been lost since the array was recorded: with 4 recorded and 3 members left,
      // the count drops to 3 and the array can be generated anew. When no branch applies, the
      // radio buttons stay as they were.
      a.FIELDS_PER_OCCURRENCE = static_cast<std::int16_t>(members);
      createMode();
    }
    const bool create = d_.flag(P::ARRY_CREATE) == '1';
    for (int field : {7, 8, 9, 10, 11, 12}) protect(field, !create);
    // Exactly one of OK and Generate is open at a display: Generate while creating, OK otherwise.
    d_.setFlag(P::QVEARRAY_DIS_OK, create ? 'Y' : ' ');
    d_.setFlag(P::QVEARRAY_DIS_GENERATE, create ? ' ' : 'Y');
    if (!create) {
      d_.setFlag(P::ARRY_SPACED, '0');
      d_.setFlag(P::ARRY_TIGHT, '1');
    }
    // The units can be typed only while Spaced is chosen, and go back to 00 as soon as it is not.
    const bool spaced = d_.flag(P::ARRY_SPACED) == '1';
    protect(13, !spaced);
    if (!spaced) d_.put(P::ARRY_UNITS, "00");
  }

  void ask(std::string_view question) {
    d_.messageBox(question, '2', '4');  // a question with Yes and No
  }

  void tell(std::string_view text) const { QVE_WMSG(messageLines(text)); }

  // Never below 1, so an empty or zero field still means one occurrence, and never above 99, so
  // that the number fits the two digits of a replicate's name.
  int outer() { return std::clamp(twoDigits(d_.text(P::ARRY_OUTER)), 1, 99); }
  int inner() { return std::clamp(twoDigits(d_.text(P::ARRY_INNER)), 1, 99); }
  bool columns() const { return d_.flag(P::ARRY_COLUMNS) == '1'; }

  // Changes only this call's copies; the header gets them in store. The name is trimmed and
  // upper-cased just as nameHolds did, so the word checked is the word kept.
  void takeSettings() {
    model::ArrayDefinition& a = definition();
    a.COLUMN_COUNT = static_cast<std::int16_t>(outer());
    a.ROW_COUNT = static_cast<std::int16_t>(inner());
    a.ARRAY_KIND = columns() ? 1 : 0;
    setText(names_[array_ - 1].NAME, upperCase(trimmed(d_.text(P::ARRY_NAME))));
  }

  // The array's name must be a COBOL word, and not one COBOL reserves: the copybook declares the
  // array's group by it. A refused name is said and stays in its field.
  bool nameHolds() {
    const std::string name = upperCase(trimmed(d_.text(P::ARRY_NAME)));
    const std::string_view problem = generator::cobolWordProblem(name);
    if (problem.empty()) return true;
    tell("\"" + name + "\" cannot name an array: " + std::string(problem) + ".");
    return false;
  }

  // Takes everything but firstField, which remove fills in from the array's source controls.
  void rememberSettings() {
    Remembered& r = remembered();
    r.held = true;
    r.name = std::string(trimmed(d_.text(P::ARRY_NAME)));
    r.rows = d_.flag(P::ARRY_ROWS);
    r.columns = d_.flag(P::ARRY_COLUMNS);
    r.tight = d_.flag(P::ARRY_TIGHT);
    r.spaced = d_.flag(P::ARRY_SPACED);
    r.units = d_.text(P::ARRY_UNITS);
    r.outer = outer();
    r.inner = inner();
  }

  void redraw() {
    // No design window, so there is nothing to repaint.
    if (window_ == 0) return;
    win::invalidateRect(dialogTrace().block(), window_, nullptr, 1);
    win::updateWindow(dialogTrace().block(), window_);
  }
  void clearSelection() {
    bool any = false;
    for (int i = 1; i <= controlCount(); ++i) {
      any = any || control(i).CTL_SELECTED != 0;
      control(i).CTL_SELECTED = 0;
    }
    if (any) redraw();
  }
  void newGroup() {
    // The counter is the caller's own, so the number stays used after the dialog closes. The group
    // goes to the controls marked 'Y' in their records, not in the list, so those marks must be
    // set first.
    ++group_;
    for (int i = 1; i <= controlCount(); ++i)
      if (control(i).CTL_SELECTED == 'Y') bindGroupOf(control(i)) = group_;
  }

  // OK: the members selected again as one group.
  void regroup() {
    // The old marks go first, so that only the selection and the array's members end up in the new
    // group. Each mark is set in the list too, because writeBack copies the list's mark over the
    // record's.
    clearSelection();
    for (Entry& e : list_) {
      if (e.mark != 'Y' && e.array != array_) continue;
      e.mark = 'Y';
      control(e.number).CTL_SELECTED = 'Y';
    }
    newGroup();
    redraw();
  }

  void finish() {
    // Only a new array lies beyond the count; an existing one leaves it alone.
    if (count_ < array_) count_ = array_;
    writeBack();
    store();
  }

  void writeBack() {
    for (const Entry& e : list_) {
      if (e.number == 0) continue;
      ControlRecord& c = control(e.number);
      arrayOf(c) = static_cast<std::uint8_t>(e.array);
      c.CTL_SELECTED = e.mark;
      // These keys may have gaps, such as those generate opens, so the closing up must come after
      // all of them are written.
      if (e.field) c.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(e.key);
    }
    closeUpFieldNumbers();
  }

  // The data fields numbered 1 to n in the order of their numbers.
  void closeUpFieldNumbers() {
    // Goes through the control table and not the list, because pasted replicates are not in the
    // list. Numbers 1, 2, 5 and 9 become 1, 2, 3 and 4; equal numbers keep their table order.
    std::vector<int> fields;
    for (int i = 1; i <= controlCount(); ++i)
      if (isField(control(i))) fields.push_back(i);
    std::stable_sort(fields.begin(), fields.end(),
                     [&](int a, int b) { return control(a).P2_C_ATTRIB_NUMB < control(b).P2_C_ATTRIB_NUMB; });
    int n = 0;
    for (int i : fields) control(i).P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(++n);
  }

  void store() {
    m_.header.ARRAY_COUNT = static_cast<std::int16_t>(count_);
    std::memcpy(m_.header.ARRAYS, arrays_, sizeof arrays_);
    std::memcpy(m_.header.ARRAY_NAME_TABLE, names_, sizeof names_);
  }

  // The selected controls as a controls block, also put on the clipboard as the editor's copies are.
  std::vector<std::uint8_t> copyBlock() {
    std::int32_t size = 0;
    model::QVE_CALC_CLIP_SIZE(m_.file, m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.pages,
                              m_.menus, size);
    // An empty block means the copy failed; generate treats it like a failed paste and restores
    // the model.
    if (size <= 0) return {};
    std::vector<std::uint8_t> block(static_cast<std::size_t>(size));
    if (model::QVE_COPY_TO_CLIP(m_.file, m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap,
                                m_.pages, m_.menus, block) != 0)
      return {};
    model::putClipboardBlock(model::kControlsFormat, window_, block);
    return block;
  }

  // Names of the controls from `first` on: the base name and the two occurrence numbers.
  void rename(int first, int outerNumber, int innerNumber) {
    // Outer occurrence 2 and inner 3 turn PRICE into PRICE-02-03. The base is cut to 24
    // characters, so with the six of the suffix a field's name stays within the 30 of a COBOL
    // word.
    const std::string suffix = "-" + zeroPadded(outerNumber, 2) + "-" + zeroPadded(innerNumber, 2);
    for (int i = first; i <= controlCount(); ++i) {
      ControlRecord& c = control(i);
      if (isField(c)) {
        setText(c.CTL_DATA_NAME, upToBlank(c.CTL_DATA_NAME, kFieldNameBase) + suffix);
      } else if (isButton(c) && c.P2_C_MENU_ELEMENT > 0) {
        // A button is named through its menu element, so one without an element is passed over.
        model::MenuElement& e = model::element(m_.menus, c.P2_C_MENU_ELEMENT);
        setText(e.ME_88_NAME, (upToBlank(e.ME_88_NAME, kButtonNameBase) + suffix).substr(0, sizeof e.ME_88_NAME));
      }
    }
  }

  // Generate: false, with the reason shown and nothing changed, when the copies do not fit.
  bool generate() {
    model::ArrayDefinition& a = definition();
    const int occurrences = outer() * inner();
    int selected = 0;
    for (const Entry& e : list_) selected += e.mark == 'Y' ? 1 : 0;
    // The selected controls are themselves the first occurrence, so only the others need room:
    // 1990 controls with 3 selected and 5 occurrences would make 1990 + 12 = 2002.
    if (controlCount() + static_cast<long long>(selected) * (occurrences - 1) > model::kControlLimit) {
      tell("The panel has no room for " + std::to_string(selected * (occurrences - 1)) +
           " more controls: a panel holds at most 2000. Nothing was generated.");
      return false;
    }
    // Taken before clearSelection, the first step to change the records. The list and the group
    // counter are not part of the records and are kept beside them.
    const Snapshot before(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus);
    const std::vector<Entry> listBefore = list_;
    const std::uint8_t groupBefore = group_;
    clearSelection();
    // Makes room in the numbering. With fields 1 to 5, fields 2 and 3 selected and 3 occurrences,
    // total is 6: the selected keep 2 and 3, while 4 and 5 move to 10 and 11. The replicates then
    // take 4 to 7, and closing up turns 10 and 11 into 8 and 9.
    const int total = a.FIELDS_PER_OCCURRENCE * occurrences;
    int base = -1;
    for (const Entry& e : list_)
      if (e.mark == 'Y' && e.field) {
        // The list is in key order, so the first selected field has the lowest number. Without
        // one, base stays -1 and no field is moved.
        base = e.key;
        break;
      }
    int next = base, left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (Entry& e : list_) {
      ControlRecord& c = control(e.number);
      if (e.mark == 'Y') {
        if (e.field) e.key = next++;
        c.CTL_SELECTED = 'Y';
        e.array = array_;
        const int x = static_cast<std::int32_t>(c.P2_C_X), y = static_cast<std::int32_t>(c.P2_C_Y);
        // The box round all the selected controls, fields or not, is one occurrence; its size sets
        // the step between replicates.
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + c.P2_C_CXDLGUNITS);
        bottom = std::max(bottom, y + c.P2_C_CYDLGUNITS);
      } else if (e.field && base >= 0 && e.key > base) {
        e.key += total;
      }
      if (e.field) c.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(e.key);
    }
    newGroup();
    for (Entry& e : list_)
      if (e.mark == 'Y') {
        // The originals are marked as replicates just while the block is copied, so that the
        // copies carry 'R' and the array number. They become the source, 'A', right after, and
        // remove tells the two apart by that mark.
        e.lock = 'R';
        lockOf(control(e.number)) = 'R';
        arrayOf(control(e.number)) = static_cast<std::uint8_t>(array_);
      }
    const std::vector<std::uint8_t> block = copyBlock();
    for (Entry& e : list_)
      if (e.mark == 'Y') {
        e.lock = 'A';
        lockOf(control(e.number)) = 'A';
      }
    // Controls numbered from here on are the replicates; the renumbering below depends on that.
    const int firstNew = controlCount() + 1;
    const std::int16_t first = static_cast<std::int16_t>(firstNew);
    std::memcpy(state_ + kStateFirstNew, &first, sizeof first);
    const int units = d_.flag(P::ARRY_SPACED) == '1' ? twoDigits(d_.text(P::ARRY_UNITS)) : 0;
    // The step from one occurrence to the next: a box from 10 to 50 with 4 units between gives 44,
    // so the second one starts at 54.
    const int width = right - left + units, height = bottom - top + units;
    bool pasted = !block.empty();
    for (int o = 1; o <= outer() && pasted; ++o)
      for (int i = 1; i <= inner() && pasted; ++i) {
        // The first occurrence is the original itself, which keeps its place and name.
        if (o == 1 && i == 1) continue;
        // Rows: outer occurrences go down, inner ones across; columns the other way.
        const int across = columns() ? o - 1 : i - 1, down = columns() ? i - 1 : o - 1;
        const int from = controlCount() + 1;
        // In rows, outer 2 and inner 3 give across 2 and down 1: from 10, 20 with steps of 44 and
        // 16, the copy lands at 98, 36.
        const model::PastePoint at{left + across * width, top + down * height};
        // A paste that reports success but adds no control counts as failed too, and the first
        // failure ends both loops.
        pasted = model::QVE_PASTE_FROM_CLIP(m_.file, m_.header, m_.strings, m_.pool, m_.controls, m_.definitions,
                                            m_.heap, m_.pages, m_.menus, block, at) == 0 &&
                 controlCount() >= from;
        if (pasted) rename(from, o, i);
      }
    // The save measures the panel as the runtime will take it; what it would refuse is not made.
    const std::string tooLarge = pasted ? generator::sizeRefusal(m_) : std::string();
    if (!pasted || !tooLarge.empty()) {
      // The same records in the same order as when the snapshot was taken. The list and the
      // counter go back with them, so the user can change the settings and try again.
      before.restore(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus);
      list_ = listBefore;
      group_ = groupBefore;
      tell(pasted ? "The array would make the panel too large to save: " + tooLarge + ". Nothing was generated."
                  : "The panel has no room left for all the replicates of the array. Nothing was generated.");
      return false;
    }
    // The replicates' fields follow the first occurrence's in the order they were pasted, filling
    // the gap opened above.
    int number = base + a.FIELDS_PER_OCCURRENCE;
    for (int n = firstNew; n <= controlCount(); ++n)
      if (isField(control(n))) control(n).P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(number++);
    // Sent only once the array stands, so a Generate that was undone announces no controls. It is
    // posted, so finish goes on without waiting for the window.
    if (controlCount() >= firstNew && window_ != 0)
      win::postMessage(dialogTrace().block(), window_, PrivateMessage::kControlAdd, 0, 0);
    return true;
  }

  void deleteControl(int n) {
    ControlRecord& c = control(n);
    // The font and the design window are released while the record still holds their handles;
    // QVE_CONTROL_DEL then takes the control out of the table, and the numbers above it fall by
    // one.
    model::QVE_DEL_FONT_HANDLE(c.FONT_ENTRY);
    if (c.CTL_DESIGN_WINDOW != 0) win::destroyWindow(dialogTrace().block(), c.CTL_DESIGN_WINDOW);
    const std::int16_t number = static_cast<std::int16_t>(n);
    std::memcpy(state_ + kStateDeleteControl, &number, sizeof number);
    ControlRecord& work = *reinterpret_cast<ControlRecord*>(state_ + kStateControlArea);
    std::vector<std::uint8_t> buffer(model::kDefinitionBufferSize);
    model::QVE_CONTROL_DEL(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus, work,
                           number, buffer);
  }

  // Remove: the replicates deleted, the sources free again, the array dropped from the tables.
  void remove() {
    Remembered& r = remembered();
    // Indexed by control number, with place 0 unused. The numbers are those before any deletion,
    // which is why the marking is finished before the first control goes.
    std::vector<bool> doomed(static_cast<std::size_t>(controlCount()) + 1, false);
    // Backwards through the list, so the last name stored is that of the first source with a name,
    // the one choose compares with a new selection.
    for (auto e = list_.rbegin(); e != list_.rend(); ++e) {
      if (e->array != array_) continue;
      if (e->lock == 'A') {
        const std::string name = upToBlank(control(e->number).CTL_DATA_NAME, sizeof(ControlRecord::CTL_DATA_NAME));
        if (!name.empty()) r.firstField = name;
      } else {
        // Any member not marked 'A' is deleted, whatever its lock.
        doomed[static_cast<std::size_t>(e->number)] = true;
      }
    }
    for (Entry& e : list_)
      if (e.array == array_ && !doomed[static_cast<std::size_t>(e.number)]) {
        e.array = 0;
        e.lock = 0;
        lockOf(control(e.number)) = 0;
      }
    // From the highest number down, so a deletion never shifts a control still to be deleted. The
    // list follows: once control 7 is gone, the entry for 8 becomes 7.
    for (int n = controlCount(); n >= 1; --n) {
      if (!doomed[static_cast<std::size_t>(n)]) continue;
      deleteControl(n);
      for (Entry& e : list_) {
        if (e.number == n) e.number = 0;
        else if (e.number > n) --e.number;
      }
    }
    list_.erase(std::remove_if(list_.begin(), list_.end(), [](const Entry& e) { return e.number == 0; }), list_.end());
    // The arrays above move down one place, in the list as in both tables: with array 2 of 4
    // removed, 3 becomes 2 and 4 becomes 3.
    for (Entry& e : list_)
      if (e.array > array_) --e.array;
    for (int k = array_; k < kArrayLimit; ++k) {
      arrays_[k - 1] = arrays_[k];
      names_[k - 1] = names_[k];
    }
    arrays_[kArrayLimit - 1] = {};
    std::memset(&names_[kArrayLimit - 1], 0, sizeof names_[kArrayLimit - 1]);
    count_ = std::max(0, count_ - 1);
    redraw();
  }

  model::ModelRecords m_;
  std::uint8_t& group_;
  std::int32_t window_;
  std::uint8_t* state_;
  const CompiledPanel d_{P::kAreas};
  std::vector<Entry> list_;
  model::ArrayDefinition arrays_[kArrayLimit]{};
  // Copied from and to the header as a whole. The tenth entry is carried along unchanged, since
  // array numbers stop at 9.
  model::ArrayName names_[10]{};
  int count_ = 0;
  int array_ = 0;  // the array of this call, 1 to 9
  bool applied_ = false;  // the remembered settings were taken
};

}  // namespace
}  // namespace qv::dialogs

// Every pointer except workArea is dereferenced unchecked, so the caller must pass them all. The
// window handle itself may be 0, in which case nothing is redrawn or posted.
extern "C" std::int16_t QVE_ARRAY_DEFINITION(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                                             qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                                             qv::model::ControlTable* controls,
                                             qv::model::ControlDefinitionArea* definitions,
                                             qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                                             qv::model::MenuTable* menus, std::uint8_t* groupCounter,
                                             const std::int32_t* designWindow, std::uint8_t* designState,
                                             std::int32_t* workArea) try {
  (void)workArea;  // the replicates are pasted from the program's own block
  // ModelRecords wants a colour table, which the caller does not pass, so an empty one takes its
  // place.
  static qv::model::NamedColorTable unused{};
  return qv::dialogs::ArrayDialog({*file, *header, *strings, *pool, *controls, *definitions, *heap, *pages, *menus,
                                   unused},
                                  *groupCounter, *designWindow, designState)
      .run();
} catch (...) {
  // No exception may cross the C interface, so one ends the call with the same code as a normal
  // close.
  return qv::dialogs::kArrayDone;
}
