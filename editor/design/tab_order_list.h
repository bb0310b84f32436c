// The tab order as the user clicks it: the controls that take part, the list lines of those not
// clicked yet, and the numbers given out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/current_panel.h"

namespace qv::design {

class TabOrderList {
 public:
  static constexpr int kLineLimit = 999, kLineWidth = 30;

  // Every control that takes part is moved 1000 behind its order key, so that the ones never
  // clicked follow the clicked ones; the tab stops among them (and the labels with a mnemonic)
  // get a line while the list has room.
  explicit TabOrderList(const model::PanelRecords& m);

  // The user clicked control n (from 1): it takes the next number, an array element its whole
  // array at once. False when it has no line (any more): it was clicked before, or takes no part.
  bool pick(int n);

  // The lines still shown, in the order they were made.
  std::vector<std::string> lines() const;

 private:
  model::PanelRecords m_;
  std::vector<std::int16_t> lineOf_;  // per control, its line's place in `texts_` + 1; 0 none
  std::vector<std::string> texts_;
  std::vector<bool> shown_;
  std::int16_t next_ = 1;
};

// Whether control n takes part in the tab order: a data control, a push button, or a static text
// or group box whose label has an "&" and shows it as a mnemonic.
bool takesTabPart(const model::PanelRecords& m, int n);

}  // namespace qv::design
