// The reading-order walk of Reset to Physical Order over the control table.
#include "editor/model/physical_order.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/string_store.h"
#include "runtime/records/panel_definition.h"

namespace qv::model {
namespace {

constexpr std::int32_t kNoPrefixStyle = 0x80;  // SS_NOPREFIX: the label shows "&" as it stands
constexpr int kTypeGroupBox = 10;

// Data controls and push buttons pass at once. For static texts and group boxes the style is
// tested before the label, because under the no-prefix style an "&" is plain text.
bool takesFocus(const PanelRecords& r, int n) {
  const ControlRecord& c = control(*r.controls, n);
  const int type = c.P2_C_CONTROL_TYPE;
  if (capabilitiesOf(type).DATA_ITEM == 'Y' || type == kTypePushButton) return true;
  if (type != kTypeStaticText && type != kTypeGroupBox) return false;
  if ((c.P2_C_STYLE & kNoPrefixStyle) != 0) return false;
  return stringText(*r.header, *r.cells, *r.pool, kClassLabel, n).find('&') != std::string::npos;
}

}  // namespace

void resetPhysicalOrder(const PanelRecords& r) {
  const int count = std::clamp<int>(r.header->P2_CONTROL_COUNT, 0, kControlLimit);
  const bool sheet = r.header->P2_TYPE == PanelType::kPropertySheet;
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  for (int n = 1; n <= count; ++n) {
    ControlRecord& c = control(*r.controls, n);
    c.CTL_ORDER_KEY = 1;
    // This has to happen before the sort: the page is the first sort key, and page ids left over
    // would split the panel into groups.
    if (!sheet) c.P2_C_PSPAGEID = 0;
  }
  const auto place = [&](int n) {
    const ControlRecord& c = control(*r.controls, n);
    return std::tuple(c.P2_C_PSPAGEID, static_cast<std::int32_t>(c.P2_C_Y), static_cast<std::int32_t>(c.P2_C_X));
  };
  // Controls with equal page, Y and X stay in table order, because the sort is stable and the list
  // starts as 1 to count.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return place(a) < place(b); });
  std::int16_t next = 2;
  bool arrayNumbered[256] = {};
  for (const int n : order) {
    ControlRecord& c = control(*r.controls, n);
    const std::uint8_t array = arrayOf(c);
    if (array == 0) {
      // An entry field, a plain label and a push button in this order get the keys 2, 1 and 3; the
      // label keeps the 1 set above and uses up no number.
      if (takesFocus(r, n)) c.CTL_ORDER_KEY = next++;
      continue;
    }
    if (arrayNumbered[array]) continue;
    // The whole array is numbered at its first member in reading order, by table position and
    // without the focus test. The flag makes its later members pass without a second numbering.
    arrayNumbered[array] = true;
    for (int k = 1; k <= count; ++k)
      if (arrayOf(control(*r.controls, k)) == array) control(*r.controls, k).CTL_ORDER_KEY = next++;
  }
}

}  // namespace qv::model
