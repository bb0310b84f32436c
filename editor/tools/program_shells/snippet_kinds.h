// The kinds of template sections, the guard each repeating kind must pass before it is pushed,
// and the entries of the snippet stack with their item counters.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/tools/program_shells/shell_sections.h"

namespace qv::shells {

enum class SnippetKind {
  Plain,  // any other kind, blank included: processed once per inclusion
  ProgramMain,
  ProgramModule,
  ProgramSection,
  FieldName,
  EventCode,
  HotEvent,
  SelectorEvent,
  ImageEvent,
  SelectionChange,
  MenuSwitch,
  ButtonSwitch,
  SupportCode,
  PanelLoop,
  PanelCopies,
};

// The kind a header names (its kind part without trailing blanks).
SnippetKind kindOf(std::string_view word);
// The condition a snippet of the kind must meet before it is pushed; empty for none.
std::string_view guardOf(SnippetKind kind);

// The items a stack entry has reached, by number from 1; 0 = no item yet.
struct ItemCounters {
  std::int16_t control = 0;
  std::int16_t menuElement = 0;
  std::int16_t hotField = 0;
  std::int16_t selector = 0;
  std::int16_t image = 0;
  std::int16_t selectionChange = 0;
  std::int16_t menuSwitch = 0;
  std::int16_t buttonSwitch = 0;
  std::int16_t supportControl = 0;
  std::int16_t panelCopy = 0;

  bool operator==(const ItemCounters&) const = default;
};

struct StackEntry {
  Section section;
  SnippetKind kind = SnippetKind::Plain;
  int resumeLine = 0;  // where processing of this snippet goes on
  int panel = 0;       // the open panel made current again on return to it; 0 none
  ItemCounters counters;
};

constexpr int kStackLimit = 100;
// Snippets pushed for one output file; far more than a template of 9999 lines over 50 panels of
// 2000 controls needs.
constexpr int kPushLimit = 1000000;

}  // namespace qv::shells
