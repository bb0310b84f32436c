// The panel's keys: the items of its key lines recognised against the legacy key table, the hot
// keys its program references, the keys "KEYNAMES.NEW" adds to every panel, labels rejoined, the
// Enter key a selector needs, and the menus with their accelerators.
#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "converter/panels/legacy_texts.h"
#include "converter/panels/cobol_names.h"
#include "converter/panels/panel_converter.h"
#include "editor/model/menu_table.h"

namespace qv::panels {
namespace {

// Key line labels and designations are cut to this length, and joinLabels stops a label it extends
// at the same one.
constexpr std::size_t kTextLength = 40;

// Short key names key lines use for keys the legacy key table names in full.
constexpr std::pair<std::string_view, std::string_view> kShortKeyNames[] = {
    {"ESC", "ESCAPE"}, {"DEL", "DELETE"}, {"INS", "INSERT"}};

// The search resumes behind the inserted text, so a replacement is not scanned again. `from` must
// not be empty, as an empty one would be found again and again.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The words of a key name: cut at runs of "-" and at single "+", "_" or "/"; at most three.
std::vector<std::string> keyWords(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  // The loop runs one step past the end and reads a "-" there, which stores the last word. Spaces
  // are dropped without ending a word.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    const char c = i < name.size() ? name[i] : '-';
    if (c == '-' || c == '+' || c == '_' || c == '/') {
      if (!word.empty() && words.size() < 3) words.push_back(word);
      word.clear();
    } else if (c != ' ') {
      word += c;
    }
  }
  return words;
}

// The key must point into the key table, as the row is its distance from the table's start.
// Callers test for null first, because labelFromRow indexes with the row unchecked.
int legacyRow(const legacy::LegacyKey* key) {
  return key == nullptr ? -1 : static_cast<int>(key - legacy::legacyKeys().data());
}

// An empty label counts as blank too, and so does one holding only NULs.
bool blankLabel(const std::string& label) {
  return std::all_of(label.begin(), label.end(), [](char c) { return c == ' ' || c == '\0'; });
}

std::string_view upToSpace(std::string_view s) {
  return s.substr(0, std::min(s.find(' '), s.size()));
}

// The menu element that the model records for an item.
model::MenuElement elementOf(char type, int event, int keyNumber, std::string_view name) {
  model::MenuElement e{};
  e.P2_ME_TYPE = type;
  e.P2_ME_LEVEL = '1';
  e.P2_ME_ID = static_cast<std::int16_t>(event);
  e.P2_ME_ACCELERATOR = static_cast<std::int16_t>(keyNumber);
  e.SWITCH_FLAG = type == model::kMenuBlind ? '\0' : 'Y';
  setText(e.ME_88_NAME, name.substr(0, sizeof e.ME_88_NAME));
  return e;
}

}  // namespace

// Adding an item may move the others in memory, so a pointer from an earlier call must not be used
// after the next. Null means the limit is reached, and callers then stop adding.
KeyItem* PanelConverter::newItem() {
  if (items_.size() >= kKeyItemLimit) return nullptr;
  return &items_.emplace_back();
}

// Key line items carry event 0 until recogniseKeys has run, so duplicates are found only after it.
bool PanelConverter::hasEvent(int event) const {
  return std::any_of(items_.begin(), items_.end(), [event](const KeyItem& i) { return i.event == event; });
}

