// Where the editor's own files lie for its tools: the folder of its program file, and the
// TEMPLATE folder in it with the templates and style sheets that come with the editor.
#pragma once

#include <string>

namespace qv::tools {

// The folder of the running program file, ended by "\"; empty when its path cannot be read.
std::string programFolder();

// <editor folder>TEMPLATE\ .
std::string templateFolder(const std::string& editorFolder);

}  // namespace qv::tools
