// The item dialog of the menu editor: an existing item's element and strings into the fields, the
// display rules of each menu kind (a blind item always has a key and no tooltip, a branch only its
// label, tooltip and separator, the help ids their fixed keys) before every display, the key chosen
// through the model's key chooser and checked at once, and the 88-name checked at OK.
#include "editor/dialogs/menu_item_dialog.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/dialogs/language_names.h"
#include "editor/dialogs/panels/PQVEMNU4.h"
#include "editor/model/image_settings.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEMNU4;
// The literal lengths 28 and 499 are used again when texts are cut for the fields, so a panel
// rebuilt with other lengths stops the build here instead of cutting texts wrongly.
static_assert(P::MNU4_LABEL.length == 28 && P::MNU4_TOOLTIP.length == 499 && P::MNU4_KEY_NAME.length == 17);

constexpr std::int16_t kOk = 2, kCancel = 1, kSelectKey = 7001, kSelectIcon = 7002, kEquateHelp = 6013;
constexpr std::int16_t kAutomaticLeft = 1001, kKeyedLeft = 1009;
constexpr std::int16_t kContextHelp = 9023;
// These index the panel's attribute table and have to follow its field order; fields 1 and 3 are
// addressed by bare number further down.
constexpr int kFieldId = 2, kFieldName = 4, kFieldLabel = 5, kFieldTooltip = 6, kFieldSeparator = 7,
              kFieldKeyed = 9, kFieldButton = 10, kFieldToolbar = 11, kFieldSwitched = 12, kFieldHelp = 13;
constexpr std::string_view kNoKey = "Press to Select ";

// Both ends count, so 9020 and 9024 are help ids. Of the five, only kContextHelp may keep a key,
// see rules().
bool helpId(std::int16_t id) { return id >= 9020 && id <= 9024; }

std::string cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// The clamp keeps the number to at most four digits, without which the pad count would wrap below
// zero. 42 gives "0042" and -5 gives "0000".
std::string fourDigits(int id) {
  std::string digits = std::to_string(std::clamp(id, 0, 9999));
  return std::string(4 - digits.size(), '0') + digits;
}

// Reads leading digits only: "0042" gives 42, "12 4" gives 12, blank gives 0. Stopping once past
// 9999 keeps the sum from overflowing on a long field.
std::int16_t digitsOf(const std::string& text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 9999) break;
  }
  return static_cast<std::int16_t>(std::min(n, 9999));
}

// The text up to its first run of `blanks` spaces.
std::string untilRun(const std::string& text, std::size_t blanks) {
  const std::size_t at = text.find(std::string(blanks, ' '));
  std::string kept = at == std::string::npos ? text : text.substr(0, at);
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  return kept;
}

// The result has the full fixed width, padding included, because the name is taken by length and
// not up to a terminator.
std::string keyName(std::int16_t key) {
  char name[model::kKeyNameWidth];
  model::QVE_KEQV_NAME(key, name);
  return std::string(name, sizeof name);
}

// Lives for one display of the dialog. The caller's values are edited through a reference, and the
// key changes in them while the dialog is still open, not just at OK.
class ItemDialog {
 public:
  ItemDialog(model::PanelHeaderRecord& h, char kind, int n, MenuItemValues& v) : h_(h), kind_(kind), n_(n), v_(v) {}

  bool run() {
    fill();
    d_.attributes(P::PQVEMNU4_ATTRIBUTE_TABLE, kFieldName)[attribute::kStatus] = 'C';
    // fill() has already set a branch's key to 0, so a branch is not checked.
    if (v_.key > 0) checkKey();
    bool accepted = false;
    for (;;) {
      // Has to run before each display, since the boxes just changed by the user decide which
      // fields are open and whether the key survives.
      rules();
      const std::int16_t event = d_.show(DisplayOption::kDisplay);
      d_.fixed().MESSAGE_DESTINATION = 0;
      if (event == kOk) {
        // A refused take() falls through to another display with the entries still in the fields.
        if (take()) {
          accepted = true;
          break;
        }
      } else if (event == kCancel || event == 8003 || event == 8010) {
        break;
      } else if (event == kSelectKey) {
        char name[model::kKeyNameWidth];
        setText(name, keyName(v_.key));
        model::QVE_KEQV_FETCH(v_.key, static_cast<std::int16_t>(n_), 0, name);
        // The chooser can leave no key, so the prompt text comes back when the key is 0 or less,
        // and the check is skipped.
        d_.put(P::MNU4_KEY_NAME, v_.key > 0 ? std::string(name, sizeof name) : std::string(kNoKey));
        if (v_.key > 0) checkKey();
      } else if (event == kEquateHelp) {
        // Only the id is set here; the next rules() sees 9023, turns the automatic box on and
        // closes the id field.
        d_.put(P::MNU4_EVENT_ID, fourDigits(kContextHelp));
      }
    }
    d_.show(DisplayOption::kClose);
    return accepted;
  }

