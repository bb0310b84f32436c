// One run of the copybook reader: the ten records it fills and everything it keeps while it
// reads, from the start of the call to the end of the load. Each part of the work is a group of
// member functions in a file of its own: the start and end of the call, the comment lines, the
// items of the four areas, the image, its controls and its colours.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/help_text_file.h"
#include "editor/model/panel_model.h"
#include "floor/copybook/copybook_lines.h"
#include "floor/copybook/copybook_tokens.h"
#include "floor/copybook/copybook_values.h"

namespace qv::reader {

constexpr std::size_t kImageBufferSize = 98304;
constexpr int kEventNameLimit = 1000;
constexpr int kFieldNumberLimit = 1000;
constexpr int kMaskLimit = 100;
constexpr int kStatusCellLimit = 20;
constexpr int kArrayLimit = 9;
constexpr std::int16_t kCurrentRevision = 30;

// What the value of the current item goes to.
enum class Target {
  None,
  XPosition,
  YPosition,
  Width,
  Height,
  TimeoutType,
  TimeoutSeconds,
  EventName,
  NamedColor,
  StringText,
  Image,
  ListData,
  FieldValue,
  CompanyKey,
  ApplicationKey,
  HelpStyle,
  HelpLocation,
};

enum class Group { None, Strings, EventIds, NamedColors };

struct EventName {
  std::string name;  // the 88-level name without the panel prefix, 21 characters at most
  std::int16_t id = 0;
  bool used = false;
};

struct ListOwner {
  int control = 0;
  bool lists = false;
};

// The first line of an item: its level, its name and the clauses the reader looks at.
struct ItemLine {
  int level = 0;
  // Views of the line's tokens, which stay as they are while the line is read.
  std::string_view name;      // the second token as written
  std::string_view third;     // the third token, "" when none
  std::string_view picture;   // the PICTURE without a closing period, "" when none
  bool pictureClosed = false; // the picture token ended the item with a period
  std::size_t valueAt = 0;    // index of the token after VALUE; 0 when there is no VALUE
  bool ended = false;         // the line's last token ends with a period
  std::size_t after = 0;      // index of the first token after the picture
};

class LoadRun {
 public:
  explicit LoadRun(model::ModelRecords records) : r(records) {}
  ~LoadRun();
  LoadRun(const LoadRun&) = delete;
  LoadRun& operator=(const LoadRun&) = delete;
  void run();

 private:
  // load_start.cpp: the start of every call, the files of a load and its end.
  void takeClock();
  void startPanel();
  bool openCopybook();
  void readLines();
  void endLoad();
  void finalStatus();
  std::string folder() const;

  // load_companion.cpp: the companion file and the repairs it lists.
  std::string companionPath(std::string_view name) const;
  void lookAtCompanion();
  bool openCompanion();
  void companionLine(std::string_view text);
  void repair(std::initializer_list<std::string_view> lines);
  void closeCompanion();
  void settleCompanion();
  // A PICTURE of the copybook that the panel's definition does not share: noted, and told at the
  // end of an editing load in one box.
  void pictureChange(std::string_view name, std::string_view written, std::string_view defined);
  void tellPictureChanges();

  // name_check.cpp: a panel name in the copybook that is not the file's.
  void nameCheck(std::string_view found);

  // comment_lines.cpp: header, description, history and help-text lines.
  void commentLine(const copybook::CopybookLine& line);
  void headerLine();
  void helpControl(const copybook::CopybookLine& line);
  void helpText(const copybook::CopybookLine& line);
  void writeHelpRecord();
  void refreshHelp();
  void refreshHelpRecord(model::HelpTextRecord& h);
  std::string_view helpStatus(std::string_view operation, model::HelpTextRecord& h);

  // area_items.cpp: the data lines, the areas and the items of panel-1.
  void dataLine(const copybook::CopybookLine& line);
  ItemLine itemLine(std::size_t i) const;
  void areaLine(const ItemLine& item, std::size_t i);
  void panel1Item(const ItemLine& item);
  void startValue(const copybook::CopybookLine& line, const ItemLine& item);
  void endItem();
  void deliver();
  void takeNumber(std::int32_t& field);
  void takeEventName();
  void takeNamedColor();
  void takeStringText();
  void takeImageBytes();
  void takeMainKey(char* field, std::size_t width);
  // Copies the bytes to position `at` (1-based) of an area of `size` bytes, as far as they fit;
  // false when some did not.
  static bool putBounded(void* area, std::int64_t size, std::int64_t at, std::string_view bytes);
  // The name without the panel prefix, and whether it had the prefix.
  std::string_view unprefixed(std::string_view name, bool* had = nullptr) const;

