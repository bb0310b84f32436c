// The parameter records of the printer services: the printer list, the spooler job by steps, the
// raw file print, the print dialog and window printing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

// Code 8: buffer A the server name or "DEFAULT" (in, and X'00' out for "DEFAULT"), B the int32
// information level, C the int32 number of entries, D the entries.
constexpr std::size_t kPrinterServerWidth = 80;
using PrinterServerItem = char[kPrinterServerWidth];
constexpr std::int32_t kListedPrinters = 25;

constexpr std::size_t kPrinterNameWidth = 100;

#pragma pack(push, 1)

// PRINTER-LIST-ENTRY: one printer of the list; a field the level does not give keeps what the
// caller had there.
struct PrinterListEntry {
  char ATTRIBUTE_FLAGS[15];  // bits 14 to 0 of the attribute word, "1" or "0"
  char PRINTER_NAME[100];
  char PORT_NAME[100];
  char SERVER_NAME[100];
  char SHARE_NAME[100];
  char DRIVER_NAME[100];
  char COMMENT[100];
  char LOCATION[100];
  char DEVICE_NAME[40];  // of the printer's default device settings
  char SEPARATOR_FILE[40];
  char PRINT_PROCESSOR[40];
  char DATATYPE[40];
  char PARAMETERS[40];
  char STATUS_FLAGS[25];  // bits 24 to 0 of the status word
  std::int32_t JOBS;
};
QV_RECORD_SIZE(PrinterListEntry, 944);
QV_FIELD_AT(PrinterListEntry, PORT_NAME, 115);
QV_FIELD_AT(PrinterListEntry, DEVICE_NAME, 715);
QV_FIELD_AT(PrinterListEntry, STATUS_FLAGS, 915);
QV_FIELD_AT(PrinterListEntry, JOBS, 940);

// The attribute flag that marks the default printer (bit 2).
constexpr std::size_t kDefaultPrinterFlag = 12;

// PRINTER-OPEN-RECORD, buffer B of code 130; A receives the printer handle, C is a DEVMODE-RECORD.
struct PrinterOpenRecord {
  char PRINTER_NAME[100];  // empty: the user chooses in the print dialog
  std::int32_t OWNER;      // of the print dialog; 0 none
};
QV_RECORD_SIZE(PrinterOpenRecord, 104);

// DEVMODE-RECORD: the first 160 bytes of a device settings structure (DEVMODEA), copied byte for
// byte; its size field tells how many of them are meaningful.
struct DevmodeRecord {
  unsigned char BYTES[160];
};
QV_RECORD_SIZE(DevmodeRecord, 160);
constexpr std::size_t kDevmodeSizeAt = 36;
constexpr std::size_t kDevmodeExtraAt = 38;
constexpr std::size_t kDevmodeFieldsAt = 40;

// PRINT-DOCUMENT-RECORD, buffer B of code 131; A holds the printer handle.
struct PrintDocumentRecord {
  char DOCUMENT_NAME[50];
  char DATATYPE[10];
};
QV_RECORD_SIZE(PrintDocumentRecord, 60);

// PRINT-WRITE-COUNTS, buffer B of code 133; C holds the bytes.
struct PrintWriteCounts {
  std::int32_t TO_WRITE;
  std::int32_t WRITTEN;
};
QV_RECORD_SIZE(PrintWriteCounts, 8);

// RAW-PRINT-RECORD, buffer A of code 1014; B receives the printer's settings.
struct RawPrintRecord {
  char PRINTER_NAME[100];  // empty: the print dialog, or the default printer without an owner
  std::int32_t OWNER;
  char DOCUMENT_NAME[50];  // empty: "GUI Quorvel Document"
  char FILE_NAME[250];
  char FILE_PLACE;          // in a remote session: 'C' the file lies on the client's machine
  char DATATYPE[10];        // empty: "RAW"
  char PREFIX[300];         // sent before the file
  char TRAILER[200];        // sent on a page of its own after the file
  char PAGE_PER_FORM_FEED;  // 'Y': a spooler page per form feed and per block read
  char FINAL_FORM_FEED;     // 'C' unless the file ends with one, 'F' always
  char RESERVED;
};
QV_RECORD_SIZE(RawPrintRecord, 918);
QV_FIELD_AT(RawPrintRecord, FILE_NAME, 154);
QV_FIELD_AT(RawPrintRecord, FILE_PLACE, 404);
QV_FIELD_AT(RawPrintRecord, PREFIX, 415);
QV_FIELD_AT(RawPrintRecord, TRAILER, 715);
QV_FIELD_AT(RawPrintRecord, PAGE_PER_FORM_FEED, 915);

// PRINT-DIALOG-RECORD, buffer A of code 127; B receives the chosen settings. Page numbers and
// copies are four digits.
struct PrintDialogRecord {
  char MODE;  // '1' hand out the device context and blocks, '2' release them
  std::int32_t OWNER;
  char MIN_PAGE[4];
  char MAX_PAGE[4];
  std::int32_t FLAGS;  // PRINTDLG flags; the device context is always asked for
  char DEVICE_NAME[100];
  char DRIVER_NAME[30];
  char OUTPUT_NAME[40];
  char RESERVED;
  char COPIES[4];
  char FROM_PAGE[4];
  char TO_PAGE[4];
  std::int32_t DEVICE_CONTEXT;  // out with mode '1', in with mode '2'
  std::int32_t DEVMODE;
  std::int32_t DEVNAMES;
  char RESERVED_TAIL[44];
};
QV_RECORD_SIZE(PrintDialogRecord, 256);
QV_FIELD_AT(PrintDialogRecord, FLAGS, 13);
QV_FIELD_AT(PrintDialogRecord, DEVICE_NAME, 17);
QV_FIELD_AT(PrintDialogRecord, COPIES, 188);
QV_FIELD_AT(PrintDialogRecord, DEVICE_CONTEXT, 200);

// WINDOW-PRINT-RECORD, buffer A of code 1015; B holds the settings for a named printer, or
// receives those chosen in the dialog.
struct WindowPrintRecord {
  char PRINTER_NAME[100];  // empty: the print dialog, or the default printer without a window
  std::int32_t WINDOW;     // to print, and the dialog's owner
  char AREA;               // '0' screen at 8 bits, 'H' screen at 24 bits, '1' client area, else window
  char DIRECT;             // '1': stretch straight from the window, without a device-independent copy
  char WINDOW_CHOICE;      // 'W' the window, 'P' its parent, 'G' its grandparent, else by the area
};
QV_RECORD_SIZE(WindowPrintRecord, 107);

#pragma pack(pop)

}  // namespace qv::services
