// The control lookup and the box that reports an identifier the panel has no control for.
#include "runtime/panel/controls/control_lookup.h"

#include <cstdio>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/panel/controls/control_calls.h"

namespace qv::controls {

namespace {

// Turns a control identifier or an entry number into a Control whose pointers and spans lie
// directly in the window's areas, so writing through them changes the panel's data. panelParts
// comes first and bounds each area by the length in the definition header; controlOfEntry then
// cuts the field and attribute bytes out of those views. A part that does not fit becomes an empty
// span. Nothing is copied, so the results hold only while the areas stay where they are.
std::span<std::uint8_t> area(std::uint32_t address, std::uint32_t length) {
  if (address == 0) return {};
  return {reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(address)), length};
}

// The bytes [offset, offset + n) of an area, empty when they do not lie inside it.
std::span<std::uint8_t> inside(std::span<std::uint8_t> a, std::int64_t offset, std::int64_t n) {
  // The sum is formed in 64 bits, so large offsets from a definition cannot wrap. In an area of 20
  // bytes, offset 15 with 5 bytes fits exactly and offset 16 does not.
  if (offset < 0 || n <= 0 || static_cast<std::uint64_t>(offset + n) > a.size()) return {};
  return a.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(n));
}

void reportInvalidIdentifier(ProgramTrace& trace, WindowContext& context, int identifier) {
  trace.line(">>Internal Error!  (Invalid CtrlID)", TraceValue::number(identifier));
  std::string panel = "THIS PANEL";
  // The cell is probed before its name is read, so a bad pointer leads to the neutral panel name.
  const bool bad = context.cell == nullptr || win::isBadReadPtr(trace.block(), context.cell, sizeof(WindowCell));
  if (!bad) panel = std::string(trimmed(context.cell->WC_PANEL_NAME));
  const std::string title = "GUI Quorvel detected an internal error while processing panel " + panel;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%010d", identifier);
  const std::string name = context.p1 != nullptr ? std::string(trimmed(context.p1->PANEL_NAME)) : panel;
  const std::string text = std::string("QV_20P attempted to set field offset to an invalid control ID (") +
                           digits + ")\ron panel " + name +
                           "\rPlease report this to your application's support desk.\r\rProcessing will "
                           "continue....";
  // The box is modal and dispatches messages while it is open, so the window can be called again
  // before this returns.
  win::messageBox(trace.block(), context.item(), text.c_str(), title.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

PanelParts panelParts(const WindowContext& context) {
  PanelParts p;
  // The empty result has a controlCount of 0.
  if (context.cell == nullptr || context.image == nullptr) return p;
  const WindowCell& c = *context.cell;
  auto* image = const_cast<std::uint8_t*>(context.image);
  p.image = MutableDefinitionView::ofImage(image);
  if (!p.image.valid()) return p;
  const PanelDefinitionHeader& h = p.image.header();
  p.panel1 = area(c.WC_PANEL_1, h.P1_LENGTH);
  p.panel3 = area(c.WC_PANEL_3, h.P3_LENGTH);
  p.panel4 = area(c.WC_PANEL_4, h.P4_LENGTH);
  p.controlCount = static_cast<int>(p.image.controls().size());
  p.fieldCount = h.P2_FIELD_COUNT > 0 ? h.P2_FIELD_COUNT : 0;
  p.attributes = inside(p.panel1, h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES,
                        std::int64_t{p.fieldCount} * Attr::kLength);
  // inside accepts offset 0 as a position, but here 0 means that there is no attribute table, so
  // the view is emptied again.
  if (h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES <= 0) p.attributes = {};
  return p;
}

Control controlOfEntry(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, int n) {
  Control c;
  ControlOffsetEntry* e = parts.image.control(n);
  if (e == nullptr) return c;
  c.number = n;
  c.identifier = controlIdentifier(n, e->P2_C_CONTROL_TYPE);
  c.entry = e;
  const int fieldNumber = e->P2_C_ATTRIB_NUMB;
  // Only a control with a field number gets its window here; for the others window stays null and
  // the notification code puts in the sender.
  if (fieldNumber > 0) {
    c.window = dialogItem(trace, context.window, entryIdentifier(n));
    // Each field owns 5 bytes, so field 3 starts at byte 10 of the table.
    const auto a = inside(parts.attributes, std::int64_t{fieldNumber - 1} * Attr::kLength, Attr::kLength);
    if (!a.empty()) c.attributes = a.data();
  }
  win::bitUnpack(trace.block(), 16, c.flags, reinterpret_cast<const char*>(e->P2_C_FLD_PROC_OP));
  c.typeRecord = parts.image.typeRecordBytes(*e);
  const auto type = e->P2_C_CONTROL_TYPE;
  c.dataType = e->P2_C_DATA_TYPE;
  c.maskNumber = e->P2_C_MASK_NUMB;
  // List boxes and tree views take the data type and mask from their type record. If that is too
  // short for the record, the values of the entry remain.
  if (type == ControlType::kListBox) {
    if (const auto* r = c.record<ListboxRuntimeRecord>()) {
      c.dataType = r->LIST_DATA_TYPE;
      c.maskNumber = r->LIST_MASK_NUMB;
    }
  } else if (type == ControlType::kTreeView) {
    if (const auto* r = c.record<TreeviewRuntimeRecord>()) {
      c.dataType = r->TREE_DATA_TYPE;
      c.maskNumber = r->TREE_MASK_NUMB;
    }
  }
  if (hasListBlock(type)) {
    if (const auto* h = c.record<ListHeader>()) c.list = MutableListBlock(parts.panel3, *h);
  }
  // The pointer counts from 1, so 1 is the first byte of panel-4, and 0 or less means no field.
  if (e->P2_C_DATA_POINTER > 0)
    c.field = inside(parts.panel4, std::int64_t{e->P2_C_DATA_POINTER} - 1, e->P2_C_DATA_LENGTH);
  return c;
}

Control lookUpControl(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, int identifier) {
  const int n = entryOfIdentifier(identifier, parts.controlCount);
  if (n == 0) {
    reportInvalidIdentifier(trace, context, identifier);
    return {};
  }
  return controlOfEntry(trace, context, parts, n);
}

}  // namespace qv::controls
