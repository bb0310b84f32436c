// The profile file through QVE-PROF-READ and QVE-PROF-WRITE with real files: the default profile
// against its golden file, how values are read, and round trips of edge cases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/editor/base/profile_test_support.h"

namespace {

using qv::ApplicationProfile;
using qv::test::defaultProfile;
using qv::test::fileText;
using qv::test::putFile;
using qv::test::readProfile;
using qv::test::writeProfile;

// The line end is also put behind the last line, so {"[FILES]", "Extension=CB"} becomes
// "[FILES]\nExtension=CB\n". A file without a final line end has to be spelled out by hand.
std::string lines(std::initializer_list<std::string> list, const std::string& end = "\n") {
  std::string text;
  for (const std::string& line : list) text += line + end;
  return text;
}

// n empty status-bar cells, each followed by its comma.
std::string cells(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "000,00,";
  return text;
}

// The length stops at the field's width, so a path that fills the field and has no NUL is still
// read within bounds.
std::string pathOf(const char* field) {
  return std::string(field, strnlen(field, qv::kPathWidth));
}

class ProfileFile : public testing::Test {
 protected:
  qv::test::ScratchDirectory dir_{"qv profile file"};
  std::string file_ = dir_.file("APP.INI");

  // Every call uses the same file, so within a test the next text takes the place of the previous
  // one.
  ApplicationProfile readText(const std::string& text) {
    putFile(file_, text);
    return readProfile(file_);
  }
};

TEST_F(ProfileFile, TheDefaultProfileIsWrittenAsItsGoldenFile) {
  writeProfile(file_, defaultProfile());
  // The path is joined to the macro by literal concatenation, so QV_PROFILE_FIXTURES must be
  // defined as a string literal.
  const std::string golden = fileText(QV_PROFILE_FIXTURES "/default.ini");
  // An empty golden text would prove nothing, so the test stops here instead of comparing against
  // it.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(fileText(file_), golden);

  // Read back, it is the default record again; only the snap that was X'00' now reads "N".
  ApplicationProfile back = readProfile(file_);
  EXPECT_EQ(back.SNAP, 'N');
  back.SNAP = '\0';
  const ApplicationProfile defaults = defaultProfile();
  EXPECT_TRUE(qv::test::sameRecord(back, defaults)) << qv::test::firstDifference(back, defaults);
}

TEST_F(ProfileFile, ReadingReplacesThePathByItsFullPathAndAMissingFileLeavesTheDefaults) {
  putFile(file_, lines({"[FILES]", "Extension=CB"}));
  // The path goes through SUB and back out of it. Its full form drops both steps and equals file_,
  // which is what the item must hold after the read.
  const std::string roundabout = dir_.file("SUB\\..\\APP.INI");
  auto item = qv::test::pathItem(roundabout, ' ');
  item[roundabout.size()] = ' ';  // a space-padded item without X'00'
  ApplicationProfile p;
  std::memset(&p, 0, sizeof p);
  QVE_PROF_READ(item.data(), &p);
  EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 2), "CB");
  EXPECT_EQ(qv::test::itemText(item), file_);

  auto missing = qv::test::pathItem(dir_.file("NONE.INI"));
  // The record still holds the extension CB from the read above, so equality with the defaults
  // shows that a missing file also resets the record.
  QVE_PROF_READ(missing.data(), &p);
  EXPECT_TRUE(qv::test::sameRecord(p, defaultProfile())) << qv::test::firstDifference(p, defaultProfile());
  EXPECT_EQ(qv::test::itemText(missing), dir_.file("NONE.INI")) << "the path stays as given";
}

// The file text is read into a fresh record, which is handed to check; what names the case in a
// failure message.
struct ReadCase {
  const char* what;
  std::string file;
  std::function<void(const ApplicationProfile&)> check;
};

