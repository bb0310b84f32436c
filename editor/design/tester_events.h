// The panel tester's reading of what the panel under test does: the name of each event it returns
// (the 88-name the application would test, else the kind of event and its number), the count of a
// hot or system event returned again and again, and the sample data it fills the fields with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/model/panel_model.h"

namespace qv::design {

// The widest name the tester's list shows.
constexpr std::size_t kEventNameWidth = 30;

// The event's line in the tester's list, cut to 30 characters: a menu element's or push button's
// 88-name, a hot field's data name with the suffix of its kind, or the kind of event and its number.
std::string testerEventName(std::int16_t event, const model::PanelHeaderRecord& header,
                            const model::ControlTable& controls, const model::MenuTable& menus);

// A panel that keeps returning the same hot or system event loops; the test ends at the return
// after the count passed 3. The count is not reset within a test.
class RepeatCount {
 public:
  void see(std::int16_t event);
  bool looping() const { return count_ > 3; }
  int count() const { return count_; }

 private:
  int count_ = 0;
  std::int16_t last_ = 0;
};

// The sample data of every field at its place in panel-4 (`length` bytes there): text repeated
// over the text fields, "5" in every byte of the numeric ones, the editor's splash picture in an
// image, 75 percent in a progress bar.
void fillSampleData(const model::PanelHeaderRecord& header, const model::ControlTable& controls,
                    unsigned char* panel4, std::size_t length);

}  // namespace qv::design
