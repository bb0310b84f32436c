// QVE-HELP over the help-text file: the item's record loaded in the language chosen, saved by OK
// and Apply (written new or rewritten), marked deleted, and the texts of the same panel and kind
// offered as links in a list filled page by page. Every write is checked: a failure is told and
// the dialog stays, so that the request says "Y" only for a change that reached the file.
#include "editor/dialogs/help_editor.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/help_item.h"
#include "editor/dialogs/help_links.h"
#include "editor/dialogs/panels/PQVEHELP.h"
#include "editor/model/help_text_file.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEHELP;
namespace op = model::help_operation;
using model::HelpIoBlock;
using model::HelpTextKey;
using model::HelpTextRecord;

// These offsets tie the code to the generated panel layout: the address ends at 8010 + 250 = 8260,
// where the prepend field begins, and the key words end at 8277 + 99 = 8376, the size of the whole
// area.
static_assert(P::HELP_TEXT.area == 4 && P::HELP_TEXT.offset == 0 && P::HELP_TEXT.length == 8000);
static_assert(P::HELP_LANGUAGE.offset == 8000 && P::HELP_ADDRESS.offset == 8010 && P::HELP_ADDRESS.length == 250);
static_assert(P::HELP_PREPEND.offset == 8260 && P::HELP_APPEND.offset == 8264 && P::HELP_KEYWORDS.offset == 8277);
static_assert(P::HELP_KEYWORDS.length == 99 && sizeof PQVEHELP_P4 == 8376 && sizeof PQVEHELP_P3 == 1065);
static_assert(P::PQVEHELP_SB_CELL_01.area == 1 && P::PQVEHELP_SB_CELL_01.offset == 209 &&
              P::PQVEHELP_SB_CELL_01.length == 50);
static_assert(P::PQVEHELP_CANCEL == 1 && P::PQVEHELP_OK == 2 && P::PQVEHELP_DELETE == 3 && P::PQVEHELP_APPLY == 4);

constexpr std::int16_t kTextChanged = 1001, kLanguageChosen = -4002, kPrependChosen = 6004, kAppendChosen = 6005;
constexpr std::int16_t kRowChosen = 5005;
constexpr char kDeleted = 'D';
constexpr char kSelected = 'S';
constexpr char kHidden = 'I';
constexpr std::string_view kNone = "None";
constexpr std::string_view kOk = "00";

// Only the addresses are held, so the caller's records must stay in place for as long as QVE_HELP
// may be called.
model::PanelRecords remembered{};

bool digitsOnly(std::string_view s) { return !s.empty() && digitsValue(s).has_value(); }

// Drops trailing blanks, X'00's and line ends, since every byte up to a blank counts as empty:
// "Help" followed by CR, LF and two blanks gives 4 bytes. The unsigned cast keeps bytes from X'80'
// up, which a signed char would turn negative and so strip from the end.
std::string textBefore(const char* bytes, std::size_t n) {
  std::size_t end = n;
  while (end > 0 && static_cast<unsigned char>(bytes[end - 1]) <= ' ') --end;
  return std::string(bytes, end);
}

class HelpEditor {
 public:
  HelpEditor(const model::PanelRecords& m, HelpEditRequest& request) : m_(m), request_(request), item_(m, request), d_(P::kAreas) {}

  // An item other than the panel needs a help number that fits the key, so a number out of range
  // ends here before any window opens. Otherwise the fields are filled first, then step() runs
  // until it returns false, and the window is closed once.
  void run() {
    HelpItem::settleCounter(*m_.header);
    if (!item_.isPanel()) {
      const int number = item_.helpNumber();
      if (number < 1 || number > kHighestHelpNumber) {
        QVE_XMSG(messageLines("This item's help number " + std::to_string(number) +
                                                " has no place in the help file, whose keys hold four digits.",
                                            "No help text can be kept for it."));
        return;
      }
    }
    start();
    load();
    while (step()) {
    }
    d_.show(DisplayOption::kClose);
  }

 private:
  // ---- the fields --------------------------------------------------------------------------
  void showField(const copybook::Item& option, bool shown) const { d_.setFlag(option, shown ? '\0' : kHidden); }

  // Held to at least 1, so that a header with a count of zero still gives a usable language and a
  // valid index into LANGUAGE_NAMES.
  int languages() const { return std::clamp<int>(m_.header->P2_LANGUAGE_COUNT, 1, model::kLanguageLimit); }

  // Leaves exactly one row marked, because language() takes the first mark it meets. The number
  // counts from 1: for language 2, row 2 gets the mark, the other rows lose theirs, and the field
  // shows LANGUAGE_NAMES[1].
  void markLanguage(int language) const {
    for (std::uint32_t k = 1; k <= P::HELP_LANGUAGE_SEL.count; ++k)
      d_.setFlag(P::HELP_LANGUAGE_SEL, static_cast<int>(k) == language ? kSelected : '\0', k);
    d_.put(P::HELP_LANGUAGE, trimmed(m_.header->LANGUAGE_NAMES[language - 1]));
  }