// Values as the reader stores them, one case per rule.
TEST_F(ProfileFile, ValuesAreStoredByTheRulesOfTheirKeys) {
  const std::vector<ReadCase> cases = {
      {"directory without its backslash", lines({"[FILELOCATIONS]", "PanelSource=c:\\apps\\panels"}),
       [](const ApplicationProfile& p) {
         // Two rules show here: the value is put in upper case, and a directory gets its closing
         // backslash when the file leaves it out.
         EXPECT_EQ(pathOf(p.PANEL_SOURCE_DIRECTORY), "C:\\APPS\\PANELS\\");
       }},
      {"directory with spaces and its backslash",
       lines({"[FILELOCATIONS]", "PanelSource = C:\\APPS\\PANELS\\"}),
       [](const ApplicationProfile& p) {
         // Spaces around the equals sign are dropped, and a backslash that is already there is not
         // doubled.
         EXPECT_EQ(pathOf(p.PANEL_SOURCE_DIRECTORY), "C:\\APPS\\PANELS\\");
       }},
      {"directory cut by a backslash before four spaces",
       lines({"[FILELOCATIONS]", "ConvertQC2=C:\\A\\    B"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(pathOf(p.CONVERTER_DIRECTORY), "C:\\A\\"); }},
      {"a key with leading spaces is another key", lines({"[FILELOCATIONS]", "  PanelSource=C:\\X"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(p.PANEL_SOURCE_DIRECTORY[0], '\0'); }},
      {"extension padded, cut at three spaces", lines({"[FILES]", "Extension=CB"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 10), "CB        "); }},
      {"extension cut at three spaces", lines({"[FILES]", "extension=ab   cd"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 10), "AB        "); }},
      {"a true format flag", lines({"[FILES]", "COBOLFormat 1-TO-128=true"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(p.SOURCE_FORMAT, '3'); }},
      {"a format flag that is not true",
       lines({"[FILES]", "COBOLFormat 1-TO-128=yes", "COBOLFormat 1-TO-74=ON X"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(p.SOURCE_FORMAT, '1'); }},
      {"histories off, old continuation not switched off",
       lines({"[PANELS]", "Histories=OFF", "OldContinue=1"}),
       [](const ApplicationProfile& p) {
         // Both lines move away from the defaults '1' and '0'. A value of 1 switches the old
         // continuation on, whereas "yes" in the case above does not count for a format flag.
         EXPECT_EQ(p.HISTORIES, '0');
         EXPECT_EQ(p.OLD_CONTINUATION, '1');
       }},
      {"an empty value is skipped", lines({"[FILES]", "Recent3=", "Recent4=   "}),
       [](const ApplicationProfile& p) {
         // The keys count from 1 and the table from 0, so Recent3 is index 2.
         EXPECT_EQ(std::string(p.RECENT_FILES[2], 255), std::string(255, '\0'));
       }},
      {"recent path cut at four spaces", lines({"[FILES]", "Recent12=C:\\A B\\P.COB    REST"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(pathOf(p.RECENT_FILES[11]), "C:\\A B\\P.COB"); }},
      {"a second = ends the value", lines({"[ADDINS]", "AddIn1=C:\\A=B"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(pathOf(p.ADDIN_PROGRAMS[0]), "C:\\A"); }},
      {"the same key in two sections", lines({"[TOOLS]", "AddIn2=ON", "[ADDINS]", "AddIn2=C:\\T.EXE"}),
       [](const ApplicationProfile& p) {
         // The section decides what the key means: under TOOLS it is the auto-launch flag of the
         // second add-in, under ADDINS its program.
         EXPECT_EQ(p.ADDIN_AUTO_LAUNCH[1], '1');
         EXPECT_EQ(pathOf(p.ADDIN_PROGRAMS[1]), "C:\\T.EXE");
       }},
      {"control styles in the number format", lines({"[CONTROLS]", "MULTILINE-EDIT=+1342246980,+000000000,"}),
       [](const ApplicationProfile& p) {
         // 1342246980 is 0x50011044 in hexadecimal; the value ends in a comma, which adds no
         // further number.
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[2].STYLE, 0x50011044u);
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[2].EXTENDED_STYLE, 0u);
       }},
      {"numbers: no zeros, a minus sign, an x between",
       lines({"[CONTROLS]", "EDIT=300,-12", "CHECKBOX=+7x+8", "SELECTOR= 4294967295 , 9"}),
       [](const ApplicationProfile& p) {
         // The sign of -12 is passed over and not applied, and an x separates two numbers as a
         // comma does.
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[0].STYLE, 300u);
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[0].EXTENDED_STYLE, 12u) << "the sign is ignored";
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[1].STYLE, 7u);
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[1].EXTENDED_STYLE, 8u);
         // 4294967295 is the largest value of 32 bits and must arrive whole, so the number cannot
         // pass through a signed 32-bit type on its way.
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[21].STYLE, 0xFFFFFFFFu);
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[21].EXTENDED_STYLE, 9u);
       }},
      {"numbers that are none leave the field", lines({"[CONTROLS]", "EDIT=+4294967296,12A", "LISTBOX=,"}),
       [](const ApplicationProfile& p) {
         // 4294967296 is one more than 32 bits can hold and 12A contains a letter, so both fields
         // keep the defaults of EDIT.
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[0].STYLE, 0x00010084u);
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[0].EXTENDED_STYLE, 0x200u);
         // Two empty pieces around a comma are no numbers either, so the default style of LISTBOX
         // remains.
         EXPECT_EQ(p.CONTROL_TYPE_DEFAULTS[4].STYLE, 0x50200001u);
       }},
      {"default type with cells checked", lines({"[PANELS]", "Default TYPE=2,+640X+480,299,15,300,16,12,07"}),
       [](const ApplicationProfile& p) {
         EXPECT_EQ(p.DEFAULT_PANEL_TYPE, 2);
         EXPECT_EQ(p.DEFAULT_CLIENT_WIDTH, 640);
         EXPECT_EQ(p.DEFAULT_CLIENT_HEIGHT, 480);
         // 299 and 15 are the highest width and usage seen to pass; 300 and 16 in the next cell
         // are refused. In the third cell 12 is refused as a width while 07 is kept as a usage, so
         // each half is judged by itself.
         EXPECT_TRUE(p.DEFAULT_STATUS_BAR[0].WIDTH == 299 && p.DEFAULT_STATUS_BAR[0].USAGE == 15);
         EXPECT_TRUE(p.DEFAULT_STATUS_BAR[1].WIDTH == 0 && p.DEFAULT_STATUS_BAR[1].USAGE == 0);
         EXPECT_TRUE(p.DEFAULT_STATUS_BAR[2].WIDTH == 0 && p.DEFAULT_STATUS_BAR[2].USAGE == 7);
       }},
      {"a default type that names no panel type", lines({"[PANELS]", "Default TYPE=9,,"}),
       [](const ApplicationProfile& p) {
         // There are seven panel types, so 9 is refused and type 1 stays; the empty pieces behind
         // it leave size and status bar alone.
         EXPECT_EQ(p.DEFAULT_PANEL_TYPE, 1);
         EXPECT_EQ(p.DEFAULT_CLIENT_WIDTH, 300);
         EXPECT_TRUE(p.DEFAULT_STATUS_BAR[0].WIDTH == 100 && p.DEFAULT_STATUS_BAR[0].USAGE == 8);
       }},
      {"a panel type in full",
       lines({"[PANELS]",
              "MAIN Default=+1,+2,+3x+4,My Label,N,010,03,020,04," + cells(18) + "+000002048 trailing",
              "MAIN-MDI Default=+5,+6"}),
       [](const ApplicationProfile& p) {
         // MAIN is type 6, hence index 5. Two cells are written out and cells(18) supplies the
         // rest, so the behaviour flags follow the twentieth cell. A wrong count would shift them
         // into a cell.
         const auto& d = p.PANEL_TYPE_DEFAULTS[5];
         EXPECT_EQ(d.WINDOW_STYLE, 1u);
         EXPECT_EQ(d.EXTENDED_STYLE, 2u);
         EXPECT_EQ(d.WIDTH, 3);
         EXPECT_EQ(d.HEIGHT, 4);
         EXPECT_EQ(std::string(d.TEXT, 20), "MY LABEL" + std::string(12, ' '));
         EXPECT_EQ(d.MODE_CHARACTER, '\0');
         EXPECT_TRUE(d.STATUS_BAR[0].WIDTH == 10 && d.STATUS_BAR[0].USAGE == 3);
         EXPECT_TRUE(d.STATUS_BAR[1].WIDTH == 20 && d.STATUS_BAR[1].USAGE == 4);
         EXPECT_EQ(d.BEHAVIOUR_FLAGS, 2048u) << "the rest of the value up to a space";
         const auto& shorter = p.PANEL_TYPE_DEFAULTS[6];
         EXPECT_EQ(shorter.WINDOW_STYLE, 5u);
         // The line of MAIN-MDI ends after the two styles, so 640 and the flags 0x20 are the
         // defaults of type 7.
         EXPECT_EQ(shorter.WIDTH, 640) << "pieces that are missing change nothing";
         EXPECT_EQ(shorter.MODE_CHARACTER, '\0');
         EXPECT_EQ(shorter.BEHAVIOUR_FLAGS, 0x20u);
       }},
      {"menu items: level, names, numbers",
       lines({"[DEFAULT MENU ITEMS]", "01=1,FILE-EXIT,E&xit,0001,0002,0003", "19=2,EV,A LABEL,12345,7",
              "20=A,EV20,LABEL20,0009,0009,0009"}),
       [](const ApplicationProfile& p) {
         const auto& first = p.DEFAULT_MENU_ITEMS[0];
         EXPECT_EQ(first.LEVEL, '1');
         EXPECT_EQ(std::string(first.EVENT_NAME, 20), "FILE-EXIT" + std::string(11, ' '));
         EXPECT_EQ(std::string(first.TEXT_LABEL, 20), "E&XIT" + std::string(15, ' '));
         EXPECT_TRUE(first.BITMAP_CHECKED == 1 && first.BITMAP_UNCHECKED == 2 && first.TOOLBAR_SEQUENCE == 3);
         const auto& nineteenth = p.DEFAULT_MENU_ITEMS[18];
         EXPECT_EQ(nineteenth.LEVEL, '2');
         // 12345 has five digits and the last four are kept, giving 2345. The line ends after the
         // second number, so the toolbar sequence stays 0.
         EXPECT_TRUE(nineteenth.BITMAP_CHECKED == 2345 && nineteenth.BITMAP_UNCHECKED == 7 &&
                     nineteenth.TOOLBAR_SEQUENCE == 0);
         const auto& last = p.DEFAULT_MENU_ITEMS[19];
         EXPECT_EQ(last.LEVEL, '\0') << "a level that is no digit stores neither level nor numbers";
         EXPECT_EQ(std::string(last.EVENT_NAME, 4), "EV20");
         EXPECT_EQ(last.BITMAP_CHECKED, 0);
       }},
      {"editor options take the first character",
       lines({"[TOOLS]", "Snap=coarse", "EditorOptionFuture1=N", "EditorOptionFuture5=Z"}),
       [](const ApplicationProfile& p) {
         EXPECT_EQ(p.SNAP, 'C');
         EXPECT_EQ(p.PREVENT_UPDATE_CHECK, 'N');
         // EditorOptionFuture1 has a field of its own, PREVENT_UPDATE_CHECK, so the fifth key
         // lands at index 3 and not 4.
         EXPECT_EQ(p.FUTURE_OPTIONS[3], 'Z');
       }},
      {"comments, blank lines and unknown keys",
       lines({"; [TOOLS]", "[FILES]", "#Extension=XX", "", "   ", ";Extension=YY", "Colour=RED", "Extension",
              "Extension=ZZ"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 2), "ZZ"); }},
      {"key lines before the first header", lines({"Extension=CB", "[FILES]"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 3), "COB"); }},
      {"an unknown section leaves the previous one current",
       lines({"[FILES]", "[TOOLSX]", "Extension=CB", "Snap=C"}),
       [](const ApplicationProfile& p) {
         // Extension is still taken as a key of FILES. Snap belongs to TOOLS, so in FILES it is
         // unknown and the option stays X'00'.
         EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 3), "CB ");
         EXPECT_EQ(p.SNAP, '\0');
       }},
      {"a [ inside a value is no header", lines({"[LANGUAGES]", "Language1=FR[TOOLS]", "Language2=DE"}),
       [](const ApplicationProfile& p) {
         EXPECT_EQ(std::string(p.LANGUAGE_NAMES[0], 20), "FR[TOOLS]" + std::string(11, ' '));
         EXPECT_EQ(std::string(p.LANGUAGE_NAMES[1], 2), "DE") << "LANGUAGES stays the current section";
       }},
      {"a header after blanks is a header", lines({"[FILES]", "   [TOOLS]", "Snap=F"}),
       [](const ApplicationProfile& p) { EXPECT_EQ(p.SNAP, 'F'); }},
      {"a line beyond 300 characters is cut, not split",
       lines({"[LANGUAGES]", "Language1=" + std::string(290, 'A') + "Language2=DE"}),
       [](const ApplicationProfile& p) {
         // "Language1=" and 290 letters make exactly 300 characters, so "Language2=DE" starts at
         // character 301. If the rest were read as a line of its own, the second name would be DE.
         EXPECT_EQ(std::string(p.LANGUAGE_NAMES[0], 20), std::string(20, 'A'));
         EXPECT_EQ(std::string(p.LANGUAGE_NAMES[1], 20), std::string(20, ' '));
       }},
      {"a value of 250 characters is kept whole, a longer one cut",
       lines({"[FILES]", "Recent1=" + std::string(250, 'P'), "Recent2=" + std::string(270, 'Q')}),
       [](const ApplicationProfile& p) {
         EXPECT_EQ(pathOf(p.RECENT_FILES[0]), std::string(250, 'P'));
         // This line has 278 characters and stays below the limit of 300, so it is the limit of
         // 250 for the value that cuts it.
         EXPECT_EQ(pathOf(p.RECENT_FILES[1]), std::string(250, 'Q'));
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(readText(c.file));
  }
}

