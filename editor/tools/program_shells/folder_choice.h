// The folder dialog of "Browse...": the services call's folder browser over the dialog, with an
// edit box in the new style, starting at the folder given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv::shells {

// The folder chosen; none when the user cancelled or the dialog could not be shown.
std::optional<std::string> chooseFolder(std::int32_t owner, std::string_view title, std::string_view start);

}  // namespace qv::shells
