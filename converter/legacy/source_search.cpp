// The search through the C library's file search; names sorted as the system compares them,
// letters in either case alike.
#include "converter/legacy/source_search.h"

#include <io.h>

#include <algorithm>
#include <cstdlib>

#include "common/fixed_text.h"

namespace qv::legacy {
namespace {

constexpr std::size_t kSelectionLimit = 259;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;

}  // namespace

SourceSelection searchSources(std::string_view selection) {
  SourceSelection s;
  // The folder keeps its last separator: "C:\SRC\*.CBL" gives "C:\SRC\", and a bare "*.CBL" gives
  // an empty folder. It is set before the checks, so a failed selection still returns it.
  const std::size_t cut = selection.find_last_of("\\:");
  s.folder = cut == std::string_view::npos ? std::string() : std::string(selection.substr(0, cut + 1));
  if (selection.empty() || selection.size() > kSelectionLimit) {
    s.error = kPathNotFound;
    return s;
  }
  const std::string pattern(selection);
  _finddata_t found;
  // Cleared first, so that a nonzero value after a failed _findfirst comes from this search and
  // not from an earlier call.
  _doserrno = 0;
  const intptr_t search = _findfirst(pattern.c_str(), &found);
  if (search == -1) {
    s.error = _doserrno != 0 ? static_cast<int>(_doserrno) : kFileNotFound;
    return s;
  }
  do {
    if ((found.attrib & _A_SUBDIR) == 0) s.names.emplace_back(found.name);
  } while (_findnext(search, &found) == 0);
  _findclose(search);
  // A pattern that matched nothing but subdirectories ends here with no names, and must still
  // report an error.
  if (s.names.empty()) s.error = kFileNotFound;
  std::sort(s.names.begin(), s.names.end(), [](const std::string& a, const std::string& b) {
    // The exact comparison breaks ties, so names differing in case alone keep a fixed order.
    const std::string ua = upperCase(a), ub = upperCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return s;
}

}  // namespace qv::legacy
