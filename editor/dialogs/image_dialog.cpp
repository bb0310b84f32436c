// The image dialog on the control dialogs' frame. After every display the record is rewritten from
// the fields: name, length, a PICTURE of four digits with the rest of its 18 bytes blank (nothing of
// an older PICTURE survives), both style words (WS_GROUP carried over) and no option flags.
#include "editor/dialogs/image_dialog.h"

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVECTL9.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVECTL9;
// These checks stop the build when the panel's layout or button numbers no longer match what the
// code below relies on.
static_assert(sizeof PQVECTL9_P4 == 43 && P::CTL9_NAME.length == 30 && P::CTL9_LENGTH.length == 4);
static_assert(P::PQVECTL9_OK == 21 && P::PQVECTL9_CANCEL == 22 && P::PQVECTL9_TIPS == 7);

// Field numbers count from 1, as attributes() and markError() take them; handle() clears the
// status of all kFields fields.
constexpr int kFields = 11, kNameField = 1, kLengthField = 2;
constexpr int kLongest = 1023;
static_assert(kImageTipLength == kTipTextLength);  // what the tooltip dialog hands back
constexpr std::int16_t kFileTipClicked = 1003;

namespace bits {
// Every rebuilt style word starts from these bits, whatever the check boxes say.
constexpr std::int32_t kBase = 0x40000000 | 0x10000000 | 0xE;  // child, visible, SS_BITMAP
constexpr std::int32_t kNotify = 0x100, kCenterImage = 0x200, kRealSize = 0x800, kBorder = 0x800000;
constexpr std::int32_t kTransparent = 0x20, kClientEdge = 0x200, kStaticEdge = 0x20000;  // extended
}  // namespace bits

// The check boxes and the style bit each stands for.
struct ItemBit {
  const copybook::Item& field;
  std::int32_t bit;
};
// load() and rebuild() both walk these two tables, so a row added here is read from the record and
// written back without further code.
const ItemBit kStyleBits[] = {{P::CTL9_CENTER, bits::kCenterImage}, {P::CTL9_NOTIFY, bits::kNotify},
                               {P::CTL9_CLIP, bits::kRealSize},      {P::CTL9_BORDER, bits::kBorder}};
const ItemBit kExtendedBits[] = {{P::CTL9_SUNKEN, bits::kClientEdge},
                                  {P::CTL9_STATIC_EDGE, bits::kStaticEdge},
                                  {P::CTL9_TRANSPARENT, bits::kTransparent}};

ProgramTrace& imageTrace() {
  static ProgramTrace trace = editorTrace("QVECTL09");
  return trace;
}

class ImageDialog : public ControlDialog {
 public:
  // The tooltip buffer stays the caller's. It is edited in place, so it must have kImageTipLength
  // bytes and outlive the dialog.
  ImageDialog(const ControlCall& call, char* tip)
      : ControlDialog(imageTrace(),
                      {P::kAreas, P::PQVECTL9_ATTRIBUTE_TABLE, kFields, nullptr, 0, &P::PQVECTL9_DIS_TIPS,
                       &P::CTL9_NAME, kNameField, "pqvectl9"},
                      call),
        tip_(tip) {}

 private:
  bool on(const copybook::Item& i) const { return panel().flag(i) == '1'; }
  void check(const copybook::Item& i, bool v) const { panel().setFlag(i, v ? '1' : '0'); }
  // The mark is exactly a period followed by X'00'; a longer text that begins with a period is an
  // ordinary tooltip.
  bool fileNameTip() const { return tip_[0] == '.' && tip_[1] == '\0'; }
  // The name is trimmed and put in upper case here, so the comparison with FILLER in confirm()
  // also catches "filler".
  std::string name() const { return upperCase(std::string(trimmed(panel().bytes(P::CTL9_NAME)))); }
  std::int64_t length() const { return readDigits(panel().bytes(P::CTL9_LENGTH)); }

