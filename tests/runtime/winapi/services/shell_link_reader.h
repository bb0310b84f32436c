// A shortcut file read back with the shell's own link object, for the tests of the COM wrappers
// and of the shortcut service.
#pragma once

#include <windows.h>
// The headers below need the types of windows.h.
#include <objbase.h>
#include <shlobj.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {

struct ShellLinkContents {
  bool loaded = false;
  std::string path, arguments, workingDirectory, iconFile;
  int iconIndex = -1;
  int show = -1;                 // as the loaded object gives it
  std::int32_t showInFile = -1;  // the file header's field at +60
};

// Wine's link object does not take the show command from the file it loads, so the header's
// field is read as well.
inline ShellLinkContents readShellLink(const std::string& file) {
  ShellLinkContents c;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkA* link = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* persist = nullptr;
    link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
    WideItem<1024> wide(file);
    if (persist && SUCCEEDED(persist->Load(wide, STGM_READ))) {
      c.loaded = true;
      char text[MAX_PATH] = {};
      link->GetPath(text, MAX_PATH, nullptr, 0);
      c.path = text;
      link->GetArguments(text, MAX_PATH);
      c.arguments = text;
      link->GetWorkingDirectory(text, MAX_PATH);
      c.workingDirectory = text;
      link->GetIconLocation(text, MAX_PATH, &c.iconIndex);
      c.iconFile = text;
      link->GetShowCmd(&c.show);
    }
    if (persist) persist->Release();
    link->Release();
  }
  CoUninitialize();
  const std::string bytes = ScratchDirectory::read(file);
  if (bytes.size() >= 64) std::memcpy(&c.showInFile, bytes.data() + 60, 4);
  return c;
}

}  // namespace qv::test
