// Programs of the machine that Wine runs on (the PDF tools of the printing tests), started from a
// test through the machine's shell. Wine hands a test no process handle of such a program, so its
// output and exit code come back through files and the wait is on their arrival.
#pragma once

#include <windows.h>

#include <string>

namespace qv::test {

struct HostRun {
  bool finished = false;  // false: no answer within the time
  int exitCode = -1;
  std::string output;  // what it wrote to its standard output and error
};

// Runs a command line of the machine's shell (/bin/sh); it may not contain a double quote.
HostRun runHostCommand(const std::string& command, DWORD timeoutMs = 30000);

// A path of the machine (/tmp/x) as Wine names it (Z:\tmp\x), and back.
std::string windowsPathOf(const std::string& hostPath);
std::string hostPathOf(const std::string& windowsPath);

// The path quoted for the shell.
std::string shellQuoted(const std::string& text);

}  // namespace qv::test