TEST_F(ProfileFile, KeyLinesBeforeTheFirstHeaderAreIgnoredAlsoAfterAnEarlierRead) {
  // If the reader kept its current section between calls, the leading Extension=CB of the next
  // file would be stored under FILES.
  readText(lines({"[FILES]", "Extension=AA"}));  // ends inside FILES
  const ApplicationProfile p = readText(lines({"Extension=CB", "[TOOLS]", "Snap=F"}));
  EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 3), "COB");
  EXPECT_EQ(p.SNAP, 'F');
}

TEST_F(ProfileFile, TheProfileSwitchedToOldContinuationKeepsItAgainstTheFile) {
  _putenv_s("QVCOMPILER", "ACUCOBOL");
  const ApplicationProfile p = readText(lines({"[PANELS]", "OldContinue=OFF"}));
  // The variable is removed before the check, so it does not reach the tests that run later.
  _putenv_s("QVCOMPILER", "");
  EXPECT_EQ(p.OLD_CONTINUATION, '1');
}

// A record with every field of the file set away from its default.
ApplicationProfile richProfile() {
  ApplicationProfile p = defaultProfile();
  qv::copyTerminated(p.PANEL_SOURCE_DIRECTORY, "\\\\SERVER\\APPS\\PANELS\\");
  qv::copyTerminated(p.PANEL_BACKUP_DIRECTORY, "C:\\BAK\\");
  // 7 characters, 240 letters and the backslash make 248, just inside the 250 characters the
  // reader keeps of a value.
  qv::copyTerminated(p.GENERATED_PROGRAMS_DIRECTORY, "C:\\GEN\\" + std::string(240, 'G') + "\\");
  qv::copyTerminated(p.CONVERTER_DIRECTORY, "D:\\CONV\\");
  qv::setText(p.COPYBOOK_EXTENSION, "CPY");
  p.SOURCE_FORMAT = '2';
  p.DEFAULT_PANEL_TYPE = 2;
  p.HISTORIES = '0';
  p.OLD_CONTINUATION = '1';
  p.DEFAULT_CLIENT_WIDTH = 1024;
  // A negative height tests the unsigned form in the file: it is written as +4294967295 and must
  // come back as -1.
  p.DEFAULT_CLIENT_HEIGHT = -1;
  for (int c = 0; c < qv::kStatusBarCells; ++c)
    p.DEFAULT_STATUS_BAR[c] = {static_cast<std::int16_t>(c * 15), 15};
  for (int t = 0; t < qv::kPanelTypeCount; ++t) {
    auto& d = p.PANEL_TYPE_DEFAULTS[t];
    // Each type gets values of its own, so entries that are swapped or shifted show up. For index
    // 3 this gives 4294967292.
    d.WINDOW_STYLE = 0xFFFFFFFFu - t;
    // From index 1 on the value needs ten digits, one more than the nine that smaller numbers are
    // padded to.
    d.EXTENDED_STYLE = 999999999u + t;
    d.BEHAVIOUR_FLAGS = 0x4000u | (1u << t);
    d.WIDTH = 800 + t;
    d.HEIGHT = 600;
    d.MODE_CHARACTER = t % 2 ? 'A' : '\0';
    // Index 3 has an empty text, which the writer puts out as a single space between two commas.
    qv::setText(d.TEXT, t == 3 ? "" : "TYPE NAME " + std::to_string(t));
    d.STATUS_BAR[19] = {299, 14};
  }
  for (int n = 0; n < qv::kLanguageNames; ++n)
    qv::setText(p.LANGUAGE_NAMES[n], "LANGUAGE NUMBER " + std::to_string(n));
  for (int t = 0; t < 23; ++t) {
    p.CONTROL_TYPE_DEFAULTS[t].STYLE = 0x50000000u + t;
    p.CONTROL_TYPE_DEFAULTS[t].EXTENDED_STYLE = t;
  }
  // A value here would be lost in the file. Zero is also the default of this type, so the record
  // read back still matches.
  p.CONTROL_TYPE_DEFAULTS[20] = {};  // type 21 has no key
  for (int r = 0; r < qv::kRecentFiles; ++r) {
    qv::copyTerminated(p.RECENT_FILES[r], "C:\\PANELS\\PANEL" + std::to_string(r) + ".COB");
  }
  // 250 characters is the longest value that survives the reader, and this entry must not exceed
  // it.
  qv::copyTerminated(p.RECENT_FILES[11], std::string(250, 'R'));
  p.SUPPRESS_SPLASH = '1';
  p.SPARE_EDITOR_OPTION = '1';
  qv::setText(p.ADDIN_AUTO_LAUNCH, "101010");
  for (int a = 0; a < qv::kAddIns; ++a)
    qv::copyTerminated(p.ADDIN_PROGRAMS[a], "C:\\TOOLS\\ADDIN" + std::to_string(a) + ".EXE");
  for (int m = 0; m < qv::kDefaultMenuItems; ++m) {
    auto& item = p.DEFAULT_MENU_ITEMS[m];
    // The levels run from 1 to 9 and start again, so every one is a digit the reader accepts. Item
    // index 19 gets level 2, as 19 % 9 is 1.
    item.LEVEL = static_cast<char>('1' + m % 9);
    qv::setText(item.EVENT_NAME, "EVENT-" + std::to_string(m));
    qv::setText(item.TEXT_LABEL, "&ITEM " + std::to_string(m));
    item.BITMAP_CHECKED = static_cast<std::int16_t>(m);
    item.BITMAP_UNCHECKED = 9999;
    item.TOOLBAR_SEQUENCE = static_cast<std::int16_t>(20 - m);
  }
  // The snap must not be X'00' here, because that is written as "N" and would not come back
  // unchanged.
  p.SNAP = 'F';
  p.AUTO_GROUP = 'Y';
  p.SHOW_VALUES = 'N';
  p.PREVENT_UPDATE_CHECK = 'Y';
  qv::setText(p.FUTURE_OPTIONS, "ABCD");
  return p;
}

