// The model's link to the help-text file: deleting a menu element or a control marks its help
// texts deleted in every language. The program that keeps the file installs the handler.
#pragma once

#include <string_view>

#include "editor/model/panel_records.h"

namespace qv::model {

constexpr std::string_view kHelpOfMenuElement = "ET";
constexpr std::string_view kHelpOfField = "FT";

// One logical delete: panel name (8 characters), language number, kind, help-text number.
using HelpTextDeleter = void (*)(std::string_view panelName, int language, std::string_view kind, int number);

// Installs the handler; nullptr (the start) leaves help texts alone.
void setHelpTextDeleter(HelpTextDeleter deleter);

// Marks the help texts `number` of the kind deleted for languages 1 to the panel's count.
void deleteHelpTexts(const PanelHeaderRecord& header, std::string_view kind, int number);

}  // namespace qv::model
