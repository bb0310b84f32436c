// QVE-MENU: the menu table. Elements are added, attached, moved as branches and deleted; their
// menu texts (class '2') and tooltips (class '7') and their owner controls' links move with them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/model/control_records.h"
#include "editor/model/menu_records.h"
#include "editor/model/panel_records.h"
#include "editor/model/string_records.h"

namespace qv::model {

constexpr int kMenuTextLimit = 99;
constexpr int kTooltipLimit = 499;

// Element n with its menu text and tooltip in the current language.
std::int16_t QVE_MENU_GET(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                          MenuTable& menus, std::int16_t& n, MenuElement& element, std::span<char> text,
                          std::span<char> tooltip);
// n in: an event id; out: the first element with that id, 0 when none.
std::int16_t QVE_MENU_FIND_ID(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                              MenuTable& menus, std::int16_t& n, MenuElement& element, std::span<char> text,
                              std::span<char> tooltip);
// Appends an element; n returns its number. kNoRoom, nothing added, when the table or the
// string store is full.
std::int16_t QVE_MENU_ADD_EMPTY(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                MenuTable& menus, std::int16_t& n);
// Texts are kept to 99 characters, tooltips to 499.
std::int16_t QVE_MENU_ADD(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                          ControlTable& controls, MenuTable& menus, std::int16_t& n,
                          const MenuElement& element, std::string_view text, std::string_view tooltip);
// Adds, then moves the new element below ('0') or beside ('1') element p.
std::int16_t QVE_MENU_ADD_ATTACH(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                 ControlTable& controls, MenuTable& menus, std::int16_t& n,
                                 const MenuElement& element, std::string_view text, std::string_view tooltip,
                                 std::int16_t p, char mode);
// Moves branch n behind branch p at p's level; n returns the branch's new number.
std::int16_t QVE_MENU_MOVE_BELOW(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                 ControlTable& controls, MenuTable& menus, std::int16_t& n, std::int16_t p);
// Moves branch n behind branch p one level deeper, as p's last sub-branch.
std::int16_t QVE_MENU_MOVE_BESIDE(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                  ControlTable& controls, MenuTable& menus, std::int16_t& n, std::int16_t p);
std::int16_t QVE_MENU_DEL(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                          ControlTable& controls, ControlDefinitionArea& definitions, MenuTable& menus,
                          std::int16_t n);
// Deletes the context menu of a control that starts at element n.
std::int16_t QVE_MENU_DEL_CONTEXT(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                  ControlTable& controls, ControlDefinitionArea& definitions,
                                  MenuTable& menus, std::int16_t n);

}  // namespace qv::model