// Rewrites the line so that each item is one run without spaces: "(F1)Help" becomes " F1=Help",
// and "F3 = Exit" becomes "F3_=_Exit". The underscores hold the parts together while the line is
// cut at spaces; keyWords later drops the one after "F3", and the label loses its leading one
// below.
void PanelConverter::addKeyLine(std::string line, char kind) {
  std::replace(line.begin(), line.end(), '(', ' ');
  std::replace(line.begin(), line.end(), ')', '=');
  replaceAll(line, " =", "_=");
  replaceAll(line, "= ", "=_");
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const std::string item = line.substr(at, end - at);
    at = end;
    KeyItem* k = newItem();
    if (k == nullptr) break;
    k->kind = kind;
    std::size_t split = item.find('=');
    if (split != std::string::npos) {
      k->designation = item.substr(0, split);
      k->delimiter = "=";
      std::string rest = item.substr(split + 1);
      // A second "=" closes the label: "F1=Help=" gives the label "Help" and sets the label
      // delimiter, which keeps joinLabels from appending this item to another.
      const std::size_t second = rest.find('=');
      if (second != std::string::npos) {
        k->labelDelimiter = "=";
        rest.resize(second);
      }
      k->label = rest;
    } else if ((split = item.find('-')) != std::string::npos) {
      // Without any "=", a hyphen separates key and label, so "F1-Help" is stored with the
      // delimiter "=" as if written that way. A second hyphen ends the label and makes the
      // delimiter "-", which recogniseKeys leaves out of its short names and notes.
      k->designation = item.substr(0, split);
      std::string rest = item.substr(split + 1);
      const std::size_t second = rest.find('-');
      if (second != std::string::npos) {
        k->labelDelimiter = "-";
        rest.resize(second);
        k->delimiter = "-";
      } else {
        k->delimiter = "=";
      }
      k->label = rest;
    } else {
      // A bare word may be a key or the rest of the label before it: "F1=Save file" leaves "file"
      // here, and joinLabels puts it back.
      k->designation = item;
    }
    if (!k->label.empty() && k->label[0] == '_') k->label.erase(0, 1);
    k->label = ansiText(k->label.substr(0, kTextLength));
    k->designation = k->designation.substr(0, kTextLength);
    // recogniseKeys overwrites the name, while the designation stays as written for the notes and
    // for joinLabels, which converts it to ANSI itself.
    k->name = k->designation;
  }
}

// Fills a blank label only, with the first word of the "KEYNAMES.NEW" label or, when that is
// blank, of the key's table name. `always` overrides option 3.
void PanelConverter::labelFromRow(KeyItem& item, int row, bool always) {
  if (!always && option(3) != 'Y') return;
  if (!blankLabel(item.label)) return;
  const KeyName& n = run_.keyNames[static_cast<std::size_t>(row)];
  const std::string_view source = !isBlank(n.label) ? std::string_view(n.label) : legacy::legacyKeys()[static_cast<std::size_t>(row)].name;
  item.label = ansiText(upToSpace(trimmed(source)));
}

// Builds a lookup name from an optional modifier and a key word: "ctrl-pgup=Top" gives the words
// CTRL and PGUP, hence "CTRL-PAGE-UP". An item that finds no key keeps event 0, the mark by which
// joinLabels and menus tell it apart.
void PanelConverter::recogniseKeys() {
  for (KeyItem& item : items_) {
    // The cast makes bytes of 128 and above count as above 'A'; a plain signed char would be
    // negative and skip the upper-casing.
    if (!item.name.empty() && static_cast<unsigned char>(item.name[0]) >= 'A') item.name = upperCase(item.name);
    std::vector<std::string> w = keyWords(item.name);
    std::string modifier, keyWord;
    if (!w.empty()) {
      if (w[0] == "ALT" || w[0] == "A") modifier = "ALT", item.kind = 'A';
      else if (w[0] == "CTRL" || w[0] == "CTL" || w[0] == "C") modifier = "CTRL", item.kind = 'C';
      else if (w[0] == "SHIFT" || w[0] == "SHFT") modifier = "SHIFT", item.kind = 'S';
      // With the modifier gone, w[0] is the key word in both cases below.
      if (!modifier.empty()) w.erase(w.begin());
    }
    if (!w.empty()) {
      static constexpr std::pair<std::string_view, std::string_view> kKeyWords[] = {
          {"\x18", "CURSOR-UP"},     {"\x1E", "CURSOR-UP"},    {"UP", "CURSOR-UP"},       {"\x19", "CURSOR-DOWN"},
          {"\x1F", "CURSOR-DOWN"},   {"DOWN", "CURSOR-DOWN"},  {"\x10", "CURSOR-RIGHT"},  {"\x1A", "CURSOR-RIGHT"},
          {">", "CURSOR-RIGHT"},     {"\x11", "CURSOR-LEFT"},  {"\x1B", "CURSOR-LEFT"},   {"<", "CURSOR-LEFT"},
          {"ENTER", "ENTER-KEY"},    {"END", "END-KEY"},       {"PGUP", "PAGE-UP"},       {"PAGEUP", "PAGE-UP"},
          {"PGDN", "PAGE-DOWN"},     {"PAGEDOWN", "PAGE-DOWN"}};
      for (const auto& [word, key] : kKeyWords)
        if (w[0] == word) {
          keyWord = key;
          w.erase(w.begin());
          break;
        }
    }
    std::string lookup;
    if (modifier.empty() && keyWord.empty() && !w.empty())
      lookup = w[0];
    else if (!modifier.empty() && !keyWord.empty())
      lookup = modifier + "-" + keyWord;
    else if (!modifier.empty() && !w.empty())
      lookup = modifier + "-" + w[0];
    else
      lookup = !modifier.empty() ? modifier : keyWord;
    if (lookup.empty()) continue;
    const legacy::LegacyKey* key = legacy::legacyKeyNamed(lookup);
    // A key line item with a label names a key: a short name the key table does not hold is taken
    // for the key it stands for, its label kept; one that names none is left out. Either is noted.
    if (key == nullptr && item.delimiter == "=") {
      const std::string written = item.designation + "=" + item.label;
      for (const auto& [shortName, name] : kShortKeyNames)
        if (lookup == shortName) key = legacy::legacyKeyNamed(name);
      if (key == nullptr) {
        note_(("Key " + written + " names no key: it was left out.").substr(0, 60));
        continue;
      }
      note_(("Key " + written + " is taken as " + std::string(key->name) + ".").substr(0, 60));
    }
    // An item without "=" is passed over silently, since it may be a word of the preceding label.
    if (key == nullptr) continue;
    item.event = key->code;
    item.keyNumber = key->keyNumber;
    item.name = std::string(key->name);
    labelFromRow(item, legacyRow(key), false);
  }
}

