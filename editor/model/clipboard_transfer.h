// A clipboard block put on, fetched from or looked for on the Windows clipboard through the
// services call, under one of the two private formats, as every copy and paste of the editor does.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qv::model {

// False when the services call could not put it.
bool putClipboardBlock(std::string_view format, std::int32_t owner, std::span<const std::uint8_t> block);
// The data of the format on the clipboard, as many bytes as it holds; empty when there is none, or
// when the size the clipboard gives is no block's (below a block's header, above the largest
// block), which another program may have put there: such a size is never allocated.
std::vector<std::uint8_t> getClipboardBlock(std::string_view format, std::int32_t owner);
bool clipboardHoldsBlock(std::string_view format, std::int32_t owner);

}  // namespace qv::model
