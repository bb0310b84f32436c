// The claimed numbers of one call, and the copies made for the references that come second.
#include "editor/model/string_undup.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "editor/model/control_types.h"
#include "editor/model/list_records.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace qv::model {
namespace {

constexpr int kClaimLimit = 500;

class Undup {
 public:
  Undup(PanelHeaderRecord& h, StringPointerTable& c, StringTextPool& p) : h_(h), c_(c), p_(p) {}

  // The number the reference should hold instead of x, 0 to keep x; nothing when the table of
  // claimed numbers is full and the call must stop.
  std::optional<int> resolve(int x) {
    int slot = 0;
    while (slot < kClaimLimit && claimed_[slot] != 0 && claimed_[slot] != x) ++slot;
    if (slot == kClaimLimit) return std::nullopt;
    if (claimed_[slot] == 0) {
      claimed_[slot] = x;
      return 0;
    }
    const int y = copy(x);
    const auto free = std::find(claimed_.begin() + slot, claimed_.end(), 0);
    if (y > 0 && free != claimed_.end()) *free = y;
    return y;
  }

 private:
  // A new extra string with the text of x in every language; 0 when the store has no room.
  int copy(int x) {
    const int y = h_.P2_EXTRA_STRING_COUNT + 1;
    const int languages = std::clamp<int>(h_.P2_LANGUAGE_COUNT, 1, kLanguageLimit);
    for (int l = 1; l <= languages; ++l) {
      StringKey key = stringKey(kClassExtra, y, l);
      if (QVE_STRING_PUT(h_, c_, p_, key, stringText(h_, c_, p_, kClassExtra, x, l)) != kDone)
        return l == 1 ? 0 : y;
    }
    return y;
  }

  PanelHeaderRecord& h_;
  StringPointerTable& c_;
  StringTextPool& p_;
  std::array<int, kClaimLimit> claimed_{};
};

}  // namespace

void QVE_STRING_UNDUP(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                      ControlTable& controls, ControlDefinitionArea& definitions) {
  if (header.P2_EXTRA_STRING_COUNT <= 0) return;
  Undup undup(header, cells, pool);
  if (header.P2_MSGBOX_EXTRA_STRNG > 0) {
    const std::optional<int> y = undup.resolve(header.P2_MSGBOX_EXTRA_STRNG);
    if (!y) return;
    if (*y > 0) header.P2_MSGBOX_EXTRA_STRNG = static_cast<std::int16_t>(*y);
  }
  const int length = capabilitiesOf(kTypeListView).EDITOR_BLOCK_LENGTH;
  for (int n = 1; n <= std::clamp<int>(header.P2_CONTROL_COUNT, 0, kControlLimit); ++n) {
    const ControlRecord& c = control(controls, n);
    if (c.P2_C_CONTROL_TYPE != kTypeListView || length <= 0 ||
        c.P2_C_CTRL_OFFSET + static_cast<long long>(sizeof(ListViewDefinition)) > kDefinitionAreaSize)
      continue;
    ListViewDefinition view;
    std::memcpy(&view, definitions.BYTES + c.P2_C_CTRL_OFFSET, sizeof view);
    bool changed = false;
    bool full = false;
    for (int k = 0; k < std::clamp<int>(view.LVEW_COLUMNS, 0, kListViewColumnLimit) && !full; ++k) {
      std::int16_t& title = view.LVEW_COLUMN[k].LVEW_COL_STRNG;
      if (title <= 0) continue;
      const std::optional<int> y = undup.resolve(title);
      full = !y;
      if (y && *y > 0) title = static_cast<std::int16_t>(*y), changed = true;
    }
    if (changed) std::memcpy(definitions.BYTES + c.P2_C_CTRL_OFFSET, &view, sizeof view);
    if (full) return;
  }
}

}  // namespace qv::model
