// The vocabulary as tables: the conditions and the placeholders each a row of name and function,
// the repeating kinds one branch each of the next-item step.
#include "editor/tools/program_shells/shell_vocabulary.h"

#include <algorithm>
#include <cstdint>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/condition_names.h"
#include "editor/model/string_store.h"
#include "editor/tools/program_shells/panel_items.h"
#include "runtime/records/panel_definition.h"

namespace qv::shells {
namespace {

using model::ControlRecord;
using model::MenuElement;

// The cut for EVENT-TEXT alone; the other values are held only to kWordLength, in appendValue.
constexpr std::size_t kEventTextLength = 38;

// The first control after `after` that meets the test, 0 for none.
template <class Test>
int nextControl(const PanelItems& p, int after, Test test) {
  // Starting one past `after` lets a caller feed back the number it got and meet each matching
  // control once: after 3 the search begins at 4. A negative `after` counts as 0.
  for (int n = std::max(after, 0) + 1; n <= p.controlCount(); ++n)
    if (test(p.control(n))) return n;
  return 0;
}

// The same walk over the menu elements. Menu items and push buttons share this one numbering, and
// the test tells them apart.
template <class Test>
int nextElement(const PanelItems& p, int after, Test test) {
  for (int e = std::max(after, 0) + 1; e <= p.elementCount(); ++e)
    if (test(p.element(e))) return e;
  return 0;
}

// Uses the search that nextItem walks with, so it stops at the first match; item numbers begin at
// 1, which leaves 0 free to mean none.
template <class Test>
bool anyControl(const PanelItems& p, Test test) {
  return nextControl(p, 0, test) > 0;
}

template <class Test>
bool anyElement(const PanelItems& p, Test test) {
  return nextElement(p, 0, test) > 0;
}

// The items of the repeating kinds, also the conditions that guard them.
bool fieldNameItem(const ControlRecord& c) {
  return dataField(c) && ownName(c) && !listType(c);
}
// Static images are left out here because imageItem takes them; a control is therefore an item of
// at most one of the two kinds.
bool hotEventItem(const ControlRecord& c) {
  return dataField(c) && c.P2_C_CONTROL_TYPE != kStaticImage && hotField(c);
}
bool selectorItem(const ControlRecord& c) {
  return dataField(c) && c.P2_C_CONTROL_TYPE == kSelector;
}
bool imageItem(const ControlRecord& c) {
  return dataField(c) && c.P2_C_CONTROL_TYPE == kStaticImage && reportsClicks(c);
}
bool selectionItem(const ControlRecord& c) {
  return dataField(c) && listType(c) && reportsSelection(c);
}
// Push buttons belong to buttonSwitchItem, so no element is walked by both switch kinds.
bool menuSwitchItem(const MenuElement& m) {
  return eventElement(m) && !pushButtonElement(m) && switched(m);
}
bool buttonSwitchItem(const MenuElement& m) {
  return pushButtonElement(m) && m.P2_ME_ID > 0 && switched(m);
}

// The panel types a PANELTYPE operand names.
bool panelTypeIs(const PanelItems& p, std::string_view operand) {
  struct Row {
    std::string_view word;
    std::int16_t type, other;
  };
  // Each word carries two types so that MAIN can accept both the plain and the MDI main panel; the
  // other rows repeat their single type. PROPERTYSHEET and WIZARD test for the same type and
  // cannot be told apart by this condition.
  static constexpr Row kTypes[] = {{"BASE", PanelType::kBase, PanelType::kBase},
                                   {"POPUP", PanelType::kPopup, PanelType::kPopup},
                                   {"MAIN", PanelType::kMain, PanelType::kMdiMain},
                                   {"PROPERTYSHEET", PanelType::kPropertySheet, PanelType::kPropertySheet},
                                   {"WIZARD", PanelType::kPropertySheet, PanelType::kPropertySheet}};
  const std::int16_t type = p.records().header->P2_TYPE;
  // The operand must match a word exactly, upper case included; an unknown one makes the condition
  // false.
  for (const Row& r : kTypes)
    if (r.word == operand) return type == r.type || type == r.other;
  return false;
}

using ConditionTest = bool (*)(const PanelItems&, std::string_view);

// One signature serves all rows, so a test that needs no operand still receives it and ignores it.
// The lambdas in the table capture nothing, which is what lets them convert to this plain function
// pointer.
struct ConditionRow {
  std::string_view word;
  ConditionTest test;
};

// Searched by exact word. The guard words in the kind table of snippet_kinds.cpp are looked up
// here too: renaming or dropping one of them here would make its guard false and keep every
// snippet of that kind from being pushed.
const ConditionRow kConditions[] = {
    {"PANELTYPE", panelTypeIs},
    {"CONTROLNAME",
     [](const PanelItems& p, std::string_view o) {
       return anyControl(p, [o](const ControlRecord& c) { return fieldNameItem(c) && namedAs(c, o); });
     }},
    {"HOTFIELDS",
     [](const PanelItems& p, std::string_view o) {
       return anyControl(p, [o](const ControlRecord& c) {
         return dataField(c) && named(c) && hotField(c) && namedAs(c, o);
       });
     }},
    {"SELECTORS",
     [](const PanelItems& p, std::string_view o) {
       return anyControl(p, [o](const ControlRecord& c) { return selectorItem(c) && namedAs(c, o); });
     }},
    {"IMAGECLICK",
     [](const PanelItems& p, std::string_view o) {
       return anyControl(p, [o](const ControlRecord& c) { return imageItem(c) && named(c) && namedAs(c, o); });
     }},
    {"SELCHG",
     [](const PanelItems& p, std::string_view o) {
       return anyControl(p,
                         [o](const ControlRecord& c) { return selectionItem(c) && named(c) && namedAs(c, o); });
     }},
    {"MENUEVENTS", [](const PanelItems& p, std::string_view) { return anyElement(p, eventElement); }},
    {"MENUSWITCHES", [](const PanelItems& p, std::string_view) { return anyElement(p, menuSwitchItem); }},
    {"BUTTONSWITCH",
     [](const PanelItems& p, std::string_view) {
       return anyElement(p, [](const MenuElement& m) { return eventElement(m) && buttonSwitchItem(m); });
     }},
    {"CONTROLTYPE",
     [](const PanelItems& p, std::string_view o) {
       return anyControl(p, [o](const ControlRecord& c) { return supportType(o, c.P2_C_CONTROL_TYPE, false); });
     }},
};

// A text field of the model up to its first X'00': a field never written holds low-values.
template <std::size_t N>
std::string_view fieldText(const char (&field)[N]) {
  return untilNul(field, N);
}

// The text up to its first run of `run` blanks (the whole text without one), appended.
void appendUpToRun(std::string& out, std::string_view text, std::size_t run) {
  // `run` may be at most the length of this constant, 5. With a run of 4, "ACME TOOLS    X" gives
  // "ACME TOOLS": the single blank stays and the four blanks end the text.
  static constexpr std::string_view kBlanks = "     ";
  out.append(text.substr(0, text.find(kBlanks.substr(0, run))));
}

// What a placeholder's value is made of; each value is appended to the caller's text, which keeps
// its room from one placeholder to the next.
struct ValueSource {
  const PanelItems* panel;  // none before a panel is current
  const RunFacts& facts;
  const ItemCounters& counters;