 private:
  unsigned char& option(int field) const { return d_.attributes(P::PQVEMNU4_ATTRIBUTE_TABLE, field)[attribute::kOption]; }
  void open(int field, bool opened) const { option(field) = opened ? 0 : 'P'; }
  void check(const copybook::Item& item, bool on) const { d_.setFlag(item, on ? '1' : '0'); }
  bool checked(const copybook::Item& item) const { return d_.flag(item) == '1'; }
  // The panel's switch says "disabled", so the sense is reversed: 'Y' blocks the button and a
  // blank frees it.
  void button(const copybook::Item& sw, bool enabled) const { d_.setFlag(sw, enabled ? ' ' : 'Y'); }

  void fill() {
    check(P::MNU4_AUTO_ID, v_.automatic);
    d_.put(P::MNU4_EVENT_ID, fourDigits(v_.id));
    d_.put(P::MNU4_SPARE, "");
    d_.put(P::MNU4_88_NAME, v_.name88);
    d_.put(P::MNU4_LABEL, cut(v_.label, 28));
    d_.put(P::MNU4_TOOLTIP, cut(v_.tooltip, 499));
    check(P::MNU4_SEPARATOR, v_.separator);
    check(P::MNU4_SWITCHED, v_.switched);
    check(P::MNU4_HAS_KEY, v_.key > 0);
    d_.put(P::MNU4_KEY_NAME, v_.key > 0 ? keyName(v_.key) : std::string(kNoKey));
    check(P::MNU4_HAS_BUTTON, v_.bitmap > 0);
    button(P::PQVEMNU4_DIS_SELECT_ICON, v_.bitmap > 0);
    showBitmap(v_.bitmap);
    // The toolbar field takes the last two of four digits: 7 becomes "0007" and shows as "07".
    d_.put(P::MNU4_TOOLBAR, kind_ == model::kMenuControlContext ? "00" : fourDigits(v_.toolbar).substr(2));
    // All fields start open, so the lines below need to name only those to be closed; rules() then
    // adjusts them further.
    for (int field = 1; field <= 13; ++field) open(field, true);
    open(3, false);
    if (kind_ == model::kMenuControlContext) open(kFieldToolbar, false);
    if (v_.branch) {
      check(P::MNU4_AUTO_ID, true);
      d_.put(P::MNU4_EVENT_ID, "0000");
      check(P::MNU4_SWITCHED, false);
      check(P::MNU4_HAS_BUTTON, false);
      check(P::MNU4_HAS_KEY, false);
      v_.key = 0;
      showBitmap(0);
      for (int field : {kFieldId, kFieldName, kFieldKeyed, kFieldButton, kFieldSwitched}) open(field, false);
    }
  }

  // What every display shows, from the fields as they stand.
  void rules() {
    const bool helpKinds = kind_ == '1' || kind_ == '2' || kind_ == '8' || kind_ == '9';
    option(kFieldHelp) = helpKinds ? 0 : 'I';
    const std::int16_t id = digitsOf(d_.text(P::MNU4_EVENT_ID));
    if (helpId(id)) {
      option(kFieldHelp) = 'I';
      check(P::MNU4_AUTO_ID, true);
      open(1, false);
      // With 9021 the key box is cleared, closed and the key dropped; with 9023 the item keeps its
      // key.
      if (id != kContextHelp) {
        check(P::MNU4_HAS_KEY, false);
        open(kFieldKeyed, false);
        v_.key = 0;
      }
    }
    // A branch is left out because fill() closed its id field, and clearing the automatic box
    // would otherwise open it.
    if (!v_.branch) open(kFieldId, !checked(P::MNU4_AUTO_ID) && !helpId(id));
    // Kinds are digit characters, so this comparison shuts out only the blind menu, '9', among the
    // kinds.
    const bool toolbar = checked(P::MNU4_HAS_BUTTON) && kind_ < '9';
    if (kind_ != model::kMenuControlContext) open(kFieldToolbar, toolbar);
    button(P::PQVEMNU4_DIS_SELECT_ICON, toolbar);
    // Comes after the general rules so that it overrides them, and before the key box is read
    // below, so a blind item always counts as keyed. Its label is the name of its key, or empty
    // while no key is chosen.
    if (kind_ == model::kMenuBlind) {
      check(P::MNU4_HAS_KEY, true);
      check(P::MNU4_SEPARATOR, false);
      check(P::MNU4_HAS_BUTTON, false);
      d_.put(P::MNU4_TOOLTIP, "");
      d_.put(P::MNU4_LABEL, v_.key > 0 ? keyName(v_.key) : std::string());
      d_.put(P::MNU4_TOOLBAR, "00");
      for (int field : {kFieldLabel, kFieldTooltip, kFieldSeparator, kFieldButton, kFieldToolbar}) open(field, false);
    }
    const bool keyed = checked(P::MNU4_HAS_KEY);
    button(P::PQVEMNU4_DIS_SELECT_KEY, keyed);
    // Clearing the box forgets the key; ticking it again starts from the prompt, not from the
    // former key.
    if (!keyed) {
      d_.put(P::MNU4_KEY_NAME, kNoKey);
      v_.key = 0;
    }
  }

