// QXVERT.EXE: the converter of legacy text-mode panels and programs. Its command tail names a
// project file to open (a path with blanks given in quotes, as Windows hands one over).
#include <string>

#include "converter/wizard/wizard.h"

int main(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return qv::wizard::runWizard(tail);
}
