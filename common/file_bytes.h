// A whole file read into memory in one read, as the editor's programs take a copybook or a
// backup: the size first, then the bytes, without a pass of the stream buffer per character.
#pragma once

#include <fstream>
#include <new>
#include <string>

namespace qv {

// False when the file cannot be opened or read, or its bytes do not fit in memory.
inline bool readFileBytes(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0);
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file that shrank since its size was read keeps what could be read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return !in.bad();
}

}  // namespace qv
