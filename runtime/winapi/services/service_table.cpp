// The function codes of the services call: the service behind each built one, where it runs in a
// server job and the bytes of its buffers that travel to the network client.
#include "runtime/winapi/services/clipboard_services.h"
#include "runtime/winapi/services/desktop_services.h"
#include "runtime/winapi/services/ini_file_services.h"
#include "runtime/winapi/services/internet_services.h"
#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/services/file_services.h"
#include "runtime/winapi/services/launch_service.h"
#include "runtime/winapi/services/message_box_service.h"
#include "runtime/winapi/services/printer_services.h"
#include "runtime/winapi/services/registry_services.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/shortcut_service.h"
#include "runtime/winapi/services/system_services.h"

namespace qv::services {
namespace {

constexpr JobRule kLocal = JobRule::Local;
constexpr JobRule kForwarded = JobRule::Forwarded;
constexpr JobRule kAlways = JobRule::AlwaysForwarded;

// Each fixed count is the size of the parameter record the service lays over that buffer (145
// sends more of A than its record); the others are the caller's own counts.
constexpr ServiceRow kServices[] = {
    {kFunctionIniGet, iniGetService, kForwarded, {1313, 1023}},
    {kFunctionIniPut, iniPutService, kForwarded, {1313, 1023}},
    {kFunctionIniPutSection, iniPutSectionService, kForwarded, {1313, 1023}},
    {kFunctionMessageBox, messageBoxService, kAlways, {1024}},
    {kFunctionClipboardPut, clipboardPutService, kAlways, {20, countAt(0, 12)}},
    {kFunctionClipboardGet, clipboardGetService, kAlways, {20, countAt(0, 12)}},
    {kFunctionClipboardTest, clipboardTestService, kAlways, {20}},
    {kFunctionRegistryPut, registryPutService, kLocal},
    {kFunctionRegistryGet, registryGetService, kLocal},
    {kFunctionRegistryDeleteValue, registryDeleteValueService, kLocal},
    {kFunctionRegistryDeleteKey, registryDeleteKeyService, kLocal},
    {kFunctionLaunch, launchService, kAlways, {4, 100, 20, 1024, 1530}},
    {kFunctionExRegistryPut, exRegistryPutService, kForwarded, {1314, 1024}},
    {kFunctionExRegistryGet, exRegistryGetService, kForwarded, {1314, 1024}},
    {kFunctionExRegistryDeleteValue, exRegistryDeleteValueService, kForwarded, {1314, 1024}},
    {kFunctionExRegistryDeleteKey, exRegistryDeleteKeyService, kForwarded, {1314, 1024}},
    // Desktop, system information, environment, text, bits and shortcuts.
    {kFunctionAppendMenu, appendMenuService, kLocal},
    {kFunctionPlaySound, playSoundService, kForwarded, {1032}},
    {kFunctionKeyboardEvent, keyboardEventService, kAlways, {258}},
    {kFunctionGetKeyState, keyStateService, kForwarded, {3}},
    {kFunctionSetWindowPos, windowPositionService, kAlways, {1024}},
    {kFunctionGetVersion, versionService, kForwarded, {148}},
    {kFunctionGetWindowsDirectory, windowsDirectoryService, kForwarded, {1024, 4, 4}},
    {kFunctionGetFolderPath, folderPathService, kForwarded, {1024, 4}},
    {kFunctionGetEnvironmentVariable, getEnvironmentService, kForwarded, {4, 512, countAt(0, 0, kLargestValueRoom)}},
    {kFunctionSetEnvironmentVariable, setEnvironmentService, kForwarded, {4, 512, countAt(0, 0, kLargestValueRoom)}},
    {kFunctionGetComputerName, computerNameService, kForwarded, {32}},
    {kFunctionGetUserName, userNameService, kForwarded, {260}},
    {kFunctionUpperCase, upperCaseService, kForwarded, {4, countAt(0, 0, kLargestCaseText)}},
    {kFunctionLowerCase, lowerCaseService, kForwarded, {4, countAt(0, 0, kLargestCaseText)}},
    {kFunctionGetSystemTime, systemTimeService, kForwarded, {16}},
    {kFunctionGetCommandLine, commandLineService, kLocal},
    {kFunctionBitPack, bitPackService, kLocal},
    {kFunctionBitUnpack, bitUnpackService, kLocal},
    {kFunctionCreateShortcut, shortcutService, kAlways, {1308}},
    // Files, directories and drives, and the common dialogs.
    {kFunctionCopyFile, copyFileService, kForwarded, {1024, 1024, 4}},
    {kFunctionCreateDirectory, createDirectoryService, kForwarded, {1024}},
    {kFunctionGetFileTime, fileTimeService, kForwarded, {1024, 24, 24, 24}},
    {kFunctionGetLogicalDrives, logicalDrivesService, kForwarded, {4, clearedCountAt(0, 0), 4}},
    {kFunctionQueryDosDevice, dosDeviceService, kForwarded, {10, 4, clearedCountAt(1, 0), 4}},
    {kFunctionGetUniversalName, universalNameService, kForwarded, {120, 400, 250, 120, 4}},
    {kFunctionTransferFile, transferFileService, JobRule::OwnTransfer},
    {kFunctionDirectoryList, directoryListService, kForwarded, {1364}},
    {kFunctionOpenFileDialog, openFileDialogService, kAlways, {313, 1024, 1024, 1024, 1024, 1024}},
    {kFunctionSaveFileDialog, saveFileDialogService, kAlways, {313, 1024, 1024, 1024, 1024, 1024}},
    {kFunctionChooseFont, chooseFontService, kAlways, {22, 60}},
    {kFunctionChooseColor, chooseColourService, kAlways, {16, 64}},
    {kFunctionBrowseFolder, browseFolderService, kAlways, {12, 300, 1024}},
    // Printers, print jobs, the print dialog and window printing.
    {kFunctionPrinterList, printerListService, kForwarded, {80, 4, 4, 23600}},
    {kFunctionOpenPrinter, openPrinterService, kForwarded, {4, 104, 160}},
    {kFunctionStartDocPrinter, startDocPrinterService, kForwarded, {4, 60}},
    {kFunctionStartPagePrinter, startPagePrinterService, kForwarded, {4}},
    {kFunctionWritePrinter, writePrinterService, kForwarded, {4, 8, countAt(1, 0)}},
    {kFunctionEndPagePrinter, endPagePrinterService, kForwarded, {4}},
    {kFunctionEndDocPrinter, endDocPrinterService, kForwarded, {4}},
    {kFunctionClosePrinter, closePrinterService, kForwarded, {4}},
    {kFunctionPrintFileRaw, printFileRawService, kForwarded, {918, 160}},
    {kFunctionPrintDialog, printDialogService, kAlways, {256, 160}},
    {kFunctionPrintWindow, printWindowService, kAlways, {107, 160}},
    // Mail by SMTP (every layout sends the longest) and web requests by HTTP.
    {kFunctionSendMail, sendMailService, kForwarded, {21666}},
    {kFunctionHttpGet, httpGetService, kForwarded, {1078, countAt(0, 70)}},
};

}  // namespace

const ServiceRow* serviceRowFor(std::int16_t functionCode) {
  for (const ServiceRow& row : kServices) {
    if (row.code == functionCode) return &row;
  }
  return nullptr;
}

}  // namespace qv::services
