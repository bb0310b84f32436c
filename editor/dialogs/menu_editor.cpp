// QVE-MNU1: the menu tree (rows rebuilt after every change), the status cells and switches set
// before each display, and the item commands: properties, add and add as branch, the default Help
// menu, delete with the owner link handed on, move up and down, both relocations, copy and the
// checked paste of branches. The menu as it stood is copied at start and put back by Cancel.
#include "editor/dialogs/menu_editor.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/dialogs/help_editor.h"
#include "editor/dialogs/menu_item_dialog.h"
#include "editor/dialogs/menu_tree.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVEMNU1.h"
#include "editor/model/clipboard_entries.h"
#include "editor/model/clipboard_transfer.h"
#include "editor/model/event_ids.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEMNU1;

constexpr std::int16_t kOk = 19, kCancel = 18, kMoveUp = 3, kMoveDown = 5, kSelectionChanged = 5006,
                       kDoubleClick = 5008;
constexpr std::int16_t kProperties = 7001, kAddItem = 7002, kAddBranch = 7003, kDelete = 7004,
                       kRelocateBranch = 7006, kRelocateBelow = 7007, kCopy = 7008, kPasteBranch = 7009,
                       kPasteBelow = 7010, kEditHelp = 7011, kAddHelpMenu = 7012;
// The warning line is also the relocation's state: act treats text in it as a relocation in
// progress, and relocate compares it with this one to choose the placement. The stored text must
// come back equal, so neither constant may outgrow the panel's field.
constexpr std::string_view kToBranch = "MOVE TO BRANCH - DOUBLECLICK TARGET...";
constexpr std::string_view kBelow = "MOVE BELOW - DOUBLECLICK TARGET...";
constexpr std::string_view kFormat = "QVMENU0 ";
constexpr std::int32_t kSeparatorFlag = 0x800;

// The menu as the dialog found it: the table, the strings, the header's counters and every
// control's link to its menu, taken before the first change.
struct MenuCopy {
  model::PanelHeaderRecord header;
  std::vector<char> menus, cells, pool;
  std::vector<std::uint16_t> links;
};

// Works directly on the caller's records; copy keeps what Cancel needs. The table is flat: a
// branch is an element followed by elements of a deeper level, and elements are known by their
// number, counted from 1. Adding, moving and deleting shift these numbers, so those commands set
// selected_ anew, and run refills the tree before the next display.
class MenuEditor {
 public:
  MenuEditor(const DialogRecords& m, char kind, std::int16_t first, std::int16_t owner)
      : m_(m), kind_(kind), first_(first < 1 ? 1 : first), owner_(owner) {}

