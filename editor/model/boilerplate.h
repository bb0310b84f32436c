// QVE-BOIL: boilerplate files, a controls clipboard block kept in a "*.qvb" file for reuse in
// other panels, written in records of 1024 bytes. The file is chosen in a file dialog unless named.
#pragma once

#include <cstdint>
#include <span>

#include "editor/base/editor_session_block.h"
#include "editor/model/clipboard_block.h"

namespace qv::model {

constexpr std::size_t kBoilerplateRecordLength = 1024;
constexpr std::size_t kBoilerplateNameLength = 255;
constexpr std::int32_t kBoilerplateLimit = kLargestBlock;

constexpr std::int16_t kBoilerplateDone = 0;
constexpr std::int16_t kNoFileChosen = 10;
constexpr std::int16_t kBoilerplateFileFailed = 20;

// The file name is the full path ended by X'00'; all X'00' means that a dialog asks for it, and
// the path chosen there comes back in it.
using BoilerplateName = char[kBoilerplateNameLength];

// Writes the first `size` bytes of the block. A file that could not be written whole is reported
// in a box, and whatever file had the name before stays as it was.
std::int16_t QVE_PUT_BOILERPLATE(std::span<const std::uint8_t> block, std::int32_t size,
                                 BoilerplateName& fileName, const EditorSessionBlock& owner);
// The block length of a boilerplate file; 0 when none was chosen, it could not be read, or it is
// not a whole controls block (a box says so).
void QVE_SIZE_BOILERPLATE(std::int32_t& size, BoilerplateName& fileName, const EditorSessionBlock& owner);
// Reads `size` bytes of the file into the block; on a failure the block is left all X'00'.
std::int16_t QVE_GET_BOILERPLATE(std::span<std::uint8_t> block, std::int32_t size, BoilerplateName& fileName,
                                 const EditorSessionBlock& owner);

}  // namespace qv::model
