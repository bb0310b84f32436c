// The reading order: the order keys are prepared, the controls are ordered as repeated exchanges
// of neighbours would order them (a stable sort, so equal controls keep their order), and the keys
// are numbered. The result is applied in one step: records, captions and menu links together.
#include "editor/model/reading_order.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_blocks.h"
#include "editor/model/control_types.h"
#include "editor/model/string_layout.h"
#include "editor/model/string_store.h"
#include "floor/program_trace.h"

namespace qv::model {
namespace {

constexpr std::int16_t kUnlabelledGroupBoxKey = -8000;
constexpr std::int16_t kLineKey = -7000;
constexpr int kImageOffset = -6000;
constexpr int kPlainTextOffset = -2000;
constexpr std::int32_t kGroupStyle = 0x20000;
constexpr std::int32_t kNoPrefixStyle = 0x80;  // static text that shows "&" as it stands
constexpr std::int16_t kNoGroupYet = 31001;
constexpr std::int16_t kGroupKeyStart = 32000;
constexpr int kCaptionBuffer = 4000;

constexpr int kTypeGroupBox = 10;
constexpr int kTypeHorizontalLine = 18;
constexpr int kTypeVerticalLine = 19;

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-SORT");
  return registered(p);
}

std::int16_t offsetKey(std::int16_t key, int offset) {
  return static_cast<std::int16_t>(std::max(-32768, key + offset));
}

int mnemonicCount(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool, int n) {
  char caption[kCaptionBuffer] = {};
  StringKey key = stringKey(kClassLabel, n);
  QVE_STRING_GET(header, cells, pool, key, caption);
  const std::string_view text = untilNul(caption, sizeof caption);
  return static_cast<int>(std::count(text.begin(), text.end(), '&'));
}

// Decorative controls get keys ahead of the others and leave their groups. True when the control
// was changed so.
bool prepareDecoration(ControlRecord& c, int mnemonics) {
  switch (c.P2_C_CONTROL_TYPE) {
    case kTypeGroupBox:
      if (mnemonics != 0) return false;
      c.CTL_ORDER_KEY = kUnlabelledGroupBoxKey;
      break;
    case kTypeHorizontalLine:
    case kTypeVerticalLine:
      c.CTL_ORDER_KEY = kLineKey;
      break;
    case kTypeStaticImage:
      if (c.CTL_SUBCLASS_CODE[0] == 'A' || c.CTL_SUBCLASS_CODE[0] == 'R') return false;
      c.CTL_ORDER_KEY = offsetKey(c.CTL_ORDER_KEY, kImageOffset);
      break;
    case kTypeStaticText:
      if ((c.P2_C_STYLE & kNoPrefixStyle) == 0 && mnemonics != 0) return false;
      c.CTL_ORDER_KEY = offsetKey(c.CTL_ORDER_KEY, kPlainTextOffset);
      break;
    default:
      return false;
  }
  c.CTL_GROUP_NUMBER = 0;
  return true;
}

bool needsCaption(const ControlRecord& c) {
  return c.P2_C_CONTROL_TYPE == kTypeGroupBox || c.P2_C_CONTROL_TYPE == kTypeStaticText;
}

// Every member of a group, from its first member on, takes the group's smallest key. A group is
// keyed once: later members met again already hold that key, and a member a decoration took out
// of its group has left it.
void prepareKeys(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool, ControlTable& t,
                 int n) {
  std::vector<std::pair<std::int16_t, int>> members;  // (group, control index), by group then index
  for (int k = 0; k < n; ++k)
    if (t.CONTROLS[k].CTL_GROUP_NUMBER > 0) members.emplace_back(t.CONTROLS[k].CTL_GROUP_NUMBER, k);
  std::sort(members.begin(), members.end());
  std::vector<bool> keyed(32768, false);

  std::int16_t remembered = kNoGroupYet;
  for (int k = 0; k < n; ++k) {
    ControlRecord& c = t.CONTROLS[k];
    const int mnemonics = needsCaption(c) ? mnemonicCount(header, cells, pool, k + 1) : 0;
    if (prepareDecoration(c, mnemonics)) continue;
    const std::int16_t group = c.CTL_GROUP_NUMBER;
    if (group <= 0 || group == remembered) continue;
    remembered = group;
    if (keyed[group]) continue;
    keyed[group] = true;
    const auto first = std::lower_bound(members.begin(), members.end(), std::make_pair(group, k));
    auto last = first;
    std::int16_t smallest = kGroupKeyStart;
    for (; last != members.end() && last->first == group; ++last)
      smallest = std::min(smallest, t.CONTROLS[last->second].CTL_ORDER_KEY);
    for (auto m = first; m != last; ++m) t.CONTROLS[m->second].CTL_ORDER_KEY = smallest;
  }
}

struct SortKey {
  std::uint16_t page;
  std::int16_t key;
  std::int64_t distance;
  bool operator<(const SortKey& o) const {
    if (page != o.page) return page < o.page;
    if (key != o.key) return key < o.key;
    return distance < o.distance;
  }
};

SortKey sortKeyOf(const ControlRecord& c) {
  const long double x = c.P2_C_X, y = c.P2_C_Y;
  return SortKey{c.P2_C_PSPAGEID, c.CTL_ORDER_KEY, static_cast<std::int64_t>(std::sqrt(x * x + y * y))};
}

// Whether exchanges of neighbours would move control i at all: some control in front of it sorts
// after it, or some control behind it sorts before it.
std::vector<bool> movedControls(const std::vector<SortKey>& keys) {
  const int n = static_cast<int>(keys.size());
  std::vector<bool> moved(n, false);
  for (int i = 1, largest = 0; i < n; ++i) {
    if (keys[i] < keys[largest]) moved[i] = true;
    if (keys[largest] < keys[i]) largest = i;
  }
  for (int i = n - 2, smallest = n - 1; i >= 0; --i) {
    if (keys[smallest] < keys[i]) moved[i] = true;
    if (keys[i] < keys[smallest]) smallest = i;
  }
  return moved;
}

void moveCaptions(PanelHeaderRecord& header, StringPointerTable& cells, const std::vector<int>& order) {
  const StringLayout layout = recount(header);
  const int n = static_cast<int>(order.size());
  if (layout.count(kClassLabel) < n) return;
  std::vector<StringCell> before(n);
  for (int l = 1; l <= layout.languages; ++l) {
    const int first = layout.cell(l, kClassLabel, 1);
    if (first < 1 || first + n - 1 > kStringCellLimit) return;
    std::copy_n(cells.CELLS + first - 1, n, before.begin());
    for (int i = 0; i < n; ++i) cells.CELLS[first - 1 + i] = before[order[i]];
  }
}

void applyOrder(ControlRecords& r, const std::vector<int>& order, const std::vector<bool>& moved) {
  const int n = static_cast<int>(order.size());
  std::vector<ControlRecord> before(r.controls.CONTROLS, r.controls.CONTROLS + n);
  for (int i = 0; i < n; ++i) r.controls.CONTROLS[i] = before[order[i]];
  moveCaptions(r.header, r.cells, order);
  for (int i = 0; i < n; ++i)
    if (moved[order[i]]) linkMenuElement(r, r.controls.CONTROLS[i], i + 1);
}

void numberKeys(ControlTable& t, int n) {
  std::int16_t remembered = kNoGroupYet;
  for (int k = 0; k < n; ++k) {
    ControlRecord& c = t.CONTROLS[k];
    c.CTL_ORDER_KEY = static_cast<std::int16_t>(k + 1);
    if (c.CTL_GROUP_NUMBER != remembered) {
      remembered = c.CTL_GROUP_NUMBER;
      c.P2_C_STYLE |= kGroupStyle;
    } else {
      c.P2_C_STYLE &= ~kGroupStyle;
    }
  }
}

}  // namespace

void QVE_SORT(PanelFileBlock&, PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
              ControlTable& controls, ControlDefinitionArea& definitions, ControlHeap&,
              PropertySheetPageTable&, MenuTable& menus) {
  program();  // registered at its first call, as the editor's programs are
  ControlRecords r{header, cells, pool, controls, definitions, nullptr, menus};
  const int n = std::max(0, r.count());
  prepareKeys(header, cells, pool, controls, n);

  std::vector<SortKey> keys(n);
  for (int k = 0; k < n; ++k) keys[k] = sortKeyOf(controls.CONTROLS[k]);
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  applyOrder(r, order, movedControls(keys));
  numberKeys(controls, n);
}

}  // namespace qv::model