// Runs after the key lines are recognised, so that a key already on them keeps its own item and
// label.
void PanelConverter::hotKeys() {
  for (const std::string& code : hotKeys_) {
    if (code.size() != 4 || code == "0000" || code.find_first_not_of("0123456789") != std::string::npos) continue;
    const int event = std::stoi(code);
    if (hasEvent(event)) continue;
    KeyItem* k = newItem();
    if (k == nullptr) break;
    k->kind = 'B';
    k->event = event;
    // Only codes below 1000 are looked up in the key table; "1234" becomes event 1234 with no name
    // or key number.
    if (code[0] == '0') {
      if (const legacy::LegacyKey* key = legacy::legacyKeyOfCode(event)) {
        k->keyNumber = key->keyNumber;
        k->name = std::string(key->name);
        labelFromRow(*k, legacyRow(key), false);
      }
    }
  }
}

// Rows of `keyNames` and of the key table correspond one to one. Flag 'B' puts the key among the
// special ones; 'F' puts it in the first menu kind and gives it a label whatever option 3 says.
void PanelConverter::keyNameKeys() {
  const auto keys = legacy::legacyKeys();
  for (std::size_t row = 0; row < keys.size(); ++row) {
    const char flag = run_.keyNames[row].flag;
    if ((flag != 'B' && flag != 'F') || hasEvent(keys[row].code)) continue;
    KeyItem* k = newItem();
    if (k == nullptr) break;
    k->kind = flag == 'B' ? 'B' : 'M';
    k->event = keys[row].code;
    k->keyNumber = keys[row].keyNumber;
    k->name = std::string(keys[row].name);
    k->designation = k->name;
    k->delimiter = "=";
    labelFromRow(*k, static_cast<int>(row), flag == 'F');
  }
}

// Needs the events from recogniseKeys: a bare word is taken as label text only if it named no key.
void PanelConverter::joinLabels() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    KeyItem& item = items_[i];
    if (blankLabel(item.label) || item.event <= 0) continue;
    for (std::size_t j = i + 1; j < items_.size(); ++j) {
      const KeyItem& next = items_[j];
      // The label ends at the next item with a label or of another kind. A recognised key without
      // a label does not end it, but is not appended either.
      if (!next.label.empty() || next.kind != item.kind || item.label.size() >= 35) break;
      if (next.event == 0 && next.keyNumber == 0 && !next.name.empty() && next.labelDelimiter.empty() &&
          item.label.size() < kTextLength) {
        item.label += " " + ansiText(upToSpace(next.designation));
        if (item.label.size() > kTextLength) item.label.resize(kTextLength);
      }
    }
  }
}

