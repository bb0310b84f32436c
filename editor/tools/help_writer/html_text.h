// Values placed into the help pages, contents and index files: escaped for markup, so that a
// caption or keyword shows as the text it is, and addresses of the see-also line only of the kinds
// that open a page, never one that runs script.
#pragma once

#include <string>
#include <string_view>

namespace qv::help {

// The text with "&", "<", ">" and '"' written as character references.
std::string escaped(std::string_view text);

// Whether the address may become a link: a relative one, or one of http, https, file or mailto.
bool isSafeAddress(std::string_view address);

}  // namespace qv::help
