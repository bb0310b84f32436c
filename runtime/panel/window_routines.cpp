// The panel window's routines that every control paragraph shares: answers in the form of the
// window's kind, the redraw switch of a control, the table addresses inside the panel areas and
// the panel's display texts.
#include <algorithm>
#include <cstring>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/string_request.h"

namespace qv {
namespace {

constexpr std::int32_t kDialogResultIndex = 0;  // DWL_MSGRESULT

bool dialogWindow(const WindowContext& c) {
  return c.cell != nullptr && isDialogKind(c.cell->WC_WINDOW_KIND);
}

void setDialogResult(const WindowContext& c, LRESULT value) {
  const std::int32_t window = c.item(), item = static_cast<std::int32_t>(value);
  std::int32_t previous = 0;
  QX_SETWINDOWLONG(&panelTrace().block(), &window, &kDialogResultIndex, &item, &previous);
}

// An offset of the image's header as an address, when it lies inside the image.
std::uint8_t* inImage(const WindowContext& c, std::int32_t offset) {
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  if (offset <= 0 || static_cast<std::uint32_t>(offset) >= std::min(h.P2_LENGTH, kLargestImage))
    return nullptr;
  return const_cast<std::uint8_t*>(c.image) + offset;
}

}  // namespace

MessageAnswer answerTrue(WindowContext& c) {
  if (dialogWindow(c)) setDialogResult(c, 1);
  return {1, false};
}

MessageAnswer answerZero(WindowContext& c) {
  if (!dialogWindow(c)) return {0, false};
  setDialogResult(c, 0);
  return {1, false};
}

MessageAnswer answerValue(WindowContext& c, LRESULT value) {
  if (!dialogWindow(c)) return {value, false};
  setDialogResult(c, value);
  return {1, false};
}

MessageAnswer handledByKind(const WindowContext& c) {
  return {dialogWindow(c) ? 1 : 0, false};
}

void redrawOff(ProgramTrace& trace, HWND control) {
  const std::int32_t window = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(control));
  const std::int32_t message = WM_SETREDRAW, off = FALSE, zero = 0;
  std::int32_t result = 0;
  QX_SENDMESSAGEBYCONTENT(&trace.block(), &window, &message, &off, &zero, &result);
}

void redrawOn(ProgramTrace& trace, HWND control) {
  const std::int32_t window = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(control));
  const std::int32_t message = WM_SETREDRAW, on = TRUE, zero = 0, erase = TRUE;
  std::int32_t result = 0;
  QX_SENDMESSAGEBYCONTENT(&trace.block(), &window, &message, &on, &zero, &result);
  QX_INVALIDATERECT(&trace.block(), &window, nullptr, &erase, &result);
  trace.line("FIELD-PAINT-ENABLE", TraceValue::hex(window));
}

PanelTables panelTables(const WindowContext& c) {
  PanelTables t;
  if (c.cell == nullptr || c.image == nullptr) return t;
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  auto* panel1 = reinterpret_cast<std::uint8_t*>(c.p1);
  const std::int32_t attributes = h.OFFSET_1_FIELD_ATTRIBUTES;
  if (attributes > 0 && static_cast<std::uint32_t>(attributes) < std::min(h.P1_LENGTH, kLargestPanel1))
    t.attributes = panel1 + attributes;
  t.controls = reinterpret_cast<ControlOffsetEntry*>(inImage(c, h.OFFSET_2_CONTROL_OFFSET_TABLE));
  t.maskPointers = inImage(c, h.OFFSET_2_MASK_POINTER_TABLE);
  t.colours = inImage(c, h.OFFSET_2_COLOR_TABLE);
  if (t.colours != nullptr)
    t.colourTail =
        inImage(c, h.OFFSET_2_COLOR_TABLE + 2 + 3 * std::max<std::int16_t>(h.P2_24BIT_COLOR_COUNT, 0));
  t.menuElements = inImage(c, h.OFFSET_2_MENU_DEFINITIONS);
  t.menuStrings = inImage(c, h.OFFSET_2_SPT_MENU);
  t.panel3 = recordAt<std::uint8_t>(c.cell->WC_PANEL_3);
  t.panel4 = recordAt<std::uint8_t>(c.cell->WC_PANEL_4);
  return t;
}

std::string panelString(ProgramTrace&, const WindowContext& c, std::int16_t kind, std::int16_t number) {
  if (c.cell == nullptr || c.globals == nullptr) return {};
  thread_local std::vector<char> buffer(kStringBufferLength + 1, '\0');
  const StringRequest request{c.globals->LANGUAGE_INDEX, kind, number};
  buffer[0] = '\0';
  QV_GETSTRING(&request, buffer.data(), c.p1, c.image);
  buffer[kStringBufferLength] = '\0';
  return std::string(untilNul(buffer.data(), kStringBufferLength));
}

}  // namespace qv
