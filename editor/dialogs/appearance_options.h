// The appearance options of the profile dialog: for each panel type which window-style,
// extended-style and behaviour bits the user may choose, which are always on, and how a type's
// three words are shown as check boxes and rebuilt from them.
#pragma once

#include <array>
#include <cstdint>

#include "editor/base/application_profile.h"

namespace qv::dialogs {

// The options in the order of the dialog's fields 48 to 62 (field = 48 + option).
enum Option : int {
  kNoTitleBar,
  kMaximizeMinimize,
  kContextHelp,
  kNoButtons,
  kSystemMenu,
  kScrollbars,
  kAlwaysOnTop,
  kAcceptsFiles,
  kTransparent,
  kRaised,
  kSunken,
  kStaticEdge,
  kSavedState,
  kNotCaptive,
  kModal,
  kOptionCount
};

// How an option is offered for a type: not at all, always on, or as the user chooses.
enum class Offer { None, FixedOn, Choice };
Offer offerOf(Option option, int panelType);

// One option as the dialog shows it: checked and whether the user may change it.
struct OptionState {
  bool checked = false;
  bool enabled = false;
};
using OptionStates = std::array<OptionState, kOptionCount>;

// The states that show a type's words: the user's options from the bits, those always on
// checked, the others clear and disabled; without a title bar the system menu and the title-bar
// buttons are clear and disabled.
OptionStates showType(const PanelTypeDefaults& words, int panelType);

// The type's words rebuilt from nothing: the bits always on for the type and those of the options
// the user checked where the type offers a choice. Every other bit is cleared.
void saveType(PanelTypeDefaults& words, int panelType, const OptionStates& states);

}  // namespace qv::dialogs
