// The copybooks a test writes for the host's COBOL compiler to prove: a folder of the shared
// copybook folder (the build's, seen from Wine through drive Z:) with a manifest that
// scripts/cobol-check.sh reads after the test, asking that each copybook compiles, that one must
// be refused, that an item holds given bytes, that it lies at a given place in its area, or that
// a program written from the copybooks compiles against them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

class CopybookProof {
 public:
  // The folder `name` of the shared copybook folder, emptied of what an earlier run left.
  explicit CopybookProof(const std::string& name);

  // The folder as a Windows path, with its closing "\".
  const std::string& folder() const { return folder_; }
  std::string file(const std::string& name) const { return folder_ + name; }

  // Writes a copybook of the test's own into the folder.
  void write(const std::string& name, std::string_view text) const;
  // The copybook `name` of the folder must compile; format '1' or '2'.
  void compiles(const std::string& name, char format = '1') const;
  void refused(const std::string& name, char format = '1') const;
  // The program `name` of the folder must compile, its COPY statements served from the folder;
  // format '2' is the form without the sequence area. With copybooks named, the file is a SECTION
  // that a driver program COPYing them holds.
  void compilesProgram(const std::string& name, char format = '1',
                       const std::vector<std::string>& copybooks = {}) const;
  // The program must be refused: by the compiler, or for text past column 72.
  void refusedProgram(const std::string& name, char format = '1',
                      const std::vector<std::string>& copybooks = {}) const;
  // A program that COPYs it must see these bytes in the item.
  void holds(const std::string& name, const std::string& item, std::string_view bytes) const;
  // The item must lie `offset` bytes into the 01-level area and be `length` bytes long. In the item
  // "/" stands for " OF " and "," separates subscripts: "NAME-A(2,3)/GROUP".
  void places(const std::string& name, const std::string& item, const std::string& area, long offset,
              long length) const;

 private:
  void note(const std::string& line) const;
  std::string folder_;
  // The manifest's lines so far, written whole with each new one.
  mutable std::string manifest_;
};

}  // namespace qv::test