TEST_F(ProfileFile, EveryFieldOfTheFileComesBackAsItWasWritten) {
  const ApplicationProfile rich = richProfile();
  writeProfile(file_, rich);
  const ApplicationProfile back = readProfile(file_);
  // The whole record is compared, so a new field that goes into the file needs a value in
  // richProfile() to be tested here.
  EXPECT_TRUE(qv::test::sameRecord(back, rich)) << qv::test::firstDifference(back, rich);
  const std::string text = fileText(file_);
  EXPECT_NE(text.find("\r\nCOBOLFormat 1-TO-74=ON\r\n"), std::string::npos);
  // Just the chosen format has a line; the others are left out and not written as OFF.
  EXPECT_EQ(text.find("COBOLFormat 7-TO-72"), std::string::npos);
  // This is index 3: styles 4294967292 and 1000000002, size 803 by 600, an empty text as one
  // space, and mode A because the index is odd.
  EXPECT_NE(text.find("\r\nEMBEDED-WINDOW Default=+4294967292,+1000000002,+000000803x+000000600, ,A,"),
            std::string::npos);
  // Type 2 is followed by 1024 by -1, then by the cells 0 and 1 with widths 0 and 15, written with
  // three digits.
  EXPECT_NE(text.find("\r\nDefault TYPE=2,+000001024x+4294967295,000,15,015,15,"), std::string::npos);
  // Index 19 is key 20, with level 2, bitmap 19 and toolbar sequence 20 - 19 = 1, each number in
  // four digits.
  EXPECT_NE(text.find("\r\n20=2,EVENT-19,&ITEM 19,0019,9999,0001\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nHistories=OFF\r\nOldContinue=ON\r\n"), std::string::npos);
}

