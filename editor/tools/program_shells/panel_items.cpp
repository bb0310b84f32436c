// The tests of controls and menu elements: option flags as the first byte of the field's process
// options holds them, style bits as the control's style word, names as the copybook writes them.
#include "editor/tools/program_shells/panel_items.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "editor/generator/copybook_parts.h"

namespace qv::shells {
namespace {

// Answers yes-or-no questions about single control and menu records, and bounds the counts used to
// walk them. PanelItems holds only a reference to the panel's records, so those must outlive it.
// The free functions keep no state and look only at the record passed in. control() and element()
// check no range here, so callers stay within 1 to the matching count.
constexpr unsigned char kLeaveReturn = 0x80, kChangeReturn = 0x40, kSelectionReturn = 0x02;
constexpr std::int32_t kNotifyStyle = 0x100;  // SS_NOTIFY
constexpr std::size_t kFieldNameLength = 30;

unsigned char firstOptions(const model::ControlRecord& c) {
  return static_cast<unsigned char>(c.P2_C_FLD_PROC_OP[0]);
}

struct SupportRow {
  std::string_view word;
  int type;
};
// Read both as a word-to-type map and as the set of all four types. listType() spells out the same
// types itself, so a row added here does not reach it.
constexpr SupportRow kSupportTypes[] = {
    {"LISTVIEW", kListView}, {"TREEVIEW", kTreeView}, {"COMBOBOX", kComboBox}, {"LISTBOX", kListBox}};

}  // namespace

// A negative stored count becomes 0 and one above the limit becomes the limit, so a loop from 1 to
// the count stays within the model's table.
int PanelItems::controlCount() const {
  return std::clamp<int>(r_.header->P2_CONTROL_COUNT, 0, model::kControlLimit);
}

int PanelItems::elementCount() const {
  return std::clamp<int>(r_.header->P2_MENU_ITEM_COUNT, 0, model::kMenuElementLimit);
}

const model::ControlRecord& PanelItems::control(int n) const {
  return model::control(*r_.controls, n);
}

const model::MenuElement& PanelItems::element(int e) const {
  return model::element(*r_.menus, e);
}

bool dataField(const model::ControlRecord& c) {
  return c.P2_C_DATA_LENGTH > 0;
}

bool named(const model::ControlRecord& c) {
  return !trimmed(c.CTL_DATA_NAME).empty();
}

bool ownName(const model::ControlRecord& c) {
  return generator::dataName(c) != "FILLER";
}

bool listType(const model::ControlRecord& c) {
  const int t = c.P2_C_CONTROL_TYPE;
  return t == kListBox || t == kComboBox || t == kListView || t == kTreeView;
}

// Either bit is enough: 0x80, 0x40 or 0xC0 passes, 0x02 alone does not.
bool hotField(const model::ControlRecord& c) {
  return (firstOptions(c) & (kLeaveReturn | kChangeReturn)) != 0;
}

bool reportsSelection(const model::ControlRecord& c) {
  return (firstOptions(c) & kSelectionReturn) != 0;
}

bool reportsClicks(const model::ControlRecord& c) {
  return (c.P2_C_STYLE & kNotifyStyle) != 0;
}

// A blank operand matches even an unnamed control. One longer than 30 characters after trimming
// matches nothing, rather than being cut to fit. Case counts.
bool namedAs(const model::ControlRecord& c, std::string_view operand) {
  const std::string_view o = trimmed(operand);
  if (o.empty()) return true;
  return o.size() <= kFieldNameLength && trimmed(c.CTL_DATA_NAME) == o;
}

bool eventElement(const model::MenuElement& m) {
  return !trimmed(m.ME_88_NAME).empty() && m.P2_ME_ID > 0;
}

bool switched(const model::MenuElement& m) {
  return m.SWITCH_FLAG == 'Y';
}

bool pushButtonElement(const model::MenuElement& m) {
  return m.P2_ME_TYPE == model::kMenuPushButton;
}

// A known word decides alone: LISTBOX with type 6 is false at once, whatever otherWordsAll says.
bool supportType(std::string_view word, int type, bool otherWordsAll) {
  const std::string_view w = trimmed(word);
  for (const SupportRow& r : kSupportTypes)
    if (w == r.word) return type == r.type;
  // With otherWordsAll an unknown word acts like a blank one: "GRID" then accepts type 5 but not
  // 9, and without it neither.
  if (!w.empty() && !otherWordsAll) return false;
  return std::any_of(std::begin(kSupportTypes), std::end(kSupportTypes),
                     [type](const SupportRow& r) { return r.type == type; });
}

}  // namespace qv::shells