// The item is added even when the key table lacks code 13, then without name, number or label.
void PanelConverter::enterKey() {
  if (!enterMark_ || hasEvent(13)) return;
  KeyItem* k = newItem();
  if (k == nullptr) return;
  const legacy::LegacyKey* key = legacy::legacyKeyOfCode(13);
  k->kind = 'B';
  k->event = 13;
  if (key != nullptr) {
    k->keyNumber = key->keyNumber;
    k->name = std::string(key->name);
    labelFromRow(*k, legacyRow(key), false);
  }
}

// One menu element for the item: an accelerator or a push button's element beside the menus, or an
// item of the top menu in hand.
void PanelConverter::menuItem(KeyItem& item, char kind, bool& first, int& previous, int topMenu) {
  char type;
  if (kind == 'N')
    type = model::kMenuPushButton;
  else if (kind == 'B')
    type = option(3) == 'Y' ? model::kMenuBar : model::kMenuBlind;
  else
    type = item.event > 1000 ? model::kMenuBlind : model::kMenuBar;
  std::string name = !isBlank(item.name) ? item.name : item.label;
  name = name.substr(0, 21);
  model::MenuElement e = elementOf(type, item.event, item.keyNumber, legalName(name, 21, true));
  const std::string text(upToBlanks(item.label, 2));
  std::int16_t n = 0;
  std::int16_t result;
  if (type == model::kMenuPushButton || type == model::kMenuBlind) {
    result = model::QVE_MENU_ADD(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n, e, "", "");
  } else if (topMenu == 0) {
    // No top menu could be made, so the item counts as failed and is noted below.
    result = 1;
  } else {
    result = model::QVE_MENU_ADD_ATTACH(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n, e, text, "",
                                        static_cast<std::int16_t>(first ? topMenu : previous), first ? '1' : '0');
    // The chain moves on only after a success, so a failed item leaves the next one attached to
    // the last good element.
    if (result == 0) {
      first = false;
      previous = n;
    }
  }
  if (result != 0 || n <= 0) {
    note_("Key " + item.designation.substr(0, 40) + " was left out of the menus.");
    return;
  }
  // A nonzero element keeps menus from adding the item again.
  item.element = n;
}

void PanelConverter::menus() {
  bool flags[5] = {};
  constexpr char kKinds[5] = {'M', 'A', 'C', 'S', 'B'};
  static constexpr std::string_view kTitles[5] = {"Actions", "Menu-A", "Menu-C", "Menu-S", "Special"};
  // Only a kind with an item the menus take gets a top menu: an item no key was recognised for
  // (event 0) would leave it empty.
  for (const KeyItem& i : items_)
    if (i.event > 0 && i.event < 1001)
      for (int k = 0; k < 5; ++k)
        if (i.kind == kKinds[k]) flags[k] = true;
  int previousTop = 0, topMenu = 0, previous = 0;
  bool first = true, made = false;
  for (int k = 0; k < 5; ++k) {
    if (!flags[k]) continue;
    const bool wantsTop = kKinds[k] != 'B' || option(3) == 'Y';
    // With option 1 at '1' all kinds share the one "Actions" menu: later kinds skip this block,
    // and their items continue the same chain. It is tried once, even if it fails.
    if (wantsTop && (option(1) != '1' || !made)) {
      model::MenuElement top{};
      top.P2_ME_TYPE = model::kMenuBar;
      top.P2_ME_LEVEL = '1';
      setText(top.ME_88_NAME, "");
      const std::string_view title = option(1) == '1' ? kTitles[0] : kTitles[k];
      std::int16_t n = 0;
      made = true;
      // The first top menu goes to the end of the table; each later one after the one before it.
      const std::int16_t added =
          previousTop == 0
              ? model::QVE_MENU_ADD(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n, top, title, "")
              : model::QVE_MENU_ADD_ATTACH(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n, top, title, "",
                                           static_cast<std::int16_t>(previousTop), '0');
      if (added == 0 && n > 0) {
        previousTop = topMenu = n;
        first = true;
      } else {
        // `previousTop` stays, so the next top menu still attaches to the last one made.
        topMenu = 0;
        note_("The menu " + std::string(title) + " was left out.");
      }
    }
    // Codes 1001 to 4999 get no menu element here.
    for (KeyItem& item : items_)
      if (item.kind == kKinds[k] && item.element == 0 && item.event > 0 && (item.event <= 1000 || item.event >= 5000))
        menuItem(item, kKinds[k], first, previous, topMenu);
  }
}

}  // namespace qv::panels