  // Must succeed before run, since restore copies back from these buffers. A lack of memory is
  // answered with false, and the dialog then does not open with a Cancel it could not honor.
  bool copy() {
    try {
      copy_.header = m_.header;
      const auto bytes = [](const auto& record) {
        const char* b = reinterpret_cast<const char*>(&record);
        return std::vector<char>(b, b + sizeof record);
      };
      copy_.menus = bytes(m_.menus);
      copy_.cells = bytes(m_.strings);
      copy_.pool = bytes(m_.pool);
      for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n)
        copy_.links.push_back(model::control(m_.controls, n).P2_C_MENU_ELEMENT);
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  char run() {
    char result = kMenuEditorOpen;
    d_.put(P::MNU1_WARNING, "");
    selected_ = 0;
    buildTree();
    if (rows_ > 0) selected_ = rowElement(1);
    bool open = true;
    while (open) {
      buildTree();
      switches();
      const std::int16_t event = d_.show(DisplayOption::kDisplay);
      // The selection is read before the event is carried out, so a command works on the row the
      // user sees as chosen, not on the one set before the display.
      readSelection();
      status();
      open = act(event, result);
    }
    d_.show(DisplayOption::kClose);
    return result;
  }

 private:
  int count() const { return m_.header.P2_MENU_ITEM_COUNT; }
  model::MenuElement& element(int n) const { return model::element(m_.menus, n); }
  bool ofKind(int n) const { return n >= 1 && n <= count() && element(n).P2_ME_TYPE == kind_; }
  int level(int n) const { return element(n).P2_ME_LEVEL - '0'; }
  bool blind() const { return kind_ == model::kMenuBlind; }

  std::vector<int> members() const { return menuMembers(m_.header, m_.menus, {kind_, first_, owner_}); }
  // The type alone does not tell: several context menus can stand in the table under one type, and
  // this asks whether n belongs to the menu being edited.
  bool member(int n) const {
    for (int e : members())
      if (e == n) return true;
    return false;
  }

  void buildTree() {
    rows_ = fillMenuTree(d_, m_.header, m_.strings, m_.pool, m_.menus, {kind_, first_, owner_}, selected_);
  }
  int rowElement(int row) const { return menuTreeElement(d_, m_.header, row); }

  void readSelection() {
    selected_ = 0;
    for (int row = 1; row <= rows_; ++row)
      if (d_.flag(P::MNU1_TREE_SEL, row) != '\0') {
        selected_ = rowElement(row);
        break;
      }
  }

  void status() const {
    for (const copybook::Item* cell : {&P::PQVEMNU1_SB_CELL_01, &P::PQVEMNU1_SB_CELL_02, &P::PQVEMNU1_SB_CELL_03,
                                       &P::PQVEMNU1_SB_CELL_04, &P::PQVEMNU1_SB_CELL_05})
      d_.put(*cell, "");
    if (selected_ == 0) {
      d_.put(P::PQVEMNU1_SB_CELL_02, "NOTHING SELECTED");
      return;
    }
    const model::MenuElement& e = element(selected_);
    d_.put(P::PQVEMNU1_SB_CELL_01, std::string("Level ") + e.P2_ME_LEVEL);
    const std::string name(e.ME_88_NAME, strnlen(e.ME_88_NAME, sizeof e.ME_88_NAME));
    const std::string panel(m_.header.PHR_PANEL_NAME, strnlen(m_.header.PHR_PANEL_NAME, 8));
    d_.put(P::PQVEMNU1_SB_CELL_02, std::string(trimmed(name)) == model::kNoConditionName
                                       ? std::string("Branch - no event returned")
                                       : std::string(trimmed(panel)) + "-" + std::string(trimmed(name)));
    if (e.SWITCH_FLAG == 'Y') d_.put(P::PQVEMNU1_SB_CELL_03, "Dis-Chk");
    if (e.P2_ME_ACCELERATOR > 0) {
      char key[model::kKeyNameWidth];
      model::QVE_KEQV_NAME(e.P2_ME_ACCELERATOR, key);
      d_.put(P::PQVEMNU1_SB_CELL_04, std::string(key, sizeof key));
    }
    const std::string tip = model::stringText(m_.header, m_.strings, m_.pool, model::kClassTooltip, selected_);
    if (!trimmed(tip).empty()) {
      d_.put(P::PQVEMNU1_SB_CELL_05, "Tip");
      d_.message(tip.substr(0, 120), 2);
    }
  }

  // The previous or next element of this menu at s's level before a shallower one; 0 none.
  int sibling(int s, int step) const {
    // Deeper elements on the way belong to a branch and are passed over; a shallower one ends the
    // search. With levels 1, 2, 3, 2, 1 in elements 1 to 5, going up from 4 passes 3 and finds 2,
    // and going down from 4 meets 5 and gives 0. At the top level the next candidate can belong to
    // another menu, which member rules out.
    for (int n = s + step; n >= 1 && n <= count(); n += step) {
      if (element(n).P2_ME_TYPE != kind_) continue;
      if (level(n) < level(s)) return 0;
      if (level(n) == level(s)) return member(n) ? n : 0;
    }
    return 0;
  }

  bool helpMenuThere() const {
    for (int n = 1; n <= count(); ++n)
      if (element(n).P2_ME_ID >= 9020 && element(n).P2_ME_ID <= 9022) return true;
    return false;
  }

  // The panel's switches disable: 'Y' turns the command off and a blank frees it, so the condition
  // passed here is turned round.
  void enable(const copybook::Item& sw, bool on) const { d_.setFlag(sw, on ? ' ' : 'Y'); }

  void switches() const {
    const bool any = rows_ > 0, chosen = selected_ > 0;
    const bool branches = any && !blind();
    enable(P::PQVEMNU1_DIS_MOVE_UP, chosen && sibling(selected_, -1) != 0);
    enable(P::PQVEMNU1_DIS_MOVE_DOWN, chosen && sibling(selected_, 1) != 0);
    enable(P::PQVEMNU1_DIS_ADD_ITEM, true);
    enable(P::PQVEMNU1_DIS_DELETE, any);
    enable(P::PQVEMNU1_DIS_PROPERTIES, any);
    enable(P::PQVEMNU1_DIS_EDIT_HELP, chosen);
    enable(P::PQVEMNU1_DIS_ADD_BRANCH, branches);
    enable(P::PQVEMNU1_DIS_MOVE_BRANCH, branches);
    enable(P::PQVEMNU1_DIS_MOVE_BELOW, branches);
    enable(P::PQVEMNU1_DIS_COPY, chosen);
    enable(P::PQVEMNU1_DIS_PASTE_BRANCH, chosen && !blind());
    // Pasting below is offered for an empty menu too, where paste needs no target; only the
    // clipboard decides.
    enable(P::PQVEMNU1_DIS_PASTE_BELOW, model::clipboardHoldsBlock(kFormat, d_.number(P::PQVEMNU1_HWND)));
    enable(P::PQVEMNU1_DIS_ADD_HELP, kind_ == model::kMenuBar && !helpMenuThere());
    enable(P::PQVEMNU1_DIS_CANCEL, kind_ == model::kMenuBar || blind());
  }

  void tell(std::string_view text) const {
    d_.message(text, 1);
  }
  bool needsTarget() const {
    if (rows_ > 0 && selected_ == 0) {
      tell("SELECT TARGET FIRST...");
      return true;
    }
    return false;
  }

  // Being a branch follows from the order of the elements: with levels 1 and 2 in a row the first
  // is a branch, with 1 and 1 it is not.
  bool isBranch(int s) const { return s < count() && ofKind(s + 1) && level(s + 1) > level(s); }

  // The header goes back with the tables because its counters describe them. Controls are matched
  // by position, so this expects them to stand in the order they had when copy ran.
  void restore() {
    m_.header = copy_.header;
    std::memcpy(&m_.menus, copy_.menus.data(), copy_.menus.size());
    std::memcpy(&m_.strings, copy_.cells.data(), copy_.cells.size());
    std::memcpy(&m_.pool, copy_.pool.data(), copy_.pool.size());
    for (std::size_t i = 0; i < copy_.links.size(); ++i)
      model::control(m_.controls, static_cast<int>(i) + 1).P2_C_MENU_ELEMENT = copy_.links[i];
  }

  // The element from the dialog's values: its id settled, flags, name, switch and key.
  void fillElement(model::MenuElement& e, const MenuItemValues& v, bool branch) const {
    // Level, owner and other fields not set here keep what e holds: properties passes a copy of
    // the present element, add a new one.
    e.P2_ME_TYPE = kind_;
    std::int16_t id = branch ? std::int16_t{0} : (v.automatic ? std::int16_t{0} : v.id);
    // A branch returns no event and keeps id 0. For an item, 0 asks for an automatic id, and the
    // class passed decides the kind of id: one for the menu bar and blind items, another for
    // context menus.
    if (!branch) model::QVE_GVNT(id, blind() || kind_ == model::kMenuBar ? model::kMenuEventId : model::kContextMenuEventId);
    e.P2_ME_ID = id;
    // An element whose id is still 0 is treated as a popup, so this line has to follow the call
    // that settles the id.
    e.P2_ME_FLAGS = (v.separator ? kSeparatorFlag : 0) | (id == 0 ? model::kMenuPopupFlag : 0);
    setText(e.ME_88_NAME, v.name88);
    e.SWITCH_FLAG = v.switched ? 'Y' : '\0';
    e.P2_ME_ACCELERATOR = branch ? std::int16_t{0} : v.key;
    // The runtime finds a control's menu items by the control's number in the toolbar word.
    e.P2_ME_TOOLBAR = kind_ == model::kMenuControlContext ? owner_ : (branch ? std::int16_t{0} : v.toolbar);
    if (branch) e.P2_ME_BMP = e.P2_ME_BMP_CHKED = 0;
  }

  // The label and tooltip of element n; false, after a box naming what was not stored, when the
  // store has no room.
  bool storeTexts(int n, const MenuItemValues& v) {
    model::StringKey label = model::stringKey(model::kClassMenuText, n);
    std::string text = v.label.substr(0, 100);
    text.push_back('\0');
    model::StringKey tip = model::stringKey(model::kClassTooltip, n);
    if (model::QVE_STRING_PUT(m_.header, m_.strings, m_.pool, label, text) == model::kDone &&
        model::QVE_STRING_PUT(m_.header, m_.strings, m_.pool, tip, v.tooltip.substr(0, 500)) == model::kDone)
      return true;
    QVE_XMSG(messageLines("The panel has no room left for the label or tooltip of this item.",
                                        "Shorten them, or cancel the menu dialog."));
    return false;
  }

  void properties() {
    if (selected_ == 0) return;
    const bool branch = isBranch(selected_);
    MenuItemValues v = loadMenuItem(m_.header, m_.strings, m_.pool, m_.menus, kind_, selected_, branch);
    d_.put(P::MNU1_WARNING, "");
    // v keeps the entries between rounds: if the texts find no room the dialog comes back with
    // them, to be shortened or cancelled.
    while (showMenuItem(m_.header, kind_, selected_, v)) {
      model::MenuElement e = element(selected_);
      fillElement(e, v, branch);
      element(selected_) = e;
      if (storeTexts(selected_, v)) break;
    }
  }

  // A new item after the selection ('0') or under it ('1'); its element number, 0 when none.
  int add(const MenuItemValues& v, char mode) {
    model::MenuElement e{};
    e.P2_ME_LEVEL = '1';
    fillElement(e, v, false);
    std::int16_t n = 0;
    std::int16_t rc;
    // With nothing to attach to, the item is added on its own at level 1. In a control's context
    // menu it also becomes the owner element, and the control is pointed at it unless it already
    // has a menu.
    if (rows_ == 0 || selected_ == 0) {
      rc = model::QVE_MENU_ADD(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n, e, "", "");
      if (rc == model::kDone) {
        element(n).P2_ME_LEVEL = '1';
        if (kind_ == model::kMenuControlContext) {
          element(n).OWNER_CONTROL = owner_;
          if (model::isControl(m_.header, owner_) && model::control(m_.controls, owner_).P2_C_MENU_ELEMENT == 0)
            model::control(m_.controls, owner_).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(n);
        }
      }
    } else {
      rc = model::QVE_MENU_ADD_ATTACH(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n, e, "", "",
                                      static_cast<std::int16_t>(selected_), mode);
    }
    if (rc != model::kDone) {
      QVE_XMSG(messageLines("The menu table has no room for another item."));
      return 0;
    }
    if (!storeTexts(n, v)) return n;
    selected_ = n;
    return n;
  }

  void addFromDialog(char mode) {
    if (needsTarget()) return;
    MenuItemValues v;
    d_.put(P::MNU1_WARNING, "");
    if (showMenuItem(m_.header, kind_, 0, v)) add(v, mode);
  }

  void addHelpMenu() {
    if (needsTarget()) return;
    struct Item {
      const char* label;
      const char* name;
      const char* tip;
      std::int16_t id;
      char mode;
    } items[] = {{"&Help", "HLP--MENU", "", 0, '0'},
                 {"&Contents", "HLP--CONTENTS", "Display Help Table of Contents", 9020, '1'},
                 {"Help &Index", "HLP--INDEX", "Display Help Index", 9021, '0'},
                 {"&Search Help", "HLP--SEARCH", "Display Help Search", 9022, '0'}};
    for (const Item& i : items) {
      MenuItemValues v;
      v.label = i.label;
      v.name88 = i.name;
      v.tooltip = i.tip;
      v.automatic = i.id == 0;
      v.id = i.id;
      if (add(v, i.mode) == 0) return;
    }
    // The Help item opens the menu of the three below it.
    const int help = selected_ - 3;
    if (help >= 1 && ofKind(help)) {
      // Help was added as an ordinary item and so went through the settling of ids; a popup
      // returns no event, so its id is cleared and the popup flag set by hand.
      element(help).P2_ME_ID = 0;
      element(help).P2_ME_FLAGS |= model::kMenuPopupFlag;
    }
  }

  // The link has two ends, OWNER_CONTROL in the menu's first element and P2_C_MENU_ELEMENT in the
  // control, and the two must name each other. Nothing happens unless from holds the link for this
  // owner. The numbers are those valid at the time of the call, so a move afterwards may need the
  // control's end set again.
  void passOwner(int from, int to) {
    if (kind_ != model::kMenuControlContext || from == 0 || to == 0) return;
    if (element(from).OWNER_CONTROL != owner_) return;
    element(from).OWNER_CONTROL = 0;
    element(to).OWNER_CONTROL = owner_;
    if (model::isControl(m_.header, owner_))
      model::control(m_.controls, owner_).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(to);
  }

  // The swap is made with a move below in either case. If the element right before p is on the
  // same level, s goes below that one: of 4, 5 and 6 on one level, 6 goes below 4 and becomes 5.
  // Otherwise p goes below s instead: if 4 is the first under its parent, moving 5 up puts 4 below
  // 5, and s then stands at 4.
  void moveUp() {
    const int s = selected_;
    const int p = s > 1 ? sibling(s, -1) : 0;
    if (p == 0) return;
    const bool link = kind_ == model::kMenuControlContext && element(p).OWNER_CONTROL == owner_;
    const int keep = level(s);
    std::int16_t n = static_cast<std::int16_t>(s);
    if (p > 1 && ofKind(p - 1) && level(p - 1) == keep && member(p - 1)) {
      model::QVE_MENU_MOVE_BELOW(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n,
                                 static_cast<std::int16_t>(p - 1));
      selected_ = n;
    } else {
      std::int16_t q = static_cast<std::int16_t>(p);
      model::QVE_MENU_MOVE_BELOW(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, q,
                                 static_cast<std::int16_t>(s));
      selected_ = p;
    }
    // Moving up must not change the depth, so the level is put back if the move gave another.
    if (level(selected_) != keep) element(selected_).P2_ME_LEVEL = static_cast<char>('0' + keep);
    // s now stands first: the link passes to it from p, wherever p now stands.
    if (link) {
      for (int n : members())
        if (n != selected_ && element(n).OWNER_CONTROL == owner_) passOwner(n, selected_);
    }
  }

  void moveDown() {
    const int s = selected_;
    const int next = sibling(s, 1);
    if (next == 0) return;
    // Handed over first, while next still names the right element; the control's number is
    // corrected after the move. With s at 3, a child at 4 and next at 5, the link is set to 5 and
    // then to 3, where the move has brought that element.
    if (kind_ == model::kMenuControlContext && element(s).OWNER_CONTROL == owner_) passOwner(s, next);
    std::int16_t n = static_cast<std::int16_t>(s);
    model::QVE_MENU_MOVE_BELOW(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n,
                               static_cast<std::int16_t>(next));
    // The item that was next now stands first where the moved branch stood.
    if (kind_ == model::kMenuControlContext && element(s).OWNER_CONTROL == owner_ && s != n) {
      if (model::isControl(m_.header, owner_))
        model::control(m_.controls, owner_).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(s);
    }
    selected_ = n;
  }

  void relocate(int target) {
    // Read before the line is cleared, as its text tells which placement was asked for. The
    // relocation ends here even when the target turns out unusable.
    const std::string warning = d_.text(P::MNU1_WARNING);
    const int source = source_;
    source_ = 0;
    d_.put(P::MNU1_WARNING, "");
    if (source == 0 || target == 0 || target == source) return;
    const bool link = kind_ == model::kMenuControlContext && element(source).OWNER_CONTROL == owner_;
    if (link) element(source).OWNER_CONTROL = 0;
    std::int16_t n = static_cast<std::int16_t>(source);
    if (warning == kToBranch)
      model::QVE_MENU_MOVE_BESIDE(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n,
                                  static_cast<std::int16_t>(target));
    else
      model::QVE_MENU_MOVE_BELOW(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n,
                                 static_cast<std::int16_t>(target));
    // The link stays with the place where the menu begins and not with the item moved. If element
    // 3 without a branch moves below 6, the former 4 now stands at 3 and takes the link.
    if (link && ofKind(source)) {
      element(source).OWNER_CONTROL = owner_;
      if (model::isControl(m_.header, owner_))
        model::control(m_.controls, owner_).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(source);
    }
    selected_ = n;
  }

  void remove() {
    const int s = selected_;
    if (s == 0) return;
    if (kind_ == model::kMenuControlContext && element(s).OWNER_CONTROL == owner_ && s < count()) {
      // The link must be handed on before the deletion, while s and n are still valid numbers. The
      // search passes over the deleted item's own branch and stops at the next element on its
      // level; if that one belongs to another control, this menu has no further top item and the
      // link is not passed.
      for (int n = s + 1; n <= count(); ++n) {
        if (element(n).P2_ME_TYPE != model::kMenuControlContext) break;
        if (level(n) != level(s)) continue;
        if (element(n).OWNER_CONTROL == 0 || element(n).OWNER_CONTROL == owner_) passOwner(s, n);
        break;
      }
    }
    model::QVE_MENU_DEL(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.menus,
                        static_cast<std::int16_t>(s));
    selected_ = 0;
    const std::vector<int> left = members();
    if (!left.empty()) selected_ = left.front();
  }

  // False when the copy ends the dialog.
  bool copyBranch() {
    if (selected_ == 0) return true;
    std::int32_t size = 0;
    // The size is asked for first, as QVE_COPY_STICK writes into a buffer its caller provides. A
    // size of zero or less leaves the clipboard untouched and the dialog open.
    model::QVE_CALC_STICK_SIZE(m_.file, m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap,
                               m_.pages, m_.menus, size, static_cast<std::int16_t>(selected_));
    if (size <= 0) return true;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(size));
    const std::int16_t rc = model::QVE_COPY_STICK(m_.file, m_.header, m_.strings, m_.pool, m_.controls,
                                                  m_.definitions, m_.heap, m_.pages, m_.menus, block,
                                                  static_cast<std::int16_t>(selected_));
    // The clipboard is replaced only after a complete copy. An overrun of the block ends the
    // dialog through act, with the menu as it stands and the result still open.
    if (rc == model::kDone) model::putClipboardBlock(kFormat, d_.number(P::PQVEMNU1_HWND), block);
    return rc != model::kBlockOverrun;
  }

