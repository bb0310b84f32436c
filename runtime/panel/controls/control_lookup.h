// The control lookup of the panel window: from a window identifier to the control's entry, its
// field in panel-4, its attribute entry, flags, data type, mask and list block, each bounded by
// the area it lies in.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "runtime/panel/window_context.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/trace_line.h"

namespace qv::controls {

// The window's areas as bounded views; the lengths are the definition's own.
struct PanelParts {
  MutableDefinitionView image{std::span<std::uint8_t>{}};
  std::span<std::uint8_t> panel1, attributes, panel3, panel4;
  int controlCount = 0;
  int fieldCount = 0;
};
PanelParts panelParts(const WindowContext& context);

// Attribute bytes (1-based as the table counts them).
namespace Attr {
constexpr int kStatus = 0;
constexpr int kColour = 1;
constexpr int kOption = 3;
constexpr int kModified = 4;
constexpr int kLength = 5;
}  // namespace Attr

struct Control {
  int number = 0;  // entry number, 0 when the identifier stands for no control
  int identifier = 0;
  ControlOffsetEntry* entry = nullptr;
  HWND window = nullptr;
  std::uint8_t* attributes = nullptr;  // the field's 5 bytes, nullptr for controls without a field
  char flags[16] = {};                 // 'X' set, X'00' clear
  char dataType = '\0';
  std::uint8_t maskNumber = 0;
  std::span<std::uint8_t> typeRecord;
  MutableListBlock list{std::span<std::uint8_t>{}, ListHeader{-1, 0, 0, 0, 0, 0, -1, -1}};
  std::span<std::uint8_t> field;  // the field's bytes in panel-4; empty when it lies outside

  std::uint16_t type() const { return entry == nullptr ? 0 : entry->P2_C_CONTROL_TYPE; }
  int fieldNumber() const { return entry == nullptr ? 0 : entry->P2_C_ATTRIB_NUMB; }
  bool flag(int n) const { return n >= 1 && n <= 16 && flags[n - 1] == 'X'; }
  char attribute(int byte) const {
    return attributes == nullptr ? '\0' : static_cast<char>(attributes[byte]);
  }
  // The control counts in WC-TABSTOP-BUTTONS: a tab stop that the application neither protects
  // nor hides.
  bool tabStop() const {
    const char option = attribute(Attr::kOption);
    return entry != nullptr && (entry->P2_C_STYLE & WS_TABSTOP) != 0 && option != 'P' && option != 'I';
  }
  void setAttribute(int byte, char value) const {
    if (attributes != nullptr) attributes[byte] = static_cast<std::uint8_t>(value);
  }
  bool outputOnly() const { return flag(FieldFlag::kOutputOnly); }
  bool picker() const { return dataType == 'D' || dataType == 'T'; }
  bool editType() const { return isEditType(type()); }
  template <class T>
  T* record() const {
    return typeRecord.size() >= sizeof(T) ? reinterpret_cast<T*>(typeRecord.data()) : nullptr;
  }
};

// Looks control `identifier` up; an identifier outside the panel's controls is reported with the
// internal-error box and gives a control whose number is 0.
Control lookUpControl(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, int identifier);
// The same for entry n, without the box (loops over the entries).
Control controlOfEntry(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, int n);

}  // namespace qv::controls
