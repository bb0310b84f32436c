// The message boxes the display manager shows on its own: warnings, the fatal error that ends the
// program, the version box and the event-log prompt, all through the services call's message box.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/display/display_state.h"

namespace qv {

// The runtime's version as the main panel's RUNTIME-VERSION carries it, and the newest
// definition format it reads.
constexpr char kRuntimeVersion[5] = {'2', '5', '5', '2', '0'};
constexpr int kSupportedFormatLevel = 9;
// The exit code of a program that a fatal error ended.
constexpr int kFatalExitCode = 16;

// Line 1 of every box: the runtime and the panel of the current call.
std::string panelDetails(DisplayState& s);

// Shows a box with the panel details over up to three lines of text; returns the answer
// (services codes: 5 OK, 8 Yes, 4 No).
int showBox(DisplayState& s, std::string_view title, std::initializer_list<std::string_view> lines,
            std::int16_t buttons, std::int16_t icon, std::int16_t defaultButton = 0);

// A warning: the call goes on after the box was answered.
void warningBox(DisplayState& s, std::string_view title, std::initializer_list<std::string_view> lines);

// The box of a condition the display manager cannot continue from; the process ends after it.
[[noreturn]] void fatalBox(DisplayState& s, std::string_view title,
                           std::initializer_list<std::string_view> lines);

// The fatal boxes that more than one step of the display manager shows.
[[noreturn]] void invalidDefinition(DisplayState& s);
[[noreturn]] void panelTypeNotShownYet(DisplayState& s);

void versionBox(DisplayState& s);
// Asks whether to switch the event log on or off; nothing while the debug state is '0'.
void logSwitchPrompt(DisplayState& s);

}  // namespace qv