TEST_F(ProfileFile, TheWriterNormalisesLanguagesAndEmptyMenuTexts) {
  ApplicationProfile p = defaultProfile();
  qv::setText(p.LANGUAGE_NAMES[1], "english");
  qv::setText(p.DEFAULT_MENU_ITEMS[0].EVENT_NAME, "EV");  // label all X'00': not in use
  p.DEFAULT_MENU_ITEMS[1].LEVEL = '\0';
  qv::setText(p.DEFAULT_MENU_ITEMS[1].EVENT_NAME, "EV2");
  qv::setText(p.DEFAULT_MENU_ITEMS[1].TEXT_LABEL, "LABEL    LATER");
  auto item = qv::test::pathItem(file_);
  // The entry is called directly on p because the writer also changes the record it is given, and
  // the next two checks look at those changes.
  QVE_PROF_WRITE(item.data(), &p);
  EXPECT_EQ(std::string(p.LANGUAGE_NAMES[1], 7), "ENGLISH");
  EXPECT_EQ(std::string(p.DEFAULT_MENU_ITEMS[0].TEXT_LABEL, 20), std::string(20, ' '));
  const std::string text = fileText(file_);
  EXPECT_NE(text.find("\r\nLanguage2=ENGLISH\r\n"), std::string::npos);
  // An item whose label is empty gets no line, although it has an event name.
  EXPECT_EQ(text.find("01="), std::string::npos);
  // The level X'00' is written as 0, and the label ends at its run of four spaces, so LATER is
  // dropped.
  EXPECT_NE(text.find("\r\n02=0,EV2,LABEL,0000,0000,0000\r\n"), std::string::npos);
}

