// The function codes of the services call and the service behind each built one.
#include <utility>

#include "runtime/winapi/services/clipboard_services.h"
#include "runtime/winapi/services/desktop_services.h"
#include "runtime/winapi/services/ini_file_services.h"
#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/services/file_services.h"
#include "runtime/winapi/services/launch_service.h"
#include "runtime/winapi/services/message_box_service.h"
#include "runtime/winapi/services/printer_services.h"
#include "runtime/winapi/services/registry_services.h"
#include "runtime/winapi/services/service_call.h"
#include "runtime/winapi/services/shortcut_service.h"
#include "runtime/winapi/services/system_services.h"

namespace qv::services {
namespace {

constexpr std::pair<std::int16_t, Service> kServices[] = {
    {kFunctionIniGet, iniGetService},
    {kFunctionIniPut, iniPutService},
    {kFunctionIniPutSection, iniPutSectionService},
    {kFunctionMessageBox, messageBoxService},
    {kFunctionClipboardPut, clipboardPutService},
    {kFunctionClipboardGet, clipboardGetService},
    {kFunctionClipboardTest, clipboardTestService},
    {kFunctionRegistryPut, registryPutService},
    {kFunctionRegistryGet, registryGetService},
    {kFunctionRegistryDeleteValue, registryDeleteValueService},
    {kFunctionRegistryDeleteKey, registryDeleteKeyService},
    {kFunctionLaunch, launchService},
    {kFunctionExRegistryPut, exRegistryPutService},
    {kFunctionExRegistryGet, exRegistryGetService},
    {kFunctionExRegistryDeleteValue, exRegistryDeleteValueService},
    {kFunctionExRegistryDeleteKey, exRegistryDeleteKeyService},
    // Desktop, system information, environment, text, bits and shortcuts.
    {kFunctionAppendMenu, appendMenuService},
    {kFunctionPlaySound, playSoundService},
    {kFunctionKeyboardEvent, keyboardEventService},
    {kFunctionGetKeyState, keyStateService},
    {kFunctionSetWindowPos, windowPositionService},
    {kFunctionGetVersion, versionService},
    {kFunctionGetWindowsDirectory, windowsDirectoryService},
    {kFunctionGetFolderPath, folderPathService},
    {kFunctionGetEnvironmentVariable, getEnvironmentService},
    {kFunctionSetEnvironmentVariable, setEnvironmentService},
    {kFunctionGetComputerName, computerNameService},
    {kFunctionGetUserName, userNameService},
    {kFunctionUpperCase, upperCaseService},
    {kFunctionLowerCase, lowerCaseService},
    {kFunctionGetSystemTime, systemTimeService},
    {kFunctionGetCommandLine, commandLineService},
    {kFunctionBitPack, bitPackService},
    {kFunctionBitUnpack, bitUnpackService},
    {kFunctionCreateShortcut, shortcutService},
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
    // Printers, print jobs, the print dialog and window printing.
    {kFunctionPrinterList, printerListService},
    {kFunctionOpenPrinter, openPrinterService},
    {kFunctionStartDocPrinter, startDocPrinterService},
    {kFunctionStartPagePrinter, startPagePrinterService},
    {kFunctionWritePrinter, writePrinterService},
    {kFunctionEndPagePrinter, endPagePrinterService},
    {kFunctionEndDocPrinter, endDocPrinterService},
    {kFunctionClosePrinter, closePrinterService},
    {kFunctionPrintFileRaw, printFileRawService},
    {kFunctionPrintDialog, printDialogService},
    {kFunctionPrintWindow, printWindowService},
};

}  // namespace

Service serviceFor(std::int16_t functionCode) {
  for (const auto& [code, service] : kServices) {
    if (code == functionCode) return service;
  }
  return nullptr;
}

}  // namespace qv::services
