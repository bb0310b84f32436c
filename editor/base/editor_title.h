// The editor's main window's title: the editor's name, and the profile in use after it, as the main
// program and the editing session both set it when a profile is chosen.
#pragma once

#include <string>
#include <string_view>

#include "editor/base/editor_session_block.h"

namespace qv {

inline constexpr std::string_view kEditorName = "GUI Quorvel Panel Editor";
inline constexpr std::size_t kEditorNameField = 36;  // the name padded so far before the profile

// "GUI Quorvel Panel Editor", or the name padded to 36 with " (using profile PATH)"; a path too
// long for the title is cut and loses its ")".
std::string editorTitle(const EditorSessionBlock& session);

}  // namespace qv
