// The long run of hostile inputs, under Wine on a display (the text extent needs one):
//   scripts/wine-run build/bin/hostile_inputs_run.exe [seed [inputs-per-entry [entry [first [dump]]]]]
// prints, for each entry, the inputs given and the time taken, then every finding with its input;
// "dump" prints each input before it is given, to make one input again from its number.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/runtime/hostile_inputs/hostile_inputs.h"

int main(int argc, char** argv) {
  qv::hostile::Options options;
  options.inputsPerEntry = 200000;
  if (argc > 1) options.seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
  if (argc > 2) options.inputsPerEntry = std::strtoull(argv[2], nullptr, 10);
  if (argc > 3 && std::string(argv[3]) != "-") {
    options.only = qv::hostile::entryNamed(argv[3]);
    if (!options.only) {
      std::fprintf(stderr, "no entry %s\n", argv[3]);
      return 2;
    }
  }
  if (argc > 4) options.first = std::strtoull(argv[4], nullptr, 10);
  options.dump = argc > 5 && std::string(argv[5]) == "dump";

  const qv::hostile::Report report = qv::hostile::run(options);
  std::printf("seed %u\n%-20s %12s %10s %12s\n", options.seed, "entry", "inputs", "seconds", "findings");
  for (int e = 0; e < qv::hostile::kEntries; ++e) {
    const auto entry = qv::hostile::Entry(e);
    if (report.figures[e].inputs == 0) continue;
    std::size_t found = 0;
    for (const auto& f : report.findings) found += f.entry == entry;
    std::printf("%-20s %12llu %10.1f %12zu\n", qv::hostile::entryName(entry),
                static_cast<unsigned long long>(report.figures[e].inputs), report.figures[e].seconds, found);
  }
  for (const auto& f : report.findings) {
    std::printf("%s input %llu: %s\n%s", qv::hostile::entryName(f.entry),
                static_cast<unsigned long long>(f.index), f.what.c_str(), f.input.c_str());
  }
  return report.findings.empty() ? 0 : 1;
}
