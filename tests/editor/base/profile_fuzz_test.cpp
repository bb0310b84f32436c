// Profile files are outside input: mutated profiles (a fixed seed) are read and written again with
// a guard region behind the record and the path item. No input may crash the reader, write past
// the record or the item, or give a file that the reader and writer do not settle on.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/editor/base/profile_test_support.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::ApplicationProfile;
using qv::test::fileText;
using qv::test::Guarded;
using qv::test::putFile;

constexpr int kInputs = 1500;
constexpr int kSettledEvery = 5;  // writing costs more than reading: every fifth input goes round twice

// Pieces that mean something to the reader, so that mutations reach its rules.
const std::vector<std::string> kTokens = {
    "[",
    "]",
    "=",
    ",",
    "x",
    "X",
    "+",
    "-",
    " ",
    "     ",
    "\\    ",
    "\r",
    "\n",
    "\r\n",
    ";",
    "#",
    std::string(1, '\0'),
    "\xFF",
    "[PANELS]",
    "[TOOLS]",
    "[FILES]",
    "[DEFAULT MENU ITEMS]",
    "[CONTROLS]",
    "=ON",
    "=TRUE",
    "4294967296",
    "99999999999999999999",
    "000,00,",
    "299,15",
    std::string(320, 'A'),
    "Recent12=",
    "AddIn6=",
    "20=9,",
    "MAIN-MDI Default=",
    "Default TYPE=7,",
    "PanelSource=",
};

std::string seedProfile() {
  ApplicationProfile p = qv::test::defaultProfile();
  qv::copyTerminated(p.PANEL_SOURCE_DIRECTORY, "C:\\APPS\\PANELS\\");
  qv::copyTerminated(p.RECENT_FILES[0], "C:\\APPS\\PANELS\\CUSTMAIN.COB");
  qv::copyTerminated(p.ADDIN_PROGRAMS[5], "C:\\TOOLS\\ADD.EXE");
  p.ADDIN_AUTO_LAUNCH[5] = '1';
  auto& item = p.DEFAULT_MENU_ITEMS[19];
  item.LEVEL = '1';
  qv::setText(item.EVENT_NAME, "HELP-ABOUT");
  qv::setText(item.TEXT_LABEL, "&ABOUT");
  p.PANEL_TYPE_DEFAULTS[6].STATUS_BAR[19] = {120, 13};
  qv::test::ScratchDirectory dir("qv profile fuzz seed");
  qv::test::writeProfile(dir.file("SEED.INI"), p);
  return fileText(dir.file("SEED.INI"));
}

std::string mutated(const std::string& seed, std::mt19937& random) {
  std::string text = seed;
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const std::size_t mutations = 1 + pick(8);
  for (std::size_t m = 0; m < mutations; ++m) {
    const std::size_t at = text.empty() ? 0 : pick(text.size());
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
        if (!text.empty()) text[at] = static_cast<char>(pick(256));
        break;
      case 3:
      case 4:
      case 5:
        text.insert(at, kTokens[pick(kTokens.size())]);
        break;
      case 6:
      case 7:
        text.erase(at, pick(40));
        break;
      case 8: {  // a line again somewhere else
        const std::size_t start = text.rfind('\n', at);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        const std::string line = text.substr(from, text.find('\n', at) - from);
        text.insert(pick(text.size() + 1), line + "\n");
        break;
      }
      default:
        text.resize(at);
        break;
    }
  }
  return text;
}

// Calls a profile entry with a copy of the record and a path item, each with a guard region behind
// it; the record as the entry left it comes back. False when a guard was touched.
bool guardedCall(void (*entry)(char*, ApplicationProfile*), const std::string& path,
                 ApplicationProfile& profile) {
  Guarded<sizeof(ApplicationProfile)> record;
  Guarded<qv::kPathWidth> item;
  std::memcpy(record.data(), &profile, sizeof profile);
  const auto given = qv::test::pathItem(path);
  std::memcpy(item.data(), given.data(), given.size());
  entry(static_cast<char*>(item.data()), static_cast<ApplicationProfile*>(record.data()));
  std::memcpy(&profile, record.data(), sizeof profile);
  return record.guardIntact() && item.guardIntact();
}

bool guardedRead(const std::string& path, ApplicationProfile& out) {
  std::memset(&out, 0, sizeof out);
  return guardedCall(&QVE_PROF_READ, path, out);
}

bool guardedWrite(const std::string& path, ApplicationProfile profile) {
  return guardedCall(&QVE_PROF_WRITE, path, profile);
}

TEST(ProfileFuzz, MutatedProfilesAreReadWithinTheRecordAndSettleWhenWrittenAgain) {
  qv::test::ScratchDirectory dir("qv profile fuzz");
  const std::string input = dir.file("INPUT.INI");
  const std::string output = dir.file("OUTPUT.INI");
  const std::vector<std::string> seeds = {seedProfile(), fileText(QV_PROFILE_FIXTURES "/default.ini")};
  ASSERT_FALSE(seeds[1].empty());
  qv::test::BoxWatcher watcher;  // a box here would be a fault; the watcher keeps it from hanging the run
  std::mt19937 random(20260521);
  for (int n = 0; n < kInputs; ++n) {
    const std::string text = mutated(seeds[n % seeds.size()], random);
    putFile(input, text);
    ApplicationProfile first, second, third;
    ASSERT_TRUE(guardedRead(input, first)) << "input " << n;
    if (n % kSettledEvery != 0) continue;
    ASSERT_TRUE(guardedWrite(output, first)) << "input " << n;
    ASSERT_TRUE(guardedRead(output, second)) << "input " << n;
    ASSERT_TRUE(guardedWrite(output, second)) << "input " << n;
    // From the second pass on, the file is settled: what is read back is written the same way.
    const std::string settled = fileText(output);
    ASSERT_TRUE(guardedRead(output, third)) << "input " << n;
    ASSERT_TRUE(qv::test::sameRecord(second, third))
        << "input " << n << ": " << qv::test::firstDifference(second, third);
    ASSERT_TRUE(guardedWrite(output, third)) << "input " << n;
    ASSERT_EQ(fileText(output), settled) << "input " << n << ":\n" << text;
  }
  EXPECT_TRUE(watcher.seen().empty());
}

}  // namespace
