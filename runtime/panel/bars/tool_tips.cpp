// Tool-tip texts of a panel's controls: the field help of data controls, the tool-tip string of
// push buttons, and for an image whose help is "." its file name.
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <array>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/bars/status_cells.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/string_request.h"

namespace qv::bars {
namespace {


// The image's value in panel-4, inside the area only.
std::string imageValue(const WindowContext& c, const ControlOffsetEntry& entry) {
  const std::uint32_t length = headerOf(c).P4_LENGTH;
  if (entry.P2_C_DATA_POINTER == 0 || entry.P2_C_DATA_POINTER > length) return {};
  const std::uint32_t n =
      std::min<std::uint32_t>(entry.P2_C_DATA_LENGTH, length - entry.P2_C_DATA_POINTER + 1);
  const char* value = recordAt<const char>(c.cell->WC_PANEL_4) + entry.P2_C_DATA_POINTER - 1;
  return std::string(trimmed(std::string_view(value, n)));
}

}  // namespace

std::string toolTipTextFor(ProgramTrace& trace, const WindowContext& c, std::int32_t controlNumber) {
  const ControlOffsetEntry* entry = DefinitionView::ofImage(c.image).control(controlNumber);
  if (entry == nullptr) return {};
  const std::uint16_t type = entry->P2_C_CONTROL_TYPE;
  if (type == ControlType::kPushButton) {
    return panelString(trace, c, StringKind::kToolTip, static_cast<std::int16_t>(entry->P2_C_MENU_ELEMENT));
  }
  if (!controlTypeFacts(type).fieldHelp && type != ControlType::kStaticImage) return {};
  std::string help = panelString(trace, c, StringKind::kFieldHelp, static_cast<std::int16_t>(entry->P2_C_ATTRIB_NUMB));
  if (type == ControlType::kStaticImage && help == ".") return imageValue(c, *entry);
  return help;
}

MessageAnswer toolTipText(ProgramTrace& trace, WindowContext& c, NMTTDISPINFOA& info) {
  static std::array<char, kStringBufferLength + 1> text{};
  const std::int32_t id = win::getDlgCtrlId(trace.block(), info.hdr.idFrom);
  const std::int32_t number = id - kControlIdentifierBase;
  if (number >= 1 && number <= headerOf(c).P2_CONTROL_COUNT) {
    copyTerminated(text, toolTipTextFor(trace, c, number));
    info.lpszText = text.data();
    info.hinst = nullptr;
  }
  return answerZero(c);
}

}  // namespace qv::bars
