// Raising and lowering the nesting count of a subclass procedure.
#include "runtime/panel/subclass/subclass_nesting.h"

#include <cstring>

namespace qv::subclass {
namespace {

bool twoDigits(const char (&n)[2]) {
  return n[0] >= '0' && n[0] <= '9' && n[1] >= '0' && n[1] <= '9';
}

// The depth has to lie between 0 and 99, one character per digit: 27 gives '2' and '7'. The count
// and the trace name are written together so that they cannot differ.
void store(ProgramTrace& trace, char (&n)[2], int depth) {
  n[0] = static_cast<char>('0' + depth / 10);
  n[1] = static_cast<char>('0' + depth % 10);
  std::memcpy(trace.block().PROGRAM_ID + 6, n, 2);
}

}  // namespace

void raiseNesting(ProgramTrace& trace, char (&n)[2]) {
  if (!twoDigits(n)) {
    store(trace, n, 1);
    return;
  }
  const int depth = (n[0] - '0') * 10 + (n[1] - '0');
  // Held at 99 because 100 / 10 is 10, which would make the first character ':'.
  store(trace, n, depth < 99 ? depth + 1 : 99);
}

void lowerNesting(ProgramTrace& trace, char (&n)[2]) {
  if (!twoDigits(n) || (n[0] == '0' && n[1] == '0')) return;
  store(trace, n, (n[0] - '0') * 10 + (n[1] - '0') - 1);
}

}  // namespace qv::subclass