  void load() override {
    const model::ControlRecord& r = record();
    panel().put(P::CTL9_NAME, std::string_view(r.CTL_DATA_NAME, sizeof r.CTL_DATA_NAME));
    panel().put(P::CTL9_LENGTH, digits(r.P2_C_DATA_LENGTH, P::CTL9_LENGTH.length));
    check(P::CTL9_FILE_TIP, fileNameTip());
    for (const ItemBit& b : kStyleBits) check(b.field, styleHas(block(), r.P2_C_STYLE, b.bit));
    for (const ItemBit& b : kExtendedBits) check(b.field, styleHas(block(), r.P2_C_STYLEEX, b.bit));
    // This box shows the opposite of CTL9_CLIP and must come after the loop that sets it.
    // rebuild() does not read it: the style follows CTL9_CLIP alone.
    check(P::CTL9_RESIZE, !on(P::CTL9_CLIP));
  }
  void beforeDisplay() override {
    // A tooltip text can be edited only when the control has a positive attribute number and the
    // tip is not the file-name mark.
    enableButton(P::PQVECTL9_DIS_TIPS, static_cast<std::int16_t>(record().P2_C_ATTRIB_NUMB) > 0 && !fileNameTip());
  }
  // The fields go into the record before confirm() checks them, so the record can hold a blank
  // name or a length of 0 while the dialog is still open. Only the dialog state tells the caller
  // whether the contents were accepted.
  void rebuild() const {
    model::ControlRecord& r = record();
    setText(r.CTL_DATA_NAME, name());
    const std::int64_t n = length();
    // A length of 64 becomes "X(0064)".
    setText(r.CTL_PICTURE, "X(" + digits(n, 4) + ")");
    setText(r.CTL_VALUE, "LOW-VALUES");
    r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(n);
    StyleWord w(block(), bits::kBase);
    for (const ItemBit& b : kStyleBits) w.with(on(b.field), b.bit);
    // The old style is read for its group bit before the assignment replaces it; the other old
    // bits are dropped unless the base or a check box sets them again.
    r.P2_C_STYLE = w.carried(r.P2_C_STYLE, kGroupStyle).word();
    // Starting from zero drops every extended bit that has no check box in kExtendedBits.
    std::int32_t extended = 0;
    for (const ItemBit& b : kExtendedBits)
      if (on(b.field)) extended |= b.bit;
    r.P2_C_STYLEEX = extended;
    std::memset(r.P2_C_FLD_PROC_OP, 0, sizeof r.P2_C_FLD_PROC_OP);
  }
  // Ticking the box blanks the whole tip and writes the mark, so an earlier text is lost.
  // Unticking clears the tip only if it holds the mark, which leaves a text of its own alone.
  void fileTipClicked() const {
    if (on(P::CTL9_FILE_TIP)) {
      std::memset(tip_, ' ', kImageTipLength);
      tip_[0] = '.';
      tip_[1] = '\0';
    } else if (fileNameTip()) {
      std::memset(tip_, 0, kImageTipLength);
    }
  }
  void confirm() {
    const std::string n = name();
    const std::int64_t size = length();
    // Lengths from 1 to 1023 pass. If both name and length are wrong, only the name field is
    // marked, since it is tested first.
    if (n.empty() || n == "FILLER" || size < 1 || size > kLongest) {
      markError(n.empty() || n == "FILLER" ? kNameField : kLengthField);
      panel().message("Field name and size required...", 1);
      return;
    }
    // When the name is refused, the state stays as it was and the dialog is not confirmed.
    if (nameAccepted()) setState(dialog_state::kConfirmed);
  }

  // The order matters: old error marks are cleared first, then the record is brought up to date,
  // and only then does the event run, so marks set by confirm() are still there for the next
  // display.
  void handle(std::int16_t event) override {
    for (int n = 1; n <= kFields; ++n) attributes(n)[attribute::kStatus] = '\0';
    rebuild();
    switch (event) {
      case kFileTipClicked: fileTipClicked(); break;
      case P::PQVECTL9_TIPS: {
        // The call gets the address of a local copy, so anything it writes there does not reach
        // the record.
        std::int16_t field = static_cast<std::int16_t>(record().P2_C_ATTRIB_NUMB);
        if (field > 0) QVE_TIPS_RETURN(&field, tip_);
        break;
      }
      case P::PQVECTL9_OK: confirm(); break;
      case P::PQVECTL9_CANCEL:
      case P::PQVECTL9_EVENT_CLOSE_WINDOW:
      case P::PQVECTL9_EVENT_CLOSE_AND_STOP: cancel(); break;
      default: break;
    }
  }

  char* tip_;
};

}  // namespace
}  // namespace qv::dialogs

// An exception must not leave this C entry point, so any failure is reported to the caller as a
// cancelled dialog.
extern "C" void QVECTL09(qv::model::ControlRecord* record, char* textArea, char* state, char* tip) try {
  qv::dialogs::ImageDialog({record, textArea, state}, tip).run();
} catch (...) {
  *state = qv::dialogs::dialog_state::kCancelled;
}
