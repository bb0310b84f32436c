// A control's field in panel-4 and the repaint test that decides whether a panel call brought a
// new value for it.
#include <algorithm>
#include <cstring>

#include "runtime/entries/win.h"
#include "runtime/panel/controls/control_fill.h"
#include "runtime/panel/pictures/picture_parts.h"
#include "runtime/records/panel_definition.h"

namespace qv {

std::string_view fieldBytes(const WindowContext& c, const ControlOffsetEntry& entry) {
  if (c.cell == nullptr || c.cell->WC_PANEL_4 == 0 || entry.P2_C_DATA_POINTER == 0) return {};
  // A field that reaches past the largest panel-4 any panel declares is cut there.
  const std::uint32_t start = entry.P2_C_DATA_POINTER - 1;
  if (start >= kLargestPanel4) return {};
  const std::uint32_t length = std::min<std::uint32_t>(entry.P2_C_DATA_LENGTH, kLargestPanel4 - start);
  return std::string_view(recordAt<const char>(c.cell->WC_PANEL_4) + start, length);
}

bool siteFieldChanged(ProgramTrace& trace, const WindowContext& c, const ControlOffsetEntry& entry) {
  const std::string_view field = fieldBytes(c, entry);
  const std::int32_t copy = c.cell != nullptr ? static_cast<std::int32_t>(c.cell->WC_PANEL_4_COPY) : 0;
  const std::int32_t copyLength = copy != 0 ? win::globalSize(trace.block(), copy) : 0;
  const std::uint32_t start = entry.P2_C_DATA_POINTER - 1;
  if (copy == 0 || controls::repaintingEveryField() || entry.P2_C_DATA_POINTER == 0 || copyLength <= 0 ||
      start + field.size() > static_cast<std::uint32_t>(copyLength)) {
    trace.line(" Test repaint");
    return true;
  }
  const char* old = recordAt<const char>(static_cast<std::uint32_t>(copy)) + start;
  if (std::memcmp(field.data(), old, field.size()) == 0) return false;
  trace.line(" Test repaint (New/Old)",
             TraceValue::bytes(field.data(), std::min<std::size_t>(field.size(), 20)),
             TraceValue::bytes(old, std::min<std::size_t>(field.size(), 15)));
  return true;
}

}  // namespace qv