  void paste(char placement) {
    if (needsTarget()) return;
    const std::vector<std::uint8_t> block = model::getClipboardBlock(kFormat, d_.number(P::PQVEMNU1_HWND));
    // Without a block of this format nothing is said; a block that is there but wrong or cut gets
    // a message of its own, apart from the one for lack of room.
    if (block.empty()) return;
    const std::int16_t rc = model::QVE_PASTE_STICK(m_.file, m_.header, m_.strings, m_.pool, m_.controls,
                                                   m_.definitions, m_.heap, m_.pages, m_.menus, block,
                                                   static_cast<std::int16_t>(selected_), placement, kind_, owner_);
    if (rc == model::kWrongBlock || rc == model::kBlockCut)
      QVE_XMSG(messageLines("The clipboard holds no menu branch this editor made;",
                                          "nothing was pasted."));
    else if (rc != model::kDone)
      QVE_XMSG(messageLines("The menu has no room for the branch on the clipboard."));
  }

  // The help text of the selected element.
  void editHelp() const {
    // The help editor takes its records from this call, so it has to come before the request.
    QVE_HELP_POINT(&m_.file, &m_.header, &m_.strings, &m_.pool, &m_.controls, &m_.definitions, &m_.heap, &m_.pages,
                   &m_.menus);
    model::HelpEditRequest request{0, static_cast<std::int16_t>(selected_), model::kHelpUnchanged};
    QVE_HELP(&request);
  }

