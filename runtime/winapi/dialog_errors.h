// The sentences that the common-dialog wrappers keep for each CommDlgExtendedError code.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::winapi {

// The sentence for a code; "Unknown error." for a code the table does not hold.
std::string_view dialogErrorText(std::uint32_t code);

}  // namespace qv::winapi
