// The menu tree's rows: "<noname>" for a blank label, "." for a label that begins with a space or
// a control character, underscores after the label of an item with a separator.
#include "editor/dialogs/menu_tree.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/panels/PQVEMNU1.h"
#include "editor/model/menu_records.h"
#include "editor/model/string_store.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEMNU1;
static_assert(P::MNU1_TREE_ITM.count == kMenuTreeRows && P::MNU1_TREE_ITM.length == 35);
constexpr std::int32_t kSeparatorFlag = 0x800;

std::string rowText(model::PanelHeaderRecord& h, model::StringPointerTable& s, model::StringTextPool& p,
                    const model::MenuElement& e, int n) {
  std::string text = model::stringText(h, s, p, model::kClassMenuText, n);
  text = text.substr(0, text.find('\0'));
  if (trimmed(text).empty()) text = "<noname>";
  else if (static_cast<unsigned char>(text[0]) <= ' ') text[0] = '.';
  if (text.size() > 28) text.resize(28);
  if ((e.P2_ME_FLAGS & kSeparatorFlag) != 0) text += std::string(28 - text.size(), '_');
  return text;
}

// A field of row k of the tree block.
unsigned char* cell(const CompiledPanel& d, const copybook::Item& field, int k) {
  return d.inRow(field, P::MNU1_TREE_ITM, static_cast<std::uint32_t>(k));
}

void putCell(const CompiledPanel& d, const copybook::Item& field, int k, const std::string& text) {
  unsigned char* at = cell(d, field, k);
  std::memset(at, ' ', field.length);
  std::memcpy(at, text.data(), std::min<std::size_t>(text.size(), field.length));
}

}  // namespace

std::vector<int> menuMembers(const model::PanelHeaderRecord& h, const model::MenuTable& m, const MenuScope& scope) {
  std::vector<int> out;
  bool owned = false;
  for (int n = std::max(scope.first, 1); n <= h.P2_MENU_ITEM_COUNT; ++n) {
    const model::MenuElement& e = model::element(m, n);
    if (e.P2_ME_TYPE != scope.kind) continue;
    if (scope.kind == model::kMenuControlContext) {
      if (e.OWNER_CONTROL == scope.owner) owned = true;
      else if (e.OWNER_CONTROL != 0) owned = false;
      if (!owned) continue;
    }
    out.push_back(n);
  }
  return out;
}

int fillMenuTree(const CompiledPanel& d, model::PanelHeaderRecord& h, model::StringPointerTable& s,
                 model::StringTextPool& p, model::MenuTable& m, const MenuScope& scope, int selected) {
  std::memset(d.at(P::MNU1_TREE_TREEVIEW), 0, P::MNU1_TREE_TREEVIEW.length);
  d.setNumber(P::MNU1_TREE_MAX, kMenuTreeRows);
  int rows = 0, marked = 0;
  for (int n : menuMembers(h, m, scope)) {
    if (rows == kMenuTreeRows) break;
    ++rows;
    model::MenuElement& e = model::element(m, n);
    if (rows == 1 && e.P2_ME_LEVEL > '0') e.P2_ME_LEVEL = '1';
    // The runtime nests a row under the last row one level up and puts level 1 at the root, so
    // every row, the first too, carries its element's level.
    const int depth = e.P2_ME_LEVEL - '0';
    *cell(d, P::MNU1_TREE_EXPAND, rows) = depth <= 1 ? 'E' : '\0';
    const auto level = static_cast<std::int16_t>(depth);
    std::memcpy(cell(d, P::MNU1_TREE_LEVEL, rows), &level, sizeof level);
    putCell(d, P::MNU1_TREE_VAL, rows, rowText(h, s, p, e, n));
    const std::string number = std::to_string(n);
    putCell(d, P::MNU1_TREE_EXTRA, rows, std::string(4 - number.size(), '0') + number);
    if (n == selected) {
      d.setFlag(P::MNU1_TREE_SEL, 'S', rows);
      marked = rows;
    }
  }
  // The tree's field holds the row the user chose last, which the runtime selects too: it is
  // made the marked row's, so that only that row is selected.
  const std::string row = std::to_string(marked);
  d.put(P::MNU1_TREE, std::string(4 - row.size(), '0') + row);
  return rows;
}

int menuTreeElement(const CompiledPanel& d, const model::PanelHeaderRecord& h, int row) {
  const std::string digits(reinterpret_cast<const char*>(cell(d, P::MNU1_TREE_EXTRA, row)), 4);
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= h.P2_MENU_ITEM_COUNT ? n : 0;
}

}  // namespace qv::dialogs