  // False when the dialog ends.
  bool act(std::int16_t event, char& result) {
    // Taken once before the event is handled, because the commands below clear or set the line it
    // is read from.
    const bool relocating = !d_.text(P::MNU1_WARNING).empty();
    switch (event) {
      case kOk:
        result = kMenuEditorOk;
        return false;
      case kCancel:
      case 8003:
      case 8010:
        // result keeps the value run gave it, so the caller can tell this ending from OK.
        restore();
        return false;
      case kDoubleClick:
        if (relocating) relocate(selected_);
        else properties();
        break;
      case kProperties:
        properties();
        break;
      case kAddItem:
        addFromDialog('0');
        break;
      case kAddBranch:
        if (!blind()) addFromDialog('1');
        break;
      case kAddHelpMenu:
        if (kind_ == model::kMenuBar && !helpMenuThere()) addHelpMenu();
        break;
      case kRelocateBranch:
      case kRelocateBelow:
        if (selected_ == 0 || blind()) break;
        source_ = selected_;
        changes_ = 0;
        d_.put(P::MNU1_WARNING, event == kRelocateBranch ? kToBranch : kBelow);
        break;
      case kSelectionChanged:
        // Clicking the target can bring a selection change ahead of its double-click, so the first
        // change is let through; a second one is taken as the user going elsewhere and calls the
        // relocation off.
        if (relocating && ++changes_ >= 2) {
          d_.put(P::MNU1_WARNING, "");
          source_ = 0;
        }
        break;
      case kDelete:
        remove();
        break;
      case kMoveUp:
        if (selected_ > 0) moveUp();
        break;
      case kMoveDown:
        if (selected_ > 0) moveDown();
        break;
      case kCopy:
        if (!copyBranch()) return false;
        break;
      case kPasteBranch:
        if (!blind()) paste('B');
        break;
      case kPasteBelow:
        paste('S');
        break;
      case kEditHelp:
        if (selected_ > 0) editHelp();
        break;
      default:
        break;
    }
    return true;
  }

