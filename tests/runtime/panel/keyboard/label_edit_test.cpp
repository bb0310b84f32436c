// The label-edit subclass on the editors of a tree view and a list view in a panel window: it
// claims every key, Enter keeps the edited label and Escape cancels it.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "tests/runtime/panel/keyboard/subclass_fixture.h"

namespace {

using qv::builder::PanelBuilder;

// Each case makes a control in the shown popup, opens its label editor, puts the subclass on that
// editor and sends keys to it. The results are read from the notices that the panel's recording
// procedure stored, so the controls must be children of dialog.
class LabelEdit : public qv::test::SubclassedPanel {
 protected:
  void SetUp() override {
    SubclassedPanel::SetUp();
    PanelBuilder b(qv::PanelType::kPopup, "PLABEL");
    show(b);
  }

  // The subclass call needs a window context, so a WM_NULL message stands in for one being
  // handled; leaveWindow must close every enterWindow.
  void subclass(HWND edit) {
    static qv::ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
    qv::WindowContext c = qv::enterWindow(trace, dialog, WM_NULL, 0, 0);
    qv::subclassLabelEdit(trace, c, edit);
    qv::leaveWindow(trace, c);
  }

  HWND treeEditor() {
    const HWND tree =
        CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_EDITLABELS, 5, 5, 150, 80, dialog,
                        reinterpret_cast<HMENU>(150), GetModuleHandleA(nullptr), nullptr);
    TVINSERTSTRUCTA insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>("Old");
    const auto item = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    // A tree view opens its label editor only while it has the focus; without this the message
    // returns null and the caller's ASSERT_NE fails.
    SetFocus(tree);
    return reinterpret_cast<HWND>(SendMessageA(tree, TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(item)));
  }

  HWND listEditor() {
    const HWND list =
        CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS, 5, 5, 150,
                        80, dialog, reinterpret_cast<HMENU>(151), GetModuleHandleA(nullptr), nullptr);
    // In report view an item is shown under a column, so the column goes in before the item.
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = 100;
    column.pszText = const_cast<char*>("Name");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>("Old");
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    SetFocus(list);
    return reinterpret_cast<HWND>(SendMessageA(list, LVM_EDITLABELA, 0, 0));
  }

  // For WM_NOTIFY the recorder stores the notification code in lparam, not the pointer, which is
  // dead by now. The first match is returned, and it points into the vector: clearing it or
  // recording another notice invalidates it.
  const qv::test::Notice* endOfEdit(UINT code) {
    for (const qv::test::Notice& n : qv::test::notices()) {
      if (n.message == WM_NOTIFY && static_cast<UINT>(n.lparam) == code) return &n;
    }
    return nullptr;
  }
};

TEST_F(LabelEdit, EnterKeepsATreeLabelAndEscapeCancelsIt) {
  HWND edit = treeEditor();
  ASSERT_NE(edit, nullptr);
  subclass(edit);
  EXPECT_EQ(cell().WC_EDITOR_OLD_PROC != 0, true);
  EXPECT_EQ(SendMessageA(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS) << "asked without the edit control";
  SetWindowTextA(edit, "New");
  qv::test::type(edit, "!");
  // SetWindowTextA leaves the caret at position 0, so the typed character lands before the text:
  // "New" becomes "!New".
  EXPECT_EQ(qv::test::windowText(edit), "!New") << "ordinary characters reach the edit control";
  SetWindowTextA(edit, "New");
  SendMessageA(edit, WM_CHAR, VK_RETURN, 1);
  const qv::test::Notice* kept = endOfEdit(TVN_ENDLABELEDITA);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->hasText) << "Enter keeps the edit";
  EXPECT_EQ(kept->text, "New");

  // endOfEdit finds the first match, so the notice of the kept edit has to go before the cancelled
  // one can be seen.
  qv::test::notices().clear();
  edit = treeEditor();
  ASSERT_NE(edit, nullptr);
  subclass(edit);
  SetWindowTextA(edit, "Dropped");
  SendMessageA(edit, WM_CHAR, VK_ESCAPE, 1);
  const qv::test::Notice* cancelled = endOfEdit(TVN_ENDLABELEDITA);
  ASSERT_NE(cancelled, nullptr);
  // A cancelled edit carries a null text pointer, which the recorder turns into hasText false.
  EXPECT_FALSE(cancelled->hasText) << "Escape cancels the edit";
  EXPECT_TRUE(IsWindow(dialog)) << "and does not cancel the window";
}

TEST_F(LabelEdit, AListViewEndsTheEditByItsOwnKeyHandling) {
  HWND edit = listEditor();
  ASSERT_NE(edit, nullptr);
  subclass(edit);
  SetWindowTextA(edit, "New");
  SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
  // The key-down may already have ended the edit and destroyed the editor, so the character
  // follows only if the window still exists.
  if (IsWindow(edit)) SendMessageA(edit, WM_CHAR, VK_RETURN, 1);
  const qv::test::Notice* kept = endOfEdit(LVN_ENDLABELEDITA);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->hasText);
  EXPECT_EQ(kept->text, "New");

  qv::test::notices().clear();
  edit = listEditor();
  ASSERT_NE(edit, nullptr);
  subclass(edit);
  SetWindowTextA(edit, "Dropped");
  SendMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 1);
  if (IsWindow(edit)) SendMessageA(edit, WM_CHAR, VK_ESCAPE, 1);
  const qv::test::Notice* cancelled = endOfEdit(LVN_ENDLABELEDITA);
  ASSERT_NE(cancelled, nullptr);
  EXPECT_FALSE(cancelled->hasText);
}

}  // namespace
