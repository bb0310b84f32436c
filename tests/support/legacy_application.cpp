// The library's records panel by panel: header, screen rows drawn in box characters with a colour
// row, the fields in row and column order (some hot), and the value lists of two fields.
#include "tests/support/legacy_application.h"

#include <windows.h>

namespace qv::test {
namespace {

// Supplies the sample data of two small legacy applications, order entry and warehouse. Each
// library function fills one LegacyLibraryWriter and returns it by value; every record carries its
// panel's name, and a panel's header is written before its rows and fields. The mask, key-label
// and program texts are plain strings with their own line ends, while copyFiles works on the disk.
constexpr std::uint8_t kWhiteOnBlue = 0x17;
// The high hex digit is the background, the low one the text: 4 red and E yellow.
constexpr std::uint8_t kYellowOnRed = 0x4E;

// Rows count from 1, with the bottom edge at lines.size() + 2: the three lines of ORDMENU fill
// rows 2 to 4 and its bottom edge is row 5.
void screen(LegacyLibraryWriter& w, const std::string& panel, int width, const std::vector<std::string>& lines) {
  w.textRow(panel, 1, boxTop(width));
  int row = 2;
  for (const std::string& line : lines) w.textRow(panel, row++, boxSide(width, line));
  w.textRow(panel, row, boxBottom(width));
  w.colourRow(panel, 1, kWhiteOnBlue);
}

}  // namespace

// The five panels cover each combination of popup and special: ORDMENU and CUSTMAIN have neither,
// CUSTLOOK both, ORDLINES only special, ORDCONF only popup.
LegacyLibraryWriter orderEntryLibrary() {
  LegacyLibraryWriter w;
  w.header({.name = "ORDMENU", .title = "Order Entry", .keyLine = "F1=Help  F3=Exit  ENTER=Choose"});
  screen(w, "ORDMENU", 80, {"  1  Customers", "  2  Order lines", "  Choice: _"});
  w.field("ORDMENU", {.row = 10, .column = 30, .length = 1, .type = 'S', .dataName = "MENU-CHOICE", .hotA = true});
  w.field("ORDMENU", {.row = 22, .column = 10, .length = 40, .type = 'X', .dataName = "MENU-MESSAGE",
                      .picture = "X(40)"});

  w.header({.name = "CUSTMAIN", .title = "Customer", .keyLine = "F3=Exit  F4=Look up  F10=Save"});
  screen(w, "CUSTMAIN", 80, {" Number", " Name", " Street", " City", " Rating (A, B or C)"});
  w.field("CUSTMAIN", {.row = 4, .column = 20, .length = 6, .type = '9', .dataName = "CUST-NUMBER", .hotA = true,
                       .picture = "9(6)"});
  w.field("CUSTMAIN", {.row = 6, .column = 20, .length = 30, .type = 'A', .dataName = "CUST-NAME", .picture = "X(30)"});
  w.field("CUSTMAIN", {.row = 8, .column = 20, .length = 30, .type = 'A', .dataName = "CUST-STREET",
                       .picture = "X(30)"});
  w.field("CUSTMAIN", {.row = 10, .column = 20, .length = 20, .type = 'A', .dataName = "CUST-CITY", .picture = "X(20)"});
  w.field("CUSTMAIN", {.row = 12, .column = 20, .length = 1, .type = 'D', .dataName = "CUST-RATING", .hotB = true,
                       .flagsB = 0x80});
  // The list names its field by panel, row and column, so 12 and 20 must stay equal to the
  // position of CUST-RATING. In both libraries each field with flagsB 0x80 has such a list.
  w.valueList("CUSTMAIN", 12, 20, ',', '-', "A,B,C");

  w.header({.name = "CUSTLOOK", .title = "Find a customer", .popup = true, .special = true,
            .keyLine = "ENTER=Take  ESC=Cancel"});
  // The blank after \xB0 also ends the escape: without it the D of Dupont would be read as a
  // further hex digit.
  screen(w, "CUSTLOOK", 40, {" Sort by (N or C): _", " \xB0 Smith & Sons", " \xB0 Jansen BV", " \xB0 Dupont SA"});
  w.field("CUSTLOOK", {.row = 2, .column = 20, .length = 1, .type = 'D', .dataName = "LOOK-SORT", .flagsB = 0x80});
  w.field("CUSTLOOK", {.row = 4, .column = 4, .length = 30, .type = 'S', .dataName = "LOOK-LINE-1", .hotA = true,
                       .picture = "X(30)"});
  w.field("CUSTLOOK", {.row = 5, .column = 4, .length = 30, .type = 'S', .dataName = "LOOK-LINE-2", .hotB = true,
                       .picture = "X(30)"});
  w.field("CUSTLOOK", {.row = 6, .column = 4, .length = 30, .type = 'S', .dataName = "LOOK-LINE-3", .hotA = true,
                       .picture = "X(30)"});
  w.valueList("CUSTLOOK", 2, 20, ',', '-', "N,C");

  w.header({.name = "ORDLINES", .title = "Order lines", .special = true,
            .keyLine = "F3=Exit  F5=Customer  PGUP/PGDN=Page  F10=Confirm"});
  screen(w, "ORDLINES", 80, {" Order", " Item       Quantity"});
  w.field("ORDLINES", {.row = 3, .column = 15, .length = 8, .type = '9', .dataName = "ORD-NUMBER", .hotA = true,
                       .picture = "9(8)"});
  w.field("ORDLINES", {.row = 3, .column = 40, .length = 6, .type = '9', .dataName = "ORD-CUSTOMER", .picture = "9(6)"});
  w.field("ORDLINES", {.row = 6, .column = 5, .length = 10, .type = 'A', .dataName = "ORD-ITEM-1", .picture = "X(10)"});
  w.field("ORDLINES", {.row = 6, .column = 20, .length = 5, .type = '9', .dataName = "ORD-QTY-1", .picture = "9(5)"});
  w.field("ORDLINES", {.row = 7, .column = 5, .length = 10, .type = 'A', .dataName = "ORD-ITEM-2", .hotB = true,
                       .picture = "X(10)"});
  w.field("ORDLINES", {.row = 7, .column = 20, .length = 5, .type = '9', .dataName = "ORD-QTY-2", .picture = "9(5)"});

  w.header({.name = "ORDCONF", .title = "Confirm", .popup = true, .keyLine = "ENTER=Confirm  ESC=Back"});
  screen(w, "ORDCONF", 30, {" Save it (Y or N)? _"});
  w.colourRow("ORDCONF", 2, kYellowOnRed);
  w.field("ORDCONF", {.row = 3, .column = 10, .length = 1, .type = 'D', .dataName = "CONF-ANSWER", .hotA = true,
                      .flagsB = 0x80});
  w.valueList("ORDCONF", 3, 10, ',', '-', "Y,N");
  return w;
}

LegacyLibraryWriter warehouseLibrary() {
  LegacyLibraryWriter w;
  w.header({.name = "WHITEM", .title = "Item", .keyLine = "F3=Exit  ESC=Cancel  SYSRQ=Dump"});
  screen(w, "WHITEM", 80, {" Item", " Price", " Quantity", " Where (IN or OUT)", " Code", " Weight", " Stock"});
  w.field("WHITEM", {.row = 2, .column = 20, .length = 6, .type = '9', .dataName = "ITEM-NO", .picture = "9(6)"});
  w.field("WHITEM", {.row = 3, .column = 20, .length = 9, .type = '9', .dataName = "ITEM-PRICE",
                     .picture = "9(5)V99", .mask = "002"});
  w.field("WHITEM", {.row = 4, .column = 20, .length = 7, .type = '9', .dataName = "MOVE-QTY", .picture = "S9(5)",
                     .mask = "003"});
  w.field("WHITEM", {.row = 5, .column = 25, .length = 3, .type = 'R', .dataName = "ITEM-WHERE", .flagsB = 0x80,
                     .picture = "X(3)"});
  w.valueList("WHITEM", 5, 25, ';', ' ', "IN;OUT");
  w.field("WHITEM", {.row = 6, .column = 20, .length = 8, .type = 'A', .dataName = "ITEM-CODE", .picture = "X(8)"});
  // Shares columns 24 to 27 with ITEM-CODE, which covers 20 to 27 while this field covers 24 to
  // 29.
  w.field("WHITEM", {.row = 6, .column = 24, .length = 6, .type = 'A', .dataName = "ITEM-ALT", .picture = "X(6)"});
  w.field("WHITEM", {.row = 7, .column = 20, .length = 8, .type = '9', .dataName = "ITEM-WEIGHT", .picture = "9(3)V9",
                     .mask = "002"});
  w.field("WHITEM", {.row = 8, .column = 20, .length = 9, .type = '9', .dataName = "ITEM-STOCK", .picture = "S9(6)"});
  for (const char* name : {"WHLOOK", "WHLOOK0"}) {
    w.header({.name = name, .title = "Find an item", .popup = true, .special = true,
              .keyLine = "ENTER=Take  ESC=Back"});
    // For WHLOOK, name[6] is the closing zero, still inside the literal, and the filler is blanks;
    // WHLOOK0 has '0' there and gets fifty zero bytes, which std::string keeps as ordinary
    // characters.
    const std::string padding(50, name[6] == '0' ? '\0' : ' ');
    // Written without screen(), which adds no filler and would colour row 1; these two panels get
    // no colour row.
    w.textRow(name, 1, boxTop(30) + padding);
    w.textRow(name, 2, boxSide(30, " Find: ") + padding);
    w.textRow(name, 3, boxBottom(30) + padding);
    w.textRow(name, 4, std::string(80, padding[0]));
    w.field(name, {.row = 2, .column = 9, .length = 6, .type = 'A', .dataName = "LOOK-KEY", .picture = "X(6)"});
  }
  return w;
}

// ITEM-PRICE and ITEM-WEIGHT name mask 002, MOVE-QTY 003. Counted from one, line two is ZZ,ZZ9.99,
// nine characters like the length of ITEM-PRICE.
std::string warehouseMasks() {
  return "N ZZZ,ZZ9.99\xDD\r\n"
         "N ZZ,ZZ9.99\xDD\r\n"
         "N -ZZZZ9\xDD\r\n";
}

// Fixed-format COBOL, with sequence numbers in columns 1 to 6. The abbreviated UNTIL condition
// compares 222 with PANEL-EXIT-KEY too, and is tested before each pass. STOP RUN keeps control
// from falling through into SHOW-ITEM.
std::string warehouseProgram() {
  return "000100 IDENTIFICATION DIVISION.\r\n"
         "000200 PROGRAM-ID. WHSTOCK.\r\n"
         "000300 DATA DIVISION.\r\n"
         "000400 WORKING-STORAGE SECTION.\r\n"
         "000500     COPY LEGKEYS.\r\n"
         "000600     COPY WHITEM.\r\n"
         "000700     COPY WHLOOK.\r\n"
         "000800 PROCEDURE DIVISION.\r\n"
         "000900 MAIN-LINE.\r\n"
         "001000     PERFORM SHOW-ITEM UNTIL PANEL-EXIT-KEY = F3 OR 222.\r\n"
         "001100     STOP RUN.\r\n"
         "001200 SHOW-ITEM.\r\n"
         "001300     CALL \"QVSCREEN\" USING WHITEM-PASS-TO-EXIT\r\n"
         "001400                           WHITEM-PANEL.\r\n"
         "001500     IF PANEL-EXIT-KEY = F8\r\n"
         "001600         CALL \"QVSCREEN\" USING WHLOOK-PASS-TO-EXIT WHLOOK-PANEL\r\n"
         "001700     END-IF.\r\n"
         "001800     CALL \"QVCLEAR\" USING WHITEM-PANEL.\r\n"
         "001900     CALL \"QVBEEP\".\r\n";
}

std::string orderEntryMasks() {
  return "* Edit masks of the order-entry application\r\n"
         "N ZZZ,ZZ9.99\xDD\r\n"
         "N 999999\xDD\r\n"
         "CXAAA-AAA\xDD\r\n"
         "D DD/MM/YY\xDD\r\n";
}

// The blanks are part of the layout: Help with six and Refresh with three both fill ten
// characters, so F and B stand in the same column.
std::string orderEntryKeyNames() {
  return "* Key labels of the order-entry application\r\n"
         "F1               Help      F\r\n"
         "F9               Refresh   B\r\n";
}

std::vector<std::string> legacyProgramNames() {
  return {"CUSTMNT", "ORDLINES", "ORDMENU"};
}

// `from` must end in a separator, as the pattern is joined straight to it; `to` gets its own
// backslash. Returns false when nothing matches or when a copy fails.
bool copyFiles(const std::string& from, const std::string& pattern, const std::string& to) {
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((from + pattern).c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool all = true;
  do {
    // Directories are skipped without affecting the result. The copy stands before `&& all`, so
    // one failure does not stop the remaining files; FALSE lets it overwrite an existing file.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      all = CopyFileA((from + found.cFileName).c_str(), (to + "\\" + found.cFileName).c_str(), FALSE) && all;
  } while (FindNextFileA(h, &found));
  FindClose(h);
  return all;
}

}  // namespace qv::test
