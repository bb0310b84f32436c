// QX_DB_WMSG: a window message as a trace line, named from the message-name table.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/entries.h"
#include "tests/support/records.h"

namespace {

// The outcome of one QX_DB_WMSG call: the filled record and the class character that it hands back
// separately.
struct Formatted {
  LogRecord record;
  char noiseClass;
};

Formatted format(std::int32_t message, std::int32_t hwnd = 0x1234, std::int32_t wparam = 26,
                 std::int32_t lparam = -1) {
  // The class starts as '?', so a message for which the call sets no class can be told from one of
  // class '0'.
  Formatted f{qv::test::blankLogRecord(), '?'};
  // Set before the call, because the panel name is the caller's part of the record and has to
  // survive it.
  qv::setText(f.record.VALUE_5, "PANEL1");
  QX_DB_WMSG(&f.record, &hwnd, &message, &wparam, &lparam, &f.noiseClass);
  return f;
}

// Reads by byte offset across field borders, so a shifted field in LogRecord's layout shows up as
// well.
std::string at(const LogRecord& r, int offset, int width) {
  return std::string(reinterpret_cast<const char*>(&r) + offset, width);
}

TEST(MessageTrace, FillsNameCaptionsAndHexValues) {
  const Formatted f = format(WM_SETTEXT);
  // 32 characters of name and then the caption of value 1. Each value field ends in the same way
  // with the caption of the value after it.
  EXPECT_EQ(at(f.record, 18, 35), "WM_SETTEXT                      hW:");
  // 0x1234 is 4660 in decimal. The record holds decimal text, and the flags at offset 160 ask for
  // hexadecimal.
  EXPECT_EQ(at(f.record, 53, 20), "+0000004660      Ms:");
  EXPECT_EQ(at(f.record, 73, 15), "+0000000012 wP:");
  EXPECT_EQ(at(f.record, 88, 15), "+0000000026 lP:");
  EXPECT_EQ(at(f.record, 103, 15), "-0000000001 Pn:");
  EXPECT_EQ(at(f.record, 118, 15), "PANEL1         ") << "value 5 is the caller's";
  EXPECT_EQ(at(f.record, 160, 5), "HHHH ");
  EXPECT_EQ(f.noiseClass, '0');
}

struct NameCase {
  std::int32_t message;
  const char* name;
  char noiseClass;  // '?' = left as the caller set it
};

class MessageNames : public testing::TestWithParam<NameCase> {};

TEST_P(MessageNames, AreLookedUpByNumber) {
  const NameCase& c = GetParam();
  const Formatted f = format(c.message);
  // The label is 35 characters long, and its last three hold the "hW:" caption, so the name is cut
  // from the first 32.
  EXPECT_EQ(qv::trimmed(std::string_view(f.record.LABEL, 32)), c.name);
  EXPECT_EQ(f.noiseClass, c.noiseClass);
}

// 0x0620 lies between the named 0x0618 and 0x0660, so a gap inside the user range must also give
// WM_OTHER. 0x0118 has an entry of its own and therefore a class.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageNames,
    testing::Values(NameCase{WM_NULL, "WM_NULL", '0'}, NameCase{0x0004, "WM_OTHER", '?'},
                    NameCase{WM_MOUSEMOVE, "WM_MOUSEMOVE", '1'}, NameCase{WM_NCHITTEST, "WM_NCHITTEST", '1'},
                    NameCase{BM_SETIMAGE, "BM_SETIMAGE", '1'}, NameCase{WM_TIMER, "WM_TIMER", '2'},
                    NameCase{0x0118, "WM_OTHER (Timer?)", '2'}, NameCase{0x0087, "WM_GETDLGCODE(Below)", '0'},
                    NameCase{0x00C5, "EM_LIMITTEXT", '0'}, NameCase{0x0163, "CB_MULTIPLEADDSTRING", '0'},
                    NameCase{0x0618, "WM_USER_MENU_UPDATE", '0'}, NameCase{0x0660, "WM_USER_RETURN_EVENT", '0'},
                    NameCase{0x0670, "WM_USER_SOCKET-EVENT", '0'}, NameCase{0x108A, "LVM_SETBKIMAGEW", '0'},
                    NameCase{0x1100, "TVM_INSERTITEM", '0'}, NameCase{0x2009, "CCM_SETNOTIFYWINDOW", '0'},
                    NameCase{0x0620, "WM_OTHER", '?'}, NameCase{0xC123, "WM_OTHER", '?'}));

}  // namespace