  // A counter of 0 means no item yet and falls outside the range, so the callers get null and
  // append nothing.
  const ControlRecord* control(std::int16_t n) const {
    return panel != nullptr && n >= 1 && n <= panel->controlCount() ? &panel->control(n) : nullptr;
  }
  const MenuElement* element() const {
    const int e = counters.menuElement;
    return panel != nullptr && e >= 1 && e <= panel->elementCount() ? &panel->element(e) : nullptr;
  }
  std::string_view panelName() const {
    return panel != nullptr ? firstWord(textOf(panel->records().header->PHR_PANEL_NAME)) : std::string_view();
  }
  void fieldName(std::string& out, std::int16_t n) const {
    if (const ControlRecord* c = control(n)) out.append(firstWord(textOf(c->CTL_DATA_NAME)));
  }
  void fieldEvent(std::string& out, std::int16_t n, std::string_view suffix) const {
    if (const ControlRecord* c = control(n)) generator::appendFieldEventName(out, firstWord(textOf(c->CTL_DATA_NAME)), suffix);
  }
  // A push button's text is kept as the label of the control that owns it, a menu item's as menu
  // text under its own element number; hence both the class and the number depend on the element.
  void eventText(std::string& out) const {
    const MenuElement* m = element();
    if (m == nullptr) return;
    const model::PanelRecords& r = panel->records();
    const bool button = pushButtonElement(*m);
    const int number = button ? m->OWNER_CONTROL : counters.menuElement;
    std::string text = model::stringText(*r.header, *r.cells, *r.pool, button ? model::kClassLabel : model::kClassMenuText,
                                         number, 0);
    // Two characters replace two, so the length holds and the search can go on at + 2:
    // "Save\r\nall" becomes "Save--all".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
      text.replace(at, 2, "--");
    // Cut only after the replacement, so no half of a CR LF can be left at the end.
    out.append(std::string_view(text).substr(0, kEventTextLength));
  }
};

using ValueOf = void (*)(const ValueSource&, std::string&);

// A row's index is its identity: placeholderRow returns it, appendValue takes it, and the cache
// holds one entry under the same index.
struct PlaceholderRow {
  std::string_view name;
  ValueOf value;
};

// Rows are found by name, so their order carries no meaning. A function appends nothing when its
// panel, control or element is missing. CREATE-DATE adds two blanks, which makes the 8 characters
// of the date 10. Company and user are read for at most 30 characters, and a shorter string ends
// at its own terminator.
const PlaceholderRow kPlaceholders[] = {
    {"PANEL", [](const ValueSource& s, std::string& out) { out.append(s.panelName()); }},
    {"PANEL-DESCRIPTION",
     [](const ValueSource& s, std::string& out) {
       if (s.panel != nullptr) appendUpToRun(out, fieldText(s.panel->records().header->PHR_DESCRIPTION), 5);
     }},
    {"PROGRAM-NAME",
     [](const ValueSource& s, std::string& out) { out.append(s.facts.prefix).append(zeroPadded(s.facts.outputNumber, 3)); }},
    {"CREATE-DATE", [](const ValueSource& s, std::string& out) { out.append(s.facts.date).append("  "); }},
    {"COMPANY-NAME",
     [](const ValueSource& s, std::string& out) { appendUpToRun(out, untilNul(s.facts.company.data(), 30), 4); }},
    {"USER-NAME", [](const ValueSource& s, std::string& out) { appendUpToRun(out, untilNul(s.facts.user.data(), 30), 4); }},
    {"FIELD-NAME", [](const ValueSource& s, std::string& out) { s.fieldName(out, s.counters.control); }},
    {"EVENT-NAME",
     [](const ValueSource& s, std::string& out) {
       // The element's name comes behind a prefix built from the panel's name, so the value
       // depends on the current panel as well as on the counter.
       if (const MenuElement* m = s.element())
         out.append(generator::panelPrefix(s.panelName())).append(firstWord(textOf(m->ME_88_NAME)));
     }},
    {"EVENT-SWITCH-NAME",
     [](const ValueSource& s, std::string& out) {
       if (const MenuElement* m = s.element())
         out.append(generator::panelPrefix(s.panelName())).append(generator::switchName(*m, s.counters.menuElement));
     }},
    {"EVENT-TEXT", [](const ValueSource& s, std::string& out) { s.eventText(out); }},
    {"HOT-EVENT-NAME", [](const ValueSource& s, std::string& out) { s.fieldEvent(out, s.counters.hotField, "-H"); }},
    {"SELECTOR-EVENT-NAME",
     [](const ValueSource& s, std::string& out) { s.fieldEvent(out, s.counters.selector, "-S"); }},
    {"IMAGE-EVENT-NAME", [](const ValueSource& s, std::string& out) { s.fieldEvent(out, s.counters.image, "-I"); }},
    {"SELCHANGE-EVENT-NAME",
     [](const ValueSource& s, std::string& out) { s.fieldEvent(out, s.counters.selectionChange, "-B"); }},
};

}  // namespace

// Turns the kind's guard word into a call of condition(). Kinds without a guard pass even when no
// panel is current. Only SupportCode hands over an operand, its header's parameter, so CONTROLTYPE
// is asked for the same controls' type that the section names.
bool ShellVocabulary::guardHolds(const StackEntry& e) const {
  const std::string_view guard = guardOf(e.kind);
  if (guard.empty()) return true;
  return condition(guard, e.kind == SnippetKind::SupportCode ? std::string_view(e.section.parameter) : "");
}

bool ShellVocabulary::condition(std::string_view word, std::string_view operand) const {
  const model::PanelRecords* r = panels_.records();
  // Without a current panel every word is false, PANELTYPE included.
  if (r == nullptr) return false;
  const PanelItems items(*r);
  const std::string_view w = trimmed(word), o = trimmed(operand);
  for (const ConditionRow& row : kConditions)
    if (row.word == w) return row.test(items, o);
  return false;
}

// Cuts the name to 120 characters before trimming it, then compares exactly. The result depends on
// the name alone, not on the panel, so a caller can look it up once and keep it.
int ShellVocabulary::placeholderRow(std::string_view name) {
  const std::string_view n = trimmed(name.substr(0, kWordLength));
  for (std::size_t row = 0; row < std::size(kPlaceholders); ++row)
    if (kPlaceholders[row].name == n) return static_cast<int>(row);
  return -1;
}

bool ShellVocabulary::appendValue(int row, const ItemCounters& c, std::string& out) const {
  // Covers both -1 for an unknown name and -2 for one not yet looked up: nothing is appended and
  // no directive is reported.
  if (row < 0 || row >= static_cast<int>(std::size(kPlaceholders))) return false;
  // Sized once, at the first value, to one entry per table row; later calls do not resize it, so
  // the reference below stays valid.
  if (cache_.empty()) cache_.resize(std::size(kPlaceholders));
  CachedValue& cached = cache_[static_cast<std::size_t>(row)];
  // The key is the panel number and all the item counters. The run facts are not part of it, so
  // they must not change while one vocabulary is in use, or PROGRAM-NAME could still give the
  // earlier number.
  if (cached.panel != panels_.current() || !(cached.counters == c)) {
    const model::PanelRecords* r = panels_.records();
    // Lets PanelItems be built when no panel is current. The source then gets a null panel, so no
    // value is read from these empty records.
    const model::PanelRecords none{};
    const PanelItems items(r != nullptr ? *r : none);
    const ValueSource source{r != nullptr ? &items : nullptr, facts_, c};
    cached.text.clear();
    kPlaceholders[row].value(source, cached.text);
    if (cached.text.size() > kWordLength) cached.text.resize(kWordLength);
    // Looked for after the cut, so a "?" beyond character 120 does not count. The answer is cached
    // with the text and saves scanning it at each use.
    cached.directives = cached.text.find_first_of("?!") != std::string::npos;
    cached.panel = panels_.current();
    cached.counters = c;
  }
  out.append(cached.text);
  return cached.directives;
}

// Each kind resumes from its own counter in the entry, so nested snippets on the stack do not
// disturb each other's walks. When nothing more is found the counters keep their last values. The
// two panel kinds come first because they select a panel themselves and need none to be current.
bool ShellVocabulary::nextItem(StackEntry& e) {
  ItemCounters& c = e.counters;
  // An open panel selected with its progress shown, or the end of the panels.
  const auto nextPanel = [this](int after, bool progress) {
    const int k = after + 1;
    // With one file per panel there is nothing to loop over, so both panel kinds end at once. Past
    // the last panel no selection is made and the last one stays current.
    if (!facts_.allPanels || k > panels_.count()) return 0;
    panels_.select(k);
    // Whole percent, rounded down: panel 2 of 3 shows 66, the last one 100.
    if (progress) display_.progress(100 * k / panels_.count());
    return k;
  };
  // The position is kept in the entry's own panel number, the one made current again on return to
  // it.
  if (e.kind == SnippetKind::PanelLoop) {
    const int k = nextPanel(e.panel, true);
    if (k > 0) e.panel = k;
    return k > 0;
  }
  // Counts in panelCopy, leaves the entry's panel number as it is and shows no progress.
  if (e.kind == SnippetKind::PanelCopies) {
    const int k = nextPanel(c.panelCopy, false);
    if (k > 0) c.panelCopy = static_cast<std::int16_t>(k);
    return k > 0;
  }
  const model::PanelRecords* r = panels_.records();
  if (r == nullptr) return false;
  const PanelItems p(*r);
  // The item found goes into the kind's counter and, where the kind says, the control counter.
  const auto found = [&c](std::int16_t& counter, int n, bool control) {
    // Returns before any counter is written, so 0 never replaces the last item's number.
    if (n == 0) return false;
    counter = static_cast<std::int16_t>(n);
    if (control) c.control = static_cast<std::int16_t>(n);
    return true;
  };
  // A menu element found sets its counters and the control counter to the control that owns it,
  // or to none: an element of no control never names the one of an element before it.
  const auto foundElement = [&](std::int16_t& counter, int n) {
    if (n == 0) return false;
    counter = static_cast<std::int16_t>(n);
    c.menuElement = static_cast<std::int16_t>(n);
    c.control = std::max<std::int16_t>(p.element(n).OWNER_CONTROL, 0);
    return true;
  };
  // Kinds with a counter of their own also set the control counter, so FIELD-NAME names the item
  // in hand: a hot field found at control 4 sets hotField and control to 4.
  switch (e.kind) {
    case SnippetKind::FieldName:
      // The control counter is itself the position of this walk, so there is no second one to set.
      return found(c.control, nextControl(p, c.control, fieldNameItem), false);
    case SnippetKind::EventCode:
      return foundElement(c.menuElement, nextElement(p, c.menuElement, eventElement));
    case SnippetKind::HotEvent:
      return found(c.hotField, nextControl(p, c.hotField, hotEventItem), true);
    case SnippetKind::SelectorEvent:
      return found(c.selector, nextControl(p, c.selector, selectorItem), true);
    case SnippetKind::ImageEvent:
      return found(c.image, nextControl(p, c.image, imageItem), true);
    case SnippetKind::SelectionChange:
      return found(c.selectionChange, nextControl(p, c.selectionChange, selectionItem), true);
    case SnippetKind::MenuSwitch:
      // menuSwitch holds the position, while foundElement copies it to menuElement, which the
      // EVENT placeholders read.
      return foundElement(c.menuSwitch, nextElement(p, c.menuSwitch, menuSwitchItem));
    case SnippetKind::ButtonSwitch:
      return foundElement(c.buttonSwitch, nextElement(p, c.buttonSwitch, buttonSwitchItem));
    case SnippetKind::SupportCode: {
      const std::string& parameter = e.section.parameter;
      // The header's parameter picks the controls; it is captured by reference, which holds
      // because the search ends before this block does.
      const int n = nextControl(p, c.supportControl, [&parameter](const ControlRecord& rc) {
        return supportType(parameter, rc.P2_C_CONTROL_TYPE, true);
      });
      return found(c.supportControl, n, true);
    }
    // Plain and the program kinds have no items to walk.
    default:
      return false;
  }
}

}  // namespace qv::shells