  // The language of the key: the one being edited, or the first one marked in the list.
  int language() const {
    // With a single language the list is hidden and never marked, so it is not consulted. Marks on
    // rows past the language count are passed over.
    if (languages() > 1)
      for (std::uint32_t k = 1; k <= P::HELP_LANGUAGE_SEL.count && static_cast<int>(k) <= languages(); ++k)
        if (d_.flag(P::HELP_LANGUAGE_SEL, k) == kSelected) return static_cast<int>(k);
    return std::clamp<int>(m_.file->PFB_LANGUAGE, 1, languages());
  }

  void start() {
    showField(P::HELP_LINKS_O, false);
    showField(P::HELP_TEXT_O, true);
    showField(P::HELP_PREPEND_O, !item_.isPanel());
    showField(P::HELP_APPEND_O, !item_.isPanel());
    d_.put(P::HELP_PREPEND, kNone);
    d_.put(P::HELP_APPEND, kNone);
    const bool several = languages() > 1;
    showField(P::HELP_LANGUAGE_O, several);
    // Every row is written, so rows past the language count are blanked instead of keeping old
    // content.
    for (std::uint32_t k = 1; k <= P::HELP_LANGUAGE_VAL.count; ++k)
      d_.put(P::HELP_LANGUAGE_VAL, static_cast<int>(k) <= languages() && several
                                         ? trimmed(m_.header->LANGUAGE_NAMES[k - 1]) : std::string_view(), k);
    if (several) markLanguage(std::clamp<int>(m_.file->PFB_LANGUAGE, 1, languages()));
  }

  void message(std::string_view text, std::int16_t destination) const {
    d_.message(text, destination);
  }

  // Only prepares the box. The next d_.show displays it and returns the button pressed as its
  // event.
  void ask(std::string_view question, char buttons) const {
    d_.messageBox(question, '2', buttons);  // the question icon and the buttons
  }

  // ---- the file ----------------------------------------------------------------------------
  std::string io(std::string_view operation) {
    setText(io_.OPERATION, operation);
    // Blanked before the call, so that an "00" left by the previous operation can't pass for the
    // result of this one.
    setText(io_.FILE_STATUS, "  ");
    model::QVEHLPIO(io_, record_);
    return std::string(io_.FILE_STATUS, sizeof io_.FILE_STATUS);
  }

  // The item's key built and its record read; the key and the status kept for the save.
  void readItem() {
    // The key is built before the record is blanked and then put back. loadedKey_ and
    // loadedStatus_ together tell save() whether this key already has a record, so they must be
    // set together.
    const HelpTextKey k = item_.key(language());
    std::memset(&record_, ' ', sizeof record_);
    record_.KEY = k;
    loadedKey_ = k;
    loadedStatus_ = io(op::kRead);
    d_.put(P::PQVEHELP_SB_CELL_01, item_.description());
  }

  // A record of the item not yet in the file, prepared under its key.
  void prepareNew() {
    // The key is the one part that survives the blanking, so it is copied out first.
    const HelpTextKey k = record_.KEY;
    std::memset(&record_, ' ', sizeof record_);
    record_.KEY = k;
    record_.DELETED = '\0';
    // Must be set after the blanking: two blank bytes read as a number would give a length of 8224
    // (X'2020').
    record_.TEXT_LENGTH = 0;
    item_.describe(record_, true);
  }

  void clearFields() const {
    d_.put(P::HELP_TEXT, "");
    d_.put(P::HELP_ADDRESS, "");
    d_.put(P::HELP_KEYWORDS, "");
    d_.put(P::HELP_PREPEND, kNone);
    d_.put(P::HELP_APPEND, kNone);
  }

  // A stored link is two characters of kind followed by four digits, so only the last four are
  // shown. A link without digits there shows as "None".
  std::string linkNumber(const char (&link)[6]) const {
    const std::string_view number(link + 2, 4);
    return digitsOnly(number) ? std::string(number) : std::string(kNone);
  }

