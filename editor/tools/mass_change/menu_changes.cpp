// The menu element pass (88-names and keys replaced in chains, a key replaced by none removed)
// and the blind menu additions, each skipped when its key or event id is used on the panel.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/tools/mass_change/change_sets.h"

namespace qv::masschange {
namespace {

// Edits a panel's menu table in memory in two separate passes. One walks the existing elements and
// rewrites their names and keys through the change set's pairs; the other appends blind elements
// for rows whose key and event id are both free. Each returns true only when the model was
// altered.
constexpr std::size_t kNameCompared = 30;

std::string padded(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, std::min(text.size(), width)));
  s.resize(width, ' ');
  return s;
}

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string threeDigits(int n) {
  std::string d = std::to_string(std::clamp(n, 0, 999));
  return std::string(3 - d.size(), '0') + d;
}

// Either match alone is enough: a free key with a taken id still counts as used. Elements are
// numbered from 1. The cast only satisfies element()'s signature; nothing is written here.
bool used(const model::PanelModel& m, std::int16_t key, std::int16_t id) {
  for (int n = 1; n <= m.header.P2_MENU_ITEM_COUNT; ++n) {
    const model::MenuElement& e = model::element(const_cast<model::MenuTable&>(m.menus), n);
    if (e.P2_ME_ACCELERATOR == key || e.P2_ME_ID == id) return true;
  }
  return false;
}

}  // namespace

bool changeMenuElements(model::PanelModel& m, const ChangeSet& c) {
  bool changed = false;
  for (int n = 1; n <= m.header.P2_MENU_ITEM_COUNT; ++n) {
    model::MenuElement& e = model::element(m.menus, n);
    std::string name(e.ME_88_NAME, sizeof e.ME_88_NAME);
    // NULs become blanks before the old name is noted, so padding alone never counts as a change.
    for (char& ch : name)
      if (ch == '\0') ch = ' ';
    if (!blank(name)) {
      const std::string before = name;
      for (const NamePair& p : c.names) {
        if (blank(p.from) || blank(p.to)) continue;
        // Pairs apply in order to the current name: A to B followed by B to C turns A into C,
        // while the reverse order stops at B.
        if (padded(name, kNameCompared) == padded(p.from, kNameCompared)) name = padded(p.to, sizeof e.ME_88_NAME);
      }
      if (name != before) {
        std::memcpy(e.ME_88_NAME, name.data(), sizeof e.ME_88_NAME);
        changed = true;
      }
    }
    if (e.P2_ME_ACCELERATOR > 0) {
      std::int16_t key = e.P2_ME_ACCELERATOR;
      // A key turned into 0 stays 0, since pairs with a from of 0 are passed over.
      for (const KeyPair& p : c.keys)
        if (p.from > 0 && key == p.from) key = p.to;
      if (key != e.P2_ME_ACCELERATOR) {
        e.P2_ME_ACCELERATOR = key;
        changed = true;
      }
    }
  }
  return changed;
}

bool addBlindItems(model::PanelModel& m, const std::array<BlindEntry, 6>& rows) {
  bool changed = false;
  for (const BlindEntry& row : rows) {
    if (row.key == 0 || row.event == 0) continue;
    const auto id = static_cast<std::int16_t>(row.event);
    if (used(m, row.key, id)) continue;
    model::MenuElement e{};
    e.P2_ME_TYPE = model::kMenuBlind;
    e.P2_ME_LEVEL = '1';
    e.P2_ME_ID = id;
    e.P2_ME_ACCELERATOR = row.key;
    setText(e.ME_88_NAME, "MASS-BLIND-EVENT-" + threeDigits(row.event));
    // The label ends at the first double blank; without one the whole key name is kept.
    const std::size_t gap = row.keyName.find("  ");
    const std::string label = row.keyName.substr(0, gap);
    std::int16_t n = 0;
    if (model::QVE_MENU_ADD(m.header, m.strings, m.pool, m.controls, m.menus, n, e, label, "") == model::kDone)
      changed = true;
  }
  return changed;
}

}  // namespace qv::masschange
