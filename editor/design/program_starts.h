// The programs the editing session starts beside itself: the panel's notes in Notepad and the
// profile's add-ins, each by its full path with a quoted argument, never through the search path.
#pragma once

#include <string>
#include <string_view>

#include "editor/base/application_profile.h"
#include "editor/design/design_record.h"
#include "runtime/records/trace_line.h"

namespace qv::design {

constexpr std::size_t kAddInTextWidth = 28;

// The menu text of an add-in: the path's file name up to its first ".", cut to 28 characters and
// padded with spaces; all spaces for a blank path.
std::string addInText(std::string_view path);

// The notes of the current panel: its companion file in Notepad. The command stands in
// DR-NOTES-COMMAND and the result (1 started, 0 not) in DR-NOTES-RESULT; a path that does not fit
// is refused with a message.
void openNotes(ProgramTrace& trace, const model::PanelFileBlock& file, const model::PanelHeaderRecord& header,
               DesignRecord& design);

// An add-in started by its path, which must be absolute and name an existing file, else a message
// says why and nothing starts. True when it started.
bool startAddIn(ProgramTrace& trace, std::string_view path);

// The add-ins the profile marks to start with the editor. A profile file may come from anywhere, so
// each program starts only once the user agreed to it for this profile: a Yes/No question names
// both, and its Yes is kept under the editor's registry key, so that this pair is not asked again.
// The caller starts them once an editor run.
void autoStartAddIns(ProgramTrace& trace, const ApplicationProfile& profile, std::string_view profilePath,
                     std::int32_t owner);

}  // namespace qv::design
