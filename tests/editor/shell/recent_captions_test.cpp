// Recent-file captions of the File menu: whole paths, shortened paths, empty slots, and the bounds
// of the caption and of the path.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/design/recent_captions.h"

namespace {

// Each test runs a path through captionOf, which calls QVE_RECENT_LOADER on fresh buffers and
// returns all 58 bytes, and compares that with what written() builds. Both mark unwritten bytes
// with '#', so one comparison checks the caption and where writing stopped.
constexpr std::int16_t kMenuWidth = 28;

// The 50-character caption after the call, with '#' where nothing was written.
std::string captionOf(const std::string& path, std::int16_t width = kMenuWidth, char filler = '\0') {
  char item[255];
  // The path is copied without a terminator, so the filler supplies it: the default NUL ends the
  // path, a space leaves the item with none.
  std::memset(item, filler, sizeof item);
  std::memcpy(item, path.data(), std::min(path.size(), sizeof item));
  char caption[50 + 8];
  std::memset(caption, '#', sizeof caption);
  QVE_RECENT_LOADER(&width, caption, item);
  // The explicit length keeps the NULs inside the caption.
  return std::string(caption, sizeof caption);
}

// Pads with spaces to the width, then with '#' to 58; the width may not exceed 58, or the
// subtraction wraps.
std::string written(const std::string& text, std::size_t width = kMenuWidth) {
  std::string caption = text;
  caption.resize(width, ' ');
  return caption + std::string(58 - width, '#');
}

TEST(RecentCaptions, PathsThatFitAreShownWholeAndLongerOnesKeepStartAndName) {
  const struct {
    const char* what;
    std::string path;
    std::string caption;  // of the 28 characters written
  } cases[] = {
      {"27 characters", "C:\\APPS\\PANELS\\CUSTMAIN.COB",
       std::string("C:\\APPS\\PANELS\\CUSTMAIN.COB") + '\0'},
      {"28 characters", "C:\\APPS\\PANELS\\CUSTMAIN1.COB", "C:\\APPS\\PANELS\\...\\CUSTMAIN1"},
      {"a long path", "C:\\DEVELOPMENT\\APPLICATIONS\\PANELS\\CUSTMAIN.COB",
       "C:\\DEVELOPMENT\\A...\\CUSTMAIN"},
      {"no backslash", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123.COB", "ABCDEFGHIJKLMNO...ABCDEFGHIJ"},
      {"a name of more than nine characters", "C:\\PANELS\\ORDERENTRYMAIN.COB",
       "C:\\PANELS\\ORDER...\\ORDERENTR"},
      {"a name ended by a space", "C:\\PANELS\\GROUP ONE\\MY PANEL.COB", "C:\\PANELS\\GROUP ONE\\MY...\\MY"},
      {"a name after the path's end is not looked at",
       std::string("C:\\APPLICATIONS\\PANELS\\NAME.COB") + '\0' + "\\JUNK\\LATER",
       "C:\\APPLICATIONS\\PANE...\\NAME"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(captionOf(c.path), written(c.caption)) << c.what;
  }
}

TEST(RecentCaptions, APathWithoutItsNulIsShortenedLikeAnyLongPath) {
  EXPECT_EQ(captionOf("C:\\SOME\\PATH\\FILE.COB", kMenuWidth, ' '),
            written("C:\\SOME\\PATH\\FILE.CO...\\FILE"));
}

TEST(RecentCaptions, AnEmptySlotGivesAnEmptyCaption) {
  // An empty slot is filled with NULs, not with the spaces that follow a shown path.
  EXPECT_EQ(captionOf(""), std::string(28, '\0') + std::string(30, '#'));
  EXPECT_EQ(captionOf(""), captionOf("")) << "and stays empty when shown again";
}

TEST(RecentCaptions, NothingIsWrittenBeyondTheCaption) {
  // A width of 60 is cut to the caption's 50.
  EXPECT_EQ(captionOf("C:\\X.COB", 60), written(std::string("C:\\X.COB") + '\0', 50));
  EXPECT_EQ(captionOf("C:\\X.COB", -1), std::string(58, '#'));
  // Dots and five characters of the name's part use up all 8, leaving none for the start.
  EXPECT_EQ(captionOf("C:\\PANELS\\ORDERS.COB", 8), "...\\ORDE" + std::string(50, '#'));
}

}  // namespace
