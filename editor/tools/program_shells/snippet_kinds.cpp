// One table of the section kinds: the word a header gives, the kind, and its guard condition.
#include "editor/tools/program_shells/snippet_kinds.h"

namespace qv::shells {
namespace {

// The guard is a condition word that ShellVocabulary::guardHolds evaluates; an empty one lets the
// snippet pass.
struct KindRow {
  std::string_view word;
  SnippetKind kind;
  std::string_view guard;
};

// Words are compared exactly, so "prog-main" is not PROG-MAIN. A new repeating kind also needs its
// branch in ShellVocabulary::nextItem, or it yields no items.
constexpr KindRow kKinds[] = {
    {"PROG-MAIN", SnippetKind::ProgramMain, ""},
    {"PROG-MODULE", SnippetKind::ProgramModule, ""},
    {"PROG-SECTION", SnippetKind::ProgramSection, ""},
    {"FIELD-NAME", SnippetKind::FieldName, "CONTROLNAME"},
    {"EVENT-CODE", SnippetKind::EventCode, "MENUEVENTS"},
    {"HOT-EVENT", SnippetKind::HotEvent, "HOTFIELDS"},
    {"SELECTOR-EVENT", SnippetKind::SelectorEvent, "SELECTORS"},
    {"IMAGE-EVENT", SnippetKind::ImageEvent, "IMAGECLICK"},
    {"SEL-CHANGE", SnippetKind::SelectionChange, "SELCHG"},
    {"MENU-SWITCH", SnippetKind::MenuSwitch, "MENUSWITCHES"},
    {"BUTTON-SWITCH", SnippetKind::ButtonSwitch, "BUTTONSWITCH"},
    {"SUPPORT-CODE", SnippetKind::SupportCode, "CONTROLTYPE"},
    {"PANEL-LOOP", SnippetKind::PanelLoop, ""},
    {"PANEL-COPYS", SnippetKind::PanelCopies, ""},
};

}  // namespace

// A word without a row, a misspelt one included, becomes Plain and raises no error.
SnippetKind kindOf(std::string_view word) {
  for (const KindRow& r : kKinds)
    if (r.word == word) return r.kind;
  return SnippetKind::Plain;
}

// Plain has no row and so gets the empty guard, the same as an unguarded kind.
std::string_view guardOf(SnippetKind kind) {
  for (const KindRow& r : kKinds)
    if (r.kind == kind) return r.guard;
  return {};
}

}  // namespace qv::shells
