// The align tool's layout passes over a panel's controls: the kind filter, sizes matched and fitted
// to their text, edges aligned with the row and column each control stands in, gaps spaced with a
// trial pass that keeps group boxes' contents inside, one level of undo, and the answers to a
// container violation. All in dialog units, in the control table's order; the dialog is elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/control_records.h"

namespace qv::dialogs {

// What the user chose in the align dialog.
struct AlignChoices {
  bool alignTop = false, alignBottom = false, alignLeft = false, alignRight = false;
  bool spaceFromLeft = false, spaceFromRight = false, spaceVertical = false;
  int horizontalGap = 0, verticalGap = 0;
  bool matchShortest = false, matchTallest = false, matchWidest = false, matchNarrowest = false;
  bool fitButtons = false, fitRadios = false, fitChecks = false, fitText = false;
  bool matchTextSide = true;
  bool onlyThese = false;  // the kinds below are the only ones worked on, else they are skipped
  bool bigControls = true, staticText = false, groupBoxes = true, lines = true;
  bool overrideLocks = false;
  bool keepInside = true;
  int marginX = 0, marginY = 0;  // inside a group box, when margins are enforced
};

// A text's extent in dialog units.
struct TextSize {
  std::int32_t width = 0, height = 0;
};

// What the passes need of the editor around them.
class AlignSurface {
 public:
  virtual ~AlignSurface() = default;
  // Control n's label in the working language; empty when it has none.
  virtual std::string label(int n) = 0;
  // The label measured in control n's font on the design window; none when it cannot be.
  virtual std::optional<TextSize> measure(int n, const std::string& text) = 0;
  // Control n changed: the design window is told at once.
  virtual void changed(int n) = 0;
  // A warning for the dialog's next display.
  virtual void warn(std::string_view text) = 0;
};

// The marks the passes give a selected control meanwhile.
namespace align_mark {
constexpr char kSelected = 'Y', kNone = '\0', kSetAside = 'S', kMoved = 'R', kOffending = 'E';
}

enum class ViolationAnswer { DropOffending, SelectOnlyOffending, LeaveSelection };

class AlignLayout {
 public:
  AlignLayout(model::ControlTable& controls, int count, AlignSurface& surface);

  int selected() const;
  // Whether two selected controls overlap across (the first not a group box): they stand in a column.
  bool columnOverlap() const;
  // One Apply; the group boxes a spacing would have been escaped from (their offending contents
  // then marked and left in place).
  std::vector<int> apply(const AlignChoices& choices);
  // Every selected control back to its undo rectangle.
  void undo();
  // What becomes of the offending controls.
  void resolve(ViolationAnswer answer);

 private:
  struct Analysis {
    std::int32_t rowTop = 0, rowBottom = 0, columnLeft = 0, columnRight = 0;
    bool overlapped = false, leftPartner = false, rightPartner = false;
    std::vector<int> partners, containers, contained, overlaps;
  };

  model::ControlRecord& at(int n) const;
  bool workable(int n) const;  // selected, and not locked unless locks are overridden
  bool kindMatches(int n) const;
  void sizeToText(int n);
  Analysis analyse(int i) const;
  bool spacingMoves(int i, const Analysis& a, bool trial);
  void contain(int i, const Analysis& a);

  model::ControlTable& controls_;
  int count_;
  AlignSurface& surface_;
  AlignChoices c_;
  std::vector<int> violations_;
};

}  // namespace qv::dialogs