struct RoundTrip {
  const char* what;
  std::string file;
  std::vector<std::string> written;  // lines the writer must produce
};

// A file read, written and read again gives the same record, in the writer's forms.
TEST_F(ProfileFile, EdgeCasesSurviveARoundTrip) {
  // The long path is 3 + 260 characters and is cut to 250, which leaves 247 letters L. AutoGroup
  // stands under the unknown [MORE], where TOOLS is still current, so it is stored and written.
  const std::vector<RoundTrip> cases = {
      {"number formats",
       lines({"[CONTROLS]", "EDIT=300,-12", "CHECKBOX=+0000000000007x8", "TREEVIEW=4294967295,0,"}),
       {"EDIT=+000000300,+000000012,", "CHECKBOX=+000000007,+000000008,",
        "TREEVIEW=+4294967295,+000000000,"}},
      {"comments and blank lines",
       lines({"; mine", "", "[TOOLS]", "# also mine", "Snap=C", "", "; end"}),
       {"[TOOLS]", "Snap=C"}},
      {"long values",
       lines({"[FILES]", "Recent1=C:\\" + std::string(260, 'L'), "[LANGUAGES]",
              "Language3=" + std::string(30, 'N')}),
       {"Recent1=C:\\" + std::string(247, 'L'), "Language3=" + std::string(20, 'N')}},
      {"unknown keys and sections",
       lines({"[EXTRAS]", "Colour=RED", "[TOOLS]", "Colour=BLUE", "Snap=F", "[MORE]", "AutoGroup=Y"}),
       {"Snap=F", "AutoGroup=Y"}},
      {"CR LF lines",
       lines({"[FILES]", "Extension=CBL", "[PANELS]", "Histories=OFF"}, "\r\n"),
       {"Extension=CBL", "Histories=OFF"}},
      {"LF lines",
       lines({"[FILES]", "Extension=CBL", "[PANELS]", "Histories=OFF"}, "\n"),
       {"Extension=CBL", "Histories=OFF"}},
      {"no line end at the end", "[FILES]\r\nExtension=CBL", {"Extension=CBL"}},
      {"panel text and mode",
       lines({"[PANELS]", "POPUP-WINDOW Default=1,2,3X4,hello world,Q"}),
       {"POPUP-WINDOW Default=+000000001,+000000002,+000000003x+000000004,HELLO WORLD,Q,000,00,"}},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.what);
    ApplicationProfile first = readText(c.file);
    // The writer replaces the very file that was read, so the second read sees its output and not
    // the original text.
    writeProfile(file_, first);
    if (first.SNAP == '\0') first.SNAP = 'N';  // snap off is written as "N"
    const std::string text = fileText(file_);
    for (const std::string& line : c.written) {
      // The leading CR LF makes sure that the match starts a line. It also shows that the writer
      // uses CR LF when the file it replaces had plain LF.
      EXPECT_NE(text.find("\r\n" + line), std::string::npos) << line << "\n" << text;
    }
    // The file is built anew from the record, so comments and unknown keys are gone after a write.
    // This holds for all cases, as no expected line contains these words.
    EXPECT_EQ(text.find("Colour"), std::string::npos);
    EXPECT_EQ(text.find("mine"), std::string::npos);
    const ApplicationProfile second = readProfile(file_);
    EXPECT_TRUE(qv::test::sameRecord(first, second)) << qv::test::firstDifference(first, second);
  }
}

}  // namespace
