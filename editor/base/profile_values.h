// The values of the profile file's keys: the text the writer builds from a record field and how
// the reader stores a value into it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/base/application_profile.h"
#include "editor/base/profile_keys.h"

namespace qv::profile {

inline constexpr std::size_t kValueWidth = 250;  // of a key or a value read from the file

// The value as the writer writes it, trailing spaces dropped; blank when the key is not written.
std::string valueText(const ProfileKey& key, const ApplicationProfile& profile);

// Stores a value read from the file. `value` is upper case, without leading spaces, at most
// kValueWidth characters; a malformed part leaves its field as it was unless a rule says otherwise.
void storeValue(const ProfileKey& key, std::string_view value, ApplicationProfile& profile);

// The number format of the file: "+" and at least nine digits (300 is "+000000300").
std::string numberText(std::uint32_t value);
// Sign ignored, digits taken as an unsigned 32-bit value; nothing for anything else.
std::optional<std::uint32_t> numberValue(std::string_view piece);

}  // namespace qv::profile
