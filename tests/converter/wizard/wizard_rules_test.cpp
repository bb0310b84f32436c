// The wizard's rules without its windows: the conversion options the Options page gives, the
// protections of its rules, the steps' arguments from the pages, and the project file written
// (against a golden file, byte for byte) and read back in every form the reader must take.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "converter/wizard/conversion_options.h"
#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/project_commands.h"
#include "converter/wizard/project_file.h"
#include "converter/wizard/step_arguments.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_GOLDEN_PROJECT
#error "QV_GOLDEN_PROJECT names the golden project file"
#endif

namespace qv::wizard {
namespace {

using test::ScratchDirectory;

// Every byte becomes a blank, since these records hold fixed-width text in which blanks mean
// empty. The memset writes over the object as raw bytes, so it suits only plain records of
// character fields.
template <class Record>
Record blank() {
  Record r;
  std::memset(&r, ' ', sizeof r);
  return r;
}

// The record is blanked before the defaults go in, so an option that setOptionDefaults does not
// set reads as a blank and not as stray memory.
OptionsPage defaults() {
  OptionsPage o = blank<OptionsPage>();
  setOptionDefaults(o);
  return o;
}

std::string text(const ConversionOptions& o) {
  return std::string(o.begin(), o.end());
}

// Taking the array by reference keeps its width N, so a field filled to its last character needs
// no closing zero. Leading blanks survive the trim: the reader's test below expects "  D:\SRC"
// with both of them.
template <std::size_t N>
std::string field(const char (&f)[N]) {
  return std::string(trimmed(f));
}

// Each case changes a fresh set of defaults and compares the whole string of 21 characters, so an
// option that also disturbs another one's position fails too. The label distance is the twelfth
// character: '5' is taken over, while '8', '9' and 'X' fall back to '2'.
TEST(WizardRules, TheConversionOptionsOfThePage) {
  struct Case {
    const char* name;
    void (*change)(OptionsPage&);
    const char* options;
  };
  const Case cases[] = {
      {"the defaults", [](OptionsPage&) {}, "112NYNNNNNN2001100000"},
      {"distance 5", [](OptionsPage& o) { o.LABEL_DISTANCE = '5'; }, "112NYNNNNNN5001100000"},
      {"distance 8", [](OptionsPage& o) { o.LABEL_DISTANCE = '8'; }, "112NYNNNNNN2001100000"},
      {"distance 9", [](OptionsPage& o) { o.LABEL_DISTANCE = '9'; }, "112NYNNNNNN2001100000"},
      {"distance not a digit", [](OptionsPage& o) { o.LABEL_DISTANCE = 'X'; }, "112NYNNNNNN2001100000"},
      {"titles not aligned", [](OptionsPage& o) { o.ALIGN_TITLES = '0'; }, "112NNNNNNNN2001100000"},
      {"titles anything but 0", [](OptionsPage& o) { o.ALIGN_TITLES = 'X'; }, "112NYNNNNNN2001100000"},
      {"sunken, keys, push buttons",
       [](OptionsPage& o) { o.SUNKEN = '1', o.SOURCE_KEYS = '1', o.FIELD_BUTTONS = '1'; }, "111YYYNNNNN2001100000"},
      {"every colour", [](OptionsPage& o) { o.PANEL_BG = o.FIELD_BG = o.FIELD_FG = o.TEXT_FG = o.TEXT_BG = '1'; },
       "112NYNYYYYY2001100000"},
      {"no buttons, no menu", [](OptionsPage& o) { o.BUTTONS = '0', o.WINDOWS_MENU = '0'; }, "002NYNNNNNN2001100000"},
      {"the copies", [](OptionsPage& o) {
         // All nine fields get the opposite of their default, so characters 13 to 21 must all
         // flip: 001100000 becomes 110011111. A position filled with a constant would show up
         // here.
         o.SCALE = '1', o.ARIAL = '1', o.TOOLTIP = '0', o.PROTECT_FIRST = '0';
         o.ACCENT_BG = '1', o.ACCENT_BRIGHT = '1', o.GRAY_BG = '1', o.ACCENT_ARIAL = '1', o.BRIGHT_ARIAL = '1';
       }, "112NYNNNNNN2110011111"},
  };
  for (const Case& c : cases) {
    OptionsPage o = defaults();
    c.change(o);
    EXPECT_EQ(text(conversionOptions(o)), c.options) << c.name;
  }
  // The second argument is the digit to fall back on when neither format option is set. The
  // terminal format gives '2' although '1' is passed in, and with both options at '0' the '2'
  // passed in comes back.
  OptionsPage o = defaults();
  EXPECT_EQ(sourceFormatDigit(o, '1'), '1');
  o.FORMAT_STANDARD = '0', o.FORMAT_TERMINAL = '1';
  EXPECT_EQ(sourceFormatDigit(o, '1'), '2');
  o.FORMAT_TERMINAL = '0';
  EXPECT_EQ(sourceFormatDigit(o, '2'), '2') << "neither set: as it was";
}

// The rules change both the page and its attributes: in every case here a field that ends up
// protected also ends up as '0'. With an accent colour and a text background, GRAY_BG goes in as
// '1' and comes out protected and '0', so the third character is 'P' in one string and '0' in the
// other.
TEST(WizardRules, TheOptionsRulesProtectWhatAnotherOptionMakesMeaningless) {
  struct Case {
    const char* name;
    void (*change)(OptionsPage&);
    const char* protectedFields;  // fields 2, 21, 24, 25, 26: 'P' protected, '.' released
    const char* values;           // the same fields' values after the rules
  };
  const Case cases[] = {
      {"the defaults: no static text is accented", [](OptionsPage&) {}, "P.PP.", "01000"},
      {"no buttons: no tooltip", [](OptionsPage& o) { o.BUTTONS = '0'; }, "PPPP.", "00000"},
      {"accented by colour", [](OptionsPage& o) { o.ACCENT_BG = '1', o.SUNKEN = '1', o.GRAY_BG = '1'; }, ".....",
       "11100"},
      {"accented, with a text background", [](OptionsPage& o) { o.ACCENT_BG = '1', o.TEXT_BG = '1', o.GRAY_BG = '1'; },
       "..P..", "01000"},
      {"accented when bright, with Arial everywhere",
       [](OptionsPage& o) { o.ACCENT_BRIGHT = '1', o.ARIAL = '1', o.ACCENT_ARIAL = '1', o.BRIGHT_ARIAL = '1'; },
       "...PP", "01000"},
      {"Arial everywhere without accents", [](OptionsPage& o) { o.ARIAL = '1', o.BRIGHT_ARIAL = '1'; }, "P.PPP",
       "01000"},
  };
  // Field numbers count from 1, so field f has its attribute at index f - 1.
  const int fields[] = {2, 21, 24, 25, 26};
  for (const Case& c : cases) {
    OptionsPage o = defaults();
    c.change(o);
    FieldAttribute attributes[OptionsField::kCount] = {};
    // A field protected before is released again when the rules no longer fix it.
    for (FieldAttribute& a : attributes) a.OPTION = 'P';
    applyOptionsRules(o, attributes);
    std::string shownProtected, values;
    for (const int f : fields) shownProtected += attributes[f - 1].OPTION == 'P' ? 'P' : '.';
    // The order here must be that of the field numbers above, because the two expected strings are
    // read side by side, position by position.
    for (char* v : {&o.SUNKEN, &o.TOOLTIP, &o.GRAY_BG, &o.ACCENT_ARIAL, &o.BRIGHT_ARIAL}) values += *v;
    EXPECT_EQ(shownProtected, c.protectedFields) << c.name;
    EXPECT_EQ(values, c.values) << c.name;
    // Field 1 belongs to none of the rules. It was protected before the call and must still be so,
    // which fails if the rules start by releasing everything.
    EXPECT_EQ(attributes[0].OPTION, 'P') << c.name << ": the rules touch only their own fields";
  }
}

// The folder and pattern are joined with exactly one backslash, whether or not the folder was
// typed with one. A blank program pattern leaves the folder with its closing backslash, as in
// D:\SRC\, while the output folder loses its own. A run of three blanks ends a folder's name, but
// one or two are part of it.
TEST(WizardRules, TheStepsArgumentsFromThePages) {
  struct Case {
    const char* name;
    std::string output, sources, pattern, programs;
    const char* outputArgument;
    const char* scanSources;
    const char* programSources;
  };
  const std::string longFolder = "C:\\" + std::string(247, 'D');  // 250 characters
  const std::string fullFolder = "C:\\" + std::string(252, 'D');  // 255
  const Case cases[] = {
      {"a closing backslash goes", "D:\\OUT\\", "D:\\SRC", "*.cob", "", "D:\\OUT", "D:\\SRC\\*.cob", "D:\\SRC\\"},
      {"no closing backslash", "D:\\OUT", "D:\\SRC\\", "*.COB", "AB*.COB", "D:\\OUT", "D:\\SRC\\*.COB",
       "D:\\SRC\\AB*.COB"},
      {"one blank stays, three end the folder", "D:\\MY OUT\\", "D:\\MY   DIR", "*.cob", "", "D:\\MY OUT",
       "D:\\MY\\*.cob", "D:\\MY\\"},
      {"two blanks stay", "D:\\OUT", "D:\\MY  DIR", "*.cob", "", "D:\\OUT", "D:\\MY  DIR\\*.cob", "D:\\MY  DIR\\"},
      {"a long folder cuts the pattern", "D:\\OUT", longFolder, "ABCDEFGH", "", "D:\\OUT",
       nullptr, nullptr},
      {"a full folder takes no pattern", "D:\\OUT", fullFolder, "*.cob", "", "D:\\OUT", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    DirectoriesPage d = blank<DirectoriesPage>();
    // Blank pages stand for fields the user left empty, so what a case does not set cannot carry
    // over from the case before.
    ExecutionPage e = blank<ExecutionPage>();
    setText(d.OUTPUT_DIRECTORY, c.output);
    setText(d.SOURCE_DIRECTORY, c.sources);
    setText(d.SOURCE_PATTERN, c.pattern);
    setText(d.PANEL_LIBRARY, "D:\\LIB\\PANELS.SOR");
    setText(d.SCRIPT_FILE, "D:\\QV.SCR");
    setText(e.PROGRAM_PATTERN, c.programs);
    setText(e.PANEL_PATTERN, "PAN6*");
    const StepArguments a = stepArguments(d, e);
    EXPECT_EQ(field(a.OUTPUT_DIRECTORY), c.outputArgument) << c.name;
    EXPECT_EQ(field(a.PANEL_LIBRARY), "D:\\LIB\\PANELS.SOR") << c.name;
    EXPECT_EQ(field(a.PANEL_PATTERN), "PAN6*") << c.name;
    EXPECT_EQ(field(a.SCRIPT_FILE), "D:\\QV.SCR") << c.name;
    // The two cases with long folders give no expected text here, and comparing a string with a
    // null pointer is undefined. Their results are checked after the loop.
    if (c.scanSources != nullptr) {
      EXPECT_EQ(field(a.SCAN_SOURCES), c.scanSources) << c.name;
      EXPECT_EQ(field(a.PROGRAM_SOURCES), c.programSources) << c.name;
    }
  }
  DirectoriesPage d = blank<DirectoriesPage>();
  ExecutionPage e = blank<ExecutionPage>();
  setText(d.SOURCE_DIRECTORY, longFolder);
  setText(d.SOURCE_PATTERN, "ABCDEFGH");
  // The full 255 characters are compared untrimmed: 250 of the folder, one backslash and the four
  // of the pattern that still fit.
  EXPECT_EQ(std::string(stepArguments(d, e).SCAN_SOURCES, 255), longFolder + "\\ABCD") << "what remains of 255";
  setText(d.SOURCE_DIRECTORY, fullFolder);
  // A folder of 255 characters fills the field, so not even the backslash is added.
  EXPECT_EQ(std::string(stepArguments(d, e).SCAN_SOURCES, 255), fullFolder);
}

// The pages of a project, as the golden file keeps them.
struct Pages {
  DirectoriesPage directories = blank<DirectoriesPage>();
  OptionsPage options = defaults();
  ExecutionPage execution = blank<ExecutionPage>();
  // The result refers to the members of this object and does not copy them: a later read() shows
  // in the Pages, and a change made to the Pages is what the next write() saves. The Pages must
  // therefore outlive the ProjectCommands made from them.
  ProjectPages all() { return {directories, options, execution}; }
};

// These values have to agree with the golden file, so a change to one that is saved needs a new
// golden file. The project's own path is free, because saves under different names are compared
// with the same file.
Pages goldenPages(const std::string& projectFile) {
  Pages p;
  setText(p.directories.PROJECT_FILE, projectFile);
  setText(p.directories.SOURCE_DIRECTORY, "C:\\QV CONVERSION\\SOURCES");
  setText(p.directories.PANEL_LIBRARY, "C:\\QV CONVERSION\\PANELS.SOR");
  setText(p.directories.OUTPUT_DIRECTORY, "C:\\QV CONVERSION\\OUT");
  setText(p.directories.SCRIPT_FILE, "C:\\QV CONVERSION\\QVCONV.SCR");
  setText(p.directories.SOURCE_PATTERN, "*.COB");
  setText(p.execution.PANEL_PATTERN, "CUST*");
  p.execution.RUN_SCAN = '1';
  p.execution.RUN_PANELS = '0';
  p.execution.RUN_PROGRAMS = '0';
  // The tooltip is switched off by hand because no option rules run here. On the real page,
  // switching the buttons off clears it.
  p.options.BUTTONS = '0';
  p.options.TOOLTIP = '0';
  p.options.SCALE = '1';
  return p;
}

// The pages are altered between the save and the read, so each check tells a value restored from
// the file from one that merely stayed in memory.
TEST(ProjectFile, ASaveIsTheGoldenFileAndReadsBackInUpperCase) {
  ScratchDirectory dir("qv-project file");
  const std::string path = dir.file("MY PROJECT.QC2");
  Pages p = goldenPages(path);
  ConversionProfile profile;
  ProjectCommands project(p.all(), profile);
  project.write();
  EXPECT_EQ(ScratchDirectory::read(path), ScratchDirectory::read(QV_GOLDEN_PROJECT));
  EXPECT_FALSE(ScratchDirectory::exists(path + "~new")) << "written whole";

  setText(p.directories.SOURCE_DIRECTORY, "c:\\qv conversion\\sources");
  // The program pattern was blank when the project was saved. It comes back as *.COB because the
  // key of the source pattern fills both fields, so ORD* is lost.
  setText(p.execution.PROGRAM_PATTERN, "ORD*");
  p.options.LABEL_DISTANCE = '5';
  project.read();
  EXPECT_EQ(field(p.directories.SOURCE_DIRECTORY), "C:\\QV CONVERSION\\SOURCES") << "a path with a blank, whole";
  EXPECT_EQ(field(p.execution.PROGRAM_PATTERN), "*.COB") << "both patterns from one key";
  EXPECT_EQ(p.options.LABEL_DISTANCE, '5') << "not kept in the file";
  EXPECT_EQ(p.options.SCALE, '1');
  EXPECT_EQ(p.execution.RUN_SCAN, '1');
}

// The format digit travels through the profile and not through the project file: write() stores it
// there and read() sets the two format options from it. Before the first save the read leaves the
// options as they are.
TEST(ProjectFile, TheCopybookFormatOfTheLastSaveComesBackAtEachRead) {
  ScratchDirectory dir("qv-project-format");
  Pages p = goldenPages(dir.file("P.QC2"));
  ConversionProfile profile;
  ProjectCommands project(p.all(), profile);
  p.options.FORMAT_STANDARD = '0', p.options.FORMAT_TERMINAL = '1';
  project.read();
  EXPECT_EQ(p.options.FORMAT_TERMINAL, '1') << "no save yet: the file does not say";
  project.write();
  EXPECT_EQ(profile.sourceFormat(), '2');
  // The options are turned back after the save, so only the '2' in the profile can restore the
  // terminal format.
  p.options.FORMAT_STANDARD = '1', p.options.FORMAT_TERMINAL = '0';
  project.read();
  EXPECT_EQ(p.options.FORMAT_STANDARD, '0');
  EXPECT_EQ(p.options.FORMAT_TERMINAL, '1');
  EXPECT_EQ(profile.sourceFormat(), '2');
}

// The text goes straight to the parser, without a file. A key must begin in the first column,
// blanks before the = are ignored, and a second = ends the value. A line may end in a bare line
// feed or in nothing at all, and a field whose key is missing stays blank.
TEST(ProjectFile, EveryFormTheReaderTakes) {
  struct Case {
    const char* name;
    const char* text;
    void (*check)(const ProjectFileImage&);
  };
  const Case cases[] = {
      {"lower case", "cobolsourcedir=d:\\src\r\n",
       [](const ProjectFileImage& i) { EXPECT_EQ(field(i.SOURCE_DIRECTORY), "D:\\SRC"); }},
      {"a blank before the key", " COBOLSourceDir=D:\\SRC\r\n",
       [](const ProjectFileImage& i) { EXPECT_EQ(field(i.SOURCE_DIRECTORY), ""); }},
      {"blanks before the =", "COBOLSourceDir   =D:\\SRC\n",
       [](const ProjectFileImage& i) { EXPECT_EQ(field(i.SOURCE_DIRECTORY), "D:\\SRC"); }},
      {"blanks after it belong to the value", "COBOLSourceDir=  D:\\SRC",
       [](const ProjectFileImage& i) { EXPECT_EQ(field(i.SOURCE_DIRECTORY), "  D:\\SRC"); }},
      {"an = in the value ends it", "ScriptLocation=D:\\A=B.SCR\r\n",
       [](const ProjectFileImage& i) { EXPECT_EQ(field(i.SCRIPT_FILE), "D:\\A"); }},
      {"only MiscPreferences=1", "MiscPreferences=1\r\n",
       [](const ProjectFileImage& i) {
         // A short preferences value is filled up with zeros, one digit and 18 zeros here, while a
         // file without the key leaves all 19 characters blank.
         EXPECT_EQ(std::string(i.PREFERENCES, 19), "1000000000000000000");
         EXPECT_EQ(field(i.SOURCE_DIRECTORY), "");
         EXPECT_EQ(i.PRESCAN, ' ');
       }},
      {"a switch takes the first character", "ConvertPanelsSwitch=YES\r\n",
       [](const ProjectFileImage& i) { EXPECT_EQ(i.CONVERT_PANELS, 'Y'); }},
      {"a later line wins", "PanelSorLib=A.SOR\r\nPanelSorLib=B.SOR\r\n",
       [](const ProjectFileImage& i) { EXPECT_EQ(field(i.PANEL_LIBRARY), "B.SOR"); }},
      {"a pattern cut to its width", "PANELSelectionPattern=ABCDEFGHIJ\r\n",
       [](const ProjectFileImage& i) { EXPECT_EQ(field(i.PANEL_PATTERN), "ABCDEFGH"); }},
      {"a key alone, other keys and blank lines", "COBOLSourceDir\r\n\r\nNoSuchKey=1\r\n",
       [](const ProjectFileImage& i) { EXPECT_EQ(field(i.SOURCE_DIRECTORY), ""); }},
      {"no file", "", [](const ProjectFileImage& i) {
         EXPECT_EQ(std::string(i.PREFERENCES, 19), std::string(19, ' '));
         EXPECT_EQ(i.CONVERT_PROGRAMS, ' ');
       }},
  };
  for (const Case& c : cases) {
    // The checks run inside the case's own function, which does not know the case's name. The
    // trace adds it to any failure.
    SCOPED_TRACE(c.name);
    c.check(readProjectText(c.text));
  }
  // A file that is not there reads as an empty one: the pages go blank.
  ScratchDirectory dir("qv-project-none");
  // The pages start filled, so the blanks checked below can only come from the read.
  Pages p = goldenPages(dir.file("NONE.QC2"));
  ConversionProfile profile;
  ProjectCommands(p.all(), profile).read();
  EXPECT_EQ(field(p.directories.PANEL_LIBRARY), "");
  EXPECT_EQ(p.execution.RUN_SCAN, ' ');
  // A blank is neither '0' nor '1': reading a missing file does not bring the default options
  // back.
  EXPECT_EQ(p.options.BUTTONS, ' ');
}

}  // namespace
}  // namespace qv::wizard
