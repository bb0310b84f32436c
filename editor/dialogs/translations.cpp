// QVE-TRAN: the slot walk over QVE-STRING-GET-NTH (empty primary strings skipped on request), Apply
// storing the changed texts, Done the two names, and the dialogs that add (PQVETRN1) and delete
// (PQVETRN2) a language. A text or name the store refuses is reported and nothing steps on.
#include "editor/dialogs/translations.h"

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/language_names.h"
#include "editor/dialogs/panels/PQVETRAN.h"
#include "editor/dialogs/panels/PQVETRN1.h"
#include "editor/dialogs/panels/PQVETRN2.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"

namespace qv::dialogs {
namespace {

namespace P = PQVETRAN;
namespace A = PQVETRN1;
namespace D = PQVETRN2;
// Walks through a panel's strings slot by slot, showing the primary language's text beside that of
// a target language. run() hands each event to act() until the result is no longer
// kTranslationOpen. load() refills the fields for the slot number and language marked on the
// panel, and takes the texts as the base that modified() compares with. It also leaves the class,
// number and target that apply() builds its keys from, so nothing can be stored before a load.
// Stored texts and names go straight into the caller's records.
static_assert(P::TRAN_TARGET_ITM.count == model::kLanguageLimit && P::TRAN_TARGET_ITM.length == 20);
static_assert(D::TRN2_LANGUAGE_ITM.count == model::kLanguageLimit && A::TRN1_NAME.length == 20);
static_assert(P::TRAN_PRIMARY.length == 2000 && P::TRAN_TRANSLATION.length == 2000);

constexpr int kTextLength = 2000;
constexpr int kFieldPrimary = 6, kFieldTranslation = 7;
constexpr std::int16_t kNext = 1, kPrevious = 2, kAddLanguage = 3, kDone = 4, kApply = 5, kDeleteLanguage = 7;
constexpr std::int16_t kTargetLeft = 1002, kTargetChanged = -4002, kSlotLeft = 1003;
constexpr std::int16_t kMessageBox = 10;

std::string_view useOf(char cls) {
  switch (cls) {
    case '1': return "Panel Title";
    case '2': return "Menu Element Text";
    case '3': return "Labels for Controls";
    case '4': return "Field Help Text";
    case '5': return "Property Sheet Tab";
    case '6': return "Utility Strings";
    case '7': return "Tool Tip/Menu Tip";
    case '8': return "Button Text";
    default: return "UNKNOWN";
  }
}

// Stops at the first X'00' but reads no further than size, since a full item need not contain one.
std::string upTo(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

// The key of slot n of a language: its number and cell read together as the slot.
model::StringKey slotKey(int language, std::int32_t slot) {
  model::StringKey key{};
  key.LANGUAGE = static_cast<std::uint16_t>(language);
  // Copied as bytes because the 32-bit slot covers more than the one member. The store's lookup
  // takes the slot from here and puts the string's real class and number into the same key.
  std::memcpy(reinterpret_cast<char*>(&key) + offsetof(model::StringKey, NUMBER), &slot, sizeof slot);
  return key;
}

// Holds references to the caller's five records, which must outlive it, and owns the panel it
// shows.
class Translation {
 public:
  Translation(model::PanelHeaderRecord& h, model::StringPointerTable& s, model::StringTextPool& p,
              model::ControlTable& c, model::ControlDefinitionArea& d)
      : h_(h), s_(s), p_(p), c_(c), d_(d) {}

  char run() {
    char result = kTranslationOpen;
    t_.setFlag(P::TRAN_SKIP_EMPTY, '1');
    // Must come before load(), which reads the marked language and the slot number that fillList()
    // sets.
    fillList();
    load();
    while (result == kTranslationOpen) {
      const std::int16_t event = t_.show(DisplayOption::kDisplay);
      t_.fixed().MESSAGE_DESTINATION = 0;
      result = act(event);
    }
    t_.show(DisplayOption::kClose);
    return result;
  }

 private:
  int languages() const { return h_.P2_LANGUAGE_COUNT; }
  std::int32_t count() const { return h_.P2_PER_LANG_SPT_COUNT; }
  std::string name(int language) const { return std::string(trimmed(h_.LANGUAGE_NAMES[language - 1])); }
  const copybook::Item& itemOf(int field) const { return field == kFieldPrimary ? P::TRAN_PRIMARY : P::TRAN_TRANSLATION; }
  std::string& loadedOf(int field) { return field == kFieldPrimary ? loadedPrimary_ : loadedTranslation_; }
  // Changed by the user: the runtime's mark, or a text other than the one loaded, since the
  // runtime clears the marks of a dialog at each display.
  bool modified(int field) {
    return t_.attributes(P::PQVETRAN_ATTRIBUTE_TABLE, field)[4] == 'M' || t_.bytes(itemOf(field)) != loadedOf(field);
  }
  // Clears the mark and renews the base text together; modified() looks at both, so either one
  // left behind would still report a change.
  void unmark(int field) {
    t_.attributes(P::PQVETRAN_ATTRIBUTE_TABLE, field)[4] = 0;
    loadedOf(field) = t_.bytes(itemOf(field));
  }
  void tell(std::string_view text) const {
    t_.message(text, kMessageBox);
  }
  // Slot n of the primary language is cell n - 1. The slot must be at least 1 and within the
  // count, which step() tests before it calls this.
  bool emptyPrimary(std::int32_t slot) const { return s_.CELLS[slot - 1].LENGTH == 0; }

  // Takes the leading digits only: "12a" gives 12, and a blank field gives 0, which fillSlot()
  // treats as the end of the strings.
  std::int32_t slotField() const {
    const std::string digits = t_.text(P::TRAN_SLOT);
    std::int32_t n = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') break;
      n = n * 10 + (c - '0');
      // Stops at nine digits, so n cannot exceed 999999999 and the multiplication stays within 32
      // bits.
      if (n > 99999999) break;
    }
    return n;
  }
  void setSlot(std::int32_t slot) const { t_.put(P::TRAN_SLOT, std::to_string(slot)); }

  void fillList() {
    std::memset(t_.at(P::TRAN_TARGET_LISTBOX), 0, P::TRAN_TARGET_LISTBOX.length);
    t_.setNumber(P::TRAN_TARGET_MAX, model::kLanguageLimit);
    for (int l = 1; l <= languages(); ++l) t_.put(P::TRAN_TARGET_ITM, name(l), l);
    t_.put(P::TRAN_PRIMARY_NAME, name(1));
    // Marks the last language, which after addLanguage() is the new one.
    t_.setFlag(P::TRAN_TARGET_SEL, 'S', languages());
    setSlot(1);
    // Pads to nine digits: a count of 42 shows as "000000042". The count must not have more than
    // nine digits, or the unsigned subtraction would wrap.
    t_.put(P::TRAN_COUNT, std::to_string(count()).insert(0, 9 - std::to_string(count()).size(), '0'));
  }

  int marked() const {
    for (int row = 1; row <= model::kLanguageLimit; ++row)
      if (t_.flag(P::TRAN_TARGET_SEL, row) == 'S') return row;
    return 0;
  }

  // The slot's string in the language; false when the store has no such slot.
  bool fetch(int language, std::int32_t slot, model::StringKey& key, std::string& text) const {
    key = slotKey(language, slot);
    std::string area(kTextLength + 1, '\0');
    if (model::QVE_STRING_GET_NTH(h_, s_, p_, key, std::span<char>(area.data(), area.size())) != model::kDone)
      return false;
    text = upTo(area.data(), kTextLength);
    return true;
  }

  void load() {
    t_.put(P::TRAN_PRIMARY, "");
    t_.put(P::TRAN_TRANSLATION, "");
    t_.put(P::TRAN_TARGET_NAME, "");
    // Cleared before fillSlot(), whose early returns then leave no target. apply() stores nothing
    // in that case, so the notices shown in place of texts cannot reach the store.
    target_ = 0;
    fillSlot();
    unmark(kFieldPrimary);  // what the fields now hold is what the user starts from
    unmark(kFieldTranslation);
  }

  void fillSlot() {
    const int row = marked();
    if (row == 0 || row > languages()) {
      t_.put(P::TRAN_PRIMARY, "NO LANGUAGE SELECTED");
      t_.put(P::TRAN_TRANSLATION, "NO LANGUAGE SELECTED");
      return;
    }
    std::string text;
    const std::int32_t slot = slotField();
    // The primary string is fetched first, always from language 1; key_ keeps its class and number
    // for store().
    if (slot < 1 || !fetch(1, slot, key_, text)) {
      t_.put(P::TRAN_PRIMARY, "END-OF-STRINGS");
      t_.put(P::TRAN_TRANSLATION, "END-OF-STRINGS");
      return;
    }
    t_.put(P::TRAN_USE, useOf(key_.CLASS));
    number_ = key_.NUMBER;
    t_.put(P::TRAN_PRIMARY, text);
    target_ = row;
    t_.put(P::TRAN_TARGET_NAME, name(row));
    model::StringKey second{};
    // Row 1 is the primary language itself, so both fields would show the same string; the
    // translation field then gets option 'P', and 0 for any other row.
    t_.attributes(P::PQVETRAN_ATTRIBUTE_TABLE, kFieldTranslation)[attribute::kOption] = row == 1 ? 'P' : 0;
    // The same slot must lead to the same string number in both languages. When the numbers
    // differ, a warning takes the place of the text, so that an unrelated string is not taken for
    // the translation.
    if (!fetch(row, slot, second, text))
      t_.put(P::TRAN_TRANSLATION, "ERROR NO SUCH 2ND STRING");
    else if (second.NUMBER == number_)
      t_.put(P::TRAN_TRANSLATION, text);
    else
      t_.put(P::TRAN_TRANSLATION, "SEQUENCE ERROR - DO NOT CONTINUE");
  }

  void step(int by) {
    std::int32_t slot = slotField() + by;
    const bool skip = t_.flag(P::TRAN_SKIP_EMPTY) == '1';
    while (slot >= 1 && slot <= count() && skip && emptyPrimary(slot)) slot += by;
    // Past either end the walk returns to slot 1: with 10 slots, Next from 10 and Previous from 1
    // both end there. The same happens when only empty strings lie ahead, even if slot 1 is empty
    // too.
    if (slot > count() || slot < 1) slot = 1;
    setSlot(slot);
  }

  // A text up to its last character above space (at least its first) into the language's string.
  bool store(int field, const copybook::Item& item, int language) {
    // An unchanged text counts as stored, so apply() can go on to the other field.
    if (!modified(field)) return true;
    std::string text = t_.bytes(item);
    std::size_t length = text.size();
    while (length > 1 && static_cast<unsigned char>(text[length - 1]) <= ' ') --length;
    text.resize(length);
    // The class and number are those of the loaded primary string; only the language tells the
    // translation's key from the primary's.
    model::StringKey key = model::stringKey(key_.CLASS, number_, language);
    if (model::QVE_STRING_PUT(h_, s_, p_, key, text) == model::kDone) {
      unmark(field);  // stored: a refusal of the other text keeps only that one to apply
      return true;
    }
    QVE_XMSG(messageLines("The panel has no room left for this text.",
                                        "Shorten it, or go on without Apply to leave the string as it was."));
    return false;
  }

  bool apply() {
    // Without a target no string is loaded; true lets Apply step on.
    if (target_ < 1) return true;
    // A refused translation keeps the primary text from being tried. If only the primary text is
    // refused, the translation stays stored and the next Apply passes over it as unchanged.
    return store(kFieldTranslation, P::TRAN_TRANSLATION, target_) && store(kFieldPrimary, P::TRAN_PRIMARY, 1);
  }

  // The names as Done stores them; false, with the reason shown, when one is no fitting word.
  bool storeNames() {
    const std::string primary = t_.text(P::TRAN_PRIMARY_NAME), selected = t_.text(P::TRAN_TARGET_NAME);
    const std::string panel = upTo(h_.PHR_PANEL_NAME, sizeof h_.PHR_PANEL_NAME);
    // Both names are checked before either is written, so a refusal leaves the header untouched.
    // Without a target the selected name is passed over, since load() has blanked its field.
    for (const std::string* n : {&primary, &selected}) {
      if (n == &selected && (target_ < 1 || target_ > model::kLanguageLimit)) continue;
      const std::string problem = languageNameProblem(panel, *n);
      if (!problem.empty()) {
        tell(problem);
        return false;
      }
    }
    setText(h_.LANGUAGE_NAMES[0], primary);
    if (target_ >= 1 && target_ <= model::kLanguageLimit) setText(h_.LANGUAGE_NAMES[target_ - 1], selected);
    return true;
  }

  char act(std::int16_t event) {
    switch (event) {
      case kTargetLeft:
      case kTargetChanged:
      case kSlotLeft:
        load();
        break;
      case kNext:
      case kPrevious:
        // A changed text holds Next and Previous at the current slot, because load() would
        // overwrite it; Apply stores it and steps on.
        if (!modified(kFieldPrimary) && !modified(kFieldTranslation)) {
          step(event == kNext ? 1 : -1);
          load();
        }
        break;
      case kApply:
        if (apply()) {
          step(1);
          load();
        }
        break;
      case kDone:
        if (storeNames()) return kTranslationEnded;
        break;
      case kAddLanguage:
        addLanguage();
        break;
      case kDeleteLanguage:
        // The primary language cannot be deleted, so with a single language there is nothing to
        // offer.
        if (languages() > 1) {
          deleteLanguage();
          return kTranslationEnded;
        }
        break;
      default:
        break;
    }
    return kTranslationOpen;
  }

  // Shared by the add and delete dialogs: on any other event they simply show their panel again.
  static bool endsDialog(std::int16_t event) {
    return event == 1 || event == 2 || event == 8003 || event == 8010 || event == 0;
  }

  // The name is added when it is a fitting word of no other language; a refused one stays.
  void addLanguage() {
    if (languages() >= model::kLanguageLimit) {
      tell("Max languages reached.");
      fillList();
      load();
      return;
    }
    const CompiledPanel a(A::kAreas);
    a.put(A::TRN1_NAME, "");
    const std::string panel = upTo(h_.PHR_PANEL_NAME, sizeof h_.PHR_PANEL_NAME);
    for (;;) {
      const std::int16_t event = a.show(DisplayOption::kDisplay);
      a.fixed().MESSAGE_DESTINATION = 0;
      if (!endsDialog(event)) continue;
      if (event != A::PQVETRN1_OK) break;
      const std::string entered = a.text(A::TRN1_NAME);
      // An empty name at OK leaves the dialog without adding anything, as the other closing events
      // do.
      if (entered.empty()) break;
      std::string problem;
      for (int l = 1; l <= languages() && problem.empty(); ++l)
        if (name(l) == entered) problem = "Duplicate ...";
      if (problem.empty()) problem = languageNameProblem(panel, entered);
      if (!problem.empty()) {
        a.message(problem, kMessageBox);
        continue;
      }
      // A language comes into being by storing a title under the next language number: with two
      // languages the key is for language 3, and "French" gets the title "FrenchTitle?".
      model::StringKey key = model::stringKey(model::kClassTitle, 1, languages() + 1);
      if (model::QVE_STRING_PUT(h_, s_, p_, key, entered + "Title?") != model::kDone) {
        a.message("The panel has no room left for another language.", kMessageBox);
        continue;
      }
      // Relies on the store having raised the language count: at 3, index 2 is the new language's
      // entry. Were the count still 2, this would overwrite the name of language 2.
      setText(h_.LANGUAGE_NAMES[languages() - 1], entered);
      break;
    }
    a.show(DisplayOption::kClose);
    fillList();
    load();
  }

  void deleteLanguage() {
    const CompiledPanel d(D::kAreas);
    std::memset(d.at(D::TRN2_LANGUAGE_LISTBOX), 0, D::TRN2_LANGUAGE_LISTBOX.length);
    d.setNumber(D::TRN2_LANGUAGE_MAX, model::kLanguageLimit);
    // The list starts at row 2, which leaves the primary language out and keeps row numbers equal
    // to language numbers.
    for (int l = 2; l <= languages(); ++l) d.put(D::TRN2_LANGUAGE_ITM, name(l), l);
    std::int16_t event = 0;
    do event = d.show(DisplayOption::kDisplay);
    while (!endsDialog(event));
    if (event == D::PQVETRN2_DELETE) {
      for (int row = 1; row <= model::kLanguageLimit; ++row) {
        if (d.flag(D::TRN2_LANGUAGE_SEL, row) != 'S') continue;
        // The list has blank rows, row 1 and those past the last language; a mark on one of them
        // deletes nothing.
        if (row >= 2 && row <= languages()) {
          model::StringKey key = model::stringKey(model::kClassTitle, 1, row);
          model::QVE_STRING_DEL_LANG(h_, s_, p_, c_, d_, key);
        }
        // Only the first marked row is acted on.
        break;
      }
    }
    d.show(DisplayOption::kClose);
  }

  model::PanelHeaderRecord& h_;
  model::StringPointerTable& s_;
  model::StringTextPool& p_;
  model::ControlTable& c_;
  model::ControlDefinitionArea& d_;
  const CompiledPanel t_{P::kAreas};
  model::StringKey key_{};  // the last fetch of the primary string
  int number_ = 0;          // its number within its class
  int target_ = 0;          // the target language, 0 none
  std::string loadedPrimary_, loadedTranslation_;  // the two texts as loaded or last stored
};

}  // namespace
}  // namespace qv::dialogs

// The result is set to open before the dialog is built, so that after an exception the caller
// finds that value and not whatever the byte held before.
extern "C" void QVE_TRAN(char* result, qv::model::PanelHeaderRecord* header, qv::model::StringPointerTable* strings,
                         qv::model::StringTextPool* pool, qv::model::ControlTable* controls,
                         qv::model::ControlDefinitionArea* definitions) try {
  *result = qv::dialogs::kTranslationOpen;
  *result = qv::dialogs::Translation(*header, *strings, *pool, *controls, *definitions).run();
} catch (...) {
}
