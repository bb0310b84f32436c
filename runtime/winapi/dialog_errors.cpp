// Common-dialog error sentences, one row per CommDlgExtendedError code.
#include "runtime/winapi/dialog_errors.h"

#include <array>
#include <utility>

namespace qv::winapi {
namespace {

// Codes are grouped by their upper digits: 0x1000 for printing, 0x2000 for fonts, 0x3000 for file
// names, 0x4000 for find and replace, 0x5000 for colours, with the general codes below 0x1000. The
// search takes the first match, so a code must stand in one row only. The array size has to grow
// with a new row, or the initialiser no longer compiles.
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 37> kSentences = {{
    {0xFFFF, "The dialog box could not be created; possibly bad window handle."},
    {0x0000, "CDERR-GENERALCODES: User selected Cancel or other unclassified error."},
    {0x0001, "CDERR-STRUCTSIZE"},
    {0x0002, "Failure during initialization, possibly a memory shortage."},
    {0x0003, "Flags value specified ENABLETEMPLATE but no template was specified."},
    {0x0004, "Flags value specified ENABLETEMPLATE but no instance handle was specified for a template."},
    {0x0005, "The common dialog box function failed to load a specified string."},
    {0x0006, "The common dialog box function failed to find a specified resource."},
    {0x0007, "The common dialog box function failed to load a specified resource."},
    {0x0008, "The common dialog box function failed to lock a specified resource."},
    {0x0009, "The common dialog box function failed to allocate memory for internal structures."},
    {0x000A, "The common dialog box function failed to lock memory associated with a handle."},
    {0x000B, "Flags value specified ENABLEHOOK but no hook procedure pointer was specified."},
    {0x000C, "The RegisterWindowMessage function returned an error when called by the dialog box."},
    {0x1000, "PDERR-PRINTERCODES"},
    {0x1001, "PrintDlg failed to load the required resources."},
    {0x1002, "PrintDlg failed to parse the strings in the [Devices] section of WIN.INI."},
    {0x1003, "Flags value specified PD_RETURNDEFAULT but hDevMode or hDevNames was not NULL."},
    {0x1004, "PrtDlg failed to load the device driver for the specified printer."},
    {0x1005, "The printer driver failed to initialize a DEVMODE structure."},
    {0x1006, "PrintDlg failed during initialization for an unknown reason."},
    {0x1007, "No printer devices were found."},
    {0x1008, "A default printer does not exist."},
    {0x1009, "Conflicting data in DEVMODE and DEVNAMES."},
    {0x100A, "PrintDlg failed when creating an information context."},
    {0x100B, "The [Devices] section of WIN.INI did not contain an entry for the requested printer."},
    {0x100C,
     "Flags value specified DN_DEFAULTPRN but the printer described by DEVNAMES does not match the current "
     "default printer."},
    {0x2000, "CFERR-CHOOSEFONTCODES"},
    {0x2001, "No fonts exist."},
    {0x2002, "Size specified CHOOSEFONT of nSizeMax is less than nSizeMin."},
    {0x3000, "FNERR-FILENAMECODES"},
    {0x3001, "An attempt to subclass a listbox failed because of insufficient memory."},
    {0x3002, "The specified file name is invalid."},
    {0x3003, "OPEN-SAVE-FILESPEC is too small."},
    {0x4000, "FRERR-FINDREPLACECODES"},
    {0x4001, "A member of the FINDREPLACE structure points at an invalid buffer."},
    {0x5000, "CCERR-CHOOSECOLORCODES"},
}};

}  // namespace

// The returned view points into a string literal, so it stays valid for the whole run and the
// caller has nothing to free or copy. For example, 0x3002 walks down the table to "The specified
// file name is invalid."
std::string_view dialogErrorText(std::uint32_t code) {
  for (const auto& [c, text] : kSentences) {
    // The whole 32-bit code must match; a group's heading row does not stand in for its missing
    // members. Code 0, which CommDlgExtendedError gives when the user cancels, has a row of its
    // own and so finds a sentence here.
    if (c == code) return text;
  }
  // A code such as 0x5001 passes every row and ends here, so even an unlisted code yields readable
  // text and not an empty view.
  return "Unknown error.";
}

}  // namespace qv::winapi
