// The rows of a report list view written into its panel-3 row table.
#include "editor/dialogs/report_list.h"

#include <cstdint>
#include <cstring>

namespace qv::dialogs {

namespace {
constexpr std::int32_t kFullPercent = 100000000;

// Longer text is cut at the item's length and shorter text filled with blanks; no X'00' is added.
void putText(unsigned char* at, const copybook::Item& item, const std::string& text) {
  const std::size_t n = std::min<std::size_t>(text.size(), item.length);
  std::memcpy(at, text.data(), n);
  std::memset(at + n, ' ', item.length - n);
}
}  // namespace

void showReport(const CompiledPanel& d, const ReportList& list, const std::vector<std::vector<std::string>>& rows,
                int selected) {
  d.setFlag(list.init, list.reset);
  const std::size_t n = rows.size();
  for (std::uint32_t k = 1; k <= list.row.count; ++k) {
    // Zeroed even past the last row, so nothing of a longer earlier list remains.
    std::memset(d.inRow(list.row, list.row, k), 0, list.row.length);
    if (k > n) continue;
    const std::vector<std::string>& r = rows[k - 1];
    *d.inRow(list.select, list.row, k) = static_cast<int>(k) == selected ? 'S' : '\0';
    // With 5 rows the second gets 1 * 100000000 / 4 = 25000000 and the last 100000000; a single
    // row gets 0. The product needs 64 bits from row 23 on.
    const std::int32_t percent =
        n <= 1 ? 0 : static_cast<std::int32_t>(static_cast<std::int64_t>(k - 1) * kFullPercent / static_cast<std::int64_t>(n - 1));
    std::memcpy(d.inRow(list.percent, list.row, k), &percent, sizeof percent);
    if (!r.empty()) putText(d.inRow(list.key, list.row, k), list.key, r[0]);
    // r[0] is the key, so column c takes r[c + 1]; columns a short row lacks stay zero.
    for (std::size_t c = 0; c < list.columns.size() && c + 1 < r.size(); ++c)
      putText(d.inRow(*list.columns[c], list.row, k), *list.columns[c], r[c + 1]);
  }
}

}  // namespace qv::dialogs
