// The panel call of the model's own dialogs (the duplicate event id and the accelerator choice):
// each dialog fills its panel's data and shows it through the installed call, which returns the
// user's event. The editor installs the runtime's panel call with the dialogs' panel areas.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace qv::model {

constexpr std::int16_t kShowAndWait = 0;
constexpr std::int16_t kCloseWindow = 2;
constexpr std::int16_t kWindowClosed = 8003;
constexpr std::int16_t kCloseAndStop = 8010;

// One panel call: the panel's name, its data (the dialog's own record, read and written by the
// call) and the display option; returns the event id, 0 when the panel could not be shown.
using DialogCall = std::function<std::int16_t(std::string_view panel, void* data, std::int16_t option)>;

// Installs the call; an empty one (the start) means no dialog can be shown.
void setDialogCall(DialogCall call);
bool dialogCallInstalled();
std::int16_t callDialog(std::string_view panel, void* data, std::int16_t option);

}  // namespace qv::model
