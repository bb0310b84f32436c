// Panel areas as an application declares them, for tests that make panel calls.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/records/panel_areas.h"

namespace qv::test {

struct PanelAreas {
  char panel1[400] = {};
  char panel2[400] = {};
  char panel3[64] = {};
  char panel4[400] = {};

  PanelAreas(std::string_view name, std::int16_t panelType, std::int16_t workingSet = 1,
             std::int16_t displayOption = DisplayOption::kDisplay) {
    setText(p1().PANEL_NAME, name);
    p1().WORKING_SET = workingSet;
    p1().DISPLAY_OPTION = displayOption;
    std::memcpy(panel2 + 10, &panelType, sizeof panelType);
  }
  Panel1Fixed& p1() { return *reinterpret_cast<Panel1Fixed*>(panel1); }
};

// A page of memory that can be made read-only, for areas the panel call must refuse.
class GuardedPage {
 public:
  GuardedPage();
  ~GuardedPage();
  char* data() { return data_; }
  void makeReadOnly();
  static constexpr std::size_t kSize = 4096;

 private:
  char* data_;
};

}  // namespace qv::test