  void load() {
    changed_ = false;
    readItem();
    setText(d_.fixed().MESSAGE_TEXT, "");
    // Remembers which language the text on display belongs to, as the marks in the list move
    // before an unsaved edit has been dealt with.
    shownLanguage_ = language();
    // The record of a deleted text is still in the file and the status stays "00", so a later save
    // rewrites it instead of writing a new one.
    if (loadedStatus_ == kOk && record_.DELETED == kDeleted) {
      message(zeroPadded(std::max<int>(record_.TEXT_LENGTH, 0), 4) + " Bytes Logically deleted", 2);
      clearFields();
    } else if (loadedStatus_ == kOk) {
      // Clamped so that a wrong length in the record can't make the view run outside TEXT.
      const int length = std::clamp<int>(record_.TEXT_LENGTH, 0, static_cast<int>(sizeof record_.TEXT));
      d_.put(P::HELP_TEXT, std::string_view(record_.TEXT, static_cast<std::size_t>(length)));
      message(zeroPadded(length, 4) + " Bytes.", 2);
      d_.fixed().INSERT_POINT = static_cast<std::int16_t>(length);
      d_.setFlag(P::HELP_TEXT_P, 'C');
      d_.put(P::HELP_PREPEND, linkNumber(record_.PREPEND));
      d_.put(P::HELP_APPEND, linkNumber(record_.APPEND));
      d_.put(P::HELP_ADDRESS, std::string_view(record_.HELP_ADDRESS, sizeof record_.HELP_ADDRESS));
      d_.put(P::HELP_KEYWORDS, std::string_view(record_.KEY_WORDS, sizeof record_.KEY_WORDS));
    } else {
      // Any status other than "00" comes here and is shown in the message. It stays in
      // loadedStatus_, which makes the next save write a new record.
      prepareNew();
      clearFields();
      message(loadedStatus_ + ": No help on file for this item...", 1);
    }
  }

  // The reverse of linkNumber: the digits "0012" are stored behind the item's kind, while "None"
  // is not a number and stores an empty link.
  void link(char (&into)[6], const copybook::Item& field) const {
    const std::string number = d_.bytes(field);
    if (digitsOnly(number)) setText(into, std::string(item_.kind()) + number);
    else setText(into, "");
  }

  void failed(std::string_view what, const std::string& status) const {
    QVE_XMSG(messageLines("The help text could not be " + std::string(what) + ": file status " + status + ".",
                                        "The dialog stays open with your text."));
  }

  // True when the text reached the file.
  bool save() {
    // The kept status holds for loadedKey_ only. If the record now carries another key, it is read
    // again, so that the choice between write and rewrite fits the key being saved.
    if (std::memcmp(&record_.KEY, &loadedKey_, sizeof loadedKey_) != 0) {
      const HelpTextKey k = item_.key(language());
      std::memset(&record_, ' ', sizeof record_);
      record_.KEY = k;
      loadedKey_ = k;
      loadedStatus_ = io(op::kRead);
    }
    // A rewrite starts from the record as read, so whatever is not set below keeps its value; a
    // new record starts from blanks.
    const bool rewrite = loadedStatus_ == kOk;
    if (!rewrite) prepareNew();
    const std::string text = textBefore(reinterpret_cast<const char*>(d_.at(P::HELP_TEXT)), P::HELP_TEXT.length);
    // Blanked first, so that a shorter text leaves no tail of the longer one it replaces.
    std::memset(record_.TEXT, ' ', sizeof record_.TEXT);
    std::memcpy(record_.TEXT, text.data(), text.size());
    record_.TEXT_LENGTH = static_cast<std::int16_t>(text.size());
    // Saving over a logically deleted record takes its mark off and brings the text back.
    record_.DELETED = '\0';
    link(record_.PREPEND, P::HELP_PREPEND);
    link(record_.APPEND, P::HELP_APPEND);
    setText(record_.HELP_ADDRESS, d_.bytes(P::HELP_ADDRESS));
    setText(record_.KEY_WORDS, d_.bytes(P::HELP_KEYWORDS));
    item_.describe(record_, false);
    const std::string status = io(rewrite ? op::kRewrite : op::kWrite);
    if (status != kOk) {
      failed(rewrite ? "rewritten" : "written", status);
      return false;
    }
    // The record now exists, so another save from the same dialog must rewrite it. Without this a
    // second save after a first write would try to write the same key again.
    loadedStatus_ = std::string(kOk);
    request_.CHANGED = kHelpChanged;
    return true;
  }

  bool remove() {
    const HelpTextKey k = item_.key(language());
    std::memset(&record_, ' ', sizeof record_);
    record_.KEY = k;
    const std::string status = io(op::kMarkDeleted);
    if (status == kOk) {
      request_.CHANGED = kHelpChanged;
      return true;
    }
    // Counts as success and lets the dialog end, but CHANGED is not set because the file was not
    // touched.
    if (status == "23") return true;  // no record: nothing to delete
    failed("deleted", status);
    return false;
  }

  // ---- the link list -----------------------------------------------------------------------
  // The list in the text's place, or the text again. The runtime shows or hides a list view by its
  // field's option byte only when it makes the window, so the window is made anew.
  void showLinks(bool shown) const {
    showField(P::HELP_TEXT_O, !shown);
    showField(P::HELP_LINKS_O, shown);
    // The window comes back with the next display in step(), which then uses the option bytes set
    // above.
    d_.show(DisplayOption::kClose);
  }

