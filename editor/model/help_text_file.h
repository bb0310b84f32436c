// QVEHLPIO: the help-text file of the panels the editor has open. Every caller passes a
// HELP-IO-BLOCK with a two-digit operation code and a HELP-TEXT-RECORD and gets the file status
// back in the block; the file stays open between calls until it is closed or deleted.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record_layout.h"

namespace qv::model {

#pragma pack(push, 1)
struct HelpIoBlock {
  char FOLDER[250];     // in: code 02; out: code 04
  char FILE_NAME[250];  // the first 12 characters: in code 01, out code 03
  char FILE_STATUS[2];  // of the last file operation, "00" when it succeeded
  char OPERATION[2];    // "01" to "17"
};

struct HelpTextKey {
  char PANEL_NAME[8];
  char LANGUAGE[2];  // "01" upwards
  char KIND[2];      // "AT" the panel, "FT" a control, "ET" a menu element
  char NUMBER[4];    // the item's help number within its kind
};

struct HelpTextRecord {
  HelpTextKey KEY;
  char PREPEND[6];  // kind and number of the item whose help is shown before this one, or spaces
  char APPEND[6];   // likewise, shown after this one
  char PANEL_TYPE;
  char ELEMENT_TYPE[4];
  char FIRST_LABEL[30];
  char SECOND_LABEL[30];
  char HELP_ADDRESS[250];  // a web or file address of further help
  char DELETED;            // 'D' deleted; anything else present
  char KEY_WORDS[99];
  std::int16_t TEXT_LENGTH;
  char TEXT[8000];  // lines separated by CR LF
};
#pragma pack(pop)
QV_RECORD_SIZE(HelpIoBlock, 504);
QV_FIELD_AT(HelpIoBlock, FILE_STATUS, 500);
QV_RECORD_SIZE(HelpTextKey, 16);
QV_RECORD_SIZE(HelpTextRecord, 8445);
QV_FIELD_AT(HelpTextRecord, PANEL_TYPE, 28);
QV_FIELD_AT(HelpTextRecord, FIRST_LABEL, 33);
QV_FIELD_AT(HelpTextRecord, HELP_ADDRESS, 93);
QV_FIELD_AT(HelpTextRecord, DELETED, 343);
QV_FIELD_AT(HelpTextRecord, TEXT_LENGTH, 443);
QV_FIELD_AT(HelpTextRecord, TEXT, 445);

// The file's name when no caller has set one; its folder is the editor program's.
constexpr std::string_view kDefaultHelpFileName = "QVEHELP.DAT";

// Operation codes.
namespace help_operation {
constexpr std::string_view kSetName = "01";
constexpr std::string_view kSetFolder = "02";
constexpr std::string_view kGetName = "03";
constexpr std::string_view kGetFolder = "04";
constexpr std::string_view kMakeSure = "05";
constexpr std::string_view kOpen = "06";
constexpr std::string_view kClose = "07";
constexpr std::string_view kWrite = "08";
constexpr std::string_view kRewrite = "09";
constexpr std::string_view kRead = "10";
constexpr std::string_view kDelete = "11";
constexpr std::string_view kDeleteFile = "12";
constexpr std::string_view kDeletePanel = "13";
constexpr std::string_view kStartPanel = "14";
constexpr std::string_view kReadNext = "15";
constexpr std::string_view kStart = "16";
constexpr std::string_view kMarkDeleted = "17";
}  // namespace help_operation

void QVEHLPIO(HelpIoBlock& block, HelpTextRecord& record);

// Lets the menu and control stores mark the help texts of the items they delete as deleted.
void connectHelpTextFile();

}  // namespace qv::model
