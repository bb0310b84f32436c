// The function codes of the services call and the service behind each built one.
#include <utility>

#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/services/file_services.h"
#include "runtime/winapi/services/launch_service.h"
#include "runtime/winapi/services/message_box_service.h"
#include "runtime/winapi/services/service_call.h"

namespace qv::services {
namespace {

constexpr std::pair<std::int16_t, Service> kServices[] = {
    {kFunctionMessageBox, messageBoxService},
    {kFunctionLaunch, launchService},
    {kFunctionCopyFile, copyFileService},
    {kFunctionCreateDirectory, createDirectoryService},
    {kFunctionGetFileTime, fileTimeService},
    {kFunctionGetLogicalDrives, logicalDrivesService},
    {kFunctionQueryDosDevice, dosDeviceService},
    {kFunctionGetUniversalName, universalNameService},
    {kFunctionTransferFile, transferFileService},
    {kFunctionDirectoryList, directoryListService},
    {kFunctionOpenFileDialog, openFileDialogService},
    {kFunctionSaveFileDialog, saveFileDialogService},
    {kFunctionChooseFont, chooseFontService},
    {kFunctionChooseColor, chooseColourService},
    {kFunctionBrowseFolder, browseFolderService},
};

}  // namespace

Service serviceFor(std::int16_t functionCode) {
  for (const auto& [code, service] : kServices) {
    if (code == functionCode) return service;
  }
  return nullptr;
}

}  // namespace qv::services