  DialogRecords m_;
  char kind_;
  int first_;
  std::int16_t owner_;
  const CompiledPanel d_{P::kAreas};
  MenuCopy copy_;
  int rows_ = 0;
  int selected_ = 0;
  int source_ = 0;   // the relocation's source, 0 none
  int changes_ = 0;  // selection changes since the relocation was asked for
};

}  // namespace
}  // namespace qv::dialogs

namespace {

void runMenuEditor(const qv::dialogs::DialogRecords& m, char* result, char kind, std::int16_t first, std::int16_t owner) {
  *result = qv::dialogs::kMenuEditorOpen;
  // The automatic ids start again from the panel's highest.
  static qv::model::EventIdCounters counters;
  counters = {};
  // The counters are static because the later event id calls take none: they work on what is
  // handed over here. This call and the next must precede the editor, whose commands settle ids
  // and look up key names without passing the records.
  qv::model::QVE_GVNT_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages,
                            m.menus, counters);
  qv::model::QVE_KEQV_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages,
                            m.menus);
  qv::dialogs::MenuEditor editor(m, kind, first, owner);
  if (!editor.copy()) {
    qv::QVE_XMSG(qv::messageLines("There is not enough memory to keep a copy of the menu,",
                                                "so the menu dialog cannot open."));
    return;
  }
  *result = editor.run();
}

}  // namespace

// An exception must not leave the C linkage; the caller then finds the result that runMenuEditor
// set at its start.
extern "C" void QVE_MNU1(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                         qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                         qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                         qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                         qv::model::MenuTable* menus, char* result, const char* kind, const std::int16_t* first,
                         const std::int16_t* owner) try {
  runMenuEditor({*file, *header, *strings, *pool, *controls, *definitions, *heap, *pages, *menus}, result, *kind,
                *first, *owner);
} catch (...) {
}

extern "C" void QVE_MNU1_D(qv::model::PanelFileBlock*, qv::model::PanelHeaderRecord*, qv::model::StringPointerTable*,
                           qv::model::StringTextPool*, qv::model::ControlTable*, qv::model::ControlDefinitionArea*,
                           qv::model::ControlHeap*, qv::model::PropertySheetPageTable*, qv::model::MenuTable*, char*,
                           const char*, const std::int16_t*, const std::int16_t*) {}
