// qvcopyc, the copybook compiler of the build: turns each panel copybook NAME.cob into NAME.h and
// NAME.c, or lays out the proof of it for the host's COBOL compiler; errors as file:line.
//
//   qvcopyc --out <folder> NAME.cob...     the header and the data of each copybook
//   qvcopyc --proof <folder> NAME.cob...   a copy of each, its areas' bytes and the manifest lines
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "floor/copybook/copybook_lines.h"
#include "tools/qvcopyc/compiled_output.h"

namespace {

namespace fs = std::filesystem;
using namespace qv::copyc;

bool readFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool writeFile(const fs::path& path, const std::string& text, bool append = false) {
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  out << text;
  return static_cast<bool>(out.flush());
}

char formatOf(const std::string& text) {
  qv::copybook::LineReader lines(text);
  qv::copybook::CopybookLine line;
  while (lines.format() == qv::copybook::SourceFormat::Unknown && lines.next(line)) {
  }
  const qv::copybook::SourceFormat format = lines.format();
  return static_cast<char>(format == qv::copybook::SourceFormat::Unknown ? qv::copybook::SourceFormat::Sequenced : format);
}

int compileOne(const fs::path& source, const fs::path& folder, bool proof) {
  std::string text;
  if (!readFile(source, text)) {
    std::cerr << source.string() << ": error: cannot be read\n";
    return 1;
  }
  CompiledCopybook c;
  if (!compileCopybook(text, c)) {
    for (const Diagnostic& d : c.errors) std::cerr << source.string() << ":" << d.line << ": error: " << d.message << "\n";
    return 1;
  }
  const std::string name = identifierOf(source.stem().string());
  const std::string file = source.filename().string();
  bool written = true;
  if (proof) {
    written = writeFile(folder / file, text);
    const std::vector<int> numbers = areaNumbersOf(c);
    for (std::size_t a = 0; a < c.areas.size(); ++a)
      written = written && writeFile(folder / binaryName(name, numbers[a]), c.areas[a].bytes);
    written = written && writeFile(folder / "copybooks.txt", proofManifest(c, name, file, formatOf(text)), true);
  } else {
    written = writeFile(folder / (name + ".h"), headerText(c, name, file)) &&
              writeFile(folder / (name + ".c"), dataText(c, name, file));
  }
  if (!written) {
    std::cerr << folder.string() << ": error: the output of " << file << " cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3 || (args[0] != "--out" && args[0] != "--proof")) {
    std::cerr << "usage: qvcopyc --out|--proof <folder> <copybook>...\n";
    return 2;
  }
  const fs::path folder = args[1];
  std::error_code ec;
  fs::create_directories(folder, ec);
  int failures = 0;
  for (std::size_t i = 2; i < args.size(); ++i) failures += compileOne(args[i], folder, args[0] == "--proof");
  return failures == 0 ? 0 : 1;
}