  // The icon button carries the item's bitmap in its own menu element (the dialog's image is kept
  // unpacked for it); a later item without one puts 0 back.
  void showBitmap(std::int16_t bitmap) const {
    model::MenuElementSettings icon;
    // The whole element is read first so that writing it back changes nothing but the bitmap.
    model::QVE_MODMNU_GET(kSelectIcon, icon, P::kAreas[1]);
    icon.BMP = bitmap;
    model::QVE_MODMNU_PUT(kSelectIcon, icon, P::kAreas[1]);
  }

  // Only warns: the key stays in the values, and OK is not held back by it. Code 0 is a usable
  // key, 10 one already in use, and others are reported as invalid.
  void checkKey() const {
    char name[model::kKeyNameWidth];
    setText(name, keyName(v_.key));
    const std::int16_t rc = model::QVE_KEQV_CHECK(v_.key, static_cast<std::int16_t>(n_), 0, name);
    if (rc == 0) return;
    askBox("Menu Item Properties", 0, 1,
                  {rc == 10 ? "Keyboard Equivelent is already used - you  should select another..."
                            : "Keyboard Equivelent is just plain invalid - please select another...",
                   {}, {}, {}});
  }

  // The fields into the values; false, with the reason shown, for an 88-name that makes no word.
  bool take() {
    const std::string name88 = cut(untilRun(d_.bytes(P::MNU4_88_NAME), 5), 21);
    const std::string panel(h_.PHR_PANEL_NAME, strnlen(h_.PHR_PANEL_NAME, sizeof h_.PHR_PANEL_NAME));
    // Tested before the first assignment, so a refused name leaves the values untouched by this
    // call. The switched box is passed because it bears on whether the name is acceptable.
    const std::string problem = conditionNameProblem(panel, name88, checked(P::MNU4_SWITCHED));
    if (!problem.empty()) {
      d_.message(problem, 10);
      d_.attributes(P::PQVEMNU4_ATTRIBUTE_TABLE, kFieldName)[attribute::kStatus] = 'C';
      return false;
    }
    v_.automatic = checked(P::MNU4_AUTO_ID);
    v_.id = digitsOf(d_.text(P::MNU4_EVENT_ID));
    v_.name88 = name88;
    // Up to three blanks in a row stay inside the label; four or more end it, so "Save  as" is
    // kept whole while "Save    as" becomes "Save".
    v_.label = untilRun(d_.bytes(P::MNU4_LABEL), 4);
    if (v_.label == "<noname>") v_.label.clear();
    v_.tooltip = untilRun(d_.bytes(P::MNU4_TOOLTIP), 4);
    v_.separator = checked(P::MNU4_SEPARATOR);
    v_.switched = checked(P::MNU4_SWITCHED);
    // The box may have been cleared just before OK, with no rules() run in between to drop the
    // key.
    if (!checked(P::MNU4_HAS_KEY)) v_.key = 0;
    v_.toolbar = digitsOf(d_.text(P::MNU4_TOOLBAR));
    return true;
  }

  model::PanelHeaderRecord& h_;
  char kind_;
  int n_;
  MenuItemValues& v_;
  const CompiledPanel d_{P::kAreas};
};

}  // namespace

MenuItemValues loadMenuItem(model::PanelHeaderRecord& h, model::StringPointerTable& s, model::StringTextPool& p,
                            model::MenuTable& m, char kind, int n, bool branch) {
  MenuItemValues v;
  // No element yet: the defaults go back as they are, without even `branch` being set.
  if (n <= 0) return v;
  const model::MenuElement& e = model::element(m, n);
  v.label = model::stringText(h, s, p, model::kClassMenuText, n);
  v.label = v.label.substr(0, v.label.find('\0'));
  v.tooltip = cut(model::stringText(h, s, p, model::kClassTooltip, n), 499);
  // The name may fill its field with no terminator, hence the bounded length; trailing blanks are
  // then removed.
  v.name88 = std::string(e.ME_88_NAME, strnlen(e.ME_88_NAME, sizeof e.ME_88_NAME));
  while (!v.name88.empty() && v.name88.back() == ' ') v.name88.pop_back();
  v.id = e.P2_ME_ID;
  v.automatic = false;
  v.separator = (e.P2_ME_FLAGS & 0x800) != 0;
  v.switched = e.SWITCH_FLAG == 'Y';
  // A negative accelerator is treated like none, so later tests need only ask for a key above 0.
  v.key = e.P2_ME_ACCELERATOR > 0 ? e.P2_ME_ACCELERATOR : std::int16_t{0};
  v.toolbar = kind == model::kMenuControlContext ? 0 : e.P2_ME_TOOLBAR;
  v.bitmap = branch || kind == model::kMenuBlind ? std::int16_t{0} : e.P2_ME_BMP;
  v.branch = branch;
  if (branch) {
    v.id = 0;
    v.automatic = true;
    v.switched = false;
    v.key = 0;
  }
  return v;
}

// When this returns false the caller should discard `values`, because the key may already have
// been changed or cleared while the dialog was open.
bool showMenuItem(model::PanelHeaderRecord& h, char kind, int n, MenuItemValues& values) {
  return ItemDialog(h, kind, n, values).run();
}

}  // namespace qv::dialogs
