// Service 1010, FUNC-BROWSE-FOLDER: the shell's folder dialog, its tree rooted at the folder that C
// names when the desktop can parse it; the chosen folder's path comes back in C.
#include <windows.h>
// The headers below need the types of windows.h.
#include <shlobj.h>

#include <algorithm>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/services/own_result.h"

namespace qv::services {
namespace {

// One switch of the record and the browse flags its "Y" adds.
struct BrowseSwitch {
  char FolderBrowseRecord::*field;
  std::int32_t flags;
};
constexpr BrowseSwitch kSwitches[] = {
    {&FolderBrowseRecord::BROWSE_COMPUTERS, BIF_BROWSEFORCOMPUTER},
    {&FolderBrowseRecord::BROWSE_PRINTERS, BIF_BROWSEFORPRINTER},
    {&FolderBrowseRecord::EDIT_BOX, BIF_EDITBOX},
    {&FolderBrowseRecord::INCLUDE_FILES, BIF_BROWSEINCLUDEFILES},
    {&FolderBrowseRecord::SHAREABLE, BIF_SHAREABLE | BIF_NEWDIALOGSTYLE | BIF_EDITBOX},
    {&FolderBrowseRecord::FILE_SYSTEM_ONLY, BIF_RETURNONLYFSDIRS},
    {&FolderBrowseRecord::NO_NEW_FOLDER_BUTTON, BIF_NONEWFOLDERBUTTON},
    {&FolderBrowseRecord::NEW_DIALOG_STYLE, BIF_NEWDIALOGSTYLE},
};

// An item identifier list that the shell gave out, freed when the service ends.
class ShellItemList {
 public:
  explicit ShellItemList(const DebugBlock* block) : block_(block) {}
  ~ShellItemList() {
    if (pidl_ != 0) QX_COTASKMEMFREE(block_, winapi::handleOf<void*>(pidl_));
  }
  ShellItemList(const ShellItemList&) = delete;
  ShellItemList& operator=(const ShellItemList&) = delete;

  std::int32_t& item() { return pidl_; }
  PCIDLIST_ABSOLUTE list() const { return winapi::handleOf<PCIDLIST_ABSOLUTE>(pidl_); }

 private:
  const DebugBlock* block_;
  std::int32_t pidl_ = 0;
};

// The folder that C names, as the desktop folder parses it into the root's list. Any failure
// leaves the root empty, and the tree then starts at the desktop.
void parseRoot(const DebugBlock* block, const char* folder, ShellItemList& root) {
  std::int32_t desktop = 0, hr = 0;
  QX_SHGETDESKTOPFOLDER(block, &desktop, &hr);
  if (hr != S_OK || desktop == 0) return;
  const std::int32_t codePage = CP_ACP, flags = 0;
  const std::int32_t length =
      static_cast<std::int32_t>(std::find(folder, folder + kFolderWidth, '\0') - folder);
  // Room for every character and the X'00' that ends the name.
  wchar_t wide[kFolderWidth + 1] = {};
  const std::int32_t room = static_cast<std::int32_t>(kFolderWidth);
  std::int32_t converted = 0;
  QX_MULTIBYTETOWIDECHAR(block, &codePage, &flags, folder, &length, wide, &room, &converted);
  if (converted > 0) {
    const std::int32_t noOwner = 0, noBindContext = 0;
    std::int32_t eaten = 0, attributes = 0;
    QX_ISHELLFOLDER__PARSEDISPNAME(block, &desktop, &noOwner, &noBindContext, wide, &eaten, &root.item(),
                                   &attributes, &hr);
    if (hr != S_OK && root.item() != 0) {
      QX_COTASKMEMFREE(block, winapi::handleOf<void*>(root.item()));
      root.item() = 0;
    }
  }
  QX_IUNKNOWN__RELEASEINTERFACE(block, &desktop);
}

}  // namespace

std::int32_t folderBrowseFlags(const DebugBlock& block, const FolderBrowseRecord& record) {
  std::int32_t flags = 0;
  for (const BrowseSwitch& s : kSwitches) {
    if (record.*s.field == 'Y') QX_OR(&block, &s.flags, &flags);
  }
  return flags;
}

// The status stays 1 whether or not a folder was chosen: the caller looks at C, all X'00' when
// none was. Only a thread whose COM cannot take the dialog fails, with the COM result as its code.
Outcome browseFolderService(ServiceCall& call) {
  const DebugBlock* block = &call.trace.block();
  const auto& r = call.buffer<FolderBrowseRecord>(0);
  char* title = &call.buffer<char>(1);
  char* folder = &call.buffer<char>(2);
  const std::int32_t reserved = 0, apartment = COINIT_APARTMENTTHREADED;
  const std::int32_t initialised = QX_COINITIALIZEEX(block, &reserved, &apartment);
  if (initialised != S_OK && initialised != S_FALSE) {
    return ownResult(call, 0, initialised, "COM could not be initialised: no folder dialog");
  }
  {
    ShellItemList root(block), chosen(block);
    if (std::any_of(folder, folder + kFolderWidth, [](char c) { return c != '\0'; })) {
      parseRoot(block, folder, root);
    }
    BROWSEINFOA info{};
    info.hwndOwner = winapi::handleOf<HWND>(r.OWNER);
    info.pidlRoot = root.list();
    info.pszDisplayName = folder;
    info.lpszTitle = title;
    info.ulFlags = static_cast<UINT>(folderBrowseFlags(*block, r));
    QX_SHBROWSEFORFOLDER(block, &info, &chosen.item());
    std::memset(folder, 0, kFolderWidth);
    if (chosen.item() != 0) {
      std::int32_t found = 0;
      QX_SHGETPATHFROMIDLIST(block, &chosen.item(), folder, &found);
    }
  }
  call.trace.line("CoUnInitialize (hresult)", TraceValue::number(initialised));
  QX_COUNINITIALIZE(block);
  return Outcome::Done;
}

}  // namespace qv::services