  // list_items.cpp: the list containers and list data of panel-3.
  void panel3Item(const ItemLine& item);
  void listContainer(const ItemLine& item);
  void listColumn(const ItemLine& item);
  void listData(const ItemLine& item);
  void takeListData();

  // field_items.cpp: the fields and global items of panel-4.
  void panel4Item(const ItemLine& item);
  void fieldItem(const ItemLine& item);
  void arrayFields(int container, int array, const ItemLine& item, std::string_view picture);
  std::string definedPicture(const model::ControlRecord& c, std::string_view name, std::string_view picture);
  void takeFieldValue();

  // image_loading.cpp: the definition image into the model.
  void completeImage();
  bool expandImage();
  void widenImage();
  void takeHeader();
  void takeStrings();
  void takeMenus();
  void takeMasks();
  void takeTables();
  void repairStringCells();
  std::string menuName(std::int16_t id);
  // Bytes of the image into `to`; what lies outside it reads as zero. Returns the bytes inside.
  std::int64_t imageRead(std::int64_t at, void* to, std::int64_t n) const;
  std::int16_t imageWord(std::int64_t at) const;

  // image_controls.cpp: control entries, definition blocks, masks and fonts; the completion.
  void takeControls();
  void takeControl(int i, std::int64_t at, int entryLength);
  void takeBlock(model::ControlRecord& c);
  void describeEntries(model::ControlRecord& c, std::uint8_t* block);
  void maskInto(std::uint8_t mask, char* options);
  void completeControls();

  // image_colors.cpp: colour numbers into red, green and blue.
  void resolveColors();

 public:
  model::ModelRecords r;

 private:
  // The call.
  std::string date_, time_, machine_;
  std::string startName_;    // the panel name as the caller gave it, to its first blank
  std::string nameAtStart_;  // the same in upper case
  std::string prefix_;       // the panel name that begins item names, followed by "-"
  std::string headerName_;   // the name the header gave when it differed from the file's
  std::string panelTypeName_;
  std::string copybook_;     // the file's bytes
  bool ended_ = false;       // a load that stopped with 128 or 256
  bool repaired_ = false;
  std::vector<std::string> pictureChanges_;  // "NAME PIC X(45), defined X(30)"
  std::int16_t headerLoader_ = 0, headerPacker_ = 0;

  // The companion file.
  std::FILE* companion_ = nullptr;
  bool companionKept_ = false;  // a tool's load of a panel another session has open: left alone

  // The lines.
  copybook::CopybookLine line_;
  std::vector<copybook::Token> tokens_;

  // The help texts.
  model::HelpIoBlock helpIo_{};
  model::HelpTextRecord help_{};
  char helpKind_ = 0;  // 'A', 'E', 'F', 'X' while a record is being built
  int helpAt_ = 1, firstExtraAt_ = 1, secondExtraAt_ = 1;
  bool helpSeen_ = false;
  char helpLanguage_[2] = {'0', '0'};

  // The areas and their items.
  std::array<bool, 5> areas_{};
  int area_ = 0;
  Group group_ = Group::None;
  Target target_ = Target::None;
  copybook::ItemValue value_;
  int pictureLength_ = 0;
  std::string itemName_;
  std::int64_t poolAt_ = 1;  // the next position of the pool, 1-based; it may pass the pool's end
  std::int64_t heapAt_ = 1;  // the same for the heap
  std::vector<EventName> events_;
  int namedColor_ = 0;
  int stringGroups_ = 0;
  bool poolFull_ = false, imageFull_ = false, heapFull_ = false;

  // Panel-3.
  int containers_ = 0;
  int listControl_ = 0;   // the control whose list data follows, 0 none
  std::int64_t listShift_ = 0;  // panel-3 position minus heap position of its list
  std::string listBase_;  // the name that begins the list view's column items
  int nextColumn_ = 0;

  // Panel-4.
  int field_ = 0, pending_ = 0;
  std::string arrayBase_;
  int valueControl_ = 0;  // the control whose initial value follows, 0 none
  bool globalBlock_ = false;  // inside the global items a main panel's fields follow

  // The image.
  std::vector<std::uint8_t> image_;
  bool imageDone_ = false;
  std::int64_t gap_ = 0;  // bytes inserted by the widening of old revisions
  struct MaskText {
    std::int64_t at = 0;
    int length = 0;
  };
  std::vector<MaskText> masks_;
  std::array<ListOwner, kFieldNumberLimit + 1> owners_{};
};

}  // namespace qv::reader
