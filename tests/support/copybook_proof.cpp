// The manifest grows one line per request and is written whole each time, as every copybook and byte
// file is, so the check never reads a part; a byte request leaves its bytes in a file beside it.
#include "tests/support/copybook_proof.h"

#include <windows.h>

#include <stdexcept>

#include "tests/support/whole_file.h"

#ifndef QV_COPYBOOK_FOLDER
#error "QV_COPYBOOK_FOLDER names the shared copybook folder"
#endif

namespace qv::test {
namespace {

// Collects requests about copybooks and programs as lines of copybooks.txt in a folder of their
// own. The CopybookProof constructor creates and empties that folder; each request method then
// builds one line and passes it to note(), which appends it to manifest_ and saves the file
// through write(). A failed save reaches the test as a std::runtime_error. Nothing is compiled
// here: the methods only record what is asked.
void clearFolder(const std::string& folder) {
  WIN32_FIND_DATAA d;
  HANDLE h = FindFirstFileA((folder + "*").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (!(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      // DeleteFile refuses a read-only file, so the attribute is cleared first.
      SetFileAttributesA((folder + d.cFileName).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA((folder + d.cFileName).c_str());
    }
  } while (FindNextFileA(h, &d));
  FindClose(h);
}

}  // namespace

CopybookProof::CopybookProof(const std::string& name) {
  std::string top = QV_COPYBOOK_FOLDER;
  for (char& c : top)
    if (c == '/') c = '\\';
  // CreateDirectory makes one level at a time, so the top folder comes before the one inside it. A
  // folder that already exists is left as it is.
  CreateDirectoryA(top.c_str(), nullptr);
  folder_ = top + "\\" + name + "\\";
  CreateDirectoryA(folder_.c_str(), nullptr);
  clearFolder(folder_);
}

void CopybookProof::write(const std::string& name, std::string_view text) const {
  if (!writeWhole(file(name), text)) throw std::runtime_error("cannot write " + file(name));
}

void CopybookProof::note(const std::string& line) const {
  manifest_ += line + "\n";
  write("copybooks.txt", manifest_);
}

void CopybookProof::compiles(const std::string& name, char format) const {
  note("compile " + name + " " + format);
}

void CopybookProof::refused(const std::string& name, char format) const {
  note("reject " + name + " " + format);
}

void CopybookProof::compilesProgram(const std::string& name, char format,
                                    const std::vector<std::string>& copybooks) const {
  // Program P in format '1' with copybooks A and B gives "program P 1 A B".
  std::string line = "program " + name + " " + format;
  for (const std::string& c : copybooks) line += " " + c;
  note(line);
}

void CopybookProof::refusedProgram(const std::string& name, char format,
                                   const std::vector<std::string>& copybooks) const {
  std::string line = "reject-program " + name + " " + format;
  for (const std::string& c : copybooks) line += " " + c;
  note(line);
}

void CopybookProof::holds(const std::string& name, const std::string& item, std::string_view bytes) const {
  const std::string bin = name + "." + item + ".bin";
  // The bytes are saved before the line that names their file, so the manifest never points at a
  // file not yet written. Name A and item X give "A.X.bin".
  write(bin, bytes);
  note("bytes " + name + " " + item + " " + bin);
}

void CopybookProof::places(const std::string& name, const std::string& item, const std::string& area,
                           long offset, long length) const {
  // Single spaces separate the fields: "layout A X R 4 2" asks for item X at offset 4 of area R
  // with length 2.
  note("layout " + name + " " + item + " " + area + " " + std::to_string(offset) + " " +
       std::to_string(length));
}

}  // namespace qv::test
