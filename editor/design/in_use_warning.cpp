// OVERWRIT shown and waited on; the explanation shows while "Tell me more..." is checked.
#include "editor/design/in_use_warning.h"

#include "editor/design/panels/OVERWRIT.h"
#include "floor/compiled_panel.h"

namespace qv::design {
namespace {

// Option value that hides a field in its attribute entry; X'00' in the same place shows the field
// again.
constexpr char kInvisible = 'I';

constexpr const char* kExplanation =
    "When the GUI-Quorvel Panel Editor opens a panel it creates a file in the same directory as the source with "
    "the same name, but with an extension of .TXT. \r\n\r\nIf such a file already exists in the directory it "
    "means that someone else may be editing the same panel and THIS warning message is displayed. \r\n\r\nThis "
    "allows network users to share a directory of panels as long as they do not open a panel being edited by "
    "another user. \r\n\r\nIf the editor is not properly exited, the .TXT file will not be removed, and this "
    "warning will be spurious.  In this case you may delete the .TXT file.";

}  // namespace

// The answer is the event of the last display. Any event outside the four that end the loop, such
// as one raised by the check box, brings the panel round again with the explanation's visibility
// worked out afresh.
bool warnedOfUse() {
  const CompiledPanel w(OVERWRIT::kAreas);
  w.put(OVERWRIT::EXPLANATION, kExplanation);
  w.setFlag(OVERWRIT::TELL_ME_MORE, '0');
  std::int16_t event = 0;
  do {
    // Read before each display, so a change of the check box shows on the next pass; the '0' set
    // above keeps the explanation hidden at first.
    const bool more = w.flag(OVERWRIT::TELL_ME_MORE) == '1';
    w.attributes(OVERWRIT::OVERWRIT_ATTRIBUTE_TABLE, 2)[attribute::kOption] = more ? '\0' : kInvisible;
    event = w.show(DisplayOption::kDisplay);
  } while (event != OVERWRIT::OVERWRIT_WARNED && event != OVERWRIT::OVERWRIT_CANCEL &&
           event != OVERWRIT::OVERWRIT_EVENT_CLOSE_WINDOW && event != OVERWRIT::OVERWRIT_EVENT_CLOSE_AND_STOP);
  // This event is not stored, so the answer tested below is still the user's.
  w.show(DisplayOption::kClose);
  return event == OVERWRIT::OVERWRIT_WARNED;
}

}  // namespace qv::design
