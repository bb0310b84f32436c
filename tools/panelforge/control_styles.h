// The Windows styles the descriptions give their panels and controls, by name, so that a
// description reads as what it shows rather than as bits.
#pragma once

#include <cstdint>

namespace qv::forge::style {

constexpr std::int32_t kChild = 0x50010000;  // WS_CHILD | WS_VISIBLE | WS_TABSTOP
constexpr std::int32_t kVisible = 0x10000000;
constexpr std::int32_t kDisabled = 0x08000000;
constexpr std::int32_t kTabStop = 0x00010000;
constexpr std::int32_t kGroup = 0x00020000;
constexpr std::int32_t kCaption = 0x00C00000;
constexpr std::int32_t kSystemMenu = 0x00080000;
constexpr std::int32_t kBorder = 0x00800000;
constexpr std::int32_t kVerticalScroll = 0x00200000;
constexpr std::int32_t kCentred = 0x0800;  // DS_CENTER: a dialog in the middle
// Edits.
constexpr std::int32_t kMultiLine = 0x4;            // ES_MULTILINE
constexpr std::int32_t kAutoVerticalScroll = 0x40;  // ES_AUTOVSCROLL
constexpr std::int32_t kAutoScroll = 0x80;          // ES_AUTOHSCROLL
constexpr std::int32_t kWantReturn = 0x1000;        // ES_WANTRETURN
constexpr std::int32_t kRightAligned = 0x2;         // ES_RIGHT
constexpr std::int32_t kUpperCase = 0x8;            // ES_UPPERCASE
constexpr std::int32_t kPassword = 0x20;            // ES_PASSWORD: the text shown masked
constexpr std::int32_t kReadOnly = 0x800;           // ES_READONLY: shown, never changed
constexpr std::int32_t kDigitsOnly = 0x2000;        // ES_NUMBER
// Buttons.
constexpr std::int32_t kDefaultButton = 0x1;  // BS_DEFPUSHBUTTON
constexpr std::int32_t kAutoCheck = 0x3;      // BS_AUTOCHECKBOX
constexpr std::int32_t kAutoThreeState = 0x6; // BS_AUTO3STATE: clear, set, grey
constexpr std::int32_t kGroupBox = 0x7;       // BS_GROUPBOX
constexpr std::int32_t kAutoRadio = 0x9;      // BS_AUTORADIOBUTTON
constexpr std::int32_t kPushLike = 0x1000;    // BS_PUSHLIKE: a check box drawn as a button that stays in
constexpr std::int32_t kButtonLines = 0x2000; // BS_MULTILINE: the label wraps within the button
// Lists.
constexpr std::int32_t kListNotify = 0x1;        // LBS_NOTIFY
constexpr std::int32_t kMultipleSelection = 0x8; // LBS_MULTIPLESEL: each click marks or unmarks an entry
constexpr std::int32_t kDropDown = 0x2;          // CBS_DROPDOWN: a list and an edit
constexpr std::int32_t kDropDownList = 0x3;      // CBS_DROPDOWNLIST: a list without an edit
constexpr std::int32_t kComboAutoScroll = 0x40;  // CBS_AUTOHSCROLL
constexpr std::int32_t kSorted = 0x100;          // CBS_SORT
constexpr std::int32_t kUpperCaseList = 0x2000;  // CBS_UPPERCASE
constexpr std::int32_t kReport = 0x1;            // LVS_REPORT
constexpr std::int32_t kEditLabels = 0x200;      // LVS_EDITLABELS: the first column is edited in place
constexpr std::int32_t kSingleSelection = 0x4;   // LVS_SINGLESEL
constexpr std::int32_t kShowSelection = 0x8;     // LVS_SHOWSELALWAYS
constexpr std::int32_t kFullRowSelect = 0x20;    // LVS_EX_FULLROWSELECT, of the extended style
constexpr std::int32_t kTreeLines = 0x7;         // TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT
// Progress bars.
constexpr std::int32_t kSmooth = 0x1;  // PBS_SMOOTH: a bar rather than blocks
// Statics.
constexpr std::int32_t kBitmap = 0x0E;  // SS_BITMAP: the static shows the field's picture
constexpr std::int32_t kNotify = 0x100;  // SS_NOTIFY: a click on the picture reports its image event
// Property sheets: their style is their PROPSHEETHEADER flags.
constexpr std::int32_t kWizard = 0x20;  // PSH_WIZARD

}  // namespace qv::forge::style
