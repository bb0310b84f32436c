// The states a field's attribute entry gives it, as the configuration tool sets and reads them.
#pragma once

namespace qv::config {

// The option byte of a field's attribute entry: 'P' protected, 'I' invisible, X'00' normal; and
// its first byte: 'C' the active field, 'E' shown in error, X'00' normal.
constexpr char kProtected = 'P';
constexpr char kInvisible = 'I';
constexpr char kActiveField = 'C';
constexpr char kInError = 'E';
constexpr char kNormal = '\0';

}  // namespace qv::config