  // The list starts from the item's own key with the kind exchanged and the number set to X'00's,
  // which sort below any digit and so come before the first numbered text of that kind.
  void fillLinks() {
    const HelpTextKey own = item_.key(language());
    HelpTextKey from = own;
    setText(from.KIND, item_.linkKind());
    std::memset(from.NUMBER, 0, sizeof from.NUMBER);
    fillHelpLinks(d_, from, item_.isPanel() ? std::string_view() : std::string_view(own.NUMBER, sizeof own.NUMBER));
  }

  // Needs selector_ set. A row whose key is zero or not a number puts "None" in the field, which
  // is how a link is removed; any other row puts in its number as it stands.
  void chooseRow() {
    const std::string number(reinterpret_cast<const char*>(d_.at(P::HELP_LINKS_SEL1_KEY)), P::HELP_LINKS_SEL1_KEY.length);
    const std::optional<std::int64_t> n = digitsValue(number);
    d_.put(*selector_, !n || *n == 0 ? std::string(kNone) : number);
    showLinks(false);
  }

  // ---- the loop ----------------------------------------------------------------------------
  // The save question, answered with the dialog open.
  void saveQuestion() {
    ask("Do you want to Save these changes?", '5');
    const std::int16_t answer = d_.show(DisplayOption::kDisplay);
    if (answer == EventId::kMessageBoxYes) {
      // The mark goes back first: after a language choice the list already points at the new
      // language, while the text still belongs to the one shown before.
      markLanguage(shownLanguage_);
      save();
    } else if (answer == EventId::kMessageBoxNo) {
      // Drops the edit and reads the language marked now, so after a language choice this
      // completes the switch.
      load();
    } else {
      // Neither Yes nor No: the edit stays, and the list returns to the language it belongs to.
      markLanguage(shownLanguage_);
    }
  }

  // One display and its event; false once the dialog ends.
  bool step() {
    const std::int16_t event = d_.show(DisplayOption::kDisplay);
    switch (event) {
      case kTextChanged:
        changed_ = true;
        return true;
      case P::PQVEHELP_CANCEL:
      case P::PQVEHELP_EVENT_CLOSE_WINDOW:
      case P::PQVEHELP_EVENT_CLOSE_AND_STOP:
        if (!changed_) return false;
        saveQuestion();
        return true;
      case kLanguageChosen:
        if (changed_) saveQuestion();
        else load();
        return true;
      case P::PQVEHELP_OK:
        // A failed save keeps the dialog open, so the text typed is not lost.
        return !save();
      case P::PQVEHELP_APPLY:
        // Reading the record back after the save clears changed_ and shows the length as stored.
        if (save()) load();
        return true;
      case P::PQVEHELP_DELETE: {
        ask("Are you sure?", '2');
        if (d_.show(DisplayOption::kDisplay) != EventId::kMessageBoxOk) return true;
        return !remove();
      }
      case kPrependChosen:
      case kAppendChosen:
        // Kept across displays, because the row is chosen in a later event and chooseRow() must
        // know which of the two fields asked for it.
        selector_ = event == kPrependChosen ? &P::HELP_PREPEND : &P::HELP_APPEND;
        showLinks(true);
        fillLinks();
        return true;
      case kRowChosen:
      case -kRowChosen:
        // A row event before either link field was chosen has no field to fill and is ignored.
        if (selector_ != nullptr) chooseRow();
        return true;
      default:
        return true;
    }
  }

  // A reference to the remembered pointers, not a copy, so it follows whatever QVE_HELP_POINT
  // stored last.
  const model::PanelRecords& m_;
  HelpEditRequest& request_;
  HelpItem item_;
  CompiledPanel d_;
  HelpIoBlock io_{};
  HelpTextRecord record_{};
  HelpTextKey loadedKey_{};
  std::string loadedStatus_;
  bool changed_ = false;
  int shownLanguage_ = 1;
  const copybook::Item* selector_ = nullptr;
};

}  // namespace
}  // namespace qv::dialogs

// Has to be called before QVE_HELP, which returns without a dialog while no header is known.
extern "C" void QVE_HELP_POINT(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                               qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                               qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                               qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                               qv::model::MenuTable* menus) {
  qv::dialogs::remembered = {file, header, strings, pool, controls, definitions, heap, pages, menus};
}

// Exceptions stop here and do not reach the caller. A CHANGED already set by a successful write
// stays set.
extern "C" void QVE_HELP(qv::model::HelpEditRequest* request) try {
  if (qv::dialogs::remembered.header == nullptr) return;
  qv::dialogs::HelpEditor(qv::dialogs::remembered, *request).run();
} catch (...) {
}
