// The code lists the help writer names things by: panel types, control types and the kinds of
// menu elements, each one table with the names the pages and the contents file show.
#pragma once

#include <string>
#include <string_view>

#include "common/fixed_text.h"

#include "editor/model/help_text_file.h"

namespace qv::help {

// "Base Panel" ... "MDI Main (container)"; "Unknown" for any other digit.
std::string_view panelTypeName(char digit);
bool isMainPanelType(char digit);

// The control type's name on the pages and in the contents ("Edit Control", "Checkbox", ...);
// empty for the types that have none (static text, lines and the rest).
std::string_view controlTypeName(std::string_view code);
// Check boxes, radio buttons and push buttons show their screen name, the others their data.
bool showsScreenName(std::string_view code);
// Edit controls, multi-line edits and selectors: their captions go into the index.
bool isIndexedField(std::string_view code);

// A menu element's kind as an event record's item type code carries it: "0900" to "0909", or
// the element type digit after "000" as the copybook reader writes it. The kind digit, or 0.
char eventKind(std::string_view code);
// "Menu Item Text:" ... "Other Event:" on the pages.
std::string_view eventLabel(char kind);
// "Menu Item" ... in the contents; empty for the kinds without a name.
std::string_view eventKindName(char kind);

// The record kinds of the help-text file.
inline constexpr std::string_view kPanelRecord = "AT";
inline constexpr std::string_view kEventRecord = "ET";
inline constexpr std::string_view kFieldRecord = "FT";

inline std::string_view recordKind(const model::HelpTextRecord& r) {
  return {r.KEY.KIND, sizeof r.KEY.KIND};
}
inline std::string_view itemType(const model::HelpTextRecord& r) {
  return {r.ELEMENT_TYPE, sizeof r.ELEMENT_TYPE};
}
// The item name (+33) and the item caption (+63) without their trailing blanks.
inline std::string itemName(const model::HelpTextRecord& r) {
  return std::string(trimmed(r.FIRST_LABEL));
}
inline std::string itemCaption(const model::HelpTextRecord& r) {
  return std::string(trimmed(r.SECOND_LABEL));
}

}  // namespace qv::help
