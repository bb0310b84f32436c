// The design window's show state across its rebuilds.
#include "editor/design/window_show_state.h"

#include <windows.h>

#include "runtime/entries/win.h"
#include "runtime/records/panel_definition.h"

namespace qv::design {

void keepShowState(const DebugBlock& b, void* designImage, std::int32_t window) {
  if (designImage == nullptr || window == 0) return;
  auto& image = *static_cast<PanelDefinitionHeader*>(designImage);
  if (image.P2_TYPE != PanelType::kDesign) return;
  // The runtime makes the MDI child with the image's style, which Windows shows maximised.
  const bool maximised = (win::getWindowLong(b, window, GWL_STYLE) & WS_MAXIMIZE) != 0;
  if (maximised) image.P2_STYLE |= WS_MAXIMIZE;
  else image.P2_STYLE &= ~static_cast<std::uint32_t>(WS_MAXIMIZE);
}

}  // namespace qv::design
