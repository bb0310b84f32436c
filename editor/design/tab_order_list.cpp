// The tab order's table over the model's controls: one entry for each of the 2000 a panel holds,
// while the dialog's list keeps its 999 lines.
#include "editor/design/tab_order_list.h"

#include <algorithm>

#include "editor/model/control_records.h"
#include "editor/model/control_types.h"
#include "editor/model/string_store.h"

namespace qv::design {
namespace {

constexpr std::int32_t kTabStopStyle = 0x10000;
constexpr std::int32_t kNoPrefixStyle = 0x80;
constexpr int kTypeGroupBox = 10;
constexpr std::int16_t kBehind = 1000;

// The count comes from the panel's header; the clamp keeps loops and index tests inside the
// control table.
int controlCount(const model::PanelRecords& m) { return std::clamp<int>(m.header->P2_CONTROL_COUNT, 0, model::kControlLimit); }

std::string label(const model::PanelRecords& m, int n) {
  return model::stringText(*m.header, *m.cells, *m.pool, model::kClassLabel, n);
}

// A static text or group box whose label shows a mnemonic.
bool mnemonicLabel(const model::PanelRecords& m, int n) {
  const model::ControlRecord& c = model::control(*m.controls, n);
  const int type = c.P2_C_CONTROL_TYPE;
  // With the no-prefix style set, "&" is drawn as an ordinary character and is no mnemonic.
  if ((type != model::kTypeStaticText && type != kTypeGroupBox) || (c.P2_C_STYLE & kNoPrefixStyle) != 0) return false;
  return label(m, n).find('&') != std::string::npos;
}

bool arrayElement(const model::ControlRecord& c) { return c.CTL_SUBCLASS_CODE[0] == 'A' || c.CTL_SUBCLASS_CODE[0] == 'R'; }

}  // namespace

bool takesTabPart(const model::PanelRecords& m, int n) {
  const model::ControlRecord& c = model::control(*m.controls, n);
  return model::hasDataItem(model::capabilitiesOf(c.P2_C_CONTROL_TYPE)) || c.P2_C_CONTROL_TYPE == model::kTypePushButton ||
         mnemonicLabel(m, n);
}

// The order keys are changed in the panel's own records, so building a second list over the same
// panel moves them another 1000. The extra element lets control numbers from 1 index lineOf_
// directly.
TabOrderList::TabOrderList(const model::PanelRecords& m) : m_(m), lineOf_(model::kControlLimit + 1, 0) {
  for (int n = 1; n <= controlCount(m); ++n) {
    if (!takesTabPart(m, n)) continue;
    model::ControlRecord& c = model::control(*m.controls, n);
    // The sum is capped at 32767: a key of 32000 would otherwise become 33000, turn negative in 16
    // bits and sort to the front.
    c.CTL_ORDER_KEY = static_cast<std::int16_t>(std::min(c.CTL_ORDER_KEY + kBehind, 32767));
    const bool labelled = c.P2_C_CONTROL_TYPE == model::kTypePushButton || mnemonicLabel(m, n);
    if ((c.P2_C_STYLE & kTabStopStyle) == 0 && !mnemonicLabel(m, n)) continue;
    // The loop goes on when the list is full, because the remaining controls must still have their
    // keys moved.
    if (static_cast<int>(texts_.size()) >= kLineLimit) continue;
    std::string text = labelled ? label(m, n) : std::string(c.CTL_DATA_NAME, sizeof c.CTL_DATA_NAME);
    text = text.substr(0, std::min(text.find('\0'), static_cast<std::size_t>(kLineWidth)));
    // For an all-blank text the search gives npos, and npos + 1 is 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    texts_.push_back(text);
    shown_.push_back(true);
    lineOf_[n] = static_cast<std::int16_t>(texts_.size());
  }
}

// The range test precedes the lineOf_ lookup, so 0 for "no control" is a valid argument and gives
// false.
bool TabOrderList::pick(int n) {
  if (n < 1 || n > controlCount(m_) || lineOf_[n] == 0) return false;
  const auto take = [&](int k) {
    model::control(*m_.controls, k).CTL_ORDER_KEY = next_++;
    // The line is hidden, not removed, because lineOf_ holds places in texts_ that must not shift.
    if (lineOf_[k] != 0) shown_[lineOf_[k] - 1] = false;
    lineOf_[k] = 0;
  };
  const model::ControlRecord& c = model::control(*m_.controls, n);
  if (!arrayElement(c) || model::arrayOf(c) == 0) {
    take(n);
    return true;
  }
  // The array's labels that take no focus stay with the decorations.
  const std::uint8_t array = model::arrayOf(c);
  // Elements are numbered in control order, whichever was clicked: with next_ at 3, a click on any
  // listed element of controls 7, 8 and 9 gives them 3, 4 and 5. Elements without a line are
  // numbered too.
  for (int k = 1; k <= controlCount(m_); ++k) {
    const model::ControlRecord& e = model::control(*m_.controls, k);
    if (arrayElement(e) && model::arrayOf(e) == array && takesTabPart(m_, k)) take(k);
  }
  return true;
}

std::vector<std::string> TabOrderList::lines() const {
  std::vector<std::string> shown;
  for (std::size_t k = 0; k < texts_.size(); ++k)
    if (shown_[k]) shown.push_back(texts_[k]);
  return shown;
}

}  // namespace qv::design
